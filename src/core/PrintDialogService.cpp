/*
 * Hands the settings to show to the answerer held in one shared slot and returns its reply
 * unchanged. setAnswerer must come before show; the printer name is passed as the title when
 * fetching the answerer.
 */
#include "core/PrintDialogService.h"

#include "core/AnswererSlot.h"

namespace core {

namespace {

using Slot = AnswererSlot<std::optional<PrintDialogSettings>(const PrintDialogSettings&, QWidget*)>;

Slot& installed()
{
    // Built at first use.
    static Slot slot;
    return slot;
}

} // namespace

std::optional<PrintDialogSettings> PrintDialogService::show(const PrintDialogSettings& shown,
                                                            QWidget* parent)
{
    return installed().get("print dialog", shown.printer)(shown, parent);
}

void PrintDialogService::setAnswerer(Answerer answerer)
{
    installed().set(std::move(answerer));
}

void PrintDialogService::clearAnswerer()
{
    installed().clear();
}

} // namespace core
