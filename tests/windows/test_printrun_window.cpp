/*
 * Runs the print options and whole print runs through the main window, with printer, program
 * starts, window search and time all played by fakes. World puts the fakes in place and is built
 * before the harness; prepareFolder() comes after it, and leaving scope in reverse order takes the
 * window down before the fakes. During a run the main window waits in an event loop, where
 * playTime()'s timer ends the label programs and moves the clock on. What each program would have
 * found at its start is noted by WatchingLauncher, and the tests compare those lines afterwards.
 */
#include "MainWindowHarness.h"

#include "support/FakeClock.h"
#include "support/FakeLauncher.h"
#include "support/FakeSpooler.h"
#include "support/FakeWindowFinder.h"

#include "core/PrintFields.h"
#include "core/ProgramFolder.h"
#include "core/ProgramState.h"
#include "orders/QuantityGrid.h"
#include "printers/CurrentPrinter.h"
#include "tagprint/PrintDbf.h"
#include "windows/BarcodePanel.h"
#include "windows/OrderRecordPanel.h"
#include "windows/PrintOptions.h"
#include "windows/PrintRunServices.h"
#include "windows/QuantityGridPanel.h"
#include "windows/frmPaper.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QTimer>

// The print options' click chains, and the print run through the main
// window with the real status window on a fake clock, the fake spooler and
// fake label programs.
class TestPrintRunWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void optionChains_data();
    void optionChains();
    void printAllButtonRule_data();
    void printAllButtonRule();
    void everyCellThroughTheWindow();
    void editingTheFormatShowsNoStatusWindow();
    void closingPutsTheCopyCountBack();
    void closedDuringTheRun();
};

namespace {

// Records what each label program would find when it starts: its file, the
// status window's headline, the printer's copy count and the record.
class WatchingLauncher : public tagprint::ProgramLauncher
{
public:
    FakeLauncher inner;
    // One line per start, in order, such as LMWPRINT.EXE copies 2 record 12/S.
    QStringList seen;

    // Takes its note before handing the start on, so the line shows the print table and the
    // printer as they stood at that moment. A record left empty makes the last part a bare slash.
    void start(const tagprint::ProgramStart& what, EndHandler onEnd) override
    {
        QStringList record;
        QString error;
        tagprint::printdbf::readRecord(core::programPath(QStringLiteral("Data/print.dbf")), &record,
                                       &error);
        // The cast is unchecked: it holds only while a World has its FakeSpooler installed.
        const auto& fake = static_cast<FakeSpooler&>(printers::spooler());
        const auto& defaults = fake.printers.value(QStringLiteral("Tags")).defaults;
        seen << QStringLiteral("%1 copies %2 record %3/%4")
                    .arg(QFileInfo(what.program).fileName())
                    .arg(defaults ? defaults->dmCopies : -1)
                    .arg(record.value(core::printfields::PCOLORNO),
                         record.value(core::printfields::PSIZENO));
        inner.start(what, std::move(onEnd));
    }
};

// The outside world of one run: spooler, launcher, finder, clock, and the
// program folder's print table and label program folder.
struct World
{
    // The services and the clock are handed over as addresses of members, so this object must stay
    // alive until the destructor has taken them back.
    World()
    {
        spooler = &FakeSpooler::install();
        spooler->addPrinter(QStringLiteral("Tags"));
        spooler->defaultPrinter = QStringLiteral("Tags");
        windows::setPrintRunServices({&launcher, &finder, nullptr});
        windows::frmPaper::setClock(&clock);
    }
    ~World()
    {
        windows::setPrintRunServices({});
        windows::frmPaper::setClock(nullptr);
        if (windows::frmPaper* status = windows::frmPaper::loaded()) {
            status->close();
        }
        printers::setSpooler(nullptr);
    }
    // After the harness has put the program folder in place.
    void prepareFolder()
    {
        QString error;
        tagprint::printdbf::create(core::programPath(QStringLiteral("Data/print.dbf")), &error);
        core::init::state().LmwPath = core::programFolder();
    }
    // Plays time while the run waits: every label program ends, the status
    // window's timer moves on by one tick.
    void playTime(QTimer& pump)
    {
        // An interval of zero fires on every pass of the event loop. The timer belongs to the
        // caller, who stops it; it must not outlive this World, which the handler uses.
        pump.setInterval(0);
        QObject::connect(&pump, &QTimer::timeout, [this] {
            if (const windows::frmPaper* status = windows::frmPaper::loaded()) {
                // Sections count from zero, so 2 is the third line. A headline with fewer lines,
                // such as 打印完毕!, gives an empty string.
                const QString line = status->headline().section(QStringLiteral("\r\n"), 2, 2);
                // The same headline is met on many ticks, so only a change is kept, and only while
                // the window shows.
                if (status->isVisible() && (headlines.isEmpty() || headlines.last() != line)) {
                    headlines << line;
                }
            }
            // The size is read again on each pass, as ending one program may start the next.
            for (int i = 0; i < launcher.inner.starts.size(); ++i) {
                // Only the printing program ends by itself; LMW.EXE, the designer, is left
                // running.
                if (launcher.inner.isRunning(i) &&
                    QFileInfo(launcher.inner.starts[i].program).fileName() ==
                        QLatin1String("LMWPRINT.EXE")) {
                    launcher.inner.end(i, 0);
                }
            }
            clock.advance(2000);
        });
        pump.start();
    }
    int copies() const
    {
        const auto& defaults = spooler->printers.value(QStringLiteral("Tags")).defaults;
        return defaults ? defaults->dmCopies : -1;
    }

