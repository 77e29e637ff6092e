/*
 * Supplies the default for readers that report no error values.
 */
#include "import/WorkbookReader.h"

namespace import {

WorkbookReader::~WorkbookReader() = default;

QString WorkbookReader::cellError(int, int) const
{
    return QString();
}

} // namespace import
