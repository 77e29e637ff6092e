#include "tagprint/PrintDbf.h"
#include "tagprint/PrintFields.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

private:
    static QStringList record();
    QString path() const { return m_dir->filePath(QStringLiteral("print.dbf")); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

QStringList TestPrintDbf::record()
{
    QStringList values;
    for (int i = 0; i < printfields::Count; ++i) {
        values.append(QStringLiteral("v%1").arg(i));
    }
    values[printfields::PSTYLENO] = QStringLiteral("A-2091");
    values[printfields::PSTYLENAME] = QStringLiteral("女式针织开衫");
    values[printfields::PPRICE] = QStringLiteral("￥299.00");
    values[printfields::PQUA] = QStringLiteral("面料：100%棉\r\n里料：涤纶");
    values[printfields::QTY] = QStringLiteral("120");
    values[printfields::BARCODE] = QStringLiteral("209100120380");
    values[printfields::PCHANDI] = QStringLiteral("中国");
    return values;
}

void TestPrintDbf::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPrintDbf::roundTrip()
{
    QString error;
    QVERIFY2(printdbf::create(path(), &error), qPrintable(error));
    QVERIFY2(printdbf::writeRecord(path(), record(), &error), qPrintable(error));
    QStringList back;
    QVERIFY2(printdbf::readRecord(path(), &back, &error), qPrintable(error));
    QCOMPARE(back, record());
}

void TestPrintDbf::headerMarksCodePageAndDate()
{
    QVERIFY(printdbf::create(path(), nullptr));
    QVERIFY(printdbf::writeRecord(path(), record(), nullptr));
    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(32);
    QCOMPARE(header.size(), 32);
    const QDate today = QDate::currentDate();
    QCOMPARE(int(uchar(header[1])), today.year() - 1900);
    QCOMPARE(int(uchar(header[2])), today.month());
    QCOMPARE(int(uchar(header[3])), today.day());
    QCOMPARE(int(uchar(header[29])), 77); // language driver: code page 936
    // The record stays within dBase III's limit.
    const int recordLength = uchar(header[10]) | (uchar(header[11]) << 8);
    QVERIFY(recordLength <= 4000);
}

void TestPrintDbf::secondWriteEditsTheOneRecord()
{
    QVERIFY(printdbf::create(path(), nullptr));
    QVERIFY(printdbf::writeRecord(path(), record(), nullptr));
    QStringList second = record();
    second[printfields::PSTYLENAME] = QStringLiteral("短");
    second[printfields::PSIZENO] = QString();
    QVERIFY(printdbf::writeRecord(path(), second, nullptr));
    QStringList back;
    QVERIFY(printdbf::readRecord(path(), &back, nullptr));
    QCOMPARE(back, second);
    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(8);
    QCOMPARE(int(uchar(header[4])), 1); // record count
}

void TestPrintDbf::longTextCutOnCharacterBoundary()
{
    QVERIFY(printdbf::create(path(), nullptr));
    QStringList values = record();
    // 255 bytes would split the last character of a 254-byte field otherwise.
    values[printfields::PQUA] = QStringLiteral("a") + QString(200, QChar(0x68C9));
    values[printfields::PSTYLENAME] = QString(100, QChar(0x5973));
    QVERIFY(printdbf::writeRecord(path(), values, nullptr));
    QStringList back;
    QVERIFY(printdbf::readRecord(path(), &back, nullptr));
    QCOMPARE(back[printfields::PQUA], QStringLiteral("a") + QString(126, QChar(0x68C9)));
    QCOMPARE(back[printfields::PSTYLENAME], QString(30, QChar(0x5973)));
    QVERIFY(!back[printfields::PQUA].contains(QChar(0xFFFD)));
}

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
    QVERIFY(printdbf::create(path(), nullptr));
    QStringList values = record();
    values[printfields::QTY] = written;
    QVERIFY(printdbf::writeRecord(path(), values, nullptr));
    QStringList back;
    QVERIFY(printdbf::readRecord(path(), &back, nullptr));
    QCOMPARE(back[printfields::QTY], read);
}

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
    QTest::newRow("quantity too large") << "empty"
                                        << "huge"
                                        << "does not fit";
}

void TestPrintDbf::refusals()
{
    QFETCH(QString, setup);
    QFETCH(QString, action);
    QFETCH(QString, message);
    if (setup == QLatin1String("empty")) {
        QVERIFY(printdbf::create(path(), nullptr));
    } else if (setup == QLatin1String("garbage")) {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a dBase file");
    } else if (setup == QLatin1String("foreign")) {
        // One character field "NAME", width 10, no records.
        QByteArray bytes(65, '\0');
        bytes[0] = 0x03;
        bytes[8] = 65;
        bytes[10] = 11;
        bytes.replace(32, 4, "NAME");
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
        ok = printdbf::readRecord(path(), &values, &error);
    } else if (action == QLatin1String("short")) {
        values.removeLast();
        ok = printdbf::writeRecord(path(), values, &error);
    } else if (action == QLatin1String("huge")) {
        values[printfields::QTY] = QStringLiteral("1e12");
        ok = printdbf::writeRecord(path(), values, &error);
    } else {
        ok = printdbf::writeRecord(path(), values, &error);
    }
    QVERIFY(!ok);
    QVERIFY2(error.contains(message), qPrintable(error));
}

QTEST_APPLESS_MAIN(TestPrintDbf)
#include "test_printdbf.moc"
