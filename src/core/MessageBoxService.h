#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace core {

enum class MsgButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
    RetryCancel
};
enum class MsgIcon
{
    None,
    Information,
    Warning,
    Critical,
    Question
};
enum class MsgAnswer
{
    Ok,
    Cancel,
    Yes,
    No,
    Retry
};

struct MessageRequest
{
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
};

// Every message box of the program goes through here, to the one installed
// answerer: the program's shows the box to the operator (desktop::
// installDialogs), a test's gives scripted answers. A box with no answerer
// installed is a fault of the program and ends it.
class MessageBoxService
{
public:
    using Answerer = std::function<MsgAnswer(const MessageRequest&, QWidget* parent)>;

    static MsgAnswer show(const MessageRequest& request, QWidget* parent = nullptr);

    static void setAnswerer(Answerer answerer);
    static void clearAnswerer();
};

// Shorthand for the common case.
MsgAnswer msgBox(const QString& text, const QString& title, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, QWidget* parent = nullptr);

} // namespace core
