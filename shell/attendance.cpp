// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/attendance.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "shell/access_code.h"

#include <QByteArray>
#include <QMap>
#include <QRegularExpression>
#include <sodium.h>

namespace tarvan {

using db::quoted;

namespace {

QList<Punch> readPunches(QSqlQuery &q)
{
    QList<Punch> out;
    while (q.next()) {
        Punch p;
        p.key = q.value(0).toLongLong();
        p.date = q.value(1).toString();
        p.time = q.value(2).toString();
        p.name = q.value(3).toString();
        p.nationalCode = q.value(4).toString();
        p.shift = q.value(5).toString();
        p.marker = q.value(6).toString();
        out << p;
    }
    return out;
}

QString punchColumns()
{
    return QStringLiteral("%1, %2, %3, %4, %5, %6, %7")
        .arg(quoted("PRIMAR"), quoted("TAREKH"), quoted("GHRO1"), quoted("GHRO2"), quoted("GHRO3"), quoted("B"),
             quoted("C"));
}

void insertPunch(const StaffMember &staff, const QString &date, const QString &time, const char *marker)
{
    db::exec(db::insertStatement(QStringLiteral("SANDOG"),
                                 {QStringLiteral("TAREKH"), QStringLiteral("GHRO1"), QStringLiteral("GHRO2"),
                                  QStringLiteral("GHRO3"), QStringLiteral("B"), QStringLiteral("C")}),
             {date, time, staff.name, staff.nationalCode, staff.shift, QString::fromLatin1(marker)});
}

StaffMember staffWhere(const QString &condition, const QVariantList &params)
{
    QSqlQuery q = db::exec(
        QStringLiteral("SELECT %1, %2, %3, %4 FROM %5 WHERE %6 ORDER BY %1")
            .arg(quoted("PRIMAR"), quoted("GROH1"), quoted("GROH2"), quoted("COD"), quoted("SANDOG1"), condition),
        params);
    StaffMember s;
    if (q.next()) {
        s.key = q.value(0).toLongLong();
        s.name = q.value(1).toString();
        s.nationalCode = q.value(2).toString();
        s.shift = q.value(3).toString();
    }
    return s;
}

} // namespace

QString staffCodeHash(const QString &loginCode)
{
    if (sodium_init() < 0)
        throw db::DbError(QStringLiteral("libsodium init failed"));
    // One key per database, so that every workstation finds the codes another registered.
    const QByteArray key = db::codeHashKey();
    const QByteArray in = loginCode.toUtf8();
    unsigned char out[crypto_generichash_BYTES];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char *>(in.constData()),
                       static_cast<unsigned long long>(in.size()),
                       reinterpret_cast<const unsigned char *>(key.constData()), static_cast<size_t>(key.size()));
    // 32 bytes in base64 are 44 characters, within the column's 50.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(out), sizeof out).toBase64());
}

namespace {

QString staffText(const char *column, const QString &typed, db::TextKind kind = db::TextKind::Digits)
{
    return db::savedText(QStringLiteral("SANDOG1"), QString::fromLatin1(column), typed, kind);
}

// A code is one person's: the clock takes the first row that holds it. Runs inside the
// caller's transaction; on PostgreSQL a second workstation giving the same code waits here
// until the first one has committed, and then finds it.
void refuseTakenCode(const QString &hash, qint64 exceptKey)
{
    if (db::Database::dialect() == db::Dialect::PostgreSQL)
        db::exec(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(quoted("SANDOG1")));
    if (db::scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND %3 <> ?")
                       .arg(quoted("SANDOG1"), quoted("GROH3"), quoted("PRIMAR")),
                   {hash, exceptKey})
            .isValid())
        throw db::DbError(QStringLiteral("staff login code held by another row"), attendance_texts::CodeTaken);
}

} // namespace

