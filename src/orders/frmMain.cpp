/*
 * Builds the main window and routes its input. The constructor creates the controls, connects
 * their signals to the handlers, centres the window and then loads the data. Key presses in the
 * two editable combo boxes take a separate path through an event filter.
 */
#include "orders/frmMain.h"

#include "orders/ClickLabel.h"
#include "orders/TextBox.h"
#include "orders/db/OrderDatabase.h"
#include "skin/SkinnedForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

frmMain::frmMain(QWidget* parent)
    : QWidget(parent), m_db(std::make_unique<orderdb::OrderDatabase>())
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
    m_skin = new SkinnedForm(this);

    // These calls must come before the connections below, which use the controls they create.
    createGrid();
    createRecord();
    createLookupControls();
    createFlags();
    createPhrasePanels();
    createBarcodePanel();
    createPrintPanel();
    createLossPanel();
    createImportControls();
    createMenu();

    connect(Label0, &ClickLabel::clicked, this, &frmMain::showMenu);
    connect(XPButton1, &CommandButton::Click, this, &frmMain::newOrder);
    connect(XPButton2, &CommandButton::Click, this, &frmMain::queryMode);
    // The printer settings and size windows open here once they exist.
    connect(XPButton14, &CommandButton::Click, this, &frmMain::hideMenu);
    connect(XPButton16, &CommandButton::Click, this, &frmMain::hideMenu);
    // activated fires only when the user picks an entry, not when code changes the selection.
    connect(Combo1, &QComboBox::activated, this, &frmMain::Combo1_Click);
    connectLookupAndSave();

    // Centres on the full screen area, task bar included: on 1920 x 1080 the offset is 572, 326.
    // Without a primary screen the placing is left to the window system.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // Runs last, with the signals already connected: a text or check mark that changes during the
    // load also reaches its handler.
    load();
}

// Defined where OrderDatabase is a complete type, as the unique_ptr needs in order to delete it.
frmMain::~frmMain() = default;

void frmMain::connectLookupAndSave()
{
    connect(Text1, &TextBox::keyPressed, this, &frmMain::Text1_KeyDown);
    connect(Text2, &TextBox::keyPressed, this, &frmMain::Text2_KeyDown);
    connect(Combo2, &QComboBox::activated, this, &frmMain::Combo2_Click);
    connect(Combo3, &QComboBox::activated, this, &frmMain::Combo3_Click);
    connect(Combo2, &QComboBox::editTextChanged, this, &frmMain::Combo2_Change);
    connect(Combo3, &QComboBox::editTextChanged, this, &frmMain::Combo3_Change);
    // The keys go to the line edit inside the combo box, so the filter sits there. lineEdit() is
    // null for a box that is not editable, so both must be editable by now.
    Combo2->lineEdit()->installEventFilter(this);
    Combo3->lineEdit()->installEventFilter(this);
    connect(Check8, &QCheckBox::toggled, this, &frmMain::Check8_Click);
    connect(Check10, &QCheckBox::toggled, this, &frmMain::Check10_Click);
    connect(XPButton5, &CommandButton::Click, this, &frmMain::saveOrder);
    connect(XPButton15, &CommandButton::Click, this, &frmMain::XPButton15_Click);
    connect(XPButton19, &CommandButton::Click, this, &frmMain::XPButton19_Click);
}

// The handler sees the key before the editor does, so the text is still the old one. The event is
// then passed on, and the key keeps its normal effect.
bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == Combo2->lineEdit()) {
            Combo2_KeyDown(key);
        } else if (watched == Combo3->lineEdit()) {
            Combo3_KeyDown(key);
        }
    }
    return QWidget::eventFilter(watched, event);
}
