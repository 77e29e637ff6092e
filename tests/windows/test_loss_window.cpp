/*
 * Checks the allowance that the main window adds to the order quantities. A click on XPButton18
 * shows four options in place of the total; a click on one of them raises a question, and only an
 * accepted question leads to the grid being rewritten and the new total shown in Label15. Message
 * boxes are answered from a script, so the tests queue their answers before the click that raises
 * the boxes. The final test calls the window's calculation methods directly.
 */
#include "MainWindowHarness.h"

#include "core/ProgramState.h"
#include "orders/QuantityGrid.h"
#include "windows/QuantityGridPanel.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

// The loss panel on the main window: its states, its two messages and the
// grid it rewrites.
class TestLossWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void panelStates();
    void gridCase();
    void eachSource_data();
    void eachSource();
    void nothingChanges_data();
    void nothingChanges();
    void twiceRaisesTwice();
    void quantityTooLargeIsRefused();
    void extentsBeyondTheGridCountOnlyItsCells();
};

namespace {

const QStringList Options{"Option3", "Option4", "Option5", "Option6"};

// Gives a hidden, unticked option no entry and a ticked one an extra entry. A result equal to
// Options therefore means that all four are visible and none is ticked, and an empty list that all
// are hidden and none is ticked.
QStringList shownOptions(MainWindowHarness& h)
{
    QStringList out;
    for (const QString& name : Options) {
        auto* option = h.control<QRadioButton>(name);
        if (option->isVisible()) {
            out << name;
        }
        if (option->isChecked()) {
            out << name + QStringLiteral(" ticked");
        }
    }
    return out;
}

// Opens the panel and ticks an option as the operator does.
void choose(MainWindowHarness& h, const QString& option)
{
    // The option is clickable only after this button has shown it. Its click raises the question
    // at once, so the answers must already be queued when choose() is called.
    h.click("XPButton18");
    QTest::mouseClick(h.control<QRadioButton>(option), Qt::LeftButton);
}

} // namespace

void TestLossWindow::panelStates()
{
    MainWindowHarness h(standardFormats());
    h.open();
    auto* frame = h.control<QFrame>("Frame5");
    auto* total = h.control<QLabel>("Label15");
    QCOMPARE(h.control<windows::CommandButton>("XPButton18")->caption(),
             QStringLiteral("打印数量  \r\n   加损"));
    QVERIFY(!frame->isVisible());
    QCOMPARE(total->text(), QStringLiteral("0"));

    h.click("XPButton18");
    QVERIFY(frame->isVisible());
    QVERIFY(!total->isVisible());
    QCOMPARE(shownOptions(h), Options);

    // Cancelling keeps the frame but hides and unticks the options, and the total comes back in
    // their place.
    h.boxes().answerNext(core::MsgAnswer::Cancel);
    QTest::mouseClick(h.control<QRadioButton>("Option5"), Qt::LeftButton);
    QVERIFY(frame->isVisible());
    QVERIFY(total->isVisible());
    QCOMPARE(shownOptions(h), QStringList());

    // Again: the same option can be chosen anew.
    h.click("XPButton18");
    QCOMPARE(shownOptions(h), Options);
    QVERIFY(!total->isVisible());
    h.boxes().answerNext(core::MsgAnswer::Cancel);
    QTest::mouseClick(h.control<QRadioButton>("Option5"), Qt::LeftButton);
    // One question for each of the two clicks: the second click on Option5 has to work although
    // the same option was chosen before.
    QCOMPARE(h.takeMessages().size(), 2);
}

void TestLossWindow::gridCase()
{
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    h.setGrid({"S", "M"}, {"01", "02"}, {{"", "3.5"}, {"2.5", ""}});
    // Typed into the box as a user would, with text after the number; the 12 in front is what
    // counts.
    QTest::keyClicks(h.quantityBox(0, 0), QStringLiteral("12 pcs"));
    const QString before = h.control<QLabel>("Label17")->text();
    QCOMPARE(before, QString::number(w.testadd()));

    // Two answers are needed, one for the question and one for the closing notice.
    h.boxes().acceptNext(2);
    choose(h, "Option4");
    // The figures fit rounding halves to the even number and then adding 2: 12 becomes 14, 3.5
    // goes through 4 to 6, and 2.5 through 2 to 4. The blank last cell becomes 0, which makes the
    // total 14 + 6 + 4 + 0 = 24.
    QCOMPARE(h.shownGrid(), (QStringList{"S M", "01: 14 6", "02: 4 0"}));
    QCOMPARE(h.control<QLabel>("Label15")->text(), QStringLiteral("24"));
    QCOMPARE(h.control<QLabel>("Label17")->text(), before); // left stale

    const QList<core::MessageRequest>& boxes = h.boxes().shown();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].text, QStringLiteral("你选择的是外发加损,请确认！"));
    QCOMPARE(boxes[0].title, QStringLiteral("加损选择"));
    QCOMPARE(boxes[0].buttons, core::MsgButtons::OkCancel);
    QCOMPARE(boxes[1].text, QStringLiteral("外发加损完毕！"));
    QCOMPARE(boxes[1].title, core::init::programTitle());
    QCOMPARE(boxes[1].buttons, core::MsgButtons::Ok);
}

