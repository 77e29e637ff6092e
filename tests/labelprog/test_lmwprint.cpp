/*
 * Runs the label programs as child processes on a temporary program folder and judges them from
 * outside: by exit status, by the text on standard error and by whether a PDF was left. With no
 * print server to reach, a complete run also ends with status 1. The message about the server
 * together with an existing PDF is therefore the sign that the format was found, the record read
 * and the tag drawn. The tests on split paths, letter case and missing displays all rely on that
 * sign.
 */
#include "LabelFixture.h"

#include "tagprint/PrintDbf.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

// LMWPRINT.EXE as the print run starts it, with CUPS pointed at a scheduler
// that is not there: every failure must end the program with a message on
// standard error and a non-zero status, never a hang or a window.
class TestLmwPrint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failures_data();
    void failures();
    void pathWithBlanksSplitIntoArguments();
    void folderNamedInOtherCase();
    void withoutDisplay_data();
    void withoutDisplay();
};

// The setup column names what failures() prepares in the folder. Status 2 is kept for a wrong
// call, status 1 stands for a run that failed.
void TestLmwPrint::failures_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("pdfLeft");
    QTest::newRow("no argument") << "record"
                                 << "" << 2 << "Usage: LMWPRINT.EXE FORMATFILE" << false;
    QTest::newRow("no such format")
        << "record"
        << "7.qdf" << 1 << "7.qdf: there is no such tag format file" << false;
    // The unknown field sits in the third line of the file that failures() writes, which is where
    // the expected line number comes from.
    QTest::newRow("format fault") << "bad format"
                                  << "8.qdf" << 1 << "8.qdf, line 3: unknown field {COLOUR}"
                                  << false;
    // No branch in failures() matches "none", so the table is not created at all; the next row has
    // the table but no record in it.
    QTest::newRow("no print table") << "none"
                                    << "1.qdf" << 1 << "print.dbf does not exist" << false;
    QTest::newRow("no record") << "empty table"
                               << "1.qdf" << 1 << "holds no record" << false;
    // The only row that leaves a PDF: the file is written before the server is contacted, and it
    // stays when that fails.
    QTest::newRow("no print server") << "record"
                                     << "1.qdf" << 1 << "The print server (CUPS, " << true;
}

void TestLmwPrint::failures()
{
    QFETCH(QString, setup);
    QFETCH(QString, format);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(bool, pdfLeft);
    LabelFixture fixture;
    QVERIFY(fixture.isValid());
    QString error;
    // The bad format gets a valid record too, so that the format is the only thing wrong.
    if (setup == QLatin1String("record") || setup == QLatin1String("bad format")) {
        QVERIFY2(fixture.writeRecord(LabelFixture::sampleRecord(), &error), qPrintable(error));
    } else if (setup == QLatin1String("empty table")) {
        QVERIFY2(tagprint::printdbf::create(fixture.tablePath(), &error), qPrintable(error));
    }
    if (setup == QLatin1String("bad format")) {
        QVERIFY(fixture.writeFile(QStringLiteral("8.qdf"),
                                  "format 1\ntag 50 90\ntext 1 1 20 5 \"{COLOUR}\"\n"));
    }
    QStringList args;
    // An empty name means that the program is started with no argument, not with an empty one.
    if (!format.isEmpty()) {
        args << fixture.dataFolder() + QLatin1Char('/') + format;
    }
    const LabelFixture::Run run = LabelFixture::runProgram(QStringLiteral("LMWPRINT.EXE"), args,
                                                           fixture.isolatedEnvironment());
    // Checked before the status, which says nothing about a program that had to be given up on.
    QVERIFY2(run.finished, "LMWPRINT.EXE did not end");
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(QFileInfo::exists(fixture.pdfPath()), pdfLeft);
}

void TestLmwPrint::pathWithBlanksSplitIntoArguments()
{
    // The Windows command line is not quoted: a caller that splits it at the
    // blanks must still reach the format.
    LabelFixture fixture;
    QVERIFY(fixture.isValid());
    QString error;
    QVERIFY(fixture.writeRecord(LabelFixture::sampleRecord(), &error));
    const QStringList split = fixture.formatPath(1).split(QLatin1Char(' '));
    // Without a blank in the path there would be nothing to split, and the test would pass without
    // testing anything. A path such as "/tmp/a b/Data/1.qdf" arrives as the two arguments "/tmp/a"
    // and "b/Data/1.qdf".
    QVERIFY(split.size() > 1);
    const LabelFixture::Run run = LabelFixture::runProgram(QStringLiteral("LMWPRINT.EXE"), split,
                                                           fixture.isolatedEnvironment());
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("The print server (CUPS, ")), qPrintable(run.err));
    QVERIFY(QFileInfo::exists(fixture.pdfPath()));
}

void TestLmwPrint::folderNamedInOtherCase()
{
    // The print run's command line names the data folder "data", the program
    // folder holds "Data": the name is matched as Windows matches it.
    LabelFixture fixture;
    QVERIFY(fixture.isValid());
    QString error;
    QVERIFY(fixture.writeRecord(LabelFixture::sampleRecord(), &error));
    QString path = fixture.formatPath(1);
    // Changes the case of both the folder and the extension. On a case-sensitive file system no
    // file has this exact path, so the program has to search for the match itself.
    path.replace(QStringLiteral("/Data/1.qdf"), QStringLiteral("/data/1.QDF"));
    const LabelFixture::Run run = LabelFixture::runProgram(QStringLiteral("LMWPRINT.EXE"), {path},
                                                           fixture.isolatedEnvironment());
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("The print server (CUPS, ")), qPrintable(run.err));
    QVERIFY(QFileInfo::exists(fixture.pdfPath()));
}

void TestLmwPrint::withoutDisplay_data()
{
    QTest::addColumn<QString>("display");
    // The variable is set to an empty string in this row; the other row names a display that is
    // not expected to answer.
    QTest::newRow("none set") << "";
    QTest::newRow("cannot be opened") << ":4711";
}

void TestLmwPrint::withoutDisplay()
{
    // Qt would abort; the print program still prints, the designer says why
    // it cannot open.
    QFETCH(QString, display);
    LabelFixture fixture;
    QVERIFY(fixture.isValid());
    QString error;
    QVERIFY(fixture.writeRecord(LabelFixture::sampleRecord(), &error));
    QProcessEnvironment env = fixture.isolatedEnvironment();
    // Otherwise Qt could still open a window through Wayland, and the case under test would not
    // arise.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString()); // set but empty: Qt's own choice

    // Status 1 comes from the missing print server, not from the missing display, as the message
    // and the PDF show.
    const LabelFixture::Run print =
        LabelFixture::runProgram(QStringLiteral("LMWPRINT.EXE"), {fixture.formatPath(1)}, env);
    QCOMPARE(print.exitCode, 1);
    QVERIFY2(print.err.contains(QStringLiteral("The print server (CUPS, ")), qPrintable(print.err));
    QVERIFY(QFileInfo::exists(fixture.pdfPath()));

    // Same environment, other program: the designer cannot work without a window, so here the
    // display itself is the reported cause.
    const LabelFixture::Run design =
        LabelFixture::runProgram(QStringLiteral("LMW.EXE"), {fixture.formatPath(1)}, env);
    QCOMPARE(design.exitCode, 1);
    QVERIFY2(design.err.contains(QStringLiteral("there is no display")), qPrintable(design.err));
}

// Uses a core application only, so the test itself runs without a display.
QTEST_GUILESS_MAIN(TestLmwPrint)
#include "test_lmwprint.moc"
