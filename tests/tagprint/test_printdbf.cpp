/*
 * Checks that a one-record dBase table can be created, written and read back through
 * tagprint::printdbf, and that a write that fails leaves the old record in place. Before a test
 * runs, init() makes a new temporary directory, so path() names nothing until create() or the test
 * itself puts something there. record() supplies reference values, which tests alter and compare
 * with what readRecord() returns. Later tests work on raw bytes at dBase III header offsets, or
 * make the system refuse a write through a full tmpfs or a file size limit.
 */
#include "core/PrintFields.h"
#include "support/SeededBytes.h"
#include "support/SmallTmpfs.h"
#include "tagprint/PrintDbf.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

class TestPrintDbf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void roundTrip();
    void headerMarksCodePageAndDate();
    void secondWriteEditsTheOneRecord();
    void longTextCutOnCharacterBoundary();
    void quantityAsNumberText_data();
    void quantityAsNumberText();
    void refusals_data();
    void refusals();
    void refusedWriteKeepsTheLastRecord_data();
    void refusedWriteKeepsTheLastRecord();
    void damagedTables_data();
    void damagedTables();
    void fullDisk_data();
    void fullDisk();
    void failedWrite_data();
    void failedWrite();
    void replacedTableKeepsItsMode();

private:
    // Entry i belongs to the field with index i in core::printfields, and the list has Count
    // entries, the number writeRecord() asks for.
    static QStringList record();
    // Usable once init() has set m_dir.
    QString path() const { return m_dir->filePath(QStringLiteral("print.dbf")); }
    // Owns the directory of the running test; assigning a new one removes the old directory with
    // its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Fields first get a filler that differs by index, v0, v1 and so on, so a value that lands in the
// wrong column shows up in a comparison. Some then get text that is harder to store: Chinese
// characters, a full-width currency sign and a line break inside a value.
QStringList TestPrintDbf::record()
{
    QStringList values;
    for (int i = 0; i < core::printfields::Count; ++i) {
        values.append(QStringLiteral("v%1").arg(i));
    }
    values[core::printfields::PSTYLENO] = QStringLiteral("A-2091");
    values[core::printfields::PSTYLENAME] = QStringLiteral("女式针织开衫");
    values[core::printfields::PPRICE] = QStringLiteral("￥299.00");
    values[core::printfields::PQUA] = QStringLiteral("面料：100%棉\r\n里料：涤纶");
    // QTY comes back as number text, so a filler such as v3 would not survive the round trip; 120
    // does.
    values[core::printfields::QTY] = QStringLiteral("120");
    values[core::printfields::BARCODE] = QStringLiteral("209100120380");
    values[core::printfields::PCHANDI] = QStringLiteral("中国");
    return values;
}

// QTest runs this before each test function and each data row, so no row sees the table of the row
// before.
void TestPrintDbf::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// create() has to come first, because writeRecord() refuses a path with no table. The whole list
// is compared, so padding left on a value or a lost line break fails the test.
void TestPrintDbf::roundTrip()
{
    QString error;
    QVERIFY2(tagprint::printdbf::create(path(), &error), qPrintable(error));
    QVERIFY2(tagprint::printdbf::writeRecord(path(), record(), &error), qPrintable(error));
    QStringList back;
    QVERIFY2(tagprint::printdbf::readRecord(path(), &back, &error), qPrintable(error));
    QCOMPARE(back, record());
}

