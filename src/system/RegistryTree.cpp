/*
 * Keeps a registry root as a tree of keys in memory and converts it to and from an editable UTF-8
 * text. Each key stores its subkeys and values under case-folded names, while the spelling to be
 * written is kept beside them. parse builds the tree line by line through splitPath, make and
 * parseData, and gives up on the first bad line. serialize walks the tree from the root and writes
 * what parse accepts, so a change to one side of the format needs the matching change on the
 * other.
 */
#include "system/RegistryTree.h"

#include "core/CodePage936.h"
#include "system/Registry.h"

#include <QStringDecoder>
#include <QtEndian>

namespace sysapi {

namespace {

// The first line of a file must equal this text exactly, or parse refuses the whole file.
const QByteArray Header = "TOLVANE-REGISTRY 1";

// Writer and reader share this test, so the \x form is accepted only for characters the writer
// would escape.
bool isControl(char16_t c)
{
    return c < 0x20 || c == 0x7f;
}

// A line break becomes \x0a, which keeps every value on one line. Two hex digits are enough
// because the highest control character here is 7f.
QString quoted(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('"')) {
            out += QLatin1Char('\\');
            out += ch;
        } else if (isControl(ch.unicode())) {
            out += QStringLiteral("\\x%1").arg(uint(ch.unicode()), 2, 16, QLatin1Char('0'));
        } else {
            out += ch;
        }
    }
    return out + QLatin1Char('"');
}

// Reads a quoted text at `pos` of `line`; pos ends after the closing quote.
std::optional<QString> unquote(const QString& line, qsizetype& pos)
{
    if (pos >= line.size() || line[pos] != QLatin1Char('"')) {
        return std::nullopt;
    }
    QString out;
    // A quote ends the text only when no backslash stands before it, since escapes are consumed in
    // pairs below.
    for (++pos; pos < line.size(); ++pos) {
        const QChar ch = line[pos];
        if (ch == QLatin1Char('"')) {
            ++pos;
            return out;
        }
        if (ch != QLatin1Char('\\')) {
            out += ch;
            continue;
        }
        if (++pos >= line.size()) {
            return std::nullopt;
        }
        const QChar next = line[pos];
        if (next == QLatin1Char('\\') || next == QLatin1Char('"')) {
            // Both hex digits must lie within the line. "\x0a" gives a line feed, while "\x41" is
            // refused because a letter needs no escape.
            out += next;
        } else if (next == QLatin1Char('x') && pos + 2 < line.size()) {
            bool ok = false;
            const uint code = line.mid(pos + 1, 2).toUInt(&ok, 16);
            if (!ok || !isControl(char16_t(code))) {
                return std::nullopt;
            }
            out += QChar(char16_t(code));
            pos += 2;
        } else {
            return std::nullopt;
        }
    }
    // The line ended before a closing quote.
    return std::nullopt;
}

// An empty text passes, so callers check the length themselves.
bool isHexDigits(const QString& text)
{
    for (const QChar ch : text) {
        if (!ch.isDigit() && !(ch >= QLatin1Char('a') && ch <= QLatin1Char('f')) &&
            !(ch >= QLatin1Char('A') && ch <= QLatin1Char('F'))) {
            return false;
        }
    }
    return true;
}

std::optional<QByteArray> hexBytes(const QString& text)
{
    QByteArray out;
    // No text means a value of zero bytes, which is valid; splitting it would give one empty part
    // and fail.
    if (text.isEmpty()) {
        return out;
    }
    for (const QString& part : text.split(QLatin1Char(','))) {
        // Each byte needs exactly two digits: "01,ff" is two bytes, "1,ff" is refused.
        if (part.size() != 2 || !isHexDigits(part)) {
            return std::nullopt;
        }
        out.append(char(part.toUInt(nullptr, 16)));
    }
    return out;
}

// The text form of a REG_SZ value, when its bytes are exactly that text in
// code page 936 and a terminating zero.
std::optional<QString> plainText(const QByteArray& data)
{
    if (!data.endsWith('\0')) {
        return std::nullopt;
    }
    const QByteArray bytes = data.left(data.size() - 1);
    // A zero inside the text would be lost to readers that stop at the first one, so such data is
    // written as hex.
    if (bytes.contains('\0')) {
        return std::nullopt;
    }
    bool ok = false;
    const QString text = core::fromCodePage936(bytes, &ok);
    // Converting back must give the same bytes; otherwise the quoted form would change the value
    // on the next load.
    if (!ok || core::toCodePage936(text) != bytes) {
        return std::nullopt;
    }
    return text;
}

