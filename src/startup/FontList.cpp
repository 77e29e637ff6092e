/*
 * Replaces a list widget's entries with Qt's font families; a null list is ignored.
 */
#include "startup/FontList.h"

#include <QFontDatabase>
#include <QListWidget>

namespace Load {

void fillFonts(QListWidget* list)
{
    if (!list) {
        return;
    }
    list->clear();
    list->addItems(QFontDatabase::families());
}

} // namespace Load
