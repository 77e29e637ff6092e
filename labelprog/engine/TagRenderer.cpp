/*
 * Draws a tag's items in list order onto a painter and tells whether its barcodes suit the data.
 * render sets up a transform in which one unit is a millimetre; lines, boxes and barcodes are
 * drawn through it, while text is laid out in device units under the same clip. drawBarcode and
 * barcodeProblem share barcodeData and barcodeType, so drawing and message judge the data alike.
 */
#include "engine/TagRenderer.h"

#include "core/PrintFields.h"
#include "tagprint/BarcodePainter.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

namespace labelprog {

namespace {

constexpr double MmPerPoint = 25.4 / 72.0;

// A list too short to hold the barcode field gives an empty string, the same as a blank value.
QString barcodeData(const QStringList& values)
{
    return core::printfields::BARCODE < values.size() ? values[core::printfields::BARCODE].trimmed()
                                                      : QString();
}

// The symbology an item draws for the data; false when it cannot.
bool barcodeType(const BarcodeItem& item, const QString& data, tagprint::barcode::Type* type)
{
    // The type is set even when false is returned; barcodeProblem reads it to choose its message.
    switch (item.kind) {
    case BarcodeKind::Ean13:
        *type = tagprint::barcode::Type::Ean13;
        break;
    case BarcodeKind::UpcA:
        *type = tagprint::barcode::Type::UpcA;
        break;
    // Only the length decides: 11 characters mean UPC-A, anything else is tried as EAN-13 and left
    // to isValid to accept or reject.
    case BarcodeKind::Auto:
        *type = data.size() == 11 ? tagprint::barcode::Type::UpcA : tagprint::barcode::Type::Ean13;
        break;
    }
    return tagprint::barcode::isValid(*type, data);
}

// A font whose em is the given number of points on a painter that draws in
// millimetres, whatever the device's resolution.
QFont fontFor(const FontChoice& choice, const QPaintDevice* device, double scale)
{
    QFont font(choice.family);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    const int dpi = device ? std::max(1, device->logicalDpiY()) : 72;
    // Points become millimetres, then painter units through scale, then points at the device's own
    // resolution. A 9 pt font is 3.175 mm; at 1200 dpi and 47.24 units per mm that is 150 units,
    // which is 9 pt again. The lower bound keeps the size positive, as setPointSizeF requires.
    font.setPointSizeF(std::max(0.01, choice.sizePt * MmPerPoint * scale * 72.0 / dpi));
    return font;
}

bool hasBoldFace(const QFont& font)
{
    // QFontInfo gives the family really in use, which may be a substitute for the one asked for.
    // The style test also accepts names such as SemiBold.
    const QString family = QFontInfo(font).family();
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [](const QString& style) {
        return style.contains(QLatin1String("Bold"), Qt::CaseInsensitive);
    });
}

void drawText(QPainter& painter, const TextItem& item, const QStringList& values)
{
    // CR LF comes first in the pattern so that it counts as one break; otherwise it would add an
    // empty line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = item.text.expand(values).split(lineBreak);
    // Text is laid out in device units, not through the millimetre transform:
    // the PDF engine's stroke for a synthesised bold face would be scaled up
    // with it and smear the glyphs.
    const QTransform toDevice = painter.worldTransform();
    // One factor serves both directions because render scales x and y equally and does not rotate.
    const qreal unit = toDevice.m11();
    const QRectF box = toDevice.mapRect(item.box);
    painter.save();
    painter.setWorldTransform(QTransform());
    QFont font = fontFor(item.font, painter.device(), unit);
    if (item.fit) {
        QFontMetricsF metrics(font, painter.device());
        qreal widest = 0;
        for (const QString& line : lines) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        const qreal tall = metrics.lineSpacing() * lines.size();
        const qreal shrink = std::min(
            {1.0, widest > 0 ? box.width() / widest : 1.0, tall > 0 ? box.height() / tall : 1.0});
        if (shrink < 1.0) {
            font = fontFor(item.font, painter.device(), unit * shrink);
        }
    }
    painter.setFont(font);
    // Measured after any shrinking, so the line step matches the font that is drawn.
    const qreal step = QFontMetricsF(font, painter.device()).lineSpacing();
    int flags = Qt::AlignTop | Qt::TextSingleLine;
    flags |= item.align == Align::Left    ? Qt::AlignLeft
             : item.align == Align::Right ? Qt::AlignRight
                                          : Qt::AlignHCenter;
    // Text never spills over its neighbours (a long quality text over the barcode).
    painter.setClipRect(box, Qt::IntersectClip);
    // A family without a bold face (the CJK font has none) is emboldened by
    // drawing the glyphs thrice, a hair apart; text extraction keeps one copy.
    const bool thicken = item.font.bold && !hasBoldFace(font);
    // Bold is switched off here so that Qt does not synthesise it on top of the repeated drawing.
    if (thicken) {
        font.setBold(false);
        painter.setFont(font);
    }
    // The shift is a fortieth of the font's size in device units: 3.75 units for 9 pt at 1200 dpi.
    const qreal hair =
        thicken ? font.pointSizeF() * painter.device()->logicalDpiY() / 72.0 / 40.0 : 0.0;
    qreal y = box.top();
    for (const QString& line : lines) {
        // A line that starts inside the box is still drawn, cut off by the clip; later ones are
        // skipped.
        if (y >= box.bottom()) {
            break;
        }
        const QRectF lineBox(box.left(), y, box.width(), step);
        if (thicken) {
            painter.drawText(lineBox.translated(-hair, 0), flags, line);
            painter.drawText(lineBox.translated(hair, 0), flags, line);
        }
        painter.drawText(lineBox, flags, line);
        y += step;
    }
    painter.restore();
}

void drawBarcode(QPainter& painter, const BarcodeItem& item, const QStringList& values,
                 TagRenderer::Mode mode)
{
    const QString data = barcodeData(values);
    tagprint::barcode::Type type = tagprint::barcode::Type::Ean13;
    // In Print mode a barcode that fails here leaves its area untouched; Preview goes on to draw a
    // dashed placeholder.
    if (barcodeType(item, data, &type) &&
        tagprint::barcode::paint(painter, item.box, type, data, item.digits)) {
        return;
    }
    if (mode == TagRenderer::Mode::Preview) {
        painter.save();
        QPen pen(Qt::gray, 0.3, Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(item.box);
        FontChoice choice;
        choice.sizePt = 7;
        // Scale 1.0 because the millimetre transform is still active here, unlike in drawText; 7
        // pt becomes about 2.47 units.
        painter.setFont(fontFor(choice, painter.device(), 1.0));
        painter.drawText(item.box, Qt::AlignCenter | Qt::TextWordWrap,
                         data.isEmpty() ? QStringLiteral("BARCODE")
                                        : QStringLiteral("BARCODE\n%1").arg(data));
        painter.restore();
    }
}

// The width is in millimetres. The square cap lengthens a line by half its width at each end,
// 0.125 mm for a 0.25 mm line, and the mitre join keeps box corners sharp.
QPen strokePen(double width)
{
    QPen pen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    return pen;
}

} // namespace

void TagRenderer::render(QPainter& painter, const TagFormat& format, const QStringList& values,
                         const QRectF& target, Mode mode)
{
    const QSizeF area = format.drawingSize();
    // An area without width or height would divide by zero below, so nothing is drawn, not even
    // the white background.
    if (area.isEmpty() || target.isEmpty()) {
        return;
    }
    // The smaller ratio keeps the proportions and the whole tag visible. A 50 x 90 tag in a 400 x
    // 450 target gets min(8, 5) = 5, fills 250 x 450 and starts 75 units from the left.
    const qreal scale = std::min(target.width() / area.width(), target.height() / area.height());
    const QPointF origin(target.left() + (target.width() - area.width() * scale) / 2,
                         target.top() + (target.height() - area.height() * scale) / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(origin);
    painter.scale(scale, scale);
    // From here on one unit is one millimetre of the tag.
    painter.fillRect(QRectF(QPointF(0, 0), area), Qt::white);
    // Intersecting keeps any clip the caller has already set.
    painter.setClipRect(QRectF(QPointF(0, 0), area), Qt::IntersectClip);
    painter.setPen(Qt::black);
    for (const Item& item : format.items) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            drawText(painter, *text, values);
        } else if (const auto* code = std::get_if<BarcodeItem>(&item)) {
            drawBarcode(painter, *code, values, mode);
        } else if (const auto* line = std::get_if<LineItem>(&item)) {
            painter.setPen(strokePen(line->width));
            painter.drawLine(line->from, line->to);
        } else if (const auto* box = std::get_if<BoxItem>(&item)) {
            painter.setPen(strokePen(box->width));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box->box);
        }
        // Each item starts from the plain black pen, not from the stroke width of the line or box
        // before it.
        painter.setPen(Qt::black);
    }
    painter.restore();
}

// The first barcode item that the data does not suit decides the message. A format without barcode
// items has no problem, whatever the data.
QString TagRenderer::barcodeProblem(const TagFormat& format, const QStringList& values)
{
    const QString data = barcodeData(values);
    for (const Item& item : format.items) {
        const auto* code = std::get_if<BarcodeItem>(&item);
        tagprint::barcode::Type type = tagprint::barcode::Type::Ean13;
        if (code && !barcodeType(*code, data, &type)) {
            if (code->kind == BarcodeKind::Auto) {
                return QStringLiteral("The barcode data \"%1\" is neither 12 digits for EAN-13 "
                                      "nor 11 digits for UPC-A.")
                    .arg(data);
            }
            const bool upc = type == tagprint::barcode::Type::UpcA;
            return QStringLiteral("The barcode data \"%1\" is not %2 digits for %3.")
                .arg(data, upc ? QStringLiteral("11") : QStringLiteral("12"),
                     upc ? QStringLiteral("UPC-A") : QStringLiteral("EAN-13"));
        }
    }
    return QString();
}

} // namespace labelprog
