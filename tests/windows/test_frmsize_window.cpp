// The size-measurement window on an encrypted database with the starting rows.
#include "MainWindowHarness.h"

#include "orders/db/OrderDatabase.h"
#include "windows/frmSize.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <memory>

// Each test builds a MainWindowHarness, which provides the database, and then a size window on it.
// The harness is declared first so that a window the test owns is destroyed before it. Most tests
// own their window; those that open it from the main menu leave it to cleanup().
class TestFrmSizeWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void controlsInPlace_data();
    void controlsInPlace();
    void lookUp_data();
    void lookUp();
    void enterInAMeasurementBoxDoesNothing();
    void wholeTextSelectedOnFocus_data();
    void wholeTextSelectedOnFocus();
    void buttonsEndCentredAndEmpty_data();
    void buttonsEndCentredAndEmpty();
    void blankCodeRefused();
    void refusedWriteKeepsTexts_data();
    void refusedWriteKeepsTexts();
    void failedLookupIsTold();
    void menuOpensOneWindow();
    void savedSizeShowsInTheMainWindow();
};

namespace {

// A size window of its own on the harness's database, shown and active.
std::unique_ptr<windows::frmSize> openSizeWindow()
{
    // Made directly, without the main window's menu. It has to be active because the focus and
    // text-selection checks depend on real focus events.
    auto w = std::make_unique<windows::frmSize>();
    w->show();
    QApplication::setActiveWindow(w.get());
    if (!QTest::qWaitForWindowActive(w.get())) {
        qWarning("size window did not become active");
    }
    return w;
}

// A missing control ends the whole run through qFatal, so the result is never null and callers use
// it without a check. The exact object name is needed, such as "Text1(0)".
template <typename T = QWidget> T* control(const QWidget& w, const QString& name)
{
    T* found = w.findChild<T*>(name);
    if (!found) {
        qFatal("the size window has no %s", qPrintable(name));
    }
    return found;
}

// Box 0 holds the size code; boxes 1 to 4 hold 身长, 胸围, 体重 and 臀围 in that order.
windows::TextBox* box(const QWidget& w, int i)
{
    return control<windows::TextBox>(w, QStringLiteral("Text1(%1)").arg(i));
}

QStringList boxes(const QWidget& w)
{
    QStringList texts;
    for (int i = 0; i < 5; ++i) {
        texts << box(w, i)->text();
    }
    return texts;
}

// Fills the boxes from the first one on; a shorter list leaves the rest as they are. It sends no
// keys, so it does not count as pressing Enter.
void type(const QWidget& w, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i) {
        box(w, i)->setText(texts.at(i));
    }
}

void pressEnter(QWidget* widget)
{
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Return);
}

void pick(const QWidget& w, const QString& code)
{
    auto* combo = control<QComboBox>(w, QStringLiteral("Combo1"));
    const int index = combo->findText(code);
    QVERIFY(index >= 0);
    // The index is set before the signal is emitted by hand, since setting it from code does not
    // emit activated.
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

QStringList listed(const QWidget& w)
{
    const auto* combo = control<QComboBox>(w, QStringLiteral("Combo1"));
    QStringList codes;
    for (int i = 0; i < combo->count(); ++i) {
        codes << combo->itemText(i);
    }
    return codes;
}

// The SXT rows of a code (exact spelling) as "code|身长|胸围|体重|臀围".
QStringList rowsOf(MainWindowHarness& h, const QString& code)
{
    // The first cell of a table row is dropped and the second is the code, so "7|95|a|b|c|d" comes
    // out as "95|a|b|c|d". Empty texts keep their separators, as in "110||||".
    QStringList out;
    for (const QString& row : h.rows("SXT")) {
        const QStringList cells = row.split(QLatin1Char('|'));
        if (cells.value(1) == code) {
            out << cells.mid(1).join(QLatin1Char('|'));
        }
    }
    return out;
}

// Where the window's top left corner must be on the full primary screen, with task bars not
// deducted. The halves are whole numbers: on a 1920 x 1080 screen the 449 x 318 window belongs at
// (735, 381).
QPoint centred(const QWidget& w)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {screen.x() + (screen.width() - w.width()) / 2,
            screen.y() + (screen.height() - w.height()) / 2};
}

