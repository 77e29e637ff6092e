/*
 * Checks how INI files in code page 936 are read and written, down to the single byte. Each test
 * function, and each table row, starts in a fresh temporary folder made by init. Two reading tests
 * hand bytes straight to ProfileFile without touching the disk; the others go through writeIni,
 * readIni and readIniNumber, nearly always on the file that path() names. Several write tests
 * compare the whole file afterwards, so a change to a neighbouring line fails as well.
 */
#include "support/StartupFixture.h"

#include "core/ProfileFile.h"
#include "core/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using fixture::gbk;

class TestProfile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void reads_data();
    void reads();
    void badBytesNeverStopTheReader();
    void valueLimit_data();
    void valueLimit();
    void readIniTrimsAndCounts();
    void writes_data();
    void writes();
    void writeCreatesFile();
    void writeKeepsPermissions();
    void sameValueLeavesFileAlone();
    void writeRefusesLineBreaks();
    void writeToUnwritableFolderFails();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // The file does not exist until a test writes it. m_dir must be set before the call, which
    // init sees to.
    QString path() const { return m_dir->filePath(QStringLiteral("bresk.ini")); }
};

void TestProfile::init()
{
    // QtTest calls init before each test function and each data row. Replacing the pointer
    // destroys the previous QTemporaryDir, which removes its folder and files, so no row sees what
    // another one wrote.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestProfile::reads_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("value");

    // Fills the value column where no key is expected; reads() does not look at it when found is
    // false.
    const QString absent;
    QTest::newRow("case of section and key") << "[Sys]\r\nPath=x\r\n"
                                             << "SYS"
                                             << "pATH" << true << "x";
    // Blanks and tabs go from both ends of the section name, the key and the value, but the blank
    // within "v v" stays.
    QTest::newRow("blanks around names and value") << "[ a ]\r\n \t k  =  v v \t\r\n"
                                                   << "a"
                                                   << "k" << true << "v v";
    QTest::newRow("chinese names") << "[格式]\r\n0=4\r\n1=普通吊牌\r\n"
                                   << "格式"
                                   << "1" << true << "普通吊牌";
    // The second byte of a GBK character can lie in 0x40 to 0x7E, a range that holds [ (0x5B) and
    // ] (0x5D). Brackets must therefore be looked for by whole characters, or a name would end in
    // the middle of one.
    QTest::newRow("trail byte like ]") << "[乚甲]\r\n键=值\r\n"
                                       << "乚甲"
                                       << "键" << true << "值";
    QTest::newRow("trail byte like [") << "[s]\r\n乕=v\r\n"
                                       << "s"
                                       << "乕" << true << "v";
    // Blanks inside the quotes belong to the value and survive, unlike bare blanks around a value.
    QTest::newRow("double quotes dropped") << "[s]\r\nk=\" v \"\r\n"
                                           << "s"
                                           << "k" << true << " v ";
    QTest::newRow("single quotes dropped") << "[s]\r\nk='v'\r\n"
                                           << "s"
                                           << "k" << true << "v";
    QTest::newRow("unmatched quote kept") << "[s]\r\nk=\"v\r\n"
                                          << "s"
                                          << "k" << true << "\"v";
    QTest::newRow("equals in value") << "[s]\r\nk=a=b\r\n"
                                     << "s"
                                     << "k" << true << "a=b";
    QTest::newRow("empty value") << "[s]\r\nk=\r\n"
                                 << "s"
                                 << "k" << true << "";
    // The lookup asks for ";k" itself, so a parser that took the line for an ordinary key would
    // find it and fail here.
    QTest::newRow("comment line") << "[s]\r\n;k=1\r\n"
                                  << "s"
                                  << ";k" << false << absent;
    // Sections whose names differ only in case count as the same one, and the first wins. The next
    // row shows that the search does not go on into the second: j stands only there and is not
    // found.
    QTest::newRow("first of two sections") << "[s]\r\nk=1\r\n[S]\r\nk=2\r\nj=3\r\n"
                                           << "s"
                                           << "k" << true << "1";
    QTest::newRow("repeated section ignored") << "[s]\r\nk=1\r\n[S]\r\nj=3\r\n"
                                              << "s"
                                              << "j" << false << absent;
    QTest::newRow("first of two keys") << "[s]\r\nk=1\r\nK=2\r\n"
                                       << "s"
                                       << "k" << true << "1";
    // Counts as absent when read, though writing to such a key completes its line instead of
    // adding another, as a row of writes_data shows.
    QTest::newRow("key without equals") << "[s]\r\nk\r\n"
                                        << "s"
                                        << "k" << false << absent;
    QTest::newRow("key before any section") << "k=1\r\n[s]\r\n"
                                            << "s"
                                            << "k" << false << absent;
    QTest::newRow("other section") << "[a]\r\nk=1\r\n[b]\r\n"
                                   << "b"
                                   << "k" << false << absent;
    QTest::newRow("line feeds only") << "[s]\nk=v\n"
                                     << "s"
                                     << "k" << true << "v";
    QTest::newRow("no final line end") << "[s]\r\nk=v"
                                       << "s"
                                       << "k" << true << "v";
    // Without the closing bracket the rest of the line is taken as the name.
    QTest::newRow("header without ]") << "[s\r\nk=1\r\n"
                                      << "s"
                                      << "k" << true << "1";
    QTest::newRow("empty file") << ""
                                << "s"
                                << "k" << false << absent;
}

