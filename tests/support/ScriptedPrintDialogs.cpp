/*
 * Answers print dialogs from a queue of steps, each either an edit to apply or nullopt for cancel.
 * The lambda registered by the constructor records the settings as shown before it takes the step.
 */
#include "support/ScriptedPrintDialogs.h"

#include <QTest>

ScriptedPrintDialogs::ScriptedPrintDialogs()
{
    core::PrintDialogService::setAnswerer([this](const core::PrintDialogSettings& shown, QWidget*)
                                              -> std::optional<core::PrintDialogSettings> {
        m_shown.append(shown);
        if (m_script.isEmpty()) {
            QTest::qFail(
                qPrintable(QStringLiteral("unexpected print dialog on \"%1\"").arg(shown.printer)),
                __FILE__, __LINE__);
            return std::nullopt;
        }
        const std::optional<Edit> step = m_script.takeFirst();
        if (!step) {
            return std::nullopt;
        }
        // The edit works on a copy, so what it leaves alone keeps the value the dialog opened
        // with.
        core::PrintDialogSettings chosen = shown;
        (*step)(chosen);
        return chosen;
    });
}

ScriptedPrintDialogs::~ScriptedPrintDialogs()
{
    core::PrintDialogService::clearAnswerer();
}

void ScriptedPrintDialogs::confirmNext(Edit edit)
{
    m_script.append(std::move(edit));
}

void ScriptedPrintDialogs::cancelNext()
{
    m_script.append(std::nullopt);
}
