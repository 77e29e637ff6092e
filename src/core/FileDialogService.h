#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace core {

struct FileDialogRequest
{
    QString title;
    QString folder; // where the dialog opens
    QString filter; // name patterns, e.g. "*.xls"
};

// Every "choose a file to open" dialog of the program goes through here, to
// the one installed answerer: the program's shows the dialog to the operator
// (desktop::installDialogs), a test's gives scripted paths. The answer is the
// chosen file's path, or none when the operator cancels. A dialog with no
// answerer installed is a fault of the program and ends it.
class FileDialogService
{
public:
    using Answerer =
        std::function<std::optional<QString>(const FileDialogRequest&, QWidget* parent)>;

    static std::optional<QString> openFile(const FileDialogRequest& request,
                                           QWidget* parent = nullptr);

    static void setAnswerer(Answerer answerer);
    static void clearAnswerer();
};

} // namespace core
