/*
 * Runs whole print jobs in process and judges them by an ordered text log that the fakes write. A
 * test builds a RunBench, sets the host's fields and the global core::init::state(), creates a
 * PrintRun over the bench's host, windows, launcher and finder, and calls run(), which comes back
 * when the run has ended. Where timing matters, the beforeTick hook changes the fake programs,
 * queue or window while run() is still waiting. Afterwards the log, the message box texts and the
 * tick count show what happened and in which order.
 */
#include "RunFakes.h"

#include "support/ScriptedMessageBoxes.h"

#include "core/ProgramState.h"
#include "printers/CurrentPrinter.h"
#include "tagprint/run/JobTexts.h"
#include "tagprint/run/PrintRun.h"

#include <QFile>
#include <QTest>

using tagprint::run::PrintRun;

// The print run against a fake main window, fake printer windows whose timer
// the test plays, the fake spooler and a fake label program launcher: the
// order of the jobs, what each job finds when its program starts, the
// waits, and the faults a job must survive.
class TestPrintRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs slots by name: copyCount_data() fills the table, then copyCount() runs once
    // for each row. Renaming one of the two without the other breaks the pair.
    void copyCount_data();
    void copyCount();
    void progressText();
    void labelProgramStarts();

    void everyCellSizeColumnOutermost();
    void samplesOfEveryCell();
    void noCellsStillEnds();
    void singleJobQuantity_data();
    void singleJobQuantity();
    void editingTheFormat();
    void paperCheckAndDesignerBeforeEachJob();
    void queueBusyBeforeTheJob();

    void runningPrintProgramKeepsTheQueueBusy();
    void closedByHandWhileThePrintProgramRuns();
    void cellsThatPrintNothing();
    void recordThatCannotBeWritten();
    void labelProgramThatCannotStart();
    void designerThatCannotStart();
    void printProgramThatCrashes();

private:
    // A 2 x 3 grid with the quantities given (cells[row][col]).
    static void twoByThree(RunBench& bench, const QList<QStringList>& cells);
    // Both helpers depend on the log's line prefixes, so a change to the wording in the fakes must
    // be made here too.
    static QStringList starts(const RunLog& log);
    static QStringList headlines(const RunLog& log);
};

void TestPrintRun::twoByThree(RunBench& bench, const QList<QStringList>& cells)
{
    // Selects a run over the grid. Tests that skip this helper print one job from CurSize,
    // CurColor and host->quantity instead.
    bench.host->all = true;
    bench.host->record.styleNo = QStringLiteral("C912XA3456");
    bench.host->record.styleName = QStringLiteral("开衫");
    // Sizes come first, then colours, and each row of cells belongs to a colour. With {{"1", "4"},
    // {"2", "5"}, {"3", "6"}}, colour 12 gets 2 pieces in size S and 5 in size M.
    bench.host->layGrid({"S", "M"}, {"05", "12", "30"}, cells);
}

// Returns what follows "start " in log order. Such a line carries the program, the copies in force
// and the record as they stood at the moment of the start, which is how a test sees that they were
// set in time.
QStringList TestPrintRun::starts(const RunLog& log)
{
    QStringList out;
    for (const QString& line : log) {
        if (line.startsWith(QLatin1String("start "))) {
            out << line.mid(6);
        }
    }
    return out;
}

// Keeps the status texts in order, the closing one included, so a run of six printed jobs gives
// seven. The log shows the line breaks of a text as '|'.
QStringList TestPrintRun::headlines(const RunLog& log)
{
    QStringList out;
    for (const QString& line : log) {
        if (line.startsWith(QLatin1String("headline "))) {
            out << line.mid(9);
        }
    }
    return out;
}

void TestPrintRun::copyCount_data()
{
    QTest::addColumn<double>("quantity");
    QTest::addColumn<int>("copies"); // -1: does not fit
    // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14, where rounding halves up
    // would give 13 for the first. The same rule turns 0.5 into 0 copies.
    QTest::newRow("12.5 to even") << 12.5 << 12;
    QTest::newRow("13.5 to even") << 13.5 << 14;
    QTest::newRow("12.51") << 12.51 << 13;
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("32767") << 32767.0 << 32767;
    // The range is judged after rounding: 32767.5 goes to the even 32768, one more than the
    // largest count accepted.
    QTest::newRow("32767.5 rounds past the limit") << 32767.5 << -1;
    QTest::newRow("32768") << 32768.0 << -1;
    QTest::newRow("negative") << -3.0 << -1;
}

