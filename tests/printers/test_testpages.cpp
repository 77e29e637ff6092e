#include "printers/CupsSpooler.h"
#include "printers/CurrentPrinter.h"
#include "printers/PaperForms.h"
#include "support/PrivateCupsd.h"
#include "support/ScriptedMessageBoxes.h"

#include <QTest>

// The two test pages reach the printer through the real backend.
class TestTestPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bothPagesAreSent()
    {
        PrivateCupsd cupsd;
        QString why;
        if (!cupsd.start(&why))
            QSKIP(qPrintable(QStringLiteral("no private cupsd could be started: ") + why));
        QVERIFY2(cupsd.addCaptureQueue(QStringLiteral("cap1"), &why), qPrintable(why));
        printers::setSpooler(std::make_unique<CupsSpooler>(cupsd.homePath() + "/forms.txt"));
        QVERIFY(printers::currentPrinter().selectByName(QStringLiteral("cap1")));

        ScriptedMessageBoxes boxes;
        boxes.acceptNext(); // "Check Printer"
        printers::prn1::PrintTestPages();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Check Printer cap1")});
        const QByteArray job = cupsd.takeCapture(20000);
        printers::setSpooler(nullptr);
        QVERIFY2(job.startsWith("%PDF"), job.left(40).constData());
        QCOMPARE(job.count("/Type /Page\n"), 2);
    }
};

QTEST_MAIN(TestTestPages)
#include "test_testpages.moc"
