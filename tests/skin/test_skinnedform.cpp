// The skinned window: painting, outline, caption images, drag, Escape.
#include "skin/MemberWindow.h"
#include "skin/SkinGeometry.h"
#include "skin/SkinImage.h"
#include "skin/SkinPictures.h"
#include "skin/SkinnedForm.h"
#include "skin/XPButton.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A member as the windows make one: white, sized, then the skin.
std::unique_ptr<QDialog> makeMember(int w, int h)
{
    // The title and size are set before the skin is attached. The pointer to the new skin is
    // dropped here, so init() gets it back through SkinnedForm::of().
    auto window = std::make_unique<QDialog>();
    window->setWindowTitle(QStringLiteral("澄湾禾岚商品吊牌打印"));
    window->setFixedSize(w, h);
    skin::setWhiteBack(window.get());
    new skin::SkinnedForm(window.get());
    return window;
}

} // namespace

// Qt Test calls init() before and cleanup() after every test function and every data row, so each
// starts with a fresh, shown window of 776 by 428 and no state carries over.
class TestSkinnedForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void firstShowPaintsFrameAndCutsOutline();
    void glyphsShowThroughTheImagesAtRest();
    void gripMarkSitsInTheBottomBand();
    void imageLooks();
    void closeAndMinimise();
    void disabledCloseDoesNothing();
    void escapeDoesNothing();
    void dragWithLeftButtonOnly_data();
    void dragWithLeftButtonOnly();
    void dragOnlyFromAFreePoint_data();
    void dragOnlyFromAFreePoint();
    void minimiseRestoreCycles();
    void tinySizesPaintWithoutFault();

private:
    // Owns the dialog under test; resetting it in cleanup() destroys the children added by a test
    // as well.
    std::unique_ptr<QDialog> m_window;
    // Borrowed, and set anew by init(). Don't use it once cleanup() has dropped the window.
    skin::SkinnedForm* m_skin = nullptr;
};

// A failed check in here makes Qt Test skip the test function, so the tests use m_skin without
// checking it again.
void TestSkinnedForm::init()
{
    m_window = makeMember(776, 428);
    m_skin = skin::SkinnedForm::of(m_window.get());
    QVERIFY(m_skin);
    m_window->show();
    // show() returns before the window is on screen, and the tests that move, minimise or click
    // need it there.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestSkinnedForm::cleanup()
{
    m_window.reset();
}

void TestSkinnedForm::firstShowPaintsFrameAndCutsOutline()
{
    QVERIFY(m_window->windowFlags() & Qt::FramelessWindowHint);
    // The expected mask comes from the same geometry function for the same size, so this checks
    // that the outline is applied, not what shape it has.
    QCOMPARE(m_window->mask(), skin::outlineRegion(776, 428));
    const QImage surface = m_skin->surface().toImage();
    QCOMPARE(surface.size(), QSize(776, 428));
    const QImage atlas = skin::picture(skin::Picture::Atlas).toImage();
    QVERIFY2(!atlas.isNull(), "skin atlas missing from the resources");
    QCOMPARE(atlas.size(), QSize(131, 131));
    // Corners come from the atlas unstretched, the body is white.
    QCOMPARE(surface.pixelColor(0, 30), atlas.pixelColor(0, 30));
    // Right-hand pieces keep their distance from the right edge: 775 is the last column of 776, as
    // 130 is of 131. The row counts from the top and stays 20.
    QCOMPARE(surface.pixelColor(775, 20), atlas.pixelColor(130, 20));
    // Measured from the bottom-right corner: 770 is 5 left of 775 and 125 is 5 left of 130; 420 is
    // 7 above 427 and 123 is 7 above 130.
    QCOMPARE(surface.pixelColor(770, 420), atlas.pixelColor(125, 123));
    QCOMPARE(surface.pixelColor(400, 200), QColor(Qt::white));
    // The caption: dark strokes in the title band, light edges above them.
    bool dark = false;
    // One pixel of exactly the stroke colour is enough. Where it falls depends on the font, so the
    // whole area is searched, and both loops stop at the first hit.
    for (int y = 11; y < 28 && !dark; ++y) {
        for (int x = 15; x < 200 && !dark; ++x) {
            dark = surface.pixelColor(x, y) == QColor(31, 96, 169);
        }
    }
    QVERIFY(dark);
    // A new size: new outline, images moved.
    m_window->setFixedSize(554, 293);
    QCOMPARE(m_window->mask(), skin::outlineRegion(554, 293));
    // The images keep their distance from the right edge: 554 - 500 = 54 and 554 - 523 = 31, as
    // 776 - 722 and 776 - 745 at the first size.
    QCOMPARE(m_skin->Immin()->pos(), QPoint(500, 8));
    QCOMPARE(m_skin->Imclose()->pos(), QPoint(523, 8));
}

// The glyphs belong to the window's painted surface, so this compares the surface with the atlas
// at the places the two images cover, and never looks at the images' own pictures.
void TestSkinnedForm::glyphsShowThroughTheImagesAtRest()
{
    const QImage surface = m_skin->surface().toImage();
    const QImage atlas = skin::picture(skin::Picture::Atlas).toImage();
    QCOMPARE(m_skin->Immin()->geometry(), QRect(722, 8, 17, 16));
    QCOMPARE(m_skin->Imclose()->geometry(), QRect(745, 8, 17, 16));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 17; ++x) {
            // The top-right piece is shifted by 776 - 131 = 645 columns, so column 722 shows atlas
            // column 77 and column 745 shows 100. Rows are not shifted.
            QCOMPARE(surface.pixelColor(722 + x, 8 + y), atlas.pixelColor(77 + x, 8 + y));
            QCOMPARE(surface.pixelColor(745 + x, 8 + y), atlas.pixelColor(100 + x, 8 + y));
        }
    }
    QCOMPARE(m_skin->Immin()->toolTip(), QStringLiteral("最小化"));
    QCOMPARE(m_skin->Imclose()->toolTip(), QStringLiteral("关闭"));
}

