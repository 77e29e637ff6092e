/*
 * Checks the start-up splash and its animation player: placement, which clicks close it, its
 * timer, the work run while it is shown, and playback. init() points the program folder at an
 * empty temporary directory, so the test that wants an animation copies one there before it builds
 * the splash. The show is ended by a click or by calling m_Timer_Timer directly, and either way
 * the result is Accepted. The looping test leaves the splash out and drives AnimationPlayer alone.
 */
#include "support/StartupFixture.h"
#include "support/TestPaths.h"

#include "core/ProgramFolder.h"
#include "desktop/FontSubstitution.h"
#include "windows/AnimationPlayer.h"
#include "windows/frmSplash.h"

#include <QDir>
#include <QLabel>
#include <QMovie>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Two 2x2 frames of 20 ms each, played once (no loop extension).
const QByteArray kTwoFrameGif = QByteArray::fromHex(
    "47494638396102000200f00000ff000000000021f90400020000002c000000000200020000020284510021f904"
    "00020000002c0000000002000200800000ff00000002028451003b");

} // namespace

class TestSplash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void layout();
    void clicks_data();
    void clicks();
    void timerEndsTheModalShow();
    void workWhileShownRunsOnce();
    void deliveredAnimationPlays();
    void missingAnimationLeavesBandEmpty();
    void looping_data();
    void looping();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSplash::init()
{
    // Qt Test calls init() again for every test and data row, so each finds only the files it put
    // there itself. Replacing m_dir deletes the directory of the run before.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    core::setProgramFolder(m_dir->path());
}

void TestSplash::cleanup()
{
    core::setProgramFolder(QString());
}

void TestSplash::layout()
{
    desktop::substituteFonts();
    windows::frmSplash splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    QCOMPARE(splash.size(), QSize(507, 376));
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash.windowType(), Qt::SplashScreen); // kept out of the task bar
    const QRect screen = splash.screen()->geometry();
    // Centring 507 pixels on an even screen width leaves half a pixel over, as in (1920 - 507) / 2
    // = 706.5, so a difference of one is allowed.
    QVERIFY(qAbs(splash.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(splash.geometry().center().y() - screen.center().y()) <= 1);

    // The picture ends 329 pixels down a window 376 high, which leaves a band of 47 pixels for the
    // title.
    QCOMPARE(splash.picture()->geometry(), QRect(0, 0, 507, 329));
    QCOMPARE(splash.animation()->geometry(), splash.picture()->geometry());
    QVERIFY(!splash.picture()->isAncestorOf(splash.animation()));

    const QLabel* title = splash.title();
    QCOMPARE(title->text(), QStringLiteral("澄湾禾岚商品吊牌打印系统"));
    QCOMPARE(title->pos(), QPoint(212, 336));
    QCOMPARE(title->font().family(), QStringLiteral("黑体"));
    QCOMPARE(title->font().pointSize(), 18);
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    QVERIFY(splash.rect().contains(title->geometry()));

    QVERIFY(splash.timer()->isActive());
    QCOMPARE(splash.timer()->interval(), 10000);
}

void TestSplash::clicks_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("closes");

    QTest::newRow("band left of the title") << QPoint(20, 350) << Qt::LeftButton << true;
    QTest::newRow("band under the title") << QPoint(300, 372) << Qt::LeftButton << true;
    // (-1, -1) means the middle of the title; clicks() takes the real point from the label once
    // the splash is shown.
    QTest::newRow("title") << QPoint(-1, -1) << Qt::LeftButton << false;
    QTest::newRow("animation") << QPoint(250, 150) << Qt::LeftButton << false;
    QTest::newRow("right button on the band") << QPoint(20, 350) << Qt::RightButton << false;
}

void TestSplash::clicks()
{
    QFETCH(QPoint, at);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, closes);

    windows::frmSplash splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    if (at == QPoint(-1, -1)) {
        at = splash.title()->geometry().center();
    }
    // QTest delivers the click to the widget it is given, here the splash itself and not the child
    // under the point. The splash therefore has to tell by position that the title or the
    // animation was hit.
    QTest::mouseClick(&splash, button, {}, at);
    QCOMPARE(splash.isVisible(), !closes);
    if (closes) {
        QCOMPARE(splash.result(), int(QDialog::Accepted));
        QVERIFY(!splash.timer()->isActive());
    }
}

