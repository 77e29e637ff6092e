/*
 * Feeds odd bytes, odd paths and odd numbers through the settings code. Each row of file bytes is
 * saved, loaded, queried and then written to, so it passes through the whole chain from
 * ProfileFile to the tag formats. Paths that hold no ordinary file, or too large a one, must be
 * refused with a message by both load and writeIni. The code page rows stay in memory and check
 * sizes, prefixes and round trips, since random input has no known text to compare with.
 */
#include "support/StartupFixture.h"

#include "core/CodePage936.h"
#include "core/ProfileFile.h"
#include "core/Settings.h"
#include "core/TagFormatTable.h"
#include "support/SeededBytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Settings files and texts that no one meant to write: the start-up's reads
// carry on, and its one write keeps every byte that was there.
class TestHostileSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void strangeFiles_data();
    void strangeFiles();
    void notASettingsFile_data();
    void notASettingsFile();
    void strangeFormatCounts_data();
    void strangeFormatCounts();
    void codePageNoise_data();
    void codePageNoise();
};

namespace {

// Section and key of the one write. The rows spelled out in strangeFiles_data hold neither, so the
// write has to add them.
const QString kSystem = QStringLiteral("系统");
const QString kRevision = QStringLiteral("版本");

} // namespace

void TestHostileSettings::strangeFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (quint32 seed = 1; seed <= 6; ++seed) {
        // Sizes double from 2 KiB for seed 1 to 64 KiB for seed 6, and the row name tells which
        // seed failed.
        QTest::addRow("random bytes %u", seed) << testbytes::seeded(seed, 1024 << seed);
    }
    QTest::newRow("one line of 1 MiB") << QByteArray(1 << 20, '[');
    QTest::newRow("no line ends") << QByteArray("[打印程序]path=/opt/lmw[格式]0=4");
    // The length is given because the first NUL would otherwise end the text after k=a; at 22 it
    // takes in the literal's own final NUL too.
    QTest::newRow("NUL bytes") << QByteArray("[s]\r\nk=a\0b\r\n\0\0\0[t\0]\r\n", 22);
    QTest::newRow("lone carriage returns") << QByteArray("[格式]\r0=2\r1=a\r2=b\r");
    QTest::newRow("only line ends") << QByteArray("\r\n\n\r\r\n\n\n");
    QTest::newRow("header without name") << QByteArray("[]\r\n=\r\n[\r\n]=]\r\n");
    // 10 bytes repeated 20000 times: 200000 bytes with the same section and key over and over.
    QTest::newRow("many sections") << QByteArray("[s]\r\nk=v\r\n").repeated(20000);
}

void TestHostileSettings::strangeFiles()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bresk.ini"));
    QVERIFY(fixture::writeFile(path, bytes));

    core::Load::ProfileFile profile;
    QString error;
    QVERIFY2(profile.load(path, &error), qPrintable(error));
    // The result isn't compared; the read just has to come back, whatever the bytes were.
    core::Load::readIni(profile, QStringLiteral("打印程序"), QStringLiteral("path"));
    // Key 0 holds the count. A text that is no valid count gives 0, so a damaged value can't ask
    // for a negative number of formats.
    const std::int16_t count = core::init::tagFormatCount(
        core::Load::readIni(profile, QStringLiteral("格式"), QStringLiteral("0")));
    // The list has one entry more than the count, so there is one even for a count of 0.
    QCOMPARE(core::init::readTagFormats(profile, count).size(), count + 1);

    // The revision write adds its line and keeps the rest as it was.
    QVERIFY2(core::Load::writeIni(path, kSystem, kRevision, QStringLiteral("0"), &error),
             qPrintable(error));
    const QByteArray after = fixture::readFile(path);
    QVERIFY(after.size() > bytes.size());
    // The new text must go behind the old bytes, even where these don't end with a line end.
    QVERIFY(after.startsWith(bytes));
    // Reads the file again by its path, since profile was loaded before the write.
    QCOMPARE(core::Load::readIni(path, kSystem, kRevision), QStringLiteral("0"));
}

void TestHostileSettings::notASettingsFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("pipe without a writer") << "pipe";
    QTest::newRow("endless device") << "device";
    QTest::newRow("over the size limit") << "huge";
}

