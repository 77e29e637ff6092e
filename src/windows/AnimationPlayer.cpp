/*
 * A chosen file becomes a QMovie whose frame changes ask for a repaint, and the paint scales the
 * current frame to the widget and centres it. The wish to play is kept apart from the movie, so
 * setMovie() and play() work in either order. A null movie stands for a file that could not be
 * used; playing, painting and the state queries test for it.
 */
#include "windows/AnimationPlayer.h"

#include <QMouseEvent>
#include <QMovie>
#include <QPainter>

namespace windows {

AnimationPlayer::AnimationPlayer(QWidget* parent) : QWidget(parent) {}

AnimationPlayer::~AnimationPlayer() = default;

void AnimationPlayer::setMovie(const QString& file)
{
    m_file = file;
    // The old movie goes first, so an invalid new file leaves no picture instead of the previous
    // one.
    m_movie.reset();
    auto movie = std::make_unique<QMovie>(file);
    if (movie->isValid()) {
        m_movie = std::move(movie);
        connect(m_movie.get(), &QMovie::frameChanged, this, [this] { update(); });
        connect(m_movie.get(), &QMovie::finished, this, &AnimationPlayer::onFinished);
        if (m_wantPlay) {
            m_movie->start();
        }
    }
    update();
}

void AnimationPlayer::setMenu(bool enabled)
{
    setContextMenuPolicy(enabled ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}

void AnimationPlayer::setScaleMode(int mode)
{
    m_scaleMode = mode;
    update();
}

bool AnimationPlayer::isPlaying() const
{
    return m_movie ? m_movie->state() == QMovie::Running : false;
}

void AnimationPlayer::play()
{
    // Remembered, so that a file named after play() starts too.
    m_wantPlay = true;
    if (m_movie && m_movie->state() != QMovie::Running) {
        m_movie->start();
    }
}

bool AnimationPlayer::hasPicture() const
{
    return m_movie != nullptr;
}

void AnimationPlayer::onFinished()
{
    // QMovie reports its end only when the file's own loop count runs out; a file that repeats
    // endlessly by itself never gets here and sends no restarted().
    if (m_loop && m_movie) {
        m_movie->start();
        Q_EMIT restarted();
    }
}

void AnimationPlayer::paintEvent(QPaintEvent*)
{
    if (!m_movie) {
        return;
    }
    const QPixmap frame = m_movie->currentPixmap();
    if (frame.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSize size = frame.size();
    // A 100x50 frame in a 200x200 widget becomes 400x200 with NoBorder, placed at x = -100 and cut
    // at the sides; otherwise it becomes 200x100 at y = 50 with empty bands.
    if (m_scaleMode == NoBorder) {
        size.scale(this->size(), Qt::KeepAspectRatioByExpanding);
    } else {
        size.scale(this->size(), Qt::KeepAspectRatio);
    }
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.drawPixmap(target, frame);
}

void AnimationPlayer::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void AnimationPlayer::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void AnimationPlayer::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

} // namespace windows
