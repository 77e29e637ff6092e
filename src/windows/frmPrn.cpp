/*
 * Shows the default printer with its paper, orientation and copy count, and writes the operator's
 * changes back. loadSteps() is the common refresh: it runs prninit(), which reads the printer and
 * fills both lists, and then lays the two frames over each other. Handlers that change the paper
 * or the printer's properties run it again, so the window shows what was really set. The device
 * mode in state() and the table in Papers() are shared with the printer code, and the table's rows
 * must match those of the paper list. Filling that list handles events, so handlers can run in the
 * middle of a fill.
 */
#include "windows/frmPrn.h"

#include "core/MessageBoxService.h"
#include "core/PrintDialogService.h"
#include "core/ProgramState.h"
#include "printers/CurrentPrinter.h"
#include "printers/DefaultPrinter.h"
#include "printers/PaperForms.h"
#include "printers/PaperList.h"
#include "printers/PrintDialogChoice.h"
#include "printers/PrinterDefaults.h"
#include "printers/Prn1State.h"
#include "printers/Spooler.h"
#include "printers/SpoolerTexts.h"
#include "skin/MemberWindow.h"
#include "skin/SkinnedForm.h"
#include "skin/XPButton.h"
#include "windows/BringToFront.h"
#include "windows/BusyPointer.h"
#include "windows/ClickLabel.h"
#include "windows/PrinterChoice.h"
#include "windows/Twips.h"
#include "windows/frmPaper.h"
#include "windows/frmprn1.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace windows {

using core::MsgButtons;
using core::MsgIcon;
using printers::prn1::state;

namespace {

// Set by the constructor and reset by unload(); it does not own the window, which deletes itself
// on closing.
frmPrn* s_loaded = nullptr;

// Frames and option buttons take the system's window colour.
void systemWindowBack(QWidget* control)
{
    // Autofill paints with the Window role, so the Base colour is copied into that role.
    control->setAutoFillBackground(true);
    QPalette pal = control->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    control->setPalette(pal);
}

// A label that shows the window's background through it.
void transparent(QLabel* label)
{
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
}

const QString noSelection =
    QStringLiteral("Select a printer from the ListBox before using this option.");

} // namespace

