#include "tagprint/PrintDbf.h"

#include "core/AtomicFile.h"
#include "core/CodePage936.h"
#include "core/NumberPrefix.h"
#include "core/PrintFields.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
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

// shapelib's own file writes ignore their results, so the table is edited as
// bytes in memory through its file hooks and then written whole by a checked
// writer. The hooks serve the one image set for the current thread.
struct Image
{
    QByteArray bytes;
    qint64 pos = 0;
};

thread_local Image* t_image = nullptr;

class ImageInUse
{
public:
    explicit ImageInUse(Image* image) : m_previous(t_image) { t_image = image; }
    ~ImageInUse() { t_image = m_previous; }
    ImageInUse(const ImageInUse&) = delete;
    ImageInUse& operator=(const ImageInUse&) = delete;

private:
    Image* m_previous;
};

Image* imageOf(SAFile file)
{
    return reinterpret_cast<Image*>(file);
}

SAFile imageOpen(const char* name, const char* access)
{
    // Only the table is in memory; its code page file (.cpg) is never there.
    const size_t length = std::strlen(name);
    if (!t_image || length < 4 || strcasecmp(name + length - 4, ".dbf") != 0) {
        return nullptr;
    }
    if (std::strchr(access, 'w')) {
        t_image->bytes.clear();
    }
    t_image->pos = 0;
    return reinterpret_cast<SAFile>(t_image);
}

SAOffset imageRead(void* to, SAOffset size, SAOffset count, SAFile file)
{
    Image* image = imageOf(file);
    if (size == 0 || image->pos >= image->bytes.size()) {
        return 0;
    }
    const auto available = SAOffset(image->bytes.size() - image->pos);
    const SAOffset items = std::min(count, available / size);
    std::memcpy(to, image->bytes.constData() + image->pos, items * size);
    image->pos += qint64(items * size);
    return items;
}

SAOffset imageWrite(void* from, SAOffset size, SAOffset count, SAFile file)
{
    Image* image = imageOf(file);
    const qint64 end = image->pos + qint64(size * count);
    if (end > image->bytes.size()) {
        image->bytes.append(end - image->bytes.size(), '\0');
    }
    std::memcpy(image->bytes.data() + image->pos, from, size * count);
    image->pos = end;
    return count;
}

SAOffset imageSeek(SAFile file, SAOffset offset, int whence)
{
    Image* image = imageOf(file);
    const auto signedOffset = qint64(static_cast<long>(offset));
    qint64 to = signedOffset;
    if (whence == SEEK_CUR) {
        to += image->pos;
    } else if (whence == SEEK_END) {
        to += image->bytes.size();
    }
    if (to < 0) {
        return SAOffset(-1);
    }
    image->pos = to;
    return 0;
}

SAOffset imageTell(SAFile file)
{
    return SAOffset(imageOf(file)->pos);
}

int imageDone(SAFile)
{
    return 0;
}

int imageRemove(const char*)
{
    return 0; // nothing on disk is touched through the hooks
}

void imageError(const char*) {}

SAHooks* imageHooks()
{
    static SAHooks hooks = [] {
        SAHooks h;
        SASetupDefaultHooks(&h);
        h.FOpen = imageOpen;
        h.FRead = imageRead;
        h.FWrite = imageWrite;
        h.FSeek = imageSeek;
        h.FTell = imageTell;
        h.FFlush = imageDone;
        h.FClose = imageDone;
        h.Remove = imageRemove;
        h.Error = imageError;
        return h;
    }();
    return &hooks;
}

constexpr const char* ImageName = "print.dbf";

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
bool firstRecordIsWhole(DBFHandle handle, qint64 fileSize, const QString& path, QString* error)
{
    if (DBFGetRecordCount(handle) < 1) {
        return true;
    }
    const qint64 needed = qint64(handle->nHeaderLength) + handle->nRecordLength;
    if (fileSize < needed) {
        setError(
            error,
            QStringLiteral("The print table %1 is cut short: its record is incomplete.").arg(path));
        return false;
    }
    return true;
}

bool checkFile(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        setError(error, QStringLiteral("The print table %1 does not exist.").arg(path));
        return false;
    }
    // A pipe would block the open; a folder or device is no table either.
    if (!info.isFile()) {
        setError(error, QStringLiteral("The print table %1 is not a regular file.").arg(path));
        return false;
    }
    return true;
}

DbfPtr openTable(const QString& path, const char* access, QString* error)
{
    if (!checkFile(path, error)) {
        return {};
    }
    DbfPtr handle(DBFOpen(QFile::encodeName(path).constData(), access));
    if (!handle) {
        setError(error, QStringLiteral("The print table %1 cannot be opened.").arg(path));
        return {};
    }
    if (!checkLayout(handle.get(), path, error) ||
        !firstRecordIsWhole(handle.get(), QFileInfo(path).size(), path, error)) {
        return {};
    }
    return handle;
}

