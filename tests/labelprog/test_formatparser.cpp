/*
 * Tests the parser that turns the text of a .qdf tag format into a TagFormat with its list of
 * items. Good input is covered by the delivered formats and by one text that uses the statements
 * together; bad input by tables that pair a faulty text with part of the expected message.
 * parseText() takes text and a name to use in messages, loadFile() takes a path and can also fail
 * on the file itself. Both return false and fill the error string on a fault, and both accept a
 * null format when only the verdict matters.
 */
#include "core/PrintFields.h"
#include "designer/DesignerWindow.h"
#include "engine/FormatParser.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace labelprog;

class TestFormatParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deliveredFormatsParse_data();
    void deliveredFormatsParse();
    void everyStatement();
    void faults_data();
    void faults();
    void unreadableFiles_data();
    void unreadableFiles();
};

// The formats are read straight from the source tree. Of the four, only 4.qdf is expected to carry
// a UPC-A code.
void TestFormatParser::deliveredFormatsParse_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("upc");
    for (int n = 1; n <= 4; ++n) {
        QTest::addRow("%d.qdf", n)
            << QStringLiteral("%1/data/Data/%2.qdf").arg(testpaths::sourceDir()).arg(n) << (n == 4);
    }
}

void TestFormatParser::deliveredFormatsParse()
{
    QFETCH(QString, file);
    QFETCH(bool, upc);
    TagFormat format;
    QString error;
    QVERIFY2(FormatParser::loadFile(file, &format, &error), qPrintable(error));
    QVERIFY(format.hasBarcode());
    bool sawUpc = false;
    for (const Item& item : format.items) {
        if (const auto* code = std::get_if<BarcodeItem>(&item)) {
            sawUpc = code->kind == BarcodeKind::UpcA;
            // Every item lies on the tag.
            QVERIFY(QRectF(QPointF(0, 0), format.drawingSize()).contains(code->box));
        }
        if (const auto* text = std::get_if<TextItem>(&item)) {
            QVERIFY(QRectF(QPointF(0, 0), format.drawingSize()).contains(text->box));
        }
    }
    QCOMPARE(sawUpc, upc);
}

void TestFormatParser::everyStatement()
{
    // A byte order mark and CR LF line ends are allowed.
    const QString text =
        QChar(0xFEFF) +
        QStringLiteral("format 1\r\n"
                       "# comment line\r\n"
                       "tag 60 40 landscape   # stock 60 wide, 40 along the feed\r\n"
                       "font \"WenQuanYi Micro Hei\" 10.5 bold italic\r\n"
                       "text 1 2 30 5 right fit \"价 {pprice} {{x}}\\n第二行 \\\"q\\\"\"\r\n"
                       "font Arial 7\r\n"
                       "text 1 8 30 5 单词\r\n"
                       "barcode 2 10 30 15 upca nodigits\r\n"
                       "line 0 0 40 .5 0.3\r\n"
                       "box 1 1 38 58\r\n");
    TagFormat format;
    QString error;
    QVERIFY2(FormatParser::parseText(text, QStringLiteral("t.qdf"), &format, &error),
             qPrintable(error));
    // "tag 60 40 landscape" keeps the stock as written, 60 by 40, and gives a drawing area of 40
    // by 60. That is why the box at 1 1 with size 38 58 fits: it ends at 39 and 59.
    QCOMPARE(format.stock, QSizeF(60, 40));
    QVERIFY(format.landscape);
    QCOMPARE(format.drawingSize(), QSizeF(40, 60));
    // Two texts, a barcode, a line and a box. The format, tag and font statements and the comments
    // add no item.
    QCOMPARE(int(format.items.size()), 5);

    // Items keep the order of their statements, so each is fetched by position. std::get throws if
    // the item there is of another kind.
    const auto& price = std::get<TextItem>(format.items[0]);
    QCOMPARE(price.box, QRectF(1, 2, 30, 5));
    QCOMPARE(price.align, Align::Right);
    QVERIFY(price.fit);
    // A text takes the font in force at its own statement: this one keeps the first font although
    // Arial is set later.
    QCOMPARE(price.font.family, QStringLiteral("WenQuanYi Micro Hei"));
    QCOMPARE(price.font.sizePt, 10.5);
    QVERIFY(price.font.bold && price.font.italic);
    QStringList values(core::printfields::Count, QString());
    values[core::printfields::PPRICE] = QStringLiteral("￥9.90");
    // Field names match in any case, as {pprice} finds PPRICE. Doubled braces stand for single
    // ones, so {{x}} becomes {x}, while \n becomes a line break and \" a quotation mark.
    QCOMPARE(price.text.expand(values), QStringLiteral("价 ￥9.90 {x}\n第二行 \"q\""));

    const auto& word = std::get<TextItem>(format.items[1]);
    QCOMPARE(word.font.family, QStringLiteral("Arial"));
    // A new font statement starts afresh, so bold and italic do not carry over from the one
    // before.
    QVERIFY(!word.font.bold);
    QCOMPARE(word.align, Align::Left);
    // A single word needs no quotation marks.
    QCOMPARE(word.text.expand(values), QStringLiteral("单词"));

    const auto& code = std::get<BarcodeItem>(format.items[2]);
    QCOMPARE(code.kind, BarcodeKind::UpcA);
    QVERIFY(!code.digits);
    const auto& line = std::get<LineItem>(format.items[3]);
    // The third and fourth numbers of a line are its end point, not a size, and ".5" is read as
    // 0.5 without a leading zero.
    QCOMPARE(line.to, QPointF(40, 0.5));
    QCOMPARE(line.width, 0.3);
    // The box statement gives no line width, so the default of 0.25 applies.
    QCOMPARE(std::get<BoxItem>(format.items[4]).width, 0.25);

    // The designer's starting text is a good format too.
    QVERIFY2(FormatParser::parseText(DesignerWindow::sampleFormat(), QStringLiteral("new.qdf"),
                                     nullptr, &error),
             qPrintable(error));
}

