/*
 * Checks how a volume's identifier becomes a 32-bit serial, one stage at a time: serialFromIds()
 * on given strings, mountOf() on a written mount table, volumeIdentifiers() on images made here,
 * and API::DriveSerial() on real paths. The functions ending in _data supply the rows for the test
 * of the same name. Outside tools give a second answer to compare with; where they are missing or
 * silent, the comparison is left out or the test skips.
 */
#include "system/API.h"
#include "system/VolumeSerial.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace sysapi;

// The volume serial number: the rule from the identifiers, the mount table,
// libblkid on real file system images, and the machine's own volume.
class TestDriveSerial : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void serialFromIdentifiers_data();
    void serialFromIdentifiers();
    void mountTable_data();
    void mountTable();
    void fatImage();
    void ext4Image();
    void folderOfATestFile();
    void nothingToRead_data();
    void nothingToRead();
};

namespace {

// What a program prints, trimmed; empty when it cannot run.
QString output(const QString& program, const QStringList& arguments)
{
    // The PATH is tried first. The sbin folders are often not on an ordinary user's PATH, so they
    // get a second look.
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) {
        const QString sbin = QStandardPaths::findExecutable(program, {"/sbin", "/usr/sbin"});
        if (sbin.isEmpty()) {
            return {};
        }
        // The path is now absolute and findExecutable() returns it as it is, so this recursion
        // goes one step deep.
        return output(sbin, arguments);
    }
    QProcess p;
    p.start(found, arguments);
    if (!p.waitForFinished(10000)) {
        return {};
    }
    // The exit code is not looked at: a tool that fails without printing gives the same empty text
    // as a missing one.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The boot sector of a 1.44 MB FAT12 floppy with volume ID `serial`, and
// its two empty FATs.
QByteArray fatFloppy(quint32 serial)
{
    // 2880 sectors of 512 bytes make 1474560; whatever is not set below stays zero, the root
    // folder included.
    QByteArray image(1474560, '\0');
    char* b = image.data();
    const char head[] = "\xEB\x3C\x90MSDOS5.0";
    // Eleven bytes: a three-byte jump and the eight letters of the system name, without the
    // literal's closing zero.
    memcpy(b, head, 11);
    qToLittleEndian<quint16>(512, b + 11); // bytes per sector
    b[13] = 1;                             // sectors per cluster
    qToLittleEndian<quint16>(1, b + 14);   // reserved sectors
    b[16] = 2;                             // FATs
    qToLittleEndian<quint16>(224, b + 17); // root entries
    // Total sectors, which must agree with the image size above.
    qToLittleEndian<quint16>(2880, b + 19);
    b[21] = char(0xF0); // media
    // Sectors per FAT. The second FAT's place in the loop below depends on it.
    qToLittleEndian<quint16>(9, b + 22);
    qToLittleEndian<quint16>(18, b + 24);
    qToLittleEndian<quint16>(2, b + 26);
    b[36] = 0;
    b[38] = 0x29; // extended boot signature: the volume ID follows
    // Stored low byte first: 0x1234ABCD lies in the image as CD AB 34 12 and is reported as
    // 1234-ABCD.
    qToLittleEndian<quint32>(serial, b + 39);
    // Two blank-padded fields in one copy: eleven characters of label and eight of file system
    // type.
    memcpy(b + 43, "NO NAME    FAT12   ", 19);
    b[510] = 0x55;
    b[511] = char(0xAA);
    // The first FAT follows the one reserved sector and the second comes nine sectors later, at
    // 10. Each begins with the media byte, the same as at offset 21, and two bytes of 0xFF.
    for (int fat : {1, 10}) {
        b[fat * 512] = char(0xF0);
        b[fat * 512 + 1] = char(0xFF);
        b[fat * 512 + 2] = char(0xFF);
    }
    return image;
}

} // namespace

