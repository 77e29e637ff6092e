// The window's connection to the order database and the reads of its load
// and of the size pop-up.
#include "windows/frmMain.h"

#include "core/MessageBoxService.h"
#include "core/ProgramState.h"
#include "orders/MeasureFlags.h"
#include "orders/PhraseUpkeep.h"
#include "orders/db/OpenedAhead.h"
#include "orders/db/OrderDatabase.h"
#include "windows/PhrasePanels.h"

namespace windows {

orders::db::OrderDatabase& frmMain::database() const
{
    return *m_db;
}

void frmMain::openDatabase()
{
    QString error;
    // The start-up opens it while the splash shows; a window made otherwise
    // opens its own.
    if (auto ahead = orders::db::takeOpenedAhead(&error)) {
        m_db = std::move(ahead);
    } else {
        m_db->open(core::init::state().ConnStr, &error);
    }
    if (!m_db->isOpen()) {
        // Told once; the load goes on with empty lists.
        core::msgBox(error, core::init::programTitle(), core::MsgButtons::Ok,
                     core::MsgIcon::Warning, this);
    }
}

bool frmMain::ensureDatabase(QString* error)
{
    // A database put right since the load is picked up here.
    return m_db->isOpen() || m_db->open(core::init::state().ConnStr, error);
}

void frmMain::fillPhraseList(orders::db::PhraseList which)
{
    QStringList texts;
    QString error;
    if (!m_db->isOpen() || !orders::phrases::readList(Adodc0(), which, &texts, &error)) {
        return; // the load skips what it cannot read
    }
    m_phrases->addPhrases(which, texts);
}

bool frmMain::sizeMeasurements(const QString& sizeCode, orders::flags::Measurements* found)
{
    orders::db::Rows rows;
    QString error;
    if (!ensureDatabase(&error) || !Adodc4().measurementsOf(sizeCode, &rows, &error) ||
        rows.isEmpty()) {
        return false;
    }
    const orders::db::Row& row = rows.first();
    *found = {row.text(QStringLiteral("BodyLength")), row.text(QStringLiteral("Chest")),
              row.text(QStringLiteral("Hip")), row.text(QStringLiteral("Weight"))};
    return true;
}

} // namespace windows
