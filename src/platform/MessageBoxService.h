#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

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

// Every message box of the program goes through here, so that tests can answer
// modal boxes without a person: an installed answerer is asked instead of
// showing a box.
class MessageBoxService
{
public:
    using Answerer = std::function<MsgAnswer(const MessageRequest&)>;

    static MsgAnswer show(const MessageRequest& request, QWidget* parent = nullptr);

    static void setAnswerer(Answerer answerer);
    static void clearAnswerer();
};

// Shorthand for the common case.
MsgAnswer msgBox(const QString& text, const QString& title, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, QWidget* parent = nullptr);

} // namespace platform
