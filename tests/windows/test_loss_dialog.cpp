/*
 * Drives windows::Dialog with simulated mouse and key events, then reads the outcome from LossMode
 * in the shared program state. Ticking an option leaves LossMode alone; OK writes the mode of the
 * ticked option, Cancel writes 0 and the close box keeps the old value. The _data slots supply the
 * rows, and a fresh dialog is built for each row. The last test goes through Dialog::run instead,
 * whose modal loop has to be ended by a callback queued beforehand.
 */
#include "core/ProgramState.h"
#include "support/ScriptedMessageBoxes.h"
#include "windows/Dialog.h"
#include "windows/Twips.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

// The order source dialog of an order-workbook import.
class TestLossDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // LossMode lives in state that outlasts a single test. Qt Test calls this before each data
    // row, so a mode written by one row cannot leak into the next.
    void init() { core::init::resetState(); }
    void cleanup() { core::init::resetState(); }

    void layout();
    void okSetsTheMode_data();
    void okSetsTheMode();
    void cancelAndCloseBox_data();
    void cancelAndCloseBox();
    void enterAndEscPressNothing_data();
    void enterAndEscPressNothing();
    void runIsModalOverItsOwner();

private:
    ScriptedMessageBoxes m_boxes; // none expected
};

namespace {

template <typename T = QRadioButton> T* child(const QWidget& dialog, const char* name)
{
    // qFatal ends the whole run, so callers may use the returned pointer without a check.
    T* found = dialog.findChild<T*>(QLatin1String(name));
    if (!found) {
        qFatal("no control %s", name);
    }
    return found;
}

// Ticks an option by a click on its circle.
void tick(QRadioButton* option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    // A failed check returns from this helper alone; the calling test carries on with the failure
    // recorded.
    QVERIFY(option->isChecked());
}

} // namespace

void TestLossDialog::layout()
{
    windows::Dialog d;
    QCOMPARE(d.windowTitle(), QStringLiteral("订单导入数量加损选择"));
    QCOMPARE(d.size(), QSize(windows::twips(3360), windows::twips(3045)));
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    QCOMPARE(d.minimumSize(), d.maximumSize());
    const Qt::WindowFlags flags = d.windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    int i = 0;
    for (const char* name : {"Option1", "Option2", "Option3", "Option4"}) {
        QRadioButton* option = child(d, name);
        QVERIFY(!option->isChecked());
        // The options stand 480 twips apart, with their tops at 360, 840, 1320 and 1800.
        QCOMPARE(option->geometry(), windows::twipsRect(600, 360 + 480 * i++, 1815, 495));
    }
    QCOMPARE(child(d, "Option1")->text(), QStringLiteral("工厂"));
    QCOMPARE(child(d, "Option4")->text(), QStringLiteral("洛棠"));
    auto* ok = child<QPushButton>(d, "OKButton");
    auto* cancel = child<QPushButton>(d, "CancelButton");
    QCOMPARE(ok->text(), QStringLiteral("确定"));
    QCOMPARE(cancel->text(), QStringLiteral("取消"));
    QCOMPARE(ok->geometry(), windows::twipsRect(360, 2520, 1215, 375));
    QCOMPARE(cancel->geometry(), windows::twipsRect(1800, 2520, 1215, 375));
    // QDialog presses a default or auto-default button on Enter, so both properties must be off
    // for enterAndEscPressNothing to hold.
    for (QPushButton* button : {ok, cancel}) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
}

void TestLossDialog::okSetsTheMode_data()
{
    QTest::addColumn<QString>("option"); // empty: none ticked
    QTest::addColumn<int>("mode");
    QTest::newRow("none ticked") << "" << 0;
    // The mode is not simply the option's number: the first two options share 1, while the others
    // give 3 and 4.
    QTest::newRow("工厂") << "Option1" << 1;
    QTest::newRow("外发") << "Option2" << 1;
    QTest::newRow("柯岩坊") << "Option3" << 3;
    QTest::newRow("洛棠") << "Option4" << 4;
}

