// The printer windows on a private CUPS scheduler with a driver queue (its
// media listed) and a raw queue: what the operator does in them reaches
// CUPS, as lpoptions and lpstat show.
#include "MainWindowHarness.h"
#include "PrinterWindowHelpers.h"
#include "printers/CupsSpooler.h"
#include "printers/CurrentPrinter.h"
#include "printers/PaperList.h"
#include "printers/Prn1State.h"
#include "skin/XPButton.h"
#include "support/FakeClock.h"
#include "support/PrivateCupsd.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/ScriptedPrintDialogs.h"
#include "windows/ClickLabel.h"
#include "windows/frmPaper.h"
#include "windows/frmPrn.h"
#include "windows/frmprn1.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include <memory>

#include <cups/cups.h>

using printerwindows::child;
using printerwindows::doubleClick;
using printerwindows::rows;
using windows::frmPrn;

// One scheduler serves the whole class, so what a test changes in a queue is still there for the
// tests after it. init() resets only the state held in this process. Qt runs the slots in the
// order they are declared, and that order matters where a test moves the default printer.
class TestFrmPrnCups : public QObject
{
    Q_OBJECT

private:
    // Declared first and therefore destroyed last, after the helpers below.
    PrivateCupsd m_cupsd;
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
    std::unique_ptr<ScriptedPrintDialogs> m_dialogs;
    // frmPaper is given this clock's address, so cleanupTestCase() withdraws it before the object
    // goes away.
    FakeClock m_clock;

    // Runs a command-line tool against the private scheduler. On failure it returns the reason
    // instead of the output, so a check for expected text fails and prints that reason.
    QString tool(const QString& name, const QStringList& args)
    {
        QString out, why;
        if (!m_cupsd.run(name, args, &out, &why)) {
            return why;
        }
        return out;
    }
    QString lpoptions(const QString& printer)
    {
        return tool(QStringLiteral("lpoptions"), {QStringLiteral("-p"), printer});
    }
    // List1 holds the printers and List2 the papers of the default one.
    static QListWidget* list(const frmPrn& w, int n)
    {
        return child<QListWidget>(&w, QStringLiteral("List%1").arg(n));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        if (!m_cupsd.start(&why)) {
            // Skipping here skips every test of the class, so a machine without a usable cupsd
            // does not report failures. Once the scheduler runs, a queue that cannot be added does
            // count as a failure.
            QSKIP(qPrintable(QStringLiteral("no private cupsd could be started: ") + why));
        }
        QVERIFY2(m_cupsd.addDriverQueue(QStringLiteral("office"), &why), qPrintable(why));
        QVERIFY2(m_cupsd.addRawQueue(QStringLiteral("raw"), &why), qPrintable(why));
        QVERIFY2(m_cupsd.setUserDefault(QStringLiteral("office"), &why), qPrintable(why));
        // The spooler is installed after the queues and the user default exist, and its forms file
        // is kept under the private home directory.
        printers::setSpooler(std::make_unique<printers::CupsSpooler>(m_cupsd.homePath() +
                                                                     QStringLiteral("/forms.txt")));
        windows::frmPaper::setClock(&m_clock);
    }
    void cleanupTestCase()
    {
        // The window code must not keep the address of a clock that is about to be destroyed.
        windows::frmPaper::setClock(nullptr);
        printers::setSpooler(nullptr);
    }
    void init()
    {
        // These states belong to the process and outlive the windows. Without the resets, a paper
        // or printer from the previous test would decide what the next window shows.
        printers::prn1::resetState();
        printers::prn1::resetPapers();
        printers::resetCurrentPrinter();
        m_boxes = std::make_unique<ScriptedMessageBoxes>();
        m_dialogs = std::make_unique<ScriptedPrintDialogs>();
    }
    void cleanup()
    {
        printerwindows::closeAll();
        if (!QTest::currentTestFailed()) {
            QCOMPARE(m_boxes->pending(), 0);
            QCOMPARE(m_dialogs->pending(), 0);
        }
        m_boxes.reset();
        m_dialogs.reset();
    }

