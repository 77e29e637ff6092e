// The window's load, the two modes, the menu of the mode label, and the
// format choice.
#include "windows/frmMain.h"

#include "core/Blanks.h"
#include "core/ProgramState.h"
#include "orders/QuantityGrid.h"
#include "orders/db/OrderDatabase.h"
#include "windows/BarcodePanel.h"
#include "windows/ImportControls.h"
#include "windows/ModeMenu.h"
#include "windows/OrderRecordPanel.h"
#include "windows/PrintOptions.h"
#include "windows/SaveButtons.h"

namespace windows {

// What the load sets from the settings and the database; each panel starts
// as the load leaves its controls.
void frmMain::load()
{
    openDatabase();

    const core::init::ProgramState& s = core::init::state();
    QStringList formats;
    for (int i = 1; i <= s.TagFormatCount && i < s.TagFormats.size(); ++i) {
        formats.append(s.TagFormats.at(i).name);
    }
    m_record->setFormatNames(formats);

    fillPhraseList(orders::db::PhraseList::Quality);
    fillPhraseList(orders::db::PhraseList::Origin);

    orders::grid::storeExtents({0, 0, -1, -1});
    resizeGrid();

    m_import->placeProgress(m_record->sampleNoPlace());
}

void frmMain::showMenu()
{
    m_menu->showMenu();
}

bool frmMain::isQueryMode() const
{
    return m_menu->isQuery();
}

void frmMain::newOrder()
{
    m_menu->hideMenu();
    m_print->setConfirmEnabled(false);
    m_barcode->blankBars();
    m_menu->setMode(ModeMenu::Mode::NewOrder);
    m_record->setSampleNoShown(true);
    m_record->focus(orders::OrderField::SampleNo);
    m_lookup->setShown(LookupLists::List::Samples, false);
    m_lookup->setShown(LookupLists::List::Styles, false);
    clearOrder();
    m_save->setDeleteShown(false);
}

void frmMain::clearOrder()
{
    m_record->clear();
    orders::grid::storeExtents({0, 0, -1, -1});
    core::init::state().SelRow = 0;
    core::init::state().SelCol = 0;
    resizeGrid();
}

void frmMain::queryMode()
{
    m_menu->hideMenu();
    m_print->setConfirmEnabled(false);
    m_barcode->blankBars();
    m_menu->setMode(ModeMenu::Mode::Query);
    m_record->setSampleNoShown(false);
    clearOrder();
    m_lookup->setShown(LookupLists::List::Samples, true);
    m_lookup->setShown(LookupLists::List::Styles, true);
    // The lists stay empty when Main cannot be read; the operator hears why.
    // Each list: its text emptied (its change handling runs), then the key
    // column read alone.
    QString sampleError;
    QString styleError;
    m_lookup->clearText(LookupLists::List::Samples);
    const bool samples =
        ensureDatabase(&sampleError) &&
        m_lookup->fillFromDatabase(LookupLists::List::Samples, Adodc0(), &sampleError);
    if (!samples) {
        m_lookup->setEntries(LookupLists::List::Samples, {});
    }
    m_lookup->clearText(LookupLists::List::Styles);
    const bool styles =
        ensureDatabase(&styleError) &&
        m_lookup->fillFromDatabase(LookupLists::List::Styles, Adodc0(), &styleError);
    if (!styles) {
        m_lookup->setEntries(LookupLists::List::Styles, {});
    }
    if (!samples || !styles) {
        errorTip(samples ? styleError : sampleError, nullptr);
    }
    m_save->setDeleteShown(true);
}

void frmMain::selectFormat(int index)
{
    if (index < -1 || index >= m_record->formatCount()) {
        return;
    }
    m_record->chooseFormat(index);
    Combo1_Click();
}

void frmMain::Combo1_Click()
{
    const QString name = m_record->format();
    if (!core::trimBlanks(name).isEmpty()) {
        m_import->showChooseFile();
    }
    m_barcode->chooseEan13(!name.contains(QLatin1String("UPC")));
}

} // namespace windows
