#pragma once

#include "orders/db/OrderDatabase.h"

#include <QObject>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QEvent;
class QWidget;

namespace windows {

class KeyListModel;

// The query mode's look-up lists, every sample number (over the sample
// number box) and every style number (over the style number box), with the
// type-ahead, and the two boxes that choose the size order of a look-up
// (升序/降序, 字母/数字). The lists are hidden at the load.
class LookupLists : public QObject
{
    Q_OBJECT

public:
    enum class List
    {
        Samples,
        Styles
    };

    explicit LookupLists(QWidget* window);

    void setShown(List which, bool shown);

    QString text(List which) const;
    // Empties the box's text; its change handling runs when the text was
    // not empty already.
    void clearText(List which);
    // Replaces the entries quietly: nothing selected, the text left empty.
    void setEntries(List which, const QStringList& entries);
    // Adds one entry at the end, as quietly; the import adds each sample so,
    // without copying the whole list every time.
    void appendEntry(List which, const QString& entry);
    // The same from Main's key column (sample or style numbers in the query
    // mode's order). On a failed read the list is left empty.
    bool fillFromDatabase(List which, orders::db::OrderDatabase& db, QString* error);
    QStringList entries(List which) const;
    // The type-ahead's search of the box's list for its text, in place.
    int findTyped(List which) const;
    // Opens the list for the type-ahead when the typed text `found` an entry
    // and the operator is typing in the box: not while the list is open.
    void offerList(List which, bool found);

    orders::db::SizeOrder sizeOrder() const;
    // The sort boxes' captions flip at each click: 升序/降序, 字母/数字.
    void switchDirectionCaption();
    void switchKindCaption();

Q_SIGNALS:
    // A pick from a list raises only these, never the text change below.
    void samplePicked();
    void stylePicked();
    // Keys typed to a list's box; Enter goes no further.
    void sampleKeyPressed(int key);
    void styleKeyPressed(int key);
    // The operator edited the text, or code emptied it (clearText).
    void sampleTextChanged();
    void styleTextChanged();
    void directionClicked();
    void kindClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* box(List which) const;
    KeyListModel* model(List which) const;

    QComboBox* Combo2 = nullptr;  // sample numbers
    QComboBox* Combo3 = nullptr;  // style numbers
    QCheckBox* Check8 = nullptr;  // 升序 / 降序
    QCheckBox* Check10 = nullptr; // 字母 / 数字
    KeyListModel* m_samples = nullptr;
    KeyListModel* m_styles = nullptr;
};

} // namespace windows
