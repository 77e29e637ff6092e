/*
 * Shows a timed start-up window and runs one piece of start-up work while it is visible. The
 * constructor lays out the controls and starts the timer; exec then shows the window, queues the
 * work and waits in its own event loop until finished is raised. The timer and a click on the bare
 * surface both close through accept, which ends that loop. Resizing Picture1 is what sizes the
 * animation and starts it, by way of the event filter.
 */
#include "windows/frmSplash.h"

#include "core/ProgramFolder.h"
#include "core/ProgramState.h"
#include "windows/AnimationPlayer.h"
#include "windows/WindowMessageHook.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace windows {

namespace {

// Geometry in pixels (15 twips to the pixel).
constexpr int kWidth = 507;
constexpr int kHeight = 376;
constexpr int kPictureHeight = 329;
// The title starts at y 336, seven pixels below the picture band, which ends at 329. The strip
// left under the band is 376 - 329 = 47 pixels high.
const QPoint kTitlePos(212, 336);

// children() also lists objects that are not widgets, so isWidgetType must be checked before the
// static_cast. Returns null when there is no child widget.
QWidget* firstChildWidget(QWidget* parent)
{
    for (QObject* child : parent->children()) {
        if (child->isWidgetType()) {
            return static_cast<QWidget*>(child);
        }
    }
    return nullptr;
}

} // namespace

// Siblings stack in order of creation, so Picture1 must be made before the animation that covers
// it.
frmSplash::frmSplash(QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint), Picture1(new QWidget(this)),
      ShockwaveFlash1(new AnimationPlayer(this)), Label1(new QLabel(this))
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(core::init::programTitle());
    setFixedSize(kWidth, kHeight);

    Picture1->setObjectName(QStringLiteral("Picture1"));
    // A plain child widget does not paint its own background unless this is set, and the band
    // colour below would not show.
    Picture1->setAutoFillBackground(true);
    QPalette band = Picture1->palette();
    band.setColor(QPalette::Window, band.color(QPalette::Highlight));
    Picture1->setPalette(band);
    Picture1->installEventFilter(this);

    // Beside the band, not inside it; laid over it once the band has its size.
    ShockwaveFlash1->setObjectName(QStringLiteral("ShockwaveFlash1"));
    ShockwaveFlash1->setGeometry(16, 24, 465, 273);

    Label1->setObjectName(QStringLiteral("Label1"));
    QFont font(QStringLiteral("黑体"));
    font.setPointSize(18);
    Label1->setFont(font);
    Label1->setAlignment(Qt::AlignCenter);
    QPalette ink = Label1->palette();
    ink.setColor(QPalette::WindowText, QColor(0, 0, 192));
    Label1->setPalette(ink);
    Label1->installEventFilter(this);

    // Load.
    Label1->setText(QStringLiteral("澄湾禾岚商品吊牌打印系统"));
    // The size depends on both font and text, so this comes after the two are set.
    Label1->adjustSize();
    Label1->move(kTitlePos);
    ShockwaveFlash1->setMovie(core::programPath(QStringLiteral("data/logo.gif")));
    ShockwaveFlash1->setMenu(false);
    ShockwaveFlash1->setLoop(true);
    ShockwaveFlash1->setScaleMode(AnimationPlayer::NoBorder);
    AddWndMsg(firstChildWidget(Picture1), WM_RBUTTONDOWN, init::swallowMsg);

    m_Timer.setObjectName(QStringLiteral("m_Timer"));
    m_Timer.setInterval(CloseAfterMs);
    connect(&m_Timer, &QTimer::timeout, this, &frmSplash::m_Timer_Timer);
    // The time runs from construction, not from show(), so any delay before exec() shortens the
    // display.
    m_Timer.start();

    // Comes after the movie is set, because the resize leads to play(). Qt holds the resize event
    // of a hidden widget back until it is shown, so the animation starts with the window.
    Picture1->setGeometry(0, 0, kWidth, kPictureHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // On a 1920 by 1080 screen at the origin this gives x = (1920 - 507) / 2 = 706 and y =
        // (1080 - 376) / 2 = 352.
        move(area.x() + (area.width() - kWidth) / 2, area.y() + (area.height() - kHeight) / 2);
    }
}

void frmSplash::setWhileShown(std::function<void()> work)
{
    m_whileShown = std::move(work);
}

int frmSplash::exec()
{
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    // The work is taken out of the member before it runs, so the second call below finds nothing
    // and it cannot run twice.
    const auto runWork = [this] {
        if (auto work = std::exchange(m_whileShown, nullptr)) {
            work();
        }
    };
    show();
    // If the window was closed during show(), finished has already been raised and a loop started
    // now would have nothing to end it.
    if (isVisible()) {
        // First thing in the loop, once the window has been drawn.
        QMetaObject::invokeMethod(
            &loop,
            [this, runWork] {
                // Paints at once instead of waiting for a paint event, since the work may hold up
                // this thread.
                repaint();
                runWork();
            },
            Qt::QueuedConnection);
        loop.exec(QEventLoop::DialogExec);
    }
    runWork(); // closed before the loop came to it
    return result();
}

void frmSplash::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Picture1->setGeometry(0, 0, width(), kPictureHeight);
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    // Falls through on purpose: Picture1 still gets its own resize event.
    if (watched == Picture1 && event->type() == QEvent::Resize) {
        Picture1_Resize();
    }
    // The title takes its clicks, so they do not reach the window.
    if (watched == Label1 &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
         event->type() == QEvent::MouseButtonDblClick)) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmSplash::Picture1_Resize()
{
    // The animation is a sibling of the band, so these are window coordinates; they match because
    // the band sits at 0, 0.
    ShockwaveFlash1->setGeometry(0, 0, Picture1->width(), Picture1->height());
    if (!ShockwaveFlash1->isPlaying()) {
        ShockwaveFlash1->play();
    }
}

// A press that a child ignores travels up to this window, so the position is checked against the
// children too. Point (10, 100) lies on the animation and gives false.
bool frmSplash::onOwnSurface(const QPoint& pos) const
{
    return rect().contains(pos) && childAt(pos) == nullptr;
}

void frmSplash::mousePressEvent(QMouseEvent* event)
{
    // Remembers where the press began; a click needs press and release both on the bare surface,
    // so dragging on or off it does not close the splash.
    m_pressedOnSurface =
        event->button() == Qt::LeftButton && onOwnSurface(event->position().toPoint());
    QDialog::mousePressEvent(event);
}

void frmSplash::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressedOnSurface && event->button() == Qt::LeftButton &&
                       onOwnSurface(event->position().toPoint());
    m_pressedOnSurface = false;
    if (click) {
        m_Timer.stop();
        accept();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}

// Only a click or the timer closes the splash, not Escape.
void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own handler would reject the dialog on Escape.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmSplash::m_Timer_Timer()
{
    m_Timer.stop();
    accept();
}

} // namespace windows
