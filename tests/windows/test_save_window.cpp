/*
 * Drives the main window's save, Save As and delete against an order database, then compares the
 * stored rows, the message texts and the screen with what is expected. A test stores rows, types a
 * record and a grid, and queues the answers before it starts the action, because the message boxes
 * take them while the action runs. A save checks the required fields, asks about what is already
 * stored, writes Main, Color and StySize, and reloads the screen. When a write is refused,
 * everything is rolled back and the typed text stays.
 */
#include "MainWindowHarness.h"

#include "core/MessageBoxService.h"
#include "core/ProgramState.h"
#include "orders/db/OrderDatabase.h"
#include "windows/ModeMenu.h"
#include "windows/OrderRecordPanel.h"
#include "windows/QuantityGridPanel.h"
#include "windows/TextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>

using core::MsgAnswer;

namespace {

const QString Yes = QStringLiteral("yes");

// The parts go into the expected question exactly as given, so a test with padded input has to
// pass the padded text, blanks included.
QString existsQuestion(const QString& style, const QString& color, const QString& size)
{
    return style + "\nColor No:" + color + "\nSize:" + size + "\n已经存在，是否修改";
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data supplies the rows
// for the slot of the same name, which then runs once per row.
class TestSaveWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newOrderWritesEveryRow();
    void existingOrderAsksAndNoKeepsMain();
    void gridChanges_data();
    void gridChanges();
    void allColoursBlankDeletesStyle();
    void styleLargerThanTheGridKeepsItsRows();
    void requiredFields_data();
    void requiredFields();
    void lastOrigin_data();
    void lastOrigin();
    void blanksAroundSampleUpdateTheOrder();
    void saveAs_data();
    void saveAs();
    void deleteOrder();
    void refusedWriteUndoesTheSave();
    void refusedDeleteUndoesTheDelete();
    void databaseReopenedForSaveAndDelete_data();
    void databaseReopenedForSaveAndDelete();
};

void TestSaveWindow::newOrderWritesEveryRow()
{
    MainWindowHarness t(orderFormats());
    t.setRecord(QStringLiteral(" A1 "), QStringLiteral(" ST9 "), QStringLiteral("成人吊牌"),
                QStringLiteral("1234.56"), QStringLiteral(" 中国 "));
    t.window().record().setQuality(QStringLiteral("面料:棉\n里料:涤纶"));
    t.control<QCheckBox>("Check5")->setChecked(true);
    // The cells cover three kinds of input: a number is stored as it is, an empty cell becomes 0,
    // and 5x is read up to its first non-digit and becomes 5. Each pair of colour and size gets a
    // row, the empty ones too, so 2 colours by 3 sizes give 6 rows.
    t.setGrid({"S", "M", "L"}, {"Red", "Blue"}, {{"1", "", "3"}, {"4", "5x", ""}});

    t.window().saveOrder();

    QCOMPARE(t.takeMessages(), QStringList());
    QCOMPARE(t.rows("Main"),
             QStringList{"A1|ST9|衬衫|1,234.56|面料:棉\r\n里料:涤纶|成人吊牌|中国|1000"});
    QCOMPARE(t.rows("Color"), (QStringList{"ST9|Red", "ST9|Blue"}));
    QCOMPARE(t.rows("StySize"), (QStringList{"ST9|Red|S|1", "ST9|Red|M|0", "ST9|Red|L|3",
                                             "ST9|Blue|S|4", "ST9|Blue|M|5", "ST9|Blue|L|0"}));
    // Reloaded from what was written.
    QCOMPARE(t.window().record().texts().Price, QStringLiteral("1,234.56"));
    QCOMPARE(t.window().record().sampleNo(), QStringLiteral("A1"));
    // The reload puts the sizes in name order, L M S, and not in the order typed, while the
    // colours stay as stored. The quantities move with their headers: Red was typed as 1, blank, 3
    // and is now shown as 3 0 1.
    QCOMPARE(t.shownGrid(), (QStringList{"L M S", "Red: 3 0 1", "Blue: 0 5 4"}));

    // Saved again as loaded: one question for the order, one per pair, the
    // formatted price kept.
    t.boxes().answerNext(MsgAnswer::Yes, 7);
    t.window().saveOrder();
    const QStringList asked = t.takeMessages();
    QCOMPARE(asked.size(), 7);
    QCOMPARE(asked.first(), QStringLiteral("A1已经存在，是否修改"));
    // The questions follow the grid as reloaded, row by row, so Red L comes first and Blue S last.
    // The count is 1 for the order plus 2 x 3 pairs, which makes 7.
    QCOMPARE(asked.at(1), existsQuestion("ST9", "Red", "L"));
    QCOMPARE(asked.at(6), existsQuestion("ST9", "Blue", "S"));
    QCOMPARE(t.rows("Main").size(), 1);
    QVERIFY(t.rows("Main").first().contains(QStringLiteral("|1,234.56|")));
    QCOMPARE(t.rows("StySize").size(), 6);
}

void TestSaveWindow::existingOrderAsksAndNoKeepsMain()
{
    MainWindowHarness t(orderFormats());
    t.addMain("A1", "ST9", "成人吊牌");
    t.addColor("ST9", "Red", {"S", "M"}, 1);
    t.setRecord("A1", "ST9", "UPC吊牌", "55");
    t.setGrid({"S", "M"}, {"Red"}, {{"7", "8"}});

    // A No protects only the record it was asked about, and the save goes on. Main therefore keeps
    // price 99 and its old format, Red S takes the typed 7, and Red M keeps its stored 2 instead
    // of the typed 8.
    t.boxes().answerNext(MsgAnswer::No);  // the order
    t.boxes().answerNext(MsgAnswer::Yes); // Red S
    t.boxes().answerNext(MsgAnswer::No);  // Red M
    t.window().saveOrder();

    const QList<core::MessageRequest> shown = t.boxes().shown();
    QCOMPARE(shown.size(), 3);
    for (const core::MessageRequest& q : shown) {
        QCOMPARE(q.title, QStringLiteral("提示"));
        QCOMPARE(q.buttons, core::MsgButtons::YesNo);
    }
    QCOMPARE(t.rows("Main"), QStringList{"A1|ST9|衬衫|99|棉100%|成人吊牌|中国|0000"});
    QCOMPARE(t.rows("StySize"), (QStringList{"ST9|Red|S|7", "ST9|Red|M|2"}));
    // The reload shows the order as stored.
    QCOMPARE(t.window().record().format(), QStringLiteral("成人吊牌"));
    QCOMPARE(t.window().record().texts().Price, QStringLiteral("99"));
}

void TestSaveWindow::gridChanges_data()
{
    QTest::addColumn<QStringList>("sizes");
    QTest::addColumn<QStringList>("colors");
    QTest::addColumn<QList<QStringList>>("cells");
    QTest::addColumn<QStringList>("colorRows");
    QTest::addColumn<QStringList>("sizeRows");
    QTest::addColumn<int>("questions"); // the order's, then one per stored pair met

    // Stored before each row: style ST9 with Red and Blue, sizes S and M.
    QTest::newRow("blank colour row between filled ones")
        << QStringList{"S", "M"} << QStringList{"Red", "", "Navy"}
        << QList<QStringList>{{"1", "2"}, {"8", "9"}, {"5", "6"}}
        << QStringList{"ST9|Red", "ST9|Navy"}
        << QStringList{"ST9|Red|S|1", "ST9|Red|M|2", "ST9|Navy|S|5", "ST9|Navy|M|6"} << 3;
    // Blue is gone from the grid and Green is new, so Blue's rows are deleted and Green's inserted
    // without a question. The 3 questions are the order, Red S and Red M.
    QTest::newRow("renamed colour replaces the old with its quantities")
        << QStringList{"S", "M"} << QStringList{"Red", "Green"}
        << QList<QStringList>{{"1", "2"}, {"3", "4"}} << QStringList{"ST9|Red", "ST9|Green"}
        << QStringList{"ST9|Red|S|1", "ST9|Red|M|2", "ST9|Green|S|3", "ST9|Green|M|4"} << 3;
    // Both Red rows meet the same stored pairs, so each pair is asked about twice: 1 + 2 + 2 = 5.
    // The later row overwrites 1 and 2 with 5 and 6. Blue keeps its rows here although the grid no
    // longer names it.
    QTest::newRow("same colour twice: the second row wins, removed colour stays")
        << QStringList{"S", "M"} << QStringList{"Red", "Red"}
        << QList<QStringList>{{"1", "2"}, {"5", "6"}} << QStringList{"ST9|Red", "ST9|Blue"}
        << QStringList{"ST9|Red|S|5", "ST9|Red|M|6", "ST9|Blue|S|3", "ST9|Blue|M|4"} << 5;
    // A header of blanks counts as empty, like one with no text. With no usable size there is no
    // pair to ask about, which leaves only the question for the order.
    QTest::newRow("all headers blank delete the quantities, colours stay")
        << QStringList{"", " "} << QStringList{"Red", "Blue"}
        << QList<QStringList>{{"1", "2"}, {"3", "4"}} << QStringList{"ST9|Red", "ST9|Blue"}
        << QStringList{} << 1;
    QTest::newRow("removed size goes in every colour")
        << QStringList{"M"} << QStringList{"Red", "Blue"} << QList<QStringList>{{"9"}, {"8"}}
        << QStringList{"ST9|Red", "ST9|Blue"} << QStringList{"ST9|Red|M|9", "ST9|Blue|M|8"} << 3;
}

void TestSaveWindow::gridChanges()
{
    QFETCH(QStringList, sizes);
    QFETCH(QStringList, colors);
    QFETCH(QList<QStringList>, cells);
    QFETCH(QStringList, colorRows);
    QFETCH(QStringList, sizeRows);
    QFETCH(int, questions);

    MainWindowHarness t(orderFormats());
    t.addMain("A1", "ST9", "成人吊牌");
    // Quantities count up from the last argument, so Red holds 1 and 2 and Blue holds 3 and 4. The
    // order is not looked up in the window first, so the save has to compare the grid with the
    // database itself.
    t.addColor("ST9", "Red", {"S", "M"}, 1);
    t.addColor("ST9", "Blue", {"S", "M"}, 3);
    t.setRecord("A1", "ST9", "成人吊牌");
    t.setGrid(sizes, colors, cells);

    t.boxes().answerNext(MsgAnswer::Yes, questions);
    t.window().saveOrder();

    QCOMPARE(t.rows("Color"), colorRows);
    QCOMPARE(t.rows("StySize"), sizeRows);
}

void TestSaveWindow::allColoursBlankDeletesStyle()
{
    MainWindowHarness t(orderFormats());
    t.addMain("A1", "ST9", "成人吊牌");
    t.addColor("ST9", "Red", {"S"});
    t.addColor("ST9", "Blue", {"S"});
    t.setRecord("A1", "ST9", "成人吊牌");
    // A colour made of blanks counts as empty, so the 4 beside it is neither asked about nor
    // stored. No colour is left in the grid, and the save removes both stored ones with their
    // quantities.
    t.setGrid({"S"}, {"  "}, {{"4"}});

    t.boxes().answerNext(MsgAnswer::Yes); // the order exists
    t.boxes().acceptNext();               // the reload finds no colour
    t.window().saveOrder();

    QCOMPARE(t.rows("Color"), QStringList());
    QCOMPARE(t.rows("StySize"), QStringList());
    QCOMPARE(t.takeMessages(), (QStringList{"A1已经存在，是否修改", "无Color No记录！请添加..."}));
    QCOMPARE(t.window().record().texts().StyleName, QStringLiteral("衬衫"));
}

void TestSaveWindow::styleLargerThanTheGridKeepsItsRows()
{
    MainWindowHarness t(orderFormats());
    t.addMain("A1", "ST9", "成人吊牌");
    // The grid shows at most 7 colours by 6 sizes. With 8 by 7 stored, 56 rows in all, colour C8
    // and size 7 do not fit and must survive a save that cannot see them.
    for (int i = 1; i <= 8; ++i)
        t.addColor("ST9", QStringLiteral("C%1").arg(i), {"1", "2", "3", "4", "5", "6", "7"});
    windows::frmMain& w = t.window();
    w.record().setSampleNo("A1");

    t.boxes().acceptNext();
    w.Text1_KeyDown(Qt::Key_Return);
    const QList<core::MessageRequest> told = t.boxes().shown();
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().title, QStringLiteral("提示"));
    QCOMPARE(told.first().buttons, core::MsgButtons::Ok);
    // The first line of the notice is skipped; the lines after it name what was held back and say
    // that a save keeps those records.
    QCOMPARE(told.first().text.split('\n').mid(1),
             (QStringList{"Color No:C8", "Size:7", "保存时保留这些记录，不会删除。"}));
    t.takeMessages();