// Reads the fixed 32-byte block that opens a dBase header. Bytes 1 to 3 hold the date of the last
// update, and byte 29 tells other programs which code page the text is in; with a wrong mark they
// could show the Chinese text garbled.
void TestPrintDbf::headerMarksCodePageAndDate()
{
    QVERIFY(tagprint::printdbf::create(path(), nullptr));
    QVERIFY(tagprint::printdbf::writeRecord(path(), record(), nullptr));
    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(32);
    QCOMPARE(header.size(), 32);
    const QDate today = QDate::currentDate();
    // The year byte counts from 1900, so 2024 is stored as 124. The uchar cast keeps a byte above
    // 127 from turning negative where char is signed.
    QCOMPARE(int(uchar(header[1])), today.year() - 1900);
    QCOMPARE(int(uchar(header[2])), today.month());
    QCOMPARE(int(uchar(header[3])), today.day());
    QCOMPARE(int(uchar(header[29])), 77); // language driver: code page 936
    // The record stays within dBase III's limit.
    const int recordLength = uchar(header[10]) | (uchar(header[11]) << 8);
    // Bytes 10 and 11 hold the length low byte first, and it counts the deletion flag in front of
    // the fields as well as their widths.
    QVERIFY(recordLength <= 4000);
}

// The second record has a shorter name and an empty field, so bytes left over from the first write
// would show up in the comparison. An appended record would raise the count.
void TestPrintDbf::secondWriteEditsTheOneRecord()
{
    QVERIFY(tagprint::printdbf::create(path(), nullptr));
    QVERIFY(tagprint::printdbf::writeRecord(path(), record(), nullptr));
    QStringList second = record();
    second[core::printfields::PSTYLENAME] = QStringLiteral("短");
    // A null string compares equal to an empty one, so it does not matter which of the two the
    // read returns.
    second[core::printfields::PSIZENO] = QString();
    QVERIFY(tagprint::printdbf::writeRecord(path(), second, nullptr));
    QStringList back;
    QVERIFY(tagprint::printdbf::readRecord(path(), &back, nullptr));
    QCOMPARE(back, second);
    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(8);
    QCOMPARE(int(uchar(header[4])), 1); // record count
}

// The Chinese characters take two bytes each in code page 936. The first value needs 1 + 200 * 2 =
// 401 bytes; the field has room for the letter and 126 characters, 253 bytes, and the spare byte
// must not take half of the next one. The name is cut to 30 characters, which is 60 bytes.
void TestPrintDbf::longTextCutOnCharacterBoundary()
{
    QVERIFY(tagprint::printdbf::create(path(), nullptr));
    QStringList values = record();
    // 255 bytes would split the last character of a 254-byte field otherwise.
    values[core::printfields::PQUA] = QStringLiteral("a") + QString(200, QChar(0x68C9));
    values[core::printfields::PSTYLENAME] = QString(100, QChar(0x5973));
    QVERIFY(tagprint::printdbf::writeRecord(path(), values, nullptr));
    QStringList back;
    QVERIFY(tagprint::printdbf::readRecord(path(), &back, nullptr));
    QCOMPARE(back[core::printfields::PQUA], QStringLiteral("a") + QString(126, QChar(0x68C9)));
    QCOMPARE(back[core::printfields::PSTYLENAME], QString(30, QChar(0x5973)));
    QVERIFY(!back[core::printfields::PQUA].contains(QChar(0xFFFD)));
}

// The number at the start counts and the text after it is dropped; an empty quantity becomes 0
// rather than staying empty.
void TestPrintDbf::quantityAsNumberText_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    QTest::newRow("whole") << "120"
                           << "120";
    QTest::newRow("fraction") << "12.5"
                              << "12.5";
    QTest::newRow("text after number") << "36 pcs"
                                       << "36";
    QTest::newRow("empty") << ""
                           << "0";
}

void TestPrintDbf::quantityAsNumberText()
{
    QFETCH(QString, written);
    QFETCH(QString, read);
    QVERIFY(tagprint::printdbf::create(path(), nullptr));
    QStringList values = record();
    values[core::printfields::QTY] = written;
    QVERIFY(tagprint::printdbf::writeRecord(path(), values, nullptr));
    QStringList back;
    QVERIFY(tagprint::printdbf::readRecord(path(), &back, nullptr));
    QCOMPARE(back[core::printfields::QTY], read);
}

