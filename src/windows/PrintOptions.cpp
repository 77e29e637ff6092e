#include "windows/PrintOptions.h"

#include "windows/Twips.h"

#include <QCheckBox>
#include <QGroupBox>

namespace windows {

PrintOptions::PrintOptions(QWidget* window)
{
    Frame1 =
        placeControl<QGroupBox>(window, "Frame1", {7800, 5040, 2295, 1095}, QStringLiteral("选择"));
    Check1 = placeControl<QCheckBox>(Frame1, "Check1", {120, 300, 1035, 255},
                                     QStringLiteral("打印样张"));
    Check2 = placeControl<QCheckBox>(Frame1, "Check2", {1200, 300, 1035, 255},
                                     QStringLiteral("打印全部"));
    Check3 = placeControl<QCheckBox>(Frame1, "Check3", {120, 660, 1035, 255},
                                     QStringLiteral("编辑格式"));
    Check4 = placeControl<QCheckBox>(Frame1, "Check4", {1200, 660, 1035, 255},
                                     QStringLiteral("纸张确认"));
    Check4->setChecked(true);
    XPButton6 = placeControl<CommandButton>(window, "XPButton6", {10200, 5160, 1095, 735},
                                            QStringLiteral("确认"));
    // As the load leaves it.
    XPButton6->setEnabled(false);
}

bool PrintOptions::confirmEnabled() const
{
    return XPButton6->isEnabled();
}

void PrintOptions::setConfirmEnabled(bool enabled)
{
    XPButton6->setEnabled(enabled);
}

} // namespace windows
