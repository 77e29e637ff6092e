#pragma once

#include "core/Twips.h"

#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QStringList>

#include <array>

class QFontMetrics;

// The XPButton face's layout: the nine pieces of a face picture and where
// the caption and icon go. Sizes in twips are single precision, as the
// button's placement rule works in them; 15 twips make a pixel.
namespace skin {

// Size of each of the four face pictures and the unstretched border zone.
inline constexpr QSize FacePictureSize{18, 21};
inline constexpr int FaceBorder = 3;

struct FacePiece
{
    QRect dest;
    QRect source;
};

// The nine pieces for a face of w x h pixels, in painting order: the four
// corners, the four edges, the centre.
std::array<FacePiece, 9> faceSlices(int w, int h);

// What SetText draws, in twips from the face's top-left corner.
struct CaptionPlacement
{
    bool drawIcon = false;
    QPointF icon;
    bool drawText = false;
    QPointF text; // top-left of the first line
};

// face, text and icon are sizes in twips; hasIcon says whether a picture is
// set; style 0 puts the icon left of the text, 1 above it, anything else
// draws neither when both are present.
CaptionPlacement placeCaption(QSizeF face, QSizeF text, bool hasIcon, QSizeF icon, int style);

// A caption's lines: CR LF separates them (a lone LF or CR too, as text
// typed in code may use either); blanks are kept, they set the indent.
QStringList captionLines(const QString& caption);

// The captions were laid out for a font whose blank is half as wide as an
// ideograph ("打印数量  " over "   加损"); the fonts here have narrower
// blanks, which lost the indents. So a blank advances half an ideograph of
// the font, in pixels.
qreal blankAdvance(const QFontMetrics& metrics);

// One stretch of a caption line without blanks, and where it starts, in
// pixels from the line's start.
struct LineRun
{
    qreal x;
    QString text;
};

// The stretches of a line with blanks between them, and the line's width.
QList<LineRun> lineRuns(const QFontMetrics& metrics, const QString& line);
qreal lineAdvance(const QFontMetrics& metrics, const QString& line);

// Width of the widest line and height of all lines together, in twips.
QSizeF measureCaption(const QFontMetrics& metrics, const QString& caption);

} // namespace skin
