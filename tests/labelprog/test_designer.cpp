/*
 * Drives DesignerWindow inside the test process, on the format copies of a LabelFixture. A test
 * loads a format, changes the text through the editor's document and then compares the title, the
 * status text, the preview's format and the bytes on disk. Questions the window would put to the
 * user are answered by ScriptedMessageBoxes, which also records them, so a test can check that a
 * box appeared or that none did.
 */
#include "LabelFixture.h"

#include "designer/DesignerWindow.h"
#include "designer/TagPreview.h"
#include "engine/FormatParser.h"
#include "support/ScriptedMessageBoxes.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

using core::MsgAnswer;
using labelprog::DesignerWindow;

class TestDesigner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensWithTitleAndPreview();
    void faultShownWhilePreviewKeepsLastDrawing();
    void closeWithUnsavedChanges_data();
    void closeWithUnsavedChanges();
    void newFormatStartsFromSample();
    void unreadableFileRefused();

private:
    static QByteArray fileBytes(const QString& path);
    // Replaces the whole text as an edit, the way typing or pasting does.
    static void edit(QPlainTextEdit* editor, const QString& text);
};

// Inserting over a selection of the whole document marks it as modified and can be undone.
// setPlainText() would reset the undo history and the modified mark, and the tests for unsaved
// changes would have nothing to see.
void TestDesigner::edit(QPlainTextEdit* editor, const QString& text)
{
    QTextCursor cursor(editor->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
}

QByteArray TestDesigner::fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestDesigner::opensWithTitleAndPreview()
{
    LabelFixture fixture;
    QVERIFY(fixture.isValid());
    QString error;
    QVERIFY(fixture.writeRecord(LabelFixture::sampleRecord(), &error));
    DesignerWindow window(fixture.formatPath(1));
    QVERIFY2(window.load(&error), qPrintable(error));
    QVERIFY(window.windowTitle().startsWith(QStringLiteral("Label Matrix")));
    QVERIFY(window.windowTitle().contains(QStringLiteral("1.qdf")));
    QVERIFY(!window.isModified());
    // toPlainText() separates lines with LF alone, so this holds only while 1.qdf uses LF line
    // ends itself.
    QCOMPARE(window.editor()->toPlainText().toUtf8(), fileBytes(fixture.formatPath(1)));
    QCOMPARE(window.preview()->format().stock, QSizeF(50, 100));
    QVERIFY2(window.statusText().contains(QStringLiteral("print.dbf")),
             qPrintable(window.statusText()));
    // The preview draws the record: the tag is not blank.
    window.show();
    // A single pixel in the middle is sampled, at (150, 200) for a shot of 300 by 400. Any colour
    // but the grey (128, 128, 128) passes.
    const QImage shot = window.preview()->grab().toImage();
    QVERIFY(shot.pixelColor(shot.width() / 2, shot.height() / 2) != QColor(0x80, 0x80, 0x80));
}

void TestDesigner::faultShownWhilePreviewKeepsLastDrawing()
{
    LabelFixture fixture;
    QVERIFY(fixture.isValid());
    DesignerWindow window(fixture.formatPath(2));
    QString error;
    QVERIFY(window.load(&error));
    // No print table here: the fields show by name.
    QVERIFY2(window.statusText().contains(QStringLiteral("No print record")),
             qPrintable(window.statusText()));
    // The leading line break puts the statement on a line of its own however the file ends. Apart
    // from the field name the statement is well formed, so the unknown field is the fault
    // reported.
    edit(window.editor(),
         window.editor()->toPlainText() + QStringLiteral("\ntext 1 1 9 9 \"{NOPE}\"\n"));
    QVERIFY(window.isModified());
    QVERIFY(window.windowTitle().endsWith(QLatin1Char('*')) || window.isWindowModified());
    QVERIFY2(window.statusText().contains(QStringLiteral("2.qdf, line ")) &&
                 window.statusText().contains(QStringLiteral("unknown field {NOPE}")),
             qPrintable(window.statusText()));
    // This is the size from the successful load: the faulty text has not replaced the format being
    // shown.
    QCOMPARE(window.preview()->format().stock, QSizeF(35, 60));

    // Saving a faulty format asks first; No keeps the file as it was.
    const QByteArray before = fileBytes(fixture.formatPath(2));
    ScriptedMessageBoxes boxes;
    // The answer must be queued before onSave(), since the question comes up and is answered
    // inside that call.
    boxes.answerNext(MsgAnswer::No);
    window.onSave();
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(fileBytes(fixture.formatPath(2)), before);
}

// The answer travels as a plain int column and is cast back to MsgAnswer in the test. Only Yes
// writes the file, and only Cancel keeps the window open.
void TestDesigner::closeWithUnsavedChanges_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("yes saves and closes") << int(MsgAnswer::Yes) << true << true;
    QTest::newRow("no discards and closes") << int(MsgAnswer::No) << true << false;
    QTest::newRow("cancel stays open") << int(MsgAnswer::Cancel) << false << false;
}