    void listsBothQueuesAndTheDriverMedia()
    {
        const frmPrn& w = frmPrn::showModeless();
        QCOMPARE(child<QLabel>(&w, QStringLiteral("Label1"))->text(),
                 QStringLiteral("默认打印机：office"));
        const QStringList printers = rows(list(w, 1));
        // Only presence is checked, not position, since the scheduler decides the order of the
        // queues.
        QVERIFY2(printers.contains(QStringLiteral("office")) &&
                     printers.contains(QStringLiteral("raw")),
                 qPrintable(printers.join(QLatin1Char(','))));
        const QStringList papers = rows(list(w, 2));
        QVERIFY2(papers.size() > 3, qPrintable(papers.join(QLatin1Char(','))));
        QVERIFY2(papers.contains(QStringLiteral("A4 -   210毫米 X  297毫米")),
                 qPrintable(papers.join(QLatin1Char(','))));
        QVERIFY(list(w, 2)->currentRow() >= 0);
    }

    void paperDoubleClickReachesTheQueue()
    {
        frmPrn& w = frmPrn::showModeless();
        const QStringList papers = rows(list(w, 2));
        const int shown = list(w, 2)->currentRow();
        // Takes whichever of A4 and Letter is not selected yet: with A4 selected it wants Letter,
        // otherwise A4. Choosing the paper already in force would prove nothing.
        const QString wanted = papers.indexOf(QStringLiteral("A4 -   210毫米 X  297毫米")) == shown
                                   ? QStringLiteral("Letter")
                                   : QStringLiteral("A4");
        int row = -1;
        for (int i = 0; i < papers.size(); ++i) {
            // The rows show padded names with measurements, so each is reduced to its short name
            // before comparing. If none matches, row stays -1 and the check below prints the whole
            // list.
            if (printers::prn1::paperCommandName(papers[i]) == wanted) {
                row = i;
            }
        }
        QVERIFY2(row >= 0, qPrintable(papers.join(QLatin1Char(','))));
        doubleClick(list(w, 2), row);
        const QString options = lpoptions(QStringLiteral("office"));
        // CUPS reports the paper under its standard media name, so the short name is translated:
        // A4 must appear as iso_a4_210x297mm and Letter as na_letter_8.5x11in.
        QVERIFY2(options.contains(wanted == QStringLiteral("A4")
                                      ? QStringLiteral("media=iso_a4_210x297mm")
                                      : QStringLiteral("media=na_letter_8.5x11in")),
                 qPrintable(options));
        // The refill reads the changed defaults and shows that paper.
        QCOMPARE(list(w, 2)->currentRow(), row);
        QVERIFY(child<QLabel>(&w, QStringLiteral("Label3"))->text().contains(papers[row]));
    }

    void copyCountReachesTheQueue()
    {
        frmPrn& w = frmPrn::showModeless();
        child<QLineEdit>(&w, QStringLiteral("Text1"))->setText(QStringLiteral("5"));
        // The click does not return before its message box is answered, so the answer is queued
        // first.
        m_boxes->acceptNext();
        clickButton(child<skin::XPButton>(&w, QStringLiteral("XPButton4")));
        QCOMPARE(m_boxes->texts(), QStringList{QStringLiteral("设置打印份数：5")});
        QVERIFY2(lpoptions(QStringLiteral("office")).contains(QStringLiteral("copies=5")),
                 qPrintable(lpoptions(QStringLiteral("office"))));
        // The count must arrive in the program's own current printer as well as in the queue.
        QCOMPARE(printers::currentPrinter().Copies, std::int16_t(5));
    }

    void printDialogChoicesReachTheQueue()
    {
        frmPrn& w = frmPrn::showModeless();
        // The callback plays the operator: it edits the settings when the dialog comes up, and the
        // dialog then counts as confirmed.
        m_dialogs->confirmNext([](core::PrintDialogSettings& s) {
            s.copies = 3;
            s.orientation = 2;
        });
        clickButton(child<skin::XPButton>(&w, QStringLiteral("XPButton5")));
        const QString options = lpoptions(QStringLiteral("office"));
        // The dialog's orientation 2 reaches CUPS as orientation-requested=4, the IPP value for
        // landscape.
        QVERIFY2(options.contains(QStringLiteral("copies=3")) &&
                     options.contains(QStringLiteral("orientation-requested=4")),
                 qPrintable(options));
        QCOMPARE(child<QLineEdit>(&w, QStringLiteral("Text1"))->text(), QStringLiteral("3"));
    }

