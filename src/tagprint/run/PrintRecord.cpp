/*
 * Turns the order data of one label job into the record's list of field values, and checks such a
 * list against the limits of the fields. buildPrintRecord trims the plain texts, joins quality and
 * size block for one field, then cuts both blocks into lines with splitLines and spreads them over
 * the key and value groups through fillGroups. Text that finds no group is reported in overflow.
 * unfitValue is a separate step that takes the finished values.
 */
#include "tagprint/run/PrintRecord.h"

#include "core/Blanks.h"
#include "core/CodePage936.h"
#include "core/NumberPrefix.h"
#include "core/PrintFields.h"

#include <cmath>

namespace tagprint::run {

namespace {

// The colon stays with the value: "Chest:88" gives "Chest" and ":88". An empty line gives an empty
// key and a single blank, the pair isBlank looks for.
KeyValue keyValue(const QString& line)
{
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        return {QString(), QLatin1Char(' ') + core::trimBlanks(line)};
    }
    return {line.left(colon), line.mid(colon)};
}

// A flag is set unless its character is "0"; a character the text lacks
// counts as set.
bool flagSet(const QString& flags, qsizetype index)
{
    return index >= flags.size() || flags.at(index) != QLatin1Char('0');
}

bool lastFlagSet(const QString& flags)
{
    return flags.isEmpty() || flags.back() != QLatin1Char('0');
}

bool isBlank(const KeyValue& line)
{
    return line.key.isEmpty() && line.value == QLatin1String(" ");
}

// The first lines into their groups; lines past the eighth that hold text
// are reported, blank ones (a last Enter) simply have no group.
void fillGroups(QStringList& values, const QList<KeyValue>& lines, bool sizeLines,
                QString* overflow)
{
    using namespace core::printfields;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (k >= LineGroups) {
            // Only the first overflow is kept. The quality block is filled before the sizes, so
            // its message wins when both are too long.
            if (!isBlank(lines[k]) && overflow->isEmpty()) {
                *overflow =
                    QStringLiteral("%1超过 %2 行，第 %3 行起无处可放。")
                        .arg(sizeLines ? QStringLiteral("尺码资料") : QStringLiteral("成分说明"))
                        .arg(LineGroups)
                        .arg(LineGroups + 1);
            }
            continue;
        }
        const int g = int(k);
        values[sizeLines ? sKey(g) : qKey(g)] = lines[k].key;
        values[sizeLines ? sVal(g) : qVal(g)] = lines[k].value;
    }
}

} // namespace

QList<KeyValue> splitLines(const QString& text)
{
    QList<KeyValue> lines;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype cr = text.indexOf(QLatin1Char('\r'), from);
        if (cr < 0) {
            break; // at most a lone LF is left, and dropped
        }
        lines.append(keyValue(text.mid(from, cr - from)));
        from = cr + 2; // the CR and the one character after it
    }
    return lines;
}

QString sizeBlock(const std::optional<orders::flags::Measurements>& row, const QString& flags,
                  const QString& size)
{
    if (!row || flags == QLatin1String("000")) {
        return QString();
    }
    QString block;
    // Every part but the body length brings its line break in front, so without the body length
    // the block starts with an empty line, which takes up a group. "0101" gives an empty line,
    // chest, weight, size. The last character decides the weight, so in "110" the third one drops
    // both hip and weight.
    if (flagSet(flags, 0)) {
        block += row->bodyLength;
    }
    if (flagSet(flags, 1)) {
        block += CrLf + row->chest;
    }
    if (flagSet(flags, 2)) {
        block += CrLf + row->hip;
    }
    if (lastFlagSet(flags)) {
        block += CrLf + row->weight;
    }
    return block + CrLf + size;
}

double recordQuantity(const RecordInputs& in)
{
    return in.sample ? 1.0 : core::numberPrefix(core::trimBlanks(in.quantity));
}

PrintRecord buildPrintRecord(const RecordInputs& in,
                             const std::optional<orders::flags::Measurements>& sizeRow)
{
    using namespace core::printfields;
    PrintRecord record;
    QStringList& v = record.values;
    v = QStringList(Count, QString());
    const QString quality = core::trimBlanks(in.quality);
    const QString sizes = sizeBlock(sizeRow, in.flags, in.size);
    v[PSTYLENO] = core::trimBlanks(in.styleNo);
    v[PSTYLENAME] = core::trimBlanks(in.styleName);
    v[PPRICE] = core::trimBlanks(in.price);
    v[PQUA] = quality + CrLf + sizes;
    v[PCOLORNO] = core::trimBlanks(in.color);
    v[PSIZENO] = core::trimBlanks(in.size);
    // Fifteen digits keep large quantities out of exponent form: 1234567 stays as it is, where six
    // digits would give 1.23457e+06.
    v[QTY] = QString::number(recordQuantity(in), 'g', 15);
    v[BARCODE] = core::trimBlanks(in.barcode);
    v[PCHANDI] = core::trimBlanks(in.origin);
    // The added line break ends the last line, which splitLines would otherwise drop.
    fillGroups(v, splitLines(quality + CrLf), false, &record.overflow);
    fillGroups(v, splitLines(sizes + CrLf), true, &record.overflow);
    return record;
}

QString unfitValue(const QStringList& values)
{
    using namespace core::printfields;
    // The loop below indexes values by field position and relies on this count.
    if (values.size() != Count) {
        return QStringLiteral("打印记录应有 %1 个字段，实有 %2 个。").arg(Count).arg(values.size());
    }
    for (int i = 0; i < Count; ++i) {
        const Field& field = fields[i];
        const QString name = QString::fromLatin1(field.name);
        if (field.numeric) {
            const double number = core::numberPrefix(values[i]);
            // The width covers the point, the decimals and a minus sign: with 2 decimals, 12345
            // becomes "12345.00" and needs width 8.
            if (!std::isfinite(number) ||
                QString::asprintf("%.*f", field.decimals, number).size() > field.width) {
                return QStringLiteral("数量 %1 超出字段 %2 的范围。").arg(values[i], name);
            }
            continue;
        }
        bool encodable = true;
        const QByteArray bytes = core::toCodePage936(values[i], &encodable);
        if (!encodable) {
            return QStringLiteral("字段 %1 的文字“%2”含有 GBK 编码没有的字符。")
                .arg(name, values[i]);
        }
        // Measured in encoded bytes: a Chinese character takes two in code page 936, so ten of
        // them need a width of 20.
        if (bytes.size() > field.width) {
            return QStringLiteral("字段 %1 的文字长 %2 字节，超过字段宽度 %3 字节。")
                .arg(name)
                .arg(bytes.size())
                .arg(field.width);
        }
    }
    return QString();
}

} // namespace tagprint::run
