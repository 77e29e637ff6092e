/*
 * Refills a list widget with the font family names; a null list is ignored.
 */
#include "windows/FontList.h"

#include <QFontDatabase>
#include <QListWidget>

namespace windows::Load {

void fillFonts(QListWidget* list)
{
    if (!list) {
        return;
    }
    list->clear();
    list->addItems(QFontDatabase::families());
}

} // namespace windows::Load
