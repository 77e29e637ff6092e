#pragma once

#include <QString>

namespace import {

// A colour or size code as the imports write and compare it: a code that
// begins with a digit is fitted to "NN", so the number 5 reads "05"; every
// other code, and every longer one, comes back as it is.
QString sformat(const QString& ss);

} // namespace import
