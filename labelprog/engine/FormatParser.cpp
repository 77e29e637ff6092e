/*
 * Turns the text of a tag format file into a TagFormat, one statement per line. Loading reads and
 * decodes the file, then splits the text into lines, tokenizes them and hands those with tokens to
 * a parser that keeps the current font and the once-only flags between lines. A statement pulls
 * its tokens in order through a reader, which also carries the fault text back. The first fault
 * ends the parse, and the caller's format is written only on full success.
 */
#include "engine/FormatParser.h"

#include "engine/FormatTokenizer.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

namespace labelprog {

namespace {

using formattokens::Token;

// 1 << 20 is 1,048,576 bytes; a file of exactly that size is still accepted.
constexpr qint64 MaxFileBytes = 1 << 20;
constexpr double MaxMm = 1000;

// Hands out one line's tokens from left to right. It keeps a reference to the list and a pointer
// to the fault string, so both must outlive it. peek() and take() check no bounds: ask atEnd()
// first.
class LineReader
{
public:
    LineReader(const QList<Token>& tokens, QString* fault) : m_tokens(tokens), m_fault(fault) {}

    bool atEnd() const { return m_next >= m_tokens.size(); }
    const Token& peek() const { return m_tokens[m_next]; }
    const Token& take() { return m_tokens[m_next++]; }

    // A length in millimetres within [low, high].
    bool length(const char* what, double low, double high, double* out)
    {
        if (atEnd()) {
            return fail(QStringLiteral("%1 is missing").arg(QLatin1String(what)));
        }
        const Token& token = take();
        const std::optional<double> value = formattokens::number(token);
        if (!value) {
            return fail(
                QStringLiteral("%1 \"%2\" is not a number").arg(QLatin1String(what), token.text));
        }
        // Both limits are themselves allowed, so a tag width of exactly 5 passes.
        if (*value < low || *value > high) {
            return fail(QStringLiteral("%1 %2 is outside %3 to %4")
                            .arg(QLatin1String(what), token.text)
                            .arg(low)
                            .arg(high));
        }
        *out = *value;
        return true;
    }

    bool rect(QRectF* out)
    {
        double x = 0, y = 0, w = 0, h = 0;
        // The chain of || fixes the reading order and stops at the first fault, so that one is
        // reported. A position may be negative, but a width or height must be at least 0.1.
        if (!length("x", -MaxMm, MaxMm, &x) || !length("y", -MaxMm, MaxMm, &y) ||
            !length("width", 0.1, MaxMm, &w) || !length("height", 0.1, MaxMm, &h)) {
            return false;
        }
        *out = QRectF(x, y, w, h);
        return true;
    }

    // Returns false in every case, so a caller can record the fault and leave in one statement.
    bool fail(const QString& fault)
    {
        *m_fault = fault;
        return false;
    }

private:
    const QList<Token>& m_tokens;
    qsizetype m_next = 0;
    QString* m_fault;
};

// Holds what must last from line to line: the format so far, which once-only statements were seen,
// and the font for later texts. Call statement() for each line that has tokens, then finish()
// once.
class Parser
{
public:
    bool statement(const QList<Token>& tokens, QString* fault);
    bool finish(QString* fault);
    TagFormat format;

private:
    bool header(LineReader& in);
    bool tag(LineReader& in);
    bool font(LineReader& in);
    bool text(LineReader& in);
    bool barcode(LineReader& in);
    bool line(LineReader& in);
    bool box(LineReader& in);

