// The printer status window with its clock stepped: the self-unload on an
// empty queue, the refresh while jobs are queued, the close image, the
// headline that loads it, PaperBusy, and the print run's hook.
#include "PrinterWindowHelpers.h"
#include "core/ProgramState.h"
#include "printers/PrinterStatus.h"
#include "skin/SkinImage.h"
#include "skin/SkinnedForm.h"
#include "support/FakeClock.h"
#include "support/FakePrinters.h"
#include "support/ScriptedMessageBoxes.h"
#include "windows/frmPaper.h"

#include <QImage>
#include <QLabel>
#include <QtTest>

#include <memory>

using windows::frmPaper;

namespace {

// A queued job of one page, told apart from others by its number.
printers::JobInfo2 job(std::uint32_t id)
{
    printers::JobInfo2 info;
    info.JobId = id;
    info.TotalPages = 1;
    return info;
}

// The global flag is read directly, so the tests see what other code sees while the status window
// is loaded.
bool busy()
{
    return core::init::state().PaperBusy;
}

} // namespace

class TestFrmPaper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void emptyQueueUnloadsAtTheFirstTick();
    void firstTick_data();
    void firstTick();
    void jobsRefreshAndKeepTheCloseImageDisabled();
    void statusTextLineFeedThenReturn();
    void unopenablePrinterShowsOnlyTheBreak();
    void closeImageBeforeTheFirstTickEndsTheWait();
    void headlineLoadsTheWindowHidden();
    void modalShowReturnsWhenTheQueueEmpties();
    void progressTextFitsTheHeadline();

private:
    // Not owned: it points to the fake that officeAndLabel() returns by reference. The boxes and
    // the clock are made anew for each test.
    FakeSpooler* m_fake = nullptr;
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
    std::unique_ptr<FakeClock> m_clock;
};

void TestFrmPaper::init()
{
    m_fake = &fakeprinters::officeAndLabel();
    m_boxes = std::make_unique<ScriptedMessageBoxes>();
    m_clock = std::make_unique<FakeClock>();
    // Installed before a test loads the window, so that its timer runs on the fake clock and moves
    // only with advance().
    frmPaper::setClock(m_clock.get());
}

void TestFrmPaper::cleanup()
{
    // The windows are closed while their clock still exists. Only then is the pointer to it taken
    // back, and the clock itself is destroyed last.
    printerwindows::closeAll();
    QVERIFY(!busy());
    frmPaper::setClock(nullptr);
    frmPaper::setPendingJobHook({});
    if (!QTest::currentTestFailed()) {
        // Each printer opened must have been closed again. After a failure the count says nothing
        // new, so it is left out.
        QCOMPARE(m_fake->openHandles(), 0);
    }
    m_boxes.reset();
    m_clock.reset();
}

void TestFrmPaper::emptyQueueUnloadsAtTheFirstTick()
{
    frmPaper& w = frmPaper::load();
    QCOMPARE(frmPaper::loaded(), &w);
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), QStringLiteral("打印机状态"));
    QCOMPARE(w.size(), QSize(467, 355));
    QCOMPARE(w.headline(), QStringLiteral("名称："));
    QVERIFY(busy());
    QVERIFY(w.skin()->Imclose()->isEnabled());
    // A window a print run waits on is never minimised out of sight.
    QVERIFY(!w.skin()->minimiseOnClick());
    // The first tick comes at 2000 ms: at 1999 the window must still be there, one millisecond
    // later it must be gone.
    m_clock->advance(1999);
    QCOMPARE(frmPaper::loaded(), &w);
    m_clock->advance(1);
    QVERIFY(!frmPaper::loaded());
    QVERIFY(!busy());
}

void TestFrmPaper::firstTick_data()
{
    QTest::addColumn<int>("jobs");
    // Three states in one number, since having no hook is a case of its own beside a hook that
    // answers false.
    QTest::addColumn<int>("hook"); // -1 none, 0 false, 1 true
    QTest::addColumn<bool>("stays");
    QTest::newRow("empty, no hook") << 0 << -1 << false;
    QTest::newRow("empty, label program done") << 0 << 0 << false;
    // The queue is empty, but the hook reports work still pending, and that alone keeps the window
    // open.
    QTest::newRow("empty, label program running") << 0 << 1 << true;
    QTest::newRow("jobs queued") << 2 << -1 << true;
    QTest::newRow("jobs queued, label program done") << 2 << 0 << true;
}

void TestFrmPaper::firstTick()
{
    QFETCH(int, jobs);
    QFETCH(int, hook);
    QFETCH(bool, stays);
    for (int i = 1; i <= jobs; ++i) {
        m_fake->printers[QStringLiteral("Office")].jobs.append(job(std::uint32_t(i)));
    }
    if (hook >= 0) {
        // -1 never gets here, so that row runs with no hook installed.
        frmPaper::setPendingJobHook([hook] { return hook == 1; });
    }
    frmPaper::load();
    m_clock->advance(2000);
    QCOMPARE(frmPaper::loaded() != nullptr, stays);
    // PaperBusy has to follow the window: set while it stays, cleared once it has unloaded.
    QCOMPARE(busy(), stays);
}

