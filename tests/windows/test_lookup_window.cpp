/*
 * Checks how a stored order is found again, by sample number or by style number, and put on the
 * screen. Look-ups start from Enter in the text boxes or, in query mode, from the lists Combo2 and
 * Combo3; they fill the record, the flags and the grid from the database and report trouble in a
 * message box. The harness stores orders by addMain() and their colours by addColor(), joined by
 * the style number, and this has to come before the look-up. recNo() serves two ends: a look-up by
 * sample puts the record's number there, the type-ahead the index of the entry found.
 */
#include "MainWindowHarness.h"

#include "core/ProgramState.h"
#include "orders/db/OrderDatabase.h"
#include "windows/MeasureFlagsPanel.h"
#include "windows/ModeMenu.h"
#include "windows/OrderRecordPanel.h"
#include "windows/TextBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>

class TestLookupWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sampleLookupFillsTheOrder();
    void messages_data();
    void messages();
    void formatDifferingInCaseIsRefused();
    void flagsFromStoredText();
    void mixedSizes_data();
    void mixedSizes();
    void sizeOrders_data();
    void sizeOrders();
    void largeStyleStaysInsideTheGrid();
    void queryLists();
    void queryListsInDatabaseOrder();
    void pickRaisesOnlyTheClick();
    void typeAhead_data();
    void typeAhead();
    void emptiedTextFindsTheFirstEntry();
    void enterInAListLooksUpOnce_data();
    void enterInAListLooksUpOnce();
};

void TestLookupWindow::sampleLookupFillsTheOrder()
{
    MainWindowHarness t(orderFormats());
    t.addMain("A12", "ST9", "UPC吊牌");
    // Quantities count up from the last argument: M gets 4 and S gets 5.
    t.addColor("ST9", "Red", {"M", "S"}, 4);
    windows::frmMain& w = t.window();
    // Typed in another case than the stored A12, which the search does not mind.
    w.record().setSampleNo(QStringLiteral("a12"));
    QTest::keyClick(t.control<windows::TextBox>("Text1"), Qt::Key_Return);

    QCOMPARE(t.takeMessages(), QStringList());
    QCOMPARE(w.record().recNo(), QStringLiteral("1"));
    QCOMPARE(w.record().sampleNo(), QStringLiteral("a12")); // the sample look-up leaves it
    QCOMPARE(w.record().styleNo(), QStringLiteral("ST9"));
    QCOMPARE(w.record().texts().Qua, QStringLiteral("棉100%"));
    QCOMPARE(w.record().format(), QStringLiteral("UPC吊牌"));
    QCOMPARE(w.record().flags(), QStringLiteral("0000"));
    QCOMPARE(t.shownGrid(), (QStringList{"M S", "Red: 4 5"}));
    QCOMPARE(w.modeMenu().modeText(), QStringLiteral("新增")); // the mode stays
}

void TestLookupWindow::messages_data()
{
    QTest::addColumn<bool>("queryMode");
    QTest::addColumn<bool>("byStyle");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("styleName"); // what the record shows after

    // In new mode even an empty number is searched for, and the message has no number after the
    // colon; query mode asks for a number instead.
    QTest::newRow("new mode, empty sample is looked up") << false << false << ""
                                                         << "Sample No:不存在！请重新输入..."
                                                         << "";
    // The order A1 exists, but the blank is part of the number sought, so it is not found.
    QTest::newRow("trailing blank is searched with it") << false << false << "A1 "
                                                        << "Sample No:A1 不存在！请重新输入..."
                                                        << "";
    QTest::newRow("query mode, blank sample") << true << false << "  "
                                              << "请输入Sample NO"
                                              << "";
    QTest::newRow("query mode, blank style") << true << true << ""
                                             << "请输入Style NO"
                                             << "";
    QTest::newRow("unknown style") << false << true << "X9"
                                   << "Style No:X9不存在！请重新输入..."
                                   << "";
    // ST0 is stored without a colour: its record is filled in, and the message still comes.
    QTest::newRow("style without colours shows its record") << false << true << "ST0"
                                                            << "无Color No记录！请添加..."
                                                            << "衬衫";
}

