#pragma once

#include "skin/XPButton.h"

// The command buttons of the main window. Containers set only Enabled,
// Visible and the caption, and handle only the click (XPButton::Click).
using CommandButton = XPButton;