void TestDesigner::closeWithUnsavedChanges()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    LabelFixture fixture;
    QVERIFY(fixture.isValid());
    const QByteArray before = fileBytes(fixture.formatPath(1));
    // Declared before the window, so that it is destroyed after it and still stands in for the
    // message boxes while the window goes away.
    ScriptedMessageBoxes boxes;
    DesignerWindow window(fixture.formatPath(1));
    QString error;
    QVERIFY(window.load(&error));
    window.show();

    // Closing an unchanged format asks nothing.
    QVERIFY(window.close());
    QVERIFY(boxes.shown().isEmpty());
    // The first close hid the window, so it is shown again for the close that has to ask.
    window.show();

    const QString changed = window.editor()->toPlainText().replace(QStringLiteral("合 格 证"),
                                                                   QStringLiteral("产品合格证"));
    edit(window.editor(), changed);
    boxes.answerNext(MsgAnswer(answer));
    QCOMPARE(window.close(), closes);
    QCOMPARE(boxes.shown().size(), 1);
    QVERIFY(boxes.shown().first().text.contains(fixture.formatPath(1)));
    // Yes must leave exactly the edited text in UTF-8; after No or Cancel the file must match the
    // bytes read at the start.
    QCOMPARE(fileBytes(fixture.formatPath(1)), saved ? changed.toUtf8() : before);
    // Closing with No does not clear the mark: the window is gone, yet its text still counts as
    // modified. Only saving clears it.
    QCOMPARE(window.isModified(), !saved);
}

void TestDesigner::newFormatStartsFromSample()
{
    LabelFixture fixture;
    QVERIFY(fixture.isValid());
    // The fixture supplies formats 1 to 4, so 5.qdf does not exist. Loading it succeeds all the
    // same and offers the sample text as an unsaved format.
    const QString path = fixture.dataFolder() + QStringLiteral("/5.qdf");
    DesignerWindow window(path);
    QString error;
    QVERIFY(window.load(&error));
    QVERIFY(window.isModified());
    QCOMPARE(window.editor()->toPlainText(), DesignerWindow::sampleFormat());
    QVERIFY2(window.save(&error), qPrintable(error));
    // Reading the file back with no format to fill shows that the saved sample parses.
    QVERIFY(labelprog::FormatParser::loadFile(path, nullptr, &error));
    QVERIFY(!window.windowTitle().contains(QStringLiteral("(new)")));
}

void TestDesigner::unreadableFileRefused()
{
    LabelFixture fixture;
    QVERIFY(fixture.isValid());
    // The length is given because the text holds a NUL: 3 letters, the NUL and 6 letters make 10
    // bytes. Without it the array would end after "LMW" and look like plain text.
    QVERIFY(fixture.writeFile(QStringLiteral("6.qdf"), QByteArray("LMW\0binary", 10)));
    DesignerWindow window(fixture.dataFolder() + QStringLiteral("/6.qdf"));
    QString error;
    QVERIFY(!window.load(&error));
    QVERIFY2(error.contains(QStringLiteral("6.qdf: is not a text file")), qPrintable(error));
}

// The window is a real widget, so a full application object is needed here.
QTEST_MAIN(TestDesigner)
#include "test_designer.moc"
