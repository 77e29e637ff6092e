/*
 * Reads and changes size measurements through the order database and reports each outcome as a
 * kind with a message. lookUp, save and remove share one path: trim the typed code, fetch its
 * rows, then act on the first. save and remove address that row by its record number, so further
 * rows with the same code stay untouched.
 */
#include "orders/SizeInfo.h"

#include "core/Blanks.h"

namespace orders::sizeinfo {

namespace {

QString withReason(const QString& what, const QString& dbError)
{
    QString text = what;
    if (!dbError.isEmpty()) {
        text += QStringLiteral("\n数据库错误：") + dbError;
    }
    return text;
}

Write failed(const QString& message)
{
    return {Write::Kind::Failed, message};
}

} // namespace

// The list is emptied before the read, so after a failure it holds no codes from an earlier call.
bool sizeCodes(db::OrderDatabase& db, QStringList* codes, QString* error)
{
    codes->clear();
    db::Rows rows;
    if (!db.measurementRows(&rows, error)) {
        return false;
    }
    codes->reserve(rows.size());
    for (const db::Row& row : rows) {
        codes->append(row.text(2));
    }
    return true;
}

Lookup lookUp(db::OrderDatabase& db, const QString& typedCode)
{
    const QString code = core::trimBlanks(typedCode);
    db::Rows rows;
    QString error;
    Lookup out;
    if (!db.measurementsOf(code, &rows, &error)) {
        out.kind = Lookup::Kind::Failed;
        out.message = lookupFailureText(code, error);
        return out;
    }
    if (rows.isEmpty()) {
        // The default kind is NotFound, so an unknown code returns without a message and with
        // empty values.
        return out;
    }
    const db::Row& row = rows.first();
    out.kind = Lookup::Kind::Found;
    out.values = {row.text(3), row.text(4), row.text(5), row.text(6)};
    return out;
}

Write save(db::OrderDatabase& db, const QString& typedCode, const db::Measurements& typed)
{
    const QString code = core::trimBlanks(typedCode);
    // Tested before the database is asked, so a blank code neither changes a row nor creates one.
    if (code.isEmpty()) {
        return {Write::Kind::BlankCode, blankCodeText()};
    }
    db::Rows rows;
    QString error;
    if (!db.measurementsOf(code, &rows, &error)) {
        return failed(saveFailureText(code, error));
    }
    // The fetch decides between insert and update: no row means a new one and Added, otherwise the
    // first row is overwritten and Changed is returned.
    if (rows.isEmpty()) {
        if (!db.insertMeasurements(code, typed, nullptr, &error)) {
            return failed(saveFailureText(code, error));
        }
        return {Write::Kind::Added, {}};
    }
    if (!db.setMeasurements(rows.first().recNo(), typed, &error)) {
        return failed(saveFailureText(code, error));
    }
    return {Write::Kind::Changed, {}};
}

Write remove(db::OrderDatabase& db, const QString& typedCode)
{
    const QString code = core::trimBlanks(typedCode);
    db::Rows rows;
    QString error;
    if (!db.measurementsOf(code, &rows, &error)) {
        return failed(deleteFailureText(code, error));
    }
    if (rows.isEmpty()) {
        // A code without a row is an outcome of its own, not a failure, and first() below needs at
        // least one row.
        return {Write::Kind::NotStored, {}};
    }
    if (!db.deleteMeasurementRow(rows.first().recNo(), &error)) {
        return failed(deleteFailureText(code, error));
    }
    return {Write::Kind::Deleted, {}};
}

QString blankCodeText()
{
    return QStringLiteral("请先在 Size 框中输入尺码，再保存！");
}

QString saveFailureText(const QString& code, const QString& dbError)
{
    return withReason(QStringLiteral("Size:%1 的尺寸信息没有保存，窗口中的内容仍保留。")
                          .arg(core::trimBlanks(code)),
                      dbError);
}

QString deleteFailureText(const QString& code, const QString& dbError)
{
    return withReason(QStringLiteral("Size:%1 的尺寸信息没有删除。").arg(core::trimBlanks(code)),
                      dbError);
}

// The text says the four measurement boxes were cleared, so a caller showing it has to clear them.
QString lookupFailureText(const QString& code, const QString& dbError)
{
    return withReason(QStringLiteral("Size:%1 的尺寸信息未能读取，四个尺寸框已清空。")
                          .arg(core::trimBlanks(code)),
                      dbError);
}

} // namespace orders::sizeinfo
