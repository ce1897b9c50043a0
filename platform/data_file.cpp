// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data_file.h"

#include <QFile>
#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarvan {

namespace {

// Reads at most one byte more than the cap, so that a file that grew after its size was
// checked is still refused rather than cut.
DataFile readOpened(QFile &file, qint64 size, qint64 maxBytes)
{
    if (size > maxBytes)
        return {DataFile::Status::TooLarge, {}};
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {DataFile::Status::Unreadable, {}};
    if (bytes.size() > maxBytes)
        return {DataFile::Status::TooLarge, {}};
    return {DataFile::Status::Read, std::move(bytes)};
}

} // namespace

DataFile readDataFile(const QString &path, qint64 maxBytes)
{
    if (path.isEmpty())
        return {DataFile::Status::Missing, {}};
#if defined(Q_OS_UNIX)
    // Opened without waiting (a pipe's open would wait for a writer), then judged by what was
    // opened, so that the file cannot be swapped for a pipe between the check and the read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {errno == ENOENT || errno == ENOTDIR ? DataFile::Status::Missing : DataFile::Status::Unreadable, {}};
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return {DataFile::Status::Unreadable, {}};
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return {DataFile::Status::NotAFile, {}};
    }
    // A regular file reads the same with or without waiting; reads go back to blocking all
    // the same, as QFile expects.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {DataFile::Status::Unreadable, {}};
    }
    return readOpened(file, qint64(st.st_size), maxBytes);
#else
    const QFileInfo info(path);
    if (!info.exists())
        return {DataFile::Status::Missing, {}};
    if (!info.isFile())
        return {DataFile::Status::NotAFile, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {DataFile::Status::Unreadable, {}};
    return readOpened(file, file.size(), maxBytes);
#endif
}

} // namespace tarvan
