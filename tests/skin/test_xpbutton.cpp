// skin::XPButton: its mouse and keyboard rules, faces, stored properties, tooltip.
#include "skin/BalloonTip.h"
#include "skin/SkinPictures.h"
#include "skin/XPButton.h"
#include "skin/XPButtonFace.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Reads the picture the face last painted, not the screen, so other windows or the platform's
// drawing can't affect the colour.
QColor facePixel(const skin::XPButton& button, int x, int y)
{
    return button.face()->image().toImage().pixelColor(x, y);
}

} // namespace

// init() and cleanup() run around every test function and every row of data, so no face state,
// click history or property carries over.
class TestXPButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void stateMachine_data();
    void stateMachine();
    void disabledShowsFaceZeroAndTakesNoInput();
    void facePicturesAreDrawn();
    void tinyFaceKeepsItsCorners();
    void propertyWritesNotifyAndRepaint_data();
    void propertyWritesNotifyAndRepaint();
    void storedPropertiesCaseFreeWithDefaults();
    void storedPropertiesWriteOnlyWhatDiffers();
    void balloonTooltip();

private:
    // Owns the window and, through it, the button that is its child.
    std::unique_ptr<QWidget> m_window;
    // Borrowed from m_window and set anew by init(); cleanup() leaves it dangling until then.
    skin::XPButton* m_button = nullptr;
};

void TestXPButton::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 200);
    m_button = new skin::XPButton(QStringLiteral("确认"), m_window.get());
    // The tests rely on this size: (40, 16) is the middle of a face of 81 by 33, and x = 200 is
    // well outside it.
    m_button->setGeometry(20, 20, 81, 33);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestXPButton::cleanup()
{
    m_window.reset();
}

void TestXPButton::stateMachine_data()
{
    // Steps: m move on the face, L/l left press/release on it, R/r right
    // press/release, o move off the face with the left button held, x the
    // pointer leaves, E Enter on the face, K Enter typed to the control.
    // faces: the face state after each step.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("faces");
    QTest::addColumn<int>("clicks");

    // The press shows face 3; the release brings back face 1 and raises the one click.
    QTest::newRow("left click") << "Ll"
                                << "31" << 1;
    QTest::newRow("right click raises nothing") << "Rr"
                                                << "11" << 0;
    QTest::newRow("Enter before any press") << "E"
                                            << "1" << 0;
    // One click from the mouse and one from each Enter make three. Enter on the face counts only
    // after a left press, as the row before shows with none.
    QTest::newRow("each Enter after a left click") << "LlEE"
                                                   << "3111" << 3;
    // The right press takes back what the left one allowed, so the Enter adds nothing to the
    // single mouse click.
    QTest::newRow("a right press ends that") << "LlRrE"
                                             << "31111" << 1;
    QTest::newRow("right click, then Enter") << "RrE"
                                             << "111" << 0;
    // The release shows 1 although the pointer is still over the face; only the next move brings 2
    // back.
    QTest::newRow("hover once, release shows normal") << "mmLlm"
                                                      << "22312" << 1;
    // Moving off drops the pressed face at once, with the button still held, and the release
    // outside raises no click.
    QTest::newRow("leaving with the button held") << "Lol"
                                                  << "311" << 0;
    QTest::newRow("leaving after hover") << "mx"
                                         << "21" << 0;
    // A key sent to the control and not to its face clicks without any press before it, and a
    // right click does not prevent that.
    QTest::newRow("Enter to the control itself") << "K"
                                                 << "1" << 1;
    QTest::newRow("Enter to the control after a right click") << "RrK"
                                                              << "111" << 1;
}

