/*
 * Turns CUPS states and reason keywords into words of status bits. Each function starts from the
 * numeric state and then ORs in what the reasons add, so the order of the reasons does not matter
 * and repeats do no harm. Printer reasons go through a keyword table after their severity ending
 * is cut off; job reasons are compared directly.
 */
#include "printers/CupsStatusWords.h"

#include <array>

namespace printers {

namespace {

// One row of the table: a reason without its severity ending, and the bit it sets.
struct ReasonBit
{
    const char* keyword;
    std::uint32_t bit;
};

// Several keywords may share a bit. The array size must equal the number of rows, since a spare
// row would hold a null keyword.
constexpr std::array<ReasonBit, 19> printerReasons{{
    {"paused", 0x1},
    {"media-jam", 0x8},
    {"media-empty", 0x10},
    {"media-needed", 0x10},
    {"input-tray-missing", 0x40},
    {"offline", 0x80},
    {"timed-out", 0x80},
    {"output-area-full", 0x800},
    {"shutdown", 0x1000},
    {"connecting-to-device", 0x2000},
    {"toner-low", 0x20000},
    {"marker-supply-low", 0x20000},
    {"toner-empty", 0x40000},
    {"marker-supply-empty", 0x40000},
    {"spool-area-full", 0x200000},
    {"door-open", 0x400000},
    {"cover-open", 0x400000},
    {"interlock-open", 0x400000},
    {"cups-missing-filter", 0x2},
}};

// "media-empty-error" and "media-empty" mean the same condition.
QByteArray baseKeyword(const QByteArray& reason, QByteArray* severity)
{
    // "media-empty-error" gives "media-empty" with severity "-error"; at most one ending is
    // removed.
    for (const char* suffix : {"-error", "-warning", "-report"}) {
        if (reason.endsWith(suffix)) {
            *severity = suffix;
            return reason.left(reason.size() - qsizetype(qstrlen(suffix)));
        }
    }
    severity->clear();
    return reason;
}

} // namespace

// State 5 with "media-jam-error" gives 0x1 | 0x8 = 0x9.
std::uint32_t printerStatusWord(int printerState, const QByteArrayList& reasons)
{
    std::uint32_t word = 0;
    if (printerState == 4)
        word |= 0x400; // printing
    else if (printerState == 5)
        word |= 0x1; // a stopped queue holds its jobs, as a paused one does
    for (const QByteArray& reason : reasons) {
        QByteArray severity;
        const QByteArray base = baseKeyword(reason, &severity);
        bool known = false;
        for (const ReasonBit& entry : printerReasons) {
            if (base == entry.keyword) {
                word |= entry.bit;
                known = true;
            }
        }
        // An unlisted reason still shows as a general error if CUPS calls it one; unlisted
        // warnings, reports and bare words such as "none" add nothing.
        if (!known && severity == "-error")
            word |= 0x2;
    }
    return word;
}

std::uint32_t jobStatusWord(int jobState, const QByteArrayList& reasons)
{
    std::uint32_t word = 0;
    switch (jobState) {
    case 4: // held
    case 6: // stopped
        word |= 0x1;
        break;
    case 5: // processing
        word |= 0x10;
        break;
    default:
        break;
    }
    // Each reason adds at most one bit: state 6 with "job-incoming" gives 0x1 | 0x8 = 0x9.
    for (const QByteArray& reason : reasons) {
        if (reason == "job-incoming" || reason == "job-data-insufficient")
            word |= 0x8;
        else if (reason == "printer-stopped" || reason == "printer-stopped-partly")
            word |= 0x1;
        else if (reason.endsWith("-error"))
            word |= 0x2;
    }
    return word;
}

} // namespace printers
