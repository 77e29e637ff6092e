/*
 * Registers substitute families in Qt's application-wide font table, which font matching consults
 * when a requested family is missing.
 */
#include "startup/FontSubstitution.h"

#include <QFont>

namespace init {

void substituteFonts()
{
    const QString cjk = QStringLiteral("WenQuanYi Micro Hei");
    QFont::insertSubstitution(QStringLiteral("宋体"), cjk);
    QFont::insertSubstitution(QStringLiteral("黑体"), cjk);
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

} // namespace init
