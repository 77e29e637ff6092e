#include "tagprint/ProcessLauncher.h"

#include <QFileInfo>
#include <QProcess>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace tagprint {

namespace {

// Why the program file cannot be run, in our words; empty when it looks
// runnable.
QString unrunnable(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        return QStringLiteral("The program %1 does not exist.").arg(path);
    }
    if (!info.isFile() || !info.isExecutable()) {
        return QStringLiteral("The program %1 is not an executable file.").arg(path);
    }
    return QString();
}

// Runs in the child before exec. Qt and our own code open their files
// close-on-exec, but a library may not; no descriptor but the standard three
// is left to the label program. Only system calls here (async-signal-safe).
void closeOtherDescriptorsOnExec()
{
    if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) {
        return;
    }
    // Kernels before 5.11 lack CLOSE_RANGE_CLOEXEC. Most numbers are no open
    // descriptor: their EBADF is expected and there is no one to tell.
    rlimit limit{};
    const rlim_t last = getrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_cur : 1024;
    for (rlim_t fd = 3; fd < std::min<rlim_t>(last, 65536); ++fd) {
        fcntl(int(fd), F_SETFD, FD_CLOEXEC);
    }
}

} // namespace

ProcessLauncher::ProcessLauncher() : m_owner(std::make_unique<QObject>()) {}

ProcessLauncher::~ProcessLauncher()
{
    // No handler runs for the programs that QProcess now kills.
    for (QProcess* process : m_owner->findChildren<QProcess*>()) {
        process->disconnect();
    }
}

void ProcessLauncher::start(const ProgramStart& what, EndHandler onEnd)
{
    const QString path = QFileInfo(what.program).absoluteFilePath();
    QObject* owner = m_owner.get();
    // Reports go through the event loop; none is made once the launcher is gone.
    auto report = [owner, onEnd](const ProgramEnd& end) {
        QMetaObject::invokeMethod(
            owner, [onEnd, end] { onEnd(end); }, Qt::QueuedConnection);
    };
    if (const QString why = unrunnable(path); !why.isEmpty()) {
        report({ProgramEnd::How::NotStarted, 0, why});
        return;
    }

    auto* process = new QProcess(owner); // owned by m_owner until it has ended
    process->setProgram(path);
    process->setArguments(what.arguments);
    process->setProcessEnvironment(what.environment);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setChildProcessModifier(closeOtherDescriptorsOnExec);
    QObject::connect(process, &QProcess::errorOccurred, owner,
                     [process, path, report](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) {
                             return; // a crash is reported by finished
                         }
                         report({ProgramEnd::How::NotStarted, 0,
                                 QStringLiteral("The program %1 cannot be started (%2).")
                                     .arg(path, process->errorString())});
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::finished, owner,
                     [process, onEnd](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         onEnd({status == QProcess::CrashExit ? ProgramEnd::How::Crashed
                                                              : ProgramEnd::How::Exited,
                                exitCode, QString()});
                     });
    process->start();
}

} // namespace tagprint
