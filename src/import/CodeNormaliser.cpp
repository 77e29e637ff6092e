/*
 * Decides by the first character alone whether a code is fitted or returned unchanged.
 */
#include "import/CodeNormaliser.h"

#include "core/CodeText.h"

namespace import {

QString sformat(const QString& ss)
{
    if (core::Load::isDigitFirst(ss)) {
        return core::Load::fitTemplate(ss, QStringLiteral("NN"));
    }
    return ss;
}

} // namespace import
