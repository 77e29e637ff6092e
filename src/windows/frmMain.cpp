#include "windows/frmMain.h"

#include "orders/OrderLookupText.h"
#include "orders/db/OrderDatabase.h"
#include "skin/SkinnedForm.h"
#include "windows/BarcodePanel.h"
#include "windows/ClickLabel.h"
#include "windows/ImportControls.h"
#include "windows/LossPanel.h"
#include "windows/MeasureFlagsPanel.h"
#include "windows/ModeMenu.h"
#include "windows/PhrasePanels.h"
#include "windows/PrintOptions.h"
#include "windows/QuantityGridPanel.h"
#include "windows/SaveButtons.h"
#include "windows/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>

namespace windows {

frmMain::frmMain(QWidget* parent)
    : QWidget(parent), m_db(std::make_unique<orders::db::OrderDatabase>())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("澄湾禾岚商品吊牌打印"));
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
    createRecord();
    m_save = std::make_unique<SaveButtons>(this);
    m_lookup = std::make_unique<LookupLists>(this);
    m_flags = std::make_unique<MeasureFlagsPanel>(this);
    m_phrases = std::make_unique<PhrasePanels>(this);
    m_barcode = std::make_unique<BarcodePanel>(this);
    m_print = std::make_unique<PrintOptions>(this);
    m_loss = std::make_unique<LossPanel>(this);
    m_import = std::make_unique<ImportControls>(this);
    m_menu = std::make_unique<ModeMenu>(this);

    connect(m_menu.get(), &ModeMenu::labelClicked, this, &frmMain::showMenu);
    connect(m_menu.get(), &ModeMenu::newOrderChosen, this, &frmMain::newOrder);
    connect(m_menu.get(), &ModeMenu::queryChosen, this, &frmMain::queryMode);
    // The printer settings and size windows open here once they exist.
    connect(m_menu.get(), &ModeMenu::printerSetupChosen, m_menu.get(), &ModeMenu::hideMenu);
    connect(m_menu.get(), &ModeMenu::sizeUpkeepChosen, m_menu.get(), &ModeMenu::hideMenu);
    connect(m_grid.get(), &QuantityGridPanel::addSizeClicked, this, &frmMain::addSizeColumn);
    connect(m_grid.get(), &QuantityGridPanel::addColorClicked, this, &frmMain::addColorRow);
    connect(m_grid.get(), &QuantityGridPanel::sizeChanged, this, &frmMain::sizePopup);
    connect(m_grid.get(), &QuantityGridPanel::sizeFocused, this, &frmMain::sizePopup);
    connect(m_grid.get(), &QuantityGridPanel::quantityKeyReleased, this,
            [this] { m_grid->showTotal(testadd()); });
    connect(m_grid.get(), &QuantityGridPanel::cellClicked, this, &frmMain::quantityCellClicked);
    connect(Combo1, &QComboBox::activated, this, &frmMain::Combo1_Click);
    connectLookup();
    connect(m_save.get(), &SaveButtons::saveClicked, this, &frmMain::saveOrder);
    connect(m_save.get(), &SaveButtons::saveAsClicked, this, &frmMain::XPButton15_Click);
    connect(m_save.get(), &SaveButtons::deleteClicked, this, &frmMain::XPButton19_Click);
    // Also when code changes a box.
    connect(m_flags.get(), &MeasureFlagsPanel::ticksChanged, this,
            [this] { showsize->setText(getShowsize()); });
    connect(m_barcode.get(), &BarcodePanel::optionChosen, this, &frmMain::showBarcodeOption);
    connect(m_barcode.get(), &BarcodePanel::printQuantityChanged, this,
            [this] { m_print->setConfirmEnabled(true); });

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    load();
}

frmMain::~frmMain() = default;

void frmMain::connectLookup()
{
    connect(Text1, &TextBox::keyPressed, this, &frmMain::Text1_KeyDown);
    connect(Text2, &TextBox::keyPressed, this, &frmMain::Text2_KeyDown);
    const LookupLists* lists = m_lookup.get();
    connect(lists, &LookupLists::samplePicked, this, &frmMain::Combo2_Click);
    connect(lists, &LookupLists::stylePicked, this, &frmMain::Combo3_Click);
    connect(lists, &LookupLists::sampleTextChanged, this, &frmMain::Combo2_Change);
    connect(lists, &LookupLists::styleTextChanged, this, &frmMain::Combo3_Change);
    connect(lists, &LookupLists::sampleKeyPressed, this, &frmMain::Combo2_KeyDown);
    connect(lists, &LookupLists::styleKeyPressed, this, &frmMain::Combo3_KeyDown);
    connect(lists, &LookupLists::directionClicked, this, &frmMain::Check8_Click);
    connect(lists, &LookupLists::kindClicked, this, &frmMain::Check10_Click);
}

} // namespace windows
