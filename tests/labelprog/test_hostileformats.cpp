/*
 * Feeds malformed, oversized and random input to the format parser and the tag renderer. Formats
 * go in as text through parseText() or as bytes in a file through loadFile(); whatever parses is
 * then drawn into a small image, so the renderer meets the same odd input. A refusal has to name
 * its source and give a reason. The last test turns this round: one fixed format is drawn with
 * strange record values, and barcodeProblem() has to judge the same values correctly.
 */
#include "core/PrintFields.h"
#include "engine/FormatParser.h"
#include "engine/TagRenderer.h"
#include "support/SeededBytes.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace labelprog;

// Format files and records nobody meant to write: each is refused with its
// line and a reason, or parsed into a format that draws without harm.
class TestHostileFormats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void strangeLines_data();
    void strangeLines();
    void randomFiles_data();
    void randomFiles();
    void strangeRecordsDraw_data();
    void strangeRecordsDraw();
};

namespace {

const QString kHead = QStringLiteral("format 1\ntag 50 90\n");
// What format lines are made of, so that noise reaches past the tokenizer.
const QByteArray kWordBytes(" \t\n\"#{}\\abcdefghijklmnopqrstuvwxyz0123456789.-");

// Draws the tag into a 200 x 300 image that starts out red, so a pixel the renderer did not paint
// can be told from the white of the tag. The painter is ended before the image is handed back, as
// an image should not be passed on while it is still being painted.
QImage draw(const TagFormat& format, const QStringList& values, TagRenderer::Mode mode)
{
    QImage image(200, 300, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    TagRenderer::render(painter, format, values, QRectF(0, 0, 200, 300), mode);
    painter.end();
    return image;
}

} // namespace

// Each row is a whole format text and a part of the expected error. An empty message turns the
// expectation round: the text must parse and draw.
void TestHostileFormats::strangeLines_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("message"); // empty: the format parses
    // 1 followed by 400 zeros is 10^400, while a double ends near 1.8 x 10^308. The conversion
    // overflows, and the row expects that to be refused as no number instead of passing as
    // infinity.
    const QString digits400 = QStringLiteral("1") + QString(400, QLatin1Char('0'));
    QTest::newRow("number too large for a double") << kHead + "box 1 1 " + digits400 + " 5"
                                                   << "is not a number";
    QTest::newRow("huge tag") << "format 1\ntag 99999999999999999999 50"
                              << "is outside 5 to 1000";
    QTest::newRow("negative tag") << "format 1\ntag -50 90"
                                  << "is outside 5 to 1000";
    QTest::newRow("zero tag") << "format 1\ntag 0 0"
                              << "is outside 5 to 1000";
    // Minus zero compares equal to zero, so it has to fail the range check of a width as 0 would.
    QTest::newRow("minus zero width") << kHead + "box 1 1 -0 5"
                                      << "is outside";
    QTest::newRow("nan") << kHead + "line 1 1 nan 5"
                         << "is not a number";
    QTest::newRow("infinity") << kHead + "box 1 1 inf 5"
                              << "is not a number";
    QTest::newRow("exponent") << kHead + "box 1 1 1e3 5"
                              << "is not a number";
    QTest::newRow("hex") << kHead + "box 1 1 0x10 5"
                         << "is not a number";
    // Quoting counts: the same digits are a number when bare and a text when quoted.
    QTest::newRow("quoted number") << kHead + "box 1 1 \"10\" 5"
                                   << "is not a number";
    QTest::newRow("zero font size") << kHead + "font Arial 0"
                                    << "is outside 2 to 144";
    QTest::newRow("line width zero") << kHead + "line 1 1 5 5 0"
                                     << "is outside 0.05 to 10";
    QTest::newRow("unknown statement") << kHead + "\x01\x02 3 4"
                                       << "unknown statement";
    // A carriage return alone does not count as a line end here, so this must not pass as a format
    // of two lines.
    QTest::newRow("lone carriage returns") << "format 1\rtag 50 90\r"
                                           << "unexpected";
    // Even a file without content is reported with a line, because strangeLines() asks for the
    // line prefix on every refusal.
    QTest::newRow("only a byte order mark") << QStringLiteral("\xfeff") << "the file is empty";
    QTest::newRow("quote at the end") << kHead + "text 1 1 9 9 \""
                                      << "not closed";
    QTest::newRow("backslash at the end") << kHead + "text 1 1 9 9 \"a\\"
                                          << "not closed";
    // The quote is closed here; it is the field brace inside it that stays open.
    QTest::newRow("brace at the end") << kHead + "text 1 1 9 9 \"{\""
                                      << "not closed";
    QTest::newRow("field name not latin") << kHead + "text 1 1 9 9 \"{款号}\""
                                          << "unknown field";
    // From here on the rows are extreme but valid: 400000 characters in one text, 40000 items, and
    // coordinates far off the 50 x 90 tag.
    QTest::newRow("long line") << kHead + "text 1 1 9 9 \"" + QString(400000, QChar(0x68C9)) + "\""
                               << "";
    QTest::newRow("many items") << kHead + QStringLiteral("box 1 1 5 5\n").repeated(40000) << "";
    QTest::newRow("far outside the tag") << kHead + "line -1000 -1000 1000 1000 10\n"
                                                    "text -1000 -1000 1000 1000 fit \"x\""
                                         << "";
}