void TestLookupWindow::messages()
{
    QFETCH(bool, queryMode);
    QFETCH(bool, byStyle);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, styleName);

    MainWindowHarness t(orderFormats());
    t.addMain("A1", "ST0", "成人吊牌");
    windows::frmMain& w = t.window();
    if (queryMode)
        w.queryMode();
    // Something for the grid to hold, so that the check at the end can tell whether a failed
    // look-up touched it.
    t.setGrid({"S"}, {"Old"}, {{"3"}});
    t.boxes().acceptNext();
    if (byStyle) {
        w.record().setStyleNo(typed);
        // The key handler is called directly, which needs neither focus nor a visible text box.
        w.Text2_KeyDown(Qt::Key_Return);
    } else {
        w.record().setSampleNo(typed);
        w.Text1_KeyDown(Qt::Key_Return);
    }

    QCOMPARE(t.boxes().shown().size(), 1);
    QCOMPARE(t.boxes().shown().first().text, message);
    QCOMPARE(t.boxes().shown().first().title, QStringLiteral("错误提示"));
    QCOMPARE(w.record().texts().StyleName, styleName);
    QCOMPARE(t.shownGrid(), (QStringList{"S", "Old: 3"})); // the grid keeps what it showed
}

void TestLookupWindow::formatDifferingInCaseIsRefused()
{
    MainWindowHarness t(orderFormats());
    // Stored as upc吊牌, while the known format is UPC吊牌. Formats are matched with their case,
    // unlike sample numbers.
    t.addMain("A1", "ST9", "upc吊牌");
    t.addColor("ST9", "Red", {"S"});
    windows::frmMain& w = t.window();
    w.record().setSampleNo("A1");
    t.boxes().acceptNext();
    w.Text1_KeyDown(Qt::Key_Return);

    QCOMPARE(t.takeMessages(), QStringList{"upc吊牌-此吊牌格式不存在！请确认。"});
    // A refusal clears the whole order, even the number typed, and leaves the grid at one blank
    // column and row.
    QCOMPARE(t.control<QComboBox>("Combo1")->currentIndex(), -1);
    QCOMPARE(w.record().format(), QString());
    QCOMPARE(w.record().sampleNo(), QString());
    QCOMPARE(w.record().styleNo(), QString());
    QCOMPARE(t.shownGrid(), (QStringList{"", ": "}));
}

void TestLookupWindow::flagsFromStoredText()
{
    MainWindowHarness t(orderFormats());
    t.addMain("A1", "ST9", "成人吊牌", "1011");
    t.addColor("ST9", "Red", {"S"});
    windows::frmMain& w = t.window();
    // Ticked beforehand to show that the stored text decides alone: afterwards the flags have to
    // read 1011.
    t.control<QCheckBox>("Check6")->setChecked(true);
    w.record().setSampleNo("A1");
    w.Text1_KeyDown(Qt::Key_Return);

    const orders::flags::Ticks ticks = w.flags().ticks();
    QCOMPARE(ticks.bodyLength, true);
    // The 0 in second place of 1011 is the chest.
    QCOMPARE(ticks.chest, false);
    QCOMPARE(ticks.hip, true);
    QCOMPARE(ticks.weight, true);
    QCOMPARE(w.record().flags(), QStringLiteral("1011"));
}

void TestLookupWindow::mixedSizes_data()
{
    QTest::addColumn<bool>("byStyle");
    QTest::addColumn<QStringList>("grid");

    // Colour 0 holds sizes 1, 2, 3 (quantities 10, 11, 12), colour 1 only 2
    // and 3 (20, 21): the second colour shrinks the grid to two columns.
    QTest::newRow("sample: header of the first colour")
        << false << QStringList{"1 2", "Red: 10 11", "Blue: 20 21"};
    QTest::newRow("style: header of the last colour")
        << true << QStringList{"2 3", "Red: 10 11", "Blue: 20 21"};
}

