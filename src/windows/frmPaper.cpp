/*
 * Polls the current printer, shows its state and jobs, and closes once neither the queue nor the
 * pending-job hook reports work. Construction runs Form_Load(), which raises PaperBusy, fills the
 * text and starts the timer; from then on Timer1_Timer() drives the window. Closing leads through
 * closeEvent() to unload(), which lowers PaperBusy and emits the signal that ends
 * showModalUntilUnloaded(). The static functions share one instance through s_loaded, while the
 * hook and the clock are kept outside it and so outlast each window.
 */
#include "windows/frmPaper.h"

#include "core/Clock.h"
#include "core/ProgramState.h"
#include "printers/PrinterDefaults.h"
#include "printers/PrinterStatus.h"
#include "skin/MemberWindow.h"
#include "skin/SkinImage.h"
#include "skin/SkinnedForm.h"
#include "windows/Twips.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTextLayout>

namespace windows {

namespace {

// Not an owner: the window deletes itself on closing, and unload() resets this pointer before
// that.
frmPaper* s_loaded = nullptr;
core::Clock* s_clock = nullptr;

// A function-local static is built at its first use, so the hook can be set at any point of the
// program's start.
std::function<bool()>& pendingJobHook()
{
    static std::function<bool()> hook;
    return hook;
}

constexpr int TickMs = 2000;

// The headline is laid out one em to the line, the pitch of 宋体 that its
// height was made for: it holds a job's six lines of progress, which the
// taller lines of the face standing in for 宋体 would cut.
class HeadlineLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        const QRect area = contentsRect();
        const QFontMetricsF metrics(font());
        // The font is set in points; QFontInfo gives the pixel size of the face really in use.
        const qreal pitch = QFontInfo(font()).pixelSize();
        // Each line's face height, centred on its em.
        qreal top = area.top() + (pitch - metrics.height()) / 2;
        QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        for (QString paragraph : text().split(QLatin1Char('\n'))) {
            if (paragraph.endsWith(QLatin1Char('\r'))) {
                paragraph.chop(1); // CR LF is one break
            }
            QTextLayout layout(paragraph, font());
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                // A line has no extent until its width is set, and the next createLine() continues
                // from where this one ended.
                line.setLineWidth(area.width());
                line.setPosition(QPointF(area.left(), top));
                // With an em of 16 pixels and a face height of 20, the first line starts 2 pixels
                // above the area and the second at 14, so neighbouring lines overlap by 4 pixels.
                top += pitch;
            }
            layout.endLayout();
            layout.draw(&painter, QPointF(0, 0));
        }
    }
};

} // namespace

frmPaper::frmPaper() : m_label1(new HeadlineLabel(this)), m_label2(new QLabel(this))
{
    setObjectName(QStringLiteral("frmPaper"));
    setWindowTitle(QStringLiteral("打印机状态"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(7005), twips(5325));
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(9);
    setFont(font);

    m_label1->setObjectName(QStringLiteral("Label1(0)"));
    m_label1->setText(QStringLiteral("名称："));
    m_label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_label1->setWordWrap(true);
    QFont headline(QStringLiteral("宋体"));
    headline.setPointSizeF(12);
    headline.setBold(true);
    m_label1->setFont(headline);
    m_label1->setGeometry(twipsRect(360, 720, 6255, 1455));

    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label2->setWordWrap(true);
    m_label2->setGeometry(twipsRect(360, 2280, 6255, 2535));

    // The clock is chosen here once, and the timer must exist before Form_Load() starts it.
    m_timer1 = (s_clock ? *s_clock : core::systemClock()).newTimer([this] { Timer1_Timer(); });

    Form_Load();
    m_skin = new skin::SkinnedForm(this);
    // A window the print run waits on stays where it is: minimising it would
    // leave a modal wait with nothing on the screen to close.
    m_skin->setMinimiseOnClick(false);
}

// Covers a window deleted without being closed: PaperBusy must still fall, or the print run would
// go on waiting.
frmPaper::~frmPaper()
{
    if (s_loaded == this) {
        unload();
    }
}

void frmPaper::Form_Load()
{
    skin::setWhiteBack(this);
    skin::centreOnScreen(this);
    core::init::state().PaperBusy = true;
    showStatus();
    m_timer1->start(TickMs);
}

void frmPaper::showStatus()
{
    QString statusText;
    QString jobText;
    printers::prn1::GetPrinterStatus(statusText, jobText);
    m_label2->setText(statusText + QLatin1Char('\n') + QLatin1Char('\r') + jobText);
}

// Each tick disables the close image, also after enableWatch() has enabled it.
void frmPaper::Timer1_Timer()
{
    showStatus();
    m_skin->Imclose()->setEnabled(false);
    const auto& hook = pendingJobHook();
    // Any count but 0 keeps the window open, a negative one too. The hook is asked only when the
    // queue is empty.
    if (printers::prn1::PrinterJobCount() != 0 || (hook && hook())) {
        return;
    }
    close();
}

// Reached from both closeEvent() and the destructor; the flag lets the steps run once. s_loaded is
// reset before the signal, so a receiver that loads the window again gets a new one.
void frmPaper::unload()
{
    if (m_unloaded) {
        return;
    }
    m_unloaded = true;
    m_timer1->stop();
    if (s_loaded == this) {
        s_loaded = nullptr;
    }
    core::init::state().PaperBusy = false;
    Q_EMIT unloaded();
}

void frmPaper::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // A refused close leaves the window loaded, with its timer running and PaperBusy still set.
    if (event->isAccepted()) {
        unload();
    }
}

frmPaper& frmPaper::loadHidden()
{
    if (!s_loaded) {
        s_loaded = new frmPaper; // deletes itself when closed
    }
    return *s_loaded;
}

frmPaper& frmPaper::load()
{
    frmPaper& window = loadHidden();
    window.show();
    window.raise();
    window.activateWindow();
    return window;
}

frmPaper* frmPaper::loaded()
{
    return s_loaded;
}

void frmPaper::setHeadline(const QString& text)
{
    loadHidden().m_label1->setText(text);
}

void frmPaper::setPendingJobHook(std::function<bool()> hook)
{
    pendingJobHook() = std::move(hook);
}

void frmPaper::setClock(core::Clock* clock)
{
    s_clock = clock;
}

void frmPaper::enableWatch()
{
    if (!m_timer1->isActive()) {
        m_timer1->start(TickMs);
    }
    m_skin->Imclose()->setEnabled(true);
}

// An unloaded window returns at once, since its signal will not come again to end the loop.
// Nothing after exec() touches the window, which deletes itself when closed.
void frmPaper::showModalUntilUnloaded()
{
    if (m_unloaded) {
        return;
    }
    QEventLoop wait;
    connect(this, &frmPaper::unloaded, &wait, &QEventLoop::quit);
    if (isVisible() && windowModality() != Qt::ApplicationModal) {
        hide(); // modality changes only on a hidden window
    }
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    wait.exec();
}

QString frmPaper::headline() const
{
    return m_label1->text();
}

bool frmPaper::timerRunning() const
{
    return m_timer1->isActive();
}

} // namespace windows
