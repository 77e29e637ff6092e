#include "LabelFixture.h"

#include "support/TestPaths.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

// LMW.EXE on a real X server: the print run finds it by its window class and
// title and closes it with WM_DELETE_WINDOW.
class TestDesignerX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void foundByClassAndTitleAndClosed();

private:
    struct DisplayCloser
    {
        void operator()(Display* d) const { XCloseDisplay(d); }
    };
    // The first viewable top-level window whose class begins "MDIframe".
    static Window findDesigner(Display* display, QString* title, QString* windowClass);

    QProcess m_xvfb;
    QString m_display;
};

void TestDesignerX11::initTestCase()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        QSKIP("Xvfb is not installed (package xvfb)");
    }
    // Xvfb picks a free display and writes its number to standard output.
    m_xvfb.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
    QByteArray number;
    while (!number.contains('\n') && m_xvfb.waitForReadyRead(10000)) {
        number += m_xvfb.readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        m_xvfb.kill();
        m_xvfb.waitForFinished();
        QSKIP("Xvfb did not start");
    }
    m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
}

void TestDesignerX11::cleanupTestCase()
{
    if (m_xvfb.state() != QProcess::NotRunning) {
        m_xvfb.terminate();
        if (!m_xvfb.waitForFinished(5000)) {
            m_xvfb.kill();
            m_xvfb.waitForFinished();
        }
    }
}

Window TestDesignerX11::findDesigner(Display* display, QString* title, QString* windowClass)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        return 0;
    }
    Window found = 0;
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    for (unsigned int i = count; i-- > 0 && !found;) { // top of the stack first
        XWindowAttributes attributes;
        XClassHint hint{};
        if (!XGetWindowAttributes(display, children[i], &attributes) ||
            attributes.map_state != IsViewable || !XGetClassHint(display, children[i], &hint)) {
            continue;
        }
        const QString cls = QString::fromLatin1(hint.res_class ? hint.res_class : "");
        XFree(hint.res_name);
        XFree(hint.res_class);
        if (!cls.startsWith(QStringLiteral("MDIframe"))) {
            continue;
        }
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, children[i], netName, 0, 1024, False, utf8, &type, &format,
                               &items, &after, &data) == Success &&
            data) {
            *title = QString::fromUtf8(reinterpret_cast<const char*>(data), int(items));
            XFree(data);
        }
        *windowClass = cls;
        found = children[i];
    }
    if (children) {
        XFree(children);
    }
    return found;
}

void TestDesignerX11::foundByClassAndTitleAndClosed()
{
    LabelFixture fixture;
    QVERIFY(fixture.isValid());
    QString error;
    QVERIFY(fixture.writeRecord(LabelFixture::sampleRecord(), &error));

    QProcess designer;
    QProcessEnvironment env = fixture.isolatedEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    designer.setProcessEnvironment(env);
    designer.setStandardInputFile(QProcess::nullDevice());
    designer.start(testpaths::binaryDir() + QStringLiteral("/labelprog/LMW.EXE"),
                   {fixture.formatPath(3)});
    QVERIFY(designer.waitForStarted());

    std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(qPrintable(m_display)));
    QVERIFY(display);
    Window window = 0;
    QString title, windowClass;
    QTRY_VERIFY_WITH_TIMEOUT((window = findDesigner(display.get(), &title, &windowClass)) != 0 &&
                                 !title.isEmpty(),
                             20000);
    QCOMPARE(windowClass, QStringLiteral("MDIframe"));
    QVERIFY2(title.startsWith(QStringLiteral("Label Matrix")), qPrintable(title));
    QVERIFY(title.contains(QStringLiteral("3.qdf")));

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    QVERIFY(XSendEvent(display.get(), window, False, NoEventMask, &event));
    XFlush(display.get());

    // Nothing was changed, so it closes without asking.
    const bool ended = designer.waitForFinished(20000);
    if (!ended) {
        designer.kill();
        designer.waitForFinished();
    }
    QVERIFY2(ended, "the designer did not close on WM_DELETE_WINDOW");
    QCOMPARE(designer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(designer.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestDesignerX11)
#include "test_designerx11.moc"
