// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the reception shows of the current member of a looked-up family: the service status
// (kept from the member before when the code is unknown), the exit reason, the sex text, the
// age by the year numbers, and the booklet notes kept per insured person (`PMHALI`).
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::clinic {

namespace person_texts {
inline const QString AgeNotReadable =
    QStringLiteral(u"سال تولد يا سال تاريخ كاري چهار رقم نيست؛ سن حساب نشد.");
} // namespace person_texts

// An insured person as the booklet notes identify them: three texts matched exactly.
struct NotesPerson {
    QString booklet;   // NUMBERDAFTACHH, the personnel number
    QString firstName; // NAME
    QString lastName;  // NAMEB
};

struct BookletNotes {
    QString validUntil; // TAREKH, as the masked box shows it
    QString notes;      // TOZEHAT
};

struct PersonDetails {
    NotesPerson person;                // whose notes the notes panel keeps
    QString status;                    // the employment status as shown
    std::optional<QString> exitReason; // why the person left employment; nothing leaves the box as it was
    QString sex;                       // the person's sex
    std::optional<BookletNotes> notes; // the booklet's validity and notes; nothing when none are kept
};

// The details of a member of the family list. `shownStatus` is what the status box holds: a
// status code other than 1 to 3 (a family member without an employment row has none) keeps
// it, and the exit reason is looked up for every status but "شاغل". Throws db::DbError.
PersonDetails personDetails(const QSqlRecord &member, const QString &shownStatus);

// The age in whole years by the year numbers: the first four characters of each date; nothing
// when either holds anything but four digits.
std::optional<int> personAge(const QString &workingDate, const QString &birthDate);

// The notes kept for a person. Throws db::DbError.
std::optional<BookletNotes> bookletNotesOf(const NotesPerson &person);
// Registers notes for a person who has none; false, writing nothing, when the booklet number
// is empty or the person has notes already. Throws db::DbError.
bool registerBookletNotes(const NotesPerson &person, const BookletNotes &notes);
// Replaces the notes of `current` (the person the details were shown for) by the boxes'
// person and notes, making the row when there is none; false, writing nothing, when the
// boxes' booklet number is empty. Throws db::DbError.
bool overwriteBookletNotes(const NotesPerson &current, const NotesPerson &typed, const BookletNotes &notes);

// The boxes whose text the notes' columns hold only in part, for the user to be told after a
// save; empty when every text fits.
QStringList shortenedBookletBoxes(const NotesPerson &person, const BookletNotes &notes);

} // namespace tarvan::clinic
