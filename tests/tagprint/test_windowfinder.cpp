/*
 * Tests how top-level X windows are listed, top first, and asked to close, through the calls of
 * tagprint::WindowFinder. X11WindowFinder runs against no display, against a real program on a
 * private Xvfb, and against windows whose frames and WM_STATE are set by hand over a second Xlib
 * connection. FakeWindowFinder is then held to the same calls. Since X works asynchronously, the
 * tests either poll with a timeout or call XSync before they look at a result.
 */
#include "support/FakeWindowFinder.h"
#include "support/PrivateXvfb.h"

#include "tagprint/ProcessLauncher.h"
#include "tagprint/X11WindowFinder.h"

#include <QTest>

#include <memory>

// Xlib last: its macros would clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using tagprint::ProgramEnd;
using tagprint::TopLevelWindow;

// The window finder on a private X server: a Qt program's windows with no
// window manager, and windows in frames under a window manager that this test
// plays itself. And the fake that print run tests will use.
class TestWindowFinder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noDisplay_data();
    void noDisplay();
    void qtWindowsWithoutWindowManager();
    void clientsInFramesUnderWindowManager();

    void fakeListsAndCloses();

private:
    // The windows of the class given, top first; fails the test when the
    // display cannot be listed.
    static QList<TopLevelWindow> windowsOfClass(tagprint::WindowFinder& finder, const QString& cls);
};

// Keeps the order of the full list. QVERIFY cannot be used here because it returns without a
// value; qFail records the failure and lets the function run on.
QList<TopLevelWindow> TestWindowFinder::windowsOfClass(tagprint::WindowFinder& finder,
                                                       const QString& cls)
{
    QList<TopLevelWindow> all, out;
    QString error;
    if (!finder.topLevelWindows(&all, &error)) {
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    }
    for (const TopLevelWindow& window : all) {
        if (window.windowClass == cls) {
            out.append(window);
        }
    }
    return out;
}

void TestWindowFinder::noDisplay_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("said");
    QTest::newRow("DISPLAY not set") << ""
                                     << "DISPLAY is not set";
    QTest::newRow("unreachable") << ":59999"
                                 << "The X display :59999 cannot be opened.";
}

// DISPLAY is removed before the finder is made, so the display of the machine running the test
// cannot stand in for the one in the row. The close must fail with the same message as the
// listing.
void TestWindowFinder::noDisplay()
{
    QFETCH(QString, display);
    QFETCH(QString, said);
    const QByteArray saved = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    tagprint::X11WindowFinder finder(display);
    // Starts with an entry, so that the check below shows a failed listing clears the list.
    QList<TopLevelWindow> windows{{1, QStringLiteral("stale"), QString()}};
    QString listError, closeError;
    const bool listed = finder.topLevelWindows(&windows, &listError);
    const bool closed = finder.closeWindow(0x200001, &closeError);
    // Restored before the checks, since a failing check returns at once. A null value means that
    // the variable was not set, and then it stays unset.
    if (!saved.isNull()) {
        qputenv("DISPLAY", saved);
    }
    QVERIFY(!listed);
    QVERIFY(windows.isEmpty());
    QVERIFY2(listError.contains(said), qPrintable(listError));
    QVERIFY(!closed);
    QCOMPARE(closeError, listError);
}

