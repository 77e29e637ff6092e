/*
 * Tests the main window from loading through format choice, new order, query mode and the mode
 * menu, each time with a harness that supplies the window, a database and scripted message boxes.
 * Phrases and orders are inserted before the window loads or lists them, and answers are queued
 * before a step that may raise a box. Choosing a format sets the barcode type and builds the
 * barcode data from the style, colour and size already entered. New order and query mode swap
 * which controls are visible, and the tests check both what changes and what is left alone.
 */
#include "MainWindowHarness.h"

#include "core/ProgramState.h"
#include "orders/db/OrderDatabase.h"
#include "support/FakePrinters.h"
#include "windows/BarcodePanel.h"
#include "windows/BarcodeX.h"
#include "windows/MeasureFlagsPanel.h"
#include "windows/ModeMenu.h"
#include "windows/OrderRecordPanel.h"
#include "windows/PhrasePanels.h"
#include "windows/PrintOptions.h"
#include "windows/QuantityGridPanel.h"
#include "windows/TextBox.h"
#include "windows/frmPrn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

// The tests do not depend on one another's order, as each builds its own harness and fills in the
// data it needs.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadState();
    void openFailureIsToldOnceAndTheLoadGoesOn();
    void formatChoice_data();
    void formatChoice();
    void noFormatsNoImportButton();
    void newOrderResetsTheRecordOnly();
    void queryModeOnAnEmptyTable();
    void queryModeListsEveryRow();
    void queryModeWhenMainCannotBeRead();
    void menuStaysOpenUntilAButton();
};

namespace {

constexpr auto Samples = windows::LookupLists::List::Samples;
constexpr auto Styles = windows::LookupLists::List::Styles;

// Stores an order whose fields other than sample and style number are fixed filler. A failed
// insert is reported with the database's error text, but returns only from this helper.
void addOrder(orders::db::OrderDatabase& db, const QString& sample, const QString& style)
{
    orders::db::MainRecord record;
    record.SampleNo = sample;
    record.StyleNo = style;
    record.StyleName = QStringLiteral("name");
    record.Price = QStringLiteral("99");
    record.PrtStyle = QStringLiteral("成人吊牌");
    QString error;
    QVERIFY2(db.insertMain(record, nullptr, &error), qPrintable(error));
}

// Collects the entries in list order, so that one comparison covers their count, text and
// sequence.
QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i) {
        out << box->itemText(i);
    }
    return out;
}

} // namespace

void TestMainWindow::loadState()
{
    MainWindowHarness h(standardFormats());
    QString error;
    // The phrases go in before open(), because loading the window is what reads them into the
    // lists.
    QVERIFY(h.db().insertPhrase(orders::db::PhraseList::Quality, QStringLiteral("面料:棉"), nullptr,
                                &error));
    QVERIFY(h.db().insertPhrase(orders::db::PhraseList::Quality, QStringLiteral("A级"), nullptr,
                                &error));
    QVERIFY(h.db().insertPhrase(orders::db::PhraseList::Origin, QStringLiteral("中国"), nullptr,
                                &error));
    windows::frmMain& w = h.open();
    QVERIFY(h.takeMessages().isEmpty());

    auto* format = h.control<QComboBox>("Combo1");
    auto* sampleNo = h.control<windows::TextBox>("Text1");
    QCOMPARE(w.modeMenu().modeText(), QStringLiteral("新增"));
    QCOMPARE(items(format), standardFormats());
    // The formats are listed but none is preselected, so the record's format stays empty until the
    // user chooses one.
    QCOMPARE(format->currentIndex(), -1);
    QVERIFY(w.record().format().isEmpty());
    QCOMPARE(w.phrases().phrases(orders::db::PhraseList::Quality), (QStringList{"面料:棉", "A级"}));
    QCOMPARE(w.phrases().phrases(orders::db::PhraseList::Origin), QStringList{"中国"});

    QVERIFY(!w.printOptions().confirmEnabled());
    // Everything here must start hidden. The first four are the menu buttons and XPButton19
    // belongs to query mode; later tests check the steps that reveal them.
    for (const char* hidden : {"XPButton1", "XPButton2", "XPButton14", "XPButton16", "XPButton19",
                               "Frame2", "Frame3", "XPButton13", "Gbar", "Gbar0", "Combo2",
                               "Combo3", "Frame4", "showsize", "Frame5", "Label17"}) {
        QVERIFY2(!h.control(hidden)->isVisible(), hidden);
    }
    QVERIFY(sampleNo->isVisible());
    const QWidget* bar = h.control("Gbar");
    const QWidget* fill = h.control("Gbar0");
    QCOMPARE(bar->pos(), sampleNo->pos());
    // The fill starts one pixel right of and five below the bar's corner with zero width, so
    // nothing of it is drawn yet.
    QCOMPARE(fill->geometry(), QRect(bar->pos() + QPoint(1, 5), QSize(0, fill->height())));
    QCOMPARE(w.record().flags(), QStringLiteral("0000"));
    QCOMPARE(h.control<windows::CommandButton>("XPButton18")->caption(),
             QStringLiteral("打印数量  \r\n   加损"));
    QCOMPARE(h.control<QLabel>("Label15")->text(), QStringLiteral("0"));
    QVERIFY(h.control<QLabel>("Label17")->text().isEmpty());
    QVERIFY(w.barcode().ean13());
    QVERIFY(h.control<QCheckBox>("Check4")->isChecked());
    const orders::flags::Ticks ticks = w.flags().ticks();
    // The four ticks match the four zeros in flags(): one digit for each tick.
    QVERIFY(!ticks.bodyLength && !ticks.chest && !ticks.hip && !ticks.weight);
    QCOMPARE(w.size(), QSize(776, 428));
    QCOMPARE(sampleNo->geometry(), QRect(416, 48, 145, 25)); // 6240,720 2175x375 twips
    QCOMPARE(w.barcode().code(), QString());
}