    // Every question answered No: the order and the 7 x 6 pairs shown. The
    // reload holds back the same rows and says nothing again.
    t.boxes().answerNext(MsgAnswer::No, 1 + 7 * 6);
    w.saveOrder();
    QCOMPARE(t.takeMessages().size(), 1 + 7 * 6);
    QCOMPARE(t.rows("Color").size(), 8);
    QCOMPARE(t.rows("StySize").size(), 56);

    // A shown colour cleared still goes, with all its quantities; the
    // reload then shows C8 and holds back only size 7.
    w.grid().setColor(2, QString());
    // Clearing C3 needs no Yes: its removal is not asked about and goes ahead although every
    // answer is No. The questions left are the order and 6 colours by 6 sizes, 37 in all. StySize
    // drops from 56 to 49, because C3's hidden size 7 goes as well.
    t.boxes().answerNext(MsgAnswer::No, 1 + 6 * 6);
    // The notice comes again here, whereas the save before, which held back the same rows as the
    // look-up, brought none.
    t.boxes().acceptNext();
    w.saveOrder();
    QCOMPARE(t.takeMessages().last().split('\n').at(1), QStringLiteral("Size:7"));
    QCOMPARE(t.rows("Color").size(), 7);
    QVERIFY(!t.rows("Color").contains("ST9|C3"));
    QCOMPARE(t.rows("StySize").size(), 49);
    QCOMPARE(t.shownGrid().last(), QStringLiteral("C8: 1 2 3 4 5 6"));
}

