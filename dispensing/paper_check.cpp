// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/paper_check.h"

#include "db/database.h"
#include "db/quantity.h"
#include "db/transaction.h"
#include "dispensing/eprescription_handoff.h"
#include "dispensing/prescription_totals.h"

#include <QSqlQuery>
#include <cmath>

namespace tarvan::dispensing {

namespace {

const QString MismatchTitle = QStringLiteral(u"داروهاي زير را حذف کنيد و دوباره ثبت کنيد");

// The insurer's figures are floating or integer columns; the working line keeps whole
// rials. A value that is no number stays empty (NULL).
QVariant wholeRials(const QVariant &v)
{
    if (v.isNull())
        return QVariant(QMetaType(QMetaType::LongLong));
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d) || std::fabs(d) > 9.0e15)
        return QVariant(QMetaType(QMetaType::LongLong));
    // The default floating-point rounding is to nearest, a half to the even neighbour.
    return QVariant(static_cast<qint64>(std::nearbyint(d)));
}

struct InsurerFigures {
    QVariant organisationShare, insuredShare, unitPrice, lineTotal;
};

std::optional<InsurerFigures> healthInsurerFigures(const QString &itemCode, const QString &operatorKey)
{
    // Its item code is a number column: a code that is no number has no figures.
    bool numeric = false;
    const qint64 code = itemCode.trimmed().toLongLong(&numeric);
    if (!numeric)
        return std::nullopt;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"a9\", \"CONTOROL2\", \"SALE1\", \"CONTOROL1\" FROM \"CINTERNET\" "
                                          "WHERE \"COD1\" = ? AND \"OPRATO\" = ? ORDER BY \"PRIMAR\" LIMIT 1"),
                           {code, operatorKey});
    if (!q.next())
        return std::nullopt;
    return InsurerFigures{q.value(0), q.value(1), q.value(2), q.value(3)};
}

std::optional<InsurerFigures> socialInsurerFigures(const QString &itemCode, const QString &operatorKey)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"DRTOTA\", \"SAHMBE\", \"MaxDrugPrice\", \"SALTOT\" FROM \"taminc2\" "
                                          "WHERE \"COD1\" = ? AND \"OPRATO\" = ? ORDER BY \"PRIMAR\" LIMIT 1"),
                           {itemCode, operatorKey});
    if (!q.next())
        return std::nullopt;
    return InsurerFigures{q.value(0), q.value(1), q.value(2), q.value(3)};
}

bool sameCount(const QString &a, const QVariant &b)
{
    const std::optional<Quantity> x = Quantity::parse(a.trimmed());
    const std::optional<Quantity> y = Quantity::fromVariant(b);
    if (x && y)
        return x->hundredths() == y->hundredths();
    return a.trimmed() == Quantity::displayTextOf(b).trimmed();
}

} // namespace

PaperCheckSums workingLineSums(const QString &operatorKey)
{
    const QList<TotalsLine> lines = readWorkingLines(operatorKey);
    PaperCheckSums s;
    if (lines.isEmpty())
        return s;
    int highest = lines.first().lineNumber;
    Rials goods = 0, difference = 0, organisation = 0, insured = 0, free = 0;
    for (const TotalsLine &l : lines) {
        highest = std::max(highest, l.lineNumber);
        goods += l.lineTotal;
        difference += l.priceDifference;
        organisation += l.organisationShare;
        insured += l.insuredShare;
        free += l.freePart;
    }
    s.highestLineNumber = QString::number(highest);
    s.goodsSum = QString::number(goods);
    s.priceDifference = QString::number(difference);
    s.organisationShare = QString::number(organisation);
    s.insuredShare = QString::number(insured);
    s.freePart = QString::number(free);
    return s;
}

PaperCheckResult runPaperCheck(const PaperCheckInput &input)
{
    PaperCheckResult result;
    const bool health = input.source == QLatin1String("K");
    const bool social = input.source == QLatin1String("T");
    {
        db::Transaction tx;
        for (const HandOverRow &row : readHandOverRows(input.operatorKey)) {
            if (row.approved.isEmpty() || sameCount(input.leftOutCount, row.approved))
                continue;
            // The first line of the item by its line number is the one compared.
            bool numeric = false;
            const qint64 code = row.itemCode.trimmed().toLongLong(&numeric);
            if (!numeric)
                continue;
            QSqlQuery line = db::exec(QStringLiteral("SELECT \"PRIMAR\", \"NAME1\", \"NAMBER\" FROM \"C\" "
                                                     "WHERE \"OPRATO\" = ? AND \"COD1\" = ? "
                                                     "ORDER BY \"RADEF\", \"PRIMAR\" LIMIT 1"),
                                      {input.operatorKey, code});
            if (!line.next())
                continue;
            const qint64 lineKey = line.value(0).toLongLong();
            // Counts are compared as numbers: "2.00" and "2" agree.
            if (!sameCount(row.approved, line.value(2))) {
                result.mismatched << line.value(1).toString();
                continue;
            }
            std::optional<InsurerFigures> f;
            if (health)
                f = healthInsurerFigures(row.itemCode, input.operatorKey);
            else if (social)
                f = socialInsurerFigures(row.itemCode, input.operatorKey);
            if (!f)
                continue;
            db::exec(QStringLiteral("UPDATE \"C\" SET \"SAHMSA\" = ?, \"SAHMBE\" = ?, \"SALE1\" = ?, \"SALTOT\" = ? "
                                    "WHERE \"PRIMAR\" = ?"),
                     {wholeRials(f->organisationShare), wholeRials(f->insuredShare), wholeRials(f->unitPrice),
                      wholeRials(f->lineTotal), lineKey});
            ++result.updatedLines;
        }
        tx.commit();
    }
    result.sums = workingLineSums(input.operatorKey);
    return result;
}

QString paperCheckMessage(const QStringList &mismatched)
{
    if (mismatched.isEmpty())
        return QString();
    QString text = MismatchTitle;
    for (const QString &name : mismatched)
        text += QLatin1Char('\n') + name;
    return text;
}

} // namespace tarvan::dispensing