void TestMainWindow::openFailureIsToldOnceAndTheLoadGoesOn()
{
    MainWindowHarness h(standardFormats());
    QString broken = core::init::state().ConnStr;
    // Only the password is altered, so the rest of the connection text stays valid and the failure
    // comes from the login.
    broken.replace(QStringLiteral("Password="), QStringLiteral("Password=wrong"));
    // The box appears while open() is still running, so its answer has to be queued first.
    h.boxes().acceptNext();
    windows::frmMain& w = h.open(broken);

    const QStringList messages = h.takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY(!messages.first().isEmpty());
    // The message must not give away the password; the inserted word would appear if the
    // connection text were echoed.
    QVERIFY(!messages.first().contains(QStringLiteral("wrong")));
    QCOMPARE(w.phrases().phrases(orders::db::PhraseList::Quality).size(), 0);
    // The phrases are missing but the formats are complete, so the format list does not depend on
    // this connection.
    QCOMPARE(w.record().formatCount(), standardFormats().size());
    QVERIFY(h.quantityBox(0, 0)->isVisible());
    QVERIFY(!w.printOptions().confirmEnabled());
}

void TestMainWindow::formatChoice_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("importShown");
    QTest::addColumn<bool>("upc");
    QTest::addColumn<QString>("barcode");
    // The barcode data is one digit shorter than the printed symbol, 12 for EAN-13 and 11 for
    // UPC-A, as the final check digit is not part of it.
    QTest::newRow("adult") << 0 << true << false << "112134560503";
    // The UPC data reads as the style number C912XA3456 without its letters, 9123456, filled with
    // zeros on the left to 11 digits.
    QTest::newRow("UPC in the name") << 1 << true << true << "00009123456";
    QTest::newRow("blank name") << 3 << false << false << "112134560503";
}

void TestMainWindow::formatChoice()
{
    QFETCH(int, index);
    QFETCH(bool, importShown);
    QFETCH(bool, upc);
    QFETCH(QString, barcode);
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    // Style, colour and size must be in place before the format is chosen, since that choice is
    // what builds the barcode data compared below.
    w.record().setStyleNo(QStringLiteral("C912XA3456"));
    w.grid().setColor(0, QStringLiteral("05"));
    w.grid().setSize(0, QStringLiteral("M"));
    // Start from the other option, so that the choice changes it.
    w.barcode().chooseEan13(upc);

    w.selectFormat(index);
    QCOMPARE(h.control("XPButton13")->isVisible(), importShown);
    QCOMPARE(h.control<QRadioButton>("Option1")->isChecked(), upc);
    QCOMPARE(w.barcode().ean13(), !upc);
    // The option's click builds the barcode data.
    QCOMPARE(w.barcode().code(), barcode);
    const auto* bars = h.control<windows::BarcodeX>("BarcodeX1");
    QCOMPARE(bars->dataText(), barcode);
    QCOMPARE(bars->barcodeType(), upc ? windows::BarcodeX::UpcA : windows::BarcodeX::Ean13);
    QVERIFY(bars->drawsBars());

    // Nothing hides the import button again.
    w.selectFormat(3);
    QCOMPARE(h.control("XPButton13")->isVisible(), importShown);
}

