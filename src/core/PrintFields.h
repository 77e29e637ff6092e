#pragma once

#include <array>

// The 41 fields of the print record, by position, as both print tables hold
// them (the order database's "print" and the dBase III print.dbf). Every
// field is text but QTY, a number that may carry a fraction. The widths are
// the dBase character field widths (bytes of code page 936); the record stays
// well within dBase III's 4000 bytes.
namespace core::printfields {

struct Field
{
    const char* name;
    bool numeric;
    int width;    // dBase field width in bytes
    int decimals; // numeric fields only
};

inline constexpr int Count = 41;
inline constexpr int LineGroups = 8;

// Positions of the fixed fields.
enum Position
{
    PSTYLENO = 0,
    PSTYLENAME = 1,
    PPRICE = 2,
    PQUA = 3,
    PCOLORNO = 4,
    PSIZENO = 5,
    QTY = 6,
    BARCODE = 7,
    PCHANDI = 8,
    FirstLineGroup = 9,
};

// Line group k (0..7): Q(k+1)KEY, Q(k+1)VAL, S(k+1)KEY, S(k+1)VAL.
constexpr int qKey(int k)
{
    return FirstLineGroup + 4 * k;
}
constexpr int qVal(int k)
{
    return FirstLineGroup + 4 * k + 1;
}
constexpr int sKey(int k)
{
    return FirstLineGroup + 4 * k + 2;
}
constexpr int sVal(int k)
{
    return FirstLineGroup + 4 * k + 3;
}

inline constexpr int KeyWidth = 40;
inline constexpr int ValueWidth = 100;

inline constexpr std::array<Field, Count> fields = {{
    {"PSTYLENO", false, 30, 0}, {"PSTYLENAME", false, 60, 0}, {"PPRICE", false, 20, 0},
    {"PQUA", false, 254, 0},    {"PCOLORNO", false, 30, 0},   {"PSIZENO", false, 20, 0},
    {"QTY", true, 12, 2},       {"BARCODE", false, 20, 0},    {"PCHANDI", false, 60, 0},
    {"Q1KEY", false, 40, 0},    {"Q1VAL", false, 100, 0},     {"S1KEY", false, 40, 0},
    {"S1VAL", false, 100, 0},   {"Q2KEY", false, 40, 0},      {"Q2VAL", false, 100, 0},
    {"S2KEY", false, 40, 0},    {"S2VAL", false, 100, 0},     {"Q3KEY", false, 40, 0},
    {"Q3VAL", false, 100, 0},   {"S3KEY", false, 40, 0},      {"S3VAL", false, 100, 0},
    {"Q4KEY", false, 40, 0},    {"Q4VAL", false, 100, 0},     {"S4KEY", false, 40, 0},
    {"S4VAL", false, 100, 0},   {"Q5KEY", false, 40, 0},      {"Q5VAL", false, 100, 0},
    {"S5KEY", false, 40, 0},    {"S5VAL", false, 100, 0},     {"Q6KEY", false, 40, 0},
    {"Q6VAL", false, 100, 0},   {"S6KEY", false, 40, 0},      {"S6VAL", false, 100, 0},
    {"Q7KEY", false, 40, 0},    {"Q7VAL", false, 100, 0},     {"S7KEY", false, 40, 0},
    {"S7VAL", false, 100, 0},   {"Q8KEY", false, 40, 0},      {"Q8VAL", false, 100, 0},
    {"S8KEY", false, 40, 0},    {"S8VAL", false, 100, 0},
}};

// Position of a field by name (case-insensitive), -1 when there is none.
int positionOf(const char* name);

} // namespace core::printfields