void TestPrintRun::copyCount()
{
    QFETCH(double, quantity);
    QFETCH(int, copies);
    const std::optional<int> n = tagprint::run::copyCount(quantity);
    // An empty optional becomes -1, which cannot be mistaken for a count because negative
    // quantities are themselves refused.
    QCOMPARE(n.value_or(-1), copies);
}

void TestPrintRun::progressText()
{
    // The blanks around the values show which parts are trimmed. Style number, style name and
    // quantity lose theirs, while colour and size keep them, so " 05 " and " M " give " 05 / M "
    // and a further blank precedes the 12.
    tagprint::run::ProgressInputs in{"Tags", 2,     6,      " C912 ", " 开衫 ",
                                     " 05 ", " M ", " 12 ", false};
    QCOMPARE(
        tagprint::run::progressText(in),
        QStringLiteral(
            "Tags\r\n打印任务正在进行中...\r\n正在打印(2/6)\r\nC912\r\n开衫\r\n 05 / M  12张"));
    // For a sample the word 样张 replaces both the quantity and its unit, though the quantity is
    // still filled in.
    in.sample = true;
    QVERIFY(tagprint::run::progressText(in).endsWith(QStringLiteral(" 05 / M  样张")));
}

void TestPrintRun::labelProgramStarts()
{
    RunBench bench;
    // The data folder as it exists ("Data"), and a folder name with blanks
    // and quotes kept whole in one argument.
    const tagprint::ProgramStart print = tagprint::run::printCmd(
        QStringLiteral("/opt/my \"label\" prog"), QStringLiteral("2"), false);
    QCOMPARE(print.program, QStringLiteral("/opt/my \"label\" prog/LMWPRINT.EXE"));
    QCOMPARE(print.arguments,
             QStringList{bench.fixture.programFolder() + QStringLiteral("/Data/2.qdf")});
    // Off X11 the label program chooses its platform as this program did.
    QCOMPARE(print.environment.value(QStringLiteral("QT_QPA_PLATFORM")),
             qEnvironmentVariable("QT_QPA_PLATFORM"));
    // An empty format name is not rejected; it simply yields ".qdf" in the data folder. The last
    // argument, true here, forces the xcb platform whatever this process uses.
    const tagprint::ProgramStart edit =
        tagprint::run::editCmd(QStringLiteral("/opt/lmw"), QString(), true);
    QCOMPARE(edit.program, QStringLiteral("/opt/lmw/LMW.EXE"));
    QCOMPARE(edit.arguments,
             QStringList{bench.fixture.programFolder() + QStringLiteral("/Data/.qdf")});
    QCOMPARE(edit.environment.value(QStringLiteral("QT_QPA_PLATFORM")), QStringLiteral("xcb"));
}

void TestPrintRun::everyCellSizeColumnOutermost()
{
    RunBench bench;
    twoByThree(bench, {{"1", "4"}, {"2", "5"}, {"3", "6"}});
    {
        // The inner scope destroys the run before the checks, because the last of them expects the
        // destructor to have removed the hook from the windows.
        PrintRun run(*bench.host, *bench.windows, *bench.launcher, bench.finder);
        run.run();
    }
    // The quantities 1 to 6 equal the expected job numbers, so a swapped loop order shows up at
    // once. All three colours of S come before the first of M.
    QCOMPARE(starts(bench.log), (QStringList{"LMWPRINT.EXE copies 1 record 05/S QTY 1",
                                             "LMWPRINT.EXE copies 2 record 12/S QTY 2",
                                             "LMWPRINT.EXE copies 3 record 30/S QTY 3",
                                             "LMWPRINT.EXE copies 4 record 05/M QTY 4",
                                             "LMWPRINT.EXE copies 5 record 12/M QTY 5",
                                             "LMWPRINT.EXE copies 6 record 30/M QTY 6"}));
    // Six job texts and the closing one. Job n stands at index n - 1, hence shown[job - 1] below.
    const QStringList shown = headlines(bench.log);
    QCOMPARE(shown.size(), 7);
    for (int job = 1; job <= 6; ++job) {
        QVERIFY2(shown[job - 1].contains(QStringLiteral("正在打印(%1/6)").arg(job)),
                 qPrintable(shown[job - 1]));
    }
    QCOMPARE(shown[0],
             QStringLiteral("Tags|打印任务正在进行中...|正在打印(1/6)|C912XA3456|开衫|05/S 1张"));
    QCOMPARE(shown.last(), QStringLiteral("打印完毕!"));
    QCOMPARE(bench.log.first(), QStringLiteral("select 0,0"));
    // The main window is minimised once for the whole run, not again for each job.
    QCOMPARE(bench.log.filter(QStringLiteral("minimise")).size(), 1);
    QCOMPARE(bench.log.mid(bench.log.size() - 4),
             (QStringList{"headline 打印完毕!", "watch", "modal status", "restore"}));
    // The last job set 6 copies. Both the spooler's default and the current printer's own count
    // must be back at 1, or later prints would inherit the 6.
    QCOMPARE(bench.defaultCopies(), 1);
    QCOMPARE(printers::currentPrinter().Copies, std::int16_t(1));
    QVERIFY(!bench.host->printEnabled);
    // The counters keep their final values after the run; they are not reset to 0.
    QCOMPARE(core::init::state().JobNo, 6);
    QCOMPARE(core::init::state().JobTotal, 6);
    QVERIFY(!bench.windows->hook); // the run is gone, so is its hook
}

