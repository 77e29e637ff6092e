/*
 * Registers QFont substitutions for the whole process, which Qt consults when a requested family
 * is not installed.
 */
#include "desktop/FontSubstitution.h"

#include <QFont>
#include <QString>

namespace desktop {

void substituteFonts()
{
    const QString cjk = QStringLiteral("WenQuanYi Micro Hei");
    // Two of these names are Chinese, so the narrow literals must be decoded as UTF-8.
    for (const char* name : {"宋体", "黑体", "SimSun", "SimHei", "Microsoft YaHei"}) {
        QFont::insertSubstitution(QString::fromUtf8(name), cjk);
    }
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

} // namespace desktop
