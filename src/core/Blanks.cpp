/*
 * Cuts characters from both ends of a text by moving two indexes towards each other while a
 * predicate, chosen by the public function, calls the character blank.
 */
#include "core/Blanks.h"

namespace core {

namespace {

template <typename IsBlank> QString trimmed(const QString& text, IsBlank isBlank)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin))) {
        ++begin;
    }
    // Stopping at begin lets a text of blanks alone come out empty.
    while (end > begin && isBlank(text.at(end - 1))) {
        --end;
    }
    return text.mid(begin, end - begin);
}

} // namespace

QString trimBlanks(const QString& text)
{
    return trimmed(text, [](QChar c) { return c == QLatin1Char(' '); });
}

QString trimSpacesAndTabs(const QString& text)
{
    return trimmed(text, [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); });
}

} // namespace core