    FakeSpooler* spooler = nullptr;
    QStringList headlines; // the third line of each headline the status window showed
    WatchingLauncher launcher;
    FakeWindowFinder finder;
    FakeClock clock;
};

QCheckBox* box(MainWindowHarness& h, int n)
{
    return h.control<QCheckBox>(QStringLiteral("Check%1").arg(n));
}

QString ticks(MainWindowHarness& h)
{
    QString out;
    for (int n = 1; n <= 4; ++n) {
        out += box(h, n)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    }
    return out;
}

} // namespace

// Boxes 1 and 2 go together, box 3 excludes both, and a clash clears all four, the new tick
// included.
void TestPrintRunWindow::optionChains_data()
{
    QTest::addColumn<QString>("before"); // Check1..Check4
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QString>("after");
    QTest::newRow("design") << "0001" << 1 << false << "0001";
    QTest::newRow("sample with edit: all four go") << "0010" << 1 << true << "0000";
    QTest::newRow("all with edit: all four go") << "0010" << 2 << true << "0000";
    // One way only: ticking edit clears paper check, but ticking paper check leaves edit, as the
    // last row shows.
    QTest::newRow("edit unticks paper check") << "0001" << 3 << true << "0010";
    // Unticking 打印全部 unticks 编辑格式 again.
    QTest::newRow("edit with all: all four go") << "0101" << 3 << true << "0000";
    // Unticking 打印样张 unticks 编辑格式 again.
    QTest::newRow("edit with sample: all four go") << "1001" << 3 << true << "0000";
    QTest::newRow("edit unticked unticks them too") << "0010" << 3 << false << "0000";
    QTest::newRow("sample alone") << "0001" << 1 << true << "1001";
    QTest::newRow("all alone") << "1001" << 2 << true << "1101";
    QTest::newRow("paper check has no handler") << "0010" << 4 << true << "0011";
}

void TestPrintRunWindow::optionChains()
{
    QFETCH(QString, before);
    QFETCH(int, box);
    QFETCH(bool, tick);
    QFETCH(QString, after);
    MainWindowHarness h(standardFormats());
    windows::PrintOptions& options = h.window().printOptions();
    // Set without their handling, as a starting point.
    for (int n = 1; n <= 4; ++n) {
        // Without the blocker each setChecked() would run the chain and change boxes already set.
        // It ends with each pass of the loop, so the setter under test runs with signals on.
        QSignalBlocker quiet(::box(h, n));
        ::box(h, n)->setChecked(before.at(n - 1) == QLatin1Char('1'));
    }
    switch (box) {
    case 1:
        options.setSample(tick);
        break;
    case 2:
        options.setAll(tick);
        break;
    case 3:
        options.setEdit(tick);
        break;
    default:
        options.setPaperCheck(tick);
    }
    QCOMPARE(ticks(h), after);
}

