/*
 * Checks that a callback attached to a widget for the right-press message decides whether the
 * widget's own handlers see the press. A callback that returns 1 keeps back the press and the
 * context menu event after it, while one that returns 0 lets the press through. RecordingWidget's
 * handlers hold the evidence.
 */
#include "app/init.h"
#include "windows/WindowMessageHook.h"

#include <QContextMenuEvent>
#include <QTest>
#include <QWidget>

namespace {

class RecordingWidget : public QWidget
{
public:
    QList<Qt::MouseButton> pressed;
    int menus = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override { pressed.append(e->button()); }
    void contextMenuEvent(QContextMenuEvent*) override { ++menus; }
};

std::int32_t passOn(std::int32_t, std::int32_t, std::int32_t, std::int32_t)
{
    return 0;
}

} // namespace

class TestRightButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingToHook();
    void rightPressSwallowed();
    void callbackMayPassOn();
};

void TestRightButton::nothingToHook()
{
    // AddWndMsg answers 0 when it attaches nothing: here for a null widget, a message other than
    // the mouse one, and a null callback.
    QCOMPARE(windows::AddWndMsg(nullptr, windows::WM_RBUTTONDOWN, windows::init::swallowMsg), 0);
    RecordingWidget w;
    QCOMPARE(windows::AddWndMsg(&w, 0x0100, windows::init::swallowMsg), 0); // a key message
    QCOMPARE(windows::AddWndMsg(&w, windows::WM_RBUTTONDOWN, nullptr), 0);
    QCOMPARE(windows::init::swallowMsg(0, 516, 0, 0), 1);
}

void TestRightButton::rightPressSwallowed()
{
    RecordingWidget w;
    w.resize(100, 100);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(windows::AddWndMsg(&w, windows::WM_RBUTTONDOWN, windows::init::swallowMsg), 1);

    QTest::mousePress(&w, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&w, Qt::RightButton, {}, QPoint(10, 10));
    // The menu event is sent by hand, so the zero count below is about an event that really was
    // sent.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(10, 10), w.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&w, &menu);
    // The left press must still arrive, which shows that the hook does not take every button.
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(10, 10));

    QCOMPARE(w.pressed, QList<Qt::MouseButton>{Qt::LeftButton});
    QCOMPARE(w.menus, 0);
}

void TestRightButton::callbackMayPassOn()
{
    RecordingWidget w;
    w.resize(100, 100);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(windows::AddWndMsg(&w, windows::WM_RBUTTONDOWN, passOn), 1);
    QTest::mousePress(&w, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&w, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(w.pressed, QList<Qt::MouseButton>{Qt::RightButton});
}

QTEST_MAIN(TestRightButton)
#include "test_rightbutton.moc"
