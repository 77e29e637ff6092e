/*
 * Turns the count's text into a bounded number, then reads that many numbered keys into a list
 * whose indexes are those same numbers.
 */
#include "core/TagFormatTable.h"

#include "core/ProfileFile.h"
#include "core/Settings.h"

namespace core::init {

namespace {

const QString kSection = QStringLiteral("格式");

} // namespace

std::int16_t tagFormatCount(const QString& text)
{
    // Five digits make at most 99999, so the int below cannot overflow; the 32767 limit is applied
    // at the end.
    if (text.isEmpty() || text.size() > 5) {
        return 0;
    }
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return 0;
        }
        value = value * 10 + (c.unicode() - '0');
    }
    return value <= 32767 ? std::int16_t(value) : std::int16_t(0);
}

QList<TagFormat> readTagFormats(const core::Load::ProfileFile& profile, std::int16_t count)
{
    QList<TagFormat> rows;
    rows.reserve(qMax<int>(count, 0) + 1);
    rows.append(TagFormat{});
    // An int counter can step past a count of 32767 and end the loop.
    for (int i = 1; i <= count; ++i) {
        const QString number = QString::number(i);
        rows.append(TagFormat{number, core::Load::readIni(profile, kSection, number)});
    }
    return rows;
}

} // namespace core::init
