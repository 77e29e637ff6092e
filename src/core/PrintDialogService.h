#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace core {

// What the print dialog shows and what the operator chose in it.
struct PrintDialogSettings
{
    QString printer;
    int copies = 1;
    int orientation = 1; // 1 portrait, 2 landscape
    int duplex = 1;      // 1 one-sided, 2 long edge, 3 short edge
    QString paper;       // the paper's name
    int paperWidth = 0;  // tenths of a millimetre
    int paperHeight = 0; // tenths of a millimetre

    bool operator==(const PrintDialogSettings&) const = default;
};

// The platform's print dialog goes through here, to the one installed
// answerer: the program's shows the dialog to the operator
// (desktop::installDialogs), a test's gives scripted choices. The answer is
// the confirmed settings, or none when the operator cancels. A dialog with no
// answerer installed is a fault of the program and ends it.
class PrintDialogService
{
public:
    using Answerer = std::function<std::optional<PrintDialogSettings>(
        const PrintDialogSettings& shown, QWidget* parent)>;

    static std::optional<PrintDialogSettings> show(const PrintDialogSettings& shown,
                                                   QWidget* parent = nullptr);

    static void setAnswerer(Answerer answerer);
    static void clearAnswerer();
};

} // namespace core
