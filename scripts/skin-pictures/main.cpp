// Draws the pictures of the window skin and of the XPButton faces.
//
//   skin-pictures OUTPUT_FOLDER
//
// The atlas is the whole frame painted for a 131 x 131 window, cut to the
// same outline the windows get, so its corner pieces line up with the cut
// at every window size. All pictures are 24-bit, without alpha.
#include "skin/SkinGeometry.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

const QColor Border(44, 84, 140);
const QColor InnerRing(176, 200, 230);
const QColor HeaderTop(238, 244, 252);
const QColor HeaderBottom(198, 216, 240);
const QColor HeaderRule(120, 158, 208);
const QColor FooterRule(206, 219, 237);
const QColor FooterTop(247, 250, 254);
const QColor FooterBottom(224, 234, 247);
const QColor Glyph(44, 84, 140);
const QColor Outside(255, 255, 255);

constexpr int HeaderRows = 28; // rows 0..27; row 28 is the rule
constexpr int FooterRows = 8;  // the strip above the bottom border

QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QImage blank(int w, int h, const QColor& fill)
{
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(fill);
    return image;
}

void drawMinimiseGlyph(QPainter& p, QPointF origin, const QColor& colour)
{
    p.fillRect(QRectF(origin + QPointF(4, 10), QSizeF(9, 2)), colour);
}

void drawCloseGlyph(QPainter& p, QPointF origin, const QColor& colour)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(origin + QPointF(4.5, 3.5), origin + QPointF(12.5, 11.5));
    p.drawLine(origin + QPointF(12.5, 3.5), origin + QPointF(4.5, 11.5));
    p.setRenderHint(QPainter::Antialiasing, false);
}

void drawGrip(QImage& image, int w, int h)
{
    // Three rows of dots in a triangle, each with a light pixel below right,
    // all inside the bottom band: across its rule they looked stray.
    const QColor dark(150, 178, 214);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col <= row; ++col) {
            const int x = w - 7 - 3 * col;
            const int y = h - FooterRows - 1 + 3 * row;
            image.setPixelColor(x, y, dark);
            image.setPixelColor(x + 1, y, dark);
            image.setPixelColor(x, y + 1, dark);
            image.setPixelColor(x + 1, y + 1, Qt::white);
        }
    }
}

QImage drawAtlas()
{
    const int w = skin::AtlasSize;
    const int h = skin::AtlasSize;
    const QRegion outline = skin::outlineRegion(w, h);
    // Clipped to the picture: the top-right arc's box pokes past the edge.
    const auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && outline.contains(QPoint(x, y));
    };
    const auto edgeOf = [&](const auto& in, int x, int y) {
        return !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
    };

    QImage image = blank(w, h, Outside);
    for (int y = 0; y < h; ++y) {
        QColor row = Qt::white;
        if (y < HeaderRows) {
            row = mix(HeaderTop, HeaderBottom, y / double(HeaderRows - 1));
        } else if (y == HeaderRows) {
            row = HeaderRule;
        } else if (y == h - FooterRows - 2) {
            row = FooterRule;
        } else if (y >= h - FooterRows - 1) {
            row = mix(FooterTop, FooterBottom, (y - (h - FooterRows - 1)) / double(FooterRows));
        }
        for (int x = 0; x < w; ++x) {
            if (inside(x, y)) {
                image.setPixelColor(x, y, row);
            }
        }
    }
    // The dark border follows the cut exactly; a light ring inside it.
    const auto innerArea = [&](int x, int y) { return inside(x, y) && !edgeOf(inside, x, y); };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!inside(x, y)) {
                continue;
            }
            if (edgeOf(inside, x, y)) {
                image.setPixelColor(x, y, Border);
            } else if (edgeOf(innerArea, x, y) && y > HeaderRows && y < h - FooterRows - 2) {
                image.setPixelColor(x, y, InnerRing);
            }
        }
    }
    drawGrip(image, w, h);

    QPainter p(&image);
    drawMinimiseGlyph(p, skin::miniPosition(w), Glyph);
    drawCloseGlyph(p, skin::closePosition(w), Glyph);
    return image;
}

