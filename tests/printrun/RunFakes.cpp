/*
 * Stands in for everything around a print run, so that tests can read back the order of its steps.
 * The host, the printer windows and the launcher append to one shared log. A cell chosen in the
 * host goes into the global program state, from which the record inputs are then taken. The
 * launcher notes what is on disk and in the printer defaults at the moment of a start, then passes
 * the start on; the ticks of a wait end those programs. RunBench wires the parts together and
 * resets the globals afterwards.
 */
#include "RunFakes.h"

#include "core/PrintFields.h"
#include "core/ProgramState.h"
#include "printers/CurrentPrinter.h"
#include "printers/PrinterDefaults.h"
#include "tagprint/PrintDbf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

void FakeRunHost::layGrid(const QStringList& sizeTexts, const QStringList& colorTexts,
                          const QList<QStringList>& cellTexts)
{
    sizes = sizeTexts;
    colors = colorTexts;
    cells = cellTexts;
    // These are last indices, not counts: three sizes give 2, an empty list gives -1.
    core::init::state().SizeMax = int(sizes.size()) - 1;
    core::init::state().ColorMax = int(colors.size()) - 1;
}

bool FakeRunHost::selectCell(int col, int row)
{
    // Logged before the refusal check, so a refused cell shows in the log too, while the state
    // keeps the cell selected before it.
    m_log << QStringLiteral("select %1,%2").arg(col).arg(row);
    if (refused.contains({col, row})) {
        return false;
    }
    core::init::ProgramState& s = core::init::state();
    // value() gives an empty text for a position outside the grid. Note the order: cells is
    // indexed by row first, refused by column first.
    s.CurSize = sizes.value(col);
    s.CurColor = colors.value(row);
    s.CurQty = cells.value(row).value(col);
    quantity = s.CurQty;
    return true;
}

tagprint::run::RecordInputs FakeRunHost::recordInputs() const
{
    tagprint::run::RecordInputs in = record;
    const core::init::ProgramState& s = core::init::state();
    in.size = s.CurSize;
    in.color = s.CurColor;
    in.quantity = s.CurQty;
    return in;
}

orders::db::OrderDatabase* FakeRunHost::database(QString* error)
{
    if (!m_db) {
        *error = QStringLiteral("no database");
    }
    return m_db;
}

void FakeRunHost::minimise()
{
    if (!minimised) {
        m_log << QStringLiteral("minimise");
    }
    minimised = true;
}

void FakeRunHost::restore()
{
    m_log << QStringLiteral("restore");
    minimised = false;
}

// A beforeTick set by the test replaces the default ending of programs, so such a test has to end
// them itself.
void FakePrinterWindows::tick()
{
    ++ticks;
    if (beforeTick) {
        beforeTick();
    } else {
        // The size is read again on each pass, so a program added to the list during the loop is
        // reached in the same tick.
        for (int i = 0; i < m_launcher.starts.size(); ++i) {
            if (m_launcher.isRunning(i)) {
                m_launcher.end(i, 0);
            }
        }
    }
    // The hook runs on each tick, and its true keeps the window busy even when the queue is empty.
    const bool pending = hook && hook();
    if (!pending && printers::prn1::PrinterJobCount() == 0) {
        busy = false;
    }
}

void FakePrinterWindows::setStatusHeadline(const QString& text)
{
    busy = true;
    headline = text;
    m_log << QStringLiteral("headline ") + QString(text).replace(QStringLiteral("\r\n"), "|");
}

void FakePrinterWindows::showStatus()
{
    busy = true;
    m_log << QStringLiteral("show status");
}

void FakePrinterWindows::showStatusModal()
{
    busy = true;
    m_log << QStringLiteral("modal status");
    waitUntil([this] { return !busy; });
}

void FakePrinterWindows::showPrinterSettings()
{
    m_log << QStringLiteral("printer settings");
}

// The condition is tested before the tick, so one that already holds costs no tick. After 50
// rounds the test is marked failed instead of hanging.
void FakePrinterWindows::waitUntil(const std::function<bool()>& done)
{
    for (int round = 0; round < 50; ++round) {
        QCoreApplication::processEvents();
        if (done()) {
            return;
        }
        tick();
    }
    QTest::qFail("the run's wait never ended", __FILE__, __LINE__);
}

void RecordingLauncher::start(const tagprint::ProgramStart& what, EndHandler onEnd)
{
    QStringList record;
    QString error;
    tagprint::printdbf::readRecord(m_dbf, &record, &error);
    // The cast is valid only while a FakeSpooler is installed, as RunBench does.
    const auto& fake = static_cast<FakeSpooler&>(printers::spooler());
    const auto& defaults = fake.printers.value(QStringLiteral("Tags")).defaults;
    m_log << QStringLiteral("start %1 copies %2 record %3/%4 QTY %5")
                 .arg(QFileInfo(what.program).fileName())
                 .arg(defaults ? defaults->dmCopies : -1)
                 .arg(record.value(core::printfields::PCOLORNO),
                      record.value(core::printfields::PSIZENO),
                      record.value(core::printfields::QTY));
    // Forwarded after logging, so the start line comes before anything the program's end adds.
    m_inner.start(what, std::move(onEnd));
}

RunBench::RunBench()
{
    // The fake spooler starts from a fresh program state.
    spooler = &FakeSpooler::install();
    spooler->addPrinter(QStringLiteral("Tags"));
    spooler->defaultPrinter = QStringLiteral("Tags");
    fixture.installState();
    db = fixture.open();
    QString error;
    tagprint::printdbf::create(dbfPath(), &error);
    QDir().mkpath(fixture.programFolder() + QStringLiteral("/labelprog"));
    core::init::state().LmwPath = fixture.programFolder() + QStringLiteral("/labelprog");
    printers::currentPrinter();
    host = std::make_unique<FakeRunHost>(log, db.get());
    windows = std::make_unique<FakePrinterWindows>(log, programs);
    launcher = std::make_unique<RecordingLauncher>(log, programs, dbfPath());
}

// This body runs before the members are destroyed, so the globals are reset while the fixture and
// the database still exist.
RunBench::~RunBench()
{
    printers::setSpooler(nullptr);
    printers::resetCurrentPrinter();
    core::init::resetState();
}

QString RunBench::dbfPath() const
{
    return fixture.programFolder() + QStringLiteral("/Data/print.dbf");
}

int RunBench::defaultCopies() const
{
    const auto& defaults = spooler->printers.value(QStringLiteral("Tags")).defaults;
    return defaults ? defaults->dmCopies : -1;
}
