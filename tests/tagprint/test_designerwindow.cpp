/*
 * Finds the label designer among top-level windows and closes it, in three stages. The class and
 * title rule is tried on plain strings, a fake finder stands in for a missing display, and real
 * windows are then opened on a private X server so that the desktop of whoever runs the tests
 * plays no part. In the last stage the order of the starts is the stacking order, so every start
 * is followed by a wait until its windows are there.
 */
#include "support/FakeWindowFinder.h"
#include "support/PrivateXvfb.h"

#include "tagprint/Module1.h"
#include "tagprint/ProcessLauncher.h"
#include "tagprint/X11WindowFinder.h"

#include <QTest>

#include <memory>
#include <optional>

using tagprint::ProgramEnd;
using tagprint::TopLevelWindow;
namespace Module1 = tagprint::Module1;

// The label designer's window among the desktop's windows: the class and
// title rule, and the search and close on a private X server with real
// windows stacked in a known order.
class TestDesignerWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void designerRule_data();
    void designerRule();
    void noDisplayFindsNone();
    void upperDesignerFoundAndClosed();
};

void TestDesignerWindow::designerRule_data()
{
    QTest::addColumn<QString>("windowClass");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("designer");
    QTest::newRow("both prefixes") << "MDIframe"
                                   << "Label Matrix - 1.qdf" << true;
    QTest::newRow("exactly the prefixes") << "MDIframe"
                                          << "Label Matrix" << true;
    // Class and title are both matched by their beginning, so anything may follow the prefix.
    QTest::newRow("longer class") << "MDIframeWnd"
                                  << "Label Matrix" << true;
    QTest::newRow("other class") << "Notepad"
                                 << "Label Matrix" << false;
    // The prefix has to stand at the very start; a match further inside the class does not count.
    QTest::newRow("class inside another") << "XMDIframe"
                                          << "Label Matrix" << false;
    // The comparison is case-sensitive: a capital F is enough to turn the window down.
    QTest::newRow("class in other case") << "MDIFrame"
                                         << "Label Matrix" << false;
    QTest::newRow("title in other case") << "MDIframe"
                                         << "Label matrix" << false;
    QTest::newRow("short class") << "MDIfram"
                                 << "Label Matrix" << false;
    QTest::newRow("short title") << "MDIframe"
                                 << "Label Matri" << false;
    QTest::newRow("no title") << "MDIframe"
                              << "" << false;
}

void TestDesignerWindow::designerRule()
{
    QFETCH(QString, windowClass);
    QFETCH(QString, title);
    QFETCH(bool, designer);
    // The id 1 is an arbitrary handle; the rule is decided by the two strings.
    QCOMPARE(Module1::isDesigner({1, windowClass, title}), designer);
}

void TestDesignerWindow::noDisplayFindsNone()
{
    FakeWindowFinder finder;
    // A window that would match is present, so the 0 below comes from the display error and not
    // from an empty list.
    finder.addWindow(QStringLiteral("MDIframe"), QStringLiteral("Label Matrix"));
    finder.displayError = QStringLiteral("There is no X display to look at: DISPLAY is not set.");
    QCOMPARE(Module1::findDesigner(finder), Module1::WindowHandle(0));
}

void TestDesignerWindow::upperDesignerFoundAndClosed()
{
    PrivateXvfb xvfb;
    QString why;
    if (!xvfb.start(&why)) {
        QSKIP(qPrintable(why));
    }
    // Declared after the X server and so destroyed before it: the programs still running at the
    // end are stopped while their display exists.
    tagprint::ProcessLauncher launcher;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), xvfb.display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    tagprint::X11WindowFinder finder(xvfb.display());
    // Counts the windows that carry a title, so untitled helper windows do not upset the numbers.
    // A failed listing gives false, and the waiting macro then tries again.
    auto shown = [&finder](int count) {
        QList<TopLevelWindow> windows;
        QString error;
        if (!finder.topLevelWindows(&windows, &error)) {
            return false;
        }
        int titled = 0;
        for (const TopLevelWindow& window : windows) {
            titled += window.title.isEmpty() ? 0 : 1;
        }
        return titled == count;
    };
    // Bottom to top: a designer; windows that only look like one; a second
    // designer on top of its own near misses.
    std::optional<ProgramEnd> lowerEnd, upperEnd, othersEnd;
    QCOMPARE(Module1::findDesigner(finder), Module1::WindowHandle(0));
    launcher.start({QStringLiteral(TEST_WINDOW_PROGRAM), {"MDIframe", "Label Matrix - 1.qdf"}, env},
                   [&](const ProgramEnd& e) { lowerEnd = e; });
    QTRY_VERIFY_WITH_TIMEOUT(shown(1), 20000);
    const Module1::WindowHandle lower = Module1::findDesigner(finder);
    QVERIFY(lower != 0);
    launcher.start({QStringLiteral(TEST_WINDOW_PROGRAM), {"MDIfram", "Label Matrix - 9.qdf"}, env},
                   [&](const ProgramEnd& e) { othersEnd = e; });
    // Waiting here puts the next program's windows above this one; starting both at once would
    // leave the order to chance.
    QTRY_VERIFY_WITH_TIMEOUT(shown(2), 20000);
    // One class followed by three titles: a single program opens three windows, which takes the
    // count from 2 to 5. The last title ends on top.
    launcher.start({QStringLiteral(TEST_WINDOW_PROGRAM),
                    {"MDIframe", "label matrix - 3.qdf", "Label Matri", "Label Matrix - 2.qdf"},
                    env},
                   [&](const ProgramEnd& e) { upperEnd = e; });
    QTRY_VERIFY_WITH_TIMEOUT(shown(5), 20000);

    const Module1::WindowHandle upper = Module1::findDesigner(finder);
    QVERIFY(upper != 0 && upper != lower);
    QList<TopLevelWindow> windows;
    QVERIFY(finder.topLevelWindows(&windows, &why));
    // The list runs from top to bottom, so the designer found must be its first entry.
    QCOMPARE(windows.first().id, tagprint::WindowId(upper));
    QCOMPARE(windows.first().title, QStringLiteral("Label Matrix - 2.qdf"));

    // Asked to close, it goes; the next search finds the lower one.
    Module1::closeWindow(finder, upper);
    // One window of the three goes and its program runs on with the other two, which is why
    // upperEnd is still empty at the end.
    QTRY_VERIFY_WITH_TIMEOUT(shown(4), 20000);
    QCOMPARE(Module1::findDesigner(finder), lower);
    Module1::closeWindow(finder, lower);
    // The lower program has a single window, so closing that ends the process as well.
    QTRY_VERIFY_WITH_TIMEOUT(lowerEnd.has_value(), 20000);
    // Four windows were left before this close and three are now, all near misses, so the search
    // has to come back with 0.
    QCOMPARE(Module1::findDesigner(finder), Module1::WindowHandle(0));
    // A window that has gone is no failure of the caller's.
    Module1::closeWindow(finder, lower);
    QVERIFY(!upperEnd && !othersEnd);
}

QTEST_GUILESS_MAIN(TestDesignerWindow)
#include "test_designerwindow.moc"
