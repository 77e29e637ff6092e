/*
 * Checks the import of orders from workbooks, run by a click on XPButton13. The click returns only
 * when the import is over, so a test first arms what is to happen meanwhile: the file dialog's
 * answer, the workbook, and timer steps that act from the event loop while the import waits for
 * the origin or shows its dialog. Afterwards it compares the saved Main and StySize rows, the
 * messages and the state left in the window. The fake sheets are held in memory; realWorkbooks()
 * writes real files and damages some of them.
 */
#include "MainWindowHarness.h"
#include "PrinterWindowHelpers.h"

#include "core/ProgramState.h"
#include "support/FakeWorkbook.h"
#include "support/ScriptedFileDialogs.h"
#include "support/XlsFixture.h"
#include "windows/ImportControls.h"
#include "windows/LookupLists.h"
#include "windows/OrderRecordPanel.h"
#include "windows/QuantityGridPanel.h"

#include "windows/Dialog.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using core::MsgAnswer;

namespace {

// Just a name: choose() replaces the opener, so nothing is read from this path, but the import
// still records it as OrderFile.
const QString File = QStringLiteral("/orders/tags.xls");

// An order form: the record, origin N69, sizes from E45, colours from D49.
FakeWorkbook::Sheet orderSheet(const QString& sample, const QStringList& sizes,
                               const QStringList& colors, const QList<QStringList>& quantities)
{
    // A blank sheet large enough for row 69 and column 20. set() takes positions counted from 1,
    // so set(6, 20, ...) fills rows[5][19], the cell T6.
    FakeWorkbook::Sheet sheet{1, QList<QStringList>(75, QStringList(20))};
    auto set = [&](int row, int column, const QString& text) {
        sheet.rows[row - 1][column - 1] = text;
    };
    set(6, 20, sample);
    set(16, 5, QStringLiteral("ST-") + sample);
    set(21, 6, QStringLiteral("88"));
    set(31, 5, QStringLiteral("裤子"));
    set(69, 14, QStringLiteral("中国"));
    // Sizes stand in every second column from E: the third goes to column 5 + 2 * 2 = 9, cell I45.
    for (int c = 0; c < sizes.size(); ++c) {
        set(45, 5 + 2 * c, sizes.at(c));
    }
    // Colours stand in every second row, with their quantities under the sizes. For colour 1 and
    // size 1, both counted from 0, that is row 51, column 7, cell G51. There must be a list of
    // quantities for each colour, or at(r) runs out of range.
    for (int r = 0; r < colors.size(); ++r) {
        set(49 + 2 * r, 4, colors.at(r));
        for (int c = 0; c < quantities.at(r).size(); ++c) {
            set(49 + 2 * r, 5 + 2 * c, quantities.at(r).at(c));
        }
    }
    return sheet;
}

// Runs `step` once the import waits for the operator, as the operator's
// next action. A step that fails closes the window, which ends the import.
void whenWaiting(windows::frmMain& window, std::function<void()> step)
{
    // Arm this before the click that starts the import, because the click does not return while
    // the import waits. The window owns the timer, so the timer cannot outlive it.
    auto* timer = new QTimer(&window);
    QObject::connect(timer, &QTimer::timeout, &window, [timer, &window, step] {
        if (!window.isImportWaiting()) {
            return;
        }
        // Stopped before the step, which may run events itself and would otherwise be entered a
        // second time. deleteLater() is needed because this code still runs inside the timer's own
        // signal.
        timer->deleteLater();
        timer->stop();
        step();
        // A failed QCOMPARE returns from the step alone, not from the test, so the failure has to
        // be picked up here.
        if (QTest::currentTestFailed()) {
            window.close();
        }
    });
    timer->start(0);
}

// Answers the order-source dialog once it is up: `option` ticked (none when
// empty) and OK, or 取消 when `cancel`.
void answerLossDialog(QObject* context, const QString& option, bool cancel)
{
    // Works like whenWaiting(), but looks for a modal dialog, whose own event loop keeps the timer
    // firing.
    auto* timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, context, [timer, option, cancel] {
        auto* dialog = qobject_cast<windows::Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        timer->deleteLater();
        timer->stop();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("订单导入数量加损选择"));
        if (!option.isEmpty()) {
            dialog->findChild<QRadioButton*>(option)->click();
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(cancel ? "CancelButton" : "OKButton"),
                          Qt::LeftButton);
    });
    timer->start(0);
}

} // namespace

class TestImportWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void smallTagWaitsForTheOriginOnce();
    void smallTagGridAndRefusal();
    void smallTagSameSampleTwiceAsks();
    void originPickedFromThePhrases();
    void orderBookEverySheet_data();
    void orderBookEverySheet();
    void cancelledDialogImportsNothing();
    void secondClickDuringAWait();
    void closingDuringAWait();
    void realWorkbooks_data();
    void realWorkbooks();

private:
    // The window with a format chosen and the workbook the dialog gives.
    static void choose(MainWindowHarness& t, ScriptedFileDialogs& dialogs, int format,
                       const FakeWorkbook& book);
};

void TestImportWindow::choose(MainWindowHarness& t, ScriptedFileDialogs& dialogs, int format,
                              const FakeWorkbook& book)
{
    t.window().selectFormat(format);
    t.window().setWorkbookOpener([book] { return std::make_unique<FakeWorkbook>(book); });
    dialogs.chooseNext(File);
}

void TestImportWindow::smallTagWaitsForTheOriginOnce()
{
    MainWindowHarness t(standardFormats()); // the last format is 小吊
    ScriptedFileDialogs dialogs;
    choose(t, dialogs, 4,
           smallTagBook({tagRow("S1", "1", "S", "10"), tagRow("S2", "5", "M", "20"),
                         tagRow("S3", "2", "L", "30")}));
    auto* origin = t.control<windows::TextBox>("Text16");
    int waits = 0;
    whenWaiting(t.window(), [&] {
        ++waits;
        QCOMPARE(QApplication::focusWidget(), origin);
        // The bar over the filled sample number, at row 3 of 5.
        auto* bar = t.control<QLabel>("Gbar");
        QVERIFY(bar->isVisible());
        // The three tag rows stand in sheet rows 3 to 5, so a wait on the first one shows 3/5 of
        // the bar: 60 of a width of 100.
        QCOMPARE(t.window().importControls().progressWidth(), qRound(bar->width() * 3 / 5.0));
        QTest::keyClicks(origin, QStringLiteral("Hang"));
        // Armed from inside the first step, so it runs on a later pass of the event loop, with
        // Hang already typed and the import still waiting.
        whenWaiting(t.window(), [&] {
            // Half a word typed: nothing saved, the wait goes on.
            QCOMPARE(t.rows("Main"), QStringList());
            QTest::keyClicks(origin, QStringLiteral("zhou"));
            QTest::keyClick(origin, Qt::Key_Return);
        });
    });

    t.click(QStringLiteral("XPButton13"));

    // The step runs once, and nothing would end a second wait. That the click came back shows that
    // S2 and S3 took over the origin typed for S1.
    QCOMPARE(waits, 1);
    QCOMPARE(dialogs.shown().size(), 1);
    QCOMPARE(dialogs.shown().first().title, QStringLiteral("选择订单文件..."));
    QCOMPARE(dialogs.shown().first().filter, QStringLiteral("*.xls"));
    QCOMPARE(t.rows("Main"), (QStringList{"S1|ST-S1|衬衫|99||小吊|Hangzhou|0000",
                                          "S2|ST-S2|衬衫|99||小吊|Hangzhou|0000",
                                          "S3|ST-S3|衬衫|99||小吊|Hangzhou|0000"}));
    // Colours of one digit are saved with a leading zero, 1 as 01 and 5 as 05.
    QCOMPARE(t.rows("StySize"), (QStringList{"ST-S1|01|S|10", "ST-S2|05|M|20", "ST-S3|02|L|30"}));
    // The end: a new order, the samples listed, the origin forgotten.
    QCOMPARE(t.window().lookupLists().entries(windows::LookupLists::List::Samples),
             (QStringList{"S1", "S2", "S3"}));
    QVERIFY(t.control<QComboBox>("Combo2")->isVisible());
    QCOMPARE(t.window().record().sampleNo(), QString());
    QCOMPARE(core::init::state().LastOrigin, QString());
    QCOMPARE(core::init::state().OrderFile, File);
    QVERIFY(!t.control<QLabel>("Gbar")->isVisible());
    QVERIFY(!t.control<QLabel>("Gbar0")->isVisible());
    QCOMPARE(t.window().importControls().progressWidth(), t.control<QLabel>("Gbar")->width());
    QVERIFY(t.control<windows::CommandButton>("XPButton13")->isVisible());
    QVERIFY(!t.window().isImporting());
}

