/*
 * Prints tags to PDF through PrintJob and reads them back with outside tools, so text, barcode and
 * page size are checked as another program sees them. Each test writes a record into a fresh
 * fixture, runs the job on one of its formats and looks at the PDF in the fixture's folder. The
 * refusal test places an old PDF there first and expects it unchanged, which requires that the
 * barcode is judged before the file is replaced.
 */
#include "LabelFixture.h"

#include "core/PrintFields.h"
#include "desktop/FontSubstitution.h"
#include "engine/PrintJob.h"

#include <QFile>
#include <QSizeF>
#include <QTest>

using namespace labelprog;

class TestTagPdf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tagReadsBack_data();
    void tagReadsBack();
    void landscapeTurnsThePage();
    void refusedRecordKeepsTheLastTag_data();
    void refusedRecordKeepsTheLastTag();
};

// Runs once before the tests. Fonts are substituted first, so that each tag is drawn with the same
// choice of fonts. A skip here skips the whole test program, because without the reading tools no
// result could be checked.
void TestTagPdf::initTestCase()
{
    desktop::substituteFonts();
    const QString missing = LabelFixture::missingTool();
    if (!missing.isEmpty()) {
        QSKIP(
            qPrintable(missing + QStringLiteral(" is not installed (poppler-utils, zbar-tools)")));
    }
}

void TestTagPdf::tagReadsBack_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("decoded");
    QTest::addColumn<QSizeF>("pageMm");
    // Lines expected from formats 1 to 3; the UPC-A row lists its own, shorter set.
    const QStringList common = {QStringLiteral("A-2091"), QStringLiteral("女式针织开衫"),
                                QStringLiteral("￥299.00"), QStringLiteral("中国")};
    // PQUA is drawn line by line: each quality and measurement line stands alone.
    QTest::newRow("ordinary, EAN-13")
        << 1 << "209100120380"
        << common + QStringList{"面料:100%棉", "里料:涤纶", "身长:62", "胸围:88"}
        << "EAN-13:2091001203802" << QSizeF(50, 100);
    // The record holds 12 digits and the drawn code 13. For 690123456789 the digits in odd places
    // add up to 26 and those in even places to 34; 26 + 3 x 34 = 128, and 2 is missing to the next
    // ten, so the code ends in 2.
    QTest::newRow("small tag") << 2 << "690123456789" << common << "EAN-13:6901234567892"
                               << QSizeF(35, 60);
    QTest::newRow("children's, measurement lines")
        << 3 << "209100120380"
        << common + QStringList{"面料:100%棉", "里料:涤纶", "身长:62", "胸围:88"}
        << "EAN-13:2091001203802" << QSizeF(55, 110);
    // UPC-A weights the odd places instead: 3 x 14 + 16 = 58, so the check digit is 2 again. The
    // page of 50.8 x 88.9 mm is 2 x 3.5 inches.
    QTest::newRow("UPC-A") << 4 << "03600029145" << QStringList{"A-2091", "￥299.00"}
                           << "UPC-A:036000291452" << QSizeF(50.8, 88.9);
}