void TestPrintRun::samplesOfEveryCell()
{
    RunBench bench;
    // The blank and the zero cell matter here: in sample mode the quantities are ignored, so these
    // cells print as well and six programs start, each with one copy.
    twoByThree(bench, {{"7", "8"}, {"", "0"}, {"9", "10"}});
    bench.host->sample = true;
    PrintRun run(*bench.host, *bench.windows, *bench.launcher, bench.finder);
    run.run();
    const QStringList started = starts(bench.log);
    QCOMPARE(started.size(), 6);
    for (const QString& line : started) {
        QVERIFY2(line.contains(QLatin1String("copies 1 ")) && line.endsWith(QLatin1String("QTY 1")),
                 qPrintable(line));
    }
    // Index 3 is the fourth job, the first one of size M.
    QVERIFY(headlines(bench.log).at(3).endsWith(QStringLiteral("05/M 样张")));
}

void TestPrintRun::noCellsStillEnds()
{
    RunBench bench;
    twoByThree(bench, {});
    // SizeMax is the highest size index, not a count, so -1 means no sizes and 0 would still mean
    // one.
    core::init::state().SizeMax = -1;
    // A leftover of 5 copies shows that the reset to 1 happens at the end of the run even when no
    // job ever set a count.
    bench.spooler->printers[QStringLiteral("Tags")].defaults->dmCopies = 5;
    PrintRun run(*bench.host, *bench.windows, *bench.launcher, bench.finder);
    run.run();
    // With no job there is no select, no minimise and no start, just the closing steps.
    QCOMPARE(bench.log, (QStringList{"headline 打印完毕!", "watch", "modal status", "restore"}));
    QCOMPARE(bench.defaultCopies(), 1);
    QCOMPARE(core::init::state().JobTotal, 0);
}

void TestPrintRun::singleJobQuantity_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("started");
    QTest::addColumn<QString>("shown");
    // The copy count is rounded but the record and the status text keep the fraction: 12.5 prints
    // 12 copies while QTY stays 12.5.
    QTest::newRow("12.5") << "12.5"
                          << "copies 12 record 05/M QTY 12.5"
                          << "(1/1)|||05/M 12.5张";
    QTest::newRow("13.5") << "13.5"
                          << "copies 14 record 05/M QTY 13.5"
                          << "(1/1)|||05/M 13.5张";
    // The number is read from the front of the text, past the leading blank, and the rest is
    // dropped. Record and status then show the parsed 12, not the text as typed.
    QTest::newRow("12 pcs") << " 12 pcs"
                            << "copies 12 record 05/M QTY 12"
                            << "(1/1)|||05/M 12张";
}

void TestPrintRun::singleJobQuantity()
{
    QFETCH(QString, quantity);
    QFETCH(QString, started);
    QFETCH(QString, shown);
    RunBench bench;
    core::init::state().CurSize = QStringLiteral("M");
    core::init::state().CurColor = QStringLiteral("05");
    bench.host->quantity = quantity;
    // A style name of one blank is trimmed to nothing. With the style number empty too, the status
    // text has two empty lines, seen as "|||" in the expected ends.
    bench.host->record.styleName = QStringLiteral(" ");
    PrintRun run(*bench.host, *bench.windows, *bench.launcher, bench.finder);
    run.run();
    QCOMPARE(starts(bench.log), QStringList{QStringLiteral("LMWPRINT.EXE ") + started});
    QVERIFY2(headlines(bench.log).first().endsWith(shown),
             qPrintable(headlines(bench.log).first()));
}

