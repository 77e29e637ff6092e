// The window's load, the two modes, the menu of the mode label, and the
// format choice.
#include "core/Blanks.h"
#include "windows/frmMain.h"

#include "core/ProgramState.h"
#include "orders/QuantityGrid.h"
#include "orders/db/OrderDatabase.h"
#include "windows/BarcodePanel.h"
#include "windows/ImportControls.h"
#include "windows/ModeMenu.h"
#include "windows/PrintOptions.h"
#include "windows/SaveButtons.h"
#include "windows/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace windows {

void frmMain::load()
{
    openDatabase();

    const core::init::ProgramState& s = core::init::state();
    {
        // Filling selects nothing: no format is chosen at load.
        const QSignalBlocker quiet(Combo1);
        for (int i = 1; i <= s.TagFormatCount && i < s.TagFormats.size(); ++i) {
            Combo1->addItem(s.TagFormats.at(i).name);
        }
        Combo1->setCurrentIndex(-1);
        Combo1->setEditText(QString());
    }

    fillPhraseList(orders::db::PhraseList::Quality);
    fillPhraseList(orders::db::PhraseList::Origin);

    orders::grid::storeExtents({0, 0, -1, -1});
    resizeGrid();

    m_import->placeProgress(Text1->pos());

    showsize->hide();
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
    Text1->show();
    moveFocus(Text1);
    m_lookup->setShown(LookupLists::List::Samples, false);
    m_lookup->setShown(LookupLists::List::Styles, false);
    clearOrder();
    m_save->setDeleteShown(false);
}

void frmMain::clearOrder()
{
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text4->clear();
    Text14->clear();
    Text16->clear();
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
    Text1->hide();
    clearOrder();
    m_lookup->setShown(LookupLists::List::Samples, true);
    m_lookup->setShown(LookupLists::List::Styles, true);
    // The lists stay empty when Main cannot be read; the operator hears why.
    QString sampleError;
    QString styleError;
    const bool samples = fillQueryList(LookupLists::List::Samples, &sampleError);
    const bool styles = fillQueryList(LookupLists::List::Styles, &styleError);
    if (!samples || !styles) {
        errorTip(samples ? styleError : sampleError, nullptr);
    }
    m_save->setDeleteShown(true);
}

void frmMain::selectFormat(int index)
{
    if (index < -1 || index >= Combo1->count()) {
        return;
    }
    Combo1->setCurrentIndex(index);
    Combo1_Click();
}

void frmMain::Combo1_Click()
{
    const QString name = Combo1->currentText();
    if (!core::trimBlanks(name).isEmpty()) {
        m_import->showChooseFile();
    }
    m_barcode->chooseEan13(!name.contains(QLatin1String("UPC")));
}

} // namespace windows
