#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace orders::db {

// One row of a selection. Columns by position (from 0, as the table's
// column order) or by name, names matched without regard to case. NULL
// stays apart from the empty text: isNull() tells them apart, text() reads
// a NULL as "" for the readers that want that.
class Row
{
public:
    Row() = default;
    Row(std::shared_ptr<const QStringList> names, QVariantList values);

    int size() const { return static_cast<int>(m_values.size()); }
    const QStringList& names() const;

    // -1 when the row has no such column.
    int indexOf(const QString& name) const;

    // An invalid QVariant for NULL and for a column the row lacks.
    QVariant value(int position) const;
    QVariant value(const QString& name) const;
    bool isNull(int position) const;
    bool isNull(const QString& name) const;

    // The column as text; NULL and a missing column give "".
    QString text(int position) const;
    QString text(const QString& name) const;

    // The column as a number; NULL and a missing column give 0.
    double number(int position) const;
    double number(const QString& name) const;

    // Column 0, the record number.
    qint64 recNo() const;

private:
    std::shared_ptr<const QStringList> m_names;
    QVariantList m_values;
};

using Rows = QList<Row>;

} // namespace orders::db