// A glyph picture: the atlas behind it, a rounded square, the glyph.
QImage drawGlyphPicture(const QImage& atlas, QPoint at, bool close, bool pressed)
{
    QImage image = atlas.copy(QRect(at, skin::GlyphSize));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QColor fill(252, 253, 255);
    QColor edge(120, 158, 208);
    QColor glyph = Glyph;
    if (pressed) {
        fill = close ? QColor(196, 60, 48) : QColor(44, 84, 140);
        edge = close ? QColor(150, 36, 28) : QColor(28, 58, 102);
        glyph = Qt::white;
    }
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0.5, 0.5, 16, 15), 3, 3);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (close) {
        drawCloseGlyph(p, QPointF(0, 0), glyph);
    } else {
        drawMinimiseGlyph(p, QPointF(0, 0), glyph);
    }
    return image;
}

// A face picture: a one-pixel frame with rounded corners round a vertical
// shading; hover adds a warm inner frame two pixels wide.
enum class Face
{
    Disabled,
    Normal,
    Hover,
    Pressed
};

QImage drawFace(Face face)
{
    const int w = 18;
    const int h = 21;
    const QColor frame = face == Face::Disabled ? QColor(198, 195, 188) : QColor(0, 60, 116);
    QImage image = blank(w, h, Qt::white);
    const auto shade = [](const QColor& top, const QColor& bottom, int y, int first, int last) {
        return mix(top, bottom, (y - first) / double(last - first));
    };
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            QColor c;
            switch (face) {
            case Face::Disabled:
                c = QColor(247, 244, 239);
                break;
            case Face::Normal:
                c = (x == 1 || y == 1 || x == w - 2 || y == h - 2)
                        ? QColor(Qt::white)
                        : shade(Qt::white, QColor(198, 198, 214), y, 2, h - 3);
                break;
            case Face::Pressed:
                c = (x == 1 || y == 1 || x == w - 2 || y == h - 2)
                        ? QColor(Qt::white)
                        : shade(QColor(172, 169, 188), Qt::white, y, 2, h - 3);
                break;
            case Face::Hover:
                if (y == 1) {
                    c = QColor(255, 242, 207);
                } else if (y == 2) {
                    c = QColor(255, 219, 144);
                } else if (y == h - 3) {
                    c = QColor(255, 178, 47);
                } else if (y == h - 2) {
                    c = QColor(230, 150, 3);
                } else if (x <= 2 || x >= w - 3) {
                    c = QColor(255, 202, 108);
                } else {
                    c = shade(Qt::white, QColor(226, 226, 232), y, 3, h - 4);
                }
                break;
            }
            image.setPixelColor(x, y, c);
        }
    }
    for (int x = 0; x < w; ++x) {
        image.setPixelColor(x, 0, frame);
        image.setPixelColor(x, h - 1, frame);
    }
    for (int y = 0; y < h; ++y) {
        image.setPixelColor(0, y, frame);
        image.setPixelColor(w - 1, y, frame);
    }
    // Rounded corners: the corner pixel fades into the white body, the pixel
    // inside it takes part of the frame so the curve reads as one stroke.
    const QPoint corners[] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
    for (const QPoint& c : corners) {
        image.setPixelColor(c, mix(Qt::white, frame, 0.25));
        const QPoint in(c.x() == 0 ? 1 : w - 2, c.y() == 0 ? 1 : h - 2);
        image.setPixelColor(in, mix(image.pixelColor(in), frame, 0.55));
    }
    return image;
}

bool save(const QImage& image, const QDir& dir, const char* name)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: skin-pictures OUTPUT_FOLDER\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    const QImage atlas = drawAtlas();
    const QPoint mini = skin::miniPosition(skin::AtlasSize);
    const QPoint close = skin::closePosition(skin::AtlasSize);
    bool ok = save(atlas, dir, "Image1.png");
    ok = save(drawGlyphPicture(atlas, mini, false, false), dir, "ImMin1.png") && ok;
    ok = save(drawGlyphPicture(atlas, mini, false, true), dir, "ImMin2.png") && ok;
    ok = save(drawGlyphPicture(atlas, close, true, false), dir, "ImClose1.png") && ok;
    ok = save(drawGlyphPicture(atlas, close, true, true), dir, "ImClose2.png") && ok;
    ok = save(drawFace(Face::Disabled), dir, "face0-disabled.png") && ok;
    ok = save(drawFace(Face::Normal), dir, "face1-normal.png") && ok;
    ok = save(drawFace(Face::Hover), dir, "face2-hover.png") && ok;
    ok = save(drawFace(Face::Pressed), dir, "face3-pressed.png") && ok;
    return ok ? 0 : 1;
}
