#pragma once

#include "core/FileDialogService.h"

namespace desktop {

// Lets the operator choose an existing file with QFileDialog; none when the
// dialog is cancelled.
std::optional<QString> showOpenFileDialog(const core::FileDialogRequest& request, QWidget* parent);

} // namespace desktop