// A row names the state of the path, the call made on it and a part of the error text. Matching
// the text makes sure that the call was refused for the reason the row is about, not for some
// other one.
void TestPrintDbf::refusals_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");
    QTest::newRow("read missing") << "none"
                                  << "read"
                                  << "does not exist";
    QTest::newRow("write missing") << "none"
                                   << "write"
                                   << "does not exist";
    QTest::newRow("read empty table") << "empty"
                                      << "read"
                                      << "holds no record";
    QTest::newRow("too few values") << "empty"
                                    << "short"
                                    << "has 40 values";
    QTest::newRow("not a table") << "garbage"
                                 << "read"
                                 << "cannot be opened";
    QTest::newRow("other layout") << "foreign"
                                  << "write"
                                  << "has 1 fields";
    // Opening a FIFO for reading normally blocks until a writer appears, so the kind of file has
    // to be found out without such an open; otherwise this row would hang instead of failing.
    QTest::newRow("pipe without a writer") << "pipe"
                                           << "read"
                                           << "not a regular file";
    QTest::newRow("folder") << "folder"
                            << "write"
                            << "not a regular file";
    QTest::newRow("quantity too large") << "empty"
                                        << "huge"
                                        << "does not fit";
}

// The setup "none" matches no branch and leaves nothing at the path. The action "write" falls
// through to the last branch with a complete, valid record, so there the refusal comes from what
// is at the path and not from the values.
void TestPrintDbf::refusals()
{
    QFETCH(QString, setup);
    QFETCH(QString, action);
    QFETCH(QString, message);
    if (setup == QLatin1String("empty")) {
        QVERIFY(tagprint::printdbf::create(path(), nullptr));
    } else if (setup == QLatin1String("garbage")) {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a dBase file");
    } else if (setup == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    } else if (setup == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path()));
    } else if (setup == QLatin1String("foreign")) {
        // One character field "NAME", width 10, no records.
        QByteArray bytes(65, '\0');
        // Header length 65 is the fixed block of 32 bytes, one field descriptor of 32 and the 0x0D
        // that ends the list. Record length 11 is the deletion flag and the ten bytes of the
        // field. The table is well formed, so what has to be refused is its field count.
        bytes[0] = 0x03;
        bytes[8] = 65;
        bytes[10] = 11;
        bytes.replace(32, 4, "NAME");
        // In a descriptor the type is at offset 11 and the width at offset 16, here 32 + 11 = 43
        // and 32 + 16 = 48.
        bytes[43] = 'C';
        bytes[48] = 10;
        bytes[64] = 0x0D;
        bytes.append(char(0x1A));
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString error;
    QStringList values = record();
    bool ok = true;
    if (action == QLatin1String("read")) {
        ok = tagprint::printdbf::readRecord(path(), &values, &error);
    } else if (action == QLatin1String("short")) {
        // Leaves 40 values for 41 fields; 40 is the number the expected message quotes.
        values.removeLast();
        ok = tagprint::printdbf::writeRecord(path(), values, &error);
    } else if (action == QLatin1String("huge")) {
        values[core::printfields::QTY] = QStringLiteral("1e12");
        ok = tagprint::printdbf::writeRecord(path(), values, &error);
    } else {
        ok = tagprint::printdbf::writeRecord(path(), values, &error);
    }
    QVERIFY(!ok);
    QVERIFY2(error.contains(message), qPrintable(error));
}

// A tag whose record mixes the new style with the last barcode is worse
// than no tag: a refused write changes no field.
void TestPrintDbf::refusedWriteKeepsTheLastRecord_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::newRow("too large") << "1e12";
    // Nine digits fit, but not with the sign in front of them.
    QTest::newRow("too large with its sign") << "-999999999";
}

