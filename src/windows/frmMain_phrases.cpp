// The phrase lists' "...", "+" and "-", and the size window of the menu.
#include "windows/frmMain.h"

#include "core/Blanks.h"
#include "core/MessageBoxService.h"
#include "core/ProgramState.h"
#include "orders/PhraseUpkeep.h"
#include "orders/db/OrderDatabase.h"
#include "windows/ModeMenu.h"
#include "windows/OrderRecordPanel.h"
#include "windows/PhrasePanels.h"
#include "windows/frmSize.h"

namespace windows {

namespace {

using orders::db::PhraseList;
using orders::phrases::Outcome;

// Both phrase handlers end here when something went wrong. The blank-entry box in addPhrase() goes
// its own way because it has its own title and no warning icon.
void report(const QString& message, QWidget* window)
{
    core::msgBox(message, core::init::programTitle(), core::MsgButtons::Ok, core::MsgIcon::Warning,
                 window);
}

} // namespace

void frmMain::phraseButtonClicked(PhraseList which)
{
    m_phrases->showPanel(which);
    m_record->focusPhraseField(which);
}

// The blank test comes before the database is opened, so an empty entry never costs a connection
// attempt.
void frmMain::addPhrase(PhraseList which)
{
    const QString entry = m_phrases->entryText(which);
    // Only the test is trimmed: add() gets the entry as typed, so " abc " is passed on with its
    // blanks.
    if (core::trimBlanks(entry).isEmpty()) {
        core::msgBox(orders::phrases::blankEntryText(), orders::phrases::blankEntryTitle(),
                     core::MsgButtons::Ok, core::MsgIcon::None, this);
        return;
    }
    QString error;
    if (!ensureDatabase(&error)) {
        report(orders::phrases::addFailureText(which, entry, error), this);
        return;
    }
    // The entry box keeps its text whatever came of it.
    const Outcome out = orders::phrases::add(Adodc0(), which, entry);
    // The list and the message are tested separately, because one outcome may carry both. When the
    // list was not read, the panel keeps the rows it has instead of being emptied.
    if (out.listRead) {
        m_phrases->setPhrases(which, out.list);
    }
    if (!out.message.isEmpty()) {
        report(out.message, this);
    }
}

// Works like addPhrase() on the removal box, but a blank box ends the call silently.
void frmMain::removePhrase(PhraseList which)
{
    const QString removal = m_phrases->removalText(which);
    if (core::trimBlanks(removal).isEmpty()) {
        return;
    }
    QString error;
    if (!ensureDatabase(&error)) {
        report(orders::phrases::removeFailureText(which, removal, error), this);
        return;
    }
    const Outcome out = orders::phrases::remove(Adodc0(), which, removal);
    if (out.listRead) {
        m_phrases->setPhrases(which, out.list);
    }
    // A phrase that could not be removed stays in the box for another try.
    if (out.kind != Outcome::Kind::Failed) {
        m_phrases->clearRemoval(which);
    }
    if (!out.message.isEmpty()) {
        report(out.message, this);
    }
}

void frmMain::showSizeWindow()
{
    m_menu->hideMenu();
    frmSize::showWindow();
}

} // namespace windows
