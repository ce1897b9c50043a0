// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/eprescription_handoff.h"

#include "db/database.h"
#include "db/quantity.h"
#include "dispensing/line_amounts.h"

#include <QSqlQuery>

namespace tarvan::dispensing {

namespace {

const QString DoctorType = QStringLiteral(u"پزشک");
const QString MidwifeType = QStringLiteral(u"ماما");

} // namespace

std::optional<HealthInsuranceHandoff> healthInsuranceHandoff(const HandoffInputs &in)
{
    if (isSocialSecurityPlan(in.saleType))
        return std::nullopt;
    HealthInsuranceHandoff out;
    out.serial = in.serial;
    if (!in.midwifePrefix.isEmpty() && in.councilNumber.contains(in.midwifePrefix)) {
        out.prescriberType = MidwifeType;
        out.prescriberWord = QStringLiteral("midwife");
        out.councilNumber = QString(in.councilNumber).remove(in.midwifePrefix);
    } else {
        out.prescriberType = DoctorType;
        out.prescriberWord = QStringLiteral("doctor");
        out.councilNumber = in.councilNumber;
    }
    // yyyy/mm/dd without its separators; a shorter text gives what it holds.
    out.visitDate = in.visitDate.mid(0, 4) + in.visitDate.mid(5, 2) + in.visitDate.mid(8, 2);
    return out;
}

QList<PrescriberRecord> readPrescribers(const QString &operatorKey)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NOESAN\", \"NBE\", \"NOEB\", \"NOER\", \"TAKNOS\" FROM \"APRIN3\" "
                                          "WHERE \"OPRATO\" = ? ORDER BY \"PRIMAR\""),
                           {operatorKey});
    QList<PrescriberRecord> rows;
    while (q.next())
        rows << PrescriberRecord{Quantity::displayTextOf(q.value(0)), Quantity::displayTextOf(q.value(1)),
                                 Quantity::displayTextOf(q.value(2)), Quantity::displayTextOf(q.value(3)),
                                 Quantity::displayTextOf(q.value(4))};
    return rows;
}

QList<HandOverRow> readHandOverRows(const QString &operatorKey)
{
    // The operator key is matched exactly: a key that begins another operator's key must
    // not take that operator's hand-over.
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"ADRES\", \"ADRES1\", \"ADRES2\", \"ADRES3\", \"ADRES4\", \"ADRES5\", "
                                          "\"ADRES6\", \"ADRES7\", \"ADRES8\", \"ADRES9\", \"ADRES10\" FROM \"PADRES\" "
                                          "WHERE \"ADRES6\" = ? ORDER BY \"ADRES\""),
                           {operatorKey});
    QList<HandOverRow> rows;
    while (q.next()) {
        HandOverRow r;
        r.key = q.value(0).toLongLong();
        r.itemCode = Quantity::displayTextOf(q.value(1));
        r.name = Quantity::displayTextOf(q.value(2));
        r.genericCode = Quantity::displayTextOf(q.value(3));
        r.approved = Quantity::displayTextOf(q.value(4));
        r.price = Quantity::displayTextOf(q.value(5));
        r.operatorKey = Quantity::displayTextOf(q.value(6));
        r.coverage = Quantity::displayTextOf(q.value(7));
        r.instructions = Quantity::displayTextOf(q.value(8));
        r.prescribed = Quantity::displayTextOf(q.value(9));
        r.extra = Quantity::displayTextOf(q.value(10));
        rows << r;
    }
    // The insurer hands its lines over by generic code (item code 0): each row shows the
    // catalogue's item of that code, also when the item was given the code after the
    // hand-off.
    for (HandOverRow &r : rows)
        r.itemCode = insurers::shownItemCode(r.itemCode, r.genericCode);
    return rows;
}

std::optional<HandOverTake> takeHandOverRow(const HandOverRow &row, HandOverTake::By by)
{
    if (row.coverage != QLatin1String("0") && row.coverage != QLatin1String("1"))
        return std::nullopt;
    HandOverTake take;
    take.by = by;
    if (by == HandOverTake::By::GenericCode) {
        take.code = row.genericCode;
        take.quantity = row.approved != QLatin1String("0") ? row.approved : row.prescribed;
        if (row.price != QLatin1String("0"))
            take.price = row.price;
    } else {
        take.code = row.itemCode;
        take.quantity = row.approved;
        take.price = row.price;
    }
    return take;
}

bool setLineInstructions(const QString &operatorKey, qint64 lineKey, const QString &instructions)
{
    QSqlQuery q = db::exec(QStringLiteral("UPDATE \"C\" SET \"FORM1\" = ? WHERE \"PRIMAR\" = ? AND \"OPRATO\" = ?"),
                           {instructions.left(InstructionsWidth), lineKey, operatorKey});
    return q.numRowsAffected() > 0;
}

DayRowDates dayRowDates(const QString &year, const QString &month, const QString &day)
{
    return DayRowDates{year + month + day, year + month + QStringLiteral("01"), year + month + QStringLiteral("29")};
}

qint64 dayRowNumber(const QString &saleType, const QString &visitDate)
{
    const QVariant n = db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C2\" WHERE \"TARIWW\" = ? AND \"NOEFRO\" = ?"),
                                  {visitDate, saleType});
    return n.toLongLong() + 1;
}

} // namespace tarvan::dispensing
