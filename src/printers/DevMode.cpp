/*
 * Stores and reads the fixed-size form name of a settings record, and combines two records by the
 * input's field mask.
 */
#include "printers/DevMode.h"

#include <algorithm>
#include <cstring>

namespace printers {

void DevMode::setFormName(const QByteArray& name)
{
    // Clearing first wipes the tail of a longer earlier name; formNameBytes would stop before it,
    // but operator== compares the whole array.
    dmFormName.fill('\0');
    const auto n = std::min<qsizetype>(name.size(), FormNameSize);
    std::memcpy(dmFormName.data(), name.constData(), size_t(n));
}

QByteArray DevMode::formNameBytes() const
{
    // The search is bounded by the array because a full name has no NUL to stop at.
    const auto* end = std::find(dmFormName.begin(), dmFormName.end(), '\0');
    return QByteArray(dmFormName.data(), qsizetype(end - dmFormName.begin()));
}

QString DevMode::formName() const
{
    return QString::fromLocal8Bit(formNameBytes());
}

DevMode DevMode::merged(const DevMode& driver, const DevMode& input)
{
    DevMode out = driver;
    const std::uint32_t f = input.dmFields;
    if (f & DM_ORIENTATION)
        out.dmOrientation = input.dmOrientation;
    if (f & DM_PAPERSIZE)
        out.dmPaperSize = input.dmPaperSize;
    if (f & DM_PAPERLENGTH)
        out.dmPaperLength = input.dmPaperLength;
    if (f & DM_PAPERWIDTH)
        out.dmPaperWidth = input.dmPaperWidth;
    if (f & DM_COPIES)
        out.dmCopies = input.dmCopies;
    if (f & DM_DUPLEX)
        out.dmDuplex = input.dmDuplex;
    if (f & DM_FORMNAME)
        out.dmFormName = input.dmFormName;
    // The input's mask has done its work by now: with DM_COPIES alone, out differs from driver in
    // dmCopies at most.
    out.dmFields = driver.dmFields;
    return out;
}

} // namespace printers
