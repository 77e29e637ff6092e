/*
 * Replaces files through core::AtomicFile, core::writeFileAtomically and core::Load::writeIni, and
 * makes the replacement fail in several ways. Each test starts from a known target, tries to
 * replace it and then compares the content that is left. Most of them also list the folder, which
 * shows a forgotten temporary file. The full-disk tests mount a small file system, write the old
 * file before filling it, and are skipped with the reason where mounting fails.
 */
#include "support/SmallTmpfs.h"
#include "support/StartupFixture.h"

#include "core/AtomicFile.h"
#include "core/Settings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using fixture::gbk;

// A file is replaced only by a complete, checked new one: whatever fails on
// the way (a full disk above all), the old file stays whole and the caller
// learns why.
class TestAtomicFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replacesWhole();
    void failuresKeepTheOldFile_data();
    void failuresKeepTheOldFile();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void fullDiskKeepsTheSettingsFile();

private:
    // Hidden entries are included so that a temporary file with a leading dot is seen too. The
    // list comes sorted by name, so it can be compared as a whole.
    static QStringList entries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

void TestAtomicFile::replacesWhole()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("f"));
    // The mode is set explicitly so that the check after the commit shows the new file taking over
    // the old one's permissions.
    QVERIFY(fixture::writeFile(path, "old", 0640));
    core::AtomicFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // write() returns the bytes taken, 4 here and 7 below, which together make the 11 bytes of
    // "new content".
    QCOMPARE(file.write("new "), 4);
    QCOMPARE(fixture::readFile(path), QByteArray("old")); // nothing shows before the commit
    QCOMPARE(file.write("content"), 7);
    QVERIFY2(file.commit(), qPrintable(file.reason()));
    QCOMPARE(fixture::readFile(path), QByteArray("new content"));
    QCOMPARE(fixture::fileMode(path), 0640u);
    QCOMPARE(entries(dir.path()), QStringList{"f"});
}

void TestAtomicFile::failuresKeepTheOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancelled") << "cancel";
    QTest::newRow("dropped without commit") << "drop";
    QTest::newRow("target is a folder") << "folder";
    QTest::newRow("folder is a plain file") << "plain";
}

void TestAtomicFile::failuresKeepTheOldFile()
{
    QFETCH(QString, how);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("f"));
    if (how == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("f")));
    } else if (how == QLatin1String("plain")) {
        QVERIFY(fixture::writeFile(path, "old"));
        // The parent of this path is a plain file, so nothing can be created there, and "f" itself
        // must stay as it was.
        path += QStringLiteral("/inside");
    } else {
        QVERIFY(fixture::writeFile(path, "old"));
    }
    bool committed = false;
    QString reason;
    {
        // The inner block ends the object's life before the checks. For "drop" the destructor
        // alone has to discard the new content and its temporary file.
        core::AtomicFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("new");
            if (how == QLatin1String("cancel")) {
                file.cancel(QStringLiteral("drawing failed"));
            }
            // A cancelled file is still committed, to show that commit() then refuses.
            if (how != QLatin1String("drop")) {
                committed = file.commit();
            }
        }
        // Read while the object exists, and also when open() failed, as that must give a reason
        // too.
        reason = file.reason();
    }
    QVERIFY(!committed);
    // Dropping a file is no error, so no reason is expected.
    if (how != QLatin1String("drop")) {
        QVERIFY(!reason.isEmpty());
    }
    if (how == QLatin1String("folder")) {
        QVERIFY(QFileInfo(path).isDir());
    } else {
        // Not path, which for "plain" points inside "f".
        QCOMPARE(fixture::readFile(dir.filePath(QStringLiteral("f"))), QByteArray("old"));
    }
    QCOMPARE(entries(dir.path()), QStringList{"f"}); // no temporary file left behind
}

void TestAtomicFile::fullDiskKeepsTheOldFile_data()
{
    // "keepFree" is the number of bytes left free on the disk, "size" the length of the new
    // content.
    QTest::addColumn<qint64>("keepFree");
    QTest::addColumn<int>("size");
    // Small enough to sit in a write buffer until the flush.
    QTest::newRow("not a byte free, short file") << qint64(0) << 300;
    QTest::newRow("not a byte free, long file") << qint64(0) << 100000;
    // 16384 bytes are free for 100000, so the write can begin and has to fail partway.
    QTest::newRow("part of it fits") << qint64(16384) << 100000;
}

void TestAtomicFile::fullDiskKeepsTheOldFile()
{
    QFETCH(qint64, keepFree);
    QFETCH(int, size);
    SmallTmpfs disk;
    QString why;
    if (!disk.mount(&why)) {
        QSKIP(qPrintable(why));
    }
    const QString path = disk.path() + QStringLiteral("/f");
    QVERIFY(fixture::writeFile(path, "old content"));
    QVERIFY2(disk.fill(&why, keepFree), qPrintable(why));

    const QByteArray bytes(size, 'x');
    QString reason;
    int code = 0;
    QVERIFY(!core::writeFileAtomically(path, bytes, &reason, &code));
    QVERIFY2(reason.contains(QStringLiteral("space"), Qt::CaseInsensitive), qPrintable(reason));
    // The error number is passed on beside the text, so a caller can recognise a full disk without
    // reading the message.
    QCOMPARE(code, ENOSPC);
    QCOMPARE(fixture::readFile(path), QByteArray("old content"));
    // ".filler" is what fill() used up the disk with; nothing else may have been added.
    QCOMPARE(entries(disk.path()), (QStringList{".filler", "f"}));

    // With the space back the same call succeeds, so the full disk was the sole cause of the
    // failure.
    disk.drain();
    QVERIFY2(core::writeFileAtomically(path, bytes, &reason), qPrintable(reason));
    QCOMPARE(fixture::readFile(path), bytes);
}

void TestAtomicFile::fullDiskKeepsTheSettingsFile()
{
    SmallTmpfs disk;
    QString why;
    if (!disk.mount(&why)) {
        QSKIP(qPrintable(why));
    }
    const QString ini = disk.path() + QStringLiteral("/bresk.ini");
    const QByteArray old =
        gbk(QStringLiteral("[系统]\r\n版本=1\r\n[打印程序]\r\npath=/opt/lp\r\n"));
    QVERIFY(fixture::writeFile(ini, old));
    QVERIFY2(disk.fill(&why), qPrintable(why));

    // The start-up's revision write: it fails, and the file keeps its path.
    QString error;
    QVERIFY(!core::Load::writeIni(ini, QStringLiteral("系统"), QStringLiteral("版本"),
                                  QStringLiteral("0"), &error));
    // The error must name the file, so that whoever reads it knows which one was not written.
    QVERIFY2(error.contains(ini), qPrintable(error));
    QCOMPARE(fixture::readFile(ini), old);
    // Read back through the program's own reader: the label program path, which the failed write
    // did not concern, is still found.
    QCOMPARE(core::Load::readIni(ini, QStringLiteral("打印程序"), QStringLiteral("path")),
             QStringLiteral("/opt/lp"));
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "test_atomicfile.moc"
