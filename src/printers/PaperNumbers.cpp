/*
 * Translates a PWG media name into the Windows paper number and usual name by searching a constant
 * table from the top.
 */
#include "printers/PaperNumbers.h"

#include <array>
#include <cstring>

namespace printers {

namespace {

// One row of the table; its pointers refer to string literals, which live as long as the program.
struct Entry
{
    // The search key. It should be unique, since the first match wins; numbers may repeat, as 14
    // does for two Folio names.
    const char* pwg;
    std::int16_t number;
    const char* name;
};

// The papers Windows numbers (DMPAPER_*), by the media names CUPS reports.
constexpr std::array<Entry, 30> table{{
    {"na_letter_8.5x11in", 1, "Letter"},
    {"na_ledger_11x17in", 3, "Tabloid"},
    {"na_legal_8.5x14in", 5, "Legal"},
    {"na_invoice_5.5x8.5in", 6, "Statement"},
    {"na_executive_7.25x10.5in", 7, "Executive"},
    {"iso_a3_297x420mm", 8, "A3"},
    {"iso_a4_210x297mm", 9, "A4"},
    {"iso_a5_148x210mm", 11, "A5"},
    {"jis_b4_257x364mm", 12, "B4 (JIS)"},
    {"jis_b5_182x257mm", 13, "B5 (JIS)"},
    {"na_foolscap_8.5x13in", 14, "Folio"},
    {"om_folio_210x330mm", 14, "Folio"},
    {"na_quarto_8.5x10.83in", 15, "Quarto"},
    {"na_10x14_10x14in", 16, "10x14"},
    {"na_11x17_11x17in", 17, "11x17"},
    {"na_number-9_3.875x8.875in", 19, "Envelope #9"},
    {"na_number-10_4.125x9.5in", 20, "Envelope #10"},
    {"na_number-11_4.5x10.375in", 21, "Envelope #11"},
    {"na_number-12_4.75x11in", 22, "Envelope #12"},
    {"na_number-14_5x11.5in", 23, "Envelope #14"},
    {"iso_dl_110x220mm", 27, "Envelope DL"},
    {"iso_c5_162x229mm", 28, "Envelope C5"},
    {"iso_c3_324x458mm", 29, "Envelope C3"},
    {"iso_c4_229x324mm", 30, "Envelope C4"},
    {"iso_c6_114x162mm", 31, "Envelope C6"},
    {"iso_b4_250x353mm", 33, "Envelope B4"},
    {"iso_b5_176x250mm", 34, "Envelope B5"},
    {"na_monarch_3.875x7.5in", 37, "Envelope Monarch"},
    {"iso_a6_105x148mm", 70, "A6"},
    {"na_personal_3.625x6.5in", 38, "Envelope 6 3/4"},
}};

} // namespace

// The whole name must match, letter case included: "iso_a4_210x297mm" gives 9 and "A4", while
// "iso_a4" finds nothing.
StandardPaper standardPaper(const QByteArray& pwgName)
{
    for (const Entry& e : table) {
        if (pwgName == e.pwg)
            return {e.number, QString::fromLatin1(e.name)};
    }
    // An unknown or empty name gets number 0 and an empty paper name, so callers test the number
    // before using it.
    return {};
}

} // namespace printers
