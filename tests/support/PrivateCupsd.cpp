/*
 * Runs a cupsd of its own in a temporary folder and points this process's CUPS client at it.
 * start() writes the configuration, launches the daemon, waits for its socket and only then
 * changes the environment; the queue methods run the CUPS command line tools through run(), and
 * those tools inherit that environment. For capture queues a thread listens on a local TCP port,
 * gathers what cupsd sends and passes it to takeCapture() under a mutex. Stopping the daemon,
 * ending the thread and restoring the environment are separate steps, which the destructor runs in
 * that order.
 */
#include "PrivateCupsd.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <cups/cups.h>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// cupsd, lpadmin and cupsenable live in sbin, which a test's PATH may lack.
QString findTool(const QString& name)
{
    // The PATH comes first; the fixed folders are searched only when it has no match. An empty
    // result means the tool was not found.
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(
            name,
            {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin")});
    return found;
}

bool writeFile(const QString& path, const QByteArray& text, QString* why)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
        *why = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

PrivateCupsd::PrivateCupsd() = default;

PrivateCupsd::~PrivateCupsd()
{
    // With the daemon gone nothing new is sent to the listener. The thread must be joined before
    // the members go, since it uses them and destroying a joinable std::thread ends the program.
    stop();
    stopListener();
    restoreEnvironment();
}

bool PrivateCupsd::isRunning() const
{
    return m_cupsd && m_cupsd->state() == QProcess::Running;
}

int PrivateCupsd::jobCopies(const QString& queue, int jobId)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    // The host in this URI only helps to name the queue. The connection itself goes to the server
    // that start() set with cupsSetServer().
    const QByteArray uri = "ipp://localhost/printers/" + queue.toUtf8();
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    // cupsDoRequest() frees the request, so only the response is deleted here. No response at all
    // gives -1.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response) {
        return -1;
    }
    ipp_attribute_t* copies = ippFindAttribute(response, "copies", IPP_TAG_INTEGER);
    const int value = copies ? ippGetInteger(copies, 0) : 1; // absent: one copy
    ippDelete(response);
    return value;
}

QString PrivateCupsd::socketPath() const
{
    return m_dir ? m_dir->filePath(QStringLiteral("cups.sock")) : QString();
}

QString PrivateCupsd::homePath() const
{
    return m_dir ? m_dir->filePath(QStringLiteral("home")) : QString();
}