// Ticking enables the button if the first cell holds more than blanks and otherwise leaves it as
// it was. Unticking sets it outright: on with a barcode built, off without, whatever it was
// before.
void TestPrintRunWindow::printAllButtonRule_data()
{
    QTest::addColumn<QString>("firstCell");
    QTest::addColumn<bool>("barcodeBuilt");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("ticked, first cell filled") << " 5 " << false << true << false << true;
    QTest::newRow("ticked, first cell blank: as it was") << "  " << false << true << true << true;
    QTest::newRow("unticked, nothing built") << "5" << false << false << false << false;
    QTest::newRow("unticked, a barcode built") << "5" << true << false << false << true;
    QTest::newRow("unticked, blank, nothing built") << "" << false << false << true << false;
}

void TestPrintRunWindow::printAllButtonRule()
{
    QFETCH(QString, firstCell);
    QFETCH(bool, barcodeBuilt);
    QFETCH(bool, tick);
    QFETCH(bool, before);
    QFETCH(bool, enabled);
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    w.newOrder(); // nothing built since
    h.setRecord(QStringLiteral("S1"), QStringLiteral("C912XA3456"), QStringLiteral("成人吊牌"));
    h.setGrid({"M"}, {"05"}, {{firstCell}});
    if (barcodeBuilt) {
        QVERIFY(w.selectCell(0, 0));
    }
    {
        // Starts the box in the opposite state, silently, as setting a check box to the state it
        // already has signals no change.
        QSignalBlocker quiet(box(h, 2));
        box(h, 2)->setChecked(!tick);
    }
    w.printOptions().setConfirmEnabled(before);
    w.printOptions().setAll(tick);
    QCOMPARE(w.printOptions().confirmEnabled(), enabled);
}

void TestPrintRunWindow::everyCellThroughTheWindow()
{
    World world;
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    world.prepareFolder();
    h.setRecord(QStringLiteral("S1"), QStringLiteral("C912XA3456"), QStringLiteral("成人吊牌"));
    // One inner list per colour, one entry per size. All six counts differ, so a copy count names
    // its cell.
    h.setGrid({"S", "M"}, {"05", "12", "30"}, {{"1", "4"}, {"2", "5"}, {"3", "6"}});
    QVERIFY(w.selectCell(0, 0));
    w.printOptions().setPaperCheck(false);
    w.printOptions().setAll(true);
    QTimer pump;
    world.playTime(pump);
    // Returns only when the run is over, since the run waits in an event loop inside the click;
    // that is where the pump gets its turns.
    h.click(QStringLiteral("XPButton6"));
    pump.stop();

    // The run goes down the colours of one size before the next size: 1, 2, 3 for S, then 4, 5, 6
    // for M.
    QCOMPARE(
        world.launcher.seen,
        (QStringList{"LMWPRINT.EXE copies 1 record 05/S", "LMWPRINT.EXE copies 2 record 12/S",
                     "LMWPRINT.EXE copies 3 record 30/S", "LMWPRINT.EXE copies 4 record 05/M",
                     "LMWPRINT.EXE copies 5 record 12/M", "LMWPRINT.EXE copies 6 record 30/M"}));
    // The closing empty entry is the end's headline, which has no third line.
    QCOMPARE(world.headlines, (QStringList{"正在打印(1/6)", "正在打印(2/6)", "正在打印(3/6)",
                                           "正在打印(4/6)", "正在打印(5/6)", "正在打印(6/6)", ""}));
    QCOMPARE(world.launcher.inner.starts.first().arguments,
             QStringList{core::programPath(QStringLiteral("Data/1.qdf"))});
    QVERIFY(!core::init::state().PaperBusy);
    QVERIFY(!windows::frmPaper::loaded());
    // The last tag set 6 copies, so 1 shows the count was put back.
    QCOMPARE(world.copies(), 1);
    QCOMPARE(printers::currentPrinter().Copies, std::int16_t(1));
    QVERIFY(!w.isMinimized());
    QVERIFY(!w.printRunning());
}

