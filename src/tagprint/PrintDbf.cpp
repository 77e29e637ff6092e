#include "tagprint/PrintDbf.h"

#include "core/CodePage936.h"
#include "core/NumberPrefix.h"
#include "core/PrintFields.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <memory>
#include <shapefil.h>
#include <strings.h>

namespace tagprint::printdbf {

namespace {

struct DbfCloser
{
    void operator()(DBFInfo* handle) const { DBFClose(handle); }
};
using DbfPtr = std::unique_ptr<DBFInfo, DbfCloser>;

void setError(QString* error, const QString& text)
{
    if (error) {
        *error = text;
    }
}

void stampToday(DBFHandle handle)
{
    const QDate today = QDate::currentDate();
    DBFSetLastModifiedDate(handle, today.year() - 1900, today.month(), today.day());
}

// A table made by someone else must still hold our 41 fields in our order,
// or values would land in the wrong columns.
bool checkLayout(DBFHandle handle, const QString& path, QString* error)
{
    if (DBFGetFieldCount(handle) != core::printfields::Count) {
        setError(error, QStringLiteral("%1 has %2 fields, not the %3 of the print record.")
                            .arg(path)
                            .arg(DBFGetFieldCount(handle))
                            .arg(core::printfields::Count));
        return false;
    }
    for (int i = 0; i < core::printfields::Count; ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        DBFGetFieldInfo(handle, i, name, nullptr, nullptr);
        if (strcasecmp(name, core::printfields::fields[i].name) != 0) {
            setError(error, QStringLiteral("%1: field %2 is %3, expected %4.")
                                .arg(path)
                                .arg(i + 1)
                                .arg(QString::fromLatin1(name),
                                     QString::fromLatin1(core::printfields::fields[i].name)));
            return false;
        }
    }
    return true;
}

// shapelib reads a record the file does not hold as a row of empty fields,
// which would print blank tags: a cut file is refused instead.
bool firstRecordIsWhole(DBFHandle handle, const QString& path, QString* error)
{
    if (DBFGetRecordCount(handle) < 1) {
        return true;
    }
    const qint64 needed = qint64(handle->nHeaderLength) + handle->nRecordLength;
    if (QFileInfo(path).size() < needed) {
        setError(
            error,
            QStringLiteral("The print table %1 is cut short: its record is incomplete.").arg(path));
        return false;
    }
    return true;
}

DbfPtr openTable(const QString& path, const char* access, QString* error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        setError(error, QStringLiteral("The print table %1 does not exist.").arg(path));
        return {};
    }
    // A pipe would block the open; a folder or device is no table either.
    if (!info.isFile()) {
        setError(error, QStringLiteral("The print table %1 is not a regular file.").arg(path));
        return {};
    }
    DbfPtr handle(DBFOpen(QFile::encodeName(path).constData(), access));
    if (!handle) {
        setError(error, QStringLiteral("The print table %1 cannot be opened.").arg(path));
        return {};
    }
    if (!checkLayout(handle.get(), path, error) || !firstRecordIsWhole(handle.get(), path, error)) {
        return {};
    }
    return handle;
}

// The stored bytes of a text: code page 936, no NUL (it would end the field
// early), cut on a character boundary to the field width.
QByteArray storedText(const QString& value, int width)
{
    QByteArray bytes = core::toCodePage936(value);
    const int nul = bytes.indexOf('\0');
    if (nul >= 0) {
        bytes.truncate(nul);
    }
    return core::cutCodePage936(bytes, width);
}

// The table stores the number as printf's text of the field's decimals; it
// fits when that text, sign included, is no wider than the field.
bool fitsNumericField(const core::printfields::Field& field, double number)
{
    if (!std::isfinite(number)) {
        return false;
    }
    return QString::asprintf("%.*f", field.decimals, number).size() <= field.width;
}

} // namespace

