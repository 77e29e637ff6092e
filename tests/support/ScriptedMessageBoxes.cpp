/*
 * Answers message boxes from a queue. answerNext and acceptNext fill m_answers, and the lambda
 * registered by the constructor records each request, then takes one entry from the front. The
 * script has to be filled before the code under test opens its box, since an empty queue fails the
 * test.
 */
#include "support/ScriptedMessageBoxes.h"

#include <QStringList>
#include <QTest>

using core::MsgAnswer;
using core::MsgButtons;

namespace {

// The first button of a box: what acceptNext answers.
MsgAnswer firstButton(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgAnswer::Yes;
    case MsgButtons::RetryCancel:
        return MsgAnswer::Retry;
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        break;
    }
    return MsgAnswer::Ok;
}

// What closing the box would answer.
MsgAnswer escapeAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgAnswer::Ok;
    case MsgButtons::YesNo:
        return MsgAnswer::No;
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
    case MsgButtons::RetryCancel:
        break;
    }
    return MsgAnswer::Cancel;
}

// Stands for "the first button, whatever the box offers" in the script.
constexpr auto FirstButton = static_cast<MsgAnswer>(-1);

} // namespace

ScriptedMessageBoxes::ScriptedMessageBoxes()
{
    core::MessageBoxService::setAnswerer([this](const core::MessageRequest& request, QWidget*) {
        m_shown.append(request);
        if (m_answers.isEmpty()) {
            QTest::qFail(qPrintable(QStringLiteral("unexpected message box \"%1\": %2")
                                        .arg(request.title, request.text)),
                         __FILE__, __LINE__);
            return escapeAnswer(request.buttons);
        }
        // The FirstButton marker is resolved only here, because the buttons are not yet known when
        // acceptNext queues it: for a RetryCancel box it becomes Retry. Other answers are returned
        // as scripted, whatever buttons the box has.
        const MsgAnswer answer = m_answers.takeFirst();
        return answer == FirstButton ? firstButton(request.buttons) : answer;
    });
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    core::MessageBoxService::clearAnswerer();
}

void ScriptedMessageBoxes::answerNext(MsgAnswer answer, int count)
{
    // A count of zero or less adds nothing to the script.
    for (int i = 0; i < count; ++i) {
        m_answers.append(answer);
    }
}

void ScriptedMessageBoxes::acceptNext(int count)
{
    answerNext(FirstButton, count);
}

QStringList ScriptedMessageBoxes::texts() const
{
    QStringList out;
    for (const auto& r : m_shown) {
        out << r.text;
    }
    return out;
}
