#include "desktop/Dialogs.h"

#include "core/FileDialogService.h"
#include "core/MessageBoxService.h"
#include "core/PrintDialogService.h"
#include "desktop/FileDialog.h"
#include "desktop/MessageBoxDialog.h"
#include "desktop/PrintDialog.h"
#include "desktop/QtTranslation.h"

namespace desktop {

void installDialogs()
{
    // Without the translation the buttons read English; the boxes still work.
    installQtTranslation();
    core::MessageBoxService::setAnswerer(showMessageBox);
    core::FileDialogService::setAnswerer(showOpenFileDialog);
    core::PrintDialogService::setAnswerer(showPrintDialog);
}

} // namespace desktop