void TestSplash::timerEndsTheModalShow()
{
    windows::frmSplash splash;
    // Queued before exec() blocks and run by its event loop. Calling the slot this way spares the
    // ten seconds of the real timer.
    QTimer::singleShot(0, &splash, &windows::frmSplash::m_Timer_Timer);
    QCOMPARE(splash.exec(), int(QDialog::Accepted));
    QVERIFY(!splash.isVisible());
}

// The start-up's work runs inside the modal show, once; also when the
// splash closes before the show's loop comes to it.
void TestSplash::workWhileShownRunsOnce()
{
    windows::frmSplash splash;
    int runs = 0;
    bool shownDuring = false;
    splash.setWhileShown([&] {
        ++runs;
        shownDuring = splash.isVisible();
        // Comes after the visibility is read, because this call ends the show from inside the work
        // and lets exec() return.
        splash.m_Timer_Timer();
    });
    QCOMPARE(splash.exec(), int(QDialog::Accepted));
    QCOMPARE(runs, 1);
    QVERIFY(shownDuring);

    windows::frmSplash closedAtOnce;
    int closedRuns = 0;
    closedAtOnce.setWhileShown([&] { ++closedRuns; });
    QTimer::singleShot(0, &closedAtOnce, &windows::frmSplash::m_Timer_Timer);
    QCOMPARE(closedAtOnce.exec(), int(QDialog::Accepted));
    QCOMPARE(closedRuns, 1);
}

void TestSplash::deliveredAnimationPlays()
{
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Data")));
    QVERIFY(QFile::copy(testpaths::sourceDir() + QStringLiteral("/data/Data/logo.gif"),
                        m_dir->filePath(QStringLiteral("Data/logo.gif"))));
    QMovie delivered(m_dir->filePath(QStringLiteral("Data/logo.gif")));
    QVERIFY(delivered.isValid());
    QVERIFY(delivered.frameCount() > 1);
    // QMovie reports -1 for a file that asks to be repeated forever.
    QCOMPARE(delivered.loopCount(), -1);

    windows::frmSplash splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QVERIFY(splash.animation()->hasPicture());
    QVERIFY(splash.animation()->isPlaying());
    QVERIFY(splash.animation()->loop());
    QCOMPARE(splash.animation()->scaleMode(), int(windows::AnimationPlayer::NoBorder));
    QCOMPARE(splash.animation()->contextMenuPolicy(), Qt::NoContextMenu);
}

void TestSplash::missingAnimationLeavesBandEmpty()
{
    windows::frmSplash splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QVERIFY(!splash.animation()->hasPicture());
    QVERIFY(!splash.animation()->isPlaying());
    QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(20, 350));
    QVERIFY(!splash.isVisible());

    windows::frmSplash second;
    QTimer::singleShot(0, &second, &windows::frmSplash::m_Timer_Timer);
    QCOMPARE(second.exec(), int(QDialog::Accepted));
}

void TestSplash::looping_data()
{
    QTest::addColumn<bool>("loop");
    QTest::newRow("loop") << true;
    QTest::newRow("once") << false;
}

void TestSplash::looping()
{
    QFETCH(bool, loop);
    const QString file = m_dir->filePath(QStringLiteral("short.gif"));
    QVERIFY(fixture::writeFile(file, kTwoFrameGif));

    windows::AnimationPlayer player;
    player.resize(20, 20);
    player.setLoop(loop);
    player.play(); // before the file is named: starts once it is
    player.setMovie(file);
    QSignalSpy restarts(&player, &windows::AnimationPlayer::restarted);
    QVERIFY(player.isPlaying());
    if (loop) {
        // The GIF has no loop extension, so QMovie stops after one pass and a restart can only
        // come from the player. Two restarts show that it keeps repeating, not just once more.
        QTRY_VERIFY(restarts.count() >= 2);
        QVERIFY(player.isPlaying());
    } else {
        // Waiting for the end first makes the zero below meaningful: a whole pass has been played
        // by then.
        QTRY_VERIFY(!player.isPlaying());
        QCOMPARE(restarts.count(), 0);
    }
}

QTEST_MAIN(TestSplash)
#include "test_splash.moc"
