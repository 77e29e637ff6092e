/*
 * Runs a workbook import on the GUI thread and is itself the target the import functions write
 * into, passing orders, sizes, colours and quantities on to the form. When the form refuses an
 * order, waitAndSave() spins a nested event loop so that the operator can correct it; a focus
 * change, Enter or stop() ends that loop and the order is checked again. Once set, m_stop stays
 * set and makes waitAndSave() and progress() return false. endImport() clears up whether or not
 * the book could be read.
 */
#include "windows/ImportRun.h"

#include "core/Blanks.h"
#include "core/ProgramState.h"
#include "import/FreeXlWorkbook.h"
#include "import/OrderBookImport.h"
#include "import/SmallTagImport.h"
#include "orders/OrderLookupText.h"
#include "orders/QuantityGrid.h"
#include "windows/ImportControls.h"
#include "windows/LookupLists.h"
#include "windows/OrderRecordPanel.h"
#include "windows/QuantityGridPanel.h"
#include "windows/frmMain.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>

namespace windows {

ImportRun::ImportRun(frmMain& form, ImportControls& controls,
                     std::unique_ptr<import::WorkbookReader> book)
    : m_form(form), m_controls(controls), m_book(std::move(book))
{
    // Leaving a field of the form may mean that it has been filled in, so the order is checked
    // again. Focus leaving a widget of another window does not count, and old is null when no
    // widget had the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        if (m_wait) {
            placeBar();
        }
        if (old && old->window() == &m_form) {
            wake();
        }
    });
    // Installed on the application, so Enter is seen whichever field of the form has the focus.
    qApp->installEventFilter(this);
}

ImportRun::~ImportRun()
{
    qApp->removeEventFilter(this);
}

