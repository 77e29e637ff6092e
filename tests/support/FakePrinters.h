#pragma once

#include "support/FakeSpooler.h"

// The printers the printer window tests share, on a fresh FakeSpooler:
//   "Office" (the default): A4 (9, 2100 x 2970), Letter (1, 2159 x 2794) and
//            "A4 - Rotated" (77, 2970 x 2100); defaults A4, portrait, 1 copy;
//   "Label":  Letter (1) and Tag (300, 500 x 300); default paper Tag.
namespace fakeprinters {

printers::PaperInfo paper(const QByteArray& name, std::int16_t number, std::int32_t width,
                          std::int32_t height);
printers::DevMode defaults(std::int16_t paperSize, std::int16_t orientation = 1,
                           std::int16_t copies = 1);
FakeSpooler& officeAndLabel();

} // namespace fakeprinters
