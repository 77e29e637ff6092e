/*
 * Runs the typed registry routines against a replaceable store, the one that registry() returns.
 * init() installs a fresh store before each test or data row and cleanup() removes it, so no case
 * sees keys left by another. Tests fed by backends() run twice, on files and on the fake; the
 * others need only the fake, whose planned failures and list of calls show what a routine does
 * inside. Tests that need a status open a handle with opened() and must close it themselves.
 */
#include "support/FakeRegistry.h"
#include "system/API.h"
#include "system/FileRegistry.h"

#include <QTemporaryDir>
#include <QTest>

using namespace sysapi;
using namespace sysapi::API;

// QTest keeps row values in QVariant, so RegValue has to be a known metatype before it can be a
// column.
Q_DECLARE_METATYPE(sysapi::API::RegValue)

// The registry routines, each case against the file store in a temporary
// config folder and against the fake.
class TestRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls init() and cleanup() around each data row, not just around each test function.
    void init();
    void cleanup();

    void textAndNumberKeepTheirTypes_data() { backends(); }
    void textAndNumberKeepTheirTypes();
    void valuesConvertedToTheirType_data();
    void valuesConvertedToTheirType();
    void missingValueLeavesTheOutValue_data() { backends(); }
    void missingValueLeavesTheOutValue();
    void otherTypeGivesMinusOne_data() { backends(); }
    void otherTypeGivesMinusOne();
    void subkeysByIndex_data() { backends(); }
    void subkeysByIndex();
    void makeDropValueDropKey_data() { backends(); }
    void makeDropValueDropKey();
    void namesInOtherLetterCase_data() { backends(); }
    void namesInOtherLetterCase();
    void chineseThroughCodePage936_data() { backends(); }
    void chineseThroughCodePage936();
    void putIntoMissingKeyChangesNothing_data() { backends(); }
    void putIntoMissingKeyChangesNothing();

    // The fake alone: failures the file store cannot be made to give.
    void secondReadFails_data();
    void secondReadFails();
    void routinesCloseWhatTheyOpen();
    void damagedRootGivesItsStatus();

private:
    static void backends();
    void use(const QString& backend);

    // The file store works inside this folder, so the store has to go first; cleanup() keeps that
    // order.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Borrowed, never deleted here. It is null while the file store is in use, so only tests that
    // run on the fake may follow it.
    FakeRegistry* m_fake = nullptr;
};

namespace {

const QString Key = QStringLiteral("Software\\Tolvane\\Settings");

int kind(const RegValue& v)
{
    return int(v.index()); // 0 nothing, 1 text, 2 number
}

// RegReadTyped() and RegWriteTyped() take a handle, not a path, so this asks the store for one.
// The path must be Latin-1 and the key must exist already: a failure ends the whole test program.
// The caller closes the handle.
KeyHandle opened(const QString& path)
{
    KeyHandle h = 0;
    QByteArray bytes = path.toLatin1();
    if (registry().openKey(HKEY_CURRENT_USER, bytes, &h) != 0) {
        qFatal("cannot open %s", qPrintable(path));
    }
    return h;
}

} // namespace

void TestRegistry::backends()
{
    QTest::addColumn<QString>("backend");
    // init() compares with this very tag. Changed here alone, the file rows would quietly run on
    // the fake.
    QTest::newRow("file store") << "file";
    QTest::newRow("fake") << "fake";
}

void TestRegistry::init()
{
    // The tag is null in a test without rows, and the rows of the other tables have tags of their
    // own; both cases get the fake.
    if (QTest::currentDataTag() && QLatin1String(QTest::currentDataTag()) == "file store") {
        use(QStringLiteral("file"));
    } else {
        use(QStringLiteral("fake"));
    }
}

// The store is dropped while its folder still exists, and the pointer to the fake is cleared along
// with it.
void TestRegistry::cleanup()
{
    setRegistry(nullptr);
    m_fake = nullptr;
    m_dir.reset();
}

void TestRegistry::use(const QString& backend)
{
    // Some tests call use() again after init(), so the store in place is dropped and the pointer
    // cleared before anything new is installed.
    setRegistry(nullptr);
    m_fake = nullptr;
    if (backend == QLatin1String("file")) {
        m_dir = std::make_unique<QTemporaryDir>();
        // Both folders lie in the temporary one, so neither the user's own settings nor the
        // machine's are touched.
        setRegistry(std::make_unique<FileRegistry>(
            FileRegistry::Folders{m_dir->filePath("config"), m_dir->filePath("etc")}));
    } else {
        m_fake = &FakeRegistry::install();
    }
}