void TestImportWindow::smallTagGridAndRefusal()
{
    MainWindowHarness t(standardFormats());
    ScriptedFileDialogs dialogs;
    QList<QStringList> rows{tagRow("S1", "C1", "S", "1")};
    rows[0][11] = QStringLiteral("面料:棉");
    // Rows with a blank sample number go on with the order above, so all eight belong to S1. Row 2
    // brings the size M, the others use S.
    for (int i = 2; i <= 8; ++i) {
        rows.append(
            tagRow("", QStringLiteral("C%1").arg(i), i == 2 ? "M" : "S", QString::number(i)));
    }
    // A second text in this column joins the first one, parted by a line break, as the saved
    // record shows.
    rows[1][11] = QStringLiteral("里料:涤纶");
    choose(t, dialogs, 4, smallTagBook(rows));
    whenWaiting(t.window(), [&] {
        auto* origin = t.control<windows::TextBox>("Text16");
        QTest::keyClicks(origin, QStringLiteral("China"));
        QTest::keyClick(origin, Qt::Key_Return);
    });
    // The grid takes seven colours. C8 is refused with one box, and the order is still saved with
    // C1 to C7.
    t.boxes().acceptNext(); // the eighth colour
    t.click(QStringLiteral("XPButton13"));

    QCOMPARE(t.takeMessages(), QStringList{"超过许可范围"});
    QCOMPARE(t.rows("Main"), QStringList{"S1|ST-S1|衬衫|99|面料:棉\r\n里料:涤纶|小吊|China|0000"});
    const QStringList quantities = t.rows("StySize");
    QCOMPARE(quantities.size(), 14); // 7 colours x 2 sizes, blanks as 0
    QVERIFY(quantities.contains("ST-S1|C7|S|7"));
    QVERIFY(quantities.contains("ST-S1|C2|M|2"));
    QVERIFY(!quantities.join(' ').contains("C8"));
}

void TestImportWindow::smallTagSameSampleTwiceAsks()
{
    MainWindowHarness t(standardFormats());
    ScriptedFileDialogs dialogs;
    // A repeated sample number starts an order of its own, unlike a blank one. Both rows name the
    // same colour and size, so the second save meets the first in Main and in StySize, and asks
    // about each.
    FakeWorkbook book = smallTagBook({tagRow("S1", "1", "S", "1"), tagRow("S1", "1", "S", "2")});
    choose(t, dialogs, 4, book);
    core::init::state().LastOrigin = QStringLiteral("kept?"); // the button empties it
    whenWaiting(t.window(), [&] {
        auto* origin = t.control<windows::TextBox>("Text16");
        QTest::keyClicks(origin, QStringLiteral("China"));
        origin->clearFocus(); // the focus leaving the field ends it too
        QTest::keyClick(t.control<windows::TextBox>("Text2"), Qt::Key_Tab);
    });
    t.boxes().answerNext(MsgAnswer::Yes, 2);
    t.click(QStringLiteral("XPButton13"));

    QCOMPARE(t.takeMessages(), (QStringList{"S1已经存在，是否修改",
                                            "ST-S1\nColor No:01\nSize:S\n已经存在，是否修改"}));
    QCOMPARE(t.rows("StySize"), QStringList{"ST-S1|01|S|2"});
}

