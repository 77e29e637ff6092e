/*
 * Reads and changes the default printer through the spooler's profile strings, whose entries are
 * fields parted by commas. Reads are cut to fixed sizes as a profile buffer would cut them, and
 * GetField then picks the fields out.
 */
#include "printers/DefaultPrinter.h"

#include "printers/Spooler.h"

#include <QStringList>

namespace printers::print {

namespace {

// A profile read copies at most size - 1 characters into its buffer; cut on
// a character boundary.
QString readProfile(const QString& section, const QString& key, int size)
{
    QByteArray value = printers::spooler().profileString(section, key);
    if (value.size() > size - 1) {
        qsizetype cut = size - 1;
        // Steps back over UTF-8 continuation bytes: with size 5, "abcéd" would be cut inside the
        // é, so cut goes from 4 to 3 and "abc" remains.
        while (cut > 0 && (static_cast<unsigned char>(value.at(cut)) & 0xC0) == 0x80)
            --cut;
        value.truncate(cut);
    }
    return QString::fromLocal8Bit(value);
}

} // namespace

// Fields count from 1: field 2 of "a,b,c" is "b". A field past the end is empty, and the last one
// runs to the end of the text.
QString GetField(const QString& text, const QString& delim, std::int16_t n)
{
    qsizetype start = 0;
    for (int field = 1; field < n; ++field) {
        const qsizetype next = text.indexOf(delim, start);
        if (next < 0)
            return {};
        start = next + delim.size();
    }
    const qsizetype end = text.indexOf(delim, start);
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

QString GetDefaultPrinter()
{
    const QString device = readProfile(QStringLiteral("Windows"), QStringLiteral("Device"), 255);
    if (device.isEmpty())
        return {};
    return GetField(device, QStringLiteral(","), 1);
}

bool SetDefaultPrinter(const QString& name)
{
    // An empty entry means that no such printer is listed. Otherwise "driver,port,15,45" supplies
    // the two fields that follow the name in the Device entry.
    const QString entry = readProfile(QStringLiteral("PrinterPorts"), name, 1024);
    if (entry.isEmpty())
        return false;
    const QString device = name + QLatin1Char(',') + GetField(entry, QStringLiteral(","), 1) +
                           QLatin1Char(',') + GetField(entry, QStringLiteral(","), 2);
    printers::Spooler& sp = printers::spooler();
    sp.writeProfileString(QStringLiteral("windows"), QStringLiteral("Device"),
                          device.toLocal8Bit());
    sp.broadcastSettingChange(QStringLiteral("windows"));
    return true;
}

QString GetPrinterList()
{
    // The key list is read into 2048 characters, each name ended by a zero.
    QStringList names;
    qsizetype used = 0;
    for (const QByteArray& key : printers::spooler().profileKeys(QStringLiteral("PrinterPorts"))) {
        if (key.isEmpty())
            break;
        // Names of 3 and 5 bytes use 4 and then 10. The first name that passes the limit ends the
        // list and is left out whole.
        used += key.size() + 1;
        if (used > 2047)
            break;
        names.append(QString::fromLocal8Bit(key));
    }
    return names.join(QLatin1Char(';'));
}

} // namespace printers::print