void TestRegistry::textAndNumberKeepTheirTypes()
{
    RegMakeKey(HKEY_CURRENT_USER, Key);
    RegPutValue(HKEY_CURRENT_USER, Key, "Name", QStringLiteral("abc"), REG_SZ);
    RegPutValue(HKEY_CURRENT_USER, Key, "Count", std::int32_t(42), REG_DWORD);
    // A DWORD has no sign of its own: -7 is stored as 0xFFFFFFF9 and must come back as -7.
    RegPutValue(HKEY_CURRENT_USER, Key, "Low", std::int32_t(-7), REG_DWORD);
    QCOMPARE(RegGetValue(HKEY_CURRENT_USER, Key, "Name"), RegValue(QStringLiteral("abc")));
    QCOMPARE(RegGetValue(HKEY_CURRENT_USER, Key, "Count"), RegValue(std::int32_t(42)));
    QCOMPARE(RegGetValue(HKEY_CURRENT_USER, Key, "Low"), RegValue(std::int32_t(-7)));

    // RegGetValue() returns the value alone. Reading through a handle also shows the status, and
    // kind() shows which alternative the variant holds.
    const KeyHandle h = opened(Key);
    RegValue v;
    QCOMPARE(RegReadTyped(h, "Name", v), 0);
    QCOMPARE(kind(v), 1);
    QCOMPARE(RegReadTyped(h, "Count", v), 0);
    QCOMPARE(kind(v), 2);
    // The default value has the empty name.
    QCOMPARE(RegWriteTyped(h, "", REG_SZ, QStringLiteral("default")), 0);
    QCOMPARE(RegGetValue(HKEY_CURRENT_USER, Key, ""), RegValue(QStringLiteral("default")));
    registry().closeKey(h);
}

// Each row gives a value, the type it is to be written as, the status of the write and what a
// later read finds.
void TestRegistry::valuesConvertedToTheirType_data()
{
    QTest::addColumn<RegValue>("given");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("status");
    QTest::addColumn<RegValue>("stored"); // nothing: no value written
    QTest::newRow("number as text")
        << RegValue(std::int32_t(7)) << int(REG_SZ) << 0 << RegValue(QStringLiteral("7"));
    // Writing nothing as text creates a value with an empty text, which a read can tell from a
    // missing value.
    QTest::newRow("nothing as text") << RegValue() << int(REG_SZ) << 0 << RegValue(QString());
    // Blanks around the digits are accepted.
    QTest::newRow("text as number")
        << RegValue(QStringLiteral(" 12 ")) << int(REG_DWORD) << 0 << RegValue(std::int32_t(12));
    QTest::newRow("nothing as number")
        << RegValue() << int(REG_DWORD) << 0 << RegValue(std::int32_t(0));
    // A fraction is refused, not rounded: 12.5 becomes neither 12 nor 13.
    QTest::newRow("no number") << RegValue(QStringLiteral("12.5")) << int(REG_DWORD)
                               << int(regerror::InvalidParameter) << RegValue();
    // 4294967296 is 2 to the power of 32, one more than 32 bits hold; it must not wrap round to 0.
    QTest::newRow("beyond 32 bits") << RegValue(QStringLiteral("4294967296")) << int(REG_DWORD)
                                    << int(regerror::InvalidParameter) << RegValue();
    // With a type that is neither text nor number the write reports success and still stores
    // nothing.
    QTest::newRow("another type") << RegValue(QStringLiteral("x")) << 3 << 0 << RegValue();
}

void TestRegistry::valuesConvertedToTheirType()
{
    QFETCH(RegValue, given);
    QFETCH(int, type);
    QFETCH(int, status);
    QFETCH(RegValue, stored);
    use(QStringLiteral("fake"));
    RegMakeKey(HKEY_CURRENT_USER, Key);
    const KeyHandle h = opened(Key);
    QCOMPARE(RegWriteTyped(h, "V", type, given), status);
    // In the rows that store nothing, this also shows that no empty value was left behind under
    // the name.
    QCOMPARE(RegGetValue(HKEY_CURRENT_USER, Key, "V"), stored);
    registry().closeKey(h);
}