void TestFormatParser::faults_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("message");
    const QString head = QStringLiteral("format 1\ntag 50 90\n");
    QTest::newRow("unknown field") << head + "text 1 1 10 5 \"{PSTYLENUM}\""
                                   << "t.qdf, line 3: unknown field {PSTYLENUM}";
    QTest::newRow("unclosed brace") << head + "text 1 1 10 5 \"{PSTYLENO\""
                                    << "line 3: the brace at \"{PSTYLENO\" is not closed";
    QTest::newRow("unknown statement") << head + "\n\ncircle 1 1 5"
                                       << "line 5: unknown statement \"circle\"";
    QTest::newRow("not a number") << head + "box 1 1 ten 5"
                                  << "line 3: width \"ten\" is not a number";
    // The decimal sign is a point; 10,5 must be refused and not read as 10 or 10.5.
    QTest::newRow("comma decimal") << head + "box 1 1 10,5 5"
                                   << "line 3: width \"10,5\"";
    QTest::newRow("missing height") << head + "barcode 1 1 30"
                                    << "line 3: height is missing";
    // Zero is a valid number, so this row reaches the range check, unlike the two number rows
    // above.
    QTest::newRow("zero width") << head + "box 1 1 0 5"
                                << "line 3: width 0 is outside 0.1 to 1000";
    QTest::newRow("huge tag") << "format 1\ntag 5000 90"
                              << "line 2: tag width 5000 is outside";
    QTest::newRow("orientation") << "format 1\ntag 50 90 sideways"
                                 << "line 2: orientation \"sideways\"";
    QTest::newRow("unclosed quote") << head + "text 1 1 10 5 \"abc"
                                    << "line 3: the quoted text is not closed";
    // The doubled backslash is C++ spelling: the parser sees a backslash followed by t.
    QTest::newRow("bad escape") << head + "text 1 1 10 5 \"a\\tb\""
                                << "line 3: unknown escape \\t";
    QTest::newRow("text option") << head + "text 1 1 10 5 middle \"x\""
                                 << "line 3: unknown text option \"middle\"";
    QTest::newRow("no text") << head + "text 1 1 10 5"
                             << "line 3: the text is missing";
    QTest::newRow("barcode option") << head + "barcode 1 1 30 15 qr"
                                    << "line 3: unknown barcode option \"qr\"";
    QTest::newRow("font size") << head + "font Arial 500"
                               << "line 3: font size 500 is outside";
    QTest::newRow("font style") << head + "font Arial 9 heavy"
                                << "line 3: unknown font style \"heavy\"";
    QTest::newRow("extra word") << head + "line 1 1 5 5 0.3 red"
                                << "line 3: unexpected \"red\"";
    QTest::newRow("no header") << "tag 50 90"
                               << "line 1: a tag format file begins with \"format 1\"";
    QTest::newRow("other version") << "format 2\ntag 50 90"
                                   << "line 1: format version 2 is not known";
    QTest::newRow("second tag") << head + "tag 30 30"
                                << "line 3: a second \"tag\" statement";
    QTest::newRow("no tag") << "format 1\nbox 1 1 5 5\n"
                            << "line 3: no \"tag WIDTH HEIGHT\"";
    QTest::newRow("empty") << "\n# nothing\n"
                           << "line 3: the file is empty";
}

void TestFormatParser::faults()
{
    QFETCH(QString, body);
    QFETCH(QString, message);
    QString error;
    TagFormat format;
    QVERIFY(!FormatParser::parseText(body, QStringLiteral("t.qdf"), &format, &error));
    // Each message must begin with the name handed to parseText() and a line number, so that the
    // user can find the place.
    QVERIFY2(error.startsWith(QStringLiteral("t.qdf, line ")), qPrintable(error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

void TestFormatParser::unreadableFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // An empty array tells the test to create no file, so this row is about a missing file and not
    // an empty one.
    QTest::newRow("missing") << QByteArray() << "there is no such tag format file";
    // The explicit length of 6 keeps the bytes from the NUL onwards, which a plain C string would
    // lose.
    QTest::newRow("binary") << QByteArray("QDF\0\x01\x02", 6) << "is not a text file";
    // In UTF-8 the byte 0xb8 can only continue a character, and here none has been started. The
    // message must still name the line, 3.
    QTest::newRow("not UTF-8") << QByteArray("format 1\ntag 50 90\ntext 1 1 9 9 \"\xb8\xf1\"\n")
                               << "line 3: the text is not UTF-8";
    // 2 << 20 is 2097152 blanks, which are valid text, so the size is the only thing to object to.
    QTest::newRow("too large") << QByteArray(2 << 20, ' ') << "is too large";
}

void TestFormatParser::unreadableFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // The blank in the folder name checks that such paths work. For the missing file not even the
    // folder is made.
    const QString path = dir.filePath(QStringLiteral("my tags/1.qdf"));
    if (!bytes.isEmpty()) {
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("my tags"))));
        // The file closes at the end of this block, which writes out its buffer before loadFile()
        // reads the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString error;
    QVERIFY(!FormatParser::loadFile(path, nullptr, &error));
    // loadFile() puts the full path in front of its messages, where parseText() uses the name it
    // was given.
    QVERIFY2(error.startsWith(path), qPrintable(error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

QTEST_MAIN(TestFormatParser)
#include "test_formatparser.moc"
