#include "desktop/Dialogs.h"

#include "core/FileDialogService.h"
#include "core/MessageBoxService.h"
#include "core/PrintDialogService.h"
#include "desktop/FileDialog.h"
#include "desktop/MessageBoxDialog.h"
#include "desktop/PrintDialog.h"

namespace desktop {

void installDialogs()
{
    core::MessageBoxService::setAnswerer(showMessageBox);
    core::FileDialogService::setAnswerer(showOpenFileDialog);
    core::PrintDialogService::setAnswerer(showPrintDialog);
}

} // namespace desktop