void TestTagPdf::tagReadsBack()
{
    QFETCH(int, format);
    QFETCH(QString, barcode);
    QFETCH(QStringList, lines);
    QFETCH(QString, decoded);
    QFETCH(QSizeF, pageMm);
    LabelFixture fixture;
    QVERIFY(fixture.isValid());
    QStringList record = LabelFixture::sampleRecord();
    // Only the barcode differs from the sample, so the expected text lines hold for the rows that
    // share them.
    record[core::printfields::BARCODE] = barcode;
    QString error;
    QVERIFY2(fixture.writeRecord(record, &error), qPrintable(error));

    PrintJob::Outcome outcome;
    QVERIFY2(PrintJob::run(fixture.formatPath(format), false, &outcome, &error), qPrintable(error));
    QCOMPARE(outcome.pdfPath, fixture.pdfPath());

    const QStringList text = LabelFixture::pdfText(outcome.pdfPath).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // The end of a line is enough, since a format may print a caption in front of the value on
        // the same line.
        const bool found = std::any_of(text.begin(), text.end(), [&](const QString& got) {
            return got.trimmed().endsWith(line) || got.trimmed() == line;
        });
        QVERIFY2(found,
                 qPrintable(QStringLiteral("\"%1\" not in:\n%2").arg(line, text.join('\n'))));
    }
    // Comparing whole lists also demands that exactly one barcode is found.
    QCOMPARE(LabelFixture::pdfBarcodes(outcome.pdfPath), QStringList{decoded});
    // Page sizes come back in points, 72 to the inch: 50 mm is 50 x 72 / 25.4 = 141.7 pt. One
    // point of slack allows for rounding.
    const QSizeF points = LabelFixture::pdfPageSize(outcome.pdfPath);
    QVERIFY2(
        qAbs(points.width() - pageMm.width() * 72 / 25.4) < 1.0 &&
            qAbs(points.height() - pageMm.height() * 72 / 25.4) < 1.0,
        qPrintable(QStringLiteral("page %1 x %2 pt").arg(points.width()).arg(points.height())));
}

void TestTagPdf::landscapeTurnsThePage()
{
    LabelFixture fixture;
    QVERIFY(fixture.isValid());
    // The text reaches to 2 + 60 = 62 across, which fits only when the 70 of the tag has become
    // its width.
    QVERIFY(fixture.writeFile(QStringLiteral("9.qdf"), "format 1\ntag 40 70 landscape\n"
                                                       "text 2 2 60 6 \"{PSTYLENO} landscape\"\n"
                                                       "barcode 10 10 44 25\n"));
    QString error;
    QVERIFY2(fixture.writeRecord(LabelFixture::sampleRecord(), &error), qPrintable(error));
    QVERIFY2(PrintJob::run(fixture.dataFolder() + QStringLiteral("/9.qdf"), false, nullptr, &error),
             qPrintable(error));
    const QSizeF points = LabelFixture::pdfPageSize(fixture.pdfPath());
    QVERIFY2(points.width() > points.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(points.width()).arg(points.height())));
    QVERIFY(LabelFixture::pdfText(fixture.pdfPath()).contains(QStringLiteral("A-2091 landscape")));
    QCOMPARE(LabelFixture::pdfBarcodes(fixture.pdfPath()), QStringList{"EAN-13:2091001203802"});
}

void TestTagPdf::refusedRecordKeepsTheLastTag_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<QString>("message");
    // Eleven digits would suit UPC-A and twelve would suit EAN-13, so these two rows show that a
    // format with a fixed kind does not switch to the other one.
    QTest::newRow("EAN-13 of 11 digits") << 1 << "20910012038"
                                         << "is not 12 digits for EAN-13";
    QTest::newRow("UPC-A of 12 digits") << 4 << "036000291452"
                                        << "is not 11 digits for UPC-A";
    // Format 2 accepts either length, hence the different wording of its refusal.
    QTest::newRow("a message text") << 2 << "请检查STYLE NO"
                                    << "is neither 12 digits";
    QTest::newRow("empty") << 2 << ""
                           << "is neither 12 digits";
}

void TestTagPdf::refusedRecordKeepsTheLastTag()
{
    QFETCH(int, format);
    QFETCH(QString, barcode);
    QFETCH(QString, message);
    LabelFixture fixture;
    QVERIFY(fixture.isValid());
    QVERIFY(fixture.writeFile(QStringLiteral("print.pdf"), "the last tag"));
    QStringList record = LabelFixture::sampleRecord();
    record[core::printfields::BARCODE] = barcode;
    QString error;
    // The table takes the bad barcode without complaint; the refusal has to come from the print
    // job.
    QVERIFY(fixture.writeRecord(record, &error));
    QVERIFY(!PrintJob::run(fixture.formatPath(format), false, nullptr, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QFile pdf(fixture.pdfPath());
    // Opening is checked separately, so a deleted PDF is told apart from one with changed content.
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.readAll(), QByteArray("the last tag"));
}

// Drawing text needs fonts, and with them a GUI application object.
QTEST_MAIN(TestTagPdf)
#include "test_tagpdf.moc"