// Plays the steps one by one and adds the face state after each to a string, so "mx" gives "21"
// and a mismatch shows which step went wrong.
void TestXPButton::stateMachine()
{
    QFETCH(QString, steps);
    QFETCH(QString, faces);
    QFETCH(int, clicks);
    QSignalSpy click(m_button, &skin::XPButton::Click);
    // Mouse steps and E go to this child widget, which takes the input for the button; only K
    // addresses the button itself.
    QWidget* face = m_button->face();
    // Each move goes to a new point: a move to where the pointer is already
    // is never delivered.
    static int spot = 0;
    QPoint at(30 + (++spot % 20), 16);
    QString seen;
    for (const QChar step : steps) {
        switch (step.toLatin1()) {
        case 'm':
            at = QPoint(30 + (++spot % 20), 16);
            QTest::mouseMove(face, at);
            break;
        case 'L':
            QTest::mousePress(face, Qt::LeftButton, {}, at);
            break;
        case 'l':
            QTest::mouseRelease(face, Qt::LeftButton, {}, at);
            break;
        case 'R':
            QTest::mousePress(face, Qt::RightButton, {}, at);
            break;
        case 'r':
            QTest::mouseRelease(face, Qt::RightButton, {}, at);
            break;
        case 'o': {
            // The face is 81 wide, so x = 200 is outside. The event is built by hand because it
            // must report the left button as still held.
            at = QPoint(200, 16);
            QMouseEvent move(QEvent::MouseMove, at, face->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(face, &move);
            break;
        }
        case 'x': {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(face, &leave);
            break;
        }
        case 'E':
            QTest::keyClick(face, Qt::Key_Return);
            break;
        case 'K':
            QTest::keyClick(m_button, Qt::Key_Return);
            break;
        }
        // Read straight after each step without running the event loop, so the face state must
        // change within the event itself.
        seen += QString::number(m_button->faceState());
    }
    QCOMPARE(seen, faces);
    QCOMPARE(click.count(), clicks);
}

void TestXPButton::disabledShowsFaceZeroAndTakesNoInput()
{
    QSignalSpy click(m_button, &skin::XPButton::Click);
    QSignalSpy down(m_button, &skin::XPButton::MouseDown);
    m_button->setEnabled(false);
    QCOMPARE(m_button->faceState(), 0);
    QTest::mouseClick(m_button->face(), Qt::LeftButton, {}, QPoint(40, 16));
    QTest::mouseMove(m_button->face(), QPoint(41, 17));
    QCOMPARE(click.count(), 0);
    QCOMPARE(down.count(), 0);
    QCOMPARE(m_button->faceState(), 0);
    // Asking for the normal face while disabled gives face 0 instead.
    m_button->PrintB(1);
    QCOMPARE(m_button->faceState(), 0);
    // Asked for directly, hover and pressed still paint.
    m_button->PrintB(2);
    QCOMPARE(m_button->faceState(), 2);
    m_button->PrintB(3);
    QCOMPARE(m_button->faceState(), 3);
    // Enabling paints the normal face over whatever was last asked for, here 3.
    m_button->setEnabled(true);
    QCOMPARE(m_button->faceState(), 1);
}

void TestXPButton::facePicturesAreDrawn()
{
    // The left edge of the face is the picture's frame, stretched.
    for (int state = 0; state < 4; ++state) {
        const QImage picture = skin::facePicture(state).toImage();
        QVERIFY2(!picture.isNull(), "face picture missing from the resources");
        QCOMPARE(picture.size(), QSize(18, 21));
        m_button->PrintB(state);
        // Row 16 is the middle of 33 and row 10 the middle of 21, so the pixel is on the stretched
        // left edge, clear of the corners. Below, columns 40 of 81 and 9 of 18 do the same for the
        // top edge.
        QCOMPARE(facePixel(*m_button, 0, 16), picture.pixelColor(0, 10));
        QCOMPARE(facePixel(*m_button, 40, 0), picture.pixelColor(9, 0));
    }
    // The loop compares the face only with its own picture, so it would pass with pictures 0 and 1
    // swapped. These fixed colours catch that.
    QCOMPARE(skin::facePicture(1).toImage().pixelColor(0, 10), QColor(0, 60, 116));
    QCOMPARE(skin::facePicture(0).toImage().pixelColor(0, 10), QColor(198, 195, 188));
    // Caption pixels appear only with a caption.
    m_button->setCaption(QString());
    const QImage empty = m_button->face()->image().toImage();
    m_button->setCaption(QStringLiteral("打印数量  \r\n   加损"));
    QVERIFY(m_button->face()->image().toImage() != empty);
}

void TestXPButton::tinyFaceKeepsItsCorners()
{
    // Below the two border zones the edge and centre pieces have no size:
    // they are left out, the corners still show the frame.
    m_button->setGeometry(20, 20, 4, 5);
    QCOMPARE(m_button->face()->image().size(), QSize(4, 5));
    // Corners are not stretched, so the pixel has the same coordinates in the face and in the
    // picture.
    QCOMPARE(facePixel(*m_button, 1, 0), skin::facePicture(1).toImage().pixelColor(1, 0));
    // With no area there is nothing to paint on: PrintB() must cope, and the image becomes null.
    m_button->setGeometry(20, 20, 0, 0);
    m_button->PrintB(2);
    QVERIFY(m_button->face()->image().isNull());
}

void TestXPButton::propertyWritesNotifyAndRepaint_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("repaints");
    QTest::newRow("caption") << "caption" << true;
    QTest::newRow("style") << "style" << true;
    QTest::newRow("ForeColor") << "ForeColor" << true;
    QTest::newRow("Picture") << "Picture" << true;
    QTest::newRow("Font") << "Font" << true;
    QTest::newRow("Enabled") << "Enabled" << true;
    QTest::newRow("MyToolTip") << "MyToolTip" << false;
}

