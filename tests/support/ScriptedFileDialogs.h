#pragma once

#include "core/FileDialogService.h"

#include <QList>

// Installs itself as the file dialog answerer for its lifetime: records every
// dialog and gives the scripted answers in turn. A dialog that no script
// expected fails the running test and is answered as cancelled.
class ScriptedFileDialogs
{
public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs();
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    void chooseNext(const QString& path) { m_answers.append(path); }
    void cancelNext() { m_answers.append(std::nullopt); }
    const QList<core::FileDialogRequest>& shown() const { return m_shown; }
    int unanswered() const { return int(m_answers.size()); }

private:
    QList<std::optional<QString>> m_answers;
    QList<core::FileDialogRequest> m_shown;
};
