#pragma once

#include "support/FakeLauncher.h"
#include "support/FakeSpooler.h"
#include "support/FakeWindowFinder.h"
#include "support/OrderDbFixture.h"

#include "tagprint/run/RunPorts.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

// What happened during a run, one line per step, in order.
using RunLog = QStringList;

// The main window as the run sees it: a grid of texts, the options, the
// record boxes; the cell selection takes every cell but the refused ones.
class FakeRunHost : public tagprint::run::RunHost
{
public:
    explicit FakeRunHost(RunLog& log, orders::db::OrderDatabase* db) : m_log(log), m_db(db) {}

    bool sample = false, all = false, edit = false, paperCheck = false;
    bool x11 = false;
    QString quantity; // Text20
    QStringList sizes, colors;
    QList<QStringList> cells;      // cells[row][col]
    QSet<QPair<int, int>> refused; // (col, row)
    tagprint::run::RecordInputs record;
    QString format = QStringLiteral("1");
    bool printEnabled = true;
    bool minimised = false;

    // Lays the grid into the program state (extents and selection).
    void layGrid(const QStringList& sizeTexts, const QStringList& colorTexts,
                 const QList<QStringList>& cellTexts);

    bool sampleTicked() const override { return sample; }
    bool allTicked() const override { return all; }
    bool editTicked() const override { return edit; }
    bool paperCheckTicked() const override { return paperCheck; }
    QString printQuantity() const override { return quantity; }
    bool selectCell(int col, int row) override;
    void setPrintEnabled(bool enabled) override { printEnabled = enabled; }
    tagprint::run::RecordInputs recordInputs() const override;
    QString formatNumber() const override { return format; }
    orders::db::OrderDatabase* database(QString* error) override;
    bool onX11() const override { return x11; }
    void minimise() override;
    void restore() override;
    QWidget* window() override { return nullptr; }

private:
    RunLog& m_log;
    orders::db::OrderDatabase* m_db;
};

// The two printer windows, with the status window's timer played by the
// test: each round of a wait is one tick, which first lets `beforeTick`
// act (by default every running label program ends), then closes the
// window when the queue counts as empty.
class FakePrinterWindows : public tagprint::run::PrinterWindows
{
public:
    FakePrinterWindows(RunLog& log, FakeLauncher& launcher) : m_log(log), m_launcher(launcher) {}

    std::function<void()> beforeTick; // empty: end every running program
    bool busy = false;                // PaperBusy
    QString headline;
    std::function<bool()> hook;
    int ticks = 0;

    // One tick of the status window's timer.
    void tick();

    void setStatusHeadline(const QString& text) override;
    void showStatus() override;
    void enableStatusWatch() override { m_log << QStringLiteral("watch"); }
    void showStatusModal() override;
    bool paperBusy() const override { return busy; }
    void setPendingJobHook(std::function<bool()> h) override { hook = std::move(h); }
    void showPrinterSettings() override;
    void waitUntil(const std::function<bool()>& done) override;

private:
    RunLog& m_log;
    FakeLauncher& m_launcher;
};

// Records, at each start, what the label program would find: the copy count
// of the printer's defaults and the dBase record's colour, size and QTY.
class RecordingLauncher : public tagprint::ProgramLauncher
{
public:
    RecordingLauncher(RunLog& log, FakeLauncher& inner, QString dbfPath)
        : m_log(log), m_inner(inner), m_dbf(std::move(dbfPath))
    {
    }
    void start(const tagprint::ProgramStart& what, EndHandler onEnd) override;

private:
    RunLog& m_log;
    FakeLauncher& m_inner;
    QString m_dbf;
};

// A program folder with the order database, the dBase print table and the
// label programs' folder; a fake spooler with the default printer "Tags";
// the fakes above wired to a run.
struct RunBench
{
    RunBench();
    ~RunBench();

    RunLog log;
    OrderDbFixture fixture;
    std::unique_ptr<orders::db::OrderDatabase> db;
    FakeSpooler* spooler = nullptr;
    FakeLauncher programs;
    FakeWindowFinder finder;
    std::unique_ptr<FakeRunHost> host;
    std::unique_ptr<FakePrinterWindows> windows;
    std::unique_ptr<RecordingLauncher> launcher;

    QString dbfPath() const;
    int defaultCopies() const;
};