// The new style number and barcode are valid on their own; just the quantity is refused. Comparing
// the whole record afterwards shows that neither of them reached the table before the refusal.
void TestPrintDbf::refusedWriteKeepsTheLastRecord()
{
    QFETCH(QString, quantity);
    QVERIFY(tagprint::printdbf::create(path(), nullptr));
    QVERIFY(tagprint::printdbf::writeRecord(path(), record(), nullptr));
    QStringList next = record();
    next[core::printfields::PSTYLENO] = QStringLiteral("B-7710");
    next[core::printfields::QTY] = quantity;
    next[core::printfields::BARCODE] = QStringLiteral("771000120380");
    QString error;
    QVERIFY(!tagprint::printdbf::writeRecord(path(), next, &error));
    QVERIFY2(error.contains(QStringLiteral("does not fit")), qPrintable(error));
    QStringList back;
    QVERIFY(tagprint::printdbf::readRecord(path(), &back, nullptr));
    QCOMPARE(back, record());
}

namespace {

// What a damagedTables() row expects of readRecord(): Refused must fail, Whole must return the
// values of record() unchanged, and Either accepts both, provided that a successful read returns
// Count values.
enum Outcome
{
    Refused,
    Whole,
    Either
};

// Stores the low byte first, as the header does: 33 becomes 0x21 0x00. Both bytes have to lie
// within the array already.
void putLe16(QByteArray& bytes, int at, int value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char((value >> 8) & 0xFF);
}

// The value is unsigned so that a count of all ones can be passed. 100000, which is 0x000186A0, is
// stored as A0 86 01 00.
void putLe32(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
    }
}

} // namespace

