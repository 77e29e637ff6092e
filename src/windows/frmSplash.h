#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>

class QLabel;

namespace windows {

class AnimationPlayer;

// The start-up's splash: an animation above the product title, closing
// itself after 10000 ms or at a click on its own surface (the band under the
// animation, outside the title). Shown modally.
class frmSplash : public QDialog
{
    Q_OBJECT

public:
    static constexpr int CloseAfterMs = 10000;

    explicit frmSplash(QWidget* parent = nullptr);

    // Shows the window modally and returns once it has closed. QDialog's own
    // loop never ends for a splash-type window, so this one runs its own.
    int exec() override;

    // Work the start-up does while the splash shows (it opens the order
    // database): run once, after the window is drawn, and before exec()
    // returns in any case.
    void setWhileShown(std::function<void()> work);

    // For tests: the controls and the timer, read only.
    const QWidget* picture() const { return Picture1; }
    const AnimationPlayer* animation() const { return ShockwaveFlash1; }
    const QLabel* title() const { return Label1; }
    const QTimer* timer() const { return &m_Timer; }

public Q_SLOTS:
    // The timer's handler: closes the splash. Public so that tests call it
    // in place of the 10000 ms wait.
    void m_Timer_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Picture1_Resize();
    bool onOwnSurface(const QPoint& pos) const;

    QWidget* Picture1;
    AnimationPlayer* ShockwaveFlash1;
    QLabel* Label1;
    QTimer m_Timer;
    bool m_pressedOnSurface = false;
    std::function<void()> m_whileShown;
};

} // namespace windows
