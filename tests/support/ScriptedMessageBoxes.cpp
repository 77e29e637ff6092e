#include "support/ScriptedMessageBoxes.h"

#include <QStringList>

using core::MsgAnswer;
using core::MsgButtons;

ScriptedMessageBoxes::ScriptedMessageBoxes()
{
    core::MessageBoxService::setAnswerer([this](const core::MessageRequest& request, QWidget*) {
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
    core::MessageBoxService::clearAnswerer();
}

QStringList ScriptedMessageBoxes::texts() const
{
    QStringList out;
    for (const auto& r : m_shown) {
        out << r.text;
    }
    return out;
}
