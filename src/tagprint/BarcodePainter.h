#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// Barcode drawing with zint, shared by the main window's barcode control and
// the label program.
namespace tagprint::barcode {

enum class Type
{
    Ean13 = 0,
    UpcA = 4
};

// True when zint accepts the data for the type (EAN-13: 12 digits, UPC-A:
// 11 digits; zint adds the check digit).
bool isValid(Type type, const QString& data);

// The full digits with the check digit zint adds; empty when invalid.
QString withCheckDigit(Type type, const QString& data);

// Draws the bars (and the human-readable digits when asked) scaled into the
// rectangle. Invalid data draws nothing and returns false; never fails otherwise.
bool paint(QPainter& painter, const QRectF& rect, Type type, const QString& data,
           bool humanReadable = true);

} // namespace tagprint::barcode
