#include "core/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace core {

namespace {

QString errorText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// A rename lasts through a power cut only once its folder is synced too.
void syncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

AtomicFile::AtomicFile(const QString& path)
    : m_path(path), m_file(std::make_unique<QSaveFile>(path))
{
    // Writing the target in place when its folder is closed to us would
    // empty the file on the first failed write: refuse instead.
    m_file->setDirectWriteFallback(false);
}

AtomicFile::~AtomicFile()
{
    if (m_file->isOpen()) {
        m_file->cancelWriting();
        m_file->commit(); // removes the temporary file; the target is untouched
    }
}

bool AtomicFile::fail(const QString& why, int code)
{
    if (!m_failed) {
        m_failed = true;
        m_reason = why;
        m_errno = code;
    }
    return false;
}

bool AtomicFile::open(OpenMode mode)
{
    m_failed = false;
    m_reason.clear();
    m_errno = 0;
    if ((mode & ReadOnly) || !(mode & WriteOnly)) {
        return fail(QStringLiteral("only writing is supported"));
    }
    if (QFileInfo(m_path).isDir()) {
        return fail(errorText(EISDIR), EISDIR);
    }
    if (!m_file->open(WriteOnly | Unbuffered)) {
        const int code = errno;
        return fail(m_file->errorString(), code);
    }
    return QIODevice::open(WriteOnly | Unbuffered);
}

bool AtomicFile::seek(qint64 pos)
{
    return QIODevice::seek(pos) && m_file->seek(pos);
}

qint64 AtomicFile::readData(char*, qint64)
{
    return -1;
}

qint64 AtomicFile::writeData(const char* data, qint64 size)
{
    if (m_failed) {
        return -1;
    }
    errno = 0;
    const qint64 written = m_file->write(data, size);
    if (written != size) {
        // A short count comes without an error of its own: the disk filled.
        const bool reported = m_file->error() != QFileDevice::NoError;
        const int code = reported && errno != 0 ? errno : ENOSPC;
        fail(reported ? m_file->errorString() : errorText(ENOSPC), code);
        return -1;
    }
    return written;
}

void AtomicFile::cancel(const QString& why)
{
    fail(why);
}

bool AtomicFile::commit()
{
    if (!isOpen()) {
        return m_failed ? false : fail(QStringLiteral("the file is not open"));
    }
    QIODevice::close();
    bool ok = !m_failed;
    if (ok && !m_file->flush()) {
        const int code = errno;
        ok = fail(m_file->errorString(), code);
    }
    // Data the file system took but could not place shows here (delayed
    // allocation, a network file system).
    if (ok && ::fsync(m_file->handle()) != 0 && errno != EINVAL) {
        const int code = errno;
        ok = fail(errorText(code), code);
    }
    if (!ok) {
        m_file->cancelWriting();
        m_file->commit();
        return false;
    }
    errno = 0;
    if (!m_file->commit()) {
        const int code = errno;
        return fail(m_file->errorString(), code);
    }
    syncFolderOf(m_path);
    return true;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* reason,
                         int* systemError)
{
    AtomicFile file(path);
    const bool ok =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!ok && reason) {
        *reason = file.reason();
    }
    if (systemError) {
        *systemError = ok ? 0 : file.systemError();
    }
    return ok;
}

} // namespace core