// Checks the atlas picture alone. The window from init() plays no part, so a failure here points
// to the resource and not to the painting.
void TestSkinnedForm::gripMarkSitsInTheBottomBand()
{
    // Above the band's rule the bottom-right piece is plain body; the grip
    // mark lies below the rule, inside the band.
    const QImage atlas = skin::picture(skin::Picture::Atlas).toImage();
    const int rule = 121;
    QVERIFY(atlas.pixelColor(100, rule) != QColor(Qt::white));
    for (int y = 96; y < rule; ++y) {
        for (int x = 100; x < 128; ++x) {
            QCOMPARE(atlas.pixelColor(x, y), QColor(Qt::white));
        }
    }
    int marks = 0;
    for (int y = rule + 1; y < 130; ++y) {
        for (int x = 100; x < 128; ++x) {
            // Column 90 of the same row serves as the plain band. Comparing within a row keeps
            // shading from top to bottom from counting as a mark.
            marks += atlas.pixelColor(x, y) != atlas.pixelColor(90, y) ? 1 : 0;
        }
    }
    QVERIFY(marks > 0);
}

// The steps build on each other: each starts from the look the one before left, so they can't be
// reordered. Tag is "1" while the look is Hover or Pressed, and empty at Rest. Each move goes to a
// new point, so that it is delivered.
void TestSkinnedForm::imageLooks()
{
    skin::SkinImage* close = m_skin->Imclose();
    skin::SkinImage* mini = m_skin->Immin();
    QTest::mouseMove(close, QPoint(5, 5));
    QCOMPARE(close->look(), skin::SkinImage::Look::Hover);
    QCOMPARE(close->Tag(), QStringLiteral("1"));
    // Pressed with any button; moves keep the pressed picture.
    QTest::mousePress(close, Qt::RightButton, {}, QPoint(6, 6));
    QCOMPARE(close->look(), skin::SkinImage::Look::Pressed);
    QCOMPARE(close->Tag(), QStringLiteral("1"));
    QTest::mouseMove(close, QPoint(7, 7));
    QCOMPARE(close->look(), skin::SkinImage::Look::Pressed);
    // The release clears it, pointer still over it.
    QTest::mouseRelease(close, Qt::RightButton, {}, QPoint(7, 7));
    QCOMPARE(close->look(), skin::SkinImage::Look::Rest);
    QCOMPARE(close->Tag(), QString());
    QVERIFY(m_window->isVisible()); // a right click does not close
    // Hover on both, then a move on the body takes both down.
    QTest::mouseMove(close, QPoint(8, 8));
    // Moving on to the second image does not put the first back to rest, which is why both tags
    // read "1" below.
    QTest::mouseMove(mini, QPoint(8, 8));
    QCOMPARE(close->Tag(), QStringLiteral("1"));
    QCOMPARE(mini->Tag(), QStringLiteral("1"));
    // This point lies on the bare body, so the window itself gets the move, and that is what
    // resets both images.
    QTest::mouseMove(m_window.get(), QPoint(300, 200));
    QCOMPARE(close->look(), skin::SkinImage::Look::Rest);
    QCOMPARE(mini->look(), skin::SkinImage::Look::Rest);
    QCOMPARE(mini->Tag(), QString());
    // Leaving the window straight from an image leaves its hover picture up.
    QTest::mouseMove(close, QPoint(9, 9));
    // Sent by hand, so no move reaches the body in between. The leave event alone must not reset
    // the look.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(close, &leave);
    QCOMPARE(close->look(), skin::SkinImage::Look::Hover);
}