bool ImportRun::eventFilter(QObject* watched, QEvent* event)
{
    if (m_wait && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key events also pass through window objects that are not widgets; the cast gives null
        // for those and they are skipped.
        auto* widget = qobject_cast<QWidget*>(watched);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && widget &&
            widget->window() == &m_form) {
            // After the field has had its Enter.
            QMetaObject::invokeMethod(this, &ImportRun::wake, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

// m_wait is set only while waitAndSave() is waiting, so a wake at another time, such as a queued
// one that arrives late, does nothing.
void ImportRun::wake()
{
    if (m_wait) {
        m_wait->quit();
    }
}

// The flag alone would go unnoticed during a wait; waking the loop makes waitAndSave() look at it
// at once.
void ImportRun::stop()
{
    m_stop = true;
    wake();
}

void ImportRun::run(Layout layout, const std::function<int(int)>& allowance)
{
    core::init::ProgramState& s = core::init::state();
    m_controls.startProgress();
    // Lets the window draw the bar before the reading occupies the thread.
    QCoreApplication::processEvents();

    // A workbook that cannot be read is told once the import has ended.
    QString error;
    if (m_book->open(s.OrderFile, &error)) {
        // The sample list is emptied only once the book is open, so a failed open does not clear
        // it here. startOrder() then fills it again, order by order.
        if (layout == Layout::SmallTag) {
            m_form.lookupLists().setEntries(LookupLists::List::Samples, {});
        }
        // The allowance applies to the order-book layout only; the small-tag import does not
        // receive it.
        const import::WalkResult result = layout == Layout::SmallTag
                                              ? import::importSmallTag(*m_book, *this)
                                              : import::importOrderBook(*m_book, *this, allowance);
        if (result.end == import::WalkResult::End::Unreadable) {
            error = import::workbookFailureText(s.OrderFile, result.cause);
        }
    }
    endImport();
    if (!error.isEmpty()) {
        m_form.errorTip(error, nullptr);
    }
}

void ImportRun::endImport()
{
    m_book->close();
    m_controls.endProgress();
    core::init::state().LastOrigin.clear();
    m_form.newOrder();
    m_form.lookupLists().setShown(LookupLists::List::Samples, true);
}

void ImportRun::startOrder(const import::ImportedOrder& order)
{
    m_form.newOrder();
    // Picks the last format: with 5 formats the index is 4.
    m_form.selectFormat(m_form.record().formatCount() - 1);
    if (!order.sampleNo.isEmpty()) {
        m_form.lookupLists().appendEntry(LookupLists::List::Samples, order.sampleNo);
    }
    OrderRecordPanel& record = m_form.record();
    record.setSampleNo(order.sampleNo);
    record.setStyleNo(order.styleNo);
    record.setStyleName(order.styleName);
    record.setPrice(order.price);
    // Goes through setQuality(), so that the text is converted for the box.
    setQuality(order.quality);
}

QString ImportRun::quality() const
{
    // Reading converts the box's text with quaForStore() and setQuality() converts with
    // quaForBox(), so the import works with the stored form and the screen with the other.
    return orders::quaForStore(m_form.record().texts().Qua);
}

void ImportRun::setQuality(const QString& text)
{
    m_form.record().setQuality(orders::quaForBox(text));
}

void ImportRun::setOrigin(const QString& text)
{
    m_form.record().setOrigin(text);
}

int ImportRun::sizeMax() const
{
    // Asked afresh at each call, not kept from the start of the import, because the import can add
    // columns and rows.
    return orders::grid::currentExtents().sizeMax;
}

int ImportRun::colorMax() const
{
    return orders::grid::currentExtents().colorMax;
}

QString ImportRun::size(int column) const
{
    return m_form.grid().size(column);
}

QString ImportRun::color(int row) const
{
    return m_form.grid().color(row);
}

void ImportRun::setSize(int column, const QString& text)
{
    m_form.grid().setSize(column, text);
}

void ImportRun::setColor(int row, const QString& text)
{
    m_form.grid().setColor(row, text);
}

void ImportRun::setQuantity(int row, int column, const QString& text)
{
    m_form.grid().setCell(row, column, text);
}

void ImportRun::addSizeColumn()
{
    m_form.addSizeColumn();
}

void ImportRun::addColorRow()
{
    m_form.addColorRow();
}

// The bar lies over the sample number box: while the operator has to fill
// that box, or is in it, the bar steps aside.
void ImportRun::placeBar()
{
    const QWidget* focus = QApplication::focusWidget();
    // The sample number box is recognised by its place: a direct child of the form whose top left
    // corner is sampleNoPlace().
    const bool inSampleNo = focus && focus->parentWidget() == &m_form &&
                            focus->geometry().topLeft() == m_form.record().sampleNoPlace();
    // A number made of blanks alone counts as missing.
    const bool blank = core::trimBlanks(m_form.record().sampleNo()).isEmpty();
    m_controls.stepAside(inSampleNo || blank);
}

bool ImportRun::waitAndSave()
{
    // An order that passes at once never waits. After each wake the form is checked again, and a
    // refusal starts another wait with a new loop.
    while (!m_stop && !m_form.checkvalue()) {
        placeBar();
        QEventLoop loop;
        // Set before exec(), because the handlers find the loop through this pointer, and cleared
        // before the local loop is destroyed, so that no later wake() reaches a dead object.
        m_wait = &loop;
        loop.exec();
        m_wait = nullptr;
    }
    m_controls.stepAside(false);
    // A stop during the wait leaves the order unsaved.
    if (m_stop) {
        return false;
    }
    m_form.saveOrder();
    // A stop that arrives during the save still ends the import, although this order has been
    // handed over for saving.
    return !m_stop;
}

bool ImportRun::progress(int done, int total)
{
    // Events come first, so a stop triggered by them is already seen in this call's answer. The
    // new fill width is painted when events are next handled.
    QCoreApplication::processEvents();
    m_controls.setProgress(done, total);
    return !m_stop;
}

} // namespace windows