void TestRegistry::missingValueLeavesTheOutValue()
{
    RegMakeKey(HKEY_CURRENT_USER, Key);
    const KeyHandle h = opened(Key);
    // A value set beforehand shows whether a failed read touches it; callers can rely on their
    // default surviving.
    RegValue v = QStringLiteral("kept");
    QCOMPARE(RegReadTyped(h, "Nope", v), regerror::FileNotFound);
    QCOMPARE(v, RegValue(QStringLiteral("kept")));
    // Handle 0 is no open key, which is reported differently from a missing value.
    QCOMPARE(RegReadTyped(0, "Nope", v), regerror::InvalidHandle);
    QCOMPARE(v, RegValue(QStringLiteral("kept")));
    QCOMPARE(kind(RegGetValue(HKEY_CURRENT_USER, Key, "Nope")), 0);
    // A missing key and a missing value look the same through RegGetValue(): both give nothing.
    QCOMPARE(kind(RegGetValue(HKEY_CURRENT_USER, "No\\Such\\Key", "Nope")), 0);
    registry().closeKey(h);
}

void TestRegistry::otherTypeGivesMinusOne()
{
    RegMakeKey(HKEY_CURRENT_USER, Key);
    const KeyHandle h = opened(Key);
    // Written through the store itself, since RegWriteTyped() stores nothing for such a type.
    QCOMPARE(registry().setValue(h, "Blob", REG_BINARY, QByteArray("\x01\x02", 2)), 0);
    RegValue v = std::int32_t(5);
    // The value exists but is neither text nor number. The -1 sets this apart from FileNotFound,
    // and the out value stays as it was.
    QCOMPARE(RegReadTyped(h, "Blob", v), -1);
    QCOMPARE(v, RegValue(std::int32_t(5)));
    QCOMPARE(kind(RegGetValue(HKEY_CURRENT_USER, Key, "Blob")), 0);
    registry().closeKey(h);
}

void TestRegistry::subkeysByIndex()
{
    // Created out of order, so the sorted list expected below cannot come from the order of
    // creation.
    for (const char* name : {"beta", "Alpha", "gamma"}) {
        RegMakeKey(HKEY_CURRENT_USER, QStringLiteral("Root\\") + QLatin1String(name));
    }
    // A key two levels down, which must not show up in the list for Root.
    RegMakeKey(HKEY_CURRENT_USER, "Root\\Alpha\\Deeper");
    QString name = QStringLiteral("unchanged");
    QStringList seen;
    // Callers list subkeys this way: count up from 0 until the call returns false.
    for (int i = 0; RegSubKeyAt(HKEY_CURRENT_USER, "Root", i, name); ++i) {
        seen << name;
    }
    QCOMPARE(seen, (QStringList{"Alpha", "beta", "gamma"}));
    name = QStringLiteral("unchanged");
    // Three subkeys have the indexes 0 to 2, so 3 is the first one past the end. Like the negative
    // index and the missing key, it leaves the name alone.
    QVERIFY(!RegSubKeyAt(HKEY_CURRENT_USER, "Root", 3, name));
    QVERIFY(!RegSubKeyAt(HKEY_CURRENT_USER, "Root", -1, name));
    QVERIFY(!RegSubKeyAt(HKEY_CURRENT_USER, "Missing", 0, name));
    QCOMPARE(name, QStringLiteral("unchanged"));
    // The empty path means the root key itself.
    QVERIFY(RegSubKeyAt(HKEY_CURRENT_USER, "", 0, name));
    QCOMPARE(name, QStringLiteral("Root"));
}

void TestRegistry::makeDropValueDropKey()
{
    RegMakeKey(HKEY_CURRENT_USER, "A\\B");
    RegPutValue(HKEY_CURRENT_USER, "A\\B", "One", QStringLiteral("1"), REG_SZ);
    RegPutValue(HKEY_CURRENT_USER, "A\\B", "Two", QStringLiteral("2"), REG_SZ);
    RegMakeKey(HKEY_CURRENT_USER, "A\\B"); // again: opens, keeps its values

    RegDropValue(HKEY_CURRENT_USER, "A\\B", "One");
    QCOMPARE(kind(RegGetValue(HKEY_CURRENT_USER, "A\\B", "One")), 0);
    QCOMPARE(RegGetValue(HKEY_CURRENT_USER, "A\\B", "Two"), RegValue(QStringLiteral("2")));

    QString name;
    RegDropKey(HKEY_CURRENT_USER, "A"); // has a subkey: stays
    QVERIFY(RegSubKeyAt(HKEY_CURRENT_USER, "A", 0, name));
    // Only subkeys protect a key. This one still holds the value "Two" and goes together with it.
    RegDropKey(HKEY_CURRENT_USER, "A\\B");
    QVERIFY(!RegSubKeyAt(HKEY_CURRENT_USER, "A", 0, name));
    QCOMPARE(kind(RegGetValue(HKEY_CURRENT_USER, "A\\B", "Two")), 0);
    RegDropKey(HKEY_CURRENT_USER, "A");
    QVERIFY(!RegSubKeyAt(HKEY_CURRENT_USER, "", 0, name));
}

