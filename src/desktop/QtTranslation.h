#pragma once

namespace desktop {

// Makes Qt's own texts (the standard buttons 是/否/确定/取消, a text box's
// menu) Chinese with Qt's translation. Installed once; false when the
// translation is not installed on the machine, and Qt then speaks English.
bool installQtTranslation();

} // namespace desktop
