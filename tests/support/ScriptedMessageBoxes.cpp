#include "support/ScriptedMessageBoxes.h"

#include <QStringList>

using platform::MsgAnswer;
using platform::MsgButtons;

ScriptedMessageBoxes::ScriptedMessageBoxes()
{
    platform::MessageBoxService::setAnswerer([this](const platform::MessageRequest& request) {
        m_shown.append(request);
        if (!m_answers.isEmpty()) {
            return m_answers.takeFirst();
        }
        switch (request.buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgAnswer::Yes;
        case MsgButtons::RetryCancel:
            return MsgAnswer::Retry;
        default:
            return MsgAnswer::Ok;
        }
    });
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    platform::MessageBoxService::clearAnswerer();
}

QStringList ScriptedMessageBoxes::texts() const
{
    QStringList out;
    for (const auto& r : m_shown) {
        out << r.text;
    }
    return out;
}
