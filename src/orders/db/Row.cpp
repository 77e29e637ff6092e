/*
 * Gives lenient access to the columns of one row. Reads by name go through indexOf to a position,
 * and reads by position end in value(int), so a missing column behaves like a NULL.
 */
#include "orders/db/Row.h"

namespace orders::db {

Row::Row(std::shared_ptr<const QStringList> names, QVariantList values)
    : m_names(std::move(names)), m_values(std::move(values))
{
}

const QStringList& Row::names() const
{
    // A default-built row has no name list; this empty one gives the reference something lasting
    // to refer to.
    static const QStringList none;
    return m_names ? *m_names : none;
}

int Row::indexOf(const QString& name) const
{
    const QStringList& all = names();
    // Stops at the shorter list, so a name without a value counts as missing. Of two equal names
    // the first wins.
    for (qsizetype i = 0; i < all.size() && i < m_values.size(); ++i) {
        if (all.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

QVariant Row::value(int position) const
{
    // The -1 of indexOf ends here too, which spares the named readers a test.
    if (position < 0 || position >= m_values.size())
        return {};
    return m_values.at(position);
}

QVariant Row::value(const QString& name) const
{
    return value(indexOf(name));
}

bool Row::isNull(int position) const
{
    return !value(position).isValid();
}

bool Row::isNull(const QString& name) const
{
    return isNull(indexOf(name));
}

QString Row::text(int position) const
{
    const QVariant v = value(position);
    return v.isValid() ? v.toString() : QString();
}

QString Row::text(const QString& name) const
{
    return text(indexOf(name));
}

double Row::number(int position) const
{
    const QVariant v = value(position);
    return v.isValid() ? v.toDouble() : 0.0;
}

double Row::number(const QString& name) const
{
    return number(indexOf(name));
}

qint64 Row::recNo() const
{
    return value(0).toLongLong();
}

} // namespace orders::db
