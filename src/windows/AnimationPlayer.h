#pragma once

#include <QWidget>

#include <memory>

class QMovie;

namespace windows {

// Plays an animated picture (what QMovie reads: GIF) over its whole area.
// Stands in for the splash's animation control, with its members: the file,
// the player's own menu, looping, the scale mode and play. A missing or
// unreadable file leaves the area empty. Clicks stop here: a click on the
// animation is not a click on the window under it.
class AnimationPlayer : public QWidget
{
    Q_OBJECT

public:
    // Scale mode 1: fill the area keeping the proportions, cutting what runs over.
    static constexpr int NoBorder = 1;

    explicit AnimationPlayer(QWidget* parent = nullptr);
    ~AnimationPlayer() override;

    void setMovie(const QString& file);
    QString movie() const { return m_file; }
    void setMenu(bool enabled);
    void setLoop(bool loop) { m_loop = loop; }
    bool loop() const { return m_loop; }
    void setScaleMode(int mode);
    int scaleMode() const { return m_scaleMode; }

    bool isPlaying() const;
    void play();
    // Whether a picture is shown at all (false: the file is missing or bad).
    bool hasPicture() const;

Q_SIGNALS:
    // Started again from the first frame after reaching the end.
    void restarted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void onFinished();

    std::unique_ptr<QMovie> m_movie;
    QString m_file;
    bool m_loop = false;
    bool m_wantPlay = false;
    int m_scaleMode = 0;
};

} // namespace windows
