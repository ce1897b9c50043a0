// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/discharge.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/transaction.h"
#include "hospital/hospital_markers.h"
#include "hospital/marker_texts.h"
#include "hospital/stay_dates.h"

namespace tarvan::hospital {

namespace {

qint64 countPlace(const QString &stayKey, const char *prefix)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"AA2\" WHERE \"COD\" = ? AND %1")
                          .arg(db::likePrefix(QStringLiteral("\"NBKHSH\""))),
                      {stayKey, db::prefixPattern(QString::fromUtf8(prefix))})
        .toLongLong();
}

void fillBill(const QString &stayKey, const QString &operatorKey)
{
    db::exec(QStringLiteral("DELETE FROM \"hospital_APRIN4\" WHERE \"OPRATO\" = ?"), {operatorKey});
    copySheetsToBill(operatorKey, QStringLiteral("\"COD\" = ?"), {stayKey});
}

} // namespace

SheetCounts sheetCounts(qint64 cod)
{
    const QString stayKey = QString::number(cod);
    SheetCounts c;
    c.anaesthesia = countPlace(stayKey, markers::AnaesthesiaWardPrefix);
    c.operatingRoom = countPlace(stayKey, markers::OperatingRoomPrefix);
    return c;
}

DischargeResult dischargeStay(qint64 cod, const QString &date, const QString &time, const QString &operatorKey,
                              const std::function<void(int)> &progress)
{
    DischargeResult r;
    if (!isStayDate(date)) {
        r.outcome = StayOutcome::BadInput;
        r.message = stay_texts::BadDate;
        return r;
    }
    const auto step = [&](int position) {
        if (progress)
            progress(position);
    };
    const QString stayKey = QString::number(cod);
    db::Transaction tx;
    // The stay is closed first and only while still open, so a stay discharged or deleted
    // on another workstation is refused before anything else is written.
    const QVariant number =
        db::scalar(QStringLiteral("SELECT \"R\" FROM \"A\" WHERE \"COD\" = ? AND \"TT\" = ?"), {cod, Dash});
    QSqlQuery closed = db::exec(QStringLiteral("UPDATE \"A\" SET \"TT\" = ?, \"ST\" = ?, \"STAR\" = ? "
                                               "WHERE \"COD\" = ? AND \"TT\" = ?"),
                                {date, time.isEmpty() ? Dash : time, Dash, cod, Dash});
    if (!number.isValid() || closed.numRowsAffected() != 1) {
        r.outcome = StayOutcome::NotOpen;
        r.message = stay_texts::StayNotOpen;
        return r;
    }
    step(10);
    db::exec(QStringLiteral("UPDATE \"ATAKHT\" SET \"A2\" = ? WHERE \"A1\" = ?"), {Dash, number.toString()});
    step(30);
    db::exec(QStringLiteral("UPDATE \"AA2\" SET \"TT\" = ? WHERE \"COD\" = ?"), {date, stayKey});
    step(60);
    db::exec(QStringLiteral("UPDATE \"AA22\" SET \"STAR\" = ? WHERE \"COD\" = ?"), {Dash, stayKey});
    step(80);
    fillBill(stayKey, operatorKey);
    r.groups = billGroups(operatorKey);
    r.total = r.groups.total();
    db::exec(QStringLiteral("UPDATE \"A\" SET \"TOTAL\" = ? WHERE \"COD\" = ?"), {r.total, cod});
    step(90);
    tx.commit();
    return r;
}

QList<NotedSheet> notedSheets(qint64 cod)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NUMFA\", \"NUMEOP\", \"TARIKS\", \"SAATSA\", \"NBKHSH\", \"R\", "
                                          "\"TOZHAT\", \"MAHASE\" FROM \"AA2\" WHERE \"COD\" = ? AND \"TOZHAT\" <> ? AND \"TOZHAT\" <> '' "
                                          "ORDER BY \"NUMFA\""),
                           {QString::number(cod), Dash});
    QList<NotedSheet> out;
    while (q.next()) {
        NotedSheet s;
        s.numfa = q.value(0).toLongLong();
        s.operatorName = q.value(1).toString();
        s.date = q.value(2).toString();
        s.time = q.value(3).toString();
        s.ward = q.value(4).toString();
        s.fileNumber = q.value(5).toString();
        s.note = q.value(6).toString();
        s.accounted = q.value(7).toString();
        out << s;
    }
    return out;
}

void markAccounted(qint64 numfa, bool accounted)
{
    db::exec(QStringLiteral("UPDATE \"AA2\" SET \"MAHASE\" = ? WHERE \"NUMFA\" = ?"),
             {accounted ? QString::fromUtf8(markers::NoteComputed) : Dash, numfa});
}

} // namespace tarvan::hospital