void TestSaveWindow::requiredFields_data()
{
    QTest::addColumn<int>("blank");
    QTest::addColumn<QString>("message");

    QTest::newRow("sample") << 0 << "请输入Sample NO";
    QTest::newRow("format") << 1 << "请选择吊牌格式";
    QTest::newRow("style") << 2 << "请输入Style NO";
    QTest::newRow("style name") << 3 << "请输入Style Name";
    QTest::newRow("price") << 4 << "请输入Price";
    QTest::newRow("origin") << 5 << "请输入产地";
}

void TestSaveWindow::requiredFields()
{
    QFETCH(int, blank);
    QFETCH(QString, message);

    MainWindowHarness t(orderFormats());
    windows::frmMain& w = t.window();
    // 小吊 is the format whose save remembers the origin, as lastOrigin shows. If this value
    // survives, the refusal came before that step.
    core::init::state().LastOrigin = QStringLiteral("kept");
    t.setRecord("A1", "ST9", "小吊", "1234");
    t.setGrid({"S"}, {"Red"}, {{"1"}});
    // The blank column of the data indexes this list, so the names must stay in the same order as
    // the messages there: sample, format, style, style name, price, origin.
    const char* const names[] = {"Text1", "Combo1", "Text2", "Text4", "Text3", "Text16"};
    QWidget* const control = t.control(names[blank]);
    auto* format = t.control<QComboBox>("Combo1");
    // The combo box needs its own way of being blanked: the selection is dropped first, then
    // blanks are put in its edit text. The other controls are plain line edits.
    if (blank == 1) {
        format->setCurrentIndex(-1);
        format->setEditText(QStringLiteral("  "));
    } else {
        t.control<QLineEdit>(names[blank])->setText(QStringLiteral("  "));
    }
    // A later blank field does not come first.
    if (blank < 5)
        t.control<windows::TextBox>("Text16")->clear();

    // checkvalue only reports the failure and moves the focus to the offending control. The
    // message comes from saveOrder, which is why the two are tested one after the other.
    QVERIFY(!w.checkvalue());
    // An editable combo box can hand the focus to its inner line edit, so either widget is
    // accepted for the format.
    QCOMPARE(QApplication::focusWidget() == control ||
                 (blank == 1 && QApplication::focusWidget() == format->lineEdit()),
             true);
    QCOMPARE(t.takeMessages(), QStringList()); // the test shows nothing

    t.boxes().acceptNext();
    w.saveOrder();
    QCOMPARE(t.boxes().shown().size(), 1);
    QCOMPARE(t.boxes().shown().first().text, message);
    QCOMPARE(t.boxes().shown().first().title, QStringLiteral("错误提示"));
    QCOMPARE(t.rows("Main"), QStringList());
    QCOMPARE(core::init::state().LastOrigin, QStringLiteral("kept"));
    // A save that goes through formats the price, as with 1,234.56 in the first test. A refused
    // one must leave 1234 as typed. The price row is left out because its box was blanked.
    if (blank != 4)
        QCOMPARE(w.record().texts().Price, QStringLiteral("1234"));
}

