/*
 * Builds paths below the program folder, which is the executable's folder unless setProgramFolder
 * has named another. resolvePath walks down one component at a time, looking into the real folders
 * to find each name's spelling.
 */
#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace core {

namespace {

QString& overriddenFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString programFolder()
{
    if (!overriddenFolder().isEmpty()) {
        return overriddenFolder();
    }
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder)
{
    // An empty folder ends the override.
    overriddenFolder() = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

QString resolvePath(const QString& base, const QString& relative)
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Empty parts are dropped, so "/data" also lands below base.
    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    QString current = QDir::cleanPath(base);
    // Once a component is no existing folder this stays false, and the rest is appended
    // unsearched.
    bool exists = QFileInfo(current).isDir();
    for (const QString& part : parts) {
        QString chosen = part;
        if (exists && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QDir dir(current);
            // An exact match wins, so "Data" is not swapped for a "data" beside it.
            if (!QFileInfo::exists(dir.filePath(part))) {
                const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden |
                                                          QDir::System | QDir::NoDotAndDotDot);
                for (const QString& entry : entries) {
                    if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                        chosen = entry;
                        break;
                    }
                }
            }
        }
        current = current + QLatin1Char('/') + chosen;
        exists = exists && QFileInfo(current).isDir();
    }
    return QDir::cleanPath(current);
}

QString programPath(const QString& relative)
{
    return resolvePath(programFolder(), relative);
}

} // namespace core
