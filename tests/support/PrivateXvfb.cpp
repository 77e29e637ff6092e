#include "support/PrivateXvfb.h"

#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <sys/prctl.h>

PrivateXvfb::PrivateXvfb() : m_xvfb(std::make_unique<QProcess>()) {}

PrivateXvfb::~PrivateXvfb()
{
    if (m_xvfb->state() != QProcess::NotRunning) {
        m_xvfb->terminate();
        if (!m_xvfb->waitForFinished(5000)) {
            m_xvfb->kill();
            m_xvfb->waitForFinished();
        }
    }
}

bool PrivateXvfb::start(QString* why)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        *why = QStringLiteral("Xvfb is not installed (package xvfb)");
        return false;
    }
    // Xvfb picks a free display and writes its number to standard output.
    m_xvfb->setStandardInputFile(QProcess::nullDevice());
    // What the server says goes to the test's log.
    m_xvfb->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that dies (an X error ends it) takes its server with it.
    m_xvfb->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // -noreset: by default the server resets when its last client leaves and
    // drops connections made meanwhile; the window finder connects anew for
    // each call.
    m_xvfb->start(xvfb,
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                   QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x800x24"),
                   QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    while (!number.contains('\n') && m_xvfb->waitForReadyRead(10000)) {
        number += m_xvfb->readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        *why = QStringLiteral("Xvfb did not start (its reasons are above)");
        m_xvfb->kill();
        m_xvfb->waitForFinished();
        return false;
    }
    m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    return true;
}
