/*
 * Locates print.dbf starting from the format file's own folder and reads its record, or supplies
 * placeholder values for when there is none.
 */
#include "core/PrintRecordSource.h"

#include "platform/ProgramFolder.h"
#include "tagprint/PrintDbf.h"
#include "tagprint/PrintFields.h"

#include <QFileInfo>

namespace labelprog::printrecord {

QString tablePathFor(const QString& formatPath)
{
    return platform::resolvePath(QFileInfo(formatPath).absolutePath(), QStringLiteral("print.dbf"));
}

bool read(const QString& formatPath, QStringList* values, QString* error)
{
    return printdbf::readRecord(tablePathFor(formatPath), values, error);
}

QStringList fieldNames()
{
    QStringList names;
    // Follows the order of the field table; a field named PQUA yields "{PQUA}".
    for (const printfields::Field& field : printfields::fields) {
        names.append(QStringLiteral("{%1}").arg(QLatin1String(field.name)));
    }
    return names;
}

} // namespace labelprog::printrecord
