#include "desktop/Dialogs.h"

#include "core/FileDialogService.h"
#include "core/MessageBoxService.h"
#include "desktop/FileDialog.h"
#include "desktop/MessageBoxDialog.h"

namespace desktop {

void installDialogs()
{
    core::MessageBoxService::setAnswerer(showMessageBox);
    core::FileDialogService::setAnswerer(showOpenFileDialog);
}

} // namespace desktop
