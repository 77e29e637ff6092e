/*
 * Works out the plain parts of a label job: how many copies a quantity means, the status headline,
 * and how the two label programs are started. printCmd and editCmd differ only in the program file
 * and share start, which passes the path from formatFile as the single argument.
 */
#include "tagprint/run/JobTexts.h"

#include "core/Blanks.h"
#include "core/NumberPrefix.h"
#include "core/ProgramFolder.h"

#include <cmath>

namespace tagprint::run {

namespace {

const QString CrLf = QStringLiteral("\r\n");

ProgramStart start(const QString& lmwPath, const QString& program, const QString& formatNumber,
                   bool onX11)
{
    ProgramStart what;
    what.program = core::resolvePath(lmwPath, program);
    what.arguments = {formatFile(formatNumber)};
    if (onX11) {
        // Set in the child's environment only; this process keeps its own platform.
        what.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    return what;
}

} // namespace

std::optional<int> copyCount(double quantity)
{
    // NaN would pass both range comparisons below and reach the int conversion, which is undefined
    // for it.
    if (!std::isfinite(quantity)) {
        return std::nullopt;
    }
    // Rounded before the range check: 32767.5 becomes 32768 and is refused, while -0.5 becomes 0
    // and is accepted.
    const double n = core::roundHalfEven(quantity);
    if (n < 0 || n > 32767) {
        return std::nullopt;
    }
    return int(n);
}

QString progressText(const ProgressInputs& in)
{
    return in.printer + CrLf + QStringLiteral("打印任务正在进行中...") + CrLf +
           QStringLiteral("正在打印") + QLatin1Char('(') + QString::number(in.jobNo) +
           QLatin1Char('/') + QString::number(in.jobTotal) + QLatin1Char(')') + CrLf +
           core::trimBlanks(in.styleNo) + CrLf + core::trimBlanks(in.styleName) + CrLf + in.color +
           QLatin1Char('/') + in.size + QLatin1Char(' ') +
           (in.sample ? QStringLiteral("样张")
                      : core::trimBlanks(in.quantity) + QStringLiteral("张"));
}

QString formatFile(const QString& formatNumber)
{
    return core::programPath(QStringLiteral("data/") + formatNumber + QStringLiteral(".qdf"));
}

ProgramStart printCmd(const QString& lmwPath, const QString& formatNumber, bool onX11)
{
    return start(lmwPath, QStringLiteral("LMWPRINT.EXE"), formatNumber, onX11);
}

ProgramStart editCmd(const QString& lmwPath, const QString& formatNumber, bool onX11)
{
    return start(lmwPath, QStringLiteral("LMW.EXE"), formatNumber, onX11);
}

} // namespace tagprint::run