QString PrivateCupsd::errorLog() const
{
    // stop() keeps m_dir, so the log can still be read after the daemon has ended.
    if (!m_dir)
        return {};
    QFile file(m_dir->filePath(QStringLiteral("log/error_log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool PrivateCupsd::writeConfig(QString* why)
{
    const QString root = m_dir->path();
    for (const char* sub : {"spool", "cache", "state", "log", "tmp", "home", "ppd"}) {
        if (!QDir(root).mkpath(QString::fromLatin1(sub))) {
            *why = QStringLiteral("cannot make %1/%2").arg(root, QString::fromLatin1(sub));
            return false;
        }
    }
    // As root, cupsd runs filters and backends as "lp", which must reach the
    // spool below this folder.
    QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::ExeOther);

    // Everyone may do everything: the scheduler is reached only through a
    // socket inside this test's own folder.
    const QString conf = QStringLiteral(R"(Listen %1/cups.sock
LogLevel warn
ErrorLog %1/log/error_log
AccessLog %1/log/access_log
PageLog %1/log/page_log
Browsing No
WebInterface No
DefaultAuthType None
<Location />
Order allow,deny
Allow all
</Location>
<Location /admin>
Order allow,deny
Allow all
</Location>
<Policy default>
JobPrivateAccess all
JobPrivateValues none
SubscriptionPrivateAccess all
SubscriptionPrivateValues none
<Limit All>
Order deny,allow
</Limit>
</Policy>
)")
                             .arg(root);
    // The %1 folders keep the daemon's own files below the temporary folder, while ServerBin and
    // DataDir point to the installed filters, backends and driver data. One arg() call replaces
    // every %1.
    QByteArray files = QStringLiteral(R"(FileDevice Yes
ServerRoot %1
RequestRoot %1/spool
CacheDir %1/cache
StateDir %1/state
TempDir %1/tmp
ServerBin /usr/lib/cups
DataDir /usr/share/cups
Printcap /dev/null
)")
                           .arg(root)
                           .toLocal8Bit();
    if (geteuid() == 0) {
        files += "SystemGroup root\n";
    } else {
        // An ordinary user's cupsd cannot change user; name the user it runs as.
        const passwd* pw = getpwuid(geteuid());
        const group* gr = getgrgid(getegid());
        if (pw)
            files += QByteArray("User ") + pw->pw_name + "\n";
        if (gr)
            files += QByteArray("Group ") + gr->gr_name + "\nSystemGroup " + gr->gr_name + "\n";
    }
    // The second file is not tried when the first fails, so *why keeps the message of the one that
    // failed.
    return writeFile(m_dir->filePath(QStringLiteral("cupsd.conf")), conf.toLocal8Bit(), why) &&
           writeFile(m_dir->filePath(QStringLiteral("cups-files.conf")), files, why);
}

bool PrivateCupsd::waitForSocket(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Gives up as soon as QProcess reports the daemon gone, without using up the timeout.
        if (!isRunning())
            return false;
        const QByteArray path = QFile::encodeName(socketPath());
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // The >= keeps room for the closing zero byte, which addr{} has already put there.
        if (size_t(path.size()) >= sizeof addr.sun_path)
            return false;
        memcpy(addr.sun_path, path.constData(), size_t(path.size()));
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // A connection that succeeds, not just a socket file that exists, shows that cupsd is
        // listening. Each try uses a new socket, as one whose connect failed should not be used
        // again.
        const bool up =
            fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        if (fd >= 0)
            ::close(fd);
        if (up)
            return true;
        QThread::msleep(10);
    }
    return false;
}

bool PrivateCupsd::start(QString* why)
{
    // A second start() keeps the running daemon and its queues.
    if (isRunning())
        return true;
    const QString cupsd = findTool(QStringLiteral("cupsd"));
    if (cupsd.isEmpty()) {
        *why = QStringLiteral("no cupsd installed (package cups)");
        return false;
    }
    // Checked up front, so a missing tool is reported before any daemon runs and not halfway
    // through a test.
    for (const char* tool : {"lpadmin", "lpoptions", "cupsenable", "cupsdisable", "lp"}) {
        if (findTool(QString::fromLatin1(tool)).isEmpty()) {
            *why = QStringLiteral("CUPS tool %1 not found").arg(QString::fromLatin1(tool));
            return false;
        }
    }
    // Short: a unix socket path holds about 100 bytes.
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/cupsd-XXXXXX"));
    if (!m_dir->isValid()) {
        *why = QStringLiteral("no temporary folder: %1").arg(m_dir->errorString());
        return false;
    }
    // waitForSocket() makes the same length check but can only return false; here the caller is
    // told the reason and the remedy.
    if (QFile::encodeName(socketPath()).size() >= qsizetype(sizeof(sockaddr_un::sun_path))) {
        *why = QStringLiteral("socket path too long for a unix socket: %1 (set a shorter TMPDIR)")
                   .arg(socketPath());
        return false;
    }
    if (!writeConfig(why))
        return false;

    m_cupsd = std::make_unique<QProcess>();
    m_cupsd->setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground, so the QProcess stays the daemon itself and stop() can end
    // it. -c and -s name the two files that writeConfig() made.
    m_cupsd->start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"),
                           m_dir->filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                           m_dir->filePath(QStringLiteral("cups-files.conf"))});
    if (!m_cupsd->waitForStarted(5000)) {
        *why = QStringLiteral("cupsd did not start: %1").arg(m_cupsd->errorString());
        m_cupsd.reset();
        return false;
    }
    if (!waitForSocket(10000)) {
        // Gives a daemon that is quitting a moment to hand over its last output. The message must
        // be put together before stop(), which destroys the process and its unread output.
        m_cupsd->waitForFinished(100);
        *why = QStringLiteral("cupsd did not open its socket: %1 %2")
                   .arg(QString::fromLocal8Bit(m_cupsd->readAll()).trimmed(), errorLog().trimmed());
        stop();
        return false;
    }

    // Done only once the daemon answers, so a failed start() leaves the environment alone. wasSet
    // is stored beside the value because qgetenv() gives an empty array for an unset variable as
    // well as for an empty one.
    for (const char* name : {"CUPS_SERVER", "CUPS_SERVERROOT", "HOME"}) {
        SavedVar saved;
        saved.name = name;
        saved.wasSet = qEnvironmentVariableIsSet(name);
        saved.value = qgetenv(name);
        m_saved.append(saved);
    }
    // CUPS_SERVER leads the tools started by run() to the private socket. CUPS_SERVERROOT and HOME
    // move the places where lpoptions keeps its defaults, so setUserDefault() does not touch the
    // real ones.
    qputenv("CUPS_SERVER", QFile::encodeName(socketPath()));
    qputenv("CUPS_SERVERROOT", QFile::encodeName(m_dir->path()));
    qputenv("HOME", QFile::encodeName(homePath()));
    // Needed besides the variable, because libcups may already have settled on a server in this
    // process, and jobCopies() asks through it.
    cupsSetServer(QFile::encodeName(socketPath()).constData());
    return true;
}