void TestPrintRun::editingTheFormat()
{
    RunBench bench;
    core::init::state().CurSize = QStringLiteral("M");
    core::init::state().CurColor = QStringLiteral("05");
    bench.host->quantity = QStringLiteral("7");
    bench.host->edit = true;
    bench.host->format = QStringLiteral("3");
    PrintRun run(*bench.host, *bench.windows, *bench.launcher, bench.finder);
    run.run();
    // Editing starts the designer instead of the print program, with record and copies prepared
    // just as for printing. No job text appears and "modal status" is missing, since the status
    // window is not shown.
    QCOMPARE(bench.log, (QStringList{"minimise", "start LMW.EXE copies 7 record 05/M QTY 7",
                                     "headline 打印完毕!", "watch", "restore"}));
    QCOMPARE(bench.programs.starts.first().arguments,
             QStringList{bench.fixture.programFolder() + QStringLiteral("/Data/3.qdf")});
    QVERIFY(bench.programs.isRunning(0)); // the designer stays open
    QVERIFY(bench.windows->busy);         // loaded, not shown: its own tick unloads it
    QCOMPARE(bench.defaultCopies(), 1);
}

void TestPrintRun::paperCheckAndDesignerBeforeEachJob()
{
    RunBench bench;
    twoByThree(bench, {{"1", "1"}, {"1", "1"}, {"1", "1"}});
    core::init::state().SizeMax = 0;
    core::init::state().ColorMax = 1;
    bench.host->paperCheck = true;
    // A designer window is recognised by its exact class and by a title that starts with "Label
    // Matrix" in this very case. Two windows qualify; the three between them each miss by one
    // detail: a longer class, a lower-case title, a shorter class.
    const auto lower =
        bench.finder.addWindow(QStringLiteral("MDIframe"), QStringLiteral("Label Matrix - 1.qdf"));
    bench.finder.addWindow(QStringLiteral("XMDIframe"), QStringLiteral("Label Matrix"));
    bench.finder.addWindow(QStringLiteral("MDIframe"), QStringLiteral("label matrix"));
    bench.finder.addWindow(QStringLiteral("MDIfram"), QStringLiteral("Label Matrix"));
    const auto upper =
        bench.finder.addWindow(QStringLiteral("MDIframe"), QStringLiteral("Label Matrix 2"));
    PrintRun run(*bench.host, *bench.windows, *bench.launcher, bench.finder);
    run.run();
    // The upper designer first; once it has gone, the lower one.
    QCOMPARE(bench.finder.closeRequests, (QList<tagprint::WindowId>{upper, lower}));
    QStringList steps;
    for (const QString& line : bench.log) {
        if (line == QLatin1String("printer settings") || line.startsWith(QLatin1String("start")) ||
            line == QLatin1String("minimise")) {
            // Keeping the first two words cuts copies and record off the start lines, while
            // "printer settings" stays whole.
            steps << line.section(QLatin1Char(' '), 0, 1);
        }
    }
    QCOMPARE(steps, (QStringList{"minimise", "printer settings", "start LMWPRINT.EXE",
                                 "printer settings", "start LMWPRINT.EXE"}));
}

void TestPrintRun::queueBusyBeforeTheJob()
{
    RunBench bench;
    core::init::state().CurSize = QStringLiteral("M");
    bench.host->quantity = QStringLiteral("3");
    FakeSpooler::Printer& tags = bench.spooler->printers[QStringLiteral("Tags")];
    tags.jobs.append(printers::JobInfo2{});
    // The stale 9 must be gone when the program starts; the start line below expects 3 copies.
    tags.defaults->dmCopies = 9;
    // Two ticks find the other job still queued, the third an empty queue.
    bench.windows->beforeTick = [&] {
        if (bench.windows->ticks == 3) {
            tags.jobs.clear();
        }
        // This hook also has to end the print program, because a running one keeps the run waiting
        // just as a queued job does.
        for (int i = 0; i < bench.programs.starts.size(); ++i) {
            if (bench.programs.isRunning(i)) {
                bench.programs.end(i, 0);
            }
        }
    };
    PrintRun run(*bench.host, *bench.windows, *bench.launcher, bench.finder);
    run.run();
    // The wait comes before the job's own start: the status window first reports the other job,
    // and the main window is minimised only once the queue is free. CurColor is not set here, so
    // the record reads "/M".
    QCOMPARE(bench.log.mid(0, 4),
             (QStringList{"show status", "headline 目前有打印任务...", "minimise",
                          "start LMWPRINT.EXE copies 3 record /M QTY 3"}));
    QCOMPARE(bench.windows->ticks, 5); // three waiting, one after the start, one at the end
}

