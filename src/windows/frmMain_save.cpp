// Save, save-as, delete, the required-field test and the price formatting.
#include "windows/frmMain.h"

#include "core/Blanks.h"
#include "core/MessageBoxService.h"
#include "core/ProgramState.h"
#include "orders/OrderLookupText.h"
#include "orders/OrderSave.h"
#include "orders/PriceFormat.h"
#include "orders/QuantityGrid.h"
#include "orders/RequiredFields.h"
#include "orders/SaveFailureText.h"
#include "tagprint/BarcodeData.h"
#include "windows/OrderRecordPanel.h"
#include "windows/QuantityGridPanel.h"

namespace windows {

namespace {

bool askYesNo(QWidget* parent, const QString& text)
{
    return core::msgBox(text, QStringLiteral("提示"), core::MsgButtons::YesNo, core::MsgIcon::None,
                        parent) == core::MsgAnswer::Yes;
}

} // namespace

QString frmMain::checkPrice(const QString& checkstr)
{
    return orders::formatPrice(checkstr);
}

// The silent form of the test: it moves the focus to the first missing field and returns false.
// saveOrder() makes the same test itself because it also needs the field's message.
bool frmMain::checkvalue()
{
    if (const auto missing = orders::firstMissingField(m_record->texts())) {
        m_record->focus(missing->field);
        return false;
    }
    return true;
}

void frmMain::saveOrder()
{
    if (const auto missing = orders::firstMissingField(m_record->texts())) {
        m_record->focus(missing->field);
        errorTip(missing->message, nullptr);
        return;
    }

    // Taken before the price is rewritten; the order to store is read again further down so that
    // it holds the formatted price.
    const orders::OrderTexts typed = m_record->texts();
    // Any style but 小吊 empties the remembered origin. This happens before the database is opened,
    // so it holds even when the save then fails.
    core::init::state().LastOrigin =
        typed.PrtStyle == QStringLiteral("小吊") ? core::trimBlanks(typed.chandi) : QString();

    // A database that failed at the load may have been put right since.
    QString error;
    if (!ensureDatabase(&error)) {
        errorTip(orders::saveReadFailureText(typed.SampleNo, error), nullptr);
        return;
    }

    // The formatted price goes into the panel first and is read back from there, so the screen and
    // the stored order agree.
    m_record->setPrice(checkPrice(typed.Price));

    orders::OrderTexts order = m_record->texts();
    // Only the copy to be stored is converted; the panel keeps its own text.
    order.Qua = orders::quaForStore(order.Qua);
    orders::GridTexts grid = m_grid->texts(orders::grid::currentExtents());
    grid.heldBack = orders::heldBackFor(m_grid->heldBack(), order.StyleNo);
    if (!orders::saveOrderRows(
            Adodc0(), order, grid, [this](const QString& q) { return askYesNo(this, q); },
            &error)) {
        errorTip(error, nullptr);
        return;
    }

    // The order was stored under the trimmed number: reload that one.
    m_record->setSampleNo(core::trimBlanks(m_record->sampleNo()));
    Text1_KeyDown(Qt::Key_Return);
}

// Prepares the form for a save under new numbers. Nothing is written to the database here: the
// prompts stand in the number fields until the operator types over them.
void frmMain::XPButton15_Click()
{
    m_record->setSampleNoShown(true);
    m_record->setSampleNo(QStringLiteral("请输入新Sample号："));
    m_record->setStyleNo(QStringLiteral("请输入新Style号："));
    m_record->focus(orders::OrderField::SampleNo);
    m_record->selectSampleNo(); // also when the focus was already there
    m_lookup->setShown(LookupLists::List::Samples, false);
    m_lookup->setShown(LookupLists::List::Styles, false);

    // resizeGrid() takes no argument, so the new extents have to be stored before it is called.
    orders::grid::storeExtents(orders::grid::saveAsExtents(
        orders::grid::currentExtents(), tagprint::isChildrenFormat(m_record->format())));
    resizeGrid();
}

// The form is cleared by newOrder() only after the rows are gone; a failure leaves the order on
// the screen.
void frmMain::XPButton19_Click()
{
    const QString sampleNo = m_record->sampleNo();
    const QString styleNo = m_record->styleNo();
    QString error;
    if (!ensureDatabase(&error)) {
        errorTip(orders::deleteFailureText(orders::DeleteStage::Main, sampleNo, styleNo, error),
                 nullptr);
        return;
    }
    if (!orders::deleteOrderRows(Adodc0(), sampleNo, styleNo, &error)) {
        errorTip(error, nullptr);
        return;
    }
    newOrder();
}

} // namespace windows
