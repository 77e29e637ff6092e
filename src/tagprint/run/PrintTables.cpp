#include "tagprint/run/PrintTables.h"

#include "core/ProgramFolder.h"
#include "orders/db/OrderDatabase.h"
#include "tagprint/PrintDbf.h"
#include "tagprint/run/PrintRecord.h"

#include <QFileInfo>

namespace tagprint::run {

namespace {

// Why the file cannot take the record whatever its content; "" when only
// its content can be at fault.
QString unwritable(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        return QStringLiteral("打印表 %1 不存在。").arg(path);
    }
    if (!info.isFile()) {
        return QStringLiteral("打印表 %1 不是普通文件。").arg(path);
    }
    if (!info.isReadable() || !info.isWritable()) {
        return QStringLiteral("打印表 %1 是只读的，无法写入。").arg(path);
    }
    return QString();
}

} // namespace

QString printTablePath()
{
    return core::programPath(QStringLiteral("data/print.dbf"));
}

bool writePrintTables(orders::db::OrderDatabase& db, const QString& dbfPath,
                      const QStringList& values, QString* cause)
{
    if (const QString why = unfitValue(values); !why.isEmpty()) {
        *cause = why;
        return false;
    }
    if (!db.isOpen()) {
        *cause = QStringLiteral("订单数据库没有打开。");
        return false;
    }
    if (!db.writePrintRecord(values, cause)) {
        return false;
    }
    if (const QString why = unwritable(dbfPath); !why.isEmpty()) {
        *cause = why;
        return false;
    }
    QString refused;
    if (tagprint::printdbf::writeRecord(dbfPath, values, &refused)) {
        return true;
    }
    // The file is there and ours to write: what was refused is its content.
    QString again;
    if (tagprint::printdbf::create(dbfPath, &again) &&
        tagprint::printdbf::writeRecord(dbfPath, values, &again)) {
        return true;
    }
    // A full disk refuses both tries with the same words: say them once.
    *cause = again == refused ? refused : refused + QLatin1Char(' ') + again;
    return false;
}

} // namespace tagprint::run
