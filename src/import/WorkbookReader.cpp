#include "import/WorkbookReader.h"

namespace import {

WorkbookReader::~WorkbookReader() = default;

} // namespace import
