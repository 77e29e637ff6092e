#pragma once

class QListWidget;

namespace windows::Load {

// Empties the list, then adds the names of the installed font families.
void fillFonts(QListWidget* list);

} // namespace windows::Load
