// The window itself: its panels, their tab order, and the wiring of their
// events to the window's routines.
#include "windows/frmMain.h"

#include "orders/db/OrderDatabase.h"
#include "skin/SkinnedForm.h"
#include "tagprint/run/PrintRun.h"
#include "windows/BarcodePanel.h"
#include "windows/ImportControls.h"
#include "windows/ImportRun.h"
#include "windows/LossPanel.h"
#include "windows/MeasureFlagsPanel.h"
#include "windows/ModeMenu.h"
#include "windows/OrderRecordPanel.h"
#include "windows/PhrasePanels.h"
#include "windows/PrintOptions.h"
#include "windows/PrintRunHost.h"
#include "windows/QuantityGridPanel.h"
#include "windows/SaveButtons.h"
#include "windows/frmPrn.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace windows {

// The order of steps matters: the size is fixed first, then the panels are built, then their
// signals are connected, and only then does load run. A new panel has to be created before
// connectPanels, which takes pointers from the panel members.
frmMain::frmMain(QWidget* parent)
    : QWidget(parent), m_db(std::make_unique<orders::db::OrderDatabase>())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("澄湾禾岚商品吊牌打印"));
    // Must come before the grid panel, which sizes its frame lines to the window's rectangle as it
    // is built.
    setFixedSize(776, 428);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(9);
    setFont(font);
    m_skin = new skin::SkinnedForm(this);

    m_grid = std::make_unique<QuantityGridPanel>(this);
    m_record = std::make_unique<OrderRecordPanel>(this);
    m_save = std::make_unique<SaveButtons>(this);
    m_lookup = std::make_unique<LookupLists>(this);
    m_flags = std::make_unique<MeasureFlagsPanel>(this);
    m_phrases = std::make_unique<PhrasePanels>(this);
    m_barcode = std::make_unique<BarcodePanel>(this);
    m_print = std::make_unique<PrintOptions>(this);
    m_loss = std::make_unique<LossPanel>(this);
    m_import = std::make_unique<ImportControls>(this);
    m_menu = std::make_unique<ModeMenu>(this);
    connectPanels();
    // The order's fields first, in the order the save asks for them, then
    // the grid row by row.
    const QList<QWidget*> tabs = m_record->tabOrder() + m_grid->tabOrder();
    // setTabOrder links two widgets at a time, so each box is chained to the one before it.
    // Starting at 1 means that a list of one box or none makes no call.
    for (qsizetype i = 1; i < tabs.size(); ++i) {
        setTabOrder(tabs.at(i - 1), tabs.at(i));
    }
    makePrintRun();

    // Centres on the whole primary screen: at 1920 x 1080 with its origin at 0, 0 the window goes
    // to (1920 - 776) / 2 = 572 and (1080 - 428) / 2 = 326. Without a screen the window stays
    // where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // Runs with the panels already connected, so a signal raised by a change made during the load
    // reaches the routines below.
    load();
    // The operator's first keys go to the first required field.
    m_record->focus(orders::OrderField::SampleNo);
}

// The panels go before their controls, which the window deletes as their
// parent: a control's last signals find no panel to reach.
frmMain::~frmMain() = default;

