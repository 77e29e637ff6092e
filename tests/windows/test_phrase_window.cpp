// The quality and origin phrase panels of the main window.
#include "MainWindowHarness.h"

#include "orders/db/OrderDatabase.h"
#include "windows/OrderRecordPanel.h"
#include "windows/PhrasePanels.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

using orders::db::PhraseList;

// Drives the quality and the origin phrase panel through the controls an operator uses, then
// checks the text boxes, the list, the message boxes and the database table. Where the panels
// behave alike they share one test body: a PhraseList value picks a Side, whose strings name the
// controls and the table. Phrases are stored while the panel is still closed, and it is opened
// before the clicks, since the list must be on screen to take mouse events. Picking is tested
// apart, because quality appends and origin replaces.
class TestPhraseWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void panelComesUp_data();
    void panelComesUp();
    void qualityDoubleClicksRunOn();
    void originDoubleClickReplaces();
    void plusAndMinus_data();
    void plusAndMinus();
    void blankEntryIsRefused_data();
    void blankEntryIsRefused();
    void refusedWriteKeepsTexts_data();
    void refusedWriteKeepsTexts();
    void addedPhraseStaysAfterRestart();
};

namespace {

// The controls of one side by role.
struct Side
{
    const char* field;
    const char* dots;
    const char* frame;
    const char* entry;
    const char* add;
    const char* list;
    // Box that a click on a list item fills, and whose text the remove button works on.
    const char* removal;
    const char* remove;
    const char* table;
};

// The strings follow the member order of Side. All have one type, so a swapped pair still compiles
// and shows only when a test looks up the wrong control.
const Side Quality{"Text14", "XPButton8", "Frame2",     "Text15", "XPButton7",
                   "List1",  "Text17",    "XPButton10", "Quastr"};
const Side Origin{"Text16", "XPButton9", "Frame3",     "Text18", "XPButton11",
                  "List2",  "Text19",    "XPButton12", "origin"};

const Side& sideOf(PhraseList which)
{
    return which == PhraseList::Quality ? Quality : Origin;
}

// Writes straight to the database, past the panel's add button. A failing QVERIFY2 leaves only
// this helper: the test is marked as failed, but the caller runs on with fewer phrases than it
// asked for.
void storePhrases(MainWindowHarness& h, PhraseList which, const QStringList& phrases)
{
    QString error;
    for (const QString& phrase : phrases) {
        QVERIFY2(h.db().insertPhrase(which, phrase, nullptr, &error), qPrintable(error));
    }
}

QStringList listed(MainWindowHarness& h, PhraseList which)
{
    return h.window().phrases().phrases(which);
}

QListWidgetItem* item(MainWindowHarness& h, PhraseList which, int row)
{
    return h.control<QListWidget>(sideOf(which).list)->item(row);
}

// The click goes to the viewport, which is the widget that gets an item view's mouse events and
// whose coordinates visualItemRect() uses. The row must exist and be scrolled into view.
void clickItem(MainWindowHarness& h, PhraseList which, int row)
{
    auto* list = h.control<QListWidget>(sideOf(which).list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

// Sends a plain click before the double-click, as a real mouse does; the list reacts to both,
// filling the removal box on the first and picking the phrase on the second.
void doubleClickItem(MainWindowHarness& h, PhraseList which, int row)
{
    auto* list = h.control<QListWidget>(sideOf(which).list);
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

void TestPhraseWindow::panelComesUp_data()
{
    QTest::addColumn<PhraseList>("which");
    QTest::addColumn<bool>("byButton");
    QTest::newRow("focus into Qua") << PhraseList::Quality << false;
    QTest::newRow("focus into 产地") << PhraseList::Origin << false;
    QTest::newRow("quality ...") << PhraseList::Quality << true;
    QTest::newRow("origin ...") << PhraseList::Origin << true;
}

void TestPhraseWindow::panelComesUp()
{
    QFETCH(PhraseList, which);
    QFETCH(bool, byButton);
    const Side& side = sideOf(which);
    const Side& other = which == PhraseList::Quality ? Origin : Quality;
    MainWindowHarness h(standardFormats());
    QVERIFY(!h.control(side.frame)->isVisible() && !h.control(other.frame)->isVisible());

    h.control(other.field)->setFocus(); // the other panel up first
    QVERIFY(h.control(other.frame)->isVisible());
    h.control("Text2")->setFocus();
    if (byButton) {
        h.click(side.dots);
    } else {
        h.control(side.field)->setFocus();
    }
    QVERIFY(h.control(side.frame)->isVisible());
    QVERIFY(!h.control(other.frame)->isVisible());
    // Says most in the button rows: the button must pass the focus on to the field instead of
    // keeping it.
    QCOMPARE(QApplication::focusWidget(), h.control(side.field));
    // The same rectangle is expected for both frames, so two visible panels would lie on top of
    // each other.
    QCOMPARE(h.control(side.frame)->geometry(), QRect(624, 80, 129, 153));

    // Leaving the field leaves the panel up.
    h.control("Text2")->setFocus();
    QVERIFY(h.control(side.frame)->isVisible());
}

// Quality phrases are added behind what the field holds, with no separator put between them.
void TestPhraseWindow::qualityDoubleClicksRunOn()
{
    MainWindowHarness h(standardFormats());
    storePhrases(h, PhraseList::Quality, {QStringLiteral("面料:棉"), QStringLiteral("里料:涤纶")});
    windows::frmMain& w = h.window();
    QSignalSpy picked(&w.phrases(), &windows::PhrasePanels::phrasePicked);
    w.record().setQuality(QStringLiteral("A"));
    h.click("XPButton8");

    doubleClickItem(h, PhraseList::Quality, 0);
    doubleClickItem(h, PhraseList::Quality, 1);
    auto* qua = h.control<QPlainTextEdit>("Text14");
    QCOMPARE(qua->toPlainText(), QStringLiteral("A面料:棉里料:涤纶"));
    QCOMPARE(QApplication::focusWidget(), qua);
    // The cursor ends behind the last phrase with nothing selected, so typing goes on from there
    // and overwrites nothing.
    QCOMPARE(qua->textCursor().position(), qua->toPlainText().size());
    QVERIFY(!qua->textCursor().hasSelection());
    // The first click of each put the phrase into the removal box.
    QCOMPARE(h.control<windows::TextBox>("Text17")->text(), QStringLiteral("里料:涤纶"));
    // Two double-clicks, each with a plain click before it, give two signals: the plain click does
    // not pick.
    QCOMPARE(picked.size(), 2);
    QCOMPARE(picked.at(1).at(0).value<PhraseList>(), PhraseList::Quality);
    QCOMPARE(picked.at(1).at(1).toString(), QStringLiteral("里料:涤纶"));
}

// Unlike quality, a picked origin takes the place of the old text: appending would have left
// 旧产地中国浙江.
void TestPhraseWindow::originDoubleClickReplaces()
{
    MainWindowHarness h(standardFormats());
    storePhrases(h, PhraseList::Origin, {QStringLiteral("中国"), QStringLiteral("中国浙江")});
    windows::frmMain& w = h.window();
    QSignalSpy picked(&w.phrases(), &windows::PhrasePanels::phrasePicked);
    w.record().setOrigin(QStringLiteral("旧产地"));
    h.click("XPButton9");

    doubleClickItem(h, PhraseList::Origin, 1);
    QCOMPARE(w.record().origin(), QStringLiteral("中国浙江"));
    // The focus stays where the double-click left it.
    QCOMPARE(QApplication::focusWidget(), h.control("List2"));
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.at(0).at(0).value<PhraseList>(), PhraseList::Origin);
}

// A clicked of -1 selects the add branch and uses entry; any other value is a row of stored, and
// entry is ignored.
void TestPhraseWindow::plusAndMinus_data()
{
    QTest::addColumn<PhraseList>("which");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("entry"); // typed for "+"
    QTest::addColumn<int>("clicked");   // the item clicked for "-", or -1
    QTest::addColumn<QStringList>("after");

    // The blanks on both sides go: "  wool " is stored as wool, behind cotton.
    QTest::newRow("quality + stores trimmed at the end")
        << PhraseList::Quality << QStringList{"cotton"} << "  wool " << -1
        << QStringList{"cotton", "wool"};
    // CHINA matches China without regard to case, so no row is added and the stored spelling
    // stays.
    QTest::newRow("origin + of a stored phrase, other case")
        << PhraseList::Origin << QStringList{"China"} << "CHINA" << -1 << QStringList{"China"};
    // Two equal rows are both expected to stay; the removal box is still emptied.
    QTest::newRow("quality - of a phrase stored twice")
        << PhraseList::Quality << QStringList{"silk", "silk"} << "" << 0
        << QStringList{"silk", "silk"};
    QTest::newRow("origin - of the last phrase")
        << PhraseList::Origin << QStringList{QStringLiteral("中国")} << "" << 0 << QStringList();
}

void TestPhraseWindow::plusAndMinus()
{
    QFETCH(PhraseList, which);
    QFETCH(QStringList, stored);
    QFETCH(QString, entry);
    QFETCH(int, clicked);
    QFETCH(QStringList, after);
    const Side& side = sideOf(which);
    MainWindowHarness h(standardFormats());
    storePhrases(h, which, stored);
    h.click(side.dots);
    QCOMPARE(listed(h, which), stored);

    if (clicked < 0) {
        QTest::keyClicks(h.control(side.entry), entry);
        h.click(side.add);
        QCOMPARE(h.control<windows::TextBox>(side.entry)->text(), entry); // kept
    } else {
        clickItem(h, which, clicked);
        QCOMPARE(h.control<windows::TextBox>(side.removal)->text(), stored.at(clicked));
        h.click(side.remove);
        QCOMPARE(h.control<windows::TextBox>(side.removal)->text(), QString());
    }
    QCOMPARE(listed(h, which), after);
    // List and table must agree; a button that changed just one of them fails here.
    QCOMPARE(h.rows(side.table), after);
}

void TestPhraseWindow::blankEntryIsRefused_data()
{
    QTest::addColumn<PhraseList>("which");
    QTest::newRow("quality") << PhraseList::Quality;
    QTest::newRow("origin") << PhraseList::Origin;
}

void TestPhraseWindow::blankEntryIsRefused()
{
    QFETCH(PhraseList, which);
    const Side& side = sideOf(which);
    MainWindowHarness h(standardFormats());
    h.click(side.dots);
    // Blanks instead of nothing, so a bare test for an empty string would let the entry through.
    QTest::keyClicks(h.control(side.entry), QStringLiteral("   "));
    h.boxes().acceptNext();
    h.click(side.add);
    QCOMPARE(h.boxes().shown().size(), 1);
    QCOMPARE(h.boxes().shown().first().text, QStringLiteral("请在左边文本框中输入要增加的内容！"));
    QCOMPARE(h.boxes().shown().first().title, QStringLiteral("提示..."));
    QCOMPARE(h.rows(side.table), QStringList());

    // A blank removal box does nothing, silently.
    h.control<windows::TextBox>(side.removal)->setText(QStringLiteral("  "));
    h.click(side.remove);
    QCOMPARE(h.boxes().shown().size(), 1);
}

// Two rows reach both panels and both buttons, not all four pairings.
void TestPhraseWindow::refusedWriteKeepsTexts_data()
{
    QTest::addColumn<PhraseList>("which");
    QTest::addColumn<bool>("adding");
    QTest::newRow("quality +") << PhraseList::Quality << true;
    QTest::newRow("origin -") << PhraseList::Origin << false;
}

void TestPhraseWindow::refusedWriteKeepsTexts()
{
    QFETCH(PhraseList, which);
    QFETCH(bool, adding);
    const Side& side = sideOf(which);
    MainWindowHarness h(standardFormats());
    storePhrases(h, which, {"silk"});
    windows::frmMain& w = h.window();
    QString error;
    // SQLite then refuses writes on this connection but still reads, so the panel can load its
    // list. It has to come after storePhrases(), whose insert would be refused too.
    QVERIFY(w.database().execute("PRAGMA query_only = 1", {}, &error, "test"));
    h.click(side.dots);

    h.boxes().acceptNext();
    if (adding) {
        QTest::keyClicks(h.control(side.entry), QStringLiteral("wool"));
        h.click(side.add);
        QCOMPARE(h.control<windows::TextBox>(side.entry)->text(), QStringLiteral("wool"));
    } else {
        clickItem(h, which, 0);
        h.click(side.remove);
        // After a successful removal this box is empty; after a refused one the phrase is still
        // there.
        QCOMPARE(h.control<windows::TextBox>(side.removal)->text(), QStringLiteral("silk"));
    }
    const QStringList told = h.takeMessages();
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(adding ? QStringLiteral("“wool”没有存入")
                                          : QStringLiteral("“silk”没有从")),
             qPrintable(told.first()));
    // The reason is told along with the phrase: 只读, read-only, which is what query_only causes.
    QVERIFY2(told.first().contains(QStringLiteral("只读")), qPrintable(told.first()));
    QCOMPARE(listed(h, which), QStringList{"silk"});
    QCOMPARE(h.rows(side.table), QStringList{"silk"});
}

// Compares against what the seeded database gave at the start, so the test does not depend on
// which phrases the seed holds.
void TestPhraseWindow::addedPhraseStaysAfterRestart()
{
    MainWindowHarness h(standardFormats(), OrderDbFixture::Seeded);
    const QStringList seeded = listed(h, PhraseList::Quality);
    QVERIFY(!seeded.isEmpty());
    h.click("XPButton8");
    h.control<windows::TextBox>("Text15")->setText(QStringLiteral("羊毛:100%"));
    h.click("XPButton7");

    h.open(); // a new window loads the lists afresh
    QCOMPARE(listed(h, PhraseList::Quality), seeded + QStringList{QStringLiteral("羊毛:100%")});
    QVERIFY(item(h, PhraseList::Quality, 0));
}

QTEST_MAIN(TestPhraseWindow)
#include "test_phrase_window.moc"
