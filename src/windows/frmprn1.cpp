/*
 * Lets the operator choose a printer, a paper and an orientation, and writes each choice into the
 * shared printer state as it is made. Choosing a printer loads its device settings into state(),
 * which then feed the paper list, and the paper picked from that list is stored in turn. Choices
 * made in code go through setListIndex, so they follow the same path as the operator's. Filling
 * the papers handles pending events, so the window can be closed halfway; m_unloaded tells the
 * filling code to stop.
 */
#include "windows/frmprn1.h"

#include "core/MessageBoxService.h"
#include "printers/CurrentPrinter.h"
#include "printers/PaperList.h"
#include "printers/PrinterDefaults.h"
#include "printers/Prn1State.h"
#include "printers/Spooler.h"
#include "printers/SpoolerTexts.h"
#include "skin/MemberWindow.h"
#include "skin/SkinnedForm.h"
#include "windows/BringToFront.h"
#include "windows/BusyPointer.h"
#include "windows/PrinterChoice.h"
#include "windows/Twips.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace windows {

using printers::prn1::state;

namespace {

// Set by the constructor and cleared by unload(). Deletion on close happens later than the close
// itself, so this is already null while the old window still awaits deletion.
frmprn1* s_loaded = nullptr;

QComboBox* comboBox(QWidget* window, const char* name, const QRect& place)
{
    auto* combo = placeControl<QComboBox>(window, name, place);
    combo->setEditable(true);
    // Typed text stays text: it adds, completes and selects nothing.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    // Stands in the field until a row is chosen.
    combo->setEditText(QStringLiteral("Combo1"));
    return combo;
}

// Swallows Enter in a combo's text, where the combo would take a typed name
// as a choice.
class TypedTextStaysText : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning true stops the key before the line edit sees it. Everything else, typing included,
    // passes through.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            return key == Qt::Key_Return || key == Qt::Key_Enter;
        }
        return false;
    }
};

} // namespace

frmprn1::frmprn1()
{
    setObjectName(QStringLiteral("frmprn1"));
    setWindowTitle(QStringLiteral("ROForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(6720), twips(4650));
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(9);
    setFont(font);

    m_label1 =
        placeControl<QLabel>(this, "Label1", {240, 480, 1455, 375}, QStringLiteral("打印机："));
    m_cboPrinter[0] = comboBox(this, "cboPrinter(0)", {1920, 480, 3975, 300});
    m_label2 =
        placeControl<QLabel>(this, "Label2", {240, 960, 1455, 375}, QStringLiteral("打印方向："));
    m_option1 = placeControl<QRadioButton>(this, "Option1", {1920, 960, 1695, 375});
    m_option1->setText(QStringLiteral("纵向"));
    m_option2 = placeControl<QRadioButton>(this, "Option2", {3840, 960, 1695, 375});
    m_option2->setText(QStringLiteral("横向"));
    auto* options = new QButtonGroup(this);
    options->addButton(m_option1);
    options->addButton(m_option2);
    // Switching buttons raises toggled on both, once with false and once with true; the test lets
    // only the newly checked one act.
    connect(m_option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            Option1_Click();
        }
    });
    connect(m_option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            Option2_Click();
        }
    });
    m_label3 =
        placeControl<QLabel>(this, "Label3", {240, 1440, 1455, 375}, QStringLiteral("打印纸张"));
    m_cboPrinter[1] = comboBox(this, "cboPrinter(1)", {1920, 1440, 2415, 300});
    m_text1 = placeControl<QLineEdit>(this, "Text1", {4440, 1440, 1455, 270});
    m_text1->setText(QStringLiteral("Text1"));
    auto* typing = new TypedTextStaysText(this);
    for (int i = 0; i < 2; ++i) {
        m_cboPrinter[i]->lineEdit()->installEventFilter(typing);
        // activated covers the operator's choices only; setListIndex calls the handler itself for
        // the rest.
        connect(m_cboPrinter[i], &QComboBox::activated, this, [this, i] { cboPrinter_Click(i); });
    }

    // Set before the load steps because they can handle events: a request for the chooser arriving
    // meanwhile finds this window and does not build a second one.
    s_loaded = this;
    // The load steps.
    skin::setWhiteBack(this);
    skin::centreOnScreen(this);
    FillPrinterCombo();
    const printers::CurrentPrinter& current = printers::currentPrinter();
    // With no current printer, portrait is taken; otherwise only an Orientation of 1 is, and any
    // other value checks Option2. The connections above must exist by now for the check to take
    // effect.
    const bool portrait = current.DeviceName.isEmpty() || current.Orientation == 1;
    (portrait ? m_option1 : m_option2)->setChecked(true); // raises its click

    m_skin = new skin::SkinnedForm(this);
}

frmprn1::~frmprn1()
{
    // Covers deletion without a close; after a close this call returns at once.
    unload();
}

