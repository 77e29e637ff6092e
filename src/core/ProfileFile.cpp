/*
 * Keeps a settings file as raw lines and reads it through an index of case-folded section and key
 * names. The lines are the one source for bytes and save; the index is derived from them, so each
 * change to the lines ends in reindex. value asks the index only, while setValue uses it to find
 * the line to replace or the place to insert. Call load before setValue and save, or the lines
 * already in the file are missing from what is written.
 */
#include "core/ProfileFile.h"
#include "core/AtomicFile.h"
#include "core/Blanks.h"

#include "core/CodePage936.h"

#include <QFile>
#include <QFileInfo>

namespace core::Load {

namespace {

// The index stores folded names, so every lookup must fold its argument the same way.
QString fold(const QString& name)
{
    return core::trimSpacesAndTabs(name).toCaseFolded();
}

// Quotes around a whole value are not part of it.
QString unquote(const QString& value)
{
    // A lone quote character is too short to be a pair. Just the outer pair goes, so a doubly
    // quoted value keeps its inner quotes.
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first) {
            return value.mid(1, value.size() - 2);
        }
    }
    return value;
}

QString limitBytes(const QString& value)
{
    // Two bytes at most per character: short values need no encoding to check.
    if (value.size() * 2 <= ProfileFile::MaxValueBytes) {
        return value;
    }
    const QByteArray bytes = core::toCodePage936(value);
    if (bytes.size() <= ProfileFile::MaxValueBytes) {
        return value;
    }
    return core::fromCodePage936(core::cutCodePage936(bytes, ProfileFile::MaxValueBytes));
}

bool hasLineBreak(const QString& s)
{
    // A lone carriage return counts too: at the end of a line, before "\n", it would be read back
    // as part of the line end.
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

} // namespace

bool ProfileFile::load(const QString& path, QString* error)
{
    // Emptied first, so a missing file or a failed load leaves no lines from an earlier one.
    setBytes({});
    auto fail = [error](const QString& why) {
        if (error) {
            *error = why;
        }
        return false;
    };
    const QFileInfo info(path);
    if (!info.exists()) {
        return true;
    }
    // A pipe would block the start-up, a device would never end.
    if (!info.isFile()) {
        return fail(QStringLiteral("设置文件 %1 不是普通文件。").arg(path));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(file.errorString());
    }
    // One byte more than allowed is asked for, which tells a file of exactly the limit from a
    // larger one without reading the rest.
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (bytes.size() > MaxFileBytes) {
        return fail(
            QStringLiteral("设置文件 %1 过大（超过 %2 字节）。").arg(path).arg(MaxFileBytes));
    }
    // Checked before the bytes are taken over, so a partly read file does not pass for a whole
    // one.
    if (file.error() != QFileDevice::NoError) {
        return fail(file.errorString());
    }
    setBytes(bytes);
    return true;
}