void TestProfile::reads()
{
    QFETCH(QString, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(bool, found);
    QFETCH(QString, value);

    core::Load::ProfileFile profile;
    profile.setBytes(gbk(file));
    const auto got = profile.value(section, key);
    QCOMPARE(got.has_value(), found);
    if (found) {
        QCOMPARE(*got, value);
    }
}

// The literal is split after \xfe because the 1 that follows would otherwise be read as a further
// digit of the hex escape. 29 is the number of bytes, the last one being the lone 0x81.
void TestProfile::badBytesNeverStopTheReader()
{
    // A stray lead byte before a line end, a cut character at the very end.
    const QByteArray bytes = QByteArray("\x81\r\n[s]\r\nk=\xff\xfe"
                                        "1\r\n\x81\r\n[t]\r\nj=2\r\n\x81",
                                        29);
    core::Load::ProfileFile profile;
    profile.setBytes(bytes);
    // 0xFF cannot begin a GBK character, so only the presence of k is checked and not its decoded
    // text. Finding j in the next section then shows that the 0x81 before a line end did not
    // swallow that line end.
    QVERIFY(profile.value(QStringLiteral("s"), QStringLiteral("k")).has_value());
    QCOMPARE(profile.value(QStringLiteral("t"), QStringLiteral("j")).value_or(QString()),
             QStringLiteral("2"));
    QCOMPARE(profile.bytes(), bytes);
}

void TestProfile::valueLimit_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    const QString a4095(4095, QLatin1Char('a'));
    QTest::newRow("4095 bytes whole") << a4095 << a4095;
    QTest::newRow("4096 bytes cut to 4095") << a4095 + QLatin1Char('b') << a4095;
    // 2048 two-byte characters: cut on a character boundary, never inside one.
    const QString han(2048, QChar(0x6C49));
    // 2048 characters of two bytes make 4096. A cut at 4095 would halve the last one, so 2047
    // characters, or 4094 bytes, remain.
    QTest::newRow("cut before a character") << han << han.left(2047);
}

void TestProfile::valueLimit()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QVERIFY(core::Load::writeIni(path(), QStringLiteral("s"), QStringLiteral("k"), value));
    QCOMPARE(core::Load::readIni(path(), QStringLiteral("s"), QStringLiteral("k")), expected);
}

void TestProfile::readIniTrimsAndCounts()
{
    // The blanks do reach the file, as the last row of writes_data shows; they are gone once
    // readIni returns the value.
    QVERIFY(core::Load::writeIni(path(), QStringLiteral("s"), QStringLiteral("k"),
                                 QStringLiteral("  spaced  ")));
    QCOMPARE(core::Load::readIni(path(), QStringLiteral("s"), QStringLiteral("k")),
             QStringLiteral("spaced"));
    // The default is trimmed just like a stored value.
    QCOMPARE(core::Load::readIni(path(), QStringLiteral("s"), QStringLiteral("missing"),
                                 QStringLiteral(" def ")),
             QStringLiteral("def"));
    QVERIFY(core::Load::writeIni(path(), QStringLiteral("s"), QStringLiteral("n"),
                                 QStringLiteral("12 pcs")));
    QCOMPARE(core::Load::readIniNumber(path(), QStringLiteral("s"), QStringLiteral("n")), 12.0);
    // k holds "spaced", which has no number in front, so it counts as 0.
    QCOMPARE(core::Load::readIniNumber(path(), QStringLiteral("s"), QStringLiteral("k")), 0.0);
    QCOMPARE(core::Load::readIni(m_dir->filePath(QStringLiteral("none.ini")), QStringLiteral("s"),
                                 QStringLiteral("k")),
             QString());
}

