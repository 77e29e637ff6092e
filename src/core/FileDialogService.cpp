/*
 * Forwards each request to open a file to the answerer held in one shared slot. setAnswerer must
 * have run before openFile, which fetches the answerer afresh on each call.
 */
#include "core/FileDialogService.h"

#include "core/AnswererSlot.h"

namespace core {

namespace {

using Slot = AnswererSlot<std::optional<QString>(const FileDialogRequest&, QWidget*)>;

Slot& installed()
{
    // Built at first use, so installing does not depend on static initialisation order.
    static Slot slot;
    return slot;
}

} // namespace

std::optional<QString> FileDialogService::openFile(const FileDialogRequest& request,
                                                   QWidget* parent)
{
    return installed().get("file dialog", request.title)(request, parent);
}

void FileDialogService::setAnswerer(Answerer answerer)
{
    installed().set(std::move(answerer));
}

void FileDialogService::clearAnswerer()
{
    installed().clear();
}

} // namespace core