// The type and uuid columns are what a probe of the volume reports, and mounted is the file system
// named by the mount table. An expected serial of 0 means that no number can be had from them.
void TestDriveSerial::serialFromIdentifiers_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<QString>("mounted");
    QTest::addColumn<uint>("serial");
    // The dash drops out and the eight hex digits are the number.
    QTest::newRow("FAT") << "vfat"
                         << "1234-ABCD"
                         << "" << 0x1234ABCDu;
    QTest::newRow("exFAT") << "exfat"
                           << "0a1b-2c3d"
                           << "" << 0x0A1B2C3Du;
    // Of the sixteen digits the last eight count: 0123456789ABCDEF gives 89ABCDEF.
    QTest::newRow("NTFS: low half") << "ntfs"
                                    << "0123456789ABCDEF"
                                    << "" << 0x89ABCDEFu;
    // The probe gave no type here, so fuseblk from the mount has to select the NTFS rule.
    QTest::newRow("NTFS through FUSE") << ""
                                       << "0123456789ABCDEF"
                                       << "fuseblk" << 0x89ABCDEFu;
    QTest::newRow("ext4: first 32 bits") << "ext4"
                                         << "1b4e28ba-2fa1-11d2-883f-b9a761bde3fb"
                                         << "" << 0x1B4E28BAu;
    QTest::newRow("type from the mount") << ""
                                         << "1b4e28ba-2fa1-11d2-883f-b9a761bde3fb"
                                         << "xfs" << 0x1B4E28BAu;
    QTest::newRow("no identifier") << "ext4"
                                   << ""
                                   << "" << 0u;
    // Nine digits without a dash are not the FAT form; the result is 0, not a number cut from the
    // first eight.
    QTest::newRow("FAT, odd form") << "vfat"
                                   << "1234ABCD9"
                                   << "" << 0u;
    QTest::newRow("NTFS, odd form") << "ntfs"
                                    << "1234-ABCD"
                                    << "" << 0u;
    QTest::newRow("not hex") << "iso9660"
                             << "zz21-01-01"
                             << "" << 0u;
}

void TestDriveSerial::serialFromIdentifiers()
{
    QFETCH(QString, type);
    QFETCH(QString, uuid);
    QFETCH(QString, mounted);
    QFETCH(uint, serial);
    QCOMPARE(uint(serialFromIds({type, uuid}, mounted)), serial);
}

void TestDriveSerial::mountTable_data()
{
    // Lines as in Linux's mountinfo: the third field is major:minor, and file system and device
    // follow the lone dash. Between them stand zero or more optional fields, so the dash has to be
    // searched for; counting fields would fail on the vfat line, which has two. A blank inside a
    // name is written as \040.
    const QByteArray table =
        "26 32 0:24 / /proc rw,relatime - proc proc rw\n"
        "32 2 254:0 / / rw,relatime shared:1 - ext4 /dev/vda rw,discard\n"
        "40 32 8:17 / /media/usb\\040stick rw master:2 shared:9 - vfat /dev/sdb1 rw\n"
        "41 32 8:18 / /mnt/odd rw - fuseblk /dev/disk\\040two rw\n";
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<uint>("major");
    QTest::addColumn<uint>("minor");
    QTest::addColumn<QString>("device"); // empty: none
    QTest::addColumn<QString>("fileSystem");
    QTest::newRow("root") << table << 254u << 0u << "/dev/vda"
                          << "ext4";
    QTest::newRow("optional fields") << table << 8u << 17u << "/dev/sdb1"
                                     << "vfat";
    QTest::newRow("escaped blank") << table << 8u << 18u << "/dev/disk two"
                                   << "fuseblk";
    // The source is handed back as written, although "proc" is no path to a device.
    QTest::newRow("no device") << table << 0u << 24u << "proc"
                               << "proc";
    QTest::newRow("not mounted") << table << 8u << 1u << ""
                                 << "";
    // The line ends at the dash, before file system and device, so it must count as no match.
    QTest::newRow("cut short") << QByteArray("32 2 254:0 / / rw -") << 254u << 0u << ""
                               << "";
}

void TestDriveSerial::mountTable()
{
    QFETCH(QByteArray, table);
    QFETCH(uint, major);
    QFETCH(uint, minor);
    QFETCH(QString, device);
    QFETCH(QString, fileSystem);
    const std::optional<MountSource> mount = mountOf(table, major, minor);
    // An empty device in the row stands for "no mount expected".
    QCOMPARE(mount.has_value(), !device.isEmpty());
    if (mount) {
        QCOMPARE(mount->device, device);
        QCOMPARE(mount->fileSystem, fileSystem);
    }
}

