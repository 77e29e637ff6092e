#pragma once

#include "core/MessageBoxService.h"

#include <QList>

// Installs itself as the message box answerer for its lifetime: records every
// box and gives the scripted answers in turn; with none left, the first
// button's answer (Ok or Yes).
class ScriptedMessageBoxes
{
public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes();
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    void answerNext(core::MsgAnswer answer) { m_answers.append(answer); }
    const QList<core::MessageRequest>& shown() const { return m_shown; }
    QStringList texts() const;
    void clear() { m_shown.clear(); }

private:
    QList<core::MsgAnswer> m_answers;
    QList<core::MessageRequest> m_shown;
};