void PrivateCupsd::stop()
{
    if (!m_cupsd)
        return;
    if (m_cupsd->state() != QProcess::NotRunning) {
        // terminate() lets cupsd shut down by itself, and kill() follows only if it is still there
        // after five seconds. Both waits are there so that reset() does not meet a live process.
        m_cupsd->terminate();
        if (!m_cupsd->waitForFinished(5000)) {
            m_cupsd->kill();
            m_cupsd->waitForFinished(2000);
        }
    }
    m_cupsd.reset();
}

void PrivateCupsd::restoreEnvironment()
{
    for (const SavedVar& saved : std::as_const(m_saved)) {
        // A variable that was not set is removed again, since an empty one can mean something else
        // to the programs that read it.
        if (saved.wasSet)
            qputenv(saved.name.constData(), saved.value);
        else
            qunsetenv(saved.name.constData());
    }
    // Makes libcups choose its server afresh, so it comes after the variables are back. With
    // nothing saved, start() never reached cupsSetServer() and there is nothing to undo.
    if (!m_saved.isEmpty())
        cupsSetServer(nullptr);
    m_saved.clear();
}

bool PrivateCupsd::run(const QString& tool, const QStringList& args, QString* out, QString* why)
{
    // Without this check a tool run before start() would talk to the system's scheduler and could
    // change real queues.
    if (!isRunning()) {
        *why = QStringLiteral("the private cupsd is not running");
        return false;
    }
    QProcess process;
    process.start(findTool(tool), args);
    // A tool that reads standard input meets its end at once and does not wait for text until the
    // timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished(1000);
        *why = QStringLiteral("%1 did not finish").arg(tool);
        return false;
    }
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    // Handed over before the exit check, so the caller also gets what a failing tool printed.
    if (out)
        *out = output;
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *why = QStringLiteral("%1 %2 failed: %3")
                   .arg(tool, args.join(QLatin1Char(' ')),
                        QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

bool PrivateCupsd::addRawQueue(const QString& name, QString* why)
{
    // The place of -E matters: after -p it enables the queue and lets it accept jobs, while before
    // it lpadmin takes it as a request for encryption. No -m is given, so the queue has no driver.
    return run(QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("file:/dev/null")},
               nullptr, why);
}

bool PrivateCupsd::addDriverQueue(const QString& name, QString* why)
{
    // Differs from the raw queue by -m, which gives it a PPD generated from the sample.drv that
    // comes with CUPS.
    return run(QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("file:/dev/null"), QStringLiteral("-m"),
                QStringLiteral("drv:///sample.drv/generic.ppd")},
               nullptr, why);
}

bool PrivateCupsd::addCaptureQueue(const QString& name, QString* why)
{
    // One listener serves all capture queues, so their jobs land in one list with no note of the
    // queue they came from.
    if (m_listenFd < 0) {
        m_listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        // Bound to loopback only. The port stays 0 from addr{}, so the system picks a free one;
        // getsockname() then reads back which, and ntohs() turns it into host byte order for the
        // URI.
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (m_listenFd < 0 || ::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
            ::listen(m_listenFd, 8) != 0 ||
            getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            *why = QStringLiteral("cannot listen on 127.0.0.1: %1")
                       .arg(QString::fromLocal8Bit(strerror(errno)));
            // Comes after the message is built, because close() may change errno. It also sets
            // m_listenFd back to -1, so a later call can try again.
            stopListener();
            return false;
        }
        m_listenPort = ntohs(addr.sin_port);
        // Cleared before the thread starts: an earlier stopListener() leaves it true, and
        // listenLoop() would then end at once.
        m_stopListening = false;
        m_listenThread = std::thread([this] { listenLoop(); });
    }
    // No wait for the listener to answer: the job ends once sent.
    const QString uri = QStringLiteral("socket://127.0.0.1:%1/?waiteof=false").arg(m_listenPort);
    return run(QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"), uri},
               nullptr, why);
}

