/*
 * Defines the interface's virtual destructor out of line, in one place.
 */
#include "import/ImportEditor.h"

namespace import {

ImportEditor::~ImportEditor() = default;

} // namespace import