void TestImportWindow::originPickedFromThePhrases()
{
    MainWindowHarness t(standardFormats());
    QString error;
    QVERIFY2(t.db().insertPhrase(orders::db::PhraseList::Origin, QStringLiteral("中国浙江"),
                                 nullptr, &error),
             qPrintable(error));
    ScriptedFileDialogs dialogs;
    choose(t, dialogs, 4, smallTagBook({tagRow("S1", "1", "S", "1")}));
    whenWaiting(t.window(), [&] {
        t.click(QStringLiteral("XPButton9"));
        printerwindows::doubleClick(t.control<QListWidget>("List2"), 0);
    });
    t.click(QStringLiteral("XPButton13"));
    QCOMPARE(t.rows("Main"), QStringList{"S1|ST-S1|衬衫|99||小吊|中国浙江|0000"});
}

void TestImportWindow::orderBookEverySheet_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("quantities");
    // The expected figures equal the quantity plus 5 %, rounded up, plus one: 10 gives 10.5, then
    // 11, then 12; 20 gives 21, then 22; 5 gives 5.25, then 6, then 7.
    QTest::newRow("外发: 5 %") << "Option2" << false << 1
                               << QStringList{"12", "22", "33", "43", "54", "64", "7"};
    // Option4 is ticked, yet cancelling counts as no addition: the mode is 0 and the quantities
    // stay as they were.
    QTest::newRow("取消: none") << "Option4" << true << 0
                                << QStringList{"10", "20", "30", "40", "50", "60", "5"};
    QTest::newRow("OK with no option: none")
        << "" << false << 0 << QStringList{"10", "20", "30", "40", "50", "60", "5"};
}

void TestImportWindow::orderBookEverySheet()
{
    QFETCH(QString, option);
    QFETCH(bool, cancel);
    QFETCH(int, mode);
    QFETCH(QStringList, quantities);
    MainWindowHarness t(orderFormats()); // the last format is 小吊牌
    ScriptedFileDialogs dialogs;
    FakeWorkbook book;
    book.sheets = {
        orderSheet("A1", {"S", "M", "L"}, {"1", "2"}, {{"10", "20", "30"}, {"40", "50", "60"}}),
        orderSheet("A2", {"XL"}, {"Red"}, {{"5"}})};
    // Format 0 is chosen to get the order book import, but the orders are saved under 小吊牌, the
    // last format.
    choose(t, dialogs, 0, book);
    t.window().lookupLists().setEntries(windows::LookupLists::List::Samples, {"OLD"});
    core::init::state().LossMode = 4; // the button starts from none
    answerLossDialog(&t.window(), option, cancel);

    t.click(QStringLiteral("XPButton13"));

    QCOMPARE(core::init::state().LossMode, mode);
    QCOMPARE(t.rows("Main"), (QStringList{"A1|ST-A1|裤子|88||小吊牌|中国|0000",
                                          "A2|ST-A2|裤子|88||小吊牌|中国|0000"}));
    const QStringList cells{"ST-A1|01|S|", "ST-A1|01|M|", "ST-A1|01|L|",  "ST-A1|02|S|",
                            "ST-A1|02|M|", "ST-A1|02|L|", "ST-A2|Red|XL|"};
    QStringList expected;
    for (int i = 0; i < cells.size(); ++i) {
        expected.append(cells.at(i) + quantities.at(i));
    }
    QCOMPARE(t.rows("StySize"), expected);
    // The order book adds to the list it found.
    QCOMPARE(t.window().lookupLists().entries(windows::LookupLists::List::Samples),
             (QStringList{"OLD", "A1", "A2"}));
    QCOMPARE(t.window().importControls().progressWidth(), t.control<QLabel>("Gbar")->width());
}