    bool m_sawHeader = false;
    bool m_sawTag = false;
    // Texts above the first "font" statement get FontChoice's own defaults.
    FontChoice m_font;
};

// Needs at least one token, because the keyword is taken without asking atEnd().
bool Parser::statement(const QList<Token>& tokens, QString* fault)
{
    LineReader in(tokens, fault);
    const Token& keyword = in.take();
    // A quoted first word becomes an empty string here, so it matches no statement even if it
    // spells one.
    const QString word = keyword.quoted ? QString() : keyword.text.toLower();
    if (!m_sawHeader && word != QLatin1String("format")) {
        return in.fail(QStringLiteral("a tag format file begins with \"format 1\""));
    }
    bool ok = false;
    if (word == QLatin1String("format")) {
        ok = header(in);
    } else if (word == QLatin1String("tag")) {
        ok = tag(in);
    } else if (word == QLatin1String("font")) {
        ok = font(in);
    } else if (word == QLatin1String("text")) {
        ok = text(in);
    } else if (word == QLatin1String("barcode")) {
        ok = barcode(in);
    } else if (word == QLatin1String("line")) {
        ok = line(in);
    } else if (word == QLatin1String("box")) {
        ok = box(in);
    } else {
        return in.fail(QStringLiteral("unknown statement \"%1\" (known: format, tag, font, "
                                      "text, barcode, line, box)")
                           .arg(keyword.text));
    }
    // This catches extra words after statements of limited length, such as "format 1 2". The text,
    // font and barcode statements use up their whole line or fail earlier.
    if (ok && !in.atEnd()) {
        return in.fail(QStringLiteral("unexpected \"%1\" at the end").arg(in.peek().text));
    }
    return ok;
}

bool Parser::header(LineReader& in)
{
    if (m_sawHeader) {
        return in.fail(QStringLiteral("a second \"format\" statement"));
    }
    // The version is compared as text, not as a number, so "1.0" or "01" is refused.
    if (in.atEnd() || in.peek().text != QLatin1String("1")) {
        return in.fail(QStringLiteral("format version %1 is not known (this program reads 1)")
                           .arg(in.atEnd() ? QStringLiteral("(none)") : in.peek().text));
    }
    in.take();
    m_sawHeader = true;
    return true;
}

bool Parser::tag(LineReader& in)
{
    if (m_sawTag) {
        return in.fail(QStringLiteral("a second \"tag\" statement"));
    }
    double w = 0, h = 0;
    if (!in.length("tag width", 5, MaxMm, &w) || !in.length("tag height", 5, MaxMm, &h)) {
        return false;
    }
    // The size is stored in the order written. Landscape only sets a flag; width and height are
    // not swapped here.
    format.stock = QSizeF(w, h);
    if (!in.atEnd()) {
        const QString orientation = in.take().text.toLower();
        if (orientation == QLatin1String("landscape")) {
            format.landscape = true;
        } else if (orientation != QLatin1String("portrait")) {
            return in.fail(QStringLiteral("orientation \"%1\" is neither portrait nor landscape")
                               .arg(orientation));
        }
    }
    m_sawTag = true;
    return true;
}

bool Parser::font(LineReader& in)
{
    if (in.atEnd()) {
        return in.fail(QStringLiteral("the font family is missing"));
    }
    // Starts from the defaults, so a style set by an earlier "font" statement does not carry over.
    FontChoice choice;
    // A family name with blanks must be quoted, or its second word would be read as the size.
    choice.family = in.take().text.trimmed();
    if (choice.family.isEmpty()) {
        return in.fail(QStringLiteral("the font family is empty"));
    }
    if (!in.length("font size", 2, 144, &choice.sizePt)) {
        return false;
    }
    // Styles add up in any order: "bold italic" sets both, while "normal" is accepted and sets
    // nothing.
    while (!in.atEnd()) {
        const QString word = in.take().text.toLower();
        if (word == QLatin1String("bold")) {
            choice.bold = true;
        } else if (word == QLatin1String("italic")) {
            choice.italic = true;
        } else if (word != QLatin1String("normal")) {
            return in.fail(
                QStringLiteral("unknown font style \"%1\" (normal, bold, italic)").arg(word));
        }
    }
    // Affects only texts further down, since each text copies the current font when it is read.
    m_font = choice;
    return true;
}

bool Parser::text(LineReader& in)
{
    TextItem item;
    item.font = m_font;
    if (!in.rect(&item.box)) {
        return false;
    }
    // Words up to the last token, which is the text itself.
    while (!in.atEnd()) {
        // Being last is what makes a token the text, not its quotes. In text 5 5 40 8 center "A"
        // the word center sets the alignment; without the "A" it would itself be the text.
        const Token& token = in.take();
        if (in.atEnd()) {
            QString fault;
            // Fields are checked while the line is being read, so an unknown name is reported with
            // its line number and not found out at printing.
            if (!FieldTemplate::parse(token.text, &item.text, &fault)) {
                return in.fail(fault);
            }
            format.items.emplace_back(std::move(item));
            return true;
        }
        const QString word = token.text.toLower();
        if (token.quoted) {
            return in.fail(QStringLiteral("the text must be the last word of the line"));
        } else if (word == QLatin1String("left")) {
            item.align = Align::Left;
        } else if (word == QLatin1String("center") || word == QLatin1String("centre")) {
            item.align = Align::Center;
        } else if (word == QLatin1String("right")) {
            item.align = Align::Right;
        } else if (word == QLatin1String("fit")) {
            item.fit = true;
        } else {
            return in.fail(QStringLiteral("unknown text option \"%1\" (left, center, right, fit)")
                               .arg(token.text));
        }
    }
    // Reached only when nothing follows the box, since the loop returns at the last token.
    return in.fail(QStringLiteral("the text is missing (give it last, in quotes)"));
}

bool Parser::barcode(LineReader& in)
{
    BarcodeItem item;
    if (!in.rect(&item.box)) {
        return false;
    }
    while (!in.atEnd()) {
        // Options may come in any order, and a later one replaces an earlier one of its sort:
        // "ean13 upca" ends as UpcA.
        const QString word = in.take().text.toLower();
        if (word == QLatin1String("auto")) {
            item.kind = BarcodeKind::Auto;
        } else if (word == QLatin1String("ean13")) {
            item.kind = BarcodeKind::Ean13;
        } else if (word == QLatin1String("upca")) {
            item.kind = BarcodeKind::UpcA;
        } else if (word == QLatin1String("digits")) {
            item.digits = true;
        } else if (word == QLatin1String("nodigits")) {
            item.digits = false;
        } else {
            return in.fail(QStringLiteral("unknown barcode option \"%1\" (auto, ean13, upca, "
                                          "digits, nodigits)")
                               .arg(word));
        }
    }
    // The value to encode is not known yet, so nothing here tells whether it suits the kind;
    // PrintJob::run asks TagRenderer about that once it has the record.
    format.items.emplace_back(item);
    return true;
}

bool Parser::line(LineReader& in)
{
    LineItem item;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!in.length("x1", -MaxMm, MaxMm, &x1) || !in.length("y1", -MaxMm, MaxMm, &y1) ||
        !in.length("x2", -MaxMm, MaxMm, &x2) || !in.length("y2", -MaxMm, MaxMm, &y2)) {
        return false;
    }
    item.from = QPointF(x1, y1);
    item.to = QPointF(x2, y2);
    // Without a width LineItem's default stands; a word that is present must be a number from 0.05
    // to 10.
    if (!in.atEnd() && !in.length("line width", 0.05, 10, &item.width)) {
        return false;
    }
    format.items.emplace_back(item);
    return true;
}

bool Parser::box(LineReader& in)
{
    BoxItem item;
    if (!in.rect(&item.box)) {
        return false;
    }
    // As for a line, the width is optional and BoxItem's default stands without it.
    if (!in.atEnd() && !in.length("line width", 0.05, 10, &item.width)) {
        return false;
    }
    format.items.emplace_back(item);
    return true;
}

// Finds what no single line can show. A file of only blank lines and comments fails the first
// test, a header without a "tag" statement the second; a format without items passes.
bool Parser::finish(QString* fault)
{
    if (!m_sawHeader) {
        *fault = QStringLiteral("the file is empty (a tag format file begins with \"format 1\")");
        return false;
    }
    if (!m_sawTag) {
        *fault = QStringLiteral("no \"tag WIDTH HEIGHT\" statement gives the tag's size");
        return false;
    }
    return true;
}

} // namespace