void TestDriveSerial::fatImage()
{
    QTemporaryDir dir;
    const QString image = dir.filePath("floppy.img");
    QFile f(image);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.write(fatFloppy(0x1234ABCD)) > 0);
    // Closed before the probe, which opens the image by name and needs the buffered bytes to be in
    // the file.
    f.close();
    const VolumeIds ids = volumeIdentifiers(image);
    QCOMPARE(ids.type, QStringLiteral("vfat"));
    QCOMPARE(ids.uuid, QStringLiteral("1234-ABCD"));
    QCOMPARE(serialFromIds(ids), 0x1234ABCDu);
    // With -p blkid probes the image itself and does not answer from its cache.
    const QString blkid = output("blkid", {"-p", "-o", "value", "-s", "UUID", image});
    if (!blkid.isEmpty()) {
        QCOMPARE(ids.uuid, blkid);
    }
}

void TestDriveSerial::ext4Image()
{
    QTemporaryDir dir;
    const QString image = dir.filePath("ext4.img");
    const QString uuid = QStringLiteral("1b4e28ba-2fa1-11d2-883f-b9a761bde3fb");
    const QString mke2fs = QStandardPaths::findExecutable("mke2fs", {"/sbin", "/usr/sbin"});
    if (mke2fs.isEmpty()) {
        QSKIP("mke2fs is not installed: no ext4 image to read");
    }
    QProcess make;
    // The image is a plain file, not a block device, hence -F. The fixed -U makes the expected
    // serial known beforehand: the first eight digits, 1b4e28ba.
    make.start(mke2fs, {"-q", "-F", "-t", "ext4", "-U", uuid, image, "4M"});
    QVERIFY(make.waitForFinished(30000));
    QCOMPARE(make.exitCode(), 0);
    const VolumeIds ids = volumeIdentifiers(image);
    QCOMPARE(ids.type, QStringLiteral("ext4"));
    QCOMPARE(ids.uuid, uuid);
    QCOMPARE(serialFromIds(ids), 0x1B4E28BAu);
}

// Goes from folder to device to identifier a second way, with findmnt, blkid and lsblk, and
// expects API::DriveSerial() to reach the same number.
void TestDriveSerial::folderOfATestFile()
{
    const QString folder = QStringLiteral(TOLVANE_SOURCE_DIR "/tests/system");
    const QString device = output("findmnt", {"-n", "-o", "SOURCE", "-T", folder});
    QString uuid;
    QString type;
    if (!device.isEmpty()) {
        uuid = output("blkid", {"-o", "value", "-s", "UUID", device});
        // blkid may print nothing when the user cannot open the device; lsblk can often still tell
        // from the udev database.
        if (uuid.isEmpty()) {
            uuid = output("lsblk", {"-n", "-d", "-o", "UUID", device});
        }
        type = output("lsblk", {"-n", "-d", "-o", "FSTYPE", device});
    }
    const std::uint32_t serial = API::DriveSerial(folder);
    if (uuid.isEmpty()) {
        // Compared before the skip, so a machine without an identifier still checks that the
        // serial is 0.
        QCOMPARE(serial, 0u);
        QSKIP(qPrintable(QStringLiteral("%1 holds the tests, and neither blkid nor lsblk reports "
                                        "an identifier for it on this machine: the serial is 0")
                             .arg(device.isEmpty() ? QStringLiteral("no device") : device)));
    }
    QCOMPARE(serial, serialFromIds({type, uuid}));
    // Without this, two zeros would pass as agreement.
    QVERIFY(serial != 0);
}

void TestDriveSerial::nothingToRead_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << "/no/such/folder/anywhere";
    QTest::newRow("empty") << "";
    QTest::newRow("no device behind it") << "/proc";
}

void TestDriveSerial::nothingToRead()
{
    QFETCH(QString, path);
    QCOMPARE(API::DriveSerial(path), 0u);
}

QTEST_GUILESS_MAIN(TestDriveSerial)
#include "test_driveserial.moc"