// Picks the most readable form that keeps the bytes exactly. The REG_DWORD bytes 02 01 00 00 give
// "dword:00000102"; one of another length falls through to hex, as does a text that plainText
// refuses. Two REG_BINARY bytes give "hex(3):01,ff".
QString dataText(const RegistryTree::Value& v)
{
    if (v.type == REG_SZ) {
        if (const std::optional<QString> text = plainText(v.data)) {
            return quoted(*text);
        }
    }
    if (v.type == REG_DWORD && v.data.size() == 4) {
        const quint32 n = qFromLittleEndian<quint32>(v.data.constData());
        return QStringLiteral("dword:%1").arg(n, 8, 16, QLatin1Char('0'));
    }
    QStringList bytes;
    for (const char b : v.data) {
        bytes << QStringLiteral("%1").arg(uint(uchar(b)), 2, 16, QLatin1Char('0'));
    }
    return QStringLiteral("hex(%1):%2").arg(v.type).arg(bytes.join(QLatin1Char(',')));
}

std::optional<RegistryTree::Value> parseData(const QString& text)
{
    RegistryTree::Value v;
    if (text.startsWith(QLatin1Char('"'))) {
        qsizetype pos = 0;
        const std::optional<QString> s = unquote(text, pos);
        // Nothing may follow the closing quote.
        if (!s || pos != text.size()) {
            return std::nullopt;
        }
        v.type = REG_SZ;
        v.data = core::toCodePage936(*s) + QByteArray(1, '\0');
        return v;
    }
    if (text.startsWith(QLatin1String("dword:"))) {
        const QString digits = text.mid(6);
        // All eight digits are required, so leading zeros cannot be left out.
        if (digits.size() != 8 || !isHexDigits(digits)) {
            return std::nullopt;
        }
        v.type = REG_DWORD;
        v.data.resize(4);
        qToLittleEndian<quint32>(digits.toUInt(nullptr, 16), v.data.data());
        return v;
    }
    if (text.startsWith(QLatin1String("hex("))) {
        const qsizetype close = text.indexOf(QLatin1String("):"));
        bool ok = false;
        // The type number stands between position 4 and the bracket: in "hex(3):01,ff" close is 5
        // and the type is 3. With "hex():" close is 4, ok stays false and the text is refused.
        const uint type = close > 4 ? text.mid(4, close - 4).toUInt(&ok, 10) : 0;
        if (!ok) {
            return std::nullopt;
        }
        const std::optional<QByteArray> bytes = hexBytes(text.mid(close + 2));
        if (!bytes) {
            return std::nullopt;
        }
        v.type = type;
        v.data = *bytes;
        return v;
    }
    return std::nullopt;
}

// Writes a key's own values before going down to its subkeys, because a value line belongs to the
// last section above it. A key Software that holds only App gets no section of its own:
// "[Software\App]" is enough, as make creates the keys on the way when the file is read.
void serializeKey(const RegistryTree::Key& key, const QString& path, bool isRoot, QString& out)
{
    // A key is written when it holds values or nothing below names it.
    if (!key.values.empty() || key.subkeys.empty()) {
        // An empty root writes no section. A root with values is written as "[]", which splitPath
        // reads back as the empty path.
        if (!isRoot || !key.values.empty()) {
            out += QStringLiteral("\n[") + path + QStringLiteral("]\n");
        }
        for (const auto& [folded, v] : key.values) {
            out += (v.name.isEmpty() ? QStringLiteral("@") : quoted(v.name)) + QLatin1Char('=') +
                   dataText(v) + QLatin1Char('\n');
        }
    }
    for (const auto& [folded, sub] : key.subkeys) {
        serializeKey(*sub, isRoot ? sub->name : path + QLatin1Char('\\') + sub->name, false, out);
    }
}

} // namespace

// The tree keeps ownership of the key; the pointer is good until that key or one above it is
// removed.
RegistryTree::Key* RegistryTree::Key::subkey(const QString& wanted) const
{
    const auto it = subkeys.find(fold(wanted));
    return it == subkeys.end() ? nullptr : it->second.get();
}

const RegistryTree::Value* RegistryTree::Key::value(const QString& wanted) const
{
    const auto it = values.find(fold(wanted));
    return it == values.end() ? nullptr : &it->second;
}

RegistryTree::RegistryTree() : m_root(std::make_unique<Key>()) {}
// Moving takes the root key along, so a moved-from tree has none and must be assigned to before it
// is used again.
RegistryTree::RegistryTree(RegistryTree&&) noexcept = default;
RegistryTree& RegistryTree::operator=(RegistryTree&&) noexcept = default;
RegistryTree::~RegistryTree() = default;

