/*
 * Works out where a button face's picture pieces, icon and caption go, without painting anything.
 * A caption is split into lines and measured in pixels, the total is turned into twips, and
 * placeCaption then sets that size against the face and icon. Drawing positions and line widths
 * come from the same walk over a line, so they agree.
 */
#include "skin/FaceGeometry.h"

#include <QFontMetrics>
#include <QRegularExpression>

namespace skin {

std::array<FacePiece, 9> faceSlices(int w, int h)
{
    constexpr int b = FaceBorder;
    constexpr int sw = FacePictureSize.width();
    constexpr int sh = FacePictureSize.height();
    // Corners keep their size, edges stretch one way and the centre both ways. A 100 x 30 face
    // stretches the 12 x 15 centre of the picture to 94 x 24. Below 6 pixels either way the
    // stretched pieces get negative sizes.
    return {{
        {{0, 0, b, b}, {0, 0, b, b}},
        {{w - b, 0, b, b}, {sw - b, 0, b, b}},
        {{w - b, h - b, b, b}, {sw - b, sh - b, b, b}},
        {{0, h - b, b, b}, {0, sh - b, b, b}},
        {{b, 0, w - 2 * b, b}, {b, 0, sw - 2 * b, b}},
        {{w - b, b, b, h - 2 * b}, {sw - b, b, b, sh - 2 * b}},
        {{0, b, b, h - 2 * b}, {0, b, b, sh - 2 * b}},
        {{b, h - b, w - 2 * b, b}, {b, sh - b, sw - 2 * b, b}},
        {{b, b, w - 2 * b, h - 2 * b}, {b, b, sw - 2 * b, sh - 2 * b}},
    }};
}

CaptionPlacement placeCaption(QSizeF face, QSizeF text, bool hasIcon, QSizeF icon, int style)
{
    // Single precision on purpose: the half and third twips land where the
    // button has always put them.
    const float w = static_cast<float>(face.width());
    const float h = static_cast<float>(face.height());
    const float tw = static_cast<float>(text.width());
    const float th = static_cast<float>(text.height());
    const float pw = static_cast<float>(icon.width());
    const float ph = static_cast<float>(icon.height());
    // Either side above zero counts as text: a caption of line breaks alone has no width but does
    // have height. The empty caption measures -1 x -1 and so counts as none.
    const bool hasText = tw > 0.0f || th > 0.0f;

    CaptionPlacement p;
    if (!hasIcon && !hasText) {
        return p;
    }
    if (hasIcon && !hasText) {
        p.drawIcon = true;
        p.icon = QPointF((w - pw) / 2.0f, (h - ph) / 2.0f);
        return p;
    }
    if (!hasIcon) {
        p.drawText = true;
        p.text = QPointF((w - tw) / 2.0f, (h - th) / 2.0f);
        return p;
    }
    if (style == 0) {
        // The spare width is shared equally before, between and after the two. With w 1500, pw 240
        // and tw 900 the gap is 120, the icon starts at 120 and the text at 480, ending at 1380.
        // When both together are wider than the face, the gap is negative and they overlap.
        const float gap = (w - pw - tw) / 3.0f;
        p.drawIcon = p.drawText = true;
        p.icon = QPointF(gap, (h - ph) / 2.0f);
        p.text = QPointF(pw + 2.0f * gap, (h - th) / 2.0f);
    } else if (style == 1) {
        const float gap = (h - ph - th) / 3.0f;
        p.drawIcon = p.drawText = true;
        p.icon = QPointF((w - pw) / 2.0f, gap);
        p.text = QPointF((w - tw) / 2.0f, ph + 2.0f * gap);
    }
    return p;
}

QStringList captionLines(const QString& caption)
{
    // CR LF comes first so that the pair is one break; matched singly it would add an empty line
    // between the two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    return caption.split(breaks);
}

qreal blankAdvance(const QFontMetrics& metrics)
{
    const qreal ideograph = metrics.horizontalAdvance(QChar(0x4E00));
    // A font that reports no width for the ideograph falls back to its own blank, so that indents
    // do not vanish.
    return ideograph > 0 ? ideograph / 2 : metrics.horizontalAdvance(QLatin1Char(' '));
}

namespace {

// Walks a line: calls run(x, text) for each stretch without blanks and
// gives the line's width.
template <typename Run> qreal walkLine(const QFontMetrics& metrics, const QString& line, Run run)
{
    // With a blank of 6 pixels, "  ab" calls run once, at x 12. Trailing blanks widen the line
    // without a call, and only the plain space counts as a blank; a tab stays inside its stretch.
    const qreal blank = blankAdvance(metrics);
    qreal x = 0;
    qsizetype i = 0;
    while (i < line.size()) {
        if (line.at(i) == QLatin1Char(' ')) {
            x += blank;
            ++i;
            continue;
        }
        qsizetype end = line.indexOf(QLatin1Char(' '), i);
        if (end < 0) {
            end = line.size();
        }
        const QString text = line.mid(i, end - i);
        run(x, text);
        x += metrics.horizontalAdvance(text);
        i = end;
    }
    return x;
}

} // namespace

QList<LineRun> lineRuns(const QFontMetrics& metrics, const QString& line)
{
    QList<LineRun> runs;
    walkLine(metrics, line, [&](qreal x, const QString& text) { runs.append({x, text}); });
    return runs;
}

qreal lineAdvance(const QFontMetrics& metrics, const QString& line)
{
    return walkLine(metrics, line, [](qreal, const QString&) {});
}

QSizeF measureCaption(const QFontMetrics& metrics, const QString& caption)
{
    // Splitting an empty caption would give one empty line with a full line's height, which
    // placeCaption would take for text.
    if (caption.isEmpty()) {
        return {};
    }
    const QStringList lines = captionLines(caption);
    qreal widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, lineAdvance(metrics, line));
    }
    // Empty lines count in the height: three lines of 16 pixels make 48 pixels, or 720 twips.
    return {widest * core::TwipsPerPixel,
            static_cast<qreal>(metrics.height()) * lines.size() * core::TwipsPerPixel};
}

} // namespace skin
