#pragma once

#include "core/MessageBoxService.h"

namespace desktop {

// Shows the box to the operator with QMessageBox and waits for the answer.
core::MsgAnswer showMessageBox(const core::MessageRequest& request, QWidget* parent);

} // namespace desktop
