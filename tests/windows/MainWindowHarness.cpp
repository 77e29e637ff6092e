#include "MainWindowHarness.h"

#include "core/ProgramState.h"
#include "skin/XPButtonFace.h"

#include <QApplication>
#include <QTest>

MainWindowHarness::MainWindowHarness(const QStringList& formats, OrderDbFixture::Content content)
    : m_formats(formats), m_fixture(content)
{
    core::init::resetState();
    if (!m_fixture.isValid()) {
        qFatal("test database: %s", qPrintable(m_fixture.error()));
    }
    m_fixture.installState();
    m_connection = m_fixture.open();
    if (!m_connection) {
        qFatal("test database does not open");
    }
}

MainWindowHarness::~MainWindowHarness()
{
    m_window.reset();
    core::init::resetState();
    // A scripted answer left over is a box that was expected and never came.
    if (!QTest::currentTestFailed()) {
        QCOMPARE(m_boxes.pending(), 0);
    }
}

windows::frmMain& MainWindowHarness::open(const QString& connStr)
{
    core::init::ProgramState& s = core::init::state();
    if (!connStr.isNull()) {
        s.ConnStr = connStr;
    }
    s.TagFormatCount = static_cast<std::int16_t>(m_formats.size());
    s.TagFormats = {core::init::TagFormat{}};
    for (int i = 0; i < m_formats.size(); ++i) {
        s.TagFormats.append(core::init::TagFormat{QString::number(i + 1), m_formats.at(i)});
    }
    m_window = std::make_unique<windows::frmMain>();
    s.MainForm = m_window.get();
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    if (!QTest::qWaitForWindowActive(m_window.get())) {
        qWarning("main window did not become active");
    }
    return *m_window;
}

QStringList MainWindowHarness::takeMessages()
{
    const QStringList texts = m_boxes.texts();
    m_boxes.clear();
    return texts;
}

void clickButton(windows::CommandButton* button)
{
    QTest::mouseMove(button->face(), QPoint(3, 3));
    QTest::mouseClick(button->face(), Qt::LeftButton, {}, QPoint(3, 3));
}

QStringList standardFormats()
{
    return {QStringLiteral("成人吊牌"), QStringLiteral("UPC吊牌"), QStringLiteral("童装吊牌"),
            QStringLiteral("   "), QStringLiteral("小吊")};
}
