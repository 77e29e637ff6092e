#include "system/HelpTopic.h"

#include <QStringList>

#include <array>

namespace sysapi::init {

QString colorCode(int index)
{
    static const std::array<const char*, 10> codes{"&H0000C0", "&H003300", "&H00C0FF", "&H6600CC",
                                                   "&H50D092", "&H50B000", "&HF0B000", "&H003366",
                                                   "&H602000", "&HA03070"};
    if (index < 0 || index >= int(codes.size())) {
        return QStringLiteral("&H000000");
    }
    return QString::fromLatin1(codes[std::size_t(index)]);
}

QString helpTopicText(std::int32_t topic)
{
    if (topic == 0) {
        return {};
    }
    QStringList characters;
    for (const QChar ch : QString::number(topic)) {
        characters << QString(ch);
    }
    return QStringLiteral("商品吊牌打印.htm/#") + characters.join(QLatin1Char('_'));
}

void showHelpTopic(std::int32_t topic)
{
    // A help viewer would be given HelpFile and helpTopicText(topic); the
    // program has no help file, so there is nothing to show.
    Q_UNUSED(topic);
}

} // namespace sysapi::init
