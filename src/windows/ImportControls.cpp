#include "windows/ImportControls.h"

#include "windows/Twips.h"

#include <QLabel>

namespace windows {

ImportControls::ImportControls(QWidget* window)
{
    XPButton13 = placeControl<CommandButton>(window, "XPButton13", {3840, 720, 855, 375},
                                             QStringLiteral("选择文件"));
    Gbar = placeControl<QLabel>(window, "Gbar", {6240, 720, 2295, 375});
    Gbar->setFrameShape(QFrame::Box);
    Gbar->setAutoFillBackground(true);
    Gbar->setBackgroundRole(QPalette::HighlightedText);
    Gbar0 = placeControl<QLabel>(window, "Gbar0", {6240, 720, 0, 255});
    Gbar0->setAutoFillBackground(true);
    QPalette green = Gbar0->palette();
    green.setColor(QPalette::Window, QColor(0, 255, 0));
    Gbar0->setPalette(green);

    // As the load leaves them.
    XPButton13->hide();
    Gbar->hide();
    Gbar0->hide();
}

void ImportControls::showChooseFile()
{
    XPButton13->show();
}

void ImportControls::placeProgress(const QPoint& corner)
{
    Gbar->move(corner);
    Gbar0->setGeometry(Gbar->x() + 1, Gbar->y() + 5, 0, Gbar0->height());
}

} // namespace windows
