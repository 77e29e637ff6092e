// The about window: skinned, its texts, and the web address link.
#include "skin/SkinGeometry.h"
#include "skin/SkinnedForm.h"
#include "windows/frmAbout.h"

#include <QDesktopServices>
#include <QLabel>
#include <QtTest>

// Records URLs instead of opening them. QDesktopServices calls the handler by its name as text, so
// open() must stay a slot taking a QUrl.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

class TestFrmAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void loadsSkinnedWithItsTexts();
    void linkHiddenWithoutAddress();
    void clickOpensAddress_data();
    void clickOpensAddress();

private:
    UrlCatcher m_catcher;
};

void TestFrmAbout::initTestCase()
{
    // Opens go to the catcher, never to a real browser.
    for (const char* scheme : {"http", "https", "mailto"}) {
        // Handlers are registered per scheme and for the whole process. These three cover the
        // addresses used below, including the bare host, which is opened as http.
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_catcher, "open");
    }
}

void TestFrmAbout::cleanupTestCase()
{
    // Taken off for the same schemes before the catcher is destroyed, so that Qt keeps no handler
    // pointing at it.
    for (const char* scheme : {"http", "https", "mailto"}) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
}

void TestFrmAbout::loadsSkinnedWithItsTexts()
{
    windows::frmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.windowTitle(), QStringLiteral("关于"));
    QCOMPARE(about.size(), QSize(355, 182));
    QCOMPARE(about.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(skin::SkinnedForm::of(&about));
    // The window's mask must be the skin's outline for exactly this size; a change of size has to
    // be made in both places.
    QCOMPARE(about.mask(), skin::outlineRegion(355, 182));
    QCOMPARE(about.lblTitle()->text(), QStringLiteral("澄湾禾岚商品吊牌打印 1.0"));
    QCOMPARE(about.lblTitle()->pos(), QPoint(72, 64));
    QVERIFY(!about.lblDescription()->text().isEmpty());
    QCOMPARE(about.Label2()->pos(), QPoint(74, 100));
    QCOMPARE(about.Label2()->toolTip(), QStringLiteral("写作者写信"));
    QVERIFY(about.Label2()->font().underline());
    QCOMPARE(about.Label2()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

void TestFrmAbout::linkHiddenWithoutAddress()
{
    windows::frmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // A new window has no address, and the link stays hidden although the window is shown.
    QCOMPARE(about.webAddress(), QString());
    QVERIFY(!about.Label2()->isVisible());
    // Set while the window is visible: the link has to appear at once, without another show().
    about.setWebAddress(QStringLiteral("https://example.invalid/"));
    QVERIFY(about.Label2()->isVisible());
    QCOMPARE(about.Label2()->text(), QStringLiteral("https://example.invalid/"));
    // An address of blanks alone counts as none and hides the link again.
    about.setWebAddress(QStringLiteral("   "));
    QVERIFY(!about.Label2()->isVisible());
}

void TestFrmAbout::clickOpensAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QPoint>("releaseAt");
    const QPoint on(3, 3);
    QTest::newRow("web page") << "https://example.invalid/tags" << Qt::LeftButton
                              << "https://example.invalid/tags" << on;
    QTest::newRow("bare host") << "example.invalid" << Qt::LeftButton << "http://example.invalid"
                               << on;
    QTest::newRow("mail") << "mailto:maker@example.invalid" << Qt::LeftButton
                          << "mailto:maker@example.invalid" << on;
    QTest::newRow("right button opens nothing")
        << "https://example.invalid/" << Qt::RightButton << "" << on;
    // A negative y lies above the label, so the press hits the link and the release misses it.
    QTest::newRow("released off the link opens nothing")
        << "https://example.invalid/" << Qt::LeftButton << "" << QPoint(3, -30);
}

void TestFrmAbout::clickOpensAddress()
{
    QFETCH(QString, address);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, opened);
    QFETCH(QPoint, releaseAt);
    // The catcher is shared by all rows, so URLs from the row before have to go first.
    m_catcher.opened.clear();
    windows::frmAbout about;
    about.setWebAddress(address);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Press and release are sent separately, because one row lets go of the button somewhere else.
    QTest::mousePress(about.Label2(), button, {}, QPoint(3, 3));
    QTest::mouseRelease(about.Label2(), button, {}, releaseAt);
    // An empty expectation stands for "nothing opened", not for an empty URL.
    if (opened.isEmpty()) {
        QVERIFY(m_catcher.opened.isEmpty());
    } else {
        QCOMPARE(m_catcher.opened, QList<QUrl>({QUrl(opened)}));
    }
    // Whatever the click did, it must not have closed the window.
    QVERIFY(about.isVisible());
}

QTEST_MAIN(TestFrmAbout)
#include "test_frmabout.moc"
