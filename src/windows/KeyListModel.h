#pragma once

#include "orders/KeyList.h"

#include <QAbstractListModel>

namespace windows {

// The entries of a look-up list for its combo box: the texts held once in a
// KeyList, read only, replaced as a whole.
class KeyListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit KeyListModel(QObject* parent);

    const orders::KeyList& keys() const { return m_keys; }
    void setKeys(orders::KeyList keys);
    // Adds one entry at the end; the rows before it stay as they are.
    void appendKey(QStringView key);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    orders::KeyList m_keys;
};

} // namespace windows