frmprn1& frmprn1::showChooser(bool modal)
{
    if (!s_loaded) {
        new frmprn1; // deletes itself when closed; s_loaded names it
    }
    frmprn1& window = *s_loaded;
    const Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
    // Modality changes only on a hidden window. A modal chooser stays modal:
    // while it is open nothing else can ask for it.
    if (window.windowModality() == Qt::NonModal && wanted != Qt::NonModal) {
        // Hiding is undone by bringToFront below. A chooser opened without modality and then asked
        // for modally is hidden, made modal and shown again as the same window with its contents
        // kept.
        window.hide();
        window.setWindowModality(wanted);
    }
    bringToFront(&window);
    return window;
}

frmprn1* frmprn1::loaded()
{
    return s_loaded;
}

void frmprn1::unload()
{
    // Reached from both closeEvent and the destructor, so only the first call acts.
    if (m_unloaded) {
        return;
    }
    m_unloaded = true;
    if (s_loaded == this) {
        s_loaded = nullptr;
    }
}

void frmprn1::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // A refused close leaves the window loaded and registered.
    if (event->isAccepted()) {
        unload();
    }
}

// Selects a row as the operator would. setCurrentIndex does not raise activated, so the handler is
// called directly; an index of -1 only clears the selection, since the handler then returns early.
void frmprn1::setListIndex(int combo, int index)
{
    QComboBox* box = m_cboPrinter[combo];
    box->setCurrentIndex(index);
    cboPrinter_Click(combo);
}

void frmprn1::FillPrinterCombo()
{
    QComboBox* box = m_cboPrinter[0];
    box->clear();
    const PrinterChoice choice = installedPrinterChoice(this);
    box->addItems(choice.names);
    box->setCurrentIndex(-1); // the combo's own pick of the first item is no choice
    // A negative row means no printer to preselect: the handler is not run and no papers are
    // listed.
    if (choice.row >= 0) {
        setListIndex(0, choice.row);
    }
}

void frmprn1::cboPrinter_Click(int index)
{
    QComboBox* box = m_cboPrinter[index];
    const int selected = box->currentIndex();
    if (selected < 0) {
        return;
    }
    printers::prn1::Prn1State& prn = state();
    if (index == 1) {
        // The row's data is the paper number, not its position. Choosing a row whose number is 9
        // stores 9 and shows "9" in Text1, whatever row it is on.
        prn.ChosenPaper = static_cast<std::int16_t>(box->itemData(selected).toInt());
        m_text1->setText(QString::number(prn.ChosenPaper));
        return;
    }
    const QString name = box->itemText(selected);
    // Must succeed before the papers are filled, because FillPaperCombo reads the DevModeBuf that
    // this call loads.
    if (printers::prn1::LoadPrinterDevMode(name, prn.DevModePrinter, prn.DevModeBuf)) {
        FillPaperCombo(prn.DevModePrinter, printers::spooler().portName(name));
    } else {
        prn.DevModePrinter.clear();
        // Runs this handler again with no row selected, which returns at the check above, so the
        // recursion stops after one step.
        setListIndex(0, -1);
    }
}

void frmprn1::FillPaperCombo(const QString& printerName, const QString& port)
{
    const BusyPointer busy;
    QComboBox* box = m_cboPrinter[1];
    const QList<printers::PaperInfo> papers =
        printers::prn1::driverPapers(printerName, port, state().DevModeBuf);
    const int n = int(papers.size());
    if (n <= 0) {
        // Emptied before the message so that papers of the previous printer are not offered for
        // this one. ChosenPaper keeps its value.
        box->clear();
        core::msgBox(printers::prn1::noPapersMessage(printerName), QString(), core::MsgButtons::Ok,
                     core::MsgIcon::Information, this);
        return;
    }
    box->clear();
    for (int i = 0; i < n; ++i) {
        box->addItem(printers::prn1::PaperFieldToStr(papers[i].name), int(papers[i].number));
        // Adding to an empty combo makes the first item current, so the selection is cleared once,
        // after row 0; later additions leave it alone.
        if (i == 0) {
            box->setCurrentIndex(-1);
        }
        // Keeps the window responsive during a long list, at the price that the operator can act
        // in the middle of it. After a close, the loop ends without touching the combo again.
        QCoreApplication::processEvents();
        if (m_unloaded) {
            return;
        }
    }
    SelectComboPaper(n);
}

void frmprn1::SelectComboPaper(int n)
{
    QComboBox* box = m_cboPrinter[1];
    QList<int> numbers;
    // Events handled during filling may have changed the list, so n is capped at the rows present.
    for (int i = 0; i < std::min(n, box->count()); ++i) {
        numbers.append(box->itemData(i).toInt());
    }
    // The numbers are gathered in row order, so the returned row is also the combo's row. The
    // choice weighs the paper chosen earlier and the one in the printer's loaded settings.
    const printers::prn1::PaperPick pick =
        printers::prn1::pickPaper(numbers, state().ChosenPaper, state().DevModeBuf.dmPaperSize);
    if (pick.row >= 0) {
        // Goes through the handler, so ChosenPaper and Text1 follow the preselected paper as well.
        setListIndex(1, pick.row);
    }
}

// Also runs while the window loads, when the constructor checks the button, so opening the chooser
// already applies an orientation.
void frmprn1::Option1_Click()
{
    printers::prn1::SetPortrait(this);
}

void frmprn1::Option2_Click()
{
    printers::prn1::SetLandscape(this);
}

} // namespace windows
