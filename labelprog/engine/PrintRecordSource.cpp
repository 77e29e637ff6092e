/*
 * Locates and reads the print record through the format file's path, and builds brace-wrapped
 * field names in table order, since values are used by position.
 */
#include "engine/PrintRecordSource.h"

#include "core/PrintFields.h"
#include "core/ProgramFolder.h"
#include "tagprint/PrintDbf.h"

#include <QFileInfo>

namespace labelprog::printrecord {

QString tablePathFor(const QString& formatPath)
{
    // A bare format file name is taken relative to the current directory.
    return core::resolvePath(QFileInfo(formatPath).absolutePath(), QStringLiteral("print.dbf"));
}

bool read(const QString& formatPath, QStringList* values, QString* error)
{
    return tagprint::printdbf::readRecord(tablePathFor(formatPath), values, error);
}

QStringList fieldNames()
{
    QStringList names;
    for (const core::printfields::Field& field : core::printfields::fields) {
        names.append(QStringLiteral("{%1}").arg(QLatin1String(field.name)));
    }
    return names;
}

} // namespace labelprog::printrecord