bool create(const QString& path, QString* error)
{
    if (QFile::exists(path) && !QFile::remove(path)) {
        setError(error, QStringLiteral("The print table %1 cannot be replaced.").arg(path));
        return false;
    }
    DbfPtr handle(DBFCreateEx(QFile::encodeName(path).constData(), "LDID/77"));
    if (!handle) {
        setError(error, QStringLiteral("The print table %1 cannot be created.").arg(path));
        return false;
    }
    for (const core::printfields::Field& field : core::printfields::fields) {
        const DBFFieldType type = field.numeric ? FTDouble : FTString;
        if (DBFAddField(handle.get(), field.name, type, field.width, field.decimals) < 0) {
            setError(error, QStringLiteral("The field %1 cannot be added to %2.")
                                .arg(QString::fromLatin1(field.name), path));
            handle.reset();
            QFile::remove(path);
            return false;
        }
    }
    stampToday(handle.get());
    return true;
}

bool writeRecord(const QString& path, const QStringList& values, QString* error)
{
    if (values.size() != core::printfields::Count) {
        setError(error, QStringLiteral("A print record has %1 values, not %2.")
                            .arg(values.size())
                            .arg(core::printfields::Count));
        return false;
    }
    // Every value is checked before the first field changes: the table is
    // written back when it closes, so a refusal halfway would leave a record
    // that mixes this tag with the last one.
    for (int i = 0; i < core::printfields::Count; ++i) {
        const core::printfields::Field& field = core::printfields::fields[i];
        if (field.numeric && !fitsNumericField(field, core::numberPrefix(values[i]))) {
            setError(error, QStringLiteral("The value %1 does not fit the field %2.")
                                .arg(values[i], QString::fromLatin1(field.name)));
            return false;
        }
    }
    DbfPtr handle = openTable(path, "r+b", error);
    if (!handle) {
        return false;
    }
    // Writing at the record count adds the first record to an empty table.
    const int record = 0;
    for (int i = 0; i < core::printfields::Count; ++i) {
        const core::printfields::Field& field = core::printfields::fields[i];
        bool written = false;
        if (field.numeric) {
            written =
                DBFWriteDoubleAttribute(handle.get(), record, i, core::numberPrefix(values[i]));
        } else {
            const QByteArray bytes = storedText(values[i], field.width);
            written = DBFWriteStringAttribute(handle.get(), record, i, bytes.constData());
        }
        if (!written) {
            setError(error, QStringLiteral("The field %1 of %2 cannot be written.")
                                .arg(QString::fromLatin1(field.name), path));
            return false;
        }
    }
    stampToday(handle.get());
    return true;
}

bool readRecord(const QString& path, QStringList* values, QString* error)
{
    DbfPtr handle = openTable(path, "rb", error);
    if (!handle) {
        return false;
    }
    if (DBFGetRecordCount(handle.get()) < 1) {
        setError(error, QStringLiteral("The print table %1 holds no record.").arg(path));
        return false;
    }
    QStringList out;
    out.reserve(core::printfields::Count);
    for (int i = 0; i < core::printfields::Count; ++i) {
        if (DBFIsAttributeNULL(handle.get(), 0, i)) {
            out.append(QString());
            continue;
        }
        const char* raw = DBFReadStringAttribute(handle.get(), 0, i);
        if (!raw) {
            setError(error, QStringLiteral("The field %1 of %2 cannot be read.")
                                .arg(QString::fromLatin1(core::printfields::fields[i].name), path));
            return false;
        }
        // shapelib reuses the buffer on the next read.
        const QByteArray bytes(raw);
        if (core::printfields::fields[i].numeric) {
            out.append(QString::number(core::numberPrefix(QString::fromLatin1(bytes)), 'g', 15));
        } else {
            out.append(core::fromCodePage936(bytes));
        }
    }
    if (values) {
        *values = out;
    }
    return true;
}

} // namespace tagprint::printdbf
