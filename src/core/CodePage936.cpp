/*
 * Converts between strings and code page 936 bytes through iconv, and shortens such bytes without
 * splitting a two-byte character. Each conversion opens its own converter, puts a substitute where
 * a piece cannot be converted, and goes on to the end. When no converter can be opened, both
 * directions fall back to Latin-1 and report false through ok. The cut uses lead bytes alone and
 * needs no converter.
 */
#include "core/CodePage936.h"

#include <cerrno>
#include <iconv.h>

namespace core {

namespace {

// CP936 is GBK with the euro sign at 0x80; fall back to GBK where it is absent.
iconv_t openConverter(const char* to, const char* from)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1)) {
        const bool toGbk = qstrcmp(to, "CP936") == 0;
        cd = iconv_open(toGbk ? "GBK" : to, toGbk ? from : "GBK");
    }
    return cd;
}

bool isLeadByte(unsigned char c)
{
    return c >= 0x81 && c <= 0xFE;
}

} // namespace

QByteArray toCodePage936(const QString& text, bool* ok)
{
    bool allConverted = true;
    QByteArray out;
    iconv_t cd = openConverter("CP936", "UTF-8");
    if (cd == iconv_t(-1)) {
        if (ok) {
            *ok = false;
        }
        return text.toLatin1();
    }
    // One character at a time, so that an unconvertible one becomes "?" alone.
    for (int i = 0; i < text.size();) {
        // A surrogate pair goes in whole, since half of one has no valid UTF-8 form.
        const int len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        QByteArray in = text.mid(i, len).toUtf8();
        char buf[16];
        char* inPtr = in.data();
        size_t inLeft = size_t(in.size());
        char* outPtr = buf;
        size_t outLeft = sizeof buf;
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1)) {
            // Returns the converter to its initial state, so the failure does not affect the next
            // character.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            out += '?';
            allConverted = false;
        } else {
            out.append(buf, int(sizeof buf - outLeft));
        }
        i += len;
    }
    iconv_close(cd);
    if (ok) {
        *ok = allConverted;
    }
    return out;
}

QString fromCodePage936(const QByteArray& bytes, bool* ok)
{
    bool valid = true;
    QString out;
    iconv_t cd = openConverter("UTF-8", "CP936");
    if (cd == iconv_t(-1)) {
        if (ok) {
            *ok = false;
        }
        return QString::fromLatin1(bytes);
    }
    QByteArray in = bytes;
    char* inPtr = in.data();
    size_t inLeft = size_t(in.size());
    QByteArray utf8(in.size() * 3 + 16, '\0');
    while (inLeft > 0) {
        char* outPtr = utf8.data();
        size_t outLeft = size_t(utf8.size());
        const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        out += QString::fromUtf8(utf8.constData(), int(utf8.size() - int(outLeft)));
        if (r == size_t(-1)) {
            if (errno == E2BIG) {
                // The buffer was full: its content is already in out and inPtr has moved on, so
                // the next round continues from there.
                continue;
            }
            // Invalid or cut sequence: replace one byte and go on.
            valid = false;
            out += QChar(0xFFFD);
            // Only one byte is skipped, so 0x81 0x20 gives U+FFFD and then the space.
            ++inPtr;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    if (ok) {
        *ok = valid;
    }
    return out;
}

QByteArray cutCodePage936(const QByteArray& bytes, int maxBytes)
{
    if (maxBytes <= 0) {
        return {};
    }
    if (bytes.size() <= maxBytes) {
        return bytes;
    }
    int end = 0;
    int i = 0;
    while (i < bytes.size()) {
        // Scanned from the front because a trail byte can look like a lead byte. With 0x41 0xB0
        // 0xA1 and maxBytes 2, the pair would end at 3, so only 0x41 is kept.
        const int len = (isLeadByte(uchar(bytes[i])) && i + 1 < bytes.size()) ? 2 : 1;
        if (i + len > maxBytes) {
            break;
        }
        i += len;
        end = i;
    }
    return bytes.left(end);
}

} // namespace core
