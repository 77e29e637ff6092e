#include "core/MessageBoxService.h"
#include "desktop/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTest>
#include <QTimer>

#include <functional>

Q_DECLARE_METATYPE(core::MsgButtons)
Q_DECLARE_METATYPE(core::MsgAnswer)

// The program's message box answerer: QMessageBox with Qt's Chinese texts,
// answered from inside its own event loop the way an operator would.
class TestMessageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void escapeAndCloseBox_data();
    void escapeAndCloseBox();
    void chineseButtons_data();
    void chineseButtons();
    void chineseTextBoxMenu();

private:
    // Shows a box with `buttons` and runs `act` on it once it is up.
    core::MsgAnswer showAnd(core::MsgButtons buttons, std::function<void(QMessageBox*)> act);
    bool m_acted = false;
};

void TestMessageBox::init()
{
    desktop::installDialogs();
    m_acted = false;
}

void TestMessageBox::cleanup()
{
    core::MessageBoxService::clearAnswerer();
}

core::MsgAnswer TestMessageBox::showAnd(core::MsgButtons buttons,
                                        std::function<void(QMessageBox*)> act)
{
    // The box's exec() shows it before its loop runs this.
    QTimer::singleShot(0, this, [this, act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return; // the box would wait for ever: the test run's timeout tells
        }
        m_acted = true;
        act(box);
    });
    return core::msgBox(QStringLiteral("A1已经存在，是否修改"), QStringLiteral("提示"), buttons);
}

namespace {

// Puts icons on dialog buttons, as the X11 desktop's style does (offscreen's
// does not).
class ButtonIconStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

void pressEscape(QMessageBox* box)
{
    QWidget* target = box->focusWidget() ? box->focusWidget() : box;
    QTest::keyClick(target, Qt::Key_Escape);
}

} // namespace

void TestMessageBox::escapeAndCloseBox_data()
{
    QTest::addColumn<core::MsgButtons>("buttons");
    QTest::addColumn<bool>("stays"); // Escape and the close box leave it up
    QTest::addColumn<core::MsgAnswer>("escapeAnswer");

    QTest::newRow("yes/no must be answered")
        << core::MsgButtons::YesNo << true << core::MsgAnswer::Yes;
    QTest::newRow("OK alone: Escape is OK") << core::MsgButtons::Ok << false << core::MsgAnswer::Ok;
    QTest::newRow("with cancel: Escape is cancel")
        << core::MsgButtons::YesNoCancel << false << core::MsgAnswer::Cancel;
}

void TestMessageBox::escapeAndCloseBox()
{
    QFETCH(core::MsgButtons, buttons);
    QFETCH(bool, stays);
    QFETCH(core::MsgAnswer, escapeAnswer);

    bool upAfterEscape = false;
    bool closed = true;
    const core::MsgAnswer answer = showAnd(buttons, [&](QMessageBox* box) {
        pressEscape(box);
        upAfterEscape = box->isVisible();
        if (!upAfterEscape) {
            return;
        }
        closed = box->close();
        // Still up: the operator answers with a button.
        if (box->isVisible()) {
            box->button(QMessageBox::Yes)->click();
        }
    });
    QVERIFY(m_acted);
    QCOMPARE(upAfterEscape, stays);
    if (stays) {
        QCOMPARE(closed, false);
    }
    QCOMPARE(answer, escapeAnswer);
}

void TestMessageBox::chineseButtons_data()
{
    QTest::addColumn<core::MsgButtons>("buttons");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("yes/no") << core::MsgButtons::YesNo << QStringList{"是", "否"};
    QTest::newRow("OK") << core::MsgButtons::Ok << QStringList{"确定"};
    QTest::newRow("OK/cancel") << core::MsgButtons::OkCancel << QStringList{"确定", "取消"};
}

void TestMessageBox::chineseButtons()
{
    QFETCH(core::MsgButtons, buttons);
    QFETCH(QStringList, texts);

    QApplication::setStyle(new ButtonIconStyle); // the application owns it
    QStringList shown;
    bool icons = false;
    showAnd(buttons, [&](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons()) {
            icons = icons || !b->icon().isNull();
            // Mnemonics as "是(&Y)": the words before them.
            shown << b->text().section(QLatin1Char('('), 0, 0);
        }
        box->buttons().first()->click();
    });
    QVERIFY(m_acted);
    QVERIFY(!icons);
    shown.sort();
    texts.sort();
    QCOMPARE(shown, texts);
}

void TestMessageBox::chineseTextBoxMenu()
{
    QLineEdit box;
    box.setText(QStringLiteral("A1"));
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList items;
    for (const QAction* a : menu->actions()) {
        if (!a->isSeparator()) {
            items << a->text().section(QLatin1Char('('), 0, 0);
        }
    }
    QVERIFY2(items.contains(QStringLiteral("复制")), qPrintable(items.join(' ')));
    QVERIFY2(items.contains(QStringLiteral("粘贴")), qPrintable(items.join(' ')));
}

QTEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