const QStringList Empty5{"", "", "", "", ""};
// The starting row for code 110 in the form rowsOf() returns, for the cases that must leave it
// alone.
const QString Row110 = QStringLiteral("110|身长:110cm|胸围:56cm|体重:19kg|臀围:60cm");

} // namespace

void TestFrmSizeWindow::cleanup()
{
    // Removes a window opened through the menu, so that the next test starts without one. When
    // there is none, deleting null does nothing.
    delete windows::frmSize::current();
}

void TestFrmSizeWindow::controlsInPlace_data()
{
    QTest::addColumn<QString>("name");
    // Position and size in twips, 15 to a pixel: (1920, 1080, 975, 375) becomes (128, 72, 65, 25).
    // The values used here divide evenly, so nothing is lost to rounding.
    QTest::addColumn<QRect>("twips");
    // Compared only for labels and command buttons. The other controls pass an empty text that is
    // not looked at.
    QTest::addColumn<QString>("caption");
    QTest::newRow("Label1(0)") << "Label1(0)" << QRect(1920, 1080, 975, 375) << "Size:";
    QTest::newRow("Text1(0)") << "Text1(0)" << QRect(2640, 1080, 975, 375) << "";
    QTest::newRow("Combo1") << "Combo1" << QRect(3600, 1080, 1455, 300) << "";
    QTest::newRow("Label1(1)") << "Label1(1)" << QRect(1920, 1680, 975, 375)
                               << QStringLiteral("身长:");
    QTest::newRow("Text1(1)") << "Text1(1)" << QRect(2640, 1680, 2295, 375) << "";
    QTest::newRow("Label1(3)") << "Label1(3)" << QRect(1920, 2400, 975, 375)
                               << QStringLiteral("体重:");
    QTest::newRow("Text1(4)") << "Text1(4)" << QRect(2640, 2760, 2295, 375) << "";
    QTest::newRow("Shape1") << "Shape1" << QRect(1800, 1560, 3255, 1935) << "";
    QTest::newRow("XPButton3") << "XPButton3" << QRect(1800, 3600, 975, 375)
                               << QStringLiteral("新增");
    QTest::newRow("XPButton2") << "XPButton2" << QRect(3000, 3600, 855, 375)
                               << QStringLiteral("删除");
    QTest::newRow("XPButton1") << "XPButton1" << QRect(4200, 3600, 855, 375)
                               << QStringLiteral("保存");
}

void TestFrmSizeWindow::controlsInPlace()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    MainWindowHarness h;
    // Never shown: the layout and captions must already be right once the window is constructed.
    const windows::frmSize w;
    QCOMPARE(w.size(), QSize(449, 318));
    QCOMPARE(w.windowTitle(), QStringLiteral("尺寸信息维护"));
    QWidget* c = control(w, name);
    QCOMPARE(c->geometry(),
             QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
    if (const auto* label = qobject_cast<QLabel*>(c)) {
        QCOMPARE(label->text(), caption);
    } else if (const auto* button = qobject_cast<windows::CommandButton*>(c)) {
        QCOMPARE(button->caption(), caption);
    }
}

void TestFrmSizeWindow::lookUp_data()
{
    QTest::addColumn<bool>("fromList");
    QTest::addColumn<QString>("code");
    // All five boxes after the look-up, the code box first. That box keeps what was typed, blanks
    // and letter case included, even though the look-up ignores them.
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("Enter, blanks kept in the box")
        << false << " 110 "
        << QStringList{" 110 ", "身长:110cm", "胸围:56cm", "体重:19kg", "臀围:60cm"};
    QTest::newRow("Enter, letter case free")
        << false << "xl" << QStringList{"xl", "身长:175cm", "胸围:96cm", "体重:72kg", "臀围:100cm"};
    QTest::newRow("Enter, NULL measurements") << false << "95" << QStringList{"95", "", "", "", ""};
    // An unknown code looks just like one with NULL measurements: the four boxes are emptied and
    // no message appears.
    QTest::newRow("Enter, unknown code") << false << "999" << QStringList{"999", "", "", "", ""};
    QTest::newRow("list") << true << "M"
                          << QStringList{"M", "身长:165cm", "胸围:88cm", "体重:60kg", "臀围:92cm"};
    QTest::newRow("list, NULL measurements") << true << "95" << QStringList{"95", "", "", "", ""};
}

