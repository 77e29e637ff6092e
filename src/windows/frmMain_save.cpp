// Save, save-as, delete, the required-field test and the price formatting.
#include "core/Blanks.h"
#include "windows/frmMain.h"

#include "core/MessageBoxService.h"
#include "core/ProgramState.h"
#include "orders/OrderLookupText.h"
#include "orders/OrderSave.h"
#include "orders/PriceFormat.h"
#include "orders/QuantityGrid.h"
#include "orders/SaveFailureText.h"
#include "orders/db/KeyText.h"
#include "windows/QuantityGridPanel.h"
#include "windows/TextBox.h"

#include <QComboBox>
#include <QPlainTextEdit>

#include <algorithm>

namespace windows {

namespace {

struct RequiredField
{
    QWidget* control;
    QString text;
    const char* message;
};

// The six required fields in the order they are tested.
QList<RequiredField> requiredFields(const frmMain& w)
{
    return {{w.Text1, w.Text1->text(), "请输入Sample NO"},
            {w.Combo1, w.Combo1->currentText(), "请选择吊牌格式"},
            {w.Text2, w.Text2->text(), "请输入Style NO"},
            {w.Text4, w.Text4->text(), "请输入Style Name"},
            {w.Text3, w.Text3->text(), "请输入Price"},
            {w.Text16, w.Text16->text(), "请输入产地"}};
}

const RequiredField* firstBlank(const QList<RequiredField>& fields)
{
    for (const RequiredField& f : fields) {
        if (core::trimBlanks(f.text).isEmpty())
            return &f;
    }
    return nullptr;
}

bool askYesNo(QWidget* parent, const QString& text)
{
    return core::msgBox(text, QStringLiteral("提示"), core::MsgButtons::YesNo,
                        core::MsgIcon::Question, parent) == core::MsgAnswer::Yes;
}

} // namespace

QString frmMain::checkPrice(const QString& checkstr)
{
    return orders::formatPrice(checkstr);
}

bool frmMain::checkvalue()
{
    const QList<RequiredField> fields = requiredFields(*this);
    if (const RequiredField* blank = firstBlank(fields)) {
        moveFocus(blank->control);
        return false;
    }
    return true;
}

void frmMain::saveOrder()
{
    const QList<RequiredField> fields = requiredFields(*this);
    if (const RequiredField* blank = firstBlank(fields)) {
        errorTip(QString::fromUtf8(blank->message), blank->control);
        return;
    }

    core::init::state().LastOrigin = Combo1->currentText() == QStringLiteral("小吊")
                                         ? core::trimBlanks(Text16->text())
                                         : QString();

    // A database that failed at the load may have been put right since.
    QString error;
    if (!ensureDatabase(&error)) {
        errorTip(orders::saveReadFailureText(Text1->text(), error), nullptr);
        return;
    }

    Text3->setText(checkPrice(Text3->text()));

    const orders::OrderTexts order{Text1->text(),
                                   Text2->text(),
                                   Text4->text(),
                                   Text3->text(),
                                   orders::quaForStore(Text14->toPlainText()),
                                   Combo1->currentText(),
                                   Text16->text(),
                                   showsize->text()};
    if (!orders::saveOrderRows(
            Adodc0(), order, m_grid->texts(orders::grid::currentExtents()),
            [this](const QString& q) { return askYesNo(this, q); }, &error)) {
        errorTip(error, nullptr);
        return;
    }

    // The order was stored under the trimmed number: reload that one.
    Text1->setText(core::trimBlanks(Text1->text()));
    Text1_KeyDown(Qt::Key_Return);
}

void frmMain::XPButton15_Click()
{
    Text1->show();
    Text1->setText(QStringLiteral("请输入新Sample号："));
    Text2->setText(QStringLiteral("请输入新Style号："));
    moveFocus(Text1);
    Text1->selectAll(); // also when the focus was already there
    m_lookup->setShown(LookupLists::List::Samples, false);
    m_lookup->setShown(LookupLists::List::Styles, false);

    orders::grid::Extents e = orders::grid::currentExtents();
    if (!Combo1->currentText().contains(QStringLiteral("童装"))) {
        e.sizeMax = 0;
        e.sizeOld = -1;
    } else {
        // Every shown header keeps its text, also one just added with "+".
        e.sizeOld = e.sizeMax;
    }
    e.colorMax = 0;
    e.colorOld = -1;
    orders::grid::storeExtents(e);
    resizeGrid();
}

void frmMain::XPButton19_Click()
{
    QString error;
    if (!ensureDatabase(&error)) {
        errorTip(orders::deleteFailureText(orders::DeleteStage::Main, Text1->text(), Text2->text(),
                                           error),
                 nullptr);
        return;
    }
    if (!orders::deleteOrderRows(Adodc0(), Text1->text(), Text2->text(), &error)) {
        errorTip(error, nullptr);
        return;
    }
    newOrder();
}

} // namespace windows