// A table damaged on disk (or another program's file of that name) is read
// and written without reaching past what the file holds: a clean result or a
// clear refusal, never a crash.
void TestPrintDbf::damagedTables_data()
{
    // QTest calls a data function before init() runs for its rows, so the sample table needs a
    // directory of its own instead of path().
    QTemporaryDir dir;
    const QString goodPath = dir.filePath(QStringLiteral("print.dbf"));
    QVERIFY(tagprint::printdbf::create(goodPath, nullptr));
    QVERIFY(tagprint::printdbf::writeRecord(goodPath, record(), nullptr));
    QFile file(goodPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    // The lengths are taken from the sample itself, so the cuts below follow the layout that
    // create() really wrote.
    const int headerLength = uchar(good[8]) | (uchar(good[9]) << 8);
    const int recordLength = uchar(good[10]) | (uchar(good[11]) << 8);

    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("expect");
    QTest::newRow("zero bytes") << QByteArray() << int(Refused);
    QTest::newRow("cut in the first header block") << good.left(20) << int(Refused);
    // Keeps ten whole descriptors and seven bytes of the eleventh, 32 + 320 + 7 = 359 bytes.
    QTest::newRow("cut in the field list") << good.left(32 + 32 * 10 + 7) << int(Refused);
    QTest::newRow("cut after the header") << good.left(headerLength) << int(Refused);
    QTest::newRow("cut in the record")
        << good.left(headerLength + recordLength / 2) << int(Refused);
    QByteArray b = good;
    // The count is false, but the first record is still complete in the file, so the read must
    // succeed. All ones, in the next row, would be -1 in a signed number and must not be taken for
    // an empty table.
    putLe32(b, 4, 100000);
    QTest::newRow("claims more records") << b << int(Whole);
    b = good;
    putLe32(b, 4, 0xFFFFFFFFu);
    QTest::newRow("record count all ones") << b << int(Whole);
    b = good;
    putLe16(b, 8, 0xFFFF);
    QTest::newRow("header longer than the file") << b << int(Refused);
    b = good;
    // 33 covers the fixed block and one byte more, so no field descriptor fits in the header.
    putLe16(b, 8, 33);
    QTest::newRow("header of one byte more than a block") << b << int(Refused);
    b = good;
    putLe16(b, 8, 0);
    QTest::newRow("header length zero") << b << int(Refused);
    b = good;
    // The field widths add up to more than ten, so walking through the fields would run past the
    // end of the record.
    putLe16(b, 10, 10);
    QTest::newRow("record shorter than its fields") << b << int(Refused);
    b = good;
    putLe16(b, 10, 0);
    QTest::newRow("record length zero") << b << int(Refused);
    b = good;
    putLe16(b, 10, 0xFFFF);
    QTest::newRow("record longer than the file") << b << int(Refused);
    b = good;
    b[32 + 16] = char(255);
    QTest::newRow("first field widened past the record") << b << int(Refused);
    b = good;
    // Descriptors are 32 bytes apart, so index 40, the last field, has its width byte at 32 + 1280
    // + 16 = 1328.
    b[32 + 32 * 40 + 16] = char(255);
    QTest::newRow("last field widened past the record") << b << int(Refused);
    b = good;
    // The type byte moves no field: positions follow from the widths, so the values must still
    // come back whole.
    b[32 + 11] = 'X';
    QTest::newRow("field of an unknown type") << b << int(Whole);
    b = good;
    // A name normally ends with a zero within its 11 bytes. Here none is left, and a search for
    // the end would run on into the type byte and beyond.
    b.replace(32, 11, QByteArray(11, '\xff'));
    QTest::newRow("field name without its end") << b << int(Refused);
    // Fixed seeds make a failing row repeatable. The lengths run from 161 bytes for seed 1 to 1228
    // for seed 12.
    for (quint32 seed = 1; seed <= 12; ++seed) {
        QByteArray noise = testbytes::seeded(seed, 64 + int(seed) * 97);
        noise[0] = 0x03; // looks like dBase III to a reader
        QTest::addRow("random bytes %u", seed) << noise << int(Either);
    }
    // Overwrites up to six bytes, since a position can be drawn twice, and stays within the
    // header; the record itself is left as it was.
    for (quint32 seed = 1; seed <= 24; ++seed) {
        QRandomGenerator random(seed);
        QByteArray damaged = good;
        for (int n = 0; n < 6; ++n) {
            damaged[random.bounded(headerLength)] = char(random.bounded(256));
        }
        QTest::addRow("header damaged %u", seed) << damaged << int(Either);
    }
}

// Reads the damaged table first and then writes over it. The write may go either way, whatever the
// read did, but an error has to name the path so that the user can tell which file is meant.
void TestPrintDbf::damagedTables()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, expect);
    {
        // The scope closes the file, which flushes the bytes to it before the table is read by its
        // path.
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    QString error;
    QStringList values;
    const bool read = tagprint::printdbf::readRecord(path(), &values, &error);
    if (expect != Either) {
        QCOMPARE(read, expect == Whole);
    }
    if (read) {
        QCOMPARE(values.size(), core::printfields::Count);
        if (expect == Whole) {
            QCOMPARE(values, record());
        }
    } else {
        QVERIFY2(error.contains(path()), qPrintable(error));
    }
    error.clear();
    if (!tagprint::printdbf::writeRecord(path(), record(), &error)) {
        QVERIFY(error.contains(path()));
    }
}

// On a full disk a write either lands whole or says so and leaves the table
// as it was: the label program must never print the last tag unannounced.
void TestPrintDbf::fullDisk_data()
{
    QTest::addColumn<bool>("lastRecord");
    QTest::addColumn<qint64>("keepFree");
    QTest::newRow("first record, no byte free") << false << qint64(0);
    QTest::newRow("next record, no byte free") << true << qint64(0);
}

