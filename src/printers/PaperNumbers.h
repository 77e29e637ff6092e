#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace printers {

// A standard paper by its media name (PWG self-describing name, e.g.
// "iso_a4_210x297mm"): the paper number Windows gives it and its usual name.
struct StandardPaper
{
    std::int16_t number = 0; // 0: not a standard paper
    QString name;
};

StandardPaper standardPaper(const QByteArray& pwgName);

// Numbers of papers that are not standard start here.
constexpr std::int16_t FirstCustomPaperNumber = 256;

} // namespace printers
