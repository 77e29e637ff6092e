#pragma once

#include <QList>
#include <QString>

#include <optional>

// The words of one line of a tag format file.
namespace labelprog::formattokens {

struct Token
{
    QString text;
    bool quoted = false;
};

// Blank-separated words; "..." may hold blanks, \" and \\ inside it, and a
// \n for a line break; # outside quotes starts a comment. False with the
// fault when a quote is left open or an escape is unknown.
bool tokenize(const QString& line, QList<Token>* tokens, QString* fault);

// A plain decimal number ("12", "0.35", ".5"); none for anything else,
// quoted words included.
std::optional<double> number(const Token& token);

} // namespace labelprog::formattokens