void TestPrintRun::runningPrintProgramKeepsTheQueueBusy()
{
    RunBench bench;
    twoByThree(bench, {{"1", "4"}, {"2", "5"}, {"3", "6"}});
    // Highest indexes again: one size and two colours leave two jobs, 05/S and 12/S.
    core::init::state().SizeMax = 0;
    core::init::state().ColorMax = 1;
    // The label program takes three ticks to queue its job and end; the
    // queue stays empty all the while.
    bench.windows->beforeTick = [&] {
        // Only the newest program can still be running, since the next one starts after the
        // previous has ended. The ends fall on ticks 3 and 6.
        const int last = int(bench.programs.starts.size()) - 1;
        if (bench.windows->ticks % 3 == 0 && bench.programs.isRunning(last)) {
            bench.programs.end(last, 0);
        }
    };
    PrintRun run(*bench.host, *bench.windows, *bench.launcher, bench.finder);
    run.run();
    QCOMPARE(starts(bench.log), (QStringList{"LMWPRINT.EXE copies 1 record 05/S QTY 1",
                                             "LMWPRINT.EXE copies 2 record 12/S QTY 2"}));
    QCOMPARE(bench.windows->ticks, 6 + 1); // and the final window's one
}

void TestPrintRun::closedByHandWhileThePrintProgramRuns()
{
    RunBench bench;
    twoByThree(bench, {{"1", "4"}, {"2", "5"}, {"3", "6"}});
    core::init::state().SizeMax = 0;
    core::init::state().ColorMax = 1;
    // The close image before the first tick; the program ends two ticks later.
    int closes = 0;
    bench.windows->beforeTick = [&] {
        // The counter is raised only while the first program runs, because && stops early
        // otherwise. The first such tick closes the window, and later ticks fall through to the
        // branch that ends the program.
        if (bench.programs.isRunning(0) && closes++ == 0) {
            bench.windows->busy = false;
        } else if (bench.programs.isRunning(0) && bench.windows->ticks == 3) {
            bench.programs.end(0, 0);
        } else if (bench.programs.starts.size() > 1 && bench.programs.isRunning(1)) {
            bench.programs.end(1, 0);
        }
    };
    PrintRun run(*bench.host, *bench.windows, *bench.launcher, bench.finder);
    run.run();
    // The second job wrote its record only after the first program ended.
    QCOMPARE(starts(bench.log), (QStringList{"LMWPRINT.EXE copies 1 record 05/S QTY 1",
                                             "LMWPRINT.EXE copies 2 record 12/S QTY 2"}));
    // Right after the second cell is selected the status window must return with the waiting text:
    // closing it ended the wait on screen, but the first program was still busy.
    const qsizetype second = bench.log.indexOf(QStringLiteral("select 0,1"));
    QCOMPARE(bench.log.mid(second + 1, 2),
             (QStringList{"show status", "headline 目前有打印任务..."}));
}

void TestPrintRun::cellsThatPrintNothing()
{
    RunBench bench;
    ScriptedMessageBoxes boxes;
    twoByThree(bench, {{"1", "40000"}, {"", "5"}, {"0", "6"}});
    // Pairs are size index, then colour index, so {1, 2} is 30/M, the sixth job. It is skipped
    // without a message, unlike the quantity 40000.
    bench.host->refused.insert({1, 2});
    boxes.acceptNext();
    PrintRun run(*bench.host, *bench.windows, *bench.launcher, bench.finder);
    run.run();
    QCOMPARE(starts(bench.log), (QStringList{"LMWPRINT.EXE copies 1 record 05/S QTY 1",
                                             "LMWPRINT.EXE copies 5 record 12/M QTY 5"}));
    QCOMPARE(boxes.texts(),
             QStringList{
                 "颜色 05 / 尺码 M：此吊牌未打印。\n数量 40000 超出可打印的份数（0 至 32767）。"});
    // Blank and zero cells count as jobs all the same.
    QVERIFY(headlines(bench.log).at(1).contains(QStringLiteral("(5/6)")));
}