void TestImportWindow::cancelledDialogImportsNothing()
{
    MainWindowHarness t(standardFormats());
    ScriptedFileDialogs dialogs;
    t.window().selectFormat(4);
    // The button empties LastOrigin once a file is chosen; cancelling comes before that and must
    // leave it alone.
    core::init::state().LastOrigin = QStringLiteral("中国");
    dialogs.cancelNext();
    t.click(QStringLiteral("XPButton13"));
    QCOMPARE(t.rows("Main"), QStringList());
    QCOMPARE(core::init::state().LastOrigin, QStringLiteral("中国"));
    QVERIFY(t.control<windows::CommandButton>("XPButton13")->isVisible());
}

void TestImportWindow::secondClickDuringAWait()
{
    MainWindowHarness t(standardFormats());
    ScriptedFileDialogs dialogs;
    choose(t, dialogs, 4, smallTagBook({tagRow("S1", "1", "S", "1")}));
    whenWaiting(t.window(), [&] {
        t.boxes().acceptNext();
        t.click(QStringLiteral("XPButton13")); // no second dialog, one box
        QVERIFY(t.window().isImporting());
        auto* origin = t.control<windows::TextBox>("Text16");
        QTest::keyClicks(origin, QStringLiteral("China"));
        QTest::keyClick(origin, Qt::Key_Enter);
    });
    t.click(QStringLiteral("XPButton13"));
    QCOMPARE(t.takeMessages(),
             QStringList{"正在导入订单，请先完成当前订单，导入结束后再选择文件。"});
    QCOMPARE(dialogs.shown().size(), 1);
    QCOMPARE(t.rows("Main").size(), 1);
}

void TestImportWindow::closingDuringAWait()
{
    MainWindowHarness t(standardFormats());
    ScriptedFileDialogs dialogs;
    choose(t, dialogs, 4, smallTagBook({tagRow("", "1", "S", "1"), tagRow("S2", "1", "S", "1")}));
    whenWaiting(t.window(), [&] {
        // The order on screen lacks its sample number: the bar steps aside.
        QVERIFY(!t.control<QLabel>("Gbar")->isVisible());
        QTest::keyClicks(t.control<windows::TextBox>("Text16"), QStringLiteral("Zhe"));
        // close() reports false because the window turns the request down while the import is
        // waiting, but the request is not forgotten.
        QVERIFY(!t.window().close()); // not yet: the import winds down first
        QVERIFY(t.window().isVisible());
    });
    t.click(QStringLiteral("XPButton13"));
    QVERIFY(!t.window().isImporting());
    QCOMPARE(t.rows("Main"), QStringList()); // the order on screen is not saved
    QCOMPARE(t.window().record().sampleNo(), QString());
    // The real closing is left to the event loop, so pending events have to run before the window
    // is gone.
    QCoreApplication::processEvents();
    QVERIFY(!t.window().isVisible()); // and then the window closes
}

