// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/stays.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "hospital/coverage_rule.h"
#include "hospital/hospital_markers.h"
#include "hospital/marker_texts.h"
#include "hospital/stay_dates.h"

#include <QStringList>
#include <utility>

namespace tarvan::hospital {

namespace {

const QString Star = QStringLiteral("*");

const QString StayColumns = QStringLiteral(
    "\"COD\", \"R\", \"NK\", \"N\", \"P\", \"T\", \"B\", \"NB\", \"PZ\", \"TB\", \"SB\", \"TT\", \"ST\", \"STAR\", "
    "\"NP\", \"TOTAL\"");

StayRow stayFrom(const QSqlQuery &q)
{
    StayRow r;
    r.cod = q.value(0).toLongLong();
    r.fileNumber = q.value(1).toString();
    r.familyName = q.value(2).toString();
    r.firstName = q.value(3).toString();
    r.caseRecord = q.value(4).toString();
    r.bed = q.value(5).toString();
    r.ward = q.value(6).toString();
    r.insurer = q.value(7).toString();
    r.doctor = q.value(8).toString();
    r.admissionDate = q.value(9).toString();
    r.admissionTime = q.value(10).toString();
    r.dischargeDate = q.value(11).toString();
    r.dischargeTime = q.value(12).toString();
    r.star = q.value(13).toString();
    r.operatorName = q.value(14).toString();
    r.total = Rials(q.value(15).toLongLong());
    return r;
}

QList<StayRow> staysOf(QSqlQuery q)
{
    QList<StayRow> out;
    while (q.next())
        out << stayFrom(q);
    return out;
}

QString trimmedOrDash(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? Dash : t;
}

const QString StayTable = QStringLiteral("A");

// A typed text as the stay's column stores it: folded, trimmed and within the column's
// width (a longer text is refused with a Persian message, as db::DbError).
QString saved(const char *column, const QString &typed, db::TextKind kind = db::TextKind::Words)
{
    const QString text = kind == db::TextKind::Digits ? foldDigits(typed) : foldInput(typed);
    return db::savedText(StayTable, QString::fromLatin1(column), text.trimmed(), kind);
}

// The entry as it is stored: texts folded and bounded, numbers in ASCII digits, empty boxes
// as "-". The operator's name is the session's, not typed: it is cut to the column.
StayEntry folded(const StayEntry &e)
{
    StayEntry f;
    f.familyName = saved("NK", e.familyName);
    f.firstName = saved("N", e.firstName);
    f.caseRecord = saved("P", e.caseRecord, db::TextKind::Digits);
    f.bed = trimmedOrDash(saved("T", e.bed));
    f.doctor = trimmedOrDash(saved("PZ", e.doctor));
    f.insurer = saved("NB", e.insurer);
    f.ward = trimmedOrDash(saved("B", e.ward));
    f.admissionDate = trimmedOrDash(saved("TB", e.admissionDate, db::TextKind::Digits));
    f.admissionTime = trimmedOrDash(saved("SB", e.admissionTime, db::TextKind::Digits));
    f.operatorName = trimmedOrDash(db::cutSavedText(StayTable, QStringLiteral("NP"), e.operatorName.trimmed()));
    return f;
}

// A refusal for a date or number that is not one; empty when the entry is well formed.
QString badInput(const StayEntry &f)
{
    if (f.admissionDate != Dash && !isStayDate(f.admissionDate))
        return stay_texts::BadDate;
    if (!allDigits(f.caseRecord))
        return stay_texts::BadCaseRecord;
    return {};
}

// Admissions and reopenings take their turn: on PostgreSQL a lock on A that they alone
// share; on SQLite the write transaction already holds the database's one write lock.
void serialiseStays()
{
    if (db::Database::dialect() == db::Dialect::PostgreSQL)
        db::exec(QStringLiteral("LOCK TABLE \"A\" IN SHARE ROW EXCLUSIVE MODE"));
}

const QString FreeNumber =
    QStringLiteral("SELECT \"A1\" FROM \"ATAKHT\" WHERE \"A2\" LIKE '-%' ORDER BY \"A1\"") + db::limitClause(1);

// Takes the first free pool number; the update still requires it free, so a number taken
// meanwhile is passed over.
std::optional<QString> takeFileNumber()
{
    for (;;) {
        const QVariant number = db::scalar(FreeNumber);
        if (!number.isValid())
            return std::nullopt;
        QSqlQuery q = db::exec(QStringLiteral("UPDATE \"ATAKHT\" SET \"A2\" = ? WHERE \"A1\" = ? AND \"A2\" LIKE '-%'"),
                               {Star, number.toString()});
        if (q.numRowsAffected() > 0)
            return number.toString();
    }
}

void giveBackFileNumber(const QString &number)
{
    db::exec(QStringLiteral("UPDATE \"ATAKHT\" SET \"A2\" = ? WHERE \"A1\" = ?"), {Dash, number});
}

StayResult refused(StayOutcome outcome, const QString &message = {})
{
    StayResult r;
    r.outcome = outcome;
    r.message = message;
    return r;
}

// Whether a stay other than `except` carries the case-record number under other names;
// only open stays when `openOnly`.
bool caseRecordTaken(const StayEntry &f, qint64 except, bool openOnly)
{
    QString sql = QStringLiteral("SELECT \"NK\", \"N\" FROM \"A\" WHERE \"P\" = ? AND \"COD\" <> ?");
    if (openOnly)
        sql += QStringLiteral(" AND \"STAR\" LIKE '*%'");
    QSqlQuery q = db::exec(sql, {f.caseRecord, except});
    while (q.next())
        if (q.value(0).toString() != f.familyName || q.value(1).toString() != f.firstName)
            return true;
    return false;
}

} // namespace

QString nextFreeFileNumber()
{
    return db::scalar(FreeNumber).toString();
}

StayResult admitStay(const StayEntry &entry)
{
    // Nothing can be admitted from an empty pool: said before anything else, so that a new
    // installation learns it at its first admission.
    if (nextFreeFileNumber().isEmpty())
        return refused(StayOutcome::PoolEmpty, stay_texts::PoolEmpty);
    const StayEntry f = folded(entry);
    QStringList missing;
    for (const auto &[text, caption] : {std::pair{&f.familyName, &stay_texts::FamilyNameCaption},
                                        std::pair{&f.firstName, &stay_texts::FirstNameCaption},
                                        std::pair{&f.caseRecord, &stay_texts::CaseRecordCaption},
                                        std::pair{&f.insurer, &stay_texts::InsurerCaption}})
        if (text->isEmpty())
            missing << *caption;
    if (!missing.isEmpty())
        return refused(StayOutcome::MissingField, stay_texts::MissingFields.arg(missing.join(QStringLiteral(u"، "))));
    if (const QString bad = badInput(f); !bad.isEmpty())
        return refused(StayOutcome::BadInput, bad);

    db::Transaction tx;
    serialiseStays();
    if (caseRecordTaken(f, 0, false))
        return refused(StayOutcome::CaseRecordTaken);
    if (db::scalar(QStringLiteral("SELECT \"COD\" FROM \"A\" WHERE \"STAR\" LIKE '*%' AND \"NK\" = ? AND \"N\" = ? "
                                  "AND \"P\" = ?"),
                   {f.familyName, f.firstName, f.caseRecord})
            .isValid())
        return refused(StayOutcome::AlreadyAdmitted);
    const std::optional<QString> number = takeFileNumber();
    if (!number)
        return refused(StayOutcome::PoolEmpty, stay_texts::PoolEmpty);
    StayResult r;
    r.fileNumber = *number;
    r.cod = db::insertReturningKey(
        db::insertStatement(QStringLiteral("A"),
                            {QStringLiteral("R"), QStringLiteral("NK"), QStringLiteral("N"), QStringLiteral("P"),
                             QStringLiteral("T"), QStringLiteral("PZ"), QStringLiteral("NB"), QStringLiteral("TB"),
                             QStringLiteral("SB"), QStringLiteral("B"), QStringLiteral("NP"), QStringLiteral("STAR"),
                             QStringLiteral("TT"), QStringLiteral("ST")}),
        QStringLiteral("COD"),
        {*number, f.familyName, f.firstName, f.caseRecord, f.bed, f.doctor, f.insurer, f.admissionDate, f.admissionTime,
         f.ward, f.operatorName, Star, Dash, Dash});
    tx.commit();
    return r;
}

StayResult correctStay(qint64 cod, const StayEntry &entry)
{
    StayEntry f = folded(entry);
    f.familyName = trimmedOrDash(f.familyName);
    f.firstName = trimmedOrDash(f.firstName);
    f.insurer = trimmedOrDash(f.insurer);
    if (f.caseRecord.isEmpty())
        f.caseRecord = Dash;
    if (f.admissionDate != Dash && !isStayDate(f.admissionDate))
        return refused(StayOutcome::BadInput, stay_texts::BadDate);
    if (f.caseRecord != Dash && !allDigits(f.caseRecord))
        return refused(StayOutcome::BadInput, stay_texts::BadCaseRecord);

    db::Transaction tx;
    const QVariant oldInsurer =
        db::scalar(QStringLiteral("SELECT \"NB\" FROM \"A\" WHERE \"COD\" = ? AND \"TT\" = ?"), {cod, Dash});
    if (!oldInsurer.isValid())
        return refused(StayOutcome::NotOpen, stay_texts::StayNotOpen);
    if (caseRecordTaken(f, cod, true))
        return refused(StayOutcome::CaseRecordTaken);
    db::exec(QStringLiteral("UPDATE \"A\" SET \"NK\" = ?, \"N\" = ?, \"P\" = ?, \"T\" = ?, \"PZ\" = ?, \"NB\" = ?, "
                            "\"TB\" = ?, \"SB\" = ?, \"B\" = ?, \"NP\" = ? WHERE \"COD\" = ?"),
             {f.familyName, f.firstName, f.caseRecord, f.bed, f.doctor, f.insurer, f.admissionDate, f.admissionTime,
              f.ward, f.operatorName, cod});
    const QString stayKey = QString::number(cod);
    const QVariantList carried{f.familyName, f.firstName, f.caseRecord, f.insurer, f.admissionDate, f.admissionTime,
                               stayKey};
    for (const char *table : {"AA2", "AA22"})
        db::exec(QStringLiteral("UPDATE %1 SET \"NK\" = ?, \"N\" = ?, \"P\" = ?, \"NB\" = ?, \"TB\" = ?, \"SB\" = ? "
                                "WHERE \"COD\" = ?")
                     .arg(db::quoted(QString::fromLatin1(table))),
                 carried);
    // The lines were marked for the insurer they were entered under; only a new insurer
    // marks them again, and a mark set by hand then gives way to the rules.
    if (oldInsurer.toString() != f.insurer) {
        QSqlQuery lines = db::exec(
            QStringLiteral("SELECT \"PRIMAR\", \"COD1\", \"ARTICL\" FROM \"AA22\" WHERE \"COD\" = ? ORDER BY \"PRIMAR\""),
            {stayKey});
        // Read to the end before the next statement: a forward-only result on PostgreSQL is
        // still streaming while it is read.
        struct Line {
            qint64 key;
            qint64 item;
            QString articl;
        };
        QList<Line> all;
        while (lines.next())
            all.append({lines.value(0).toLongLong(), lines.value(1).toLongLong(), lines.value(2).toString()});
        for (const Line &l : all)
            db::exec(QStringLiteral("UPDATE \"AA22\" SET \"KHAREJ\" = ? WHERE \"PRIMAR\" = ?"),
                     {coverageMark(l.articl, insurerEntry(l.item, f.insurer), f.insurer), l.key});
    }
    tx.commit();
    StayResult r;
    r.cod = cod;
    return r;
}

bool stayHasInvoices(qint64 cod)
{
    return db::scalar(QStringLiteral("SELECT \"NUMFA\" FROM \"AA2\" WHERE \"COD\" = ?") + db::limitClause(1),
                      {QString::number(cod)})
        .isValid();
}

StayResult deleteStay(qint64 cod)
{
    db::Transaction tx;
    // A sheet posted on another workstation since the question keeps the stay.
    if (stayHasInvoices(cod))
        return refused(StayOutcome::HasInvoices);
    const QVariant number =
        db::scalar(QStringLiteral("SELECT \"R\" FROM \"A\" WHERE \"COD\" = ? AND \"TT\" = ?"), {cod, Dash});
    if (!number.isValid())
        return refused(StayOutcome::NotOpen, stay_texts::StayNotOpen);
    giveBackFileNumber(number.toString());
    db::exec(QStringLiteral("DELETE FROM \"A\" WHERE \"COD\" = ?"), {cod});
    db::exec(QStringLiteral("UPDATE \"AA22\" SET \"STAR\" = ? WHERE \"COD\" = ?"), {Dash, QString::number(cod)});
    tx.commit();
    StayResult r;
    r.cod = cod;
    r.fileNumber = number.toString();
    return r;
}

StayResult reopenStay(qint64 cod)
{
    db::Transaction tx;
    serialiseStays();
    if (!db::scalar(QStringLiteral("SELECT \"COD\" FROM \"A\" WHERE \"COD\" = ? AND \"TT\" <> ?"), {cod, Dash}).isValid())
        return refused(StayOutcome::NotDischarged, stay_texts::StayNotDischarged);
    const std::optional<QString> number = takeFileNumber();
    if (!number)
        return refused(StayOutcome::PoolEmpty, stay_texts::PoolEmpty);
    db::exec(QStringLiteral("UPDATE \"A\" SET \"R\" = ?, \"TT\" = ?, \"ST\" = ?, \"STAR\" = ? WHERE \"COD\" = ?"),
             {*number, Dash, Dash, Star, cod});
    const QString stayKey = QString::number(cod);
    db::exec(QStringLiteral("UPDATE \"AA2\" SET \"TT\" = ? WHERE \"COD\" = ?"), {Dash, stayKey});
    db::exec(QStringLiteral("UPDATE \"AA22\" SET \"STAR\" = ? WHERE \"COD\" = ?"), {Star, stayKey});
    tx.commit();
    StayResult r;
    r.cod = cod;
    r.fileNumber = *number;
    return r;
}

std::optional<StayRow> readStay(qint64 cod)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1 FROM \"A\" WHERE \"COD\" = ?").arg(StayColumns), {cod});
    if (!q.next())
        return std::nullopt;
    return stayFrom(q);
}