bool PrivateCupsd::removeQueue(const QString& name, QString* why)
{
    return run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name}, nullptr, why);
}

bool PrivateCupsd::disable(const QString& name, QString* why)
{
    return run(QStringLiteral("cupsdisable"), {name}, nullptr, why);
}

bool PrivateCupsd::enable(const QString& name, QString* why)
{
    return run(QStringLiteral("cupsenable"), {name}, nullptr, why);
}

bool PrivateCupsd::setUserDefault(const QString& name, QString* why)
{
    return run(QStringLiteral("lpoptions"), {QStringLiteral("-d"), name}, nullptr, why);
}

int PrivateCupsd::submit(const QString& queue, const QString& file, QString* why)
{
    // An empty file name means a one-line text file made in the private folder. This needs a
    // start() that got as far as making m_dir, which is used here before run() checks for the
    // daemon.
    QString path = file;
    if (path.isEmpty()) {
        path = m_dir->filePath(QStringLiteral("job.txt"));
        if (!writeFile(path, "tolvane test job\n", why))
            return 0;
    }
    QString out;
    if (!run(QStringLiteral("lp"), {QStringLiteral("-d"), queue, path}, &out, why))
        return 0;
    // "request id is QUEUE-N (1 file(s))"
    const qsizetype dash = out.indexOf(queue + QLatin1Char('-'));
    if (dash < 0) {
        *why = QStringLiteral("lp gave no job id: %1").arg(out);
        return 0;
    }
    // Skips the queue name and the dash, then takes the leading digits: "request id is Office-12
    // (1 file(s))" gives 12. Searching for the whole queue name keeps a dash inside it from being
    // taken for the one before the number. With no digits toInt() gives 0, which is also the
    // failure value.
    const QString rest = out.mid(dash + queue.size() + 1);
    qsizetype end = 0;
    while (end < rest.size() && rest.at(end).isDigit())
        ++end;
    return rest.left(end).toInt();
}

void PrivateCupsd::listenLoop()
{
    while (!m_stopListening) {
        pollfd wait{m_listenFd, POLLIN, 0};
        // Waits at most 50 ms at a time, so the stop flag is noticed soon; a blocking accept would
        // hold up the join in stopListener().
        if (poll(&wait, 1, 50) <= 0)
            continue;
        const int conn = accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (conn < 0)
            continue;
        QByteArray bytes;
        char buffer[4096];
        // One connection makes one capture, read until the sender closes it or an error ends it.
        // Connections are served in turn, so a second sender waits in the listen queue until this
        // one is done.
        while (!m_stopListening) {
            pollfd in{conn, POLLIN, 0};
            if (poll(&in, 1, 50) <= 0)
                continue;
            const ssize_t got = ::read(conn, buffer, sizeof buffer);
            if (got <= 0)
                break;
            bytes.append(buffer, got);
        }
        ::close(conn);
        // Locked only for the append, so takeCapture() is not held up while a job is still coming
        // in.
        std::lock_guard lock(m_captureMutex);
        m_captures.append(bytes);
    }
}

void PrivateCupsd::stopListener()
{
    // The order is flag, join, close. Closing first would leave the thread polling a descriptor
    // whose number the system may already have given to another file. With no listener the join
    // and the close are skipped, so the call does no harm then.
    m_stopListening = true;
    if (m_listenThread.joinable())
        m_listenThread.join();
    if (m_listenFd >= 0)
        ::close(m_listenFd);
    m_listenFd = -1;
}

QByteArray PrivateCupsd::takeCapture(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        {
            // The list is checked before the deadline, so even a timeout of 0 returns a capture
            // that is ready, oldest first. The lock ends with this block, which lets the listener
            // add to the list during the wait.
            std::lock_guard lock(m_captureMutex);
            if (!m_captures.isEmpty())
                return m_captures.takeFirst();
        }
        if (deadline.hasExpired())
            return {};
        // Keeps this thread's Qt events moving during the wait, so work that depends on the event
        // loop does not stall until the timeout.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}