void TestFrmSizeWindow::lookUp()
{
    QFETCH(bool, fromList);
    QFETCH(QString, code);
    QFETCH(QStringList, shown);
    MainWindowHarness h({}, OrderDbFixture::Seeded);
    QString error;
    // Inserted before the window opens, because the window fills its code list on loading. The
    // null pointer stands for a row without measurements.
    QVERIFY(h.db().insertMeasurementRow(QStringLiteral("95"), nullptr, &error));
    auto w = openSizeWindow();
    QVERIFY(listed(*w).contains(QStringLiteral("95")));
    // The "old" texts tell a box that was emptied from one that was never touched.
    type(*w, {"", "old", "old", "old", "old"});
    if (fromList) {
        pick(*w, code);
    } else {
        box(*w, 0)->setText(code);
        pressEnter(box(*w, 0));
    }
    QCOMPARE(boxes(*w), shown);
}

void TestFrmSizeWindow::enterInAMeasurementBoxDoesNothing()
{
    MainWindowHarness h({}, OrderDbFixture::Seeded);
    auto w = openSizeWindow();
    // 110 is a stored code, so if Enter in one of the other boxes started a look-up, its
    // measurements would replace these texts.
    const QStringList typed{"110", "", "x", "", ""};
    type(*w, typed);
    for (int i = 1; i < 5; ++i) {
        pressEnter(box(*w, i));
    }
    QCOMPARE(boxes(*w), typed);
}

void TestFrmSizeWindow::wholeTextSelectedOnFocus_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < 5; ++i) {
        QTest::addRow("Text1(%d)", i) << i;
    }
}

void TestFrmSizeWindow::wholeTextSelectedOnFocus()
{
    QFETCH(int, index);
    MainWindowHarness h;
    auto w = openSizeWindow();
    box(*w, index)->setText(QStringLiteral("身长:110cm"));
    // Focus goes to another box first, since a box that already has it gets no focus event. Box 0
    // uses box 1 for this, the others use box 0.
    box(*w, index == 0 ? 1 : 0)->setFocus();
    box(*w, index)->setFocus(Qt::TabFocusReason);
    QCOMPARE(box(*w, index)->selectedText(), QStringLiteral("身长:110cm"));
    // A click into the box too.
    box(*w, index == 0 ? 1 : 0)->setFocus();
    // The harder case: a plain QLineEdit selects its text when reached by Tab, but a click would
    // only place the cursor.
    QTest::mouseClick(box(*w, index), Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(box(*w, index)->selectedText(), QStringLiteral("身长:110cm"));
}

void TestFrmSizeWindow::buttonsEndCentredAndEmpty_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("typed");
    // The code whose stored rows are read afterwards. It can differ from the typed one: the case
    // that deletes 999 checks that 110 survived.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("rows"); // the code's rows afterwards
    // How the number of codes in Combo1 changes: 1 for a new code, -1 for a deleted one, otherwise
    // 0.
    QTest::addColumn<int>("listGrowth");
    // Saved, this gives "110|身长:112cm|胸围:57cm||臀围:61cm": the blanks around the first measurement
    // go, and the empty third one replaces the stored weight.
    const QStringList typed110{"110", " 身长:112cm ", "胸围:57cm", "", "臀围:61cm"};
    QTest::newRow("保存 a new code, trimmed")
        << "XPButton1" << QStringList{" 95 ", "a", "b", "c", "d"} << "95"
        << QStringList{"95|a|b|c|d"} << 1;
    QTest::newRow("保存 a stored code: its texts change, no row added")
        << "XPButton1" << typed110 << "110" << QStringList{"110|身长:112cm|胸围:57cm||臀围:61cm"}
        << 0;
    QTest::newRow("保存 four empty texts keeps the row")
        << "XPButton1" << QStringList{"110", "", "", "", ""} << "110" << QStringList{"110||||"}
        << 0;
    QTest::newRow("删除 trimmed") << "XPButton2" << QStringList{" 110 ", "", "", "", ""} << "110"
                                  << QStringList() << -1;
    QTest::newRow("删除 an unknown code deletes nothing")
        << "XPButton2" << QStringList{"999", "x", "", "", ""} << "110" << QStringList{Row110} << 0;
    // Although the boxes hold changed texts for 110, this button only clears them, so the stored
    // row must be unchanged.
    QTest::newRow("新增 stores nothing")
        << "XPButton3" << typed110 << "110" << QStringList{Row110} << 0;
}

