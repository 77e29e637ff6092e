#include "windows/LossPanel.h"

#include "windows/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>

namespace windows {

LossPanel::LossPanel(QWidget* window)
{
    XPButton18 = placeControl<CommandButton>(window, "XPButton18", {240, 5280, 1215, 495});
    Frame5 = placeControl<QFrame>(window, "Frame5", {240, 3840, 1215, 1455});
    Frame5->setAutoFillBackground(true);
    Frame5->setBackgroundRole(QPalette::Button);
    Option3 =
        placeControl<QRadioButton>(Frame5, "Option3", {240, 240, 855, 255}, QStringLiteral("工厂"));
    Option4 =
        placeControl<QRadioButton>(Frame5, "Option4", {240, 480, 735, 255}, QStringLiteral("外发"));
    Option5 = placeControl<QRadioButton>(Frame5, "Option5", {240, 720, 855, 255},
                                         QStringLiteral("柯岩坊"));
    Option6 =
        placeControl<QRadioButton>(Frame5, "Option6", {240, 960, 855, 255}, QStringLiteral("洛棠"));
    Label15 = placeControl<QLabel>(Frame5, "Label15", {510, 360, 195, 315}, QStringLiteral("0"));
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(15.75);
    font.setBold(true);
    font.setItalic(true);
    Label15->setFont(font);
    Label15->setAlignment(Qt::AlignCenter);

    // As the load leaves it.
    XPButton18->setCaption(QStringLiteral("打印数量  \r\n   加损"));
    Frame5->hide();
}

} // namespace windows
