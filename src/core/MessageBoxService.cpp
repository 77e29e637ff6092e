#include "core/MessageBoxService.h"

#include <QtGlobal>

namespace core {

namespace {

MessageBoxService::Answerer& installedAnswerer()
{
    static MessageBoxService::Answerer answerer;
    return answerer;
}

} // namespace

MsgAnswer MessageBoxService::show(const MessageRequest& request, QWidget* parent)
{
    if (!installedAnswerer()) {
        qFatal("message box \"%s\" with no answerer installed", qPrintable(request.title));
    }
    return installedAnswerer()(request, parent);
}

void MessageBoxService::setAnswerer(Answerer answerer)
{
    installedAnswerer() = std::move(answerer);
}

void MessageBoxService::clearAnswerer()
{
    installedAnswerer() = nullptr;
}

MsgAnswer msgBox(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon,
                 QWidget* parent)
{
    return MessageBoxService::show(MessageRequest{text, title, buttons, icon}, parent);
}

} // namespace core
