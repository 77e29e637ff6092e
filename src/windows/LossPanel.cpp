/*
 * Switches one frame between two faces: four radio buttons to choose from, and a label with a
 * total. Ticking a button emits sourceChosen; a receiver can answer with showTotal, which hides
 * the buttons until open brings them back. Both faces untick the buttons, so picking the same
 * source again is a change and is reported again.
 */
#include "windows/LossPanel.h"

#include "import/LossAllowance.h"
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
    Label15 = placeControl<QLabel>(Frame5, "Label15", {510, 360, 195, 315});
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(15.75);
    font.setBold(true);
    font.setItalic(true);
    Label15->setFont(font);
    Label15->setAlignment(Qt::AlignCenter);

    connect(XPButton18, &CommandButton::Click, this, &LossPanel::open);
    // Paired by index with options(), so both must keep one order. The first two buttons share
    // LossFactory: only the caption tells 工厂 from 外发.
    const std::array<std::int16_t, 4> modes{import::LossFactory, import::LossFactory,
                                            import::LossKeyanfang, import::LossLuotang};
    for (std::size_t i = 0; i < modes.size(); ++i) {
        QRadioButton* option = options()[i];
        const std::int16_t mode = modes[i];
        connect(option, &QRadioButton::toggled, this, [this, option, mode](bool ticked) {
            // A tick moving from one exclusive button to another raises toggled on both; only the
            // button that gained it is reported.
            if (ticked) {
                Q_EMIT sourceChosen(mode, option->text());
            }
        });
    }

    // As the load leaves it.
    XPButton18->setCaption(QStringLiteral("打印数量  \r\n   加损"));
    Label15->setText(QStringLiteral("0"));
    Label15->adjustSize();
    Frame5->hide();
}

std::array<QRadioButton*, 4> LossPanel::options() const
{
    return {Option3, Option4, Option5, Option6};
}

void LossPanel::untickAll()
{
    // A ticked option of a group cannot be unticked while it is exclusive.
    for (QRadioButton* option : options()) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void LossPanel::open()
{
    Frame5->show();
    Label15->hide();
    untickAll();
    for (QRadioButton* option : options()) {
        option->show();
    }
}

void LossPanel::showTotal(std::int32_t total)
{
    for (QRadioButton* option : options()) {
        option->hide();
    }
    untickAll();
    Label15->setText(QString::number(total));
    Label15->adjustSize(); // sized to its text, from its left edge
    // The label is a child of Frame5, which is not shown here: the total can be seen only once
    // open has shown the frame.
    Label15->show();
}

} // namespace windows
