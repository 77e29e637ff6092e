#pragma once

#include <QLine>
#include <QList>
#include <QWidget>

namespace windows {

// Thin lines drawn on the window body (the grid's frame lines), under every
// control and transparent to the mouse.
class LineShapes : public QWidget
{
    Q_OBJECT

public:
    explicit LineShapes(QWidget* parent = nullptr);

    void setLines(const QList<QLine>& lines);
    const QList<QLine>& lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QLine> m_lines;
};

} // namespace windows
