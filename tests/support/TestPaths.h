#pragma once

#include <QString>

// Folders the build configures, so tests never guess from the working folder.
namespace testpaths {

inline QString dataDir()
{
    return QStringLiteral(TOLVANE_TEST_DATA_DIR);
}
inline QString sourceDir()
{
    return QStringLiteral(TOLVANE_SOURCE_DIR);
}
inline QString binaryDir()
{
    return QStringLiteral(TOLVANE_BINARY_DIR);
}

} // namespace testpaths
