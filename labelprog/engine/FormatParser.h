#pragma once

#include "engine/TagFormat.h"

#include <QString>

namespace labelprog {

// Reads a .qdf tag format. A fault is reported as "FILE, line N: fault", or
// "FILE: fault" when the file as a whole cannot be read.
class FormatParser
{
public:
    static bool parseText(const QString& text, const QString& fileName, TagFormat* format,
                          QString* error);
    static bool loadFile(const QString& path, TagFormat* format, QString* error);
    // The file's text, for the designer; false with the fault when it is not
    // readable UTF-8 text of a sensible size.
    static bool readText(const QString& path, QString* text, QString* error);
};

} // namespace labelprog