void TestSaveWindow::lastOrigin_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("remembered");

    QTest::newRow("exactly 小吊") << "小吊"
                                  << "浙江 绍兴";
    // 小吊牌 contains 小吊, so a test for the substring instead of the whole name would wrongly
    // remember the origin for this row.
    QTest::newRow("name merely contains it") << "小吊牌"
                                             << "";
    QTest::newRow("other format") << "成人吊牌"
                                  << "";
}

void TestSaveWindow::lastOrigin()
{
    QFETCH(QString, format);
    QFETCH(QString, remembered);

    MainWindowHarness t(orderFormats());
    core::init::state().LastOrigin = QStringLiteral("old");
    // The blanks around the origin are trimmed before it is remembered, but the one between the
    // two words stays.
    t.setRecord("A1", "ST9", format, "9", QStringLiteral("  浙江 绍兴 "));
    t.setGrid({"S"}, {"Red"}, {{"1"}});
    t.window().saveOrder();
    QCOMPARE(core::init::state().LastOrigin, remembered);
}

void TestSaveWindow::blanksAroundSampleUpdateTheOrder()
{
    MainWindowHarness t(orderFormats());
    t.addMain("A1", "ST9", "成人吊牌");
    t.addColor("ST9", "Red", {"S"});
    t.setRecord("A1  ", " ST9", "成人吊牌", "77");
    t.setGrid({"S "}, {" Red"}, {{"6"}});

    // One question is for the order and one for Red S. Both are asked only because the padded text
    // is trimmed before it is compared with the stored keys; otherwise a second order would be
    // added beside A1.
    t.boxes().answerNext(MsgAnswer::Yes, 2);
    t.window().saveOrder();

    // A Yes replaces the whole record and not just the changed fields: the quality box was left
    // empty, so the stored 棉100% is overwritten with nothing.
    QCOMPARE(t.rows("Main"), QStringList{"A1|ST9|衬衫|77||成人吊牌|中国|0000"});
    QCOMPARE(t.rows("Color"), QStringList{"ST9|Red"});
    QCOMPARE(t.rows("StySize"), QStringList{"ST9|Red|S|6"});
    const QStringList shown = t.takeMessages();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.first(), QStringLiteral("A1  已经存在，是否修改")); // as typed
    QCOMPARE(shown.at(1), existsQuestion(" ST9", " Red", "S "));
    QCOMPARE(t.window().record().sampleNo(), QStringLiteral("A1"));
}