// Called once, from the constructor; a second call would connect everything again and run each
// routine twice per event. Where one signal has two receivers, Qt calls them in the order they are
// connected here.
void frmMain::connectPanels()
{
    const ModeMenu* menu = m_menu.get();
    connect(menu, &ModeMenu::labelClicked, this, &frmMain::showMenu);
    connect(menu, &ModeMenu::newOrderChosen, this, &frmMain::newOrder);
    connect(menu, &ModeMenu::queryChosen, this, &frmMain::queryMode);
    // Connected before the next line, so the menu is hidden before the printer window is shown.
    connect(menu, &ModeMenu::printerSetupChosen, m_menu.get(), &ModeMenu::hideMenu);
    connect(menu, &ModeMenu::printerSetupChosen, this, [] { frmPrn::showModeless(); });
    connect(menu, &ModeMenu::sizeUpkeepChosen, this, &frmMain::showSizeWindow);

    const OrderRecordPanel* record = m_record.get();
    connect(record, &OrderRecordPanel::formatPicked, this, &frmMain::Combo1_Click);
    connect(record, &OrderRecordPanel::sampleNoKeyPressed, this, &frmMain::Text1_KeyDown);
    connect(record, &OrderRecordPanel::styleNoKeyPressed, this, &frmMain::Text2_KeyDown);

    const LookupLists* lists = m_lookup.get();
    connect(lists, &LookupLists::samplePicked, this, &frmMain::Combo2_Click);
    connect(lists, &LookupLists::stylePicked, this, &frmMain::Combo3_Click);
    connect(lists, &LookupLists::sampleTextChanged, this, &frmMain::Combo2_Change);
    connect(lists, &LookupLists::styleTextChanged, this, &frmMain::Combo3_Change);
    connect(lists, &LookupLists::sampleKeyPressed, this, &frmMain::Combo2_KeyDown);
    connect(lists, &LookupLists::styleKeyPressed, this, &frmMain::Combo3_KeyDown);
    connect(lists, &LookupLists::directionClicked, this, &frmMain::Check8_Click);
    connect(lists, &LookupLists::kindClicked, this, &frmMain::Check10_Click);

    const QuantityGridPanel* grid = m_grid.get();
    connect(grid, &QuantityGridPanel::addSizeClicked, this, &frmMain::addSizeColumn);
    connect(grid, &QuantityGridPanel::addColorClicked, this, &frmMain::addColorRow);
    // The same routine serves typing and focus. Because sizeChanged also follows a setText that
    // alters the header, a change made by code gets here too.
    connect(grid, &QuantityGridPanel::sizeChanged, this, &frmMain::sizePopup);
    connect(grid, &QuantityGridPanel::sizeFocused, this, &frmMain::sizePopup);
    // The total is worked out anew by testadd at each key release in a quantity cell, and
    // showTotal also makes its label visible.
    connect(grid, &QuantityGridPanel::quantityKeyReleased, this,
            [this] { m_grid->showTotal(testadd()); });
    connect(grid, &QuantityGridPanel::cellClicked, this, &frmMain::quantityCellClicked);

    const SaveButtons* save = m_save.get();
    connect(save, &SaveButtons::saveClicked, this, &frmMain::saveOrder);
    connect(save, &SaveButtons::saveAsClicked, this, &frmMain::XPButton15_Click);
    connect(save, &SaveButtons::deleteClicked, this, &frmMain::XPButton19_Click);

    // Goes straight from the record panel to the phrase panels; the window takes no part in it.
    connect(record, &OrderRecordPanel::phraseFieldFocused, m_phrases.get(),
            &PhrasePanels::showPanel);
    connect(record, &OrderRecordPanel::phraseButtonClicked, this, &frmMain::phraseButtonClicked);
    const PhrasePanels* phrases = m_phrases.get();
    connect(phrases, &PhrasePanels::addClicked, this, &frmMain::addPhrase);
    connect(phrases, &PhrasePanels::removeClicked, this, &frmMain::removePhrase);
    // The phrase panels do not reach into the record: each list gets a function that passes the
    // phrase on. Both functions capture this window, so they must not be called after it is gone.
    m_phrases->setFieldWriter(orders::db::PhraseList::Quality,
                              [this](const QString& phrase) { m_record->appendQuality(phrase); });
    m_phrases->setFieldWriter(orders::db::PhraseList::Origin,
                              [this](const QString& phrase) { m_record->setOrigin(phrase); });

    // Also when code changes a box.
    connect(m_flags.get(), &MeasureFlagsPanel::ticksChanged, this,
            [this] { m_record->setFlags(getShowsize()); });

    connect(m_loss.get(), &LossPanel::sourceChosen, this, &frmMain::lossSourceChosen);

    const BarcodePanel* barcode = m_barcode.get();
    connect(barcode, &BarcodePanel::optionChosen, this, &frmMain::showBarcodeOption);
    // The signal's new value is not used: a change of the print quantity just enables the confirm
    // control again.
    connect(barcode, &BarcodePanel::printQuantityChanged, this,
            [this] { m_print->setConfirmEnabled(true); });

    // The import; a picked format or phrase also ends the operator's work on
    // a field.
    connect(m_import.get(), &ImportControls::chooseFileClicked, this, &frmMain::XPButton13_Click);
    // This is the second receiver of formatPicked. Combo1_Click is connected earlier, so it has
    // finished with the format before importFieldFinished runs.
    connect(record, &OrderRecordPanel::formatPicked, this, &frmMain::importFieldFinished);
    connect(phrases, &PhrasePanels::phrasePicked, this, &frmMain::importFieldFinished);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // A true result refuses the close: the event is ignored, the window stays open and the print
    // run is not told.
    if (stopImportForClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    // The print run is told only after the base class has handled the event and left it accepted,
    // so it does not hear of a close that was refused.
    if (event->isAccepted()) {
        printRunWindowClosed();
    }
}

} // namespace windows
