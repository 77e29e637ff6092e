#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace printers {

// The public part of a printer's settings record, with the field mask that
// says which of them a record carries. Texts are bytes of the system code
// page (UTF-8 here); the form name is a fixed 32-byte field that need not end
// in a NUL.
struct DevMode
{
    static constexpr std::uint32_t DM_ORIENTATION = 0x1;
    static constexpr std::uint32_t DM_PAPERSIZE = 0x2;
    static constexpr std::uint32_t DM_PAPERLENGTH = 0x4;
    static constexpr std::uint32_t DM_PAPERWIDTH = 0x8;
    static constexpr std::uint32_t DM_COPIES = 0x100;
    static constexpr std::uint32_t DM_DUPLEX = 0x1000;
    static constexpr std::uint32_t DM_FORMNAME = 0x10000;
    static constexpr std::uint32_t AllFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH |
                                               DM_PAPERWIDTH | DM_COPIES | DM_DUPLEX | DM_FORMNAME;
    static constexpr int FormNameSize = 32;

    std::array<char, 32> dmDeviceName{};
    std::uint32_t dmFields = 0;
    std::int16_t dmOrientation = 0; // 1 portrait, 2 landscape
    std::int16_t dmPaperSize = 0;   // paper number
    std::int16_t dmPaperLength = 0; // tenths of a millimetre
    std::int16_t dmPaperWidth = 0;  // tenths of a millimetre
    std::int16_t dmCopies = 0;
    std::int16_t dmDuplex = 0; // 1 simplex, 2 long edge, 3 short edge
    std::array<char, FormNameSize> dmFormName{};

    // The text followed by a NUL, cut to the 32-byte field: a name of 32
    // bytes or more fills the field and has no NUL in it.
    void setFormName(const QByteArray& name);
    // The field up to its first NUL, all 32 bytes when it has none.
    QByteArray formNameBytes() const;
    QString formName() const;

    // What the driver makes of an input record: the fields that the input's
    // dmFields names come from the input, every other field from the
    // driver's own settings. The result carries the driver's field mask.
    static DevMode merged(const DevMode& driver, const DevMode& input);

    bool operator==(const DevMode&) const = default;
};

} // namespace printers
