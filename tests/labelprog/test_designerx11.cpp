#include "LabelFixture.h"

#include "support/PrivateXvfb.h"
#include "support/TestPaths.h"

#include "tagprint/ProcessLauncher.h"
#include "tagprint/X11WindowFinder.h"

#include <QTest>

#include <optional>

using tagprint::ProgramEnd;
using tagprint::TopLevelWindow;

// LMW.EXE on a real X server: the print run finds it by its window class and
// title and closes it with WM_DELETE_WINDOW.
class TestDesignerX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void foundByClassAndTitleAndClosed();

private:
    // The first window, from the top, whose class begins "MDIframe"; id 0
    // when there is none.
    static TopLevelWindow findDesigner(tagprint::WindowFinder& finder);

    PrivateXvfb m_xvfb;
};

void TestDesignerX11::initTestCase()
{
    QString why;
    if (!m_xvfb.start(&why)) {
        QSKIP(qPrintable(why));
    }
}

TopLevelWindow TestDesignerX11::findDesigner(tagprint::WindowFinder& finder)
{
    QList<TopLevelWindow> windows;
    QString error;
    if (!finder.topLevelWindows(&windows, &error)) {
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
        return {};
    }
    for (const TopLevelWindow& window : windows) {
        if (window.windowClass.startsWith(QStringLiteral("MDIframe"))) {
            return window;
        }
    }
    return {};
}

void TestDesignerX11::foundByClassAndTitleAndClosed()
{
    LabelFixture fixture;
    QVERIFY(fixture.isValid());
    QString error;
    QVERIFY(fixture.writeRecord(LabelFixture::sampleRecord(), &error));

    tagprint::ProcessLauncher launcher;
    QProcessEnvironment env = fixture.isolatedEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_xvfb.display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    std::optional<ProgramEnd> end;
    launcher.start({testpaths::binaryDir() + QStringLiteral("/labelprog/LMW.EXE"),
                    {fixture.formatPath(3)},
                    env},
                   [&](const ProgramEnd& e) { end = e; });

    tagprint::X11WindowFinder finder(m_xvfb.display());
    TopLevelWindow designer;
    QTRY_VERIFY_WITH_TIMEOUT((designer = findDesigner(finder)).id != 0 && !designer.title.isEmpty(),
                             20000);
    QCOMPARE(designer.windowClass, QStringLiteral("MDIframe"));
    QVERIFY2(designer.title.startsWith(QStringLiteral("Label Matrix")), qPrintable(designer.title));
    QVERIFY(designer.title.contains(QStringLiteral("3.qdf")));

    QVERIFY2(finder.closeWindow(designer.id, &error), qPrintable(error));

    // Nothing was changed, so it closes without asking. A designer still
    // open at the end is killed with the launcher.
    QTRY_VERIFY2_WITH_TIMEOUT(end.has_value(), "the designer did not close on WM_DELETE_WINDOW",
                              20000);
    QCOMPARE(end->how, ProgramEnd::How::Exited);
    QCOMPARE(end->exitCode, 0);
}

QTEST_GUILESS_MAIN(TestDesignerX11)
#include "test_designerx11.moc"
