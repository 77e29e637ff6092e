#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace core::Load {

// A settings file in the Windows profile format, with the rules of the
// Windows private profile calls: "[section]" lines, "key=value" lines,
// sections and keys matched without regard to case, blanks around names and
// values dropped, a value in matching quotes read without them, values read
// at most 4095 bytes long. Texts are code page 936 on disk. A write changes
// or adds one line and keeps every other byte of the file, line ends
// included. Lines starting with ";" are comments; of two equal sections or
// keys the first counts; a key line without "=" has no value.
class ProfileFile
{
public:
    static constexpr int MaxValueBytes = 4095;
    // Far beyond any settings file; a larger one is not read (nor rewritten).
    static constexpr qint64 MaxFileBytes = 16 << 20;

    // A missing file reads as an empty one; false (with a reason) when an
    // existing file cannot be read, is no regular file or is over the limit.
    bool load(const QString& path, QString* error = nullptr);
    void setBytes(const QByteArray& bytes);
    QByteArray bytes() const;

    // The value, or nothing for a missing section, key or a key without "=".
    std::optional<QString> value(const QString& section, const QString& key) const;

    // Replaces the key's line, or adds the key at the end of its section, or
    // adds the section at the end of the file. Refuses (false) names or values
    // that would break the line structure or that code page 936 cannot hold.
    bool setValue(const QString& section, const QString& key, const QString& value,
                  QString* error = nullptr);

    // Replaces the file by a complete, checked new one; on any failure (a
    // full disk, a folder closed to us) the old file stays as it was.
    bool save(const QString& path, QString* error = nullptr) const;

private:
    struct Line
    {
        QByteArray content; // without its line end
        QByteArray ending;  // "\r\n", "\n", or empty for a last line without one
    };
    struct KeyEntry
    {
        int line = -1;
        bool hasValue = false;
        QString value;
    };
    struct Section
    {
        int lastLine = -1; // last non-blank line of the section
        QHash<QString, KeyEntry> keys;
    };

    void reindex();
    QByteArray lineEnding() const;

    QList<Line> m_lines;
    QHash<QString, Section> m_sections; // first occurrence of each section
};

} // namespace core::Load
