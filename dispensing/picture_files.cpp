// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/picture_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvan::clinic {

QString pictureFile(const PictureScheme &scheme, qint64 key, QChar letter)
{
    return scheme.folder + QString::number(key) + letter + scheme.extension;
}

static QString storedFile(const PictureScheme &scheme, qint64 key, QChar letter)
{
    const QFileInfo wanted(pictureFile(scheme, key, letter));
    if (wanted.isFile())
        return wanted.absoluteFilePath();
    if (!scheme.anyCase)
        return {};
    // Scanners store the names in whatever case they like.
    const QDir dir = wanted.dir();
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &entry : entries)
        if (entry.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return dir.absoluteFilePath(entry);
    return {};
}

QList<QString> storedPictures(const PictureScheme &scheme, qint64 key)
{
    QList<QString> files;
    for (const QChar letter : scheme.letters)
        files << storedFile(scheme, key, letter);
    return files;
}

QString storedPicture(const PictureScheme &scheme, qint64 key, QChar letter)
{
    return storedFile(scheme, key, letter);
}

// A slot's name that is a link (a dangling one too) points outside the folder: a save through
// it would replace whatever file it names, so none is written there.
static bool isLink(const QString &file)
{
    return QFileInfo(file).isSymLink();
}

// Writes `file` whole or not at all, without following a link at any step: the bytes go to a
// new file of a name of its own in the same folder (created by this call, so never a link),
// which is then renamed over `file`. A link planted at `file` after the caller looked is
// replaced by the picture, never written through.
static bool writeWhole(const QString &file, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(file);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray temporary =
            target + ".part" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        // A picture written again keeps the permissions its file had.
        struct stat before {};
        bool written = ::lstat(target.constData(), &before) != 0 || !S_ISREG(before.st_mode)
                       || ::fchmod(fd, before.st_mode & 07777) == 0;
        for (qsizetype done = 0; written && done < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
            if (n > 0)
                done += n;
            else if (n < 0 && errno == EINTR)
                continue;
            else
                written = false;
        }
        written = written && ::fsync(fd) == 0;
        written = ::close(fd) == 0 && written;
        if (written && ::rename(temporary.constData(), target.constData()) == 0)
            return true;
        ::unlink(temporary.constData());
        return false;
    }
    return false;
}

QString writePicture(const PictureScheme &scheme, qint64 key, QChar letter, const QByteArray &bytes)
{
    QString file = storedFile(scheme, key, letter);
    if (file.isEmpty())
        file = pictureFile(scheme, key, letter);
    if (isLink(file) || !writeWhole(file, bytes))
        return {};
    return file;
}

PictureIntake takeInPicture(const PictureScheme &scheme, qint64 key, const QString &intakeFile)
{
    if (!QFileInfo(intakeFile).isFile())
        return {PictureIntake::Outcome::NoIntake, {}};
    const QList<QString> stored = storedPictures(scheme, key);
    const qsizetype free = stored.indexOf(QString());
    if (free < 0)
        return {PictureIntake::Outcome::Full, {}};
    const QChar letter = scheme.letters.at(free);
    QFile in(intakeFile);
    if (!in.open(QIODevice::ReadOnly))
        return {PictureIntake::Outcome::NotRead, letter};
    const QByteArray bytes = in.readAll();
    in.close();
    // A JPEG starts with the start-of-image marker; anything else is not taken for one.
    if (bytes.size() < 4 || !bytes.startsWith(QByteArray("\xFF\xD8\xFF", 3)))
        return {PictureIntake::Outcome::NotRead, letter};
    const QString target = pictureFile(scheme, key, letter);
    if (isLink(target) || !writeWhole(target, bytes))
        return {PictureIntake::Outcome::NotWritten, letter};
    QFile::remove(intakeFile);
    return {PictureIntake::Outcome::Stored, letter};
}

bool removePicture(const PictureScheme &scheme, qint64 key, QChar letter)
{
    const QString file = storedFile(scheme, key, letter);
    return file.isEmpty() || QFile::remove(file);
}

} // namespace tarvan::clinic