void TestSaveWindow::saveAs_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("grid");

    // The second string is a single row without a colour: the colon and its space, then the space
    // between two empty cells. Both size headers stay, but the colour rows shrink to one and the
    // quantities are cleared.
    QTest::newRow("children's format keeps the size header")
        << "童装吊牌" << QStringList{"90 100", ":  "};
    QTest::newRow("other format goes back to one cell") << "成人吊牌" << QStringList{"", ": "};
}

void TestSaveWindow::saveAs()
{
    QFETCH(QString, format);
    QFETCH(QStringList, grid);

    MainWindowHarness t(orderFormats());
    t.setRecord("A1", "ST9", format);
    t.setGrid({"90", "100"}, {"Red", "Blue"}, {{"1", "2"}, {"3", "4"}});
    t.window().XPButton15_Click();

    QCOMPARE(t.shownGrid(), grid);
    QCOMPARE(t.window().record().sampleNo(), QStringLiteral("请输入新Sample号："));
    QCOMPARE(t.window().record().styleNo(), QStringLiteral("请输入新Style号："));
    // The prompt is left selected in the sample box, so the first key typed replaces it.
    QCOMPARE(t.control<windows::TextBox>("Text1")->selectedText(), t.window().record().sampleNo());
    QCOMPARE(t.window().record().format(), format);
    QCOMPARE(t.rows("Main"), QStringList()); // nothing written

    // Saving the prompts as they stand stores them.
    t.window().grid().setColor(0, QStringLiteral("Red"));
    t.window().saveOrder();
    // The row is written only if the required fields pass, so Save As must have left the style
    // name, price and origin filled in.
    QCOMPARE(t.rows("Main").size(), 1);
    QVERIFY(
        t.rows("Main").first().startsWith(QStringLiteral("请输入新Sample号：|请输入新Style号：|")));
}

