// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures kept as files beside the database: one file per slot of a record, named by a
// folder text, the record's key in decimal digits, the slot letter and an extension, joined
// with nothing in between (the folder is taken as typed, its final separator included).
#include <QByteArray>
#include <QList>
#include <QString>

namespace tarvan::clinic {

struct PictureScheme {
    QString folder;
    QString letters;   // one slot a letter, in order
    QString extension; // with its dot
    bool anyCase = false; // a stored name matches in any letter case
};

// The file of one slot, whether it exists or not.
QString pictureFile(const PictureScheme &scheme, qint64 key, QChar letter);
// The stored file of each slot, in the order of the letters; an empty path where none is.
QList<QString> storedPictures(const PictureScheme &scheme, qint64 key);
// The stored file of one slot; empty when the slot is free.
QString storedPicture(const PictureScheme &scheme, qint64 key, QChar letter);
// Writes the slot's file whole or not at all, replacing the stored one (in whatever letter
// case it was stored). Returns the file written; empty when it could not be written or when
// the slot's name is a link (it would write wherever the link points).
QString writePicture(const PictureScheme &scheme, qint64 key, QChar letter, const QByteArray &bytes);

struct PictureIntake {
    enum class Outcome { Stored, NoIntake, Full, NotRead, NotWritten } outcome = Outcome::NoIntake;
    QChar letter; // the slot stored into
};
// Stores the intake file as the record's first free slot and removes the intake file (never
// through a slot name that is a link: NotWritten). With
// every slot taken the intake file stays where it is. A file that is no JPEG picture, or
// cannot be read, is not stored.
PictureIntake takeInPicture(const PictureScheme &scheme, qint64 key, const QString &intakeFile);
// Removes a slot's file; true when none is left.
bool removePicture(const PictureScheme &scheme, qint64 key, QChar letter);

} // namespace tarvan::clinic