void TestFrmPaper::jobsRefreshAndKeepTheCloseImageDisabled()
{
    // A reference into the fake printer, so later changes to the queue are what the window reads
    // at its next refresh.
    QList<printers::JobInfo2>& queue = m_fake->printers[QStringLiteral("Office")].jobs;
    queue = {job(7)};
    frmPaper& w = frmPaper::load();
    // The text is filled at load, before any tick; job 8 below can only appear through the
    // refresh.
    QVERIFY(w.Label2()->text().contains(QStringLiteral("任务序号 = 7")));
    queue.append(job(8));
    m_clock->advance(2000);
    QVERIFY(w.Label2()->text().contains(QStringLiteral("任务序号 = 8")));
    // The image was enabled at load; the first tick that finds jobs disables it.
    QVERIFY(!w.skin()->Imclose()->isEnabled());
    // A disabled close image closes nothing.
    QTest::mouseClick(w.skin()->Imclose(), Qt::LeftButton);
    QCOMPARE(frmPaper::loaded(), &w);
    // The print run's end enables it again.
    w.enableWatch();
    QVERIFY(w.skin()->Imclose()->isEnabled());
    QVERIFY(w.timerRunning());
    // The next tick finds the jobs still queued and disables the image again, so enableWatch()
    // lasts only until then.
    m_clock->advance(2000);
    QVERIFY(!w.skin()->Imclose()->isEnabled());
    queue.clear();
    m_clock->advance(2000);
    QVERIFY(!frmPaper::loaded());
}

void TestFrmPaper::statusTextLineFeedThenReturn()
{
    m_fake->printers[QStringLiteral("Office")].jobs = {job(3)};
    const frmPaper& w = frmPaper::load();
    QString status;
    QString jobs;
    // Asks for the same two texts directly, so the comparison covers how they are joined and not
    // their wording.
    printers::prn1::GetPrinterStatus(status, jobs);
    QVERIFY(!status.isEmpty());
    QCOMPARE(w.Label2()->text(), status + QStringLiteral("\n\r") + jobs);
}

void TestFrmPaper::unopenablePrinterShowsOnlyTheBreak()
{
    // With no access, both texts come back empty and only the LF and CR between them are left. The
    // unreadable queue then counts as empty, so the first tick unloads the window.
    m_fake->printers[QStringLiteral("Office")].maxAccess = printers::PrinterAccess::None;
    const frmPaper& w = frmPaper::load();
    QCOMPARE(w.Label2()->text(), QStringLiteral("\n\r"));
    m_clock->advance(2000);
    QVERIFY(!frmPaper::loaded());
}

void TestFrmPaper::closeImageBeforeTheFirstTickEndsTheWait()
{
    m_fake->printers[QStringLiteral("Office")].jobs = {job(1)};
    frmPaper& w = frmPaper::load();
    // Half way to the first tick the image is still enabled, even with a job queued.
    m_clock->advance(1000);
    QTest::mouseClick(w.skin()->Imclose(), Qt::LeftButton);
    QVERIFY(!frmPaper::loaded());
    QVERIFY(!busy());
    // The timer must end with the window, or it would tick later for one that is gone.
    QCOMPARE(m_clock->activeTimers(), 0);
}

void TestFrmPaper::headlineLoadsTheWindowHidden()
{
    frmPaper::setHeadline(QStringLiteral("打印完毕!"));
    frmPaper* w = frmPaper::loaded();
    QVERIFY(w);
    QVERIFY(!w->isVisible());
    // Hidden or not, a loaded window counts as busy.
    QVERIFY(busy());
    QCOMPARE(w->headline(), QStringLiteral("打印完毕!"));
    // A second write goes to the same window.
    frmPaper::setHeadline(QStringLiteral("1/2"));
    QCOMPARE(frmPaper::loaded(), w);
    QCOMPARE(w->headline(), QStringLiteral("1/2"));
    // Hidden, it still unloads itself at the first tick with an empty queue.
    m_clock->advance(2000);
    QVERIFY(!frmPaper::loaded());
}

void TestFrmPaper::modalShowReturnsWhenTheQueueEmpties()
{
    frmPaper::setHeadline(QStringLiteral("打印完毕!"));
    frmPaper& w = frmPaper::loadHidden();
    w.enableWatch();
    bool modal = false;
    // Set up before the modal call, which does not return until the window unloads. The action
    // moves the clock from inside that wait; nothing else would, and the test would hang.
    printerwindows::whenModal([] { return frmPaper::loaded(); },
                              [&] {
                                  modal = true;
                                  m_clock->advance(2000);
                              });
    w.showModalUntilUnloaded();
    // Shows that the wait really was modal and the action ran, not that the call returned at once.
    QVERIFY(modal);
    QVERIFY(!frmPaper::loaded());
    QVERIFY(!busy());
}

// A job's six lines of progress stand whole in the headline: drawn on a
// taller label, nothing of them lies below the headline's own height.
void TestFrmPaper::progressTextFitsTheHeadline()
{
    frmPaper& w = frmPaper::load();
    QLabel* label = w.Label1();
    const int height = label->height();
    // The height is fixed here because the checks below depend on it; it is read before the label
    // is made taller.
    QCOMPARE(height, 97);
    frmPaper::setHeadline(QStringLiteral("LabelRaw\r\n打印任务正在进行中...\r\n正在打印(5/6)\r\n"
                                         "C912XA3456\r\n女式针织开衫\r\n05/M 4张"));
    // At three times the height, text that would have been cut off at 97 is drawn and can be
    // found.
    label->resize(label->width(), 3 * height);
    const QImage image = label->grab().toImage();
    // The bottom left corner, far below the text, gives the background colour; any pixel that
    // differs counts as ink.
    const QRgb blank = image.pixel(0, image.height() - 1);
    auto inkIn = [&image, blank](int from, int to) {
        for (int y = from; y < to; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != blank) {
                    return true;
                }
            }
        }
        return false;
    };
    // Rows 81 to 96 must hold ink, or the next check would also pass for a text that is too short
    // or missing; rows 97 to 290 must be blank.
    QVERIFY(inkIn(height - 16, height)); // the last line is there
    QVERIFY(!inkIn(height, image.height()));
    w.close();
}

QTEST_MAIN(TestFrmPaper)
#include "test_frmpaper.moc"
