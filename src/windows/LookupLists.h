#pragma once

#include "orders/db/OrderDatabase.h"

#include <QObject>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QEvent;
class QWidget;

namespace windows {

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
    // Empties the box's text; its change handling runs.
    void clearText(List which);
    // Replaces the entries quietly: nothing selected, the text left empty.
    void setEntries(List which, const QStringList& entries);
    QStringList entries(List which) const;
    // Opens the list for the type-ahead when the typed text `found` an entry
    // and the operator is typing in the box: not after a pick from the list,
    // nor while the list is open.
    void offerList(List which, bool found);

    orders::db::SizeOrder sizeOrder() const;
    // The sort boxes' captions flip at each click: 升序/降序, 字母/数字.
    void switchDirectionCaption();
    void switchKindCaption();

Q_SIGNALS:
    void samplePicked();
    void stylePicked();
    // Keys typed to a list's box; Enter goes no further.
    void sampleKeyPressed(int key);
    void styleKeyPressed(int key);
    void sampleTextChanged();
    void styleTextChanged();
    void directionClicked();
    void kindClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* box(List which) const;

    QComboBox* Combo2 = nullptr;  // sample numbers
    QComboBox* Combo3 = nullptr;  // style numbers
    QCheckBox* Check8 = nullptr;  // 升序 / 降序
    QCheckBox* Check10 = nullptr; // 字母 / 数字
};

} // namespace windows
