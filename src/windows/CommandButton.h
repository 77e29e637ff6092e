#pragma once

#include "skin/XPButton.h"

namespace windows {

// The command buttons of the main window. Containers set only Enabled,
// Visible and the caption, and handle only the click (skin::XPButton::Click).
using CommandButton = skin::XPButton;

} // namespace windows