qint64 addStaff(const QString &name, const QString &nationalCode, const QString &loginCode, const QString &shift)
{
    const QVariantList values{staffText("GROH1", name, db::TextKind::Words), staffText("GROH2", nationalCode),
                              staffCodeHash(loginCode), staffText("COD", shift)};
    db::Transaction tx;
    if (!loginCode.isEmpty())
        refuseTakenCode(values.at(2).toString(), 0);
    const qint64 key = db::insertReturningKey(
        db::insertStatement(QStringLiteral("SANDOG1"), {QStringLiteral("GROH1"), QStringLiteral("GROH2"),
                                                        QStringLiteral("GROH3"), QStringLiteral("COD")}),
        QStringLiteral("PRIMAR"), values);
    tx.commit();
    return key;
}

void setStaffLoginCode(qint64 staffKey, const QString &loginCode)
{
    const QString hash = staffCodeHash(loginCode);
    db::Transaction tx;
    if (!loginCode.isEmpty())
        refuseTakenCode(hash, staffKey);
    db::exec(
        QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(quoted("SANDOG1"), quoted("GROH3"), quoted("PRIMAR")),
        {hash, staffKey});
    tx.commit();
}

StaffMember staffByKey(qint64 staffKey)
{
    return staffWhere(QStringLiteral("%1 = ?").arg(quoted("PRIMAR")), {staffKey});
}

StaffMember findStaffByCode(const QString &loginCode)
{
    if (loginCode.isEmpty())
        return {};
    return staffWhere(QStringLiteral("%1 = ?").arg(quoted("GROH3")), {staffCodeHash(loginCode)});
}

QList<StaffMember> listStaff(const QString &loginCode)
{
    QString sql = QStringLiteral("SELECT %1, %2, %3, %4 FROM %5")
                      .arg(quoted("PRIMAR"), quoted("GROH1"), quoted("GROH2"), quoted("COD"), quoted("SANDOG1"));
    QVariantList params;
    if (!loginCode.isEmpty()) {
        sql += QStringLiteral(" WHERE %1 = ?").arg(quoted("GROH3"));
        params << staffCodeHash(loginCode);
    }
    sql += QStringLiteral(" ORDER BY %1").arg(quoted("PRIMAR"));
    QSqlQuery q = db::exec(sql, params);
    QList<StaffMember> out;
    while (q.next()) {
        StaffMember s;
        s.key = q.value(0).toLongLong();
        s.name = q.value(1).toString();
        s.nationalCode = q.value(2).toString();
        s.shift = q.value(3).toString();
        out << s;
    }
    return out;
}

void updateStaff(qint64 staffKey, const QString &name, const QString &nationalCode, const QString &shift)
{
    db::exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = ? WHERE %5 = ?")
                 .arg(quoted("SANDOG1"), quoted("GROH1"), quoted("GROH2"), quoted("COD"), quoted("PRIMAR")),
             {staffText("GROH1", name, db::TextKind::Words), staffText("GROH2", nationalCode), staffText("COD", shift),
              staffKey});
}

void deleteStaff(qint64 staffKey)
{
    db::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoted("SANDOG1"), quoted("PRIMAR")), {staffKey});
}

QList<Punch> allPunches()
{
    QSqlQuery q = db::exec(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(punchColumns(), quoted("SANDOG"), quoted("PRIMAR")));
    return readPunches(q);
}

void updatePunch(const Punch &p)
{
    db::exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = ?, %5 = ?, %6 = ?, %7 = ? WHERE %8 = ?")
                 .arg(quoted("SANDOG"), quoted("TAREKH"), quoted("GHRO1"), quoted("GHRO2"), quoted("GHRO3"),
                      quoted("B"), quoted("C"), quoted("PRIMAR")),
             {foldDigits(p.date), foldDigits(p.time), foldInput(p.name), foldDigits(p.nationalCode),
              foldDigits(p.shift), p.marker, p.key});
}

void deletePunch(qint64 punchKey)
{
    db::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoted("SANDOG"), quoted("PRIMAR")), {punchKey});
}

QList<Punch> punchesOn(const QString &nationalCode, const QString &date)
{
    QSqlQuery q =
        db::exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ? ORDER BY %5")
                     .arg(punchColumns(), quoted("SANDOG"), quoted("GHRO3"), quoted("TAREKH"), quoted("PRIMAR")),
                 {nationalCode, date});
    return readPunches(q);
}

