#pragma once

#include "engine/FieldTemplate.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <variant>
#include <vector>

// A tag format as read from a .qdf file: the tag stock and the items drawn on
// it, every length in millimetres. FORMAT.md describes the file.
namespace labelprog {

enum class Align
{
    Left,
    Center,
    Right
};
enum class BarcodeKind
{
    Auto,
    Ean13,
    UpcA
};

struct FontChoice
{
    QString family = QStringLiteral("WenQuanYi Micro Hei");
    double sizePt = 9;
    bool bold = false;
    bool italic = false;
};

struct TextItem
{
    QRectF box;
    Align align = Align::Left;
    bool fit = false; // shrink the font until the lines fit the box
    FontChoice font;
    FieldTemplate text;
};

struct BarcodeItem
{
    QRectF box;
    BarcodeKind kind = BarcodeKind::Auto;
    bool digits = true;
};

struct LineItem
{
    QPointF from;
    QPointF to;
    double width = 0.25;
};

struct BoxItem
{
    QRectF box;
    double width = 0.25;
};

using Item = std::variant<TextItem, BarcodeItem, LineItem, BoxItem>;

struct TagFormat
{
    QSizeF stock;            // the label stock as it sits in the printer
    bool landscape = false;  // content turned a quarter turn on the stock
    std::vector<Item> items; // drawn in this order

    // The area the items are placed on: the stock, turned when landscape.
    QSizeF drawingSize() const { return landscape ? stock.transposed() : stock; }
    bool hasBarcode() const;
};

} // namespace labelprog