void TestLookupWindow::mixedSizes()
{
    QFETCH(bool, byStyle);
    QFETCH(QStringList, grid);

    MainWindowHarness t(orderFormats());
    t.addMain("A1", "ST9", "成人吊牌");
    t.addColor("ST9", "Red", {"1", "2", "3"}, 10);
    t.addColor("ST9", "Blue", {"2", "3"}, 20);
    windows::frmMain& w = t.window();
    if (byStyle) {
        w.record().setStyleNo("ST9");
        w.Text2_KeyDown(Qt::Key_Return);
        // By style, the sample number comes from the record found; by sample, the box keeps what
        // was typed.
        QCOMPARE(w.record().sampleNo(), QStringLiteral("A1"));
    } else {
        w.record().setSampleNo("A1");
        w.Text1_KeyDown(Qt::Key_Return);
    }
    QCOMPARE(t.shownGrid(), grid);
}

void TestLookupWindow::sizeOrders_data()
{
    QTest::addColumn<bool>("descending");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("captions");

    // As text 100 comes before 90, because 1 sorts before 9; as numbers 90 comes first. The
    // descending rows are the same two orders reversed.
    QTest::newRow("text ascending") << false << false << "100 110 90"
                                    << "升序 字母";
    QTest::newRow("number ascending") << false << true << "90 100 110"
                                      << "升序 数字";
    QTest::newRow("text descending") << true << false << "90 110 100"
                                     << "降序 字母";
    QTest::newRow("number descending") << true << true << "110 100 90"
                                       << "降序 数字";
}

void TestLookupWindow::sizeOrders()
{
    QFETCH(bool, descending);
    QFETCH(bool, numeric);
    QFETCH(QString, header);
    QFETCH(QString, captions);

    MainWindowHarness t(orderFormats());
    t.addMain("A1", "ST9", "童装吊牌");
    t.addColor("ST9", "Red", {"90", "110", "100"});
    windows::frmMain& w = t.window();
    w.record().setSampleNo("A1");
    // A click on a sort box reloads the order in the new order.
    t.control<QCheckBox>("Check8")->setChecked(descending);
    t.control<QCheckBox>("Check10")->setChecked(numeric);
    w.Text1_KeyDown(Qt::Key_Return);

    QCOMPARE(t.shownGrid().first(), header);
    QCOMPARE(t.control<QCheckBox>("Check8")->text() + " " + t.control<QCheckBox>("Check10")->text(),
             captions);
    QCOMPARE(t.takeMessages(), QStringList());
}

void TestLookupWindow::largeStyleStaysInsideTheGrid()
{
    MainWindowHarness t(orderFormats());
    t.addMain("A1", "ST9", "成人吊牌");
    // Nine colours of eight sizes, more than the seven rows and six columns of the grid; what is
    // left over is dropped with a single message.
    for (int i = 0; i < 9; ++i)
        t.addColor("ST9", QStringLiteral("C%1").arg(i), {"1", "2", "3", "4", "5", "6", "7", "8"});
    windows::frmMain& w = t.window();
    w.record().setSampleNo("A1");
    t.boxes().acceptNext(); // what the grid cannot show
    w.Text1_KeyDown(Qt::Key_Return);

    QCOMPARE(core::init::state().ColorMax, 6);
    QCOMPARE(core::init::state().SizeMax, 5);
    const QStringList shown = t.shownGrid();
    // The header and seven colour rows.
    QCOMPARE(shown.size(), 8);
    QCOMPARE(shown.first(), QStringLiteral("1 2 3 4 5 6"));
    QCOMPARE(shown.last(), QStringLiteral("C6: 1 2 3 4 5 6"));
    // Each row shown holds 1 to 6, which add up to 21; seven rows make 147, so the sizes and
    // colours left out do not count.
    QCOMPARE(w.testadd(), 7 * 21);
}

