#include "desktop/Dialogs.h"

#include "core/FileDialogService.h"
#include "core/MessageBoxService.h"
#include "desktop/FileDialog.h"
#include "desktop/MessageBoxDialog.h"
#include "desktop/QtTranslation.h"

namespace desktop {

void installDialogs()
{
    // Without the translation the buttons read English; the boxes still work.
    installQtTranslation();
    core::MessageBoxService::setAnswerer(showMessageBox);
    core::FileDialogService::setAnswerer(showOpenFileDialog);
}

} // namespace desktop
