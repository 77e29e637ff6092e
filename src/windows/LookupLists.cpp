#include "windows/LookupLists.h"

#include "orders/OrderLookupText.h"
#include "orders/TypeAhead.h"
#include "windows/KeyListModel.h"
#include "windows/Twips.h"
#include "windows/TypeAheadKeys.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>

namespace windows {

namespace {

// A sort box's caption: the other of its two.
void switchCaption(QCheckBox* box, const QString& first, const QString& second)
{
    box->setText(box->text() == first ? second : first);
}

} // namespace

LookupLists::LookupLists(QWidget* window)
{
    Combo2 = placeControl<QComboBox>(window, "Combo2", {6240, 720, 2175, 300});
    Combo3 = placeControl<QComboBox>(window, "Combo3", {1800, 1320, 1815, 300});
    m_samples = new KeyListModel(Combo2);
    m_styles = new KeyListModel(Combo3);
    Combo2->setModel(m_samples);
    Combo3->setModel(m_styles);
    for (QComboBox* list : {Combo2, Combo3}) {
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->setCompleter(nullptr); // the type-ahead is the window's own
        // A list may hold every order: nothing may measure each entry.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        if (auto* view = qobject_cast<QListView*>(list->view()))
            view->setUniformItemSizes(true);
    }
    Combo3->setEditText(QStringLiteral("Combo3"));
    Check8 =
        placeControl<QCheckBox>(window, "Check8", {3000, 2520, 735, 255}, QStringLiteral("升序"));
    Check10 =
        placeControl<QCheckBox>(window, "Check10", {3720, 2520, 735, 255}, QStringLiteral("字母"));

    connect(Combo2, &QComboBox::activated, this, &LookupLists::samplePicked);
    connect(Combo3, &QComboBox::activated, this, &LookupLists::stylePicked);
    // Only an edit of the text is a change: a pick sets the text too, and
    // raises the pick alone.
    connect(Combo2->lineEdit(), &QLineEdit::textEdited, this, &LookupLists::sampleTextChanged);
    connect(Combo3->lineEdit(), &QLineEdit::textEdited, this, &LookupLists::styleTextChanged);
    for (QComboBox* list : {Combo2, Combo3}) {
        list->installEventFilter(this);
        list->lineEdit()->installEventFilter(this);
    }
    connect(Check8, &QCheckBox::toggled, this, &LookupLists::directionClicked);
    connect(Check10, &QCheckBox::toggled, this, &LookupLists::kindClicked);

    // As the load leaves them.
    Combo2->hide();
    Combo3->hide();
}

QComboBox* LookupLists::box(List which) const
{
    return which == List::Samples ? Combo2 : Combo3;
}

void LookupLists::setShown(List which, bool shown)
{
    box(which)->setVisible(shown);
}

QString LookupLists::text(List which) const
{
    return box(which)->currentText();
}

KeyListModel* LookupLists::model(List which) const
{
    return which == List::Samples ? m_samples : m_styles;
}

void LookupLists::clearText(List which)
{
    QComboBox* list = box(which);
    if (list->currentText().isEmpty()) {
        return;
    }
    list->setEditText(QString());
    Q_EMIT(which == List::Samples ? sampleTextChanged() : styleTextChanged());
}

namespace {

// After new entries: nothing selected, the text empty, nothing raised.
void leaveUnselected(QComboBox* list)
{
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(-1);
    list->setEditText(QString());
}

// Swaps in the new entries without selecting one or changing the text.
void replaceEntries(QComboBox* list, KeyListModel* model, orders::KeyList keys)
{
    const QSignalBlocker quiet(list);
    keys.squeeze();
    model->setKeys(std::move(keys));
    leaveUnselected(list);
}

} // namespace

void LookupLists::setEntries(List which, const QStringList& entries)
{
    orders::KeyList keys;
    for (const QString& entry : entries) {
        keys.append(entry);
    }
    replaceEntries(box(which), model(which), std::move(keys));
}

void LookupLists::appendEntry(List which, const QString& entry)
{
    QComboBox* list = box(which);
    {
        const QSignalBlocker quiet(list);
        model(which)->appendKey(entry);
    }
    leaveUnselected(list);
}

bool LookupLists::fillFromDatabase(List which, orders::db::OrderDatabase& db, QString* error)
{
    using Key = orders::db::OrderDatabase::MainKey;
    orders::KeyList keys;
    const bool read = db.mainKeys(
        which == List::Samples ? Key::SampleNo : Key::StyleNo,
        [&keys](QStringView text) { keys.append(text); }, error);
    if (!read) {
        keys.clear();
    }
    replaceEntries(box(which), model(which), std::move(keys));
    return read;
}

QStringList LookupLists::entries(List which) const
{
    return model(which)->keys().toStringList();
}

int LookupLists::findTyped(List which) const
{
    return orders::findTypeAhead(model(which)->keys(), text(which));
}

void LookupLists::offerList(List which, bool found)
{
    QComboBox* list = box(which);
    if (found && list->isVisible() && list->lineEdit() && list->lineEdit()->hasFocus() &&
        !list->view()->isVisible()) {
        TypeAheadKeys::openList(list);
    }
}

orders::db::SizeOrder LookupLists::sizeOrder() const
{
    return orders::db::sizeOrderFor(Check8->isChecked(), Check10->isChecked());
}

void LookupLists::switchDirectionCaption()
{
    switchCaption(Check8, QStringLiteral("升序"), QStringLiteral("降序"));
}

void LookupLists::switchKindCaption()
{
    switchCaption(Check10, QStringLiteral("字母"), QStringLiteral("数字"));
}

bool LookupLists::eventFilter(QObject* watched, QEvent* event)
{
    // Keys reach a list box itself (it holds the focus for its line edit) or,
    // sent on from its open list, the line edit.
    QComboBox* list = nullptr;
    if (watched == Combo2 || watched == Combo2->lineEdit()) {
        list = Combo2;
    } else if (watched == Combo3 || watched == Combo3->lineEdit()) {
        list = Combo3;
    }
    if (!list) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusOut) {
        // Leaving a box whose text is one of its entries would pick that
        // entry and run a look-up nobody asked for.
        const QSignalBlocker quiet(list);
        return watched->event(event);
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (list == Combo2) {
            Q_EMIT sampleKeyPressed(key);
        } else {
            Q_EMIT styleKeyPressed(key);
        }
        // The box would take Enter on an entry's text as a pick of it and
        // run the look-up a second time.
        if (orders::isEnterKey(key)) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace windows
