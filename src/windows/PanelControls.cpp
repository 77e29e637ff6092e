/*
 * Makes bold fonts and caption labels and moves the focus; the functions keep no state and can be
 * called in any order.
 */
#include "windows/PanelControls.h"

#include "windows/Twips.h"

#include <QLabel>

namespace windows {

QFont boldFont(const QString& family, double points)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

QLabel* placeCaption(QWidget* parent, const char* name, const QString& text,
                     const QRect& twipsPlace, bool bold)
{
    auto* label = placeControl<QLabel>(parent, name, twipsPlace, text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (bold) {
        // Starts from the label's own font, so its family and size stay as they were.
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

void moveFocusWithin(const QWidget* window, QWidget* widget)
{
    // isVisibleTo leaves out whether `window` itself is on screen, so the focus can be placed
    // before it is shown.
    if (widget && widget->isVisibleTo(window) && widget->isEnabled()) {
        widget->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace windows
