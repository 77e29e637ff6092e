/*
 * Draws one tag through TagRenderer into a PDF written to an AtomicFile, which is committed as the
 * last step. A failure to open, to begin painting or to commit returns false, with a message when
 * the caller passed an error pointer.
 */
#include "engine/TagPdf.h"

#include "engine/TagRenderer.h"

#include "core/AtomicFile.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace labelprog {

bool writeTagPdf(const QString& path, const TagFormat& format, const QStringList& values,
                 const QString& title, QString* error)
{
    core::AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) {
            *error =
                QStringLiteral("The tag's PDF %1 cannot be written (%2).").arg(path, file.reason());
        }
        return false;
    }
    {
        // This block ends before the commit: painter.end() finishes the PDF, and the writer, which
        // holds a pointer to the file, is gone by then.
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("tolvane label program"));
        // ExactMatch: a 50 x 90 mm tag must not become the nearest standard paper.
        const QPageSize size(format.stock, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        const QPageLayout layout(size,
                                 format.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                 QMarginsF(0, 0, 0, 0));
        writer.setPageLayout(layout);
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (error) {
                *error = QStringLiteral("The tag's PDF %1 cannot be drawn.").arg(path);
            }
            file.cancel(QStringLiteral("not drawn"));
            return false;
        }
        // With zero margins the writer's width and height span the whole page in 1200 dpi units,
        // so 50 mm is about 2362 units.
        TagRenderer::render(painter, format, values, QRectF(0, 0, writer.width(), writer.height()));
        painter.end();
    }
    // QPdfWriter reports no write failure; the file noticed any of them.
    if (!file.commit()) {
        if (error) {
            *error = QStringLiteral("The tag's PDF %1 cannot be written (%2); no tag was printed.")
                         .arg(path, file.reason());
        }
        return false;
    }
    return true;
}

} // namespace labelprog
