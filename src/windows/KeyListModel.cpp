/*
 * Serves a KeyList to Qt views row by row and tells them of each change before and after making
 * it, since views keep their own record of the row count.
 */
#include "windows/KeyListModel.h"

namespace windows {

KeyListModel::KeyListModel(QObject* parent) : QAbstractListModel(parent) {}

void KeyListModel::setKeys(orders::KeyList keys)
{
    beginResetModel();
    m_keys = std::move(keys);
    endResetModel();
}

void KeyListModel::appendKey(QStringView key)
{
    const int row = int(m_keys.size());
    // The new row takes the old size as its number: 3 after rows 0 to 2.
    beginInsertRows(QModelIndex(), row, row);
    m_keys.append(key);
    endInsertRows();
}

int KeyListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_keys.size());
}

QVariant KeyListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_keys.size() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_keys.at(index.row()).toString();
}

} // namespace windows