void ProfileFile::setBytes(const QByteArray& bytes)
{
    m_lines.clear();
    qsizetype start = 0;
    // "a=1\r\nb=2" becomes "a=1" with "\r\n" and "b=2" with no ending. A final line feed adds no
    // empty line after it, so bytes gives back exactly what came in.
    while (start < bytes.size()) {
        const qsizetype nl = bytes.indexOf('\n', start);
        if (nl < 0) {
            m_lines.append({bytes.mid(start), {}});
            break;
        }
        // nl > start keeps the look back within this line; an empty line has no byte before its
        // feed.
        const bool cr = nl > start && bytes[nl - 1] == '\r';
        m_lines.append({bytes.mid(start, nl - start - (cr ? 1 : 0)),
                        cr ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n")});
        start = nl + 1;
    }
    reindex();
}

QByteArray ProfileFile::bytes() const
{
    QByteArray out;
    for (const Line& line : m_lines) {
        out += line.content;
        out += line.ending;
    }
    return out;
}

void ProfileFile::reindex()
{
    m_sections.clear();
    // One decoding pass for the whole file; a line feed never sits inside a
    // code page 936 character, so the decoded lines match the raw ones.
    QByteArray joined;
    for (const Line& line : m_lines) {
        joined += line.content;
        joined += '\n';
    }
    QStringList texts = core::fromCodePage936(joined).split(QLatin1Char('\n'));
    // Each line added one feed, so the split must give one text more than there are lines. Any
    // other count means texts and lines no longer match by index, and each line is decoded by
    // itself.
    if (texts.size() != m_lines.size() + 1) {
        texts.clear();
        for (const Line& line : m_lines) {
            texts.append(core::fromCodePage936(line.content));
        }
    }

    Section* current = nullptr;
    bool currentIsFirst = false;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString text = core::trimSpacesAndTabs(texts[i]);
        if (text.isEmpty()) {
            continue;
        }
        if (text.front() == QLatin1Char('[')) {
            qsizetype close = text.indexOf(QLatin1Char(']'));
            if (close < 0) {
                // A header without "]" takes the rest of the line as its name.
                close = text.size();
            }
            const QString name = fold(text.mid(1, close - 1));
            // Must be asked before the next statement, which inserts the name. That insertion may
            // move other sections in the hash, so current is taken anew at each header.
            currentIsFirst = !m_sections.contains(name);
            current = &m_sections[name];
            if (currentIsFirst) {
                current->lastLine = i;
            }
            continue;
        }
        if (!current || !currentIsFirst) {
            continue; // before any section, or in a repeated one
        }
        // Comments move this mark but blank lines do not, so an added key lands after the last
        // comment or key and before the blank lines that separate sections.
        current->lastLine = i;
        if (text.front() == QLatin1Char(';')) {
            continue;
        }
        // The first "=" divides the line: "a=b=c" is key "a" with value "b=c".
        const qsizetype eq = text.indexOf(QLatin1Char('='));
        const QString key = fold(eq < 0 ? text : text.left(eq));
        // The first line of a key counts even without "=", so "k" followed by "k=1" leaves "k"
        // without a value.
        if (key.isEmpty() || current->keys.contains(key)) {
            continue;
        }
        KeyEntry entry;
        entry.line = i;
        entry.hasValue = eq >= 0;
        if (entry.hasValue) {
            entry.value = unquote(core::trimSpacesAndTabs(text.mid(eq + 1)));
        }
        current->keys.insert(key, entry);
    }
}

std::optional<QString> ProfileFile::value(const QString& section, const QString& key) const
{
    const auto s = m_sections.constFind(fold(section));
    if (s == m_sections.cend()) {
        return std::nullopt;
    }
    const auto k = s->keys.constFind(fold(key));
    if (k == s->keys.cend() || !k->hasValue) {
        return std::nullopt;
    }
    return limitBytes(k->value);
}

QByteArray ProfileFile::lineEnding() const
{
    // Added lines take the first ending found in the file; a file without any gets "\r\n".
    for (const Line& line : m_lines) {
        if (!line.ending.isEmpty()) {
            return line.ending;
        }
    }
    return QByteArrayLiteral("\r\n");
}

bool ProfileFile::setValue(const QString& section, const QString& key, const QString& value,
                           QString* error)
{
    auto refuse = [error](const QString& why) {
        if (error) {
            *error = why;
        }
        return false;
    };
    const QString sectionName = core::trimSpacesAndTabs(section);
    const QString keyName = core::trimSpacesAndTabs(key);
    // A "]" in the name would end the header early when the line is read back. All checks come
    // before the first change, so a refusal leaves the lines as they were.
    if (sectionName.isEmpty() || hasLineBreak(sectionName) ||
        sectionName.contains(QLatin1Char(']'))) {
        return refuse(QStringLiteral("节名无效：") + section);
    }
    // An "=" would move the split between key and value; a leading "[" or ";" would turn the line
    // into a header or a comment.
    if (keyName.isEmpty() || hasLineBreak(keyName) || keyName.contains(QLatin1Char('=')) ||
        keyName.front() == QLatin1Char('[') || keyName.front() == QLatin1Char(';')) {
        return refuse(QStringLiteral("键名无效：") + key);
    }
    if (hasLineBreak(value)) {
        return refuse(QStringLiteral("值中不能有换行：") + keyName);
    }
    bool okSection = true;
    bool okKey = true;
    bool okValue = true;
    const QByteArray sectionBytes = core::toCodePage936(sectionName, &okSection);
    const QByteArray keyLine =
        core::toCodePage936(keyName, &okKey) + '=' + core::toCodePage936(value, &okValue);
    if (!okSection || !okKey || !okValue) {
        return refuse(QStringLiteral("含有代码页936无法表示的字符：") + keyName);
    }

    const QByteArray eol = lineEnding();
    const auto s = m_sections.constFind(fold(sectionName));
    if (s == m_sections.cend()) {
        // Without an ending on the old last line, the new header would run on from it.
        if (!m_lines.isEmpty() && m_lines.back().ending.isEmpty()) {
            m_lines.back().ending = eol;
        }
        m_lines.append({'[' + sectionBytes + ']', eol});
        m_lines.append({keyLine, eol});
    } else if (const auto k = s->keys.constFind(fold(keyName)); k != s->keys.cend()) {
        // The line keeps its ending, while the key takes the caller's spelling.
        m_lines[k->line].content = keyLine;
    } else {
        const int at = s->lastLine + 1;
        // Only the last line of the file can lack an ending; the new line would otherwise join it.
        if (m_lines[s->lastLine].ending.isEmpty()) {
            m_lines[s->lastLine].ending = eol;
        }
        m_lines.insert(at, {keyLine, eol});
    }
    // An insertion shifts the lines after it, so the stored line numbers must be rebuilt.
    reindex();
    return true;
}

bool ProfileFile::save(const QString& path, QString* error) const
{
    QString why;
    if (core::writeFileAtomically(path, bytes(), &why)) {
        return true;
    }
    if (error) {
        *error = QStringLiteral("设置文件 %1 无法写入（%2），原文件未改动。").arg(path, why);
    }
    return false;
}

} // namespace core::Load
