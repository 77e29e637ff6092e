/*
 * Turns raw spooler bytes into QStrings, bounding each read so that a missing NUL cannot run on.
 * PtrToFixedStr and ByteNameToStr decode first and leave the cut and the trim to TrimNull.
 */
#include "printers/SpoolerTexts.h"
#include "core/Blanks.h"

#include <cstring>

namespace printers::prn1 {

QString TrimNull(QString& text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return core::trimBlanks(text);
}

QString PtrToFixedStr(const char* text)
{
    if (!text)
        return QStringLiteral(" ");
    QString s = QString::fromLocal8Bit(text, qsizetype(strnlen(text, 256)));
    return TrimNull(s);
}

QString PtrToStr(const char* text)
{
    if (!text)
        return {};
    const size_t n = strnlen(text, 512);
    // strnlen gives 512 when it meets no NUL in that span, so 511 bytes is the longest text
    // returned.
    if (n >= 512)
        return {};
    return QString::fromLocal8Bit(text, qsizetype(n));
}

QString PaperFieldToStr(const QByteArray& field)
{
    QByteArray name = field.left(64);
    const qsizetype nul = name.indexOf('\0');
    if (nul >= 0)
        name.truncate(nul);
    return QString::fromLocal8Bit(name);
}

QString ByteNameToStr(const std::array<char, 32>& bytes)
{
    QString joined;
    for (char byte : bytes) {
        // A byte outside ASCII is no whole character of UTF-8 on its own.
        if (byte == '\0')
            joined += QChar(u'\0');
        else
            joined += QString::fromLocal8Bit(&byte, 1);
    }
    // NULs were kept above so that this cut finds the first: A, 4, NUL, x gives "A4".
    return TrimNull(joined);
}

} // namespace printers::prn1
