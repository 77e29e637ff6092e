/*
 * Answers file dialogs from a queue: the constructor registers a lambda that records each request,
 * then hands out the front entry of m_answers, where nullopt stands for a cancelled dialog.
 */
#include "support/ScriptedFileDialogs.h"

#include <QTest>

ScriptedFileDialogs::ScriptedFileDialogs()
{
    core::FileDialogService::setAnswerer(
        [this](const core::FileDialogRequest& request, QWidget*) -> std::optional<QString> {
            m_shown.append(request);
            if (m_answers.isEmpty()) {
                const QByteArray what =
                    "a file dialog that no script expected: \"" + request.title.toUtf8() + "\"";
                QTest::qFail(what.constData(), __FILE__, __LINE__);
                return std::nullopt;
            }
            return m_answers.takeFirst();
        });
}

ScriptedFileDialogs::~ScriptedFileDialogs()
{
    // The answerer captured this, so it must not outlive the object.
    core::FileDialogService::clearAnswerer();
}
