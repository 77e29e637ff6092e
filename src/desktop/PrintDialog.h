#pragma once

#include "core/PrintDialogService.h"

namespace desktop {

// Qt's print dialog on the printer named in `shown`, set up with its copies,
// orientation, duplex and paper; the settings the operator confirmed, or
// none when the dialog is cancelled.
std::optional<core::PrintDialogSettings> showPrintDialog(const core::PrintDialogSettings& shown,
                                                         QWidget* parent);

} // namespace desktop