void TestSkinnedForm::closeAndMinimise()
{
    QTest::mouseClick(m_skin->Immin(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(m_window->isMinimized());
    // The window has to be back to normal before the second click, or the check after it would see
    // the old minimised state.
    m_window->showNormal();
    QVERIFY(!m_window->isMinimized());
    // frmPaper keeps its state on that click.
    m_skin->setMinimiseOnClick(false);
    QTest::mouseClick(m_skin->Immin(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!m_window->isMinimized());

    // Comes last because it hides the window. The dialog object lives on in m_window, so asking
    // for its visibility afterwards is valid.
    QTest::mouseClick(m_skin->Imclose(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!m_window->isVisible());
}

void TestSkinnedForm::disabledCloseDoesNothing()
{
    // A hover picture up when the image is disabled does not come back
    // by itself when it is enabled again.
    QTest::mouseMove(m_skin->Imclose(), QPoint(4, 4));
    QCOMPARE(m_skin->Imclose()->look(), skin::SkinImage::Look::Hover);
    // Disabling has to drop the hover look and the tag; enabling brings neither back until the
    // pointer moves again.
    m_skin->Imclose()->setEnabled(false);
    m_skin->Imclose()->setEnabled(true);
    QCOMPARE(m_skin->Imclose()->look(), skin::SkinImage::Look::Rest);
    QCOMPARE(m_skin->Imclose()->Tag(), QString());

    m_skin->Imclose()->setEnabled(false);
    QTest::mouseMove(m_skin->Imclose(), QPoint(4, 4));
    QTest::mouseClick(m_skin->Imclose(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(m_skin->Imclose()->look(), skin::SkinImage::Look::Rest);
    QVERIFY(m_window->isVisible());
    m_skin->Imclose()->setEnabled(true);
    // The same click at the same point now closes the window, which shows that the earlier one was
    // refused for the disabled state and did not simply miss the image.
    QTest::mouseClick(m_skin->Imclose(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!m_window->isVisible());
}

void TestSkinnedForm::escapeDoesNothing()
{
    // A plain QDialog rejects itself on Escape. The focused default button adds a second route,
    // since a key it doesn't use passes up to the dialog.
    auto* button = new QPushButton(QStringLiteral("取消"), m_window.get());
    button->setDefault(true);
    button->setFocus();
    QSignalSpy pressed(button, &QPushButton::clicked);
    QSignalSpy rejected(m_window.get(), &QDialog::rejected);
    QTest::keyClick(button, Qt::Key_Escape);
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QVERIFY(m_window->isVisible());
    QCOMPARE(rejected.count(), 0);
    QCOMPARE(pressed.count(), 0);
    // Command1 sits 120 pixels left of the window's left edge.
    QCOMPARE(m_skin->Command1()->x(), -120);
}

void TestSkinnedForm::dragWithLeftButtonOnly_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("moves");
    QTest::newRow("left") << Qt::LeftButton << true;
    QTest::newRow("right") << Qt::RightButton << false;
}

// The events are built by hand and sent straight to the window, so the test controls which button
// is reported as held during the move.
void TestSkinnedForm::dragWithLeftButtonOnly()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, moves);
    const QPoint start = m_window->pos();
    const QPoint from(300, 200);
    QMouseEvent press(QEvent::MouseButtonPress, from, m_window->mapToGlobal(from), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &press);
    // Taken before the move is sent: once the window follows the pointer, mapToGlobal() would give
    // another point for the same local position.
    const QPointF to = m_window->mapToGlobal(QPointF(340, 230));
    QMouseEvent move(QEvent::MouseMove, QPointF(340, 230), to, Qt::NoButton, button,
                     Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(340, 230), to, button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &release);
    // The pointer goes from (300, 200) to (340, 230), so a left drag shifts the window by exactly
    // (40, 30).
    QCOMPARE(m_window->pos(), moves ? start + QPoint(40, 30) : start);
}

void TestSkinnedForm::dragOnlyFromAFreePoint_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<bool>("moves");
    QTest::newRow("free body") << QPoint(300, 300) << true;
    // The button covers x 100 to 180 and y 100 to 132, so (110, 110) is on it. The label covers x
    // 300 to 399 and y 100 to 119, so (310, 105) is on that, while (300, 300) is below both.
    QTest::newRow("disabled button") << QPoint(110, 110) << false;
    QTest::newRow("label") << QPoint(310, 105) << false;
}

void TestSkinnedForm::dragOnlyFromAFreePoint()
{
    QFETCH(QPoint, from);
    QFETCH(bool, moves);
    // The window is already visible, and children added after that stay hidden until show() is
    // called on them; a hidden one would not stand in the way of the press.
    auto* button = new skin::XPButton(QStringLiteral("确认"), m_window.get());
    button->setGeometry(100, 100, 81, 33);
    button->setEnabled(false);
    button->show();
    auto* label = new QLabel(QStringLiteral("Style No:"), m_window.get());
    label->setGeometry(300, 100, 100, 20);
    label->show();
    const QPoint start = m_window->pos();
    // Through the window system's delivery, as a real pointer would go.
    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, from);
    QTest::mouseMove(m_window.get(), from + QPoint(20, 10));
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, from + QPoint(20, 10));
    // Only whether the window moved counts here; dragWithLeftButtonOnly() checks the distance.
    QCOMPARE(m_window->pos() != start, moves);
}

void TestSkinnedForm::minimiseRestoreCycles()
{
    // Each cycle paints again at full size and replaces the outline.
    for (int i = 0; i < 100; ++i) {
        m_window->showMinimized();
        m_window->showNormal();
    }
    QCOMPARE(m_window->mask(), skin::outlineRegion(776, 428));
    QCOMPARE(m_skin->surface().size(), QSize(776, 428));
    // The cycles must not create further images: the minimise and close images remain the only
    // two.
    QCOMPARE(m_window->findChildren<skin::SkinImage*>().size(), 2);
}

void TestSkinnedForm::tinySizesPaintWithoutFault()
{
    // Smaller than the frame's pieces: they overlap and are cut, nothing breaks.
    for (const QSize size : {QSize(30, 20), QSize(1, 1), QSize(131, 131)}) {
        m_window->setFixedSize(size);
        QCOMPARE(m_skin->surface().size(), size);
        QCOMPARE(m_window->mask(), skin::outlineRegion(size.width(), size.height()));
    }
    // At the atlas's own size the window is the atlas, caption aside.
    m_window->setWindowTitle(QString());
    const QImage painted = m_skin->surface().toImage();
    const QImage atlas = skin::picture(skin::Picture::Atlas).toImage();
    for (int y = 0; y < 131; ++y) {
        for (int x = 0; x < 131; ++x) {
            QVERIFY2(painted.pixelColor(x, y) == atlas.pixelColor(x, y),
                     qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(TestSkinnedForm)
#include "test_skinnedform.moc"