void TestLookupWindow::queryLists()
{
    MainWindowHarness t(orderFormats());
    t.addMain("A1", "ST9", "成人吊牌");
    t.addMain("B2", "ST7", "成人吊牌");
    t.addColor("ST9", "Red", {"S"});
    t.addColor("ST7", "Navy", {"M"});
    windows::frmMain& w = t.window();
    auto* samples = t.control<QComboBox>("Combo2");
    auto* styles = t.control<QComboBox>("Combo3");
    // Entering query mode fills both lists from the database, each in the order of its own key, so
    // the same row may mean different orders: row 1 is B2 in one list and ST9, the style of A1, in
    // the other.
    w.queryMode();
    QCOMPARE(w.lookupLists().entries(windows::LookupLists::List::Samples),
             (QStringList{"A1", "B2"}));
    QCOMPARE(w.lookupLists().entries(windows::LookupLists::List::Styles),
             (QStringList{"ST7", "ST9"}));

    samples->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt keeps for the operator's own choice,
    // so the test emits it.
    Q_EMIT samples->activated(1);
    QCOMPARE(w.record().styleNo(), QStringLiteral("ST7"));
    QVERIFY(samples->isVisible());
    QVERIFY(!styles->isVisible()); // the style box is uncovered
    QVERIFY(t.control<windows::TextBox>("Text2")->isVisible());
    QCOMPARE(t.shownGrid(), (QStringList{"M", "Navy: 1"}));

    // The look-up by sample hid this list, so it has to be shown again before it is used.
    styles->show();
    styles->setCurrentIndex(1);
    QTest::keyClick(styles->lineEdit(), Qt::Key_Return);
    QCOMPARE(w.record().sampleNo(), QStringLiteral("A1"));
    QVERIFY(t.control<windows::TextBox>("Text1")->isVisible());
    // The mirror of the case above: a look-up by style hides the sample list and keeps its own.
    QVERIFY(!samples->isVisible());
    QVERIFY(styles->isVisible());
    QCOMPARE(t.shownGrid(), (QStringList{"S", "Red: 1"}));
    QCOMPARE(t.takeMessages(), QStringList());
}

// The lists hold every row's key, in the order the whole-row queries give.
void TestLookupWindow::queryListsInDatabaseOrder()
{
    MainWindowHarness t(orderFormats());
    orders::db::OrderDatabase& db = t.db();
    // One transaction around the 300 inserts spares a commit for each.
    QVERIFY(db.execute("BEGIN", {}, nullptr, "test"));
    for (int i = 0; i < 300; ++i) {
        // 37 and 300 have no common factor, so n takes each value from 0 to 299 once, in a
        // scattered order: 0, 37, 74 and, for i = 9, 33.
        const int n = (i * 37) % 300;
        // Numbers divisible by 3 get SP, the others sp, so the order depends on how the database
        // compares case.
        const QString sample = (n % 3 ? QStringLiteral("sp%1") : QStringLiteral("SP%1")).arg(n);
        // Styles repeat after 40 numbers, and Ä and ä bring in letters outside ASCII.
        const QString style = (n % 2 ? QStringLiteral("Ä%1") : QStringLiteral("ä%1")).arg(n % 40);
        QVERIFY(db.insertMain({sample, style, "衬衫", "1", "", "成人吊牌", "中国", "0000"}, nullptr,
                              nullptr));
    }
    QVERIFY(db.execute("COMMIT", {}, nullptr, "test"));
    orders::db::Rows bySample;
    orders::db::Rows byStyle;
    // The expected order is asked of the database rather than worked out here, so the lists are
    // held to its way of sorting.
    QVERIFY(db.mainOrderedBySampleNo(&bySample, nullptr));
    QVERIFY(db.mainOrderedByStyleNo(&byStyle, nullptr));
    QStringList samples;
    QStringList styles;
    for (const auto& row : std::as_const(bySample))
        samples << row.text(QStringLiteral("SampleNo"));
    for (const auto& row : std::as_const(byStyle))
        styles << row.text(QStringLiteral("StyleNo"));

    windows::frmMain& w = t.window();
    w.queryMode();
    QCOMPARE(w.lookupLists().entries(windows::LookupLists::List::Samples), samples);
    QCOMPARE(w.lookupLists().entries(windows::LookupLists::List::Styles), styles);
    // ä0 comes from n = 0, 40, 80 and so on to 280: eight orders, all even and so all in the small
    // letter.
    QCOMPARE(styles.count(QStringLiteral("ä0")), 8); // one entry per order
    auto* box = t.control<QComboBox>("Combo3");
    QCOMPARE(box->count(), 300);
    QCOMPARE(box->itemText(299), styles.last());
    // Filling the list must not choose an entry.
    QCOMPARE(box->currentText(), QString());
}

