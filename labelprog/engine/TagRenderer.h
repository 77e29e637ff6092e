#pragma once

#include "engine/TagFormat.h"

#include <QRectF>
#include <QStringList>

class QPainter;

namespace labelprog {

// The one drawing of a tag: the designer's preview and the printed PDF both
// come from here.
class TagRenderer
{
public:
    enum class Mode
    {
        Print,  // what the printer gets
        Preview // also outlines a barcode that cannot be drawn
    };

    // Draws the format with the record's values (by position) into target,
    // scaled to fit and centred, white behind it.
    static void render(QPainter& painter, const TagFormat& format, const QStringList& values,
                       const QRectF& target, Mode mode = Mode::Print);

    // Why a barcode of the format cannot be drawn from these values; empty
    // when every barcode can.
    static QString barcodeProblem(const TagFormat& format, const QStringList& values);
};

} // namespace labelprog
