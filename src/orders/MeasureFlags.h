#pragma once

#include <QString>

// The order's measurement flags: four "0"/"1" characters for body length,
// chest, hip and weight, in that order.
namespace orders::flags {

inline const QString NoMeasurements = QStringLiteral("0000");

struct Ticks
{
    bool bodyLength = false;
    bool chest = false;
    bool hip = false;
    bool weight = false;
};

QString flagText(const Ticks& ticks);

// The boxes as stored flags give them: a box is ticked where its digit is "1".
Ticks ticksFromText(const QString& stored);

// One size's measurements as stored (a null reads as empty).
struct Measurements
{
    QString bodyLength;
    QString chest;
    QString hip;
    QString weight;
};

// The pop-up lines of the ticked measurements. Every line but the weight is
// followed by LF CR, so the text ends with the separator unless the weight is
// ticked.
QString popupText(const Ticks& ticks, const Measurements& m);

} // namespace orders::flags