frmPrn::frmPrn()
{
    setObjectName(QStringLiteral("frmPrn"));
    setWindowTitle(QStringLiteral("打印机设置"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(8310), twips(4395));
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(9);
    setFont(font);

    // The zero width and height are placeholders: adjustSize() fits the label to its text, here
    // and whenever prninit() changes it.
    m_label1 =
        placeControl<ClickLabel>(this, "Label1", {360, 600, 0, 0}, QStringLiteral("默认打印机："));
    transparent(m_label1);
    m_label1->adjustSize();
    connect(m_label1, &ClickLabel::clicked, this, &frmPrn::Label1_Click);

    m_label3 =
        placeControl<QLabel>(this, "Label3", {4800, 600, 3015, 495}, QStringLiteral("默认纸张："));
    transparent(m_label3);
    m_label3->setWordWrap(true);
    m_label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_xpButton6 = placeControl<skin::XPButton>(this, "XPButton6", {7800, 600, 135, 495}, QString());
    connect(m_xpButton6, &skin::XPButton::Click, this, &frmPrn::XPButton6_Click);

    m_label2 =
        placeControl<QLabel>(this, "Label2", {360, 840, 0, 0}, QStringLiteral("默认纸张方向："));
    transparent(m_label2);
    m_label2->adjustSize();

    auto* options = new QButtonGroup(this);
    const char* optionNames[2] = {"Option1(0)", "Option1(1)"};
    const QString captions[2] = {QStringLiteral("纵向"), QStringLiteral("横向")};
    for (int i = 0; i < 2; ++i) {
        m_option1[i] = placeControl<QRadioButton>(this, optionNames[i],
                                                  {i == 0 ? 2160 : 3480, 840, 1335, 255});
        m_option1[i]->setText(captions[i]);
        systemWindowBack(m_option1[i]);
        options->addButton(m_option1[i], i);
        // A change of option toggles both buttons, one off and one on. Only the one going on
        // counts as a click, so Option1_Click() runs once per change.
        connect(m_option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                Option1_Click(i);
            }
        });
    }

    m_frame1 = placeControl<QGroupBox>(this, "Frame1", {360, 1080, 7575, 2325});
    m_frame1->setTitle(QStringLiteral("纸张"));
    systemWindowBack(m_frame1);
    // The three commands lie under the paper list, which covers them.
    const char* pictureNames[3] = {"XPButton1", "XPButton2", "XPButton3"};
    const int pictureTops[3] = {960, 1560, 360};
    for (int i = 0; i < 3; ++i) {
        m_pictures[i] = placeControl<ClickLabel>(m_frame1, pictureNames[i],
                                                 {240, pictureTops[i], 1455, 615}, QString());
    }
    connect(m_pictures[0], &ClickLabel::clicked, this, &frmPrn::XPButton1_Click);
    connect(m_pictures[1], &ClickLabel::clicked, this, &frmPrn::XPButton2_Click);
    connect(m_pictures[2], &ClickLabel::clicked, this, &frmPrn::XPButton3_Click);
    // A later sibling is stacked above earlier ones, so creating the list after the three commands
    // is what puts it on top of them.
    m_list2 = placeControl<QListWidget>(m_frame1, "List2", {240, 240, 7095, 2010});
    // The mouse events of a list arrive at its viewport, not at the list itself, so eventFilter()
    // has to watch the viewport.
    m_list2->viewport()->installEventFilter(this);

    m_frame2 = placeControl<QGroupBox>(this, "Frame2", {360, 120, 7575, 435});
    m_frame2->setTitle(QStringLiteral("打印机"));
    systemWindowBack(m_frame2);
    m_list1 = placeControl<QListWidget>(m_frame2, "List1", {240, 240, 7095, 1860});
    m_list1->viewport()->installEventFilter(this);

    m_text1 = placeControl<QLineEdit>(this, "Text1", {1920, 3600, 735, 375});
    m_text1->setText(QStringLiteral("1"));
    m_text1->setAlignment(Qt::AlignCenter);

    m_xpButton4 = placeControl<skin::XPButton>(this, "XPButton4", {360, 3480, 1455, 495},
                                               QStringLiteral("设置打印份数"));
    connect(m_xpButton4, &skin::XPButton::Click, this, &frmPrn::XPButton4_Click);
    m_xpButton5 = placeControl<skin::XPButton>(this, "XPButton5", {3720, 3480, 1335, 495},
                                               QStringLiteral("打印属性"));
    connect(m_xpButton5, &skin::XPButton::Click, this, &frmPrn::XPButton5_Click);
    m_xpButton7 = placeControl<skin::XPButton>(this, "XPButton7", {6720, 3480, 1215, 495},
                                               QStringLiteral("确认"));
    connect(m_xpButton7, &skin::XPButton::Click, this, &frmPrn::XPButton7_Click);

    // Must come before loadSteps(): the paper fill handles events, and a call of instance() from
    // one of them would otherwise make a second window.
    s_loaded = this;
    loadSteps();
    m_skin = new skin::SkinnedForm(this);
}

// Does nothing after a normal close; for a window deleted in another way it resets s_loaded and
// releases a waiting caller.
frmPrn::~frmPrn()
{
    unload();
}

frmPrn& frmPrn::instance()
{
    if (!s_loaded) {
        new frmPrn; // deletes itself when closed; s_loaded names it
    }
    return *s_loaded;
}

frmPrn* frmPrn::loaded()
{
    return s_loaded;
}

frmPrn& frmPrn::showModeless()
{
    frmPrn& window = instance();
    bringToFront(&window);
    return window;
}

// A hidden window counts as not modal, whatever modality it still carries from an earlier show.
bool frmPrn::isShownModally() const
{
    return isVisible() && windowModality() != Qt::NonModal;
}

// Blocks in a local event loop until unload() emits its signal. When the window is already modal,
// a further caller just adds its own loop, and the one signal quits them all. An unloaded window
// returns at once, because no signal would follow.
void frmPrn::showModalUntilUnloaded()
{
    if (m_unloaded) {
        return;
    }
    QEventLoop wait;
    connect(this, &frmPrn::unloaded, &wait, &QEventLoop::quit);
    if (!isShownModally()) {
        if (isVisible()) {
            // Open from the menu: the same window turns modal (modality
            // changes only on a hidden window), filled again so the
            // operator checks the present settings before the job.
            hide();
            loadSteps();
        }
        setWindowModality(Qt::ApplicationModal);
    }
    bringToFront(this);
    wait.exec();
}

// Runs its steps once, although closeEvent() and the destructor both call it. The flag also stops
// a paper fill that is still under way.
void frmPrn::unload()
{
    if (m_unloaded) {
        return;
    }
    m_unloaded = true;
    if (s_loaded == this) {
        s_loaded = nullptr;
    }
    Q_EMIT unloaded();
}

void frmPrn::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted()) {
        unload();
    }
}

