/*
 * Draws lines of text into a PDF held in memory. textPagesPdf sets resolution and layout before
 * drawPages starts the painter, and hands out the bytes only after the painter has ended.
 */
#include "printers/TextPagesPdf.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace printers {

namespace {

bool drawPages(QPdfWriter& writer, const QList<QStringList>& pages)
{
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const int lineHeight = painter.fontMetrics().height();
    for (qsizetype p = 0; p < pages.size(); ++p) {
        // The writer starts with its first page open, so only later pages ask for a new one.
        if (p > 0 && !writer.newPage())
            return false;
        // drawText takes the baseline, so the first line starts one line height down to stay on
        // the page.
        int y = lineHeight;
        for (const QString& line : pages[p]) {
            painter.drawText(0, y, line);
            y += lineHeight;
        }
    }
    return painter.end();
}

} // namespace

QByteArray textPagesPdf(const QList<QStringList>& pages, const QPageLayout& layout)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || pages.isEmpty())
        return {};
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QPdfWriter writer(&buffer);
    writer.setResolution(1200); // text placed as finely as a printer places it
    if (!writer.setPageLayout(layout) || !drawPages(writer, pages))
        return {};
    buffer.close();
    return pdf;
}

} // namespace printers