void TestHostileSettings::notASettingsFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bresk.ini"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bresk.ini")));
    } else if (kind == QLatin1String("pipe")) {
        // Opening a pipe to read normally waits for a writer, and none comes here; a load that
        // waited would hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        // This device gives bytes without end, so reading up to the end would never finish.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over the limit: the smallest size that must be refused.
        QVERIFY(file.resize(core::Load::ProfileFile::MaxFileBytes + 1)); // sparse: costs no time
    }
    const QFileInfo before(path);

    core::Load::ProfileFile profile;
    QString error;
    QVERIFY(!profile.load(path, &error));
    QVERIFY2(!error.isEmpty(), qPrintable(kind));
    QCOMPARE(core::Load::readIni(path, kSystem, kRevision), QString());
    // Emptied so that the message checked below is writeIni's own and not the one left by load.
    error.clear();
    QVERIFY(!core::Load::writeIni(path, kSystem, kRevision, QStringLiteral("0"), &error));
    QVERIFY(!error.isEmpty());
    // Whatever stood there is left as it was.
    const QFileInfo after(path);
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.size(), before.size());
}

void TestHostileSettings::strangeFormatCounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    // The largest signed 16-bit number. The next one, 32768, must give 0 and not wrap to -32768.
    QTest::newRow("largest") << "32767" << 32767;
    QTest::newRow("one more") << "32768" << 0;
    // 65540 is 65536 + 4 and would pass as 4 if it were cut to 16 bits.
    QTest::newRow("sixteen bits wrapped") << "65540" << 0;
    QTest::newRow("many digits") << QString(4000, QLatin1Char('9')) << 0;
    QTest::newRow("negative") << "-3" << 0;
    QTest::newRow("plus sign") << "+3" << 0;
    QTest::newRow("fraction") << "2.5" << 0;
    QTest::newRow("exponent") << "1e3" << 0;
    QTest::newRow("hex") << "0x10" << 0;
    // A digit to Unicode, as is the Arabic-Indic one below, but neither is taken for a count.
    QTest::newRow("full-width digits") << "４" << 0;
    QTest::newRow("arabic-indic digits") << "\u0664" << 0;
    QTest::newRow("replacement character") << "\ufffd" << 0;
    // Read as a C string this would end after the 4 and look like a valid count.
    QTest::newRow("NUL inside") << QStringLiteral("4") + QChar(0) << 0;
    QTest::newRow("leading zeros") << "0004" << 4;
}

void TestHostileSettings::strangeFormatCounts()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QCOMPARE(int(core::init::tagFormatCount(text)), count);
}

void TestHostileSettings::codePageNoise_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("lead byte at the end") << QByteArray("ab\x81");
    // The lead byte must not swallow the line end behind it, or two lines would run together.
    QTest::newRow("lead byte before a line end") << QByteArray("\xb8\n\xb8\r\n");
    QTest::newRow("lead bytes only") << QByteArray(999, '\xfe');
    QTest::newRow("0xff") << QByteArray("\xff\xff\xff");
    QTest::newRow("NUL inside a character") << QByteArray("\xb8\0\xf1", 3);
    for (quint32 seed = 1; seed <= 16; ++seed) {
        QTest::addRow("random %u", seed) << testbytes::seeded(seed, int(seed) * 301);
    }
}

void TestHostileSettings::codePageNoise()
{
    QFETCH(QByteArray, bytes);
    bool ok = true;
    const QString text = core::fromCodePage936(bytes, &ok);
    // Every byte is either part of a character or stands as one replacement.
    QVERIFY(text.size() <= bytes.size());
    // A character takes at most two bytes, so 3 bytes give at least 2 characters and 999 give at
    // least 500.
    QVERIFY(text.size() >= (bytes.size() + 1) / 2);
    QCOMPARE(text.count(QLatin1Char('\n')), bytes.count('\n'));
    // What did convert goes back to the same bytes.
    if (ok) {
        QCOMPARE(core::toCodePage936(text), bytes);
    }
    // Limits at zero, among the first characters, just short of the end and past it. A cut that
    // would split a character comes out shorter, so the size is checked as at most the limit.
    for (int max : {0, 1, 2, 3, int(bytes.size()) - 1, int(bytes.size()) + 5}) {
        const QByteArray cut = core::cutCodePage936(bytes, max);
        QVERIFY(cut.size() <= qMax(max, 0));
        QVERIFY(bytes.startsWith(cut));
    }
    // A text that came from noise is stored again without failure or growth.
    const QByteArray back = core::toCodePage936(text);
    // Each QChar becomes at most two bytes.
    QVERIFY(back.size() <= 2 * text.size());
}

QTEST_GUILESS_MAIN(TestHostileSettings)
#include "test_hostilesettings.moc"