// In the first row the new line takes the caller's spelling, K for k, and has no blanks around the
// equals sign. The header keeps its own spelling [s], and the k under [t] is left as it was.
void TestProfile::writes_data()
{
    // The file contents are bytes and not text: a 0xFF would not survive decoding and encoding,
    // and line ends have to match exactly.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    // Every other line, its line end and its bad bytes stay as they were.
    QTest::newRow("replace one line")
        << QByteArray("; note\r\n[s]\r\nk = old \r\nx=\xff\r\n\n[t]\r\nk=1\r\n") << "S"
        << "K"
        << "new" << QByteArray("; note\r\n[s]\r\nK=new\r\nx=\xff\r\n\n[t]\r\nk=1\r\n");
    QTest::newRow("key without equals gets one") << QByteArray("[s]\r\nk\r\n") << "s"
                                                 << "k"
                                                 << "v" << QByteArray("[s]\r\nk=v\r\n");
    // The new key goes in right after x=1, ahead of the blank line, so the gap still stands before
    // [b].
    QTest::newRow("add key after the section's last line")
        << QByteArray("[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n") << "a"
        << "z"
        << "3" << QByteArray("[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\n");
    // x=1 must get its missing line end first, or the new header would run on in the same line.
    QTest::newRow("add section, no final line end")
        << QByteArray("[a]\r\nx=1") << "b"
        << "k"
        << "v" << QByteArray("[a]\r\nx=1\r\n[b]\r\nk=v\r\n");
    // Added lines take over the file's own line end; an empty or new file gets CR LF, as the last
    // row and writeCreatesFile show.
    QTest::newRow("line feed file stays so") << QByteArray("[a]\nx=1\n") << "a"
                                             << "y"
                                             << "2" << QByteArray("[a]\nx=1\ny=2\n");
    QTest::newRow("chinese names in code page 936")
        << gbk(QStringLiteral("[系统]\r\n版本=5\r\n")) << "系统"
        << "版本"
        << "0" << gbk(QStringLiteral("[系统]\r\n版本=0\r\n"));
    QTest::newRow("value spaces kept on disk") << QByteArray() << "s"
                                               << "k"
                                               << " v " << QByteArray("[s]\r\nk= v \r\n");
}

void TestProfile::writes()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    QVERIFY(fixture::writeFile(path(), before));
    QVERIFY(core::Load::writeIni(path(), section, key, value));
    QCOMPARE(fixture::readFile(path()), after);
}

void TestProfile::writeCreatesFile()
{
    QVERIFY(core::Load::writeIni(path(), QStringLiteral("系统"), QStringLiteral("版本"),
                                 QStringLiteral("0")));
    QCOMPARE(fixture::readFile(path()), gbk(QStringLiteral("[系统]\r\n版本=0\r\n")));
}

void TestProfile::writeKeepsPermissions()
{
    // 0640 lets the group read and others do nothing. A save that puts a new file in place of the
    // old one has to carry this mode over, or the file would end up with default permissions.
    QVERIFY(fixture::writeFile(path(), "[s]\r\nk=1\r\n", 0640));
    QVERIFY(core::Load::writeIni(path(), QStringLiteral("s"), QStringLiteral("k"),
                                 QStringLiteral("2")));
    QCOMPARE(fixture::fileMode(path()), 0640u);
}

void TestProfile::sameValueLeavesFileAlone()
{
    // The start-up writes its revision at every start; mostly it is there already.
    QVERIFY(fixture::writeFile(path(), gbk(QStringLiteral("[系统]\r\n版本=0\r\n"))));
    // The inode number belongs to the file behind the name and changes when a new file takes its
    // place. Comparing contents could not show that, since writing the same value gives the same
    // bytes.
    const auto inode = [this] {
        struct stat st
        {
        };
        return ::stat(QFile::encodeName(path()).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t before = inode();
    QVERIFY(core::Load::writeIni(path(), QStringLiteral("系统"), QStringLiteral("版本"),
                                 QStringLiteral("0")));
    QCOMPARE(inode(), before);
    // A different value must still be written, so that skipping equal values does not turn into
    // skipping writes altogether.
    QVERIFY(core::Load::writeIni(path(), QStringLiteral("系统"), QStringLiteral("版本"),
                                 QStringLiteral("1")));
    QCOMPARE(core::Load::readIni(path(), QStringLiteral("系统"), QStringLiteral("版本")),
             QStringLiteral("1"));
}

void TestProfile::writeRefusesLineBreaks()
{
    const QByteArray before("[s]\r\nk=1\r\n");
    QVERIFY(fixture::writeFile(path(), before));
    QString error;
    // Written as it stands, this value would end its line and open a section of its own. The
    // section name in the next call would do the same, and the key "k=x" would be read back as k
    // with the value "x=2".
    QVERIFY(!core::Load::writeIni(path(), QStringLiteral("s"), QStringLiteral("k"),
                                  QStringLiteral("2\r\n[evil]"), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!core::Load::writeIni(path(), QStringLiteral("s]\r\n[t"), QStringLiteral("k"),
                                  QStringLiteral("2")));
    QVERIFY(!core::Load::writeIni(path(), QStringLiteral("s"), QStringLiteral("k=x"),
                                  QStringLiteral("2")));
    QCOMPARE(fixture::readFile(path()), before);
}

void TestProfile::writeToUnwritableFolderFails()
{
    // A "folder" that is a plain file cannot be written, even by root.
    const QString notAFolder = m_dir->filePath(QStringLiteral("plain"));
    QVERIFY(fixture::writeFile(notAFolder, "x"));
    const QString file = notAFolder + QStringLiteral("/bresk.ini");
    QVERIFY(
        !core::Load::writeIni(file, QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v")));
    // Reading the same path gives an empty string, just as a missing file does.
    QCOMPARE(core::Load::readIni(file, QStringLiteral("s"), QStringLiteral("k")), QString());
}

QTEST_GUILESS_MAIN(TestProfile)
#include "test_profile.moc"