void TestRegistry::namesInOtherLetterCase()
{
    RegMakeKey(HKEY_CURRENT_USER, "Software\\Tolvane");
    // Neither path nor value name has to match in letter case, for writing as for reading.
    RegPutValue(HKEY_CURRENT_USER, "SOFTWARE\\tolvane", "Count", std::int32_t(3), REG_DWORD);
    QCOMPARE(RegGetValue(HKEY_CURRENT_USER, "software\\TOLVANE", "COUNT"),
             RegValue(std::int32_t(3)));
    // Replaces the value first written as "Count" and does not add a second one beside it.
    RegPutValue(HKEY_CURRENT_USER, "Software\\Tolvane", "count", std::int32_t(4), REG_DWORD);
    QCOMPARE(RegGetValue(HKEY_CURRENT_USER, "Software\\Tolvane", "Count"),
             RegValue(std::int32_t(4)));
    // Made again in other letters: still one key, under its first name.
    RegMakeKey(HKEY_CURRENT_USER, "SOFTWARE\\TOLVANE");
    QString name;
    QVERIFY(RegSubKeyAt(HKEY_CURRENT_USER, "software", 0, name));
    QCOMPARE(name, QStringLiteral("Tolvane"));
    // A second key differing only in case would appear at index 1.
    QVERIFY(!RegSubKeyAt(HKEY_CURRENT_USER, "software", 1, name));
}

// Key name, value name and text all pass through code page 936, where each of these Chinese
// characters takes two bytes. Each must come back whole.
void TestRegistry::chineseThroughCodePage936()
{
    const QString key = QStringLiteral("Software\\商品吊牌");
    RegMakeKey(HKEY_CURRENT_USER, key);
    RegPutValue(HKEY_CURRENT_USER, key, QStringLiteral("面料"), QStringLiteral("100%棉 里料:涤纶"),
                REG_SZ);
    QCOMPARE(RegGetValue(HKEY_CURRENT_USER, key, QStringLiteral("面料")),
             RegValue(QStringLiteral("100%棉 里料:涤纶")));
    QString name;
    QVERIFY(RegSubKeyAt(HKEY_CURRENT_USER, "Software", 0, name));
    QCOMPARE(name, QStringLiteral("商品吊牌"));
    // What code page 936 lacks arrives as "?", as through any 8-bit call.
    RegPutValue(HKEY_CURRENT_USER, key, "Sign", QStringLiteral("ಠ_ಠ"), REG_SZ);
    // One question mark for each character that has no code; the underscore between them is kept.
    QCOMPARE(RegGetValue(HKEY_CURRENT_USER, key, "Sign"), RegValue(QStringLiteral("?_?")));
}

void TestRegistry::putIntoMissingKeyChangesNothing()
{
    // Writing a value does not create its key; RegMakeKey() has to come first.
    RegPutValue(HKEY_CURRENT_USER, "Not\\Made", "V", QStringLiteral("x"), REG_SZ);
    QCOMPARE(kind(RegGetValue(HKEY_CURRENT_USER, "Not\\Made", "V")), 0);
    QString name;
    // Not even the parent "Not" may have been made on the way.
    QVERIFY(!RegSubKeyAt(HKEY_CURRENT_USER, "", 0, name));
    // These two return no status, so the check is simply that they come back.
    RegDropValue(HKEY_CURRENT_USER, "Not\\Made", "V");
    RegDropKey(HKEY_CURRENT_USER, "Not\\Made");
}