// Follows a program from its start to its end: two windows appear, the upper one is closed, then
// the last one, after which the program exits by itself with code 0.
void TestWindowFinder::qtWindowsWithoutWindowManager()
{
    PrivateXvfb xvfb;
    QString why;
    if (!xvfb.start(&why)) {
        QSKIP(qPrintable(why));
    }
    const QString cls = QStringLiteral("TolvaneTest");
    const QString below = QStringLiteral("Label Matrix - 1.qdf");
    const QString onTop = QStringLiteral("标签设计 - 2.qdf");

    tagprint::ProcessLauncher launcher;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), xvfb.display());
    // An inherited platform such as offscreen would give the program no X windows to find.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    std::optional<ProgramEnd> end;
    launcher.start({QStringLiteral(TEST_WINDOW_PROGRAM), {cls, below, onTop}, env},
                   [&](const ProgramEnd& e) { end = e; });

    tagprint::X11WindowFinder finder(xvfb.display());
    // The program starts in its own time, so the list is polled. The size is tested before at(1)
    // is used, and the title is waited for as well as the window.
    QList<TopLevelWindow> found;
    // Qt's hidden helper windows never count: just the two shown.
    QTRY_VERIFY_WITH_TIMEOUT(
        (found = windowsOfClass(finder, cls)).size() == 2 && !found.at(1).title.isEmpty(), 20000);
    QCOMPARE(found.at(0).title, onTop); // UTF-8 from _NET_WM_NAME
    QCOMPARE(found.at(1).title, below);
    QVERIFY(found.at(0).id != found.at(1).id);

    QString error;
    QVERIFY2(finder.closeWindow(found.at(0).id, &error), qPrintable(error));
    QTRY_COMPARE_WITH_TIMEOUT(windowsOfClass(finder, cls).size(), 1, 20000);
    QCOMPARE(windowsOfClass(finder, cls).at(0).id, found.at(1).id);
    // Closing one window must leave the program running.
    QVERIFY(!end);

    QVERIFY2(finder.closeWindow(found.at(1).id, &error), qPrintable(error));
    QTRY_VERIFY_WITH_TIMEOUT(end.has_value(), 20000);
    QCOMPARE(end->how, ProgramEnd::How::Exited);
    QCOMPARE(end->exitCode, 0);
    QVERIFY(windowsOfClass(finder, cls).isEmpty());
}

// One connection plays both the window manager and the clients, so it can build the window tree
// exactly and later receive the close message itself.
void TestWindowFinder::clientsInFramesUnderWindowManager()
{
    PrivateXvfb xvfb;
    QString why;
    if (!xvfb.start(&why)) {
        QSKIP(qPrintable(why));
    }
    struct Closer
    {
        void operator()(Display* d) const { XCloseDisplay(d); }
    };
    // This connection is the window manager: it redirects the root's children.
    std::unique_ptr<Display, Closer> wm(XOpenDisplay(qPrintable(xvfb.display())));
    QVERIFY(wm);
    Display* d = wm.get();
    const Window root = DefaultRootWindow(d);
    // Other clients' requests to map children of the root would now arrive here as events.
    // Requests from this connection are not redirected, so the XMapWindow calls below take effect
    // directly.
    XSelectInput(d, root, SubstructureRedirectMask);
    const Atom wmState = XInternAtom(d, "WM_STATE", False);
    const Atom netWmName = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);

    // An unmapped window hides its children even when they are mapped themselves, which is how the
    // iconified client is made.
    auto window = [&](Window parent, bool overrideRedirect, bool map) {
        XSetWindowAttributes attributes{};
        attributes.override_redirect = overrideRedirect ? True : False;
        const Window w = XCreateWindow(d, parent, 0, 0, 200, 100, 0, CopyFromParent, InputOutput,
                                       CopyFromParent, CWOverrideRedirect, &attributes);
        if (map) {
            XMapWindow(d, w);
        }
        return w;
    };
    // The client is mapped in any case; managed decides whether it gets WM_STATE, the property by
    // which a window manager marks its clients.
    auto client = [&](Window parent, const char* cls, bool managed) {
        const Window w = window(parent, false, true);
        XClassHint hint{const_cast<char*>("tolvane"), const_cast<char*>(cls)};
        XSetClassHint(d, w, &hint);
        if (managed) {
            // Xlib takes 32-bit property data as an array of long, even where long has 64 bits.
            const long state[2] = {NormalState, None};
            XChangeProperty(d, w, wmState, wmState, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(state), 2);
        }
        return w;
    };

    // Bottom to top: a designer in a frame; an iconified client (its frame
    // unmapped); a client two levels down in a frame, titled in WM_NAME only;
    // an override-redirect popup, which the manager does not manage.
    const Window designer = client(window(root, false, true), "MDIframe", true);
    const QByteArray title = QStringLiteral("Label Matrix - 3.qdf").toUtf8();
    XChangeProperty(d, designer, netWmName, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.constData()), int(title.size()));
    // Both names are set with different text, so the title check shows that _NET_WM_NAME is
    // preferred.
    XStoreName(d, designer, "stale WM_NAME");
    // Just this client announces WM_DELETE_WINDOW, so a close of the other one has to be refused.
    XSetWMProtocols(d, designer, &deleteWindow, 1);
    const Window iconic = client(window(root, false, false), "Iconic", true);
    const Window other = client(window(window(root, false, true), false, true), "Other", true);
    XStoreName(d, other, "Caf\xe9"); // STRING is Latin-1
    // Mapped right on the root and given a class, but without WM_STATE; the list must leave it
    // out.
    client(root, "Popup", false);
    // The finder uses its own connection, so the server must have carried out these requests
    // before it looks.
    XSync(d, False);

    tagprint::X11WindowFinder finder(xvfb.display());
    QList<TopLevelWindow> windows;
    QString error;
    QVERIFY2(finder.topLevelWindows(&windows, &error), qPrintable(error));
    // The iconified client and the popup are missing; the client created later lies on top.
    QCOMPARE(windows.size(), 2);
    QCOMPARE(windows.at(0).id, tagprint::WindowId(other));
    QCOMPARE(windows.at(0).windowClass, QStringLiteral("Other"));
    QCOMPARE(windows.at(0).title, QStringLiteral("Café"));
    QCOMPARE(windows.at(1).id, tagprint::WindowId(designer));
    QCOMPARE(windows.at(1).windowClass, QStringLiteral("MDIframe"));
    QCOMPARE(windows.at(1).title, QStringLiteral("Label Matrix - 3.qdf"));

    // The polite close reaches the client that made the window.
    QVERIFY2(finder.closeWindow(designer, &error), qPrintable(error));
    // Waits for the server, so that the message sent over the finder's connection is in the queue;
    // the check that follows does not block.
    XSync(d, False);
    XEvent event{};
    QVERIFY(XCheckTypedWindowEvent(d, designer, ClientMessage, &event));
    QCOMPARE(event.xclient.message_type, protocols);
    QCOMPARE(Atom(event.xclient.data.l[0]), deleteWindow);

    QVERIFY(!finder.closeWindow(other, &error));
    // The id is given in lower-case hex without padding: 2097162 reads 0x20000a.
    QCOMPARE(error, QStringLiteral("The window 0x%1 does not take WM_DELETE_WINDOW.")
                        .arg(QString::number(other, 16)));
    // A window gone is an answer, not an X error that ends the program.
    XDestroyWindow(d, iconic);
    XSync(d, False);
    QVERIFY(!finder.closeWindow(iconic, &error));
    QCOMPARE(error,
             QStringLiteral("The window 0x%1 no longer exists.").arg(QString::number(iconic, 16)));
}

