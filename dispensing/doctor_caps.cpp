// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/doctor_caps.h"

#include "db/database.h"
#include "db/quantity.h"
#include "db/text_fold.h"
#include "db/typed_number.h"
#include "insurers/coverage_decision.h"

#include <QSqlQuery>

namespace tarvan::dispensing {

using namespace coverage_texts;

namespace {

// A unit price of 0 cannot turn the room under the cap into a count.
const QString DivisionByZero = QStringLiteral(u"قيمت واحد اين کالا صفر است؛ سقف پزشک را نمي توان به تعداد تبديل کرد.");
const QString DoctorCapCaption = QStringLiteral(u"سقف پزشک");

// The cap box that applies to the doctor's specialty group; none for any other group.
const QString *capFor(const DoctorCaps &caps, const QString &group)
{
    const QString g = group.trimmed();
    if (g == doctor_cap_texts::Dentist)
        return &caps.dentist;
    if (g == Midwife)
        return &caps.midwife;
    if (g == Specialist || g == Subspecialist)
        return &caps.specialist;
    if (g == GeneralPractitioner)
        return &caps.generalPractitioner;
    return nullptr;
}

} // namespace

std::optional<DoctorCaps> readDoctorCaps(const QString &saleType)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"MRDP\", \"MRPMM\", \"MRPMTK\", \"MRPOMO\" FROM \"CNOEFR\" "
                                          "WHERE \"NOF\" = ? ORDER BY \"COD\""),
                           {saleType});
    if (!q.next())
        return std::nullopt;
    return DoctorCaps{Quantity::displayTextOf(q.value(0)), Quantity::displayTextOf(q.value(1)),
                      Quantity::displayTextOf(q.value(2)), Quantity::displayTextOf(q.value(3))};
}

DoctorCapResult checkDoctorCap(const DoctorCapInput &in)
{
    DoctorCapResult r;
    // E-prescriptions handed over by an insurer and the sales outside any plan have no cap.
    if (in.handOffShown || UninsuredSaleTypes.contains(in.saleType))
        return r;
    if (in.plan)
        r.mirrors = *in.plan;
    // The lines of a split are the answer to a warning already given.
    if (in.excessSplitFlag == QLatin1String("1"))
        return r;
    for (QString *cap : {&r.mirrors.dentist, &r.mirrors.midwife, &r.mirrors.specialist, &r.mirrors.generalPractitioner})
        if (cap->isEmpty())
            *cap = doctor_cap_texts::NoCap;
    const QString *capText = capFor(r.mirrors, in.doctorGroup);
    if (!capText)
        return r;
    const std::optional<Rials> cap = parseTypedRials(*capText);
    if (!cap) {
        r.error = notAnIntegerMessage(DoctorCapCaption, *capText);
        return r;
    }
    const std::optional<Rials> total = parseTypedRials(in.coveredTotal);
    if (!total) {
        r.error = notAnIntegerMessage(QStringLiteral(u"جمع بيمه اي"), in.coveredTotal);
        return r;
    }
    if (*total > *cap)
        r.passedCap = *cap;
    return r;
}

std::optional<CapLine> readCapLine(qint64 primar)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"COD1\", \"NAMBER\", \"SALE\" FROM \"C\" WHERE \"PRIMAR\" = ?"), {primar});
    if (!q.next())
        return std::nullopt;
    CapLine line;
    line.primar = primar;
    line.itemKey = q.value(0).toLongLong();
    line.quantity = Quantity::fromVariant(q.value(1)).value_or(Quantity());
    line.unitPrice = storedRialsOrZero(q.value(2));
    return line;
}

Rials coveredTotalWithout(const QString &operatorKey, qint64 primar)
{
    return storedRialsOrZero(db::scalar(QStringLiteral("SELECT COALESCE(SUM(\"SAHMSA\"), 0) + COALESCE(SUM(\"SAHMBE\"), 0) "
                                                      "FROM \"C\" WHERE \"OPRATO\" = ? AND \"PRIMAR\" <> ?"),
                                       {operatorKey, primar}));
}

CapRoom capRoom(const QString &capText, Rials totalWithoutLine, Rials unitPrice)
{
    CapRoom r;
    const QString text = capText.isEmpty() ? QStringLiteral("0") : capText;
    const std::optional<Rials> cap = parseTypedRials(text);
    if (!cap) {
        r.error = notAnIntegerMessage(DoctorCapCaption, text);
        return r;
    }
    if (unitPrice.isZero()) {
        r.error = DivisionByZero;
        return r;
    }
    r.room = *cap - totalWithoutLine;
    r.units = r.room.value() / unitPrice.value(); // C++ division truncates toward zero
    return r;
}

} // namespace tarvan::dispensing
