#include "desktop/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace desktop {

bool installQtTranslation()
{
    static bool installed = false;
    if (installed) {
        return true;
    }
    // The program's texts are Chinese whatever the desktop's language.
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get())) {
        return false;
    }
    translator.release(); // owned by the application
    installed = true;
    return true;
}

} // namespace desktop
