/*
 * Tests the file store from both sides: some cases write through the registry routines and look at
 * the file, others plant a file and read it through the routines. init() gives each test or data
 * row a new store over a temporary folder, with the user's root under config and the machine's
 * under etc. The store reports a file it cannot parse or may not write and leaves it unchanged,
 * and two stores over the same folders see each other's changes.
 */
#include "system/API.h"
#include "system/FileRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace sysapi;
using namespace sysapi::API;

// The file store: its text form, which a user can read and edit, and what it
// does with a damaged file or a folder it may not write.
class TestRegistryStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void fileAsTheUserSeesIt();
    void handWrittenFileIsRead();
    void everyValueRoundTripsExactly();
    void damagedFile_data();
    void damagedFile();
    void unwritableRootRefusesAndKeepsItsFile();
    void twoStoresSeeEachOthersWrites();

private:
    // The file is named after its root, with one file for each root.
    QString userFile() const { return m_dir->filePath("config/HKEY_CURRENT_USER.reg"); }
    static QByteArray read(const QString& path);
    static void write(const QString& path, const QByteArray& bytes);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRegistryStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Neither folder exists yet; the store makes one when it first writes to a root in it.
    setRegistry(std::make_unique<FileRegistry>(
        FileRegistry::Folders{m_dir->filePath("config"), m_dir->filePath("etc")}));
}

void TestRegistryStore::cleanup()
{
    // The store goes first, while the folder it works in is still there.
    setRegistry(nullptr);
    m_dir.reset();
}