// The table's bytes, from a file we may write (a read-only table is the
// operator's choice and is left alone, as an edit in place would).
bool readTableBytes(const QString& path, QByteArray* bytes, QString* error)
{
    if (!checkFile(path, error)) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        setError(error, QStringLiteral("The print table %1 cannot be opened (%2).")
                            .arg(path, file.errorString()));
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setError(error, QStringLiteral("The print table %1 cannot be read (%2).")
                            .arg(path, file.errorString()));
        return false;
    }
    return true;
}

// The new table goes in place whole, and what is then on disk must be the
// very bytes meant: otherwise the label program would print the last tag.
bool placeTable(const QString& path, const QByteArray& bytes, QString* error)
{
    QString reason;
    if (!core::writeFileAtomically(path, bytes, &reason)) {
        setError(error,
                 QStringLiteral("The print table %1 cannot be written (%2); it is left as it was.")
                     .arg(path, reason));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != bytes) {
        setError(error,
                 QStringLiteral("The print table %1 does not read back as written.").arg(path));
        return false;
    }
    return true;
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

QByteArray withoutBlanks(QByteArray bytes)
{
    while (bytes.endsWith(' ')) {
        bytes.chop(1);
    }
    qsizetype lead = 0;
    while (lead < bytes.size() && bytes[lead] == ' ') {
        ++lead;
    }
    return bytes.mid(lead);
}

// Every field of the image's first record, read back through shapelib, holds
// what was meant (the reader drops the blanks around a text; a number comes
// back as its stored decimals).
bool imageHolds(const QStringList& values, const QString& path, QString* error)
{
    DbfPtr handle(DBFOpenLL(ImageName, "rb", imageHooks()));
    if (!handle || DBFGetRecordCount(handle.get()) < 1) {
        setError(error, QStringLiteral("The print table %1 does not read back.").arg(path));
        return false;
    }
    for (int i = 0; i < core::printfields::Count; ++i) {
        const core::printfields::Field& field = core::printfields::fields[i];
        bool same = false;
        if (field.numeric) {
            const double meant =
                QString::asprintf("%.*f", field.decimals, core::numberPrefix(values[i])).toDouble();
            same = DBFReadDoubleAttribute(handle.get(), 0, i) == meant;
        } else {
            const char* raw = DBFReadStringAttribute(handle.get(), 0, i);
            same = raw && withoutBlanks(QByteArray(raw)) ==
                              withoutBlanks(storedText(values[i], field.width));
        }
        if (!same) {
            setError(error, QStringLiteral("The field %1 of %2 does not read back as written.")
                                .arg(QString::fromLatin1(field.name), path));
            return false;
        }
    }
    return true;
}

} // namespace

bool create(const QString& path, QString* error)
{
    Image image;
    {
        const ImageInUse inUse(&image);
        DbfPtr handle(DBFCreateLL(ImageName, "LDID/77", imageHooks()));
        if (!handle) {
            setError(error, QStringLiteral("The print table %1 cannot be created.").arg(path));
            return false;
        }
        for (const core::printfields::Field& field : core::printfields::fields) {
            const DBFFieldType type = field.numeric ? FTDouble : FTString;
            if (DBFAddField(handle.get(), field.name, type, field.width, field.decimals) < 0) {
                setError(error, QStringLiteral("The field %1 cannot be added to %2.")
                                    .arg(QString::fromLatin1(field.name), path));
                return false;
            }
        }
        stampToday(handle.get());
    }
    return placeTable(path, image.bytes, error);
}

bool writeRecord(const QString& path, const QStringList& values, QString* error)
{
    if (values.size() != core::printfields::Count) {
        setError(error, QStringLiteral("A print record has %1 values, not %2.")
                            .arg(values.size())
                            .arg(core::printfields::Count));
        return false;
    }
    for (int i = 0; i < core::printfields::Count; ++i) {
        const core::printfields::Field& field = core::printfields::fields[i];
        if (field.numeric && !fitsNumericField(field, core::numberPrefix(values[i]))) {
            setError(error, QStringLiteral("The value %1 does not fit the field %2.")
                                .arg(values[i], QString::fromLatin1(field.name)));
            return false;
        }
    }
    Image image;
    if (!readTableBytes(path, &image.bytes, error)) {
        return false;
    }
    const ImageInUse inUse(&image);
    {
        DbfPtr handle(DBFOpenLL(ImageName, "rb+", imageHooks()));
        if (!handle) {
            setError(error, QStringLiteral("The print table %1 cannot be opened.").arg(path));
            return false;
        }
        if (!checkLayout(handle.get(), path, error) ||
            !firstRecordIsWhole(handle.get(), image.bytes.size(), path, error)) {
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
    }
    if (!imageHolds(values, path, error)) {
        return false;
    }
    return placeTable(path, image.bytes, error);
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
