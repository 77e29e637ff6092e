#pragma once

#include "core/PrintDialogService.h"

#include <QList>

#include <functional>
#include <optional>

// Installs itself as the print dialog answerer for its lifetime: records the
// settings each dialog opened with and gives the scripted answers in turn.
// A dialog with no answer left in the script fails the running test (it is
// answered as cancelled).
class ScriptedPrintDialogs
{
public:
    using Edit = std::function<void(core::PrintDialogSettings&)>;

    ScriptedPrintDialogs();
    ~ScriptedPrintDialogs();
    ScriptedPrintDialogs(const ScriptedPrintDialogs&) = delete;
    ScriptedPrintDialogs& operator=(const ScriptedPrintDialogs&) = delete;

    // The next dialog is confirmed with the settings it showed, changed by edit.
    void confirmNext(Edit edit);
    void cancelNext();

    const QList<core::PrintDialogSettings>& shown() const { return m_shown; }
    int pending() const { return int(m_script.size()); }

private:
    QList<std::optional<Edit>> m_script;
    QList<core::PrintDialogSettings> m_shown;
};
