/*
 * Places three buttons on the window, which owns them, and passes each click on as a signal of its
 * own, so that the listener does the work and need not know the buttons.
 */
#include "windows/SaveButtons.h"

#include "windows/Twips.h"

namespace windows {

SaveButtons::SaveButtons(QWidget* window)
{
    XPButton5 = placeControl<CommandButton>(window, "XPButton5", {8400, 720, 735, 375},
                                            QStringLiteral("保存"));
    XPButton15 = placeControl<CommandButton>(window, "XPButton15", {9120, 720, 735, 375},
                                             QStringLiteral("另存"));
    XPButton19 = placeControl<CommandButton>(window, "XPButton19", {9840, 720, 735, 375},
                                             QStringLiteral("删除"));
    connect(XPButton5, &CommandButton::Click, this, &SaveButtons::saveClicked);
    connect(XPButton15, &CommandButton::Click, this, &SaveButtons::saveAsClicked);
    connect(XPButton19, &CommandButton::Click, this, &SaveButtons::deleteClicked);

    // As the load leaves them.
    XPButton19->hide();
}

// Changes visibility alone; the click stays connected while the button is hidden.
void SaveButtons::setDeleteShown(bool shown)
{
    XPButton19->setVisible(shown);
}

} // namespace windows
