// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/paper_check.h"

#include "db/database.h"
#include "db/quantity.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "dispensing/eprescription_handoff.h"
#include "dispensing/prescription_totals.h"

#include <QSqlQuery>

namespace tarvan::dispensing {

namespace {

const QString MismatchTitle = QStringLiteral(u"داروهاي زير را حذف کنيد و دوباره ثبت کنيد");

struct StoredFigures {
    QVariant organisationShare, insuredShare, unitPrice, lineTotal;
};

// Where each insurer's service left its figures for an item: the organisation's share,
// the insured's share, the unit price and the line total, in that order.
struct FigureSource {
    const char *table;
    const char *columns;
    bool numericCode; // the table keeps the item code as a number
};
const FigureSource HealthInsurerSource{"CINTERNET", "\"a9\", \"CONTOROL2\", \"SALE1\", \"CONTOROL1\"", true};
const FigureSource SocialInsurerSource{"taminc2", "\"DRTOTA\", \"SAHMBE\", \"MaxDrugPrice\", \"SALTOT\"", false};

std::optional<StoredFigures> storedFigures(const FigureSource &source, const QString &itemCode,
                                             const QString &operatorKey)
{
    QVariant code = itemCode;
    if (source.numericCode) {
        // A code that is no number has no figures there.
        const std::optional<qint64> number = parseWholeNumber(itemCode);
        if (!number)
            return std::nullopt;
        code = *number;
    }
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1 FROM \"%2\" WHERE \"COD1\" = ? AND \"OPRATO\" = ? "
                                          "ORDER BY \"PRIMAR\" LIMIT 1")
                               .arg(QLatin1String(source.columns), QLatin1String(source.table)),
                           {code, operatorKey});
    if (!q.next())
        return std::nullopt;
    return StoredFigures{q.value(0), q.value(1), q.value(2), q.value(3)};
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
    Rials goods, difference, organisation, insured, free;
    for (const TotalsLine &l : lines) {
        highest = std::max(highest, l.lineNumber);
        goods += l.lineTotal;
        difference += l.priceDifference;
        organisation += l.organisationShare;
        insured += l.insuredShare;
        free += l.freePart;
    }
    s.highestLineNumber = QString::number(highest);
    s.goodsSum = goods.toString();
    s.priceDifference = difference.toString();
    s.organisationShare = organisation.toString();
    s.insuredShare = insured.toString();
    s.freePart = free.toString();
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
            const std::optional<qint64> code = parseWholeNumber(row.itemCode);
            if (!code)
                continue;
            QSqlQuery line = db::exec(QStringLiteral("SELECT \"PRIMAR\", \"NAME1\", \"NAMBER\" FROM \"C\" "
                                                     "WHERE \"OPRATO\" = ? AND \"COD1\" = ? "
                                                     "ORDER BY \"RADEF\", \"PRIMAR\" LIMIT 1"),
                                      {input.operatorKey, *code});
            if (!line.next())
                continue;
            const qint64 lineKey = line.value(0).toLongLong();
            // Counts are compared as numbers: "2.00" and "2" agree.
            if (!sameCount(row.approved, line.value(2))) {
                result.mismatched << line.value(1).toString();
                continue;
            }
            if (!health && !social)
                continue;
            const std::optional<StoredFigures> f =
                storedFigures(health ? HealthInsurerSource : SocialInsurerSource, row.itemCode, input.operatorKey);
            if (!f)
                continue;
            db::exec(QStringLiteral("UPDATE \"C\" SET \"SAHMSA\" = ?, \"SAHMBE\" = ?, \"SALE1\" = ?, \"SALTOT\" = ? "
                                    "WHERE \"PRIMAR\" = ?"),
                     {toSqlValue(storedRials(f->organisationShare)), toSqlValue(storedRials(f->insuredShare)),
                      toSqlValue(storedRials(f->unitPrice)), toSqlValue(storedRials(f->lineTotal)), lineKey});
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
