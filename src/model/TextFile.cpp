// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFile.h"

#include "RunError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pt {

namespace TextFile {

namespace {

// The run-time library's wording for a file that could not be opened for
// reading: a file that is not there, in whatever folder, is "File not found".
[[noreturn]] void raiseOpenError(const QString &path, int error)
{
    if (error == ENOENT || error == ENOTDIR || error == ELOOP || error == ENAMETOOLONG)
        throw IoError(QCoreApplication::translate("RunError", "File not found"), path);
    throw IoError(QCoreApplication::translate("RunError", "Access denied"), path);
}

[[noreturn]] void raiseTooLarge(const QString &path, qint64 limit)
{
    const QString size = limit % FileLimit::MiB == 0 ? QStringLiteral("%1 MiB").arg(limit / FileLimit::MiB)
                                                     : QStringLiteral("%1 bytes").arg(limit);
    throw IoError(QCoreApplication::translate("RunError", "File is larger than %1").arg(size), path);
}

// Only a regular file holds data; anything else is refused before it is
// opened, and checked again on the open descriptor.
void requireRegular(const QString &path, const struct stat &st)
{
    if (S_ISDIR(st.st_mode))
        throw IoError(QCoreApplication::translate("RunError", "Access denied"), path);
    if (!S_ISREG(st.st_mode))
        throw IoError(QCoreApplication::translate("RunError", "Not a regular file"), path);
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    void release() { m_fd = -1; }

private:
    int m_fd;
};

} // namespace

void OpenForReading(QFile &file, bool unbuffered)
{
    const QString path = file.fileName();
    const QByteArray name = QFile::encodeName(path);
    struct stat st = {};
    if (name.isEmpty() || ::stat(name.constData(), &st) != 0)
        raiseOpenError(path, name.isEmpty() ? ENOENT : errno);
    requireRegular(path, st);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        raiseOpenError(path, errno);
    Descriptor owner(fd);
    if (::fstat(fd, &st) != 0)
        throw IoError(QCoreApplication::translate("RunError", "Disk read error"), path);
    requireRegular(path, st);
    const QIODevice::OpenMode mode = unbuffered ? QIODevice::ReadOnly | QIODevice::Unbuffered : QIODevice::ReadOnly;
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle))
        raiseOpenError(path, EACCES);
    owner.release(); // the file closes it from now on
}

QByteArray ReadAll(const QString &path, qint64 limit)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st = {};
    if (name.isEmpty() || ::stat(name.constData(), &st) != 0)
        raiseOpenError(path, name.isEmpty() ? ENOENT : errno);
    requireRegular(path, st);
    if (st.st_size > limit)
        raiseTooLarge(path, limit);

    // O_NONBLOCK: should the file have been swapped for a FIFO since the
    // check, the open still returns at once, and fstat refuses it.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        raiseOpenError(path, errno);
    if (::fstat(fd.get(), &st) != 0)
        throw IoError(QCoreApplication::translate("RunError", "Disk read error"), path);
    requireRegular(path, st);

    // Read to the end, but never more than the limit: the file may grow.
    QByteArray bytes;
    bytes.resize(qsizetype(qMin<qint64>(st.st_size, limit)) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > limit)
                raiseTooLarge(path, limit);
            bytes.resize(qsizetype(qMin<qint64>(qint64(filled) * 2, limit + 1)));
        }
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw IoError(QCoreApplication::translate("RunError", "Disk read error"), path);
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > limit)
        raiseTooLarge(path, limit);
    bytes.truncate(filled);
    return bytes;
}

namespace {
template <typename Text> QList<Text> splitLines(const Text &text)
{
    QList<Text> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == '\r' && i + 1 < n && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

// Puts the written data on the disk. A file system that cannot sync
// (EINVAL and the like) is not an error; a failed write-back is.
bool syncToDisk(int fd)
{
    if (fd < 0)
        return false;
    while (::fsync(fd) != 0) {
        if (errno == EINTR)
            continue;
        return errno == EINVAL || errno == ENOTSUP || errno == EOPNOTSUPP;
    }
    return true;
}
} // namespace

QList<QByteArray> SplitLines(const QByteArray &bytes) { return splitLines(bytes); }
QStringList SplitLines(const QString &text) { return splitLines(text); }

void WriteAll(const QString &path, const QByteArray &bytes)
{
    // Unbuffered, so that a failing write reports at once rather than in a
    // flush that QSaveFile::commit would not check.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (!QFileInfo(path).absoluteDir().exists())
            throw IoError(QCoreApplication::translate("RunError", "Path not found"), path);
        throw IoError(QCoreApplication::translate("RunError", "Access denied"), path);
    }
    const bool written = file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError &&
                         syncToDisk(file.handle());
    if (!written) {
        file.cancelWriting(); // the temporary file is removed, the old one kept
        throw IoError(QCoreApplication::translate("RunError", "Disk write error"), path);
    }
    if (!file.commit())
        throw IoError(QCoreApplication::translate("RunError", "Disk write error"), path);
}

void WriteLines(const QString &path, const QList<QByteArray> &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    WriteAll(path, bytes);
}

} // namespace TextFile

} // namespace pt
