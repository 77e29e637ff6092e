/*
 * Treats a text as fields between separators, to find one, fetch one, count them or join a run of
 * them again. The functions share one split, which gives no fields for an empty text where
 * QString::split would give one empty field.
 */
#include "core/Fields.h"

#include "core/NumberPrefix.h"

#include <QStringList>

namespace core::Load {

namespace {

QStringList splitFields(const QString& text, const QString& separator)
{
    if (text.isEmpty()) {
        return {};
    }
    if (separator.isEmpty()) {
        return {text};
    }
    return text.split(separator);
}

} // namespace

int fieldIndex(const QString& text, const QString& separator, const QString& sought)
{
    if (separator.isEmpty()) {
        return -1;
    }
    // The last match counts: "a" in "a,b,a" gives 2.
    return int(splitFields(text, separator).lastIndexOf(sought));
}

QVariant fieldAt(const QString& text, const QString& separator, int index, bool asNumber)
{
    if (text.isEmpty() || separator.isEmpty()) {
        return QString();
    }
    const QStringList fields = splitFields(text, separator);
    // A negative index asks for the number of fields.
    if (index < 0) {
        return int(fields.size());
    }
    const QString field = index < fields.size() ? fields[index] : QString();
    if (asNumber) {
        return core::numberPrefix(field);
    }
    return field;
}

QString joinFields(const QString& text, const QString& separator, int start,
                   std::optional<int> count)
{
    const QStringList fields = splitFields(text, separator);
    const int n = int(fields.size());
    QStringList taken;
    for (int i = qMax(start, 0); i < n; ++i) {
        // A given count also stops at n - 1 fields: "a,b,c" from 0 with count 3 gives "a,b",
        // without a count the whole text.
        if (count && (int(taken.size()) >= *count || int(taken.size()) >= n - 1)) {
            break;
        }
        taken.append(fields[i]);
    }
    return taken.join(separator);
}

} // namespace core::Load
