/*
 * Passes message requests to the answerer held in one shared slot; msgBox only packs its arguments
 * and calls show. setAnswerer must come before the first box, since show fetches the answerer on
 * each call.
 */
#include "core/MessageBoxService.h"

#include "core/AnswererSlot.h"

namespace core {

namespace {

using Slot = AnswererSlot<MsgAnswer(const MessageRequest&, QWidget*)>;

Slot& installed()
{
    // Built at first use, whichever of the methods comes first.
    static Slot slot;
    return slot;
}

} // namespace

MsgAnswer MessageBoxService::show(const MessageRequest& request, QWidget* parent)
{
    return installed().get("message box", request.title)(request, parent);
}

void MessageBoxService::setAnswerer(Answerer answerer)
{
    installed().set(std::move(answerer));
}

void MessageBoxService::clearAnswerer()
{
    installed().clear();
}

MsgAnswer msgBox(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon,
                 QWidget* parent)
{
    return MessageBoxService::show(MessageRequest{text, title, buttons, icon}, parent);
}

} // namespace core