void TestFrmSizeWindow::buttonsEndCentredAndEmpty()
{
    QFETCH(QString, button);
    QFETCH(QStringList, typed);
    QFETCH(QString, code);
    QFETCH(QStringList, rows);
    QFETCH(int, listGrowth);
    MainWindowHarness h({}, OrderDbFixture::Seeded);
    auto w = openSizeWindow();
    QCOMPARE(w->pos(), centred(*w));
    // Taken before the click so that only the change is compared, whatever number of codes the
    // database starts with.
    const qsizetype listedBefore = listed(*w).size();
    w->move(3, 5); // dragged away
    type(*w, typed);

    clickButton(control<windows::CommandButton>(*w, button));
    // The table is read back through the harness, so this checks what was stored and not what the
    // window shows.
    QCOMPARE(rowsOf(h, code), rows);
    QCOMPARE(w->pos(), centred(*w));
    QCOMPARE(boxes(*w), Empty5);
    const auto* combo = control<QComboBox>(*w, QStringLiteral("Combo1"));
    QCOMPARE(listed(*w).size(), listedBefore + listGrowth);
    // The list may have changed, but no code in it may stay selected or shown.
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->currentText(), QString());
}

void TestFrmSizeWindow::blankCodeRefused()
{
    MainWindowHarness h({}, OrderDbFixture::Seeded);
    auto w = openSizeWindow();
    const QStringList before = h.rows("SXT");
    // The code consists of blanks only, so it must be treated as empty once trimmed.
    const QStringList typed{"   ", "a", "b", "c", "d"};
    type(*w, typed);
    // Focus starts in another box, so finding it in the code box afterwards shows that the window
    // moved it there.
    box(*w, 2)->setFocus();
    h.boxes().acceptNext();
    clickButton(control<windows::CommandButton>(*w, QStringLiteral("XPButton1")));
    QCOMPARE(h.boxes().shown().size(), 1);
    QCOMPARE(h.boxes().shown().first().text, QStringLiteral("请先在 Size 框中输入尺码，再保存！"));
    QCOMPARE(h.boxes().shown().first().title, QStringLiteral("错误提示"));
    QCOMPARE(QApplication::focusWidget(), box(*w, 0));
    // The typed measurements stay, so the operator only has to add the code.
    QCOMPARE(boxes(*w), typed);
    QCOMPARE(h.rows("SXT"), before);
}

void TestFrmSizeWindow::refusedWriteKeepsTexts_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("typed");
    // The message names the trimmed code: " 95" is reported as Size:95.
    QTest::addColumn<QString>("told");
    QTest::newRow("保存 a stored code") << "XPButton1" << QStringList{"110", "1", "2", "3", "4"}
                                        << QStringLiteral("Size:110 的尺寸信息没有保存");
    QTest::newRow("保存 a new code") << "XPButton1" << QStringList{" 95", "1", "", "", ""}
                                     << QStringLiteral("Size:95 的尺寸信息没有保存");
    QTest::newRow("删除") << "XPButton2" << QStringList{"110", "", "", "", ""}
                          << QStringLiteral("Size:110 的尺寸信息没有删除");
}

void TestFrmSizeWindow::refusedWriteKeepsTexts()
{
    QFETCH(QString, button);
    QFETCH(QStringList, typed);
    QFETCH(QString, told);
    MainWindowHarness h({}, OrderDbFixture::Seeded);
    auto w = openSizeWindow();
    QString error;
    // SQLite then refuses writes on the window's connection but still answers reads. It is set
    // after the window has opened, so loading is unaffected.
    QVERIFY(w->Adodc1().execute("PRAGMA query_only = 1", {}, &error, "test"));
    const QStringList before = h.rows("SXT");
    type(*w, typed);
    h.boxes().acceptNext();
    clickButton(control<windows::CommandButton>(*w, button));
    const QStringList messages = h.takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(told), qPrintable(messages.first()));
    // The message must also carry the reason, that the database is read-only.
    QVERIFY2(messages.first().contains(QStringLiteral("只读")), qPrintable(messages.first()));
    // A successful click empties the boxes; a refused one must leave them so that nothing has to
    // be typed again.
    QCOMPARE(boxes(*w), typed);
    QCOMPARE(h.rows("SXT"), before);
}