void TestSaveWindow::deleteOrder()
{
    MainWindowHarness t(orderFormats());
    t.addMain("A1", "ST9", "成人吊牌");
    t.addMain("A2", "ST9", "成人吊牌");
    t.addColor("ST9", "Red", {"S", "M"});
    t.addColor("ST7", "Red", {"S"});
    windows::frmMain& w = t.window();
    w.queryMode();

    // A sample nobody stored still takes the style's colours and quantities.
    w.record().setSampleNo(QStringLiteral("NOPE"));
    // The style is stored as ST9 and typed as st9, so the match must ignore case. ST7 keeps its
    // rows, and both orders stay because neither has the sample NOPE.
    w.record().setStyleNo(QStringLiteral("st9"));
    w.XPButton19_Click();
    QCOMPARE(t.takeMessages(), QStringList());
    QCOMPARE(t.rows("Main").size(), 2);
    QCOMPARE(t.rows("Color"), QStringList{"ST7|Red"});
    QCOMPARE(t.rows("StySize"), QStringList{"ST7|Red|S|1"});
    QCOMPARE(w.modeMenu().modeText(), QStringLiteral("新增"));

    // Sample and style are applied separately: order A2 is deleted by its sample number although
    // it was stored with style ST9, and the colours and quantities deleted are those of the ST7 in
    // the style box.
    w.record().setSampleNo(QStringLiteral("a2"));
    w.record().setStyleNo(QStringLiteral("ST7"));
    w.XPButton19_Click();
    QCOMPARE(t.rows("Main").size(), 1);
    QVERIFY(t.rows("Main").first().startsWith(QStringLiteral("A1|")));
    QCOMPARE(t.rows("Color"), QStringList());
    QCOMPARE(t.rows("StySize"), QStringList());
}

void TestSaveWindow::refusedWriteUndoesTheSave()
{
    MainWindowHarness t(orderFormats());
    t.addMain("A1", "ST9", "成人吊牌");
    t.addColor("ST9", "Red", {"S"});
    // All three tables go into one list, so a single comparison covers them. In SQLite,
    // RAISE(ABORT) undoes only the statement that failed, so getting back to this state needs a
    // rollback of the earlier writes by the save.
    const QStringList before = t.rows("Main") + t.rows("Color") + t.rows("StySize");
    QString error;
    // Quantities can no longer be added; everything before them can.
    QVERIFY(t.db().execute("CREATE TRIGGER refuse BEFORE INSERT ON StySize BEGIN "
                           "SELECT RAISE(ABORT, 'disk full'); END",
                           {}, &error, "test"));
    t.setRecord("A1", "ST9", "成人吊牌", "120");
    t.setGrid({"S", "M"}, {"Red", "Blue"}, {{"1", "2"}, {"3", "4"}});

    // Both questions come before any write, then the refusal.
    t.boxes().answerNext(MsgAnswer::Yes, 2);
    t.boxes().acceptNext();
    t.window().saveOrder();

    QCOMPARE(t.boxes().shown().size(), 3);
    QCOMPARE(t.boxes().shown().last().title, QStringLiteral("错误提示"));
    const QStringList shown = t.takeMessages();
    QCOMPARE(shown.at(0), QStringLiteral("A1已经存在，是否修改"));
    QVERIFY(shown.at(1).contains(QStringLiteral("Size:S")));
    // Red S is already stored and is updated, which an insert trigger does not stop. Red M is the
    // first new pair, so it is the one the message names.
    QVERIFY2(shown.at(2).contains(QStringLiteral("Color No:Red Size:M")), qPrintable(shown.at(2)));
    QVERIFY(shown.at(2).contains(QStringLiteral("撤销")));
    QVERIFY(shown.at(2).contains(QStringLiteral("disk full")));
    // The order update and the quantity before the refusal are undone too.
    QCOMPARE(t.rows("Main") + t.rows("Color") + t.rows("StySize"), before);
    // No reload: the screen still holds what was typed.
    QCOMPARE(t.shownGrid(), (QStringList{"S M", "Red: 1 2", "Blue: 3 4"}));
}

