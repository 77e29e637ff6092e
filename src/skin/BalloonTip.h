#pragma once

#include <QLabel>

namespace skin {

// A balloon tooltip attached to one widget: yellow with black text, at most
// 80 pixels wide (longer texts wrap), centred below the widget while the
// pointer rests on it. An empty text never shows. It is a child of its
// target, so it goes with it.
class BalloonTip : public QLabel
{
    Q_OBJECT

public:
    BalloonTip(QWidget* target, const QString& message);

    QWidget* target() const { return m_target; }

    // Shows the balloon centred below the target (no-op for an empty text).
    void popUp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_target;
};

} // namespace skin
