/*
 * Cuts one line of a tag format into words and quoted texts in a single pass from left to right,
 * and tests whether a word is a plain decimal number. A token remembers whether it was quoted, so
 * the text "12" stays distinct from the number 12. Success without tokens means a blank or comment
 * line.
 */
#include "engine/FormatTokenizer.h"

#include <QRegularExpression>

#include <cmath>

namespace labelprog::formattokens {

// Tokens are appended to the list, which is not cleared first; after a fault it may hold the words
// before it.
bool tokenize(const QString& line, QList<Token>* tokens, QString* fault)
{
    qsizetype i = 0;
    while (i < line.size()) {
        const QChar c = line[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('#')) {
            break;
        }
        Token token;
        if (c == QLatin1Char('"')) {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const QChar q = line[i];
                if (q == QLatin1Char('"')) {
                    closed = true;
                    ++i;
                    break;
                }
                // A backslash at the very end of the line is taken as plain text, and the missing
                // closing quote is then reported.
                if (q == QLatin1Char('\\') && i + 1 < line.size()) {
                    const QChar next = line[i + 1];
                    if (next == QLatin1Char('n')) {
                        token.text += QLatin1Char('\n');
                    } else if (next == QLatin1Char('"') || next == QLatin1Char('\\')) {
                        token.text += next;
                    } else {
                        *fault = QStringLiteral("unknown escape \\%1 in a quoted text").arg(next);
                        return false;
                    }
                    i += 2;
                    continue;
                }
                token.text += q;
                ++i;
            }
            if (!closed) {
                *fault = QStringLiteral("the quoted text is not closed");
                return false;
            }
            // Keeps "A"5 from being read as two tokens.
            if (i < line.size() && !line[i].isSpace() && line[i] != QLatin1Char('#')) {
                *fault = QStringLiteral("a blank must follow the quoted text");
                return false;
            }
        } else {
            // A # also ends a word, so 5#note gives just 5.
            while (i < line.size() && !line[i].isSpace() && line[i] != QLatin1Char('#')) {
                if (line[i] == QLatin1Char('"')) {
                    *fault = QStringLiteral("a quote inside the word \"%1\"").arg(token.text);
                    return false;
                }
                token.text += line[i++];
            }
        }
        tokens->append(token);
    }
    return true;
}

std::optional<double> number(const Token& token)
{
    static const QRegularExpression shape(QStringLiteral("^-?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (token.quoted || !shape.match(token.text).hasMatch()) {
        return std::nullopt;
    }
    const double value = token.text.toDouble();
    // A very long run of digits fits the pattern but overflows to infinity.
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace labelprog::formattokens