QByteArray TestRegistryStore::read(const QString& path)
{
    QFile f(path);
    // A text in place of the bytes keeps a missing file apart from an empty one, which matters for
    // the "empty" row of damagedFile().
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void TestRegistryStore::write(const QString& path, const QByteArray& bytes)
{
    // The tests plant files before the store has written anything, so the folder may not exist
    // yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

void TestRegistryStore::fileAsTheUserSeesIt()
{
    // Made before its parent's own entry, yet the file lists the parent first.
    RegMakeKey(HKEY_CURRENT_USER, "Software\\Tolvane\\Empty");
    RegMakeKey(HKEY_CURRENT_USER, "Software\\Tolvane");
    RegPutValue(HKEY_CURRENT_USER, "Software\\Tolvane", "Name", QStringLiteral("商品 \"A\\B\""),
                REG_SZ);
    RegPutValue(HKEY_CURRENT_USER, "Software\\Tolvane", "Count", std::int32_t(42), REG_DWORD);
    RegPutValue(HKEY_CURRENT_USER, "Software\\Tolvane", "", QStringLiteral("two\nlines"), REG_SZ);
    // The order does not depend on the order of writing: the default value, written as @, comes
    // first, then Count, then Name. Quotes and backslashes get a backslash, the line break becomes
    // \x0a so that a value stays on one line, and 42 is written as eight hex digits, 0000002a.
    // Software gets no section of its own, as the path below it implies it, but the key without
    // values does.
    QCOMPARE(QString::fromUtf8(read(userFile())),
             QStringLiteral("TOLVANE-REGISTRY 1\n"
                            "\n[Software\\Tolvane]\n"
                            "@=\"two\\x0alines\"\n"
                            "\"Count\"=dword:0000002a\n"
                            "\"Name\"=\"商品 \\\"A\\\\B\\\"\"\n"
                            "\n[Software\\Tolvane\\Empty]\n"));
    // Only the store's file is left in the folder.
    QCOMPARE(QDir(m_dir->filePath("config")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"HKEY_CURRENT_USER.reg"});
    // The machine's roots are apart, and untouched.
    QVERIFY(!QFile::exists(m_dir->filePath("etc")));
}

void TestRegistryStore::handWrittenFileIsRead()
{
    // Things a user's editor may bring in: Windows line ends, capital hex digits, a path in other
    // letters and the root's own section placed last.
    write(userFile(), "TOLVANE-REGISTRY 1\r\n"
                      "\r\n"
                      "[Software\\Maker]\r\n"
                      "\"Tab\"=\"a\\x09b\"\r\n"
                      "\"N\"=dword:FFFFFFFF\r\n"
                      "[software\\maker\\Sub]\r\n"
                      "\"Raw\"=hex(3):00,ff\r\n"
                      "[]\r\n"
                      "@=\"top\"\r\n");
    // The \x09 in the file is a tab, and "Tab" is found as "tab".
    QCOMPARE(RegGetValue(HKEY_CURRENT_USER, "Software\\Maker", "tab"),
             RegValue(QStringLiteral("a\tb")));
    // FFFFFFFF has every bit set, which is -1 as a signed 32-bit number.
    QCOMPARE(RegGetValue(HKEY_CURRENT_USER, "Software\\Maker", "N"), RegValue(std::int32_t(-1)));
    // The section [] is the root key itself and @ its default value.
    QCOMPARE(RegGetValue(HKEY_CURRENT_USER, "", ""), RegValue(QStringLiteral("top")));
    RegValue v;
    KeyHandle h = 0;
    QCOMPARE(registry().openKey(HKEY_CURRENT_USER, "SOFTWARE\\MAKER\\SUB", &h), 0);
    // The two raw bytes were read, but as type 3 they are neither text nor number.
    QCOMPARE(RegReadTyped(h, "Raw", v), -1);
    registry().closeKey(h);
    QString name;
    // The section was written as software\maker\Sub; it joins the existing Software\Maker and does
    // not start a second key.
    QVERIFY(RegSubKeyAt(HKEY_CURRENT_USER, "Software\\Maker", 0, name));
    QCOMPARE(name, QStringLiteral("Sub"));
}

void TestRegistryStore::everyValueRoundTripsExactly()
{
    RegMakeKey(HKEY_CURRENT_USER, "K");
    KeyHandle h = 0;
    QCOMPARE(registry().openKey(HKEY_CURRENT_USER, "K", &h), 0);
    // Bytes no text form holds: a text without its zero, bytes that are no
    // code page 936, a number of the wrong size, another type.
    const QList<QPair<std::uint32_t, QByteArray>> values{{REG_SZ, "no zero"},
                                                         {REG_SZ, QByteArray("\x81\x20\0", 3)},
                                                         {REG_SZ, QByteArray("a\0b\0", 4)},
                                                         {REG_DWORD, "ab"},
                                                         {7, QByteArray()},
                                                         {REG_NONE, "x"}};
    // The position in the list serves as the value's name, so the second loop can find each one
    // again.
    for (int i = 0; i < values.size(); ++i) {
        QCOMPARE(registry().setValue(h, QByteArray::number(i), values[i].first, values[i].second),
                 0);
    }
    for (int i = 0; i < values.size(); ++i) {
        std::uint32_t type = 0;
        // Far more room than the longest value needs, which is seven bytes, so size plays no part
        // in the result.
        std::uint32_t size = 100;
        QByteArray data;
        QCOMPARE(registry().queryValue(h, QByteArray::number(i), &type, &data, &size), 0);
        QCOMPARE(type, values[i].first);
        QCOMPARE(data, values[i].second);
    }
    registry().closeKey(h);
    // The quoted form cannot show that the closing zero is missing, so the store falls back to hex
    // with the type number, 1 for REG_SZ. The seven bytes spell "no zero", with nothing added.
    QVERIFY(read(userFile()).contains("\"0\"=hex(1):6e,6f,20,7a,65,72,6f\n"));
}

void TestRegistryStore::damagedFile_data()
{
    QTest::addColumn<QByteArray>("text");
    // An empty file counts as damaged. That differs from no file at all, which is simply a root
    // without keys.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no header") << QByteArray("[Software]\n\"V\"=\"x\"\n");
    // The value stands before the first section, so no key owns it.
    QTest::newRow("value before a key") << QByteArray("TOLVANE-REGISTRY 1\n\"V\"=\"x\"\n");
    QTest::newRow("open quote") << QByteArray("TOLVANE-REGISTRY 1\n[K]\n\"V\"=\"x\n");
    QTest::newRow("bad escape") << QByteArray("TOLVANE-REGISTRY 1\n[K]\n\"V\"=\"\\q\"\n");
    // A dword needs its eight digits; 12 is refused, not filled up with zeros.
    QTest::newRow("short dword") << QByteArray("TOLVANE-REGISTRY 1\n[K]\n\"V\"=dword:12\n");
    QTest::newRow("bad hex") << QByteArray("TOLVANE-REGISTRY 1\n[K]\n\"V\"=hex(3):1,zz\n");
    // The two backslashes in a row leave an empty name between K and L.
    QTest::newRow("empty name in key") << QByteArray("TOLVANE-REGISTRY 1\n[K\\\\L]\n");
    QTest::newRow("not UTF-8") << QByteArray("TOLVANE-REGISTRY 1\n[\xff\xfe]\n");
    // The length is given because the first byte is zero and would otherwise end the text at once.
    QTest::newRow("random bytes") << QByteArray("\x00\x13\x7f\x80garbage", 11);
}

void TestRegistryStore::damagedFile()
{
    QFETCH(QByteArray, text);
    write(userFile(), text);
    RegValue v = QStringLiteral("kept");
    QCOMPARE(RegReadTyped(HKEY_CURRENT_USER, "V", v), regerror::BadDb);
    QCOMPARE(v, RegValue(QStringLiteral("kept")));
    QCOMPARE(RegWriteTyped(HKEY_CURRENT_USER, "V", REG_SZ, QStringLiteral("y")), regerror::BadDb);
    KeyHandle h = 0;
    // Creating a key is refused as well, since saving it would mean writing the file anew.
    QCOMPARE(registry().createKey(HKEY_CURRENT_USER, "New", &h), regerror::BadDb);
    // These three routines return no status; the comparison of the file at the end shows that they
    // changed nothing.
    RegMakeKey(HKEY_CURRENT_USER, "New");
    RegPutValue(HKEY_CURRENT_USER, "K", "V", QStringLiteral("y"), REG_SZ);
    RegDropKey(HKEY_CURRENT_USER, "K");
    QString name;
    QVERIFY(!RegSubKeyAt(HKEY_CURRENT_USER, "", 0, name));
    // Never replaced: the user's file is there to be mended.
    QCOMPARE(read(userFile()), text);
}

void TestRegistryStore::unwritableRootRefusesAndKeepsItsFile()
{
    // A machine folder that cannot be made (a file stands in its way).
    write(m_dir->filePath("blocked"), "a file");
    setRegistry(std::make_unique<FileRegistry>(
        FileRegistry::Folders{m_dir->filePath("config"), m_dir->filePath("blocked/registry")}));
    QCOMPARE(RegWriteTyped(HKEY_LOCAL_MACHINE, "V", REG_SZ, QStringLiteral("x")),
             regerror::AccessDenied);
    // Index 0 is the empty alternative: reading from such a root gives nothing.
    QCOMPARE(RegGetValue(HKEY_LOCAL_MACHINE, "", "V").index(), 0u);

    // A machine file this user may read but not write.
    const QString etc = m_dir->filePath("etc");
    write(etc + "/HKEY_LOCAL_MACHINE.reg", "TOLVANE-REGISTRY 1\n[Software]\n\"V\"=\"machine\"\n");
    setRegistry(
        std::make_unique<FileRegistry>(FileRegistry::Folders{m_dir->filePath("config"), etc}));
    QCOMPARE(RegGetValue(HKEY_LOCAL_MACHINE, "Software", "V"), RegValue(QStringLiteral("machine")));
    // Folder and file both lose their write permission: the folder's stops a new file from taking
    // the old one's place, the file's stops writing into it.
    QFile::setPermissions(etc, QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(etc + "/HKEY_LOCAL_MACHINE.reg", QFile::ReadOwner);
    // Permission bits do not hold back root, so this is asked while they are in force.
    const bool mayWriteAnyway = QFileInfo(etc + "/HKEY_LOCAL_MACHINE.reg").isWritable();
    const std::int32_t status = RegWriteTyped(HKEY_LOCAL_MACHINE, "W", REG_SZ, QStringLiteral("x"));
    // Put back before any check, because a failed check or a skip returns at once and the
    // temporary folder could then not be emptied.
    QFile::setPermissions(etc, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (mayWriteAnyway) {
        QSKIP("running as root, who may write every folder: the refusal cannot be seen here");
    }
    QCOMPARE(status, regerror::AccessDenied);
    QCOMPARE(RegGetValue(HKEY_LOCAL_MACHINE, "Software", "V"), RegValue(QStringLiteral("machine")));

    // One this user may not even read.
    QFile::setPermissions(etc + "/HKEY_LOCAL_MACHINE.reg", {});
    RegValue v = QStringLiteral("kept");
    // A file that cannot be read is reported as denied, not as damaged and not as a missing value.
    QCOMPARE(RegReadTyped(HKEY_LOCAL_MACHINE, "V", v), regerror::AccessDenied);
    QCOMPARE(v, RegValue(QStringLiteral("kept")));
}

void TestRegistryStore::twoStoresSeeEachOthersWrites()
{
    // A second store over the same folders, as another running program would have.
    FileRegistry other({m_dir->filePath("config"), m_dir->filePath("etc")});
    RegMakeKey(HKEY_CURRENT_USER, "Shared");
    RegPutValue(HKEY_CURRENT_USER, "Shared", "V", std::int32_t(1), REG_DWORD);
    KeyHandle h = 0;
    QCOMPARE(other.openKey(HKEY_CURRENT_USER, "shared", &h), 0);
    QByteArray four(4, '\0');
    // A DWORD is stored low byte first, so 02 00 00 00 is the number 2.
    four[0] = 2;
    QCOMPARE(other.setValue(h, "V", REG_DWORD, four), 0);
    // The first store wrote 1 itself, so the 2 can only come from looking at the file again.
    QCOMPARE(RegGetValue(HKEY_CURRENT_USER, "Shared", "V"), RegValue(std::int32_t(2)));
    // A key deleted behind an open handle.
    RegDropKey(HKEY_CURRENT_USER, "Shared");
    // Writing through the old handle must not bring the key back.
    QCOMPARE(other.setValue(h, "V", REG_DWORD, four), regerror::KeyDeleted);
    // The handle outlives its key and still has to be closed, once; a second close finds no such
    // handle.
    QCOMPARE(other.closeKey(h), 0);
    QCOMPARE(other.closeKey(h), regerror::InvalidHandle);
}

QTEST_GUILESS_MAIN(TestRegistryStore)
#include "test_registrystore.moc"