void TestFrmSizeWindow::failedLookupIsTold()
{
    MainWindowHarness h({}, OrderDbFixture::Seeded);
    auto w = openSizeWindow();
    QString error;
    // With the table renamed after the window has loaded, the next look-up fails as a query
    // instead of finding no row.
    QVERIFY(h.db().execute("ALTER TABLE SXT RENAME TO SXT_gone", {}, &error, "test"));
    type(*w, {"110 ", "old", "old", "old", "old"});
    h.boxes().acceptNext();
    pressEnter(box(*w, 0));
    const QStringList messages = h.takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(QStringLiteral("Size:110 的尺寸信息未能读取")),
             qPrintable(messages.first()));
    // The old measurements go even though the look-up failed, so they cannot be taken for those of
    // the typed code. The code box keeps its trailing blank.
    QCOMPARE(boxes(*w), (QStringList{"110 ", "", "", "", ""}));
}

void TestFrmSizeWindow::menuOpensOneWindow()
{
    MainWindowHarness h({}, OrderDbFixture::Seeded);
    windows::frmMain& main = h.window();
    // Goes the operator's way: a click on Label0, then the entry in the menu.
    const auto chooseSizeUpkeep = [&h] {
        QTest::mouseClick(h.control("Label0"), Qt::LeftButton);
        h.click("XPButton16");
    };
    QVERIFY(!windows::frmSize::current());
    chooseSizeUpkeep();
    // This pointer turns null when the window is destroyed, which is how its end is noticed below.
    QPointer<windows::frmSize> first = windows::frmSize::current();
    QVERIFY(first && first->isVisible());
    QVERIFY(!first->parentWidget()); // a window of its own: the main window's close leaves it
    QVERIFY(first->isWindow() && !first->isModal());
    QVERIFY(!h.control("XPButton16")->isVisible()); // the menu closed
    QVERIFY(main.isEnabled());

    // Serves as a mark: a newly made window would have empty boxes.
    type(*first, {"M", "x", "", "", ""});
    chooseSizeUpkeep();
    QCOMPARE(windows::frmSize::current(), first.data()); // the same one, as it stood
    QCOMPARE(box(*first, 1)->text(), QStringLiteral("x"));

    // Closed, it is gone; the next opening loads a new one.
    first->close();
    // Closing only schedules the deletion. The test does not return to the event loop here, so the
    // pending deletion is carried out explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(!windows::frmSize::current());
    QString error;
    // Added while no size window exists, so finding 95 in the next window's list shows that the
    // list was read anew.
    QVERIFY(h.db().insertMeasurementRow(QStringLiteral("95"), nullptr, &error));
    chooseSizeUpkeep();
    windows::frmSize* second = windows::frmSize::current();
    QVERIFY(second && second->isVisible());
    QCOMPARE(boxes(*second), Empty5);
    QCOMPARE(listed(*second).last(), QStringLiteral("95"));
}

void TestFrmSizeWindow::savedSizeShowsInTheMainWindow()
{
    // Needs the standard formats as well as the starting rows, because a format is selected in the
    // main window below.
    MainWindowHarness h(standardFormats(), OrderDbFixture::Seeded);
    windows::frmMain& main = h.window();
    QTest::mouseClick(h.control("Label0"), Qt::LeftButton);
    h.click("XPButton16");
    windows::frmSize* w = windows::frmSize::current();
    QVERIFY(w);
    type(*w, {"95", QStringLiteral("身长:95cm"), QStringLiteral("胸围:53cm"), "", ""});
    // Saved before the code is typed in the main window, so the text shown there can only come
    // from the new row.
    clickButton(control<windows::CommandButton>(*w, QStringLiteral("XPButton1")));

    main.selectFormat(2);                             // 童装吊牌
    h.control<QCheckBox>("Check5")->setChecked(true); // 身长
    // Sent as key strokes, as an operator would type, and without Enter: the typing alone must
    // bring up the size.
    QTest::keyClicks(h.sizeBox(0), QStringLiteral("95"));
    QVERIFY(h.control("Frame4")->isVisible());
    // Only the ticked 身长 appears, although 胸围 was saved too, and the text ends with its line
    // break.
    QCOMPARE(h.control<QLabel>("Label13")->text(), QStringLiteral("身长:95cm\n\r"));
}

QTEST_MAIN(TestFrmSizeWindow)
#include "test_frmsize_window.moc"