// A pick from a list runs its look-up and nothing of the type-ahead: the
// style look-up leaves ID as the sample look-up set it.
void TestLookupWindow::pickRaisesOnlyTheClick()
{
    MainWindowHarness t(orderFormats());
    t.addMain("A1", "ST9", "成人吊牌");
    t.addMain("B2", "ST7", "成人吊牌");
    t.addColor("ST9", "Red", {"S"});
    t.addColor("ST7", "Navy", {"M"});
    windows::frmMain& w = t.window();
    w.queryMode();
    auto* samples = t.control<QComboBox>("Combo2");
    auto* styles = t.control<QComboBox>("Combo3");

    // Clicks an entry as the operator does: the list is opened and the press lands in the
    // viewport, whose coordinates visualRect() gives.
    auto pick = [](QComboBox* box, int row) {
        box->showPopup();
        QAbstractItemView* view = box->view();
        const QRect place = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
    };
    pick(samples, 1);
    QCOMPARE(w.record().styleNo(), QStringLiteral("ST7"));
    // B2 was the second order added, so its record number is 2.
    QCOMPARE(w.record().recNo(), QStringLiteral("2"));

    styles->show();
    pick(styles, 1);
    QCOMPARE(w.record().sampleNo(), QStringLiteral("A1"));
    // A1 is record 1, so 2 is still the number from the first pick. A type-ahead would have put in
    // the entry's index, 1 for ST9.
    QCOMPARE(w.record().recNo(), QStringLiteral("2"));
    QVERIFY(!styles->view()->isVisible());
    QCOMPARE(t.takeMessages(), QStringList());
}

void TestLookupWindow::typeAhead_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("opened");

    // The id column is the index of the first entry that begins with the typed text, or -1. a1
    // begins A100, which is entry 0.
    QTest::newRow("found without case") << "a1"
                                        << "0" << true;
    QTest::newRow("none") << "C"
                          << "-1" << false;
}

void TestLookupWindow::typeAhead()
{
    QFETCH(QString, typed);
    QFETCH(QString, id);
    QFETCH(bool, opened);

    MainWindowHarness t(orderFormats());
    windows::frmMain& w = t.window();
    auto* samples = t.control<QComboBox>("Combo2");
    w.queryMode();
    // Set by hand, so the entries have no orders behind them: a look-up of one fails until the
    // order is added below.
    w.lookupLists().setEntries(windows::LookupLists::List::Samples, {"A100", "B2"});
    samples->setEditText(QString());
    samples->lineEdit()->setFocus();
    QTest::keyClicks(samples->lineEdit(), typed);

    QCOMPARE(w.record().recNo(), id);
    QCOMPARE(samples->view()->isVisible(), opened);
    QCOMPARE(samples->currentText(), typed); // nothing selected for the operator
    if (opened) {
        // Typing goes on into the box while its list is open.
        QTest::keyClicks(samples->view(), QStringLiteral("0"));
        QTest::keyClick(samples->view(), Qt::Key_Backspace);
        QTest::keyClicks(samples->view(), QStringLiteral("00"));
        QCOMPARE(samples->currentText(), typed + "00");
        QCOMPARE(w.record().recNo(), QStringLiteral("0"));

        // Enter looks up what was typed, not the entry found.
        t.boxes().acceptNext();
        QTest::keyClick(samples->view(), Qt::Key_Return);
        QVERIFY(!samples->view()->isVisible());
        QCOMPARE(t.takeMessages(), QStringList{"Sample No:" + typed + "00不存在！请重新输入..."});

        // An entry chosen with the arrow keys is picked, and the list stays
        // shut. The list holds stored orders: the one picked is in the
        // database from here on (the typed text above was sought before).
        t.addMain("A100", "ST9", "成人吊牌");
        t.addColor("ST9", "Red", {"S"});
        samples->show();
        samples->setEditText(QString());
        samples->lineEdit()->setFocus();
        QTest::keyClicks(samples->lineEdit(), typed);
        QVERIFY(samples->view()->isVisible());
        // Down moves the choice in the list to A100, so that Enter now picks it, where before it
        // took the typed text.
        QTest::keyClick(samples->view(), Qt::Key_Down);
        QTest::keyClick(samples->view(), Qt::Key_Return);
        QCOMPARE(w.record().sampleNo(), QStringLiteral("A100"));
        QVERIFY(!samples->view()->isVisible());
    }
    samples->hidePopup();
}