// Pins down the behaviour other tests can rely on: stacking order, windows that ignore a close,
// and a display error.
void TestWindowFinder::fakeListsAndCloses()
{
    FakeWindowFinder finder;
    const auto first = finder.addWindow(QStringLiteral("MDIframe"), QStringLiteral("Label Matrix"));
    const auto second = finder.addWindow(QStringLiteral("Other"), QStringLiteral("Notes"));
    const auto stubborn = finder.addWindow(QStringLiteral("MDIframe"), QStringLiteral("Label X"));
    finder.ignoreClose(stubborn);

    QList<TopLevelWindow> windows;
    QString error;
    QVERIFY(finder.topLevelWindows(&windows, &error));
    QCOMPARE(windows.size(), 3);
    QCOMPARE(windows.at(0).id, stubborn); // the last added is on top
    QCOMPARE(windows.at(2).id, first);

    QVERIFY(finder.closeWindow(first, &error));
    // Success means that the request was made, not that the window is gone.
    QVERIFY(finder.closeWindow(stubborn, &error)); // asked, but it stays
    QVERIFY(!finder.closeWindow(first, &error));
    // Requests are recorded in order, including the one that was ignored and the one refused for a
    // closed window.
    QCOMPARE(finder.closeRequests, (QList<tagprint::WindowId>{first, stubborn, first}));
    QVERIFY(finder.topLevelWindows(&windows, &error));
    QCOMPARE(windows.size(), 2);
    QCOMPARE(windows.at(0).id, stubborn);
    QCOMPARE(windows.at(1).id, second);

    // Setting this text makes the listing fail with it and empty the list, as the real finder does
    // without a display.
    finder.displayError = QStringLiteral("There is no X display to look at: DISPLAY is not set.");
    QVERIFY(!finder.topLevelWindows(&windows, &error));
    QVERIFY(windows.isEmpty());
    QCOMPARE(error, finder.displayError);
}

// The launcher's callback and the polling need an event loop, which a core application provides
// without the test opening a display itself.
QTEST_GUILESS_MAIN(TestWindowFinder)
#include "test_windowfinder.moc"