bool TagFormat::hasBarcode() const
{
    for (const Item& item : items) {
        if (std::holds_alternative<BarcodeItem>(item)) {
            return true;
        }
    }
    return false;
}

// The file name only prefixes the faults; nothing is opened, so unsaved text can be parsed too.
bool FormatParser::parseText(const QString& text, const QString& fileName, TagFormat* format,
                             QString* error)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    Parser parser;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        // Splitting at the line feed leaves the carriage return of a Windows line end behind.
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        // A byte order mark would otherwise join the first word, which would then not equal
        // "format".
        if (n == 0 && line.startsWith(QChar(0xFEFF))) {
            line.remove(0, 1);
        }
        QList<Token> tokens;
        QString fault;
        // A blank or comment line yields no tokens and must not reach statement(), which takes the
        // first one unchecked.
        if (!formattokens::tokenize(line, &tokens, &fault) ||
            (!tokens.isEmpty() && !parser.statement(tokens, &fault))) {
            if (error) {
                *error = QStringLiteral("%1, line %2: %3").arg(fileName).arg(n + 1).arg(fault);
            }
            return false;
        }
    }
    QString fault;
    if (!parser.finish(&fault)) {
        if (error) {
            *error = QStringLiteral("%1, line %2: %3").arg(fileName).arg(lines.size()).arg(fault);
        }
        return false;
    }
    if (format) {
        *format = std::move(parser.format);
    }
    return true;
}