void TestPrintRunWindow::editingTheFormatShowsNoStatusWindow()
{
    World world;
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    world.prepareFolder();
    h.setRecord(QStringLiteral("S1"), QStringLiteral("C912XA3456"), QStringLiteral("童装吊牌"));
    h.setGrid({"M"}, {"05"}, {{"7"}});
    QVERIFY(w.selectCell(0, 0));
    w.printOptions().setEdit(true);
    QTimer pump;
    world.playTime(pump);
    h.click(QStringLiteral("XPButton6"));
    pump.stop();

    QVERIFY(world.headlines.isEmpty());
    // The designer starts with the cell's 7 copies already set. playTime() never ends it, so the
    // run must come back without waiting for it.
    QCOMPARE(world.launcher.seen, QStringList{"LMW.EXE copies 7 record 05/M"});
    QCOMPARE(world.launcher.inner.starts.first().arguments,
             QStringList{core::programPath(QStringLiteral("Data/3.qdf"))});
    // Loaded with the end's headline, never shown; its own tick unloads it.
    windows::frmPaper* status = windows::frmPaper::loaded();
    QVERIFY(status);
    QCOMPARE(status->headline(), QStringLiteral("打印完毕!"));
    QVERIFY(!status->isVisible());
    QCOMPARE(world.copies(), 1);
    world.clock.advance(2000);
    QVERIFY(!windows::frmPaper::loaded());
    QVERIFY(world.launcher.inner.isRunning(0)); // the designer stays open
}

void TestPrintRunWindow::closingPutsTheCopyCountBack()
{
    World world;
    MainWindowHarness h(standardFormats());
    // Set after the window is up, so a count put in place at its start cannot hide what closing
    // does. The defaults must exist, as they are dereferenced unchecked.
    world.spooler->printers[QStringLiteral("Tags")].defaults->dmCopies = 9;
    h.window().close();
    QCOMPARE(world.copies(), 1);
    QCOMPARE(printers::currentPrinter().Copies, std::int16_t(1));
}

void TestPrintRunWindow::closedDuringTheRun()
{
    World world;
    MainWindowHarness h(standardFormats());
    h.window().hide(); // for the state it puts in place
    world.prepareFolder();
    // A window of its own that deletes itself on close, as the program's does.
    QPointer<windows::frmMain> w = new windows::frmMain;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    w->selectFormat(0);
    w->record().setStyleNo(QStringLiteral("C912XA3456"));
    orders::grid::storeExtents({0, 1, -1, -1});
    w->resizeGrid();
    w->grid().setSize(0, QStringLiteral("M"));
    w->grid().setColor(0, QStringLiteral("05"));
    w->grid().setColor(1, QStringLiteral("12"));
    // The first index is the colour: 05 gets 1 copy and 12 gets 2, which makes the two starts
    // expected below.
    w->grid().setCell(0, 0, QStringLiteral("1"));
    w->grid().setCell(1, 0, QStringLiteral("2"));
    w->printOptions().setPaperCheck(false);
    w->printOptions().setAll(true);
    QTimer pump;
    world.playTime(pump);
    // The operator closes the main window while the first tag prints.
    QTimer::singleShot(0, w, [&w] { w->close(); });
    // Called directly, because h.click() would press the button of the harness's own window. The
    // close posted above runs inside this call, in the run's event loop.
    w->XPButton6_Click();
    QVERIFY(w);                              // still there while the run used it
    QCOMPARE(world.launcher.seen.size(), 2); // the run went on to its end
    QVERIFY(!w->isVisible());                // and did not bring it back
    QTRY_VERIFY(w.isNull());                 // then it went
    pump.stop();
    QCOMPARE(world.copies(), 1);
}

QTEST_MAIN(TestPrintRunWindow)
#include "test_printrun_window.moc"
