/*
 * Builds the label fixture on a small tmpfs and fills it, so that a write fails for lack of room.
 * Both tests take the same course: put known content on the disk, fill it, run the operation, and
 * compare the file byte for byte with what it held. Then they drain the disk and run the same
 * operation again, which shows that the failure left nothing behind that blocks a later attempt.
 */
#include "LabelFixture.h"

#include "designer/DesignerWindow.h"
#include "engine/PrintJob.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/SmallTmpfs.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

using labelprog::DesignerWindow;

// The label programs on a full disk: the format file and the last tag's PDF
// keep what they held, and the designer says that the format is not saved.
class TestFullDisk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void designerKeepsTheFormatUnsaved();
    void pdfKeepsTheLastTag();

private:
    static QByteArray fileBytes(const QString& path)
    {
        // A file that cannot be opened gives an empty array, just as an empty file does.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

void TestFullDisk::designerKeepsTheFormatUnsaved()
{
    SmallTmpfs disk;
    QString why;
    if (!disk.mount(&why)) {
        QSKIP(qPrintable(why));
    }
    LabelFixture fixture(disk.path());
    QVERIFY(fixture.isValid());
    const QString path = fixture.formatPath(1);
    const QByteArray before = fileBytes(path);
    // Guards the comparison after the failed save: two empty results would match and prove
    // nothing.
    QVERIFY(!before.isEmpty());
    DesignerWindow window(path);
    QVERIFY2(window.load(&why), qPrintable(why));
    // Taken before the typing: the expected text is the loaded one with the new line at its very
    // end, hence the cursor move below.
    const QString changed = window.editor()->toPlainText() + QStringLiteral("# 改过\n");
    window.editor()->moveCursor(QTextCursor::End);
    window.editor()->insertPlainText(QStringLiteral("# 改过\n")); // as typed
    QVERIFY(window.isModified());
    QVERIFY2(disk.fill(&why), qPrintable(why));

    ScriptedMessageBoxes boxes;
    // The answer is queued first because the message comes up inside onSave().
    boxes.acceptNext();
    window.onSave(); // Ctrl+S
    QCOMPARE(boxes.shown().size(), 1);
    const QString message = boxes.shown().first().text;
    QVERIFY2(message.contains(QStringLiteral("cannot be written")) &&
                 message.contains(QStringLiteral("space"), Qt::CaseInsensitive) &&
                 message.contains(QStringLiteral("unsaved")),
             qPrintable(message));
    QCOMPARE(fileBytes(path), before);
    QVERIFY(window.isModified());
    QVERIFY2(window.statusText().startsWith(QStringLiteral("Not saved")),
             qPrintable(window.statusText()));

    // Once there is room the same Ctrl+S saves, and the status says so.
    disk.drain();
    window.onSave();
    // Still 1: the second save brought up no further message.
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(fileBytes(path), changed.toUtf8());
    QVERIFY(!window.isModified());
    QVERIFY(!window.statusText().startsWith(QStringLiteral("Not saved")));
}

void TestFullDisk::pdfKeepsTheLastTag()
{
    SmallTmpfs disk;
    QString why;
    if (!disk.mount(&why)) {
        QSKIP(qPrintable(why));
    }
    LabelFixture fixture(disk.path());
    QVERIFY(fixture.isValid());
    QVERIFY2(fixture.writeRecord(LabelFixture::sampleRecord(), &why), qPrintable(why));
    // Has to be on the disk before it is filled, or there would be no room for it.
    QVERIFY(fixture.writeFile(QStringLiteral("print.pdf"), "the last tag"));
    QVERIFY2(disk.fill(&why), qPrintable(why));

    QString error;
    QVERIFY(!labelprog::PrintJob::run(fixture.formatPath(1), false, nullptr, &error));
    QVERIFY2(error.contains(QStringLiteral("cannot be written")), qPrintable(error));
    QCOMPARE(fileBytes(fixture.pdfPath()), QByteArray("the last tag"));

    disk.drain();
    QVERIFY2(labelprog::PrintJob::run(fixture.formatPath(1), false, nullptr, &error),
             qPrintable(error));
    // The old content does not begin with this signature, so a match means that the file was
    // replaced.
    QVERIFY(fileBytes(fixture.pdfPath()).startsWith("%PDF-"));
}

QTEST_MAIN(TestFullDisk)
#include "test_fulldisk.moc"