void TestHostileFormats::strangeLines()
{
    QFETCH(QString, body);
    QFETCH(QString, message);
    QString error;
    TagFormat format;
    const bool ok = FormatParser::parseText(body, QStringLiteral("t.qdf"), &format, &error);
    if (message.isEmpty()) {
        // The error is cut to 200 characters to keep the log readable, as the bodies can be very
        // long.
        QVERIFY2(ok, qPrintable(error.left(200)));
        // The image is not looked at; the row passes when drawing comes to an end.
        draw(format, QStringList(core::printfields::Count, QStringLiteral("x")),
             TagRenderer::Mode::Print);
    } else {
        QVERIFY(!ok);
        QVERIFY2(error.startsWith(QStringLiteral("t.qdf, line ")), qPrintable(error.left(200)));
        QVERIFY2(error.contains(message), qPrintable(error.left(200)));
    }
}

void TestHostileFormats::randomFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Sizes grow with the seed, from 512 bytes for seed 1 to 4096 for seed 8. Pure noise tries the
    // decoding and the first line; the word rows start with a valid head, so their noise is read
    // as statements. The row name carries the seed, which tells which input failed.
    for (quint32 seed = 1; seed <= 8; ++seed) {
        QTest::addRow("bytes %u", seed) << testbytes::seeded(seed, 512 * int(seed));
        QTest::addRow("words %u", seed)
            << kHead.toUtf8() + testbytes::seededFrom(seed, 512 * int(seed), kWordBytes);
    }
    QTest::addRow("no line end, 1 MiB") << QByteArray(1 << 20, 'a');
}

void TestHostileFormats::randomFiles()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("1.qdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    // Closed before loading, since buffered bytes might not have reached the file yet.
    file.close();
    QString error;
    TagFormat format;
    // Either outcome is accepted, as noise may happen to be a valid format.
    if (FormatParser::loadFile(path, &format, &error)) {
        draw(format, QStringList(core::printfields::Count, QStringLiteral("x")),
             TagRenderer::Mode::Preview);
    } else {
        QVERIFY2(error.startsWith(path), qPrintable(error.left(200)));
        // More than the path and a two-character separator: a reason has to follow.
        QVERIFY(error.size() > path.size() + 2);
    }
}

void TestHostileFormats::strangeRecordsDraw_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::newRow("no values") << QStringList();
    QTest::newRow("fewer values than fields") << QStringList{QStringLiteral("A-1")};
    // One list serves the three rows below. Each row keeps a copy of the values as they stand when
    // it is added, so later assignments do not change earlier rows.
    QStringList values(core::printfields::Count, QString());
    values[core::printfields::PQUA] = QStringLiteral("面料：棉\r\n").repeated(2000);
    values[core::printfields::BARCODE] = QStringLiteral("12345678901a");
    QTest::newRow("many lines, bad barcode") << values;
    values[core::printfields::PQUA] = QString(20000, QChar(0x68C9));
    values[core::printfields::BARCODE] = QString(5000, QLatin1Char('9'));
    QTest::newRow("one very long line, long barcode") << values;
    // QStringLiteral takes its length from the array, so the zero character stays inside the text
    // instead of ending it.
    values[core::printfields::PQUA] = QStringLiteral("\r\r\n\n\xfffd\x0000\x0001");
    values[core::printfields::BARCODE] = QStringLiteral("209100120380");
    QTest::newRow("control characters") << values;
}

void TestHostileFormats::strangeRecordsDraw()
{
    QFETCH(QStringList, values);
    // Sets the values against hard conditions: a font family that does not exist at the largest
    // size allowed, and a text and a barcode in boxes of only 0.1 by 0.1. The barcodes cover both
    // the automatic and the fixed kind.
    const QString body = kHead + QStringLiteral("font \"No Such Family\" 144 bold italic\n"
                                                "text 1 1 48 20 fit \"{PQUA}{PSTYLENO}\"\n"
                                                "text 1 30 0.1 0.1 center fit \"{PQUA}\"\n"
                                                "text 1 40 48 20 right \"{PQUA}\"\n"
                                                "barcode 1 60 48 25 auto\n"
                                                "barcode 1 60 0.1 0.1 ean13 nodigits\n");
    TagFormat format;
    QString error;
    QVERIFY2(FormatParser::parseText(body, QStringLiteral("t.qdf"), &format, &error),
             qPrintable(error));
    for (const auto mode : {TagRenderer::Mode::Print, TagRenderer::Mode::Preview}) {
        // The lowest box ends at 60 + 25 = 85 of the tag's 90, while row 298 of 300 stands for
        // about 89.4, so the pixel checked below lies under the items.
        const QImage image = draw(format, values, mode);
        // The tag is drawn white behind its items, whatever the record.
        QCOMPARE(image.pixelColor(100, 298), QColor(Qt::white));
    }
    // Compared in both directions: a problem must be reported for each barcode except the valid
    // one of 12 digits. value() gives an empty string for an index past the end, which covers the
    // rows with too few values.
    const QString problem = TagRenderer::barcodeProblem(format, values);
    QCOMPARE(problem.isEmpty(),
             values.value(core::printfields::BARCODE) == QLatin1String("209100120380"));
}

QTEST_MAIN(TestHostileFormats)
#include "test_hostileformats.moc"