void TestLossWindow::eachSource_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("raised"); // 100 with the allowance
    // Starting from 100, the expected results read as percentages: 6 for the first two sources, 2
    // for the third and 7 for the fourth.
    QTest::newRow("工厂") << "Option3"
                          << "工厂"
                          << "106";
    QTest::newRow("外发") << "Option4"
                          << "外发"
                          << "106";
    QTest::newRow("柯岩坊") << "Option5"
                            << "柯岩坊"
                            << "102";
    QTest::newRow("洛棠") << "Option6"
                          << "洛棠"
                          << "107";
}

void TestLossWindow::eachSource()
{
    QFETCH(QString, option);
    QFETCH(QString, caption);
    QFETCH(QString, raised);
    MainWindowHarness h(standardFormats());
    h.setGrid({"S"}, {"01"}, {{"100"}});
    h.boxes().acceptNext(2);
    choose(h, option);
    QCOMPARE(h.takeMessages(),
             (QStringList{QStringLiteral("你选择的是%1加损,请确认！").arg(caption),
                          caption + QStringLiteral("加损完毕！")}));
    QCOMPARE(h.window().grid().cell(0, 0), raised);
    // The grid has a single cell, so the total must equal it.
    QCOMPARE(h.control<QLabel>("Label15")->text(), raised);
}

void TestLossWindow::nothingChanges_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("answer");
    // The first cell decides: when it is blank, zero or not a number, nothing is raised even
    // though the question was accepted and the other cells hold quantities.
    QTest::newRow("first blank") << "" << int(core::MsgAnswer::Ok);
    QTest::newRow("first 0") << "0" << int(core::MsgAnswer::Ok);
    QTest::newRow("first no number") << "abc" << int(core::MsgAnswer::Ok);
    QTest::newRow("cancelled") << "100" << int(core::MsgAnswer::Cancel);
}

void TestLossWindow::nothingChanges()
{
    QFETCH(QString, first);
    QFETCH(int, answer);
    MainWindowHarness h(standardFormats());
    // The other cells hold a fraction, a number with text and a plain number, so any rewriting or
    // tidying of them would show in the comparison.
    h.setGrid({"S", "M"}, {"01", "02"}, {{first, "2.5"}, {"7 pcs", "9"}});
    const QStringList before = h.shownGrid();
    h.boxes().answerNext(core::MsgAnswer(answer));
    choose(h, "Option6");
    QCOMPARE(h.takeMessages().size(), 1); // the question alone
    QCOMPARE(h.shownGrid(), before);
    QCOMPARE(h.control<QLabel>("Label15")->text(), QStringLiteral("0"));
    QVERIFY(h.control<QLabel>("Label15")->isVisible());
}

void TestLossWindow::twiceRaisesTwice()
{
    MainWindowHarness h(standardFormats());
    h.setGrid({"S"}, {"01"}, {{"100"}});
    // The second round starts from the raised figure, not from the original: 106 plus 6 percent is
    // 112.36, which is expected as 113, so the fraction goes up and not to the nearest whole
    // number.
    for (const char* expected : {"106", "113"}) {
        h.boxes().acceptNext(2);
        choose(h, "Option3");
        QCOMPARE(h.window().grid().cell(0, 0), QLatin1String(expected));
        QCOMPARE(h.control<QLabel>("Label15")->text(), QLatin1String(expected));
    }
}

void TestLossWindow::quantityTooLargeIsRefused()
{
    MainWindowHarness h(standardFormats());
    // 2100000000 raised by 6 percent is 2226000000, above the 32-bit signed limit of 2147483647.
    // The 10 before it would fit, yet it must stay as well: the grid is raised as a whole or not
    // at all.
    h.setGrid({"S"}, {"01", "02"}, {{"10"}, {"2100000000"}});
    const QStringList before = h.shownGrid();
    // The second answer goes to the refusal, which takes the place of the completion notice.
    h.boxes().acceptNext(2);
    choose(h, "Option4");
    QCOMPARE(h.takeMessages(), (QStringList{QStringLiteral("你选择的是外发加损,请确认！"),
                                            QStringLiteral("数量超过许可范围,未加损！")}));
    QCOMPARE(h.shownGrid(), before);
    QCOMPARE(h.control<QLabel>("Label15")->text(), QStringLiteral("0"));
}

void TestLossWindow::extentsBeyondTheGridCountOnlyItsCells()
{
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    h.setGrid({"1", "2", "3", "4", "5", "6"}, {"1", "2", "3", "4", "5", "6", "7"}, {});
    for (int r = 0; r < orders::grid::ColorRows; ++r) {
        for (int c = 0; c < orders::grid::SizeColumns; ++c) {
            w.grid().setCell(r, c, QStringLiteral("1"));
        }
    }
    // As a look-up of a style with more colours and sizes leaves them.
    core::init::state().SizeMax = 9;
    core::init::state().ColorMax = 12;
    // A start value that no sum of quantities can give shows that jsrep really writes its output
    // argument.
    std::int32_t total = -1;
    QVERIFY(w.jsrep(1, total));
    // Each 1 becomes 3, so 42 cells give 126. Cell (6, 5), checked next, is the last one in the
    // grid.
    QCOMPARE(total, 42 * 3);
    QCOMPARE(w.grid().cell(6, 5), QStringLiteral("3"));
    QCOMPARE(w.jscal(1000, 4), 1061);
}

QTEST_MAIN(TestLossWindow)
#include "test_loss_window.moc"