void TestPrintRun::recordThatCannotBeWritten()
{
    RunBench bench;
    ScriptedMessageBoxes boxes;
    twoByThree(bench, {{"1", "4"}, {"2", "5"}, {"3", "6"}});
    // Colour 12 is replaced in both sizes, so jobs 2 and 5 fail and the other four start.
    bench.host->colors[1] = QString(31, QLatin1Char('x')); // wider than PCOLORNO
    boxes.acceptNext(2);
    PrintRun run(*bench.host, *bench.windows, *bench.launcher, bench.finder);
    run.run();
    QCOMPARE(starts(bench.log).size(), 4);
    QCOMPARE(boxes.shown().size(), 2);
    QVERIFY2(boxes.texts().first().startsWith(
                 QStringLiteral("颜色 %1 / 尺码 S：此吊牌未打印。\n打印记录无法写入：字段 PCOLORNO")
                     .arg(bench.host->colors[1])),
             qPrintable(boxes.texts().first()));

    // Without the dBase table every job stops there, and the run still ends.
    QFile::remove(bench.dbfPath());
    // The same PrintRun runs a second time. Clearing the log keeps the first run's four starts out
    // of the checks below, and six answers are queued because each of the six jobs now reports its
    // own error.
    bench.log.clear();
    boxes.acceptNext(6);
    run.run();
    QVERIFY(starts(bench.log).isEmpty());
    QVERIFY(boxes.texts().last().contains(QStringLiteral("不存在")));
    QCOMPARE(bench.log.mid(bench.log.size() - 4),
             (QStringList{"headline 打印完毕!", "watch", "modal status", "restore"}));
}

void TestPrintRun::labelProgramThatCannotStart()
{
    RunBench bench;
    ScriptedMessageBoxes boxes;
    twoByThree(bench, {{"1", "4"}, {"2", "5"}, {"3", "6"}});
    core::init::state().SizeMax = 0;
    bench.programs.failNextStart(QStringLiteral("The program /x/LMWPRINT.EXE does not exist."));
    boxes.acceptNext();
    PrintRun run(*bench.host, *bench.windows, *bench.launcher, bench.finder);
    run.run();
    // The log also records the attempt that failed, so three lines mean that the two later jobs
    // were still tried.
    QCOMPARE(starts(bench.log).size(), 3);
    QCOMPARE(boxes.texts().size(), 1);
    QVERIFY2(boxes.texts().first().contains(QStringLiteral("LMWPRINT.EXE does not exist")),
             qPrintable(boxes.texts().first()));
    QVERIFY(boxes.texts().first().startsWith(QStringLiteral("标签打印程序无法启动：") +
                                             core::init::state().LmwPath));
}

void TestPrintRun::designerThatCannotStart()
{
    RunBench bench;
    ScriptedMessageBoxes boxes;
    core::init::state().CurSize = QStringLiteral("M");
    bench.host->quantity = QStringLiteral("1");
    bench.host->edit = true;
    bench.programs.failNextStart(QStringLiteral("The program /x/LMW.EXE does not exist."));
    PrintRun run(*bench.host, *bench.windows, *bench.launcher, bench.finder);
    run.run();
    // Told once its start has failed, after the run: nothing waits on it.
    boxes.acceptNext();
    // The answer is queued after run() has returned, so the box has to come from the event loop
    // that QTRY_COMPARE keeps turning. The PrintRun object is still alive at that point.
    QTRY_COMPARE(boxes.shown().size(), 1);
    QVERIFY(boxes.texts().first().startsWith(QStringLiteral("标签设计程序无法启动：")));
    QVERIFY(boxes.texts().first().contains(QStringLiteral("LMW.EXE does not exist")));
}

void TestPrintRun::printProgramThatCrashes()
{
    RunBench bench;
    ScriptedMessageBoxes boxes;
    core::init::state().CurSize = QStringLiteral("M");
    core::init::state().CurColor = QStringLiteral("05");
    bench.host->quantity = QStringLiteral("2");
    bench.windows->beforeTick = [&] {
        if (bench.programs.isRunning(0)) {
            bench.programs.crash(0);
        }
    };
    // Here the answer must be queued beforehand, because the message opens inside run(), before
    // the run ends.
    boxes.acceptNext();
    PrintRun run(*bench.host, *bench.windows, *bench.launcher, bench.finder);
    run.run();
    QCOMPARE(boxes.texts().size(), 1);
    QVERIFY2(boxes.texts().first().contains(QStringLiteral("异常结束")) &&
                 boxes.texts().first().contains(QStringLiteral("颜色 05 / 尺码 M")),
             qPrintable(boxes.texts().first()));
}

// No GUI application is created, as the windows are all fakes. The moc include below is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPrintRun)
#include "test_printrun.moc"