    void chooserListsThePapersOfItsPrinter()
    {
        windows::frmprn1& chooser = windows::frmprn1::showChooser(false);
        QComboBox* papers = chooser.cboPrinter(1);
        QVERIFY(papers->count() > 3);
        QVERIFY(papers->currentIndex() >= 0);
        // The row is looked up by name because the order of the queues is not fixed.
        const int raw = chooser.cboPrinter(0)->findText(QStringLiteral("raw"));
        QVERIFY(raw >= 0);
        m_boxes->acceptNext(); // the raw queue lists no media
        // Set from code instead of by a click, this still runs the choice, as the message about
        // the missing papers shows.
        chooser.setListIndex(0, raw);
        QCOMPARE(m_boxes->texts(),
                 QStringList{QStringLiteral(
                     "打印机raw无有效的打印纸张规格！请检查是否正确安装了该打印机.")});
        QCOMPARE(papers->count(), 0);
    }

    void statusCommandClosesOnAnEmptyQueue()
    {
        frmPrn& w = frmPrn::showModeless();
        QString state;
        // The click below blocks while the status window is modal, so the reading has to be
        // arranged beforehand and happen inside it. The text is copied out because the window is
        // unloaded by the time the click returns.
        printerwindows::whenModal([] { return windows::frmPaper::loaded(); },
                                  [&] {
                                      state = windows::frmPaper::loaded()->Label2()->text();
                                      // Moving the fake clock on is what lets the window close,
                                      // without any real waiting.
                                      m_clock.advance(2000);
                                  });
        QTest::mouseClick(child<windows::ClickLabel>(&w, QStringLiteral("XPButton3")),
                          Qt::LeftButton);
        QVERIFY2(state.contains(QStringLiteral("打印机名称 = office")), qPrintable(state));
        QVERIFY(state.contains(QStringLiteral("无打印任务!")));
        QVERIFY(!windows::frmPaper::loaded());
    }

    void noSchedulerMeansNoPrinter()
    {
        // Points libcups in this process at a socket nobody serves; the private scheduler itself
        // keeps running.
        cupsSetServer(QFile::encodeName(m_cupsd.homePath() + QStringLiteral("/none.sock")));
        m_boxes->acceptNext();
        const frmPrn& w = frmPrn::showModeless();
        // The results are only collected here and compared after the server is restored. A failing
        // QCOMPARE leaves the function at once and would leave the next test without a scheduler.
        const QStringList told = m_boxes->texts();
        const int printers = list(w, 1)->count();
        windows::frmPaper& status = windows::frmPaper::load();
        const QString state = status.Label2()->text();
        // The window closes after the same delay even when there is no printer to report on.
        m_clock.advance(2000);
        const bool unloaded = !windows::frmPaper::loaded();
        cupsSetServer(QFile::encodeName(m_cupsd.socketPath()));
        QCOMPARE(told, QStringList{QStringLiteral("没有可用的打印机！")});
        QCOMPARE(printers, 0);
        QCOMPARE(state, QStringLiteral("\n\r"));
        QVERIFY(unloaded);
    }

    // Last: it moves the default to the raw queue.
    void printerDoubleClickMakesTheOtherQueueTheDefault()
    {
        frmPrn& w = frmPrn::showModeless();
        QTest::mouseClick(child<windows::ClickLabel>(&w, QStringLiteral("Label1")), Qt::LeftButton);
        const int raw = rows(list(w, 1)).indexOf(QStringLiteral("raw"));
        QVERIFY(raw >= 0);
        m_boxes->acceptNext(); // the raw queue lists no media
        doubleClick(list(w, 1), raw);
        QCOMPARE(m_boxes->texts(),
                 QStringList{QStringLiteral(
                     "打印机raw无有效的打印纸张规格！请检查是否正确安装了该打印机.")});
        // Asks CUPS itself for the default destination, independently of what the window shows.
        // Only the end of the line is matched, because the words before the colon can be
        // translated.
        const QString shown = tool(QStringLiteral("lpstat"), {QStringLiteral("-d")});
        QVERIFY2(shown.contains(QStringLiteral(": raw")), qPrintable(shown));
        QCOMPARE(child<QLabel>(&w, QStringLiteral("Label1"))->text(),
                 QStringLiteral("默认打印机：raw"));
        // The paper list follows the new default, and the raw queue has no media.
        QCOMPARE(list(w, 2)->count(), 0);
    }
};

QTEST_MAIN(TestFrmPrnCups)
#include "test_frmprn_cups.moc"
