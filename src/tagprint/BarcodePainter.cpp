#include "tagprint/BarcodePainter.h"

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <zint.h>

namespace tagprint::barcode {

namespace {

struct SymbolDeleter
{
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
using SymbolPtr = std::unique_ptr<zint_symbol, SymbolDeleter>;

// Shorter bars than this are hard to scan; a flatter rectangle gets the
// digits at the height's scale instead.
constexpr qreal MinBarHeight = 10;

int dataLength(Type type)
{
    return type == Type::Ean13 ? 12 : 11;
}

// zint itself takes shorter EAN data (EAN-8, add-ons after "+") and data
// with a check digit; the tag's data is exactly the digits before the check.
bool hasDataShape(Type type, const QString& data)
{
    if (data.size() != dataLength(type)) {
        return false;
    }
    return std::all_of(data.begin(), data.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// An encoded symbol (as vectors when asked), or null when the data is refused.
// `barHeight` in modules, 0 for zint's own.
SymbolPtr encode(Type type, const QString& data, bool vector, bool humanReadable,
                 float barHeight = 0)
{
    if (!hasDataShape(type, data)) {
        return {};
    }
    SymbolPtr symbol(ZBarcode_Create());
    if (!symbol) {
        return {};
    }
    symbol->symbology = type == Type::Ean13 ? BARCODE_EANX : BARCODE_UPCA;
    symbol->show_hrt = humanReadable ? 1 : 0;
    // Scanners need the light margins beside the guards.
    symbol->output_options |= BARCODE_QUIET_ZONES;
    if (barHeight > 0) {
        symbol->height = barHeight;
    }
    const QByteArray bytes = data.toLatin1();
    const auto* source = reinterpret_cast<const unsigned char*>(bytes.constData());
    const int result =
        vector ? ZBarcode_Encode_and_Buffer_Vector(symbol.get(), source, int(bytes.size()), 0)
               : ZBarcode_Encode(symbol.get(), source, int(bytes.size()));
    if (result >= ZINT_ERROR) {
        return {};
    }
    return symbol;
}

} // namespace

bool isValid(Type type, const QString& data)
{
    return encode(type, data, false, false) != nullptr;
}

QString withCheckDigit(Type type, const QString& data)
{
    SymbolPtr symbol = encode(type, data, false, true);
    if (!symbol) {
        return {};
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(symbol->text));
    QString digits;
    for (QChar c : text) {
        if (c.isDigit()) {
            digits.append(c);
        }
    }
    return digits;
}

bool paint(QPainter& painter, const QRectF& rect, Type type, const QString& data,
           bool humanReadable)
{
    if (rect.width() <= 0 || rect.height() <= 0) {
        return false;
    }
    SymbolPtr symbol = encode(type, data, true, humanReadable);
    if (!symbol || !symbol->vector || symbol->vector->width <= 0 || symbol->vector->height <= 0) {
        return false;
    }
    // Bars as tall as the rectangle's shape asks, so that one scale serves
    // both directions: stretched unevenly, the digits shrank to the shorter
    // scale and stood small and apart under wide bars.
    // The vector draws a module as 2 x scale units; the digits and margins
    // take a fixed part of its height.
    const qreal unitsPerModule = 2.0 * std::max(0.01f, symbol->scale);
    const qreal fixedPart = symbol->vector->height - symbol->height * unitsPerModule;
    const qreal barHeight =
        (symbol->vector->width * rect.height() / rect.width() - fixedPart) / unitsPerModule;
    if (barHeight >= MinBarHeight && std::abs(barHeight - symbol->height) > 0.5) {
        SymbolPtr fitted = encode(type, data, true, humanReadable, float(barHeight));
        if (fitted && fitted->vector && fitted->vector->width > 0 && fitted->vector->height > 0) {
            symbol = std::move(fitted);
        }
    }
    const zint_vector& vector = *symbol->vector;
    const qreal sx = rect.width() / vector.width;
    const qreal sy = rect.height() / vector.height;

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const zint_vector_rect* bar = vector.rectangles; bar; bar = bar->next) {
        // Colour 8 is white; every bar of EAN and UPC is the foreground.
        painter.setBrush(bar->colour == 8 ? Qt::white : Qt::black);
        painter.drawRect(QRectF(rect.left() + bar->x * sx, rect.top() + bar->y * sy,
                                bar->width * sx, bar->height * sy));
    }

    painter.setPen(Qt::black);
    for (const zint_vector_string* str = vector.strings; str; str = str->next) {
        const QString text =
            QString::fromUtf8(reinterpret_cast<const char*>(str->text), str->length);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
        // The digits keep their proportion when the symbol is stretched. The
        // size is set in points of the device so that it holds in whatever
        // units the painter's transform draws (pixels, millimetres).
        const qreal textHeight = str->fsize * std::min(sx, sy) * 0.95;
        const int dpi = painter.device() ? painter.device()->logicalDpiY() : 72;
        font.setPointSizeF(std::max<qreal>(0.01, textHeight * 72.0 / std::max(1, dpi)));
        font.setHintingPreference(QFont::PreferNoHinting);
        painter.setFont(font);
        // zint places a string by its baseline and its centre, left or right end.
        const qreal x = rect.left() + str->x * sx;
        const qreal baseline = rect.top() + str->y * sy;
        const qreal height = str->fsize * sy * 1.5;
        const qreal width = std::max<qreal>(str->width * sx, text.size() * str->fsize * sx);
        QRectF box;
        Qt::Alignment align = Qt::AlignBottom;
        if (str->halign == 1) {
            box = QRectF(x, baseline - height, width, height);
            align |= Qt::AlignLeft;
        } else if (str->halign == 2) {
            box = QRectF(x - width, baseline - height, width, height);
            align |= Qt::AlignRight;
        } else {
            box = QRectF(x - width / 2, baseline - height, width, height);
            align |= Qt::AlignHCenter;
        }
        // AlignBottom puts the descent under the baseline; move it back.
        const qreal descent = QFontMetricsF(font, painter.device()).descent();
        painter.drawText(box.translated(0, descent), int(align), text);
    }
    painter.restore();
    return true;
}

} // namespace tagprint::barcode