void TestSaveWindow::refusedDeleteUndoesTheDelete()
{
    MainWindowHarness t(orderFormats());
    t.addMain("A1", "ST9", "成人吊牌");
    // SQLite fires the trigger once per row deleted, so a stored colour is needed for the refusal
    // to happen at all.
    t.addColor("ST9", "Red", {"S"});
    const QStringList before = t.rows("Main") + t.rows("Color") + t.rows("StySize");
    QString error;
    QVERIFY(t.db().execute("CREATE TRIGGER refuse BEFORE DELETE ON Color BEGIN "
                           "SELECT RAISE(ABORT, 'locked'); END",
                           {}, &error, "test"));
    t.window().queryMode();
    t.window().record().setSampleNo("A1");
    t.window().record().setStyleNo("ST9");

    t.boxes().acceptNext();
    t.window().XPButton19_Click();

    const QStringList shown = t.takeMessages();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(QStringLiteral("Style No:ST9 的颜色未能删除")),
             qPrintable(shown.first()));
    QVERIFY(shown.first().contains(QStringLiteral("都没有删除")));
    QCOMPARE(t.rows("Main") + t.rows("Color") + t.rows("StySize"), before);
    QCOMPARE(t.window().modeMenu().modeText(),
             QStringLiteral("查询")); // no new order over the failure
}

void TestSaveWindow::databaseReopenedForSaveAndDelete_data()
{
    QTest::addColumn<bool>("repaired");
    QTest::addColumn<bool>("save");
    QTest::addColumn<int>("questions"); // answered Yes: the stored Red S is met again
    // A delete asks nothing, so only the repaired save has a question. With the connection still
    // broken the save stops before it reads anything, and no question comes up.
    QTest::newRow("save, repaired") << true << true << 1;
    QTest::newRow("delete, repaired") << true << false << 0;
    QTest::newRow("save, still broken") << false << true << 0;
    QTest::newRow("delete, still broken") << false << false << 0;
}

// The window's connection failed at the load (here: closed); the save and
// the delete try to open it again before their first read.
void TestSaveWindow::databaseReopenedForSaveAndDelete()
{
    QFETCH(bool, repaired);
    QFETCH(bool, save);
    QFETCH(int, questions);
    MainWindowHarness t(orderFormats());
    t.addMain("A1", "ST9", "成人吊牌");
    t.addColor("ST9", "Red", {"S"});
    t.window().database().close();
    const QString connStr = core::init::state().ConnStr;
    // The changed connection string makes the attempt to reopen fail, while the test's own rows
    // can still be read.
    if (!repaired)
        core::init::state().ConnStr = connStr + QStringLiteral("x");
    // B2 is a new sample on the stored style ST9. A save therefore adds a second order without
    // asking about it, and a delete finds no order to remove but still takes the style's
    // quantities.
    t.setRecord("B2", "ST9", "成人吊牌");
    t.setGrid({"S"}, {"Red"}, {{"5"}});

    t.boxes().answerNext(MsgAnswer::Yes, questions);
    if (!repaired)
        t.boxes().acceptNext(); // what stopped the save or the delete
    if (save)
        t.window().saveOrder();
    else
        t.window().XPButton19_Click();
    core::init::state().ConnStr = connStr;

    const QStringList shown = t.takeMessages();
    if (repaired) {
        QVERIFY2(t.window().database().isOpen(), qPrintable(shown.join('\n')));
        // The save leaves A1 and B2, and the delete leaves A1 alone. Red S ends as 5 after the
        // save and is gone after the delete.
        QCOMPARE(t.rows("Main").size(), save ? 2 : 1);
        QCOMPARE(t.rows("StySize"), save ? QStringList{"ST9|Red|S|5"} : QStringList{});
    } else {
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().contains(save ? QStringLiteral("保存中断！")
                                             : QStringLiteral("删除中断！")),
                 qPrintable(shown.first()));
        QCOMPARE(t.rows("Main").size(), 1);
        QCOMPARE(t.rows("StySize"), QStringList{"ST9|Red|S|1"});
    }
}

QTEST_MAIN(TestSaveWindow)
#include "test_save_window.moc"