// Every lookup and insertion must use this form: "Software" and "SOFTWARE" then reach the same
// entry.
QString RegistryTree::fold(const QString& name)
{
    return name.toCaseFolded();
}

// "A\B" and "A\B\" both give A and B, and "" gives an empty list, meaning the key itself. A
// leading or doubled separator leaves an empty name and is refused.
std::optional<QStringList> RegistryTree::splitPath(const QString& path)
{
    QStringList names = path.split(QLatin1Char('\\'));
    if (names.last().isEmpty()) {
        names.removeLast(); // "" or a trailing separator
    }
    for (const QString& name : names) {
        if (name.isEmpty()) {
            return std::nullopt;
        }
        for (const QChar ch : name) {
            // Section lines carry names without escapes, so a line break in a name would split the
            // line in two.
            if (!ch.isPrint()) {
                return std::nullopt;
            }
        }
    }
    return names;
}

// Never creates anything: the first missing name ends the search with null, and an empty path
// gives the root.
RegistryTree::Key* RegistryTree::find(const QStringList& path) const
{
    Key* key = m_root.get();
    for (const QString& name : path) {
        key = key->subkey(name);
        if (!key) {
            return nullptr;
        }
    }
    return key;
}

RegistryTree::Key& RegistryTree::make(const QStringList& path)
{
    Key* key = m_root.get();
    for (const QString& name : path) {
        // The lookup inserts an empty slot for a new name, which is filled at once. An existing
        // key keeps the spelling it was first made with.
        std::unique_ptr<Key>& slot = key->subkeys[fold(name)];
        if (!slot) {
            slot = std::make_unique<Key>();
            slot->name = name;
        }
        key = slot.get();
    }
    return *key;
}

void RegistryTree::remove(Key& parent, const QString& name)
{
    // Everything below the key goes with it, so a caller that must spare keys with subkeys has to
    // check first. An unknown name changes nothing.
    parent.subkeys.erase(fold(name));
}

// Gives a complete tree or none. The bad line is counted from 1, with 0 for text that is not valid
// UTF-8; badLine may be null and is left alone on success.
std::optional<RegistryTree> RegistryTree::parse(const QByteArray& text, int* badLine)
{
    auto fail = [badLine](int line) -> std::optional<RegistryTree> {
        if (badLine) {
            *badLine = line;
        }
        return std::nullopt;
    };
    // Without state between calls, a character cut off at the end of the text counts as an error
    // instead of waiting for more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString all = utf8.decode(text);
    if (utf8.hasError()) {
        return fail(0);
    }
    QStringList lines = all.split(QLatin1Char('\n'));
    if (lines.last().isEmpty()) {
        lines.removeLast();
    }
    // Line ends with a carriage return are accepted too, as an editor may write them.
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
    }
    if (lines.isEmpty() || lines.first() != QLatin1String(Header)) {
        return fail(1);
    }
    RegistryTree tree;
    // The key that value lines go to; while it is null, no section has been seen and a value line
    // is an error. Keys are allocated one by one, so the pointer stays good as others are added.
    Key* current = nullptr;
    for (int i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty()) {
            continue;
        }
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']'))) {
                return fail(i + 1);
            }
            const std::optional<QStringList> path = splitPath(line.mid(1, line.size() - 2));
            if (!path) {
                return fail(i + 1);
            }
            // A section that appears twice leads to the same key, so its values are merged.
            current = &tree.make(*path);
            continue;
        }
        if (!current) {
            return fail(i + 1);
        }
        QString name;
        qsizetype pos = 0;
        if (line.startsWith(QLatin1Char('@'))) {
            pos = 1;
        } else {
            const std::optional<QString> quotedName = unquote(line, pos);
            // The default value is written only as @, so an empty quoted name is refused.
            if (!quotedName || quotedName->isEmpty()) {
                return fail(i + 1);
            }
            name = *quotedName;
        }
        // pos now stands just after the name, where the equals sign must follow without a blank.
        if (pos >= line.size() || line[pos] != QLatin1Char('=')) {
            return fail(i + 1);
        }
        std::optional<Value> value = parseData(line.mid(pos + 1));
        if (!value) {
            return fail(i + 1);
        }
        value->name = name;
        // A name repeated within a key, in whatever letter case, replaces the earlier value
        // together with its spelling.
        current->values[fold(name)] = *value;
    }
    return tree;
}

QByteArray RegistryTree::serialize() const
{
    QString out = QString::fromLatin1(Header) + QLatin1Char('\n');
    serializeKey(*m_root, QString(), true, out);
    return out.toUtf8();
}

} // namespace sysapi
