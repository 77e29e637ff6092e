/*
 * Works out a 32-bit serial number for the volume that holds a path. DriveSerial takes the device
 * number from stat, mountOf finds that number in the mount table, volumeIdentifiers asks up to
 * three sources about the device named there, and serialFromIds cuts the number out of the
 * identifier. A step that finds nothing leads to 0, so callers cannot tell the reasons apart. No
 * state is kept between calls.
 */
#include "system/VolumeSerial.h"
#include "system/API.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <blkid/blkid.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <memory>

namespace sysapi {

namespace {

// The mount table writes blanks, tabs, newlines and backslashes as \ooo.
QString unescapeMountField(const QByteArray& field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // Three characters must follow the backslash. "\040" is octal 32, a blank; "\777" would be
        // 511, more than a byte, so it is kept as written, like any other malformed escape.
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok && code < 256) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    // Decoding waits until the bytes are complete, since a UTF-8 character may be made of several
    // bytes.
    return QString::fromUtf8(out);
}

bool isHex(const QString& text)
{
    if (text.isEmpty()) {
        return false;
    }
    for (const QChar ch : text) {
        if (!ch.isDigit() &&
            !(ch.toLower() >= QLatin1Char('a') && ch.toLower() <= QLatin1Char('f'))) {
            return false;
        }
    }
    return true;
}

std::uint32_t hexNumber(const QString& digits)
{
    // toULongLong reads up to 16 digits and the cast keeps the low 32 bits. Text that is not hex
    // gives 0, the same as no serial.
    return isHex(digits) ? std::uint32_t(digits.toULongLong(nullptr, 16)) : 0;
}

// blkid_probe is itself a pointer type, so the unique_ptr below is declared on what it points to
// and needs this deleter to release it through libblkid.
struct ProbeDeleter
{
    void operator()(blkid_probe pr) const { blkid_free_probe(pr); }
};

bool probe(const QString& device, VolumeIds* ids)
{
    const QByteArray name = QFile::encodeName(device);
    std::unique_ptr<std::remove_pointer_t<blkid_probe>, ProbeDeleter> pr(
        blkid_new_probe_from_filename(name.constData()));
    if (!pr) {
        return false;
    }
    blkid_probe_enable_superblocks(pr.get(), 1);
    // Asks for just the two tags that are read below.
    blkid_probe_set_superblocks_flags(pr.get(), BLKID_SUBLKS_UUID | BLKID_SUBLKS_TYPE);
    // Zero means one clear result. Nothing found, an error and conflicting signatures are all
    // non-zero, and the caller then moves on to the cache.
    if (blkid_do_safeprobe(pr.get()) != 0) {
        return false;
    }
    const char* value = nullptr;
    if (blkid_probe_lookup_value(pr.get(), "TYPE", &value, nullptr) == 0) {
        // The text belongs to the probe, so it is copied before pr is released.
        ids->type = QString::fromUtf8(value);
    }
    if (blkid_probe_lookup_value(pr.get(), "UUID", &value, nullptr) == 0) {
        ids->uuid = QString::fromUtf8(value);
    }
    return true;
}

// What the cache holds for the device, looked up without probing it.
bool fromCache(const QString& device, VolumeIds* ids)
{
    blkid_cache cache = nullptr;
    if (blkid_get_cache(&cache, nullptr) != 0 || !cache) {
        return false;
    }
    const QByteArray name = QFile::encodeName(device);
    bool found = false;
    if (blkid_dev dev = blkid_get_dev(cache, name.constData(), BLKID_DEV_FIND)) {
        if (blkid_tag_iterate it = blkid_tag_iterate_begin(dev)) {
            const char* type = nullptr;
            const char* value = nullptr;
            while (blkid_tag_next(it, &type, &value) == 0) {
                if (qstrcmp(type, "TYPE") == 0) {
                    ids->type = QString::fromUtf8(value);
                } else if (qstrcmp(type, "UUID") == 0) {
                    ids->uuid = QString::fromUtf8(value);
                    // Only a UUID counts as found. A type met without one stays in ids, so the
                    // udev lookup can still add the UUID to it.
                    found = true;
                }
            }
            blkid_tag_iterate_end(it);
        }
    }
    blkid_put_cache(cache); // nothing changed, so nothing is written
    return found;
}

bool fromUdevLinks(const QString& device, VolumeIds* ids)
{
    // Both sides are compared as canonical paths, because the by-uuid entries are links and the
    // device may be named through a link too. The result is empty when the device does not exist.
    const QString target = QFileInfo(device).canonicalFilePath();
    if (target.isEmpty()) {
        return false;
    }
    const QDir links(QStringLiteral("/dev/disk/by-uuid"));
    // QDir::System is needed for links that lead to device nodes, which QDir::Files alone leaves
    // out.
    for (const QFileInfo& link : links.entryInfoList(QDir::Files | QDir::System)) {
        if (link.canonicalFilePath() == target) {
            ids->uuid = link.fileName();
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<MountSource> mountOf(const QByteArray& mountInfo, unsigned major, unsigned minor)
{
    const QByteArray wanted = QByteArray::number(major) + ':' + QByteArray::number(minor);
    for (const QByteArray& line : mountInfo.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // The shortest usable line has six fixed fields, the "-", the type, the source and the
        // super options, which makes 10. In "36 35 8:1 / / rw shared:1 - ext4 /dev/sda1 rw" field
        // 2 is 8:1 and the dash is field 7, so the type is field 8 and the source field 9.
        if (fields.size() < 10 || fields[2] != wanted) {
            continue;
        }
        // Optional fields run up to the "-" separator.
        const qsizetype dash = fields.indexOf(QByteArray("-"), 6);
        if (dash < 0 || dash + 2 >= fields.size()) {
            continue;
        }
        // Unescaping comes after the split, or a blank inside a name would cut the field in two.
        // The first matching line wins when a device is mounted in several places.
        return MountSource{unescapeMountField(fields[dash + 2]),
                           unescapeMountField(fields[dash + 1])};
    }
    return std::nullopt;
}

VolumeIds volumeIdentifiers(const QString& device)
{
    VolumeIds ids;
    // The order matters: the first source that succeeds ends the search, and the later ones are
    // not asked.
    if (device.isEmpty() || probe(device, &ids) || fromCache(device, &ids) ||
        fromUdevLinks(device, &ids)) {
        return ids;
    }
    // Drops a type that an earlier source may have left without a UUID.
    return {};
}

std::uint32_t serialFromIds(const VolumeIds& ids, const QString& mounted)
{
    // The identified type goes before the mounted one, which can name the driver rather than the
    // format, as fuseblk does.
    const QString type = (ids.type.isEmpty() ? mounted : ids.type).toLower();
    const QString digits = QString(ids.uuid).remove(QLatin1Char('-'));
    const bool ntfsForm = ids.uuid.size() == 16 && isHex(ids.uuid);
    if (type == QLatin1String("vfat") || type == QLatin1String("msdos") ||
        type == QLatin1String("exfat")) {
        // ABCD-1234 becomes ABCD1234 and then 0xABCD1234. Any other length gives 0.
        return digits.size() == 8 ? hexNumber(digits) : 0;
    }
    // fuseblk serves several file systems, so it is taken as NTFS only when the identifier is 16
    // hex digits without dashes; otherwise the general rule below applies. 0123456789ABCDEF gives
    // its right half, 0x89ABCDEF.
    if (type == QLatin1String("ntfs") || type == QLatin1String("ntfs3") ||
        (type == QLatin1String("fuseblk") && ntfsForm)) {
        return ntfsForm ? hexNumber(ids.uuid.right(8)) : 0;
    }
    // A UUID that starts 3f2504e0-4f89 gives 0x3F2504E0.
    return digits.size() >= 8 ? hexNumber(digits.left(8)) : 0;
}

namespace API {

std::uint32_t DriveSerial(const QString& rootPath)
{
    struct stat st = {};
    const QByteArray path = QFile::encodeName(rootPath);
    if (rootPath.isEmpty() || ::stat(path.constData(), &st) != 0) {
        return 0;
    }
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly)) {
        return 0;
    }
    // The path may be any file or directory on the volume, since the match is by device number and
    // not by mount point.
    const std::optional<MountSource> mount =
        mountOf(table.readAll(), major(st.st_dev), minor(st.st_dev));
    if (!mount || !mount->device.startsWith(QLatin1Char('/'))) {
        return 0; // no device behind it (tmpfs, overlay, a network share)
    }
    return serialFromIds(volumeIdentifiers(mount->device), mount->fileSystem);
}

} // namespace API

} // namespace sysapi
