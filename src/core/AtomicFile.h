#pragma once

#include <QIODevice>
#include <QString>

#include <memory>

class QSaveFile;

namespace core {

// A file that is replaced only by a complete, checked new one. The bytes go
// to a temporary file beside the target; every write, the flush and the sync
// to disk are checked, and only then does one rename put the new file in
// place. On any failure (a full disk, an I/O error, a quota, a folder we may
// not write to) the old file stays whole and reason() says why in words.
//
// It is a QIODevice so that a writer that ignores write results (QPdfWriter)
// still cannot slip a short write past the check.
class AtomicFile : public QIODevice
{
public:
    explicit AtomicFile(const QString& path);
    ~AtomicFile() override; // an uncommitted file is discarded

    // Write only; the temporary file is unbuffered, so a failing write fails
    // at once rather than at a later flush.
    bool open(OpenMode mode) override;
    bool seek(qint64 pos) override;

    // Puts the new file in place; false (the old file kept) when any step
    // before or during the commit failed.
    bool commit();
    // Gives the new file up, e.g. when its content could not be made.
    void cancel(const QString& why);

    QString reason() const { return m_reason; }
    // The system's error number behind the failure (ENOSPC, EDQUOT, EIO,
    // ...), 0 when there was none or it is not known.
    int systemError() const { return m_errno; }
    QString path() const { return m_path; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool fail(const QString& why, int code = 0);

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    QString m_reason;
    int m_errno = 0;
    bool m_failed = false;
};

// The whole of bytes as the new content of path, as AtomicFile writes it;
// on failure the reason and the system's error number (see above).
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* reason = nullptr,
                         int* systemError = nullptr);

} // namespace core
