#include "core/CodeText.h"

#include <QList>

namespace core::Load {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// Part of s from the 1-based position a, at most n characters.
QString mid(const QString& s, int a, int n)
{
    if (n <= 0 || a < 1 || a > s.size()) {
        return {};
    }
    return s.mid(a - 1, n);
}

// 1-based positions of every separator, so that the n-th is found without
// scanning the text again (a long cell would take quadratic time otherwise).
QList<int> separatorPositions(const QString& text)
{
    QList<int> positions;
    for (int i = 0; i < text.size(); ++i) {
        if (!isAlnum(text[i])) {
            positions.append(i + 1);
        }
    }
    return positions;
}

// sepPos on the positions: 0 for n <= 0 or when there are fewer.
int nth(const QList<int>& positions, int n)
{
    return n >= 1 && n <= positions.size() ? positions[n - 1] : 0;
}

} // namespace

bool isDigitFirst(const QString& text)
{
    return !text.isEmpty() && isDigit(text.front());
}

QString zeroString(int n)
{
    return n > 0 ? QString(n, QLatin1Char('0')) : QString();
}

bool isAlnum(QChar ch)
{
    return isDigit(ch) || isLetter(ch);
}

int sepPos(int n, const QString& text)
{
    if (n <= 0) {
        return 0;
    }
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (!isAlnum(text[i]) && ++count == n) {
            return i + 1;
        }
    }
    return 0;
}

QString fitTemplate(const QString& text, const QString& templ)
{
    const int L = int(text.size());
    const int M = int(templ.size());
    if (L == M) {
        return text;
    }
    int k = 0;
    bool hasLetter = false;
    bool hasSeparator = false;
    for (const QChar c : text) {
        if (!isDigit(c)) {
            ++k;
            (isLetter(c) ? hasLetter : hasSeparator) = true;
        }
    }
    if (k == 0) {
        return zeroString(M - L) + text;
    }
    // Letters shift the separator count, so the groups would not line up.
    if (hasLetter && hasSeparator) {
        return text;
    }
    const QList<int> textSeps = separatorPositions(text);
    const QList<int> templSeps = separatorPositions(templ);
    QString r;
    for (int i = 1; i <= k; ++i) {
        const int t0 = nth(textSeps, i - 1);
        const int t1 = nth(textSeps, i);
        const int p0 = nth(templSeps, i - 1);
        const int p1 = nth(templSeps, i);
        r += zeroString((p1 - p0) - (t1 - t0)) + mid(text, t0 + 1, t1 - t0);
    }
    const int tk = nth(textSeps, k);
    const QString tail = text.mid(tk);
    if (k == 1) {
        const QString out = r + tail;
        return out + zeroString(M - int(out.size()));
    }
    return r + zeroString((M - int(r.size())) - (L - tk)) + tail;
}

int inText(const QString& text, const QString& sought)
{
    if (text.isEmpty()) {
        return 0;
    }
    return int(text.indexOf(sought, 0, Qt::CaseInsensitive)) + 1;
}

} // namespace core::Load
