#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

class QPageLayout;

namespace printers {

// Lines of text, one list per page, written from the top of each page's
// printable area in the program's font, as a PDF. Empty when the pages cannot
// be drawn: there are none, or no GUI application to give the fonts.
QByteArray textPagesPdf(const QList<QStringList>& pages, const QPageLayout& layout);

} // namespace printers
