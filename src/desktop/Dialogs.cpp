#include "desktop/Dialogs.h"

#include "core/MessageBoxService.h"
#include "desktop/MessageBoxDialog.h"

namespace desktop {

void installDialogs()
{
    core::MessageBoxService::setAnswerer(showMessageBox);
}

} // namespace desktop