// Reading a value takes two queries. These rows give what is left in the out value when the first
// succeeds and the second fails: a text is emptied, a number is not touched.
void TestRegistry::secondReadFails_data()
{
    QTest::addColumn<RegValue>("stored");
    QTest::addColumn<int>("type");
    QTest::addColumn<RegValue>("after"); // from "before"
    QTest::newRow("text becomes empty")
        << RegValue(QStringLiteral("abc")) << int(REG_SZ) << RegValue(QString());
    QTest::newRow("number unchanged")
        << RegValue(std::int32_t(9)) << int(REG_DWORD) << RegValue(QStringLiteral("before"));
}

void TestRegistry::secondReadFails()
{
    QFETCH(RegValue, stored);
    QFETCH(int, type);
    QFETCH(RegValue, after);
    use(QStringLiteral("fake"));
    RegMakeKey(HKEY_CURRENT_USER, Key);
    RegPutValue(HKEY_CURRENT_USER, Key, "V", stored, type);
    const KeyHandle h = opened(Key);
    // The 1 lets one query through, so the failure hits the second.
    m_fake->failNext(QStringLiteral("queryValue"), regerror::MoreData, 1);
    RegValue v = QStringLiteral("before");
    QCOMPARE(RegReadTyped(h, "V", v), regerror::MoreData);
    QCOMPARE(v, after);
    // The first query failing leaves it in any case.
    m_fake->failNext(QStringLiteral("queryValue"), regerror::AccessDenied);
    v = QStringLiteral("before");
    QCOMPARE(RegReadTyped(h, "V", v), regerror::AccessDenied);
    QCOMPARE(v, RegValue(QStringLiteral("before")));
    registry().closeKey(h);
}

// Compares the exact list of store calls, so a handle left open or a call added to a routine shows
// up. The list is cleared after each step; otherwise the next comparison would include the calls
// before it.
void TestRegistry::routinesCloseWhatTheyOpen()
{
    use(QStringLiteral("fake"));
    FakeRegistry& fake = *m_fake;
    RegMakeKey(HKEY_CURRENT_USER, Key);
    QCOMPARE(fake.calls(), (QStringList{"createKey", "closeKey"}));
    fake.clearCalls();
    RegPutValue(HKEY_CURRENT_USER, Key, "V", QStringLiteral("x"), REG_SZ);
    QCOMPARE(fake.calls(), (QStringList{"openKey", "setValue", "closeKey"}));
    fake.clearCalls();
    QCOMPARE(RegGetValue(HKEY_CURRENT_USER, Key, "V"), RegValue(QStringLiteral("x")));
    // The two queries in a row are the ones that secondReadFails() takes apart.
    QCOMPARE(fake.calls(), (QStringList{"openKey", "queryValue", "queryValue", "closeKey"}));
    fake.clearCalls();
    RegDropKey(HKEY_CURRENT_USER, Key);
    QCOMPARE(fake.calls(), (QStringList{"openKey", "deleteKey", "closeKey"}));
    fake.clearCalls();
    // A failed open: the write still goes out, to no key, and fails unseen.
    RegPutValue(HKEY_CURRENT_USER, Key, "V", QStringLiteral("x"), REG_SZ);
    // No closeKey here, because the open gave no handle to close.
    QCOMPARE(fake.calls(), (QStringList{"openKey", "setValue"}));
    fake.clearCalls();
    QString name;
    QVERIFY(!RegSubKeyAt(HKEY_CURRENT_USER, Key, 0, name));
    // Unlike the write above, the listing stops at the failed open.
    QCOMPARE(fake.calls(), (QStringList{"openKey"}));
}

void TestRegistry::damagedRootGivesItsStatus()
{
    use(QStringLiteral("fake"));
    // From here on the fake treats this root as damaged. A root can be used as a handle without
    // opening it, so the calls below go straight to it.
    m_fake->breakRoot(HKEY_CURRENT_USER, regerror::BadDb);
    RegValue v = QStringLiteral("kept");
    QCOMPARE(RegReadTyped(HKEY_CURRENT_USER, "V", v), regerror::BadDb);
    QCOMPARE(v, RegValue(QStringLiteral("kept")));
    QCOMPARE(RegWriteTyped(HKEY_CURRENT_USER, "V", REG_SZ, QStringLiteral("x")), regerror::BadDb);
    // Other roots are apart.
    QCOMPARE(RegWriteTyped(HKEY_LOCAL_MACHINE, "V", REG_SZ, QStringLiteral("x")), 0);
}

QTEST_GUILESS_MAIN(TestRegistry)
#include "test_registry.moc"