void TestMainWindow::noFormatsNoImportButton()
{
    MainWindowHarness h;
    windows::frmMain& w = h.window();
    QCOMPARE(w.record().formatCount(), 0);
    // Neither "no choice" nor an index past the end of an empty list may reveal the button or
    // fail.
    w.selectFormat(-1);
    w.selectFormat(0); // not an entry: refused
    QVERIFY(!h.control("XPButton13")->isVisible());
}

void TestMainWindow::newOrderResetsTheRecordOnly()
{
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    w.selectFormat(0);
    w.record().setSampleNo(QStringLiteral("A1"));
    w.record().setStyleNo(QStringLiteral("C912XA3456"));
    w.record().setPrice(QStringLiteral("99"));
    w.record().setStyleName(QStringLiteral("衬衫"));
    w.record().setQuality(QStringLiteral("棉"));
    w.record().setOrigin(QStringLiteral("中国"));
    w.addSizeColumn();
    w.grid().setSize(0, QStringLiteral("M"));
    w.grid().setColor(0, QStringLiteral("05"));
    w.grid().setCell(0, 0, QStringLiteral("7"));
    // Selecting the cell hands its data to the barcode panel: the quantity 7 and the code built
    // from style, colour and size are the values checked at the end.
    QVERIFY(w.selectCell(0, 0));
    // This tick is the body length flag, the first digit of the flags, which turns 0000 into 1000.
    h.control<QCheckBox>("Check5")->setChecked(true);
    w.record().setRecNo(QStringLiteral("12"));
    // Confirms that printing was possible beforehand, so the disabled state checked after the
    // reset is a real change.
    QVERIFY(w.printOptions().confirmEnabled());

    // The menu buttons are hidden after loading, so the menu must be opened before one can be
    // clicked.
    w.showMenu();
    h.click("XPButton1");

    QCOMPARE(w.modeMenu().modeText(), QStringLiteral("新增"));
    QVERIFY(!h.control("XPButton1")->isVisible());
    QVERIFY(h.control("Text1")->isVisible());
    QVERIFY(h.control("Text1")->hasFocus());
    const orders::OrderTexts record = w.record().texts();
    for (const QString& text :
         {record.PrtStyle, record.SampleNo, record.StyleNo, record.Price, record.StyleName,
          record.Qua, record.chandi, w.grid().size(0), w.grid().cell(0, 0)}) {
        QVERIFY(text.isEmpty());
    }
    QCOMPARE(h.control<QComboBox>("Combo1")->currentIndex(), -1);
    // addSizeColumn() had revealed a second size box; a new order goes back to one.
    QVERIFY(!h.sizeBox(1)->isVisible());
    QCOMPARE(core::init::state().SelRow, 0);
    QCOMPARE(core::init::state().SelCol, 0);
    QVERIFY(!w.printOptions().confirmEnabled());
    // The drawn barcode falls back to twelve zeros, while the barcode panel goes on holding the
    // last code it built. The two are separate and have to be checked separately.
    QCOMPARE(h.control<windows::BarcodeX>("BarcodeX1")->dataText(), QStringLiteral("000000000000"));
    // Left as they were.
    QCOMPARE(w.barcode().code(), QStringLiteral("112134560503"));
    QCOMPARE(w.barcode().printQuantity(), QStringLiteral("7"));
    QVERIFY(w.flags().ticks().bodyLength);
    QCOMPARE(w.record().flags(), QStringLiteral("1000"));
    QCOMPARE(w.record().recNo(), QStringLiteral("12"));
    QVERIFY(!h.control("XPButton19")->isVisible());
}

