/*
 * Builds the four tick boxes and the confirm button, and lets a change of one box untick others
 * through the toggled signals. The setters take the same path as a click, so one call may change
 * several boxes before it returns. Setting a box to the value it already has sends no signal,
 * which is what ends the chain. A caller that sets several boxes should therefore change 编辑格式
 * first, or its handler clears what was set before.
 */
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
    // Check4 has no handler of its own; Check3_Click only unticks it, and nothing here ticks it
    // again.
    Check4->setChecked(true);
    XPButton6 = placeControl<CommandButton>(window, "XPButton6", {10200, 5160, 1095, 735},
                                            QStringLiteral("确认"));
    // As the load leaves it.
    XPButton6->setEnabled(false);

    // toggled, not clicked: a value set from code is handled as a click.
    connect(Check1, &QCheckBox::toggled, this, &PrintOptions::Check1_Click);
    connect(Check2, &QCheckBox::toggled, this, &PrintOptions::allChanged);
    connect(Check3, &QCheckBox::toggled, this, &PrintOptions::Check3_Click);
    connect(XPButton6, &CommandButton::Click, this, &PrintOptions::confirmClicked);
}

void PrintOptions::Check1_Click()
{
    // If Check3 was ticked, this runs Check3_Click before returning, which unticks Check1 as well:
    // from 编辑格式 ticked, ticking 打印样张 leaves all four unticked.
    Check3->setChecked(false);
}

void PrintOptions::Check3_Click()
{
    Check1->setChecked(false);
    // When Check2 was ticked, allChanged goes out from inside this call, so a directly connected
    // slot still sees Check4 as it was.
    Check2->setChecked(false);
    Check4->setChecked(false);
}

bool PrintOptions::confirmEnabled() const
{
    // Also false while a parent widget is disabled, since Qt counts the parents in.
    return XPButton6->isEnabled();
}

void PrintOptions::setConfirmEnabled(bool enabled)
{
    XPButton6->setEnabled(enabled);
}

bool PrintOptions::sample() const
{
    return Check1->isChecked();
}

bool PrintOptions::all() const
{
    return Check2->isChecked();
}

bool PrintOptions::edit() const
{
    return Check3->isChecked();
}

bool PrintOptions::paperCheck() const
{
    return Check4->isChecked();
}

void PrintOptions::setSample(bool ticked)
{
    Check1->setChecked(ticked);
}

void PrintOptions::setAll(bool ticked)
{
    Check2->setChecked(ticked);
}

void PrintOptions::setEdit(bool ticked)
{
    Check3->setChecked(ticked);
}

void PrintOptions::setPaperCheck(bool ticked)
{
    Check4->setChecked(ticked);
}

} // namespace windows