// The empty text begins every entry: emptying the box finds entry 0 and
// opens the list, as any text that finds an entry does.
void TestLookupWindow::emptiedTextFindsTheFirstEntry()
{
    MainWindowHarness t(orderFormats());
    windows::frmMain& w = t.window();
    auto* samples = t.control<QComboBox>("Combo2");
    w.queryMode();
    w.lookupLists().setEntries(windows::LookupLists::List::Samples, {"A100", "B2"});
    samples->lineEdit()->setFocus();
    // C finds nothing and leaves -1, so the 0 after Backspace is a new result.
    QTest::keyClicks(samples->lineEdit(), QStringLiteral("C"));
    QCOMPARE(w.record().recNo(), QStringLiteral("-1"));
    QVERIFY(!samples->view()->isVisible());

    QTest::keyClick(samples->lineEdit(), Qt::Key_Backspace);
    QCOMPARE(samples->currentText(), QString());
    QCOMPARE(w.record().recNo(), QStringLiteral("0"));
    QVERIFY(samples->view()->isVisible());
    samples->hidePopup();

    // Emptied by the query mode, a list with no entries finds none.
    w.lookupLists().setEntries(windows::LookupLists::List::Samples, {});
    // X gives queryMode() a text to empty; the database has no orders, so the list it fills stays
    // empty too.
    samples->setEditText(QStringLiteral("X"));
    w.queryMode();
    QCOMPARE(w.record().recNo(), QStringLiteral("-1"));
}

void TestLookupWindow::enterInAListLooksUpOnce_data()
{
    QTest::addColumn<bool>("samples");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QStringList>("messages");
    // The order is stored with a format that is not known, so each look-up that finds it ends in
    // exactly one refusal. The messages thus count the look-ups.
    const QString refused = QStringLiteral("旧格式-此吊牌格式不存在！请确认。");
    QTest::newRow("Sample No entry, Enter") << true << "A1" << true << QStringList{refused};
    QTest::newRow("Style No entry, Enter") << false << "ST9" << true << QStringList{refused};
    QTest::newRow("Sample No not listed, Enter")
        << true << "Z9" << true << QStringList{"Sample No:Z9不存在！请重新输入..."};
    QTest::newRow("Style No not listed, Enter")
        << false << "Z9" << true << QStringList{"Style No:Z9不存在！请重新输入..."};
    QTest::newRow("Sample No entry, focus leaves") << true << "A1" << false << QStringList{};
    QTest::newRow("Style No entry, focus leaves") << false << "ST9" << false << QStringList{};
}

// Keys go where the operator's keys go: to the widget holding the focus.
// Enter looks the text up once, listed or not (a refusal moves the focus
// away); leaving the box looks up nothing.
void TestLookupWindow::enterInAListLooksUpOnce()
{
    QFETCH(bool, samples);
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(QStringList, messages);
    MainWindowHarness t(orderFormats());
    t.addMain("A1", "ST9", "旧格式");
    windows::frmMain& w = t.window();
    w.queryMode();
    auto* box = t.control<QComboBox>(samples ? "Combo2" : "Combo3");
    box->setEditText(typed);
    box->setFocus();
    // No widget has the focus unless the window is active, and the key below needs one to go to.
    QVERIFY(QApplication::focusWidget());
    // As many answers as expected boxes: one for Enter, none when the focus leaves.
    t.boxes().acceptNext(int(messages.size()));
    if (enter)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else
        t.control<windows::TextBox>("Text4")->setFocus();
    QCOMPARE(t.takeMessages(), messages);
}

QTEST_MAIN(TestLookupWindow)
#include "test_lookup_window.moc"
