#pragma once

class QWidget;

// What every skinned window's own load does before the skin paints first:
// a white back colour (the skin's body relies on it) and a place in the
// centre of the screen.
namespace skin {

void setWhiteBack(QWidget* window);
void centreOnScreen(QWidget* window);

} // namespace skin
