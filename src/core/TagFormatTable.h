#pragma once

#include "core/ProgramState.h"

#include <QString>

#include <cstdint>

namespace core::Load {
class ProfileFile;
}

namespace core::init {

// The count of [格式] "0": a whole number of decimal digits from 0 to 32767.
// Anything else (missing, negative, not a number, too large) counts 0, which
// leaves the format list empty.
std::int16_t tagFormatCount(const QString& text);

// Rows 0 to count of the tag format table: row i holds ("i", [格式] "i");
// row 0 stays empty.
QList<TagFormat> readTagFormats(const core::Load::ProfileFile& profile, std::int16_t count);

} // namespace core::init
