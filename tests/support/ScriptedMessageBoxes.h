#pragma once

#include "core/MessageBoxService.h"

#include <QList>

// Installs itself as the message box answerer for its lifetime: records every
// box and gives the scripted answers in turn. A box with no answer left in
// the script fails the running test (it is answered with the box's escape
// answer so that the code under test can go on to its end).
class ScriptedMessageBoxes
{
public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes();
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    // Expects `count` more boxes, each answered with `answer`.
    void answerNext(core::MsgAnswer answer, int count = 1);
    // Expects `count` more boxes that are answered with OK (or Yes, or
    // Retry: the first button).
    void acceptNext(int count = 1);
    const QList<core::MessageRequest>& shown() const { return m_shown; }
    QStringList texts() const;
    void clear() { m_shown.clear(); }
    // Scripted answers not yet used.
    int pending() const { return int(m_answers.size()); }

private:
    QList<core::MsgAnswer> m_answers;
    QList<core::MessageRequest> m_shown;
};