bool FormatParser::readText(const QString& path, QString* text, QString* error)
{
    auto fail = [&](const QString& fault) {
        if (error) {
            *error = QStringLiteral("%1: %2").arg(path, fault);
        }
        return false;
    };
    QFile file(path);
    // A folder is turned away here as well, since isFile() is false for it.
    if (!QFileInfo(path).isFile()) {
        return fail(QStringLiteral("there is no such tag format file"));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(QStringLiteral("cannot be read (%1)").arg(file.errorString()));
    }
    // Tested before readAll(), so an oversized file is not brought into memory.
    if (file.size() > MaxFileBytes) {
        return fail(QStringLiteral("is too large for a tag format (%1 bytes)").arg(file.size()));
    }
    const QByteArray bytes = file.readAll();
    // A zero byte is valid UTF-8, so the decoder below would not object to it.
    if (bytes.contains('\0')) {
        return fail(QStringLiteral("is not a text file (a binary format of another program?)"));
    }
    // Decode line by line so that a fault names its line.
    const QList<QByteArray> lines = bytes.split('\n');
    QString out;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        // No multi-byte UTF-8 sequence contains the line feed byte, so splitting the raw bytes
        // cuts no character in two. A new decoder for each line carries over no state from the one
        // before.
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString line = decoder(lines[n]);
        if (decoder.hasError()) {
            if (error) {
                *error = QStringLiteral("%1, line %2: the text is not UTF-8").arg(path).arg(n + 1);
            }
            return false;
        }
        // Line feeds go back between the lines only, which keeps the line count and a final line
        // feed as they were in the file.
        if (n > 0) {
            out += QLatin1Char('\n');
        }
        out += line;
    }
    if (text) {
        *text = out;
    }
    return true;
}

bool FormatParser::loadFile(const QString& path, TagFormat* format, QString* error)
{
    QString text;
    if (!readText(path, &text, error)) {
        return false;
    }
    // The path doubles as the name in parse faults, so both stages name the file alike.
    return parseText(text, path, format, error);
}

} // namespace labelprog
