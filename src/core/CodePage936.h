#pragma once

#include <QByteArray>
#include <QString>

// Code page 936 (GBK) at the edges where 8-bit texts are stored: the settings
// file and the dBase print table. Converted with iconv.
namespace core {

// Characters that code page 936 lacks become "?"; ok is false then.
QByteArray toCodePage936(const QString& text, bool* ok = nullptr);

// Bytes that are not valid code page 936 become U+FFFD; ok is false then.
QString fromCodePage936(const QByteArray& bytes, bool* ok = nullptr);

// The longest prefix of at most maxBytes that ends on a character boundary.
QByteArray cutCodePage936(const QByteArray& bytes, int maxBytes);

} // namespace core
