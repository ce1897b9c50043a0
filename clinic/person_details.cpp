// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/person_details.h"

#include "clinic/family_lookup.h"
#include "dispensing/insured_register.h"
#include "clinic/shortened_texts.h"
#include "db/database.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/text_fold.h"
#include "db/transaction.h"

#include <QSqlQuery>

namespace tarvan::clinic {

namespace {

const QString Notes = QStringLiteral("PMHALI");
const QString Person = QStringLiteral("\"NUMBERDAFTACHH\" = ? AND \"NAME\" = ? AND \"NAMEB\" = ?");

// The person as stored: folded as typed text is, and cut to the columns.
QVariantList keyOf(const NotesPerson &p)
{
    return {db::cutSavedText(Notes, QStringLiteral("NUMBERDAFTACHH"), foldDigits(p.booklet)),
            db::cutSavedText(Notes, QStringLiteral("NAME"), p.firstName),
            db::cutSavedText(Notes, QStringLiteral("NAMEB"), p.lastName)};
}

QVariantList valuesOf(const NotesPerson &p, const BookletNotes &n)
{
    return keyOf(p) << db::cutSavedText(Notes, QStringLiteral("TAREKH"), foldDigits(n.validUntil))
                    << db::cutSavedText(Notes, QStringLiteral("TOZEHAT"), n.notes);
}

void insertNotes(const NotesPerson &p, const BookletNotes &n)
{
    db::exec(db::insertStatement(QStringLiteral("PMHALI"),
                                 {QStringLiteral("NUMBERDAFTACHH"), QStringLiteral("NAME"), QStringLiteral("NAMEB"),
                                  QStringLiteral("TAREKH"), QStringLiteral("TOZEHAT")}),
             valuesOf(p, n));
}

bool fourDigits(const QString &text)
{
    const QString year = text.left(4);
    if (year.size() != 4)
        return false;
    for (const QChar c : year)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

QStringList shortenedBookletBoxes(const NotesPerson &person, const BookletNotes &notes)
{
    ShortenedTexts cut;
    cut.keep(Notes, QStringLiteral("NUMBERDAFTACHH"), foldDigits(person.booklet), QStringLiteral(u"شماره دفترچه"));
    cut.keep(Notes, QStringLiteral("NAME"), person.firstName, QStringLiteral(u"نام"));
    cut.keep(Notes, QStringLiteral("NAMEB"), person.lastName, QStringLiteral(u"نام خانوادگي"));
    cut.keep(Notes, QStringLiteral("TAREKH"), foldDigits(notes.validUntil), QStringLiteral(u"تاريخ اعتبار"));
    cut.keep(Notes, QStringLiteral("TOZEHAT"), notes.notes, QStringLiteral(u"توضيحات"));
    return cut.boxes();
}

PersonDetails personDetails(const QSqlRecord &member, const QString &shownStatus)
{
    PersonDetails d;
    d.person = {insured::shownText(member, QStringLiteral("PersonnelNo")),
                insured::shownText(member, QStringLiteral("Firstname")),
                insured::shownText(member, QStringLiteral("Lastname"))};
    d.notes = bookletNotesOf(d.person);
    d.status = insured::statusText(insured::shownText(member, QStringLiteral("StatusCode"))).value_or(shownStatus);
    if (showsExitReason(d.status))
        d.exitReason = insured::exitReasonName(member);
    d.sex = sexText(insured::shownText(member, QStringLiteral("Sex")));
    return d;
}

std::optional<int> personAge(const QString &workingDate, const QString &birthDate)
{
    if (!fourDigits(workingDate) || !fourDigits(birthDate))
        return std::nullopt;
    return insured::ageInYears(workingDate, birthDate);
}

std::optional<BookletNotes> bookletNotesOf(const NotesPerson &person)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"TAREKH\", \"TOZEHAT\" FROM \"PMHALI\" WHERE %1 ORDER BY \"PRIMAR\"")
                               .arg(Person),
                           keyOf(person));
    if (!q.next())
        return std::nullopt;
    return BookletNotes{q.value(0).toString(), q.value(1).toString()};
}

bool registerBookletNotes(const NotesPerson &person, const BookletNotes &notes)
{
    if (person.booklet.isEmpty())
        return false;
    db::Transaction tx;
    if (db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"PMHALI\" WHERE %1").arg(Person), keyOf(person)).toInt() > 0)
        return false;
    insertNotes(person, notes);
    tx.commit();
    return true;
}

bool overwriteBookletNotes(const NotesPerson &current, const NotesPerson &typed, const BookletNotes &notes)
{
    if (typed.booklet.isEmpty())
        return false;
    db::Transaction tx;
    QSqlQuery q = db::exec(QStringLiteral("UPDATE \"PMHALI\" SET \"NUMBERDAFTACHH\" = ?, \"NAME\" = ?, \"NAMEB\" = ?, "
                                          "\"TAREKH\" = ?, \"TOZEHAT\" = ? WHERE \"PRIMAR\" = (SELECT MIN(\"PRIMAR\") "
                                          "FROM \"PMHALI\" WHERE %1)")
                               .arg(Person),
                           valuesOf(typed, notes) + keyOf(current));
    if (q.numRowsAffected() <= 0)
        insertNotes(typed, notes);
    tx.commit();
    return true;
}

} // namespace tarvan::clinic
