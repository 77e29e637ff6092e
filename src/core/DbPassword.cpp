/*
 * Reads the database password in a fixed order: open the file, check the opened descriptor, read
 * it in blocks up to a size limit, cut one line end, then decode the bytes as UTF-8. A step that
 * fails ends the read with a message for the user and leaves *password as it was. The descriptor
 * is closed before any decoding starts.
 */
#include "core/DbPassword.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core::init {

namespace {

// Far more than any password; a larger file is not a password file.
constexpr qsizetype kMaxBytes = 4096;

bool fail(QString* error, const QString& text)
{
    if (error) {
        *error = text;
    }
    return false;
}

} // namespace

bool readDbPassword(const QString& path, QString* password, QString* error)
{
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK keeps the open from hanging on a FIFO that has no writer, and O_NOCTTY keeps a
    // terminal from becoming the controlling one; the file type check then refuses both.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) {
            return fail(error,
                        QStringLiteral("找不到数据库密码文件 %1 。\n请在该文件中写入数据库密码，"
                                       "并执行 chmod 600 %1 。")
                            .arg(path));
        }
        // Both values go in with one call, so a "%2" inside the path is not taken for a place
        // marker.
        return fail(error, QStringLiteral("无法读取数据库密码文件 %1 ：%2")
                               .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    // Checked on the open file, so the file read is the file checked.
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(error, QStringLiteral("数据库密码文件 %1 不是普通文件。").arg(path));
    }
    // Mode 0640 or 0644 is refused here, while 0600 and 0400 pass.
    if ((st.st_mode & (S_IRGRP | S_IROTH)) != 0) {
        ::close(fd);
        return fail(error, QStringLiteral("数据库密码文件 %1 的权限过宽，其他用户可以读取它。\n"
                                          "请执行 chmod 600 %1 后重新启动。")
                               .arg(path));
    }
    QByteArray bytes;
    char buf[1024];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // Saved first, because close() may change errno.
            const int err = errno;
            ::close(fd);
            return fail(error, QStringLiteral("无法读取数据库密码文件 %1 ：%2")
                                   .arg(path, QString::fromLocal8Bit(std::strerror(err))));
        }
        if (n == 0) {
            break;
        }
        bytes.append(buf, n);
        // Checked after each block, so bytes never grows by more than one buffer past the limit.
        // Exactly 4096 bytes, line end included, still pass.
        if (bytes.size() > kMaxBytes) {
            ::close(fd);
            std::memset(buf, 0, sizeof buf);
            return fail(error,
                        QStringLiteral("数据库密码文件 %1 过大，它应只含一行密码。").arg(path));
        }
    }
    ::close(fd);
    std::memset(buf, 0, sizeof buf);
    // "pw\r\n" becomes "pw", but "pw\n\n" keeps one line feed, and a final "\r" without "\n" stays
    // too.
    if (bytes.endsWith('\n')) {
        bytes.chop(1);
        if (bytes.endsWith('\r')) {
            bytes.chop(1);
        }
    }
    // Tested after the cut, so a file holding just a line end counts as empty.
    if (bytes.isEmpty()) {
        return fail(
            error,
            QStringLiteral("数据库密码文件 %1 是空的。\n请在其中写入数据库密码。").arg(path));
    }
    // Bytes that are not UTF-8 would all become one replacement character,
    // and a NUL would end the key early: either makes a far weaker key than
    // the file holds.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Being stateless, the decoder reports a sequence cut off at the end as an error instead of
    // waiting for more bytes.
    QString text = decoder(bytes);
    bytes.fill('\0');
    if (decoder.hasError() || text.contains(QChar(0))) {
        text.fill(QChar(0));
        return fail(error, QStringLiteral("数据库密码文件 %1 中的密码不是有效的 UTF-8 文本"
                                          "（或含有 NUL 字符）。\n请改用可打印的字符作密码。")
                               .arg(path));
    }
    if (password) {
        *password = text;
    }
    text.fill(QChar(0));
    return true;
}

} // namespace core::init