// Either outcome of the write on the full disk is accepted, each with its own check: new values
// after success, unchanged bytes after failure. Once space is free again the same write must
// succeed, so a failure may leave nothing behind that blocks the table.
void TestPrintDbf::fullDisk()
{
    QFETCH(bool, lastRecord);
    QFETCH(qint64, keepFree);
    SmallTmpfs disk;
    QString why;
    // Where the 1 MiB file system cannot be mounted, the test is skipped and not failed.
    if (!disk.mount(&why, 1 << 20)) {
        QSKIP(qPrintable(why));
    }
    const QString table = disk.path() + QStringLiteral("/print.dbf");
    QVERIFY(tagprint::printdbf::create(table, nullptr));
    if (lastRecord) {
        QVERIFY(tagprint::printdbf::writeRecord(table, record(), nullptr));
    }
    // Opens the file by name on each call, so it also sees a table that was replaced by a new
    // file.
    auto bytes = [&table] {
        QFile file(table);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    QVERIFY2(disk.fill(&why, keepFree), qPrintable(why));

    QStringList next = record();
    next[core::printfields::PSTYLENO] = QStringLiteral("B-7710");
    next[core::printfields::BARCODE] = QStringLiteral("771000120380");
    QString error;
    if (tagprint::printdbf::writeRecord(table, next, &error)) {
        QStringList back;
        QVERIFY2(tagprint::printdbf::readRecord(table, &back, &error), qPrintable(error));
        QCOMPARE(back, next);
    } else {
        QVERIFY2(error.contains(QStringLiteral("No space left on device")), qPrintable(error));
        QVERIFY2(error.contains(table), qPrintable(error));
        QCOMPARE(bytes(), before);
    }
    // Hidden files are listed too, so a temporary file left over from the write would raise the
    // count.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // + the filler

    disk.drain();
    QVERIFY2(tagprint::printdbf::writeRecord(table, next, &error), qPrintable(error));
    QStringList back;
    QVERIFY(tagprint::printdbf::readRecord(table, &back, nullptr));
    QCOMPARE(back, next);
}

// A write the system cuts short (here past the file size limit, as an I/O
// error would) is noticed, and the table keeps its last record whole.
void TestPrintDbf::failedWrite_data()
{
    QTest::addColumn<bool>("lastRecord");
    QTest::newRow("first record") << false;
    QTest::newRow("next record") << true;
}

void TestPrintDbf::failedWrite()
{
    QFETCH(bool, lastRecord);
    QVERIFY(tagprint::printdbf::create(path(), nullptr));
    if (lastRecord) {
        QVERIFY(tagprint::printdbf::writeRecord(path(), record(), nullptr));
    }
    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    QStringList next = record();
    next[core::printfields::PSTYLENO] = QStringLiteral("B-7710");
    next[core::printfields::sVal(7)] = QStringLiteral("体重:55kg");
    rlimit limit{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    // The soft limit lies beyond the 32 + 41 * 32 = 1344 bytes of fixed block and descriptors, so
    // a write can get under way before it is stopped at byte 2000. The hard limit is kept, because
    // an ordinary process cannot raise it again once lowered.
    const rlimit small{2000, limit.rlim_max};
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    // The result is checked after the limit and the signal handler are restored: a failing QVERIFY
    // returns at once and would leave both in force for the tests that follow.
    const bool written = tagprint::printdbf::writeRecord(path(), next, &error);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!written);
    QVERIFY2(error.contains(path()) && error.contains(QStringLiteral("cannot be written")),
             qPrintable(error));
    // Opened again by name, so this reads whatever file is at the path now.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

// The label program may run as another user: a table replaced whole keeps
// the mode it had.
void TestPrintDbf::replacedTableKeepsItsMode()
{
    QVERIFY(tagprint::printdbf::create(path(), nullptr));
    // This is 0664. It is set on the existing file, so the umask has no part in it, and both the
    // record write and the second create() have to carry it over.
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                      QFileDevice::WriteGroup | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(path(), mode));
    QVERIFY(tagprint::printdbf::writeRecord(path(), record(), nullptr));
    QVERIFY(tagprint::printdbf::create(path(), nullptr));
    // Qt also reports the rights of the current user in the User flags; they are masked out
    // because mode is made of owner, group and other flags.
    QCOMPARE(QFile::permissions(path()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), mode);
}

// These tests use files and no event loop, so no application object is made.
QTEST_APPLESS_MAIN(TestPrintDbf)
#include "test_printdbf.moc"
