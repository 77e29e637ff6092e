#pragma once

#include <QString>

#include <cstdint>

// Start-up helpers that no operation calls: the colour code table and the
// help topic.
namespace sysapi::init {

// The colour code of entry `index` ("&H0000C0" for 0 ... "&HA03070" for 9),
// "&H000000" for any other.
QString colorCode(int index);

// The help topic text of a topic number: "" for 0, else
// "商品吊牌打印.htm/#" and the number's decimal characters joined by "_"
// (123 gives "商品吊牌打印.htm/#1_2_3", -5 "商品吊牌打印.htm/#-_5").
QString helpTopicText(std::int32_t topic);

// The program's help file: it has none.
inline const QString HelpFile;

// Shows the topic in the help file; while there is none it does nothing.
void showHelpTopic(std::int32_t topic);

} // namespace sysapi::init