void TestXPButton::propertyWritesNotifyAndRepaint()
{
    QFETCH(QString, key);
    QFETCH(bool, repaints);
    QSignalSpy changed(m_button, &skin::XPButton::propertyChanged);
    // Hover serves as the marker: a write that repaints takes the face from 2 to 1, and one that
    // doesn't leaves it at 2.
    m_button->PrintB(2);
    if (key == QLatin1String("caption")) {
        m_button->setCaption(QStringLiteral("新增"));
    } else if (key == QLatin1String("style")) {
        m_button->setButtonStyle(1);
    } else if (key == QLatin1String("ForeColor")) {
        m_button->setForeColor(Qt::red);
    } else if (key == QLatin1String("Picture")) {
        QPixmap icon(8, 8);
        icon.fill(Qt::green);
        m_button->setPicture(icon);
    } else if (key == QLatin1String("Font")) {
        m_button->setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    } else if (key == QLatin1String("Enabled")) {
        m_button->setEnabled(false);
        // Disabling has already changed the face, so the marker is set again, and the final 1
        // comes from enabling.
        m_button->PrintB(2);
        m_button->setEnabled(true);
    } else {
        m_button->setMyToolTip(QStringLiteral("提示"));
    }
    QVERIFY(!changed.isEmpty());
    // A write may notify more than once, as the Enabled row writes twice, so only the last key is
    // compared.
    QCOMPARE(changed.last().at(0).toString(), key);
    QCOMPARE(m_button->faceState(), repaints ? 1 : 2);
}

void TestXPButton::storedPropertiesCaseFreeWithDefaults()
{
    const QFont song(QStringLiteral("宋体"), 9);
    // A local child of m_window: it is destroyed when the function returns, before cleanup(), and
    // so takes itself off the window's list of children and is not deleted twice.
    skin::XPButton stored(m_window.get());
    stored.readProperties({{QStringLiteral("CAPTION"), QStringLiteral("保存")},
                           {QStringLiteral("font"), song},
                           {QStringLiteral("enabled"), true}});
    QCOMPARE(stored.caption(), QStringLiteral("保存"));
    QCOMPARE(stored.font().family(), song.family());
    QVERIFY(stored.isEnabled());

    // Nothing stored: disabled, caption "0", the container's font.
    skin::XPButton bare(m_window.get());
    // Reading an empty set is not the same as reading nothing at all: it turns the button off and
    // sets the caption to "0", while the button below that never reads stays enabled with no
    // caption.
    bare.readProperties({});
    QVERIFY(!bare.isEnabled());
    QCOMPARE(bare.caption(), QStringLiteral("0"));
    QCOMPARE(bare.buttonStyle(), 0);
    QCOMPARE(bare.font(), m_window->font());
    QVERIFY(!bare.foreColor().isValid());
    QCOMPARE(bare.faceState(), 0);

    // A new instance with nothing stored keeps its design state.
    skin::XPButton fresh(m_window.get());
    QVERIFY(fresh.isEnabled());
    QCOMPARE(fresh.caption(), QString());
}

