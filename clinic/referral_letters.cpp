// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/referral_letters.h"

#include "clinic/reception_reports.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/schema.h"
#include "db/typed_number.h"
#include "dispensing/record_rows.h"
#include "shell/report_request.h"
#include "shell/persian_calendar.h"

#include <QSqlQuery>
#include <climits>

namespace tarvan::clinic {

namespace {

const QString Letters = QStringLiteral("PZ4");
const QString ListSql = QStringLiteral("SELECT * FROM \"PZ4\" WHERE %1 ORDER BY \"PRIMAR\"");
const QString CorrectSql = QStringLiteral("UPDATE \"PZ4\" SET \"TOZIHAT\" = ?, \"TRIKHA\" = ? WHERE \"PRIMAR\" = ?");
const QString DeleteSql = QStringLiteral("DELETE FROM \"PZ4\" WHERE \"PRIMAR\" = ?");
const QString HeaderSql = QStringLiteral(
    "SELECT \"NBE\", \"TAREKHP\", \"TAREKH1\", \"TAREKH2\", \"OPERATOR\" FROM \"PZPRIN1\" WHERE \"OPRATO\" = ?");

// An empty box leaves its column null; a longer text keeps what fits.
QVariant letterText(const char *column, const QString &typed)
{
    if (typed.isEmpty())
        return QVariant(QMetaType(QMetaType::QString));
    return db::cutSavedText(Letters, QString::fromLatin1(column), typed);
}

struct ReferralPick {
    QString table;
    QString column;
};
ReferralPick referralPick(PickList list)
{
    switch (list) {
    case PickList::Kinds: return {QStringLiteral("PZ1"), QStringLiteral("MOAREFI")};
    case PickList::Centres: return {QStringLiteral("PZ2"), QStringLiteral("MARAKZ")};
    case PickList::Specialties: return {QStringLiteral("PZ3"), QStringLiteral("TAKHASOS")};
    }
    return {};
}

} // namespace

LetterRegistration registerLetter(const ReferralLetter &l, const QString &date, const QString &time)
{
    LetterRegistration result;
    if (l.kind.isEmpty())
        return result;
    const OptionalTyped<qint64> age = parseOptionalWholeNumber(l.age);
    if (age.refused() || (age.value && (*age.value < INT_MIN || *age.value > INT_MAX))) {
        result.outcome = LetterOutcome::BadAge;
        result.message = referral_texts::AgeNotWhole;
        return result;
    }
    const OptionalTyped<qint64> queue = parseOptionalWholeNumber(l.queueNumber);
    if (queue.refused()) {
        result.outcome = LetterOutcome::BadQueueNumber;
        result.message = referral_texts::QueueNumberNotWhole;
        return result;
    }
    const auto number = [](const std::optional<qint64> &n) {
        return n ? QVariant(*n) : QVariant(QMetaType(QMetaType::LongLong));
    };
    const QVariantList values{letterText("MOAREFE", l.kind),
                              letterText("TAKASOSMOAREF", l.specialty),
                              letterText("MARAKZTARAF", l.centre),
                              letterText("NAMEBEMARB", l.lastName),
                              letterText("NAMEBEMAR", l.firstName),
                              letterText("CODMLI", l.nationalCode),
                              letterText("NUMBARDAFTAR", l.booklet),
                              letterText("RILATION", l.relation),
                              letterText("NOF", l.plan),
                              letterText("NAMEPZB", l.doctorLastName),
                              letterText("NAMEPZ", l.doctorFirstName),
                              letterText("TAKHASOSPZ", l.doctorSpecialty),
                              letterText("paziresh", l.receptionist),
                              number(age.value),
                              number(queue.value),
                              letterText("TOZIHAT", l.notes),
                              letterText("PZMOAREF", l.referringDoctor),
                              letterText("TRIKHA", date),
                              letterText("SAATA", time)};
    result.key = db::insertReturningKey(
        db::insertStatement(QStringLiteral("PZ4"),
                            {QStringLiteral("MOAREFE"), QStringLiteral("TAKASOSMOAREF"), QStringLiteral("MARAKZTARAF"),
                             QStringLiteral("NAMEBEMARB"), QStringLiteral("NAMEBEMAR"), QStringLiteral("CODMLI"),
                             QStringLiteral("NUMBARDAFTAR"), QStringLiteral("RILATION"), QStringLiteral("NOF"),
                             QStringLiteral("NAMEPZB"), QStringLiteral("NAMEPZ"), QStringLiteral("TAKHASOSPZ"),
                             QStringLiteral("paziresh"), QStringLiteral("CN"), QStringLiteral("NUMBERPZ"),
                             QStringLiteral("TOZIHAT"), QStringLiteral("PZMOAREF"), QStringLiteral("TRIKHA"),
                             QStringLiteral("SAATA")}),
        QStringLiteral("PRIMAR"), values);
    result.outcome = LetterOutcome::Registered;
    return result;
}

QList<QSqlRecord> lettersOn(const QString &date)
{
    return allRecords(db::exec(ListSql.arg(QStringLiteral("\"TRIKHA\" = ?")), {date}));
}

QList<QSqlRecord> lettersBetween(const QString &from, const QString &to, const QString &booklet)
{
    if (booklet.isEmpty())
        return allRecords(db::exec(ListSql.arg(QStringLiteral("\"TRIKHA\" >= ? AND \"TRIKHA\" <= ?")), {from, to}));
    return allRecords(
        db::exec(ListSql.arg(QStringLiteral("\"TRIKHA\" >= ? AND \"TRIKHA\" <= ? AND \"NUMBARDAFTAR\" = ?")),
                 {from, to, booklet}));
}

const QList<LetterColumn> &letterColumns()
{
    static const QList<LetterColumn> columns{
        {QStringLiteral("MOAREFE"), QStringLiteral(u"معرفي نامه")},
        {QStringLiteral("TAKASOSMOAREF"), QStringLiteral(u"تخصص پزشک معرف")},
        {QStringLiteral("MARAKZTARAF"), QStringLiteral(u"مراکز طرف قرارداد")},
        {QStringLiteral("PRIMAR"), QString()},
        {QStringLiteral("NAMEBEMARB"), QStringLiteral(u"نام خانوادگي")},
        {QStringLiteral("NAMEBEMAR"), QStringLiteral(u"نام")},
        {QStringLiteral("CODMLI"), QStringLiteral(u"کدملي")},
        {QStringLiteral("NUMBARDAFTAR"), QStringLiteral(u"شماره دفترچه")},
        {QStringLiteral("RILATION"), QStringLiteral(u"نسبت")},
        {QStringLiteral("NOF"), QStringLiteral(u"نام بيمه")},
        {QStringLiteral("NAMEPZB"), QStringLiteral(u"نام خانوادگي پزشک")},
        {QStringLiteral("NAMEPZ"), QStringLiteral(u"نام پزشک")},
        {QStringLiteral("TAKHASOSPZ"), QStringLiteral(u"تخصص")},
        {QStringLiteral("medical_id"), QString()},
        {QStringLiteral("paziresh"), QStringLiteral(u"مسول پذيرش")},
        {QStringLiteral("grohcar"), QString()},
        {QStringLiteral("CN"), QStringLiteral(u"سن")},
        {QStringLiteral("VAZEYT"), QString()},
        {QStringLiteral("NUMBERPZ"), QStringLiteral(u"نوبت")},
        {QStringLiteral("TOZIHAT"), QStringLiteral(u"توضيحات")},
        {QStringLiteral("PZMOAREF"), QStringLiteral(u"نام پزشک معرف")},
        {QStringLiteral("TRIKHA"), QStringLiteral(u"تاريخ")},
        {QStringLiteral("SAATA"), QStringLiteral(u"ساعت")},
    };
    return columns;
}

bool correctLetter(qint64 key, const QString &notes, const QString &date)
{
    if (!parsePersianDate(date))
        return false;
    db::exec(CorrectSql, {letterText("TOZIHAT", notes), date, key});
    return true;
}

void deleteLetter(qint64 key)
{
    db::exec(DeleteSql, {key});
}

QList<PickRow> pickRows(PickList list)
{
    const ReferralPick t = referralPick(list);
    QList<PickRow> rows;
    for (QSqlQuery q = db::exec(QStringLiteral("SELECT \"PRIMAR\", %1 FROM %2 ORDER BY \"PRIMAR\"")
                                    .arg(db::quoted(t.column), db::quoted(t.table)));
         q.next();)
        rows << PickRow{q.value(0).toLongLong(), q.value(1).toString()};
    return rows;
}

qint64 savePickRow(PickList list, const PickRow &row)
{
    const ReferralPick t = referralPick(list);
    const QString text = db::savedText(t.table, t.column, row.text);
    if (row.key == 0)
        return db::insertReturningKey(db::insertStatement(t.table, {t.column}), QStringLiteral("PRIMAR"), {text});
    db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE \"PRIMAR\" = ?").arg(db::quoted(t.table), db::quoted(t.column)),
             {text, row.key});
    return row.key;
}

void deletePickRow(PickList list, qint64 key)
{
    db::exec(QStringLiteral("DELETE FROM %1 WHERE \"PRIMAR\" = ?").arg(db::quoted(referralPick(list).table)), {key});
}

void writeReportHeader(const QString &operatorKey, const ReportHeader &h)
{
    replaceOperatorHeader(QStringLiteral("PZPRIN1"), operatorKey,
                          {QStringLiteral("NBE"), QStringLiteral("TAREKHP"), QStringLiteral("TAREKH1"),
                           QStringLiteral("TAREKH2"), QStringLiteral("OPERATOR")},
                          {h.centreName, h.printDate, h.from, h.to, h.receptionist});
}

std::optional<ReportHeader> reportHeaderOf(const QString &operatorKey)
{
    QSqlQuery q = db::exec(HeaderSql, {operatorKey});
    if (!q.next())
        return std::nullopt;
    return ReportHeader{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                        q.value(4).toString()};
}

QList<QVariantMap> reportHeaderRows(const QString &operatorKey)
{
    return reporting::rowsOf(HeaderSql, {operatorKey});
}

} // namespace tarvan::clinic