void TestLossDialog::okSetsTheMode()
{
    QFETCH(QString, option);
    QFETCH(int, mode);
    windows::Dialog d;
    d.show();
    if (!option.isEmpty()) {
        tick(child(d, qPrintable(option)));
    }
    QTest::mouseClick(child<QPushButton>(d, "OKButton"), Qt::LeftButton);
    QCOMPARE(int(core::init::state().LossMode), mode);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void TestLossDialog::cancelAndCloseBox_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<int>("mode"); // from LossMode 4
    QTest::newRow("cancel") << false << 0;
    QTest::newRow("close box") << true << 4;
}

void TestLossDialog::cancelAndCloseBox()
{
    QFETCH(bool, closeBox);
    QFETCH(int, mode);
    // Starting from 4 and ticking the option for 3 keeps the outcomes apart: 0 means Cancel
    // cleared the mode, 4 means it was left alone, and 3 would mean the tick had been stored.
    core::init::state().LossMode = 4;
    windows::Dialog d;
    d.show();
    tick(child(d, "Option3"));
    if (closeBox) {
        QVERIFY(d.close());
    } else {
        QTest::mouseClick(child<QPushButton>(d, "CancelButton"), Qt::LeftButton);
    }
    QVERIFY(!d.isVisible());
    QCOMPARE(int(core::init::state().LossMode), mode);
}

void TestLossDialog::enterAndEscPressNothing_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    // Three focus targets times three keys gives nine rows. Key_Return is the main key and
    // Key_Enter the keypad one, which Qt reports separately.
    for (const char* focus : {"OKButton", "CancelButton", "Option4"}) {
        QTest::addRow("Enter on %s", focus) << focus << int(Qt::Key_Return);
        QTest::addRow("keypad Enter on %s", focus) << focus << int(Qt::Key_Enter);
        QTest::addRow("Esc on %s", focus) << focus << int(Qt::Key_Escape);
    }
}

void TestLossDialog::enterAndEscPressNothing()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    // With 1 stored and Option4 ticked, a pressed OK would leave 4 and a pressed Cancel 0, so a
    // remaining 1 shows that neither button reacted.
    core::init::state().LossMode = 1;
    windows::Dialog d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    tick(child(d, "Option4"));
    QWidget* target = d.findChild<QWidget*>(focus);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    QVERIFY(d.isVisible());
    QCOMPARE(int(core::init::state().LossMode), 1);
}

void TestLossDialog::runIsModalOverItsOwner()
{
    QWidget owner;
    owner.setGeometry(100, 80, 776, 428);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    // Acts on the dialog from inside its modal loop, then ends it with OK;
    // what it saw is checked once the loop is over.
    QString name;
    bool modal = false;
    // A start value far off centre fails the final check if the callback never gets to measure the
    // dialog.
    QPoint offCentre(-1000, -1000);
    // Queued before run() blocks, this fires once the modal loop turns. The locals captured by
    // reference outlive it, because run() returns only after the loop. A QVERIFY in here would
    // leave just the lambda, before the OK click that ends the loop.
    QTimer::singleShot(0, this, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        if (!shown) {
            return;
        }
        name = shown->objectName();
        modal = shown->isModal();
        offCentre = shown->geometry().center() - owner.geometry().center();
        auto* option = child(*shown, "Option3");
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        QTest::mouseClick(child<QPushButton>(*shown, "OKButton"), Qt::LeftButton);
    });
    windows::Dialog::run(&owner);
    QCOMPARE(name, QStringLiteral("Dialog"));
    QVERIFY(modal);
    // Halving odd sizes can shift a centre by a pixel, so one pixel off in both directions, a
    // length of 2, still passes.
    QVERIFY2(offCentre.manhattanLength() <= 2, "centred on its owner");
    QCOMPARE(int(core::init::state().LossMode), 3);
}

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after the
// definition.
QTEST_MAIN(TestLossDialog)
#include "test_loss_dialog.moc"