void TestXPButton::storedPropertiesWriteOnlyWhatDiffers()
{
    skin::XPButton b(m_window.get());
    b.readProperties({});
    // Keeps the order of the list, because the comparisons below check the order of writing as
    // well as the keys.
    auto keys = [](const QList<std::pair<QString, QVariant>>& list) {
        QStringList out;
        for (const auto& [key, value] : list) {
            out << key;
        }
        return out;
    };
    // The button is disabled after the empty read, and Enabled is written for it; its caption "0"
    // counts as the default and is left out.
    QCOMPARE(keys(b.writeProperties()), QStringList({QStringLiteral("Enabled")}));
    b.setButtonStyle(1);
    b.setCaption(QStringLiteral("确认"));
    b.setMyToolTip(QStringLiteral("x"));
    QCOMPARE(keys(b.writeProperties()),
             QStringList({QStringLiteral("Style"), QStringLiteral("Caption"),
                          QStringLiteral("MyToolTip"), QStringLiteral("Enabled")}));
    // What is written reads back the same.
    skin::XPButton copy(m_window.get());
    // The map sorts by key, so the order of writing is lost here and readProperties() can't depend
    // on it.
    QVariantMap stored;
    for (const auto& [key, value] : b.writeProperties()) {
        stored.insert(key, value);
    }
    copy.readProperties(stored);
    QCOMPARE(copy.caption(), b.caption());
    QCOMPARE(copy.buttonStyle(), 1);
    QCOMPARE(copy.isEnabled(), b.isEnabled());
}

void TestXPButton::balloonTooltip()
{
    const int faceBefore = m_button->faceState();
    m_button->setMyToolTip(QStringLiteral("打印所选颜色与尺码的吊牌"));
    QCOMPARE(m_button->faceState(), faceBefore);
    // A QPointer turns null when the balloon is deleted, which is how the replacement is noticed
    // further down.
    QPointer<skin::BalloonTip> first = m_button->balloon();
    QVERIFY(first);
    // Sent directly to the face, so the test doesn't wait for the tooltip delay.
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), m_button->face()->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(m_button->face(), &help);
    QVERIFY(first->isVisible());
    QVERIFY(first->width() <= 80);
    QVERIFY(first->height() > first->fontMetrics().height()); // wrapped
    const QRect face(m_button->face()->mapToGlobal(QPoint(0, 0)), m_button->face()->size());
    // Centres of odd and even widths round differently, so one pixel of difference is allowed.
    QVERIFY(qAbs(first->geometry().center().x() - face.center().x()) <= 1);
    QVERIFY(first->y() >= face.bottom());
    QVERIFY(first->styleSheet().contains(QLatin1String("#ffff00")));

    // A new text replaces the balloon; an empty one never shows.
    m_button->setMyToolTip(QString());
    // Waits with the event loop running, so the old balloon may also be deleted later and not
    // within setMyToolTip().
    QTRY_VERIFY(first.isNull());
    QApplication::sendEvent(m_button->face(), &help);
    // An empty text still has a balloon object; it just stays hidden when the help event comes.
    QVERIFY(m_button->balloon());
    QVERIFY(!m_button->balloon()->isVisible());
}

QTEST_MAIN(TestXPButton)
#include "test_xpbutton.moc"
