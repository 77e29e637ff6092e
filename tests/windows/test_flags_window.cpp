/*
 * Checks the measure flags, a text of four characters where "1" is a tick, on their way between
 * stored text, tick boxes, record and the size pop-up. The first test converts text without a
 * window; the others each build a fresh harness on seeded data. They tick flags, choose a format
 * and change a size header, then look at whether the pop-up (Frame4) shows and what its label
 * says. Slots ending in _data supply the rows for the test of the same name.
 */
#include "MainWindowHarness.h"

#include "orders/MeasureFlags.h"
#include "windows/MeasureFlagsPanel.h"
#include "windows/OrderRecordPanel.h"
#include "windows/QuantityGridPanel.h"
#include "windows/TextBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

class TestFlagsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedFlagsTickTheBoxes_data();
    void storedFlagsTickTheBoxes();
    void boxesRewriteShowsize_data();
    void boxesRewriteShowsize();
    void popupText_data();
    void popupText();
    void popupHidden_data();
    void popupHidden();
    void popupOnlyInChildrenFormats();
};

namespace {

// Zero-based positions for selectFormat(), one less than the format numbers: 童装吊牌 is format 3 but
// index 2.
constexpr int ChildrenFormat = 2; // 童装吊牌
constexpr int AdultFormat = 0;

// Sets the four boxes in one call from a text such as "1001". The text needs at least four
// characters, as at() does not check for less.
void tick(windows::frmMain& w, const QString& flags)
{
    const auto ticked = [&flags](int i) { return flags.at(i) == QLatin1Char('1'); };
    w.flags().setTicks({ticked(0), ticked(1), ticked(2), ticked(3)});
}

// The label as it draws itself, on white.
QImage drawn(QLabel* label)
{
    QImage image(label->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // DrawWindowBackground is left out of the flags, so the white fill stays behind the text and
    // two labels can be compared pixel by pixel.
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// What the label should look like: its lines without the CRs.
QImage drawnWithoutCr(const QLabel* label)
{
    QLabel plain;
    // Font, palette, alignment and size are all taken over, so the CRs are the only thing that can
    // make the two pictures differ.
    plain.setFont(label->font());
    plain.setPalette(label->palette());
    plain.setAlignment(label->alignment());
    plain.resize(label->size());
    plain.setText(QString(label->text()).remove(QLatin1Char('\r')));
    return drawn(&plain);
}

} // namespace

void TestFlagsWindow::storedFlagsTickTheBoxes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("ticks");
    QTest::newRow("1011") << "1011"
                          << "1011";
    // Characters missing at the end count as not ticked.
    QTest::newRow("short") << "1"
                           << "1000";
    QTest::newRow("empty") << ""
                           << "0000";
    // Only "1" is a tick; other characters are read as "0", not refused.
    QTest::newRow("not digits") << "x1y1"
                                << "0101";
}

void TestFlagsWindow::storedFlagsTickTheBoxes()
{
    QFETCH(QString, stored);
    QFETCH(QString, ticks);
    // There and back: the text is turned into ticks and the ticks into text, so a short or odd
    // input comes out in its four-digit form.
    QCOMPARE(orders::flags::flagText(orders::flags::ticksFromText(stored)), ticks);
}

void TestFlagsWindow::boxesRewriteShowsize_data()
{
    QTest::addColumn<QString>("ticks");
    QTest::newRow("body length and weight") << "1001";
    QTest::newRow("hip only") << "0010";
    QTest::newRow("all") << "1111";
    QTest::newRow("none") << "0000";
}

void TestFlagsWindow::boxesRewriteShowsize()
{
    QFETCH(QString, ticks);
    MainWindowHarness h(standardFormats(), OrderDbFixture::Seeded);
    windows::frmMain& w = h.window();
    QWidget* popup = h.control("Frame4");
    h.control<QCheckBox>("Check6")->setChecked(true); // some other start
    // Shown by hand, without a size header, so the check below sees the effect of the flag change
    // alone.
    popup->show();
    tick(w, ticks);
    // The ticks must arrive both in the record's flags and in what getShowsize() returns.
    QCOMPARE(w.record().flags(), ticks);
    QVERIFY(!popup->isVisible()); // every change hides the pop-up
    QCOMPARE(w.getShowsize(), ticks);
}

void TestFlagsWindow::popupText_data()
{
    QTest::addColumn<QString>("ticks");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("expected");
    // Length, chest and hip each bring their own line break, LF before CR, even when nothing
    // follows. Weight, the last line, has none.
    QTest::newRow("length and chest end with the separator")
        << "1100"
        << "110" << QStringLiteral("身长:110cm\n\r胸围:56cm\n\r");
    QTest::newRow("weight alone") << "0001"
                                  << "110" << QStringLiteral("体重:19kg");
    QTest::newRow("all four") << "1111"
                              << "M"
                              << QStringLiteral(
                                     "身长:165cm\n\r胸围:88cm\n\r臀围:92cm\n\r体重:60kg");
    // The blanks are ignored for the look-up but stay in the box, as the selected text at the end
    // of the test shows.
    QTest::newRow("blanks around the size") << "0010"
                                            << "  90 " << QStringLiteral("臀围:54cm\n\r");
    QTest::newRow("letter case free") << "1000"
                                      << "xl" << QStringLiteral("身长:175cm\n\r");
}

void TestFlagsWindow::popupText()
{
    QFETCH(QString, ticks);
    QFETCH(QString, header);
    QFETCH(QString, expected);
    MainWindowHarness h(standardFormats(), OrderDbFixture::Seeded);
    windows::frmMain& w = h.window();
    QWidget* popup = h.control("Frame4");
    w.selectFormat(ChildrenFormat);
    // Adds the second size column, since the test types into Text5(1). That also moves the
    // expected corner: 2520 + 840 = 3360 twips is 224 pixels at 15 twips each, and 3135 is 209.
    w.addSizeColumn();
    tick(w, ticks);

    // Typed key by key, so "110" passes through "1" and "11"; the pop-up has to match the finished
    // header.
    QTest::keyClicks(h.sizeBox(1), header);
    QVERIFY(popup->isVisible());
    auto* lines = h.control<QLabel>("Label13");
    QCOMPARE(lines->text(), expected);
    // Drawn with each line at the left edge: the CR draws as nothing.
    QCOMPARE(drawn(lines), drawnWithoutCr(lines));
    // Its corner at the header's bottom-left corner: 2520 + 840, 3135 twips.
    QCOMPARE(popup->pos(), QPoint(224, 209));

    // This button closes the pop-up and leaves the header's text alone.
    h.click("XPButton17");
    QVERIFY(!popup->isVisible());
    // The focus coming into a header opens it again.
    h.sizeBox(0)->setFocus();
    // Focus went to column 0 first because setFocus() on a box that already has the focus sends no
    // event.
    h.sizeBox(1)->setFocus();
    QVERIFY(popup->isVisible());
    QCOMPARE(h.sizeBox(1)->selectedText(), header);
}

void TestFlagsWindow::popupHidden_data()
{
    QTest::addColumn<QString>("ticks");
    QTest::addColumn<QString>("header");
    QTest::newRow("no flags") << "0000"
                              << "110";
    // The flags are all on here, so the unknown size is the only reason to stay closed.
    QTest::newRow("size without a row") << "1111"
                                        << "XS9";
    QTest::newRow("blank header") << "1111"
                                  << "";
}

void TestFlagsWindow::popupHidden()
{
    QFETCH(QString, ticks);
    QFETCH(QString, header);
    MainWindowHarness h(standardFormats(), OrderDbFixture::Seeded);
    windows::frmMain& w = h.window();
    QWidget* popup = h.control("Frame4");
    w.selectFormat(ChildrenFormat);
    // Opens the pop-up first with a flag and a size known to work, so that finding it hidden at
    // the end means something.
    tick(w, QStringLiteral("1000"));
    w.grid().setSize(0, QStringLiteral("110"));
    QVERIFY(popup->isVisible());

    // From here on the row's flags apply, and the header changes twice: to "-", then to the row's
    // text. Neither may leave the pop-up open.
    tick(w, ticks);
    w.grid().setSize(0, QStringLiteral("-"));
    w.grid().setSize(0, header);
    QVERIFY(!popup->isVisible());
}

void TestFlagsWindow::popupOnlyInChildrenFormats()
{
    MainWindowHarness h(standardFormats(), OrderDbFixture::Seeded);
    windows::frmMain& w = h.window();
    QWidget* popup = h.control("Frame4");
    tick(w, QStringLiteral("1000"));
    w.selectFormat(AdultFormat);
    w.grid().setSize(0, QStringLiteral("110"));
    QVERIFY(!popup->isVisible());

    w.selectFormat(ChildrenFormat);
    // A different size from the 110 already there, so the header really changes under the new
    // format.
    w.grid().setSize(0, QStringLiteral("100"));
    QVERIFY(popup->isVisible());
    // Left open by a format without "童装", and not refreshed by it.
    w.selectFormat(AdultFormat);
    // In a children's format this size would hide the pop-up, as popupHidden() shows; here it
    // stays, still with the text for 100.
    w.grid().setSize(0, QStringLiteral("XS9"));
    QVERIFY(popup->isVisible());
    QCOMPARE(h.control<QLabel>("Label13")->text(), QStringLiteral("身长:100cm\n\r"));
    // A flag box closes it.
    h.control<QCheckBox>("Check7")->setChecked(true);
    QVERIFY(!popup->isVisible());
    QCOMPARE(w.record().flags(), QStringLiteral("1001"));
}

QTEST_MAIN(TestFlagsWindow)
#include "test_flags_window.moc"
