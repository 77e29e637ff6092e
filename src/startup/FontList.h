#pragma once

class QListWidget;

namespace Load {

// Empties the list, then adds the names of the installed font families.
void fillFonts(QListWidget* list);

} // namespace Load