bool StayFilters::isEmpty() const
{
    return cod.isEmpty() && caseRecord.isEmpty() && familyName.isEmpty() && firstName.isEmpty() && insurer.isEmpty()
        && admissionDate.isEmpty() && dischargeDate.isEmpty();
}

QList<StayRow> listStays(StayOrder order)
{
    QString sql = QStringLiteral("SELECT %1 FROM \"A\" ORDER BY ").arg(StayColumns);
    sql += order == StayOrder::AdmissionDate ? QStringLiteral("\"TB\", \"COD\"") : QStringLiteral("\"COD\"");
    return staysOf(db::exec(sql));
}

QList<StayRow> filterStays(const StayFilters &f)
{
    const QString sql = QStringLiteral("SELECT %1 FROM \"A\" WHERE %2 AND %3 AND %4 AND %5 AND %6 AND %7 AND %8 "
                                       "ORDER BY \"TB\", \"COD\"")
                            .arg(StayColumns, db::numberStartsWith(QStringLiteral("COD")),
                                 db::startsWithIgnoringCase(QStringLiteral("P")),
                                 db::startsWithIgnoringCase(QStringLiteral("NK")),
                                 db::startsWithIgnoringCase(QStringLiteral("N")),
                                 db::startsWithIgnoringCase(QStringLiteral("NB")),
                                 db::startsWithIgnoringCase(QStringLiteral("TB")),
                                 db::startsWithIgnoringCase(QStringLiteral("TT")));
    QVariantList params;
    for (const QString &typed : {f.cod, f.caseRecord, f.familyName, f.firstName, f.insurer, f.admissionDate,
                                 f.dischargeDate})
        params << db::prefixPattern(foldInput(searchText(typed)));
    params[0] = db::prefixPattern(foldDigits(searchText(f.cod)));
    return staysOf(db::exec(sql, params));
}

QList<StayRow> staysWhere(const QString &condition, const QVariantList &params)
{
    return staysOf(db::exec(QStringLiteral("SELECT %1 FROM \"A\" WHERE %2 ORDER BY \"TB\", \"COD\"").arg(StayColumns, condition),
                            params));
}

QList<DoctorRow> doctors()
{
    return nameRows(NameList::Doctors);
}

qint64 addDoctor(const QString &name)
{
    return addName(NameList::Doctors, name);
}

void renameDoctor(qint64 key, const QString &name)
{
    renameName(NameList::Doctors, key, name);
}

void removeDoctor(qint64 key)
{
    removeName(NameList::Doctors, key);
}

QStringList insurerNames()
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NUMEBE\" FROM \"ABEMEH\" ORDER BY \"NUMEBE\""));
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QStringList wardNames()
{
    return names(NameList::Wards);
}

} // namespace tarvan::hospital

namespace tarvan::hospital {
void dropWorkingLines(const QString &operatorKey)
{
    db::exec(QStringLiteral("DELETE FROM \"hospital_AA\" WHERE \"OPRATO\" = ?"), {operatorKey});
}
} // namespace tarvan::hospital
