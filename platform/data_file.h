// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stand-ins' data files (an answer book named in the settings file, a health-record
// document in its data folder) are read only when they are regular files of a bounded
// size. A device that never ends (/dev/zero), a pipe that nobody writes or a huge file
// would otherwise exhaust the memory or hold the reading thread for good; the checks come
// before a single byte is read, and opening never waits on the file.
#include <QByteArray>
#include <QString>

namespace tarvan {

struct DataFile {
    enum class Status {
        Read,
        Missing,    // no such file
        NotAFile,   // a folder, device, pipe or socket
        TooLarge,   // more than the cap
        Unreadable, // it exists but cannot be opened or read
    };
    Status status = Status::Missing;
    QByteArray bytes; // the whole file when read
    bool ok() const { return status == Status::Read; }
};

// Reads the file at `path` when it is a regular file of at most `maxBytes` bytes; a link is
// followed to what it names.
DataFile readDataFile(const QString &path, qint64 maxBytes);

} // namespace tarvan
