#include "support/PrivateXvfb.h"
#include "support/TestPaths.h"

#include "tagprint/Module1.h"
#include "tagprint/PrintDbf.h"
#include "tagprint/ProcessLauncher.h"
#include "tagprint/X11WindowFinder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using tagprint::ProgramEnd;
namespace Module1 = tagprint::Module1;

// The polite close reaches the stand-in designer as its close box would: it
// closes when its format is unchanged, and asks to save when it has changed.
// Its question is not taken for the designer by the search.
class TestDesignerClose : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void closesOrAsks_data();
    void closesOrAsks();

private:
    int windowsOfTheDesignerClass();
    PrivateXvfb m_xvfb;
};

void TestDesignerClose::initTestCase()
{
    QString why;
    if (!m_xvfb.start(&why)) {
        QSKIP(qPrintable(why));
    }
}

int TestDesignerClose::windowsOfTheDesignerClass()
{
    tagprint::X11WindowFinder finder(m_xvfb.display());
    QList<tagprint::TopLevelWindow> windows;
    QString error;
    finder.topLevelWindows(&windows, &error);
    int count = 0;
    for (const auto& window : windows) {
        count += window.windowClass.startsWith(QLatin1String("MDIframe")) ? 1 : 0;
    }
    return count;
}

void TestDesignerClose::closesOrAsks_data()
{
    QTest::addColumn<bool>("changed");
    QTest::newRow("unchanged: closes") << false;
    QTest::newRow("changed: asks to save") << true;
}

void TestDesignerClose::closesOrAsks()
{
    QFETCH(bool, changed);
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (changed && xdotool.isEmpty()) {
        QSKIP("xdotool is not installed: no key can reach the designer");
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString data = dir.filePath(QStringLiteral("Data"));
    QVERIFY(QDir().mkpath(data));
    QVERIFY(QFile::copy(testpaths::sourceDir() + QStringLiteral("/data/Data/1.qdf"),
                        data + QStringLiteral("/1.qdf")));
    QString error;
    QVERIFY(tagprint::printdbf::create(data + QStringLiteral("/print.dbf"), &error));

    auto launcher = std::make_unique<tagprint::ProcessLauncher>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_xvfb.display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), dir.path());
    std::optional<ProgramEnd> end;
    launcher->start({testpaths::binaryDir() + QStringLiteral("/labelprog/LMW.EXE"),
                     {data + QStringLiteral("/1.qdf")},
                     env},
                    [&](const ProgramEnd& e) { end = e; });

    tagprint::X11WindowFinder finder(m_xvfb.display());
    Module1::WindowHandle designer = 0;
    QTRY_VERIFY_WITH_TIMEOUT((designer = Module1::findDesigner(finder)) != 0, 20000);
    if (changed) {
        // A key typed into the format text, as the operator would.
        QProcessEnvironment keys = QProcessEnvironment::systemEnvironment();
        keys.insert(QStringLiteral("DISPLAY"), m_xvfb.display());
        for (const QStringList& args :
             {QStringList{"windowfocus", "--sync", QString::number(designer)},
              QStringList{"type", "--delay", "20", "x"}}) {
            QProcess tool;
            tool.setProcessEnvironment(keys);
            tool.start(xdotool, args);
            QVERIFY(tool.waitForFinished(20000));
            QCOMPARE(tool.exitCode(), 0);
        }
        // The title marks the change once the designer has taken the key.
        auto marked = [&finder, designer] {
            QList<tagprint::TopLevelWindow> windows;
            QString why;
            finder.topLevelWindows(&windows, &why);
            for (const auto& window : windows) {
                if (window.id == designer) {
                    return window.title.contains(QLatin1Char('*'));
                }
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(marked(), 20000);
    }
    Module1::closeWindow(finder, designer);
    if (!changed) {
        QTRY_VERIFY2_WITH_TIMEOUT(end.has_value(), "the designer did not close", 20000);
        QCOMPARE(end->how, ProgramEnd::How::Exited);
        return;
    }
    // Its question comes up over it, and it stays open; the search still
    // finds the designer, not the question on top.
    QTRY_COMPARE_WITH_TIMEOUT(windowsOfTheDesignerClass(), 2, 20000);
    QVERIFY(!end.has_value());
    QCOMPARE(Module1::findDesigner(finder), designer);
    launcher.reset(); // ends the designer, unsaved
    QVERIFY(QFile(data + QStringLiteral("/1.qdf")).size() > 0);
}

QTEST_GUILESS_MAIN(TestDesignerClose)
#include "test_designerclose.moc"