// Returning true keeps the double click from the list, which has already made the row current at
// the first press.
bool frmPrn::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == m_list1->viewport()) {
            List1_DblClick();
            return true;
        }
        if (watched == m_list2->viewport()) {
            List2_DblClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmPrn::loadSteps()
{
    skin::setWhiteBack(this);
    skin::centreOnScreen(this);
    prninit();
    m_frame2->hide();
    const QRect paper = m_frame1->geometry();
    // These are pixels, unlike the twips of the constructor. Both frames get the same top and
    // height, so the paper and printer lists share one place and are swapped by showing one and
    // hiding the other.
    m_frame1->setGeometry(paper.x(), 72, paper.width(), 155);
    const QRect printer = m_frame2->geometry();
    m_frame2->setGeometry(printer.x(), 72, printer.width(), 155);
}

// Reads the default printer into the controls, then loads its device mode and fills the paper list
// from it. It can be entered again through setOption().
void frmPrn::prninit()
{
    const QString name = printers::print::GetDefaultPrinter();
    FillPrinterList();
    m_label1->setText(QStringLiteral("默认打印机：") + name);
    m_label1->adjustSize();
    const printers::CurrentPrinter& current = printers::currentPrinter();
    if (current.DeviceName.isEmpty()) {
        return; // no printer to read
    }
    m_text1->setText(QString::number(current.Copies));
    // Orientation 1 selects option 0, and every other value selects option 1. If this changes the
    // option while PrinterOK is false, Option1_Click() calls prninit() again; that inner call
    // finds the option already set, raises no click, and so ends the recursion.
    setOption(current.Orientation == 1 ? 0 : 1);
    // The option's click may have filled the window already; the printer's
    // port is read afresh.
    printers::prn1::Prn1State& prn = state();
    if (printers::prn1::LoadPrinterDevMode(name, prn.DevModePrinter, prn.DevModeBuf)) {
        FillPaperList(prn.DevModePrinter, printers::currentPrinter().Port);
    } else {
        // No printer is named while its mode could not be loaded. The handlers that change
        // settings empty the name too before they refill.
        prn.DevModePrinter.clear();
    }
}

void frmPrn::setOption(int index)
{
    // Setting an option that is not set raises its click, at once.
    if (!m_option1[index]->isChecked()) {
        m_option1[index]->setChecked(true);
    }
}

void frmPrn::FillPrinterList()
{
    m_list1->clear();
    const PrinterChoice choice = installedPrinterChoice(this);
    m_list1->addItems(choice.names);
    // A negative row means there is none to mark. Marking a row does not change the default
    // printer; only a double click in List1_DblClick() does.
    if (choice.row >= 0) {
        m_list1->setCurrentRow(choice.row);
    }
}

void frmPrn::FillPaperList(const QString& printerName, const QString& port)
{
    const BusyPointer busy;
    // Each fill takes a new number. If fill 4 is adding rows and a click starts fill 5, fill 4
    // finds the counter at 5 when it goes on and gives up.
    const int fill = ++m_paperFills;
    const QList<printers::PaperInfo> papers =
        printers::prn1::driverPapers(printerName, port, state().DevModeBuf);
    const int n = int(papers.size());
    if (n <= 0) {
        // The table keeps its old entries here, but an empty list has no current row, so
        // List2_DblClick() stops before reading them.
        m_list2->clear();
        core::msgBox(printers::prn1::noPapersMessage(printerName), QString(), MsgButtons::Ok,
                     MsgIcon::Information, this);
        return;
    }
    QList<printers::prn1::PaperEntry>& table = printers::prn1::Papers();
    // Sized in full before the loop, so that row i of the list and table[i] describe the same
    // paper from the first row on.
    table = QList<printers::prn1::PaperEntry>(n);
    m_list2->clear();
    for (int i = 0; i < n; ++i) {
        const printers::PaperInfo& paper = papers[i];
        const QString paperName = printers::prn1::PaperFieldToStr(paper.name);
        table[i] = {paperName, paper.width, paper.height};
        auto* item = new QListWidgetItem(
            printers::prn1::paperItemText(paperName, paper.width, paper.height));
        // The driver's paper number travels with the row: SelectDefaultPaper() searches by it and
        // List2_DblClick() passes it on.
        item->setData(Qt::UserRole, int(paper.number));
        m_list2->addItem(item);
        // The operator's clicks are handled while a long list fills.
        QCoreApplication::processEvents();
        // This test has to follow processEvents() directly. A newer fill has replaced the shared
        // table, perhaps with a shorter one, and going on would write old papers into it or past
        // its end.
        if (m_paperFills != fill || m_unloaded) {
            return; // a click filled the list anew meanwhile: that fill stands
        }
    }
    SelectDefaultPaper(n);
}

// Collects the paper numbers in row order, so the row that pickPaper() returns can be used in the
// list as it is. Both the paper chosen earlier and the one in the device mode are offered to it.
void frmPrn::SelectDefaultPaper(int n)
{
    QList<int> numbers;
    for (int i = 0; i < std::min(n, m_list2->count()); ++i) {
        numbers.append(m_list2->item(i)->data(Qt::UserRole).toInt());
    }
    const std::int16_t paperSize = state().DevModeBuf.dmPaperSize;
    const printers::prn1::PaperPick pick =
        printers::prn1::pickPaper(numbers, state().ChosenPaper, paperSize);
    if (pick.row < 0) {
        return;
    }
    m_list2->setCurrentRow(pick.row);
    // The label changes only for a row picked by default; for another pick it keeps the text it
    // had.
    if (pick.byDefault) {
        m_label3->setText(
            printers::prn1::defaultPaperLabel(m_list2->item(pick.row)->text(), paperSize));
    }
}

void frmPrn::Label1_Click()
{
    m_frame2->show();
    m_frame1->hide();
}

// Without a current printer nothing is changed and the view simply goes back to the papers.
// Otherwise prninit() reads the new default printer before the paper frame is shown again.
void frmPrn::List1_DblClick()
{
    const QListWidgetItem* item = m_list1->currentItem();
    const QString text = item ? item->text() : QString();
    if (!text.isEmpty()) {
        printers::print::SetDefaultPrinter(text);
        prninit();
    }
    m_frame2->hide();
    m_frame1->show();
}

void frmPrn::List2_DblClick()
{
    const int k = m_list2->currentRow();
    const QList<printers::prn1::PaperEntry>& table = printers::prn1::Papers();
    // The row is checked against the table as well as for -1, since the list and the table are
    // separate and prninit1() fills the list without touching the table.
    if (k < 0 || k >= table.size()) {
        return;
    }
    const printers::prn1::PaperEntry entry = table[k];
    const auto number = static_cast<std::int16_t>(m_list2->item(k)->data(Qt::UserRole).toInt());
    printers::prn1::SetDefaultPaper(entry.Name, number, entry.Width, entry.Height, this);
    state().DevModePrinter.clear();
    loadSteps();
}

// While PrinterOK is false the click writes no orientation and only reads the printer again.
// Otherwise the change goes straight to the printer, with no further confirmation by the operator.
void frmPrn::Option1_Click(int index)
{
    if (!state().PrinterOK) {
        prninit();
    } else if (index == 0) {
        printers::prn1::SetPortrait(this);
    } else {
        printers::prn1::SetLandscape(this);
    }
}

void frmPrn::XPButton4_Click()
{
    const QString typed = m_text1->text();
    const printers::prn1::CopyCountEntry entry = printers::prn1::copyCountEntry(typed);
    // An empty entry ends silently, while a number out of range returns the focus to the box and
    // shows a message. Both leave the present copy count alone.
    if (entry.blank) {
        return;
    }
    if (entry.outOfRange) {
        m_text1->setFocus();
        core::msgBox(printers::prn1::copyCountRangeMessage(), core::init::programTitle(),
                     MsgButtons::Ok, MsgIcon::Warning, this);
        return;
    }
    if (printers::prn1::SetDefaultCopies(entry.copies)) {
        core::msgBox(QStringLiteral("设置打印份数：") + typed, core::init::programTitle(),
                     MsgButtons::Ok, MsgIcon::None, this);
    }
    printers::prn1::SetPrinterCopies(entry.copies, this);
    // prninit() fills the copy box from this value, so it has to follow the new count or the next
    // refresh would show the old one.
    printers::currentPrinter().Copies = entry.copies;
}

void frmPrn::XPButton5_Click()
{
    const std::optional<core::PrintDialogSettings> chosen =
        core::PrintDialogService::show(printers::prn1::printDialogStart(), this);
    if (chosen) {
        printers::prn1::applyPrintDialogChoice(*chosen, this);
    }
    // Done after a cancelled dialog too, so the window is read afresh either way.
    state().DevModePrinter.clear();
    loadSteps();
}

void frmPrn::XPButton6_Click()
{
    // A modeless window beside an application-modal one gets no input, so the chooser is told how
    // this window is shown.
    frmprn1::showChooser(isShownModally());
}

void frmPrn::XPButton7_Click()
{
    close();
}

QString frmPrn::selectedPaperName() const
{
    const QListWidgetItem* item = m_list2->currentItem();
    return item ? printers::prn1::paperCommandName(item->text()) : QString();
}

// Removes the selected form from the printer after a question. The handle lives in the inner
// block; the refill for a missing selection is only noted there and runs once the handle is gone.
void frmPrn::XPButton1_Click()
{
    printers::Spooler& sp = printers::spooler();
    const QString device = printers::currentPrinter().DeviceName;
    bool refill = false;
    {
        printers::PrinterHandle h(sp, device, printers::PrinterAccess::Use);
        if (!h) {
            return;
        }
        const QString paper = selectedPaperName();
        if (paper.isEmpty()) {
            core::msgBox(noSelection, core::init::programTitle(), MsgButtons::Ok, MsgIcon::Warning,
                         this);
            refill = true;
        } else if (core::msgBox(QStringLiteral("Are you sure you want to permanently remove ") +
                                    paper + QStringLiteral(" from ") + device + QLatin1Char('?'),
                                core::init::programTitle(), MsgButtons::YesNo, MsgIcon::None,
                                this) == core::MsgAnswer::Yes) {
            if (sp.deleteForm(h.get(), paper.toLocal8Bit())) {
                m_list1->clear();
                loadSteps();
                core::msgBox(paper + QStringLiteral(" deleted!"), QStringLiteral("Success!"),
                             MsgButtons::Ok, MsgIcon::Information, this);
            } else {
                // The error code is read while the text is built, before the box opens and other
                // spooler calls can replace it.
                core::msgBox(paper + QStringLiteral(" not deleted!\r\n\r\nError code: ") +
                                 QString::number(sp.lastError()),
                             QStringLiteral("Failure!"), MsgButtons::Ok, MsgIcon::Information,
                             this);
            }
        }
    }
    if (refill) {
        prninit();
    }
}

void frmPrn::XPButton2_Click()
{
    const QString paper = selectedPaperName();
    if (paper.isEmpty()) {
        core::msgBox(noSelection, core::init::programTitle(), MsgButtons::Ok, MsgIcon::Warning,
                     this);
        return;
    }
    ApplyForm(paper);
}

// The form's name is read only after the modal window has unloaded, and emptied after use so that
// it is not applied a second time.
void frmPrn::XPButton3_Click()
{
    frmPaper::loadHidden().showModalUntilUnloaded();
    core::init::ProgramState& program = core::init::state();
    ApplyForm(program.CustomFormName);
    program.CustomFormName.clear();
}

void frmPrn::ApplyForm(const QString& formName)
{
    // A local copy, because XPButton3_Click() passes a reference into the shared program state.
    QString name = formName;
    // A result of 0 is reported as a failure and 2 refreshes the window; any other result leaves
    // it as it is.
    switch (printers::prn1::SelectForm(name, this)) {
    case 0:
        core::msgBox(QStringLiteral("Unable to retrieve From name"),
                     QStringLiteral("Operation halted!"), MsgButtons::Ok, MsgIcon::Warning, this);
        break;
    case 2:
        m_list1->clear();
        loadSteps();
        break;
    default:
        break;
    }
}

// Fills the paper list with the spooler's forms instead of the driver's papers. These rows carry
// no paper number and have no entries in Papers().
void frmPrn::prninit1()
{
    m_label2->setText(printers::prn1::DefaultPaperText());
    m_label2->adjustSize();
    printers::Spooler& sp = printers::spooler();
    {
        printers::PrinterHandle h(sp, printers::currentPrinter().DeviceName,
                                  printers::PrinterAccess::Use);
        // If the printer cannot be opened, the list keeps its former rows.
        if (h) {
            m_list2->clear();
            QList<printers::FormInfo1> forms;
            sp.enumForms(h.get(), &forms);
            for (int i = 0; i < forms.size(); ++i) {
                m_list2->addItem(printers::prn1::formItemText(
                    printers::prn1::PtrToStr(forms[i].pName.constData()), forms[i].cx, forms[i].cy,
                    i + 1));
            }
        }
    }
    m_label1->setText(QStringLiteral("当前默认打印机：") + printers::print::GetDefaultPrinter());
    m_label1->adjustSize();
    const QString list = printers::print::GetPrinterList();
    // Tested before the split, since splitting an empty text gives one empty entry and would add a
    // blank row.
    if (!list.isEmpty()) {
        m_list1->clear();
        m_list1->addItems(list.split(QLatin1Char(';')));
    } else {
        core::msgBox(QStringLiteral("当前设备未安装打印机！"), QStringLiteral("提示"),
                     MsgButtons::Ok, MsgIcon::None, this);
    }
}

} // namespace windows