QList<Punch> punchesInPeriod(const QString &nationalCode, const QString &period)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 ORDER BY %5, %6, %7")
                               .arg(punchColumns(), quoted("SANDOG"), quoted("GHRO3"), db::likePrefix(quoted("TAREKH")),
                                    quoted("TAREKH"), quoted("GHRO1"), quoted("PRIMAR")),
                           {nationalCode, db::prefixPattern(period)});
    return readPunches(q);
}

PunchButtons punchButtonsFor(const QString &shift, int punchesToday)
{
    if (shift != QLatin1String("0"))
        return {true, true};
    if (punchesToday >= 11)
        return {false, false};
    if (punchesToday % 2 == 1)
        return {false, true};
    return {true, false};
}

bool manualPunchComplete(const QString &date, const QString &time)
{
    static const QRegularExpression dateRe(QStringLiteral("^\\d{4}/\\d{2}/\\d{2}$"));
    static const QRegularExpression timeRe(QStringLiteral("^\\d{2}:\\d{2}:\\d{2}$"));
    return dateRe.match(foldDigits(date)).hasMatch() && timeRe.match(foldDigits(time)).hasMatch();
}

bool recordPunch(const StaffMember &staff, const QString &date, const QString &time, bool entry)
{
    if (!staff.isValid() || staff.name.isEmpty())
        return false;
    const bool night = staff.shift == QLatin1String("1");
    db::Transaction tx;
    insertPunch(staff, date, time, entry ? EntryMarker : ExitMarker);
    if (night && entry) {
        // The night shift's day closes at midnight.
        insertPunch(staff, date, QStringLiteral("24:00:00"), ExitMarker);
    } else if (night) {
        // An exit with nothing before it today began yesterday: the day opens at midnight.
        const QList<Punch> today = punchesOn(staff.nationalCode, date);
        if (today.size() == 1 && today.first().marker == QLatin1String(ExitMarker))
            insertPunch(staff, date, QStringLiteral("00:00:00"), EntryMarker);
    }
    tx.commit();
    return true;
}

int clockSeconds(const QString &time)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{2}):(\\d{2})$"));
    const auto m = re.match(time.trimmed());
    if (!m.hasMatch())
        return -1;
    const int h = m.captured(1).toInt(), mi = m.captured(2).toInt(), s = m.captured(3).toInt();
    if (h == 24 && mi == 0 && s == 0)
        return 86400;
    if (h > 23 || mi > 59 || s > 59)
        return -1;
    return h * 3600 + mi * 60 + s;
}

QString formatWorkedTime(qint64 seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

WorkedTime computeWorkedTime(const QString &nationalCode, const QString &period)
{
    WorkedTime result;
    const QList<Punch> punches = punchesInPeriod(nationalCode, period);
    QMap<QString, QList<int>> byDate;
    for (const Punch &p : punches) {
        const int s = clockSeconds(p.time);
        if (s < 0) {
            result.invalidTime = p.time;
            return result;
        }
        byDate[p.date] << s;
    }
    // Every date must pair up by itself, so that no pair runs across two dates.
    for (auto it = byDate.cbegin(); it != byDate.cend(); ++it) {
        if (it.value().size() % 2 != 0) {
            result.oddDate = it.key();
            return result;
        }
    }
    for (const QList<int> &day : std::as_const(byDate)) {
        for (qsizetype i = 0; i + 1 < day.size(); i += 2)
            result.seconds += std::abs(day.at(i + 1) - day.at(i));
    }
    result.ok = true;
    return result;
}

WorkedTime preparePrint(const QString &nationalCode, const QString &period)
{
    const WorkedTime worked = computeWorkedTime(nationalCode, period);
    if (!worked.ok)
        return worked;
    db::Transaction tx;
    db::exec(QStringLiteral("DELETE FROM %1").arg(quoted("s")));
    db::exec(db::insertStatement(QStringLiteral("s"), {QStringLiteral("S")}), {formatWorkedTime(worked.seconds)});
    tx.commit();
    return worked;
}

bool attendanceManagerAllowed(const QString &jobCode, const QString &typedAccessCode)
{
    if (jobCode == QLatin1String("1"))
        return true;
    return !typedAccessCode.isEmpty() && checkManagementAccessCode(typedAccessCode);
}

} // namespace tarvan