void TestMainWindow::queryModeOnAnEmptyTable()
{
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    w.showMenu();
    h.click("XPButton2");
    // An empty table is not an error: query mode opens without a message and with two empty lists.
    QVERIFY(h.takeMessages().isEmpty());
    QCOMPARE(w.modeMenu().modeText(), QStringLiteral("查询"));
    QVERIFY(w.isQueryMode());
    QVERIFY(!h.control("Text1")->isVisible());
    // The two drop-down lists take the place of the sample number box.
    QVERIFY(h.control("Combo2")->isVisible() && h.control("Combo3")->isVisible());
    QCOMPARE(w.lookupLists().entries(Samples).size(), 0);
    QCOMPARE(w.lookupLists().entries(Styles).size(), 0);
    QVERIFY(h.control("XPButton19")->isVisible());
    QVERIFY(!h.control("XPButton2")->isVisible());
    QCOMPARE(h.control<windows::BarcodeX>("BarcodeX1")->dataText(), QStringLiteral("000000000000"));
}

void TestMainWindow::queryModeListsEveryRow()
{
    MainWindowHarness h(standardFormats());
    // Inserted out of order and with a repeated style, so that both sorting and the handling of
    // duplicates show.
    addOrder(h.db(), QStringLiteral("B-2"), QStringLiteral("Y100"));
    addOrder(h.db(), QStringLiteral("A-1"), QStringLiteral("Z100"));
    addOrder(h.db(), QStringLiteral("C-3"), QStringLiteral("Y100"));
    windows::frmMain& w = h.window();
    auto* samples = h.control<QComboBox>("Combo2");
    // Leftover text in the edit field must be cleared when the lists are filled again.
    samples->setEditText(QStringLiteral("old"));
    w.queryMode();
    QCOMPARE(w.lookupLists().entries(Samples), (QStringList{"A-1", "B-2", "C-3"}));
    // Each list is sorted by itself and keeps duplicates, so equal positions do not mean the same
    // order: A-1 is first among the samples, but its style Z100 is last here.
    QCOMPARE(w.lookupLists().entries(Styles), (QStringList{"Y100", "Y100", "Z100"}));
    QVERIFY(w.lookupLists().text(Samples).isEmpty());
    QVERIFY(w.lookupLists().text(Styles).isEmpty());
    QCOMPARE(samples->currentIndex(), -1);
}

void TestMainWindow::queryModeWhenMainCannotBeRead()
{
    MainWindowHarness h(standardFormats());
    QString broken = core::init::state().ConnStr;
    broken.replace(QStringLiteral("Password="), QStringLiteral("Password=wrong"));
    h.boxes().acceptNext();
    windows::frmMain& w = h.open(broken);
    // Takes away the box raised by the failed load, so that the count below covers query mode
    // alone.
    h.takeMessages();
    h.boxes().acceptNext();
    w.queryMode();
    const auto shown = h.boxes().shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().title, QStringLiteral("错误提示"));
    QCOMPARE(w.lookupLists().entries(Samples).size(), 0);
    // Query mode is still entered when the read fails; the lists just stay empty.
    QVERIFY(h.control("XPButton19")->isVisible());
}

void TestMainWindow::menuStaysOpenUntilAButton()
{
    fakeprinters::officeAndLabel(); // "打印机设置" opens the printer settings on it
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    QWidget* modeLabel = h.control("Label0");
    // Clicked twice on purpose: a second click on the label must not close the menu again.
    QTest::mouseClick(modeLabel, Qt::LeftButton);
    QTest::mouseClick(modeLabel, Qt::LeftButton);
    for (const char* button : {"XPButton1", "XPButton2", "XPButton14", "XPButton16"}) {
        QVERIFY(h.control(button)->isVisible());
    }
    h.click("XPButton14");
    for (const char* button : {"XPButton1", "XPButton2", "XPButton14", "XPButton16"}) {
        QVERIFY(!h.control(button)->isVisible());
    }
    // Opening the printer settings closes the menu but does not change the mode.
    QCOMPARE(w.modeMenu().modeText(), QStringLiteral("新增"));
    QVERIFY(windows::frmPrn::loaded());
    // The settings window is a separate form, which the test closes itself. The check above guards
    // the pointer, since a failed QVERIFY returns before this line.
    windows::frmPrn::loaded()->close();
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
