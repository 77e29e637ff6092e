#pragma once

#include <QPushButton>

// The command buttons of the main window. Containers set only Enabled,
// Visible and the caption, and handle only the click.
using CommandButton = QPushButton;
