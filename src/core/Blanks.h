#pragma once

#include <QString>

namespace core {

// Spaces cut from both ends, as Trim does: a tab or a full-width space is
// part of the text. Order keys, cell texts and spooler fields are trimmed so.
QString trimBlanks(const QString& text);

// Spaces and tabs cut from both ends, as the profile calls cut section and
// key names and values.
QString trimSpacesAndTabs(const QString& text);

} // namespace core