void TestImportWindow::realWorkbooks_data()
{
    // body is Python code that fills the xlwt workbook wb, damage says what is done to the file
    // afterwards, and message is a part of the expected text.
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("smallTag");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("samples");
    // Rows and columns count from 0 here, so write(2, 1, ...) fills B3. Sheet one holds WRONG
    // there and sheet two T1; active_sheet = 1 marks the second, so the saved sample number tells
    // which sheet was read.
    const QString twoSheets = QStringLiteral(R"(
a = wb.add_sheet('one'); a.write(0, 0, 'x'); a.write(2, 1, 'WRONG')
b = wb.add_sheet('two'); b.write(0, 0, 'x')
b.write(2, 1, 'T1'); b.write(2, 2, 'ST1'); b.write(2, 3, u'衬衫'); b.write(2, 4, 99)
b.write(2, 5, 5); b.write(2, 6, 'S'); b.write(2, 7, 12)
wb.active_sheet = 1
)");
    QTest::newRow("the sheet saved as active") << twoSheets + "b.write(2, 12, 'x')"
                                               << "" << true << "" << QStringList{"T1"};
    // The error stands in row 4, below a good order in row 3. Nothing at all is saved, so one bad
    // cell has to stop the sheet before any of it is entered.
    QTest::newRow("an error value: nothing entered")
        << twoSheets + "b.row(3).set_cell_error(7, '#DIV/0!')"
        << "" << true << "单元格 H4 是错误值 #DIV/0!" << QStringList{};
    QTest::newRow("damaged") << twoSheets << "cut" << true << "文件已损坏" << QStringList{};
    QTest::newRow("xlsx") << twoSheets << "xlsx" << false << ".xlsx" << QStringList{};
    // The same cells as in orderSheet(), counted from 0: write(5, 19, ...) is T6. F21 is filled in
    // the first sheet alone, since the case below puts an error value there in the second.
    const QString forms = QStringLiteral(R"(
for n, name in enumerate(['F1', 'F2']):
    s = wb.add_sheet(name)
    s.write(5, 19, name); s.write(15, 4, 'ST' + name); s.write(30, 4, u'裤子')
    if n == 0: s.write(20, 5, 88)
    s.write(68, 13, u'中国'); s.write(44, 4, 'S'); s.write(48, 3, 1); s.write(48, 4, 10)
)");
    // After the loop s is still the last sheet, F2. An order book is saved sheet by sheet, so F1
    // stays when F2 fails.
    QTest::newRow("order book: saved before the error stay")
        << forms + "s.row(20).set_cell_error(5, '#REF!')"
        << "" << false << "第 2 个工作表的单元格 F21 是错误值 #REF!" << QStringList{"F1"};
}

void TestImportWindow::realWorkbooks()
{
    if (!xlsfixture::available()) {
        QSKIP("python3-xlwt is not installed: no workbooks to import");
    }
    QFETCH(QString, body);
    QFETCH(QString, damage);
    QFETCH(bool, smallTag);
    QFETCH(QString, message);
    QFETCH(QStringList, samples);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orders.xls"));
    QString error;
    QVERIFY2(xlsfixture::write(path, body, &error), qPrintable(error));
    QFile file(path);
    if (damage == QLatin1String("cut")) {
        QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(file.size() / 2));
    } else if (damage == QLatin1String("xlsx")) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The length is given because the literal holds zero bytes, at the first of which it would
        // otherwise end.
        file.write(QByteArray("PK\x03\x04\x14\0\0\0\x08\0", 10) + QByteArray(100, 'x'));
    }
    file.close();

    MainWindowHarness t(standardFormats());
    ScriptedFileDialogs dialogs;
    t.window().selectFormat(smallTag ? 4 : 0);
    dialogs.chooseNext(path);
    // A small tag import that fails while reading never asks for an origin, so the step is armed
    // just for the case that saves an order.
    if (smallTag && samples.size() == 1) {
        whenWaiting(t.window(), [&] {
            auto* origin = t.control<windows::TextBox>("Text16");
            QTest::keyClicks(origin, QStringLiteral("China"));
            QTest::keyClick(origin, Qt::Key_Return);
        });
    }
    if (!message.isEmpty()) {
        t.boxes().acceptNext();
    }
    if (!smallTag) {
        answerLossDialog(&t.window(), {}, true);
    }
    t.click(QStringLiteral("XPButton13"));

    const QStringList shown = t.takeMessages();
    if (message.isEmpty()) {
        QCOMPARE(shown, QStringList());
    } else {
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith(QStringLiteral("无法读取工作簿“") + path + "”："),
                 qPrintable(shown.first()));
        QVERIFY2(shown.first().contains(message), qPrintable(shown.first()));
    }
    QStringList saved;
    for (const QString& row : t.rows("Main")) {
        saved.append(row.section('|', 0, 0));
    }
    QCOMPARE(saved, samples);
    // Success and failure have to leave the window in the same state: no bar, an empty order, no
    // import running.
    QVERIFY(!t.control<QLabel>("Gbar")->isVisible());
    QCOMPARE(t.window().record().sampleNo(), QString());
    QVERIFY(!t.window().isImporting());
}

QTEST_MAIN(TestImportWindow)
#include "test_import_window.moc"
