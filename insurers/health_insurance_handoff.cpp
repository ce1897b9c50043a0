// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_insurance_handoff.h"

#include "db/database.h"
#include "db/row_reader.h"
#include "db/saved_text.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "insurers/health_insurance_dosage_words.h"
#include "insurers/health_insurance_prescription.h"
#include "insurers/stored_text.h"

namespace tarvan::insurers {

namespace {

// The widths the hand-off keeps of each text; the table's columns are wider.
constexpr int ItemCodeWidth = 10;
constexpr int NameWidth = 30;
constexpr int GenericCodeWidth = 10;
constexpr int FlagWidth = 50;

// A count as a whole number, an exact half to the even neighbour.
qint64 roundedWhole(const std::optional<Quantity> &count)
{
    return count ? divideRounded(count->hundredths(), 100, Rounding::HalfEven).value_or(0) : 0;
}

QString decimalText(const std::optional<double> &value)
{
    return value ? shortestDecimal(*value) : QString();
}

std::optional<double> realOf(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

} // namespace

HandOffRowValues handOffRow(const HandOffLine &line)
{
    HandOffRowValues r;
    const auto cut = [](const char *column, const QString &text, int width) {
        return db::cutSavedText(HandOverTable, QString::fromLatin1(column), text, width);
    };
    r.itemCode = cut("ADRES1", storedText(line.itemCode), ItemCodeWidth);
    r.name = cut("ADRES2", line.name, NameWidth);
    r.genericCode = cut("ADRES3", line.genericCode, GenericCodeWidth);
    r.prescribed = cut("ADRES9", line.prescribed ? shortestDecimal(double(line.prescribed->hundredths()) / 100.0)
                                                 : QString(),
                       0);
    r.subsidy = cut("ADRES10", storedText(line.subsidy), FlagWidth);
    r.price = Rials(storedWholeNumber(line.sitePrice).value_or(0));

    const bool organisationPaysNothing = line.organisationShare && *line.organisationShare == 0;
    const qint64 covered = roundedWhole(line.covered);
    if (organisationPaysNothing)
        r.approved = 0;
    else if (covered != 0)
        r.approved = covered;
    else
        r.approved = roundedWhole(line.prescribed);

    const bool notCovered = !line.covered || line.covered->isZero();
    if (notCovered)
        r.coverage = QStringLiteral("1");
    else if (line.freeSale == QLatin1String("true"))
        r.coverage = QStringLiteral("2");
    else
        r.coverage = QStringLiteral("0");

    r.instruction = cut("ADRES8",
                   handOffDosageText(line.instruction) + u' ' + line.dose + u' ' + decimalText(line.perPeriod),
                   FlagWidth);
    return r;
}

QString workingLineDosage(const HandOffLine &line)
{
    return db::cutSavedText(WorkingLinesTable, QStringLiteral("FORM1"),
                            handOffDosageText(line.instruction) + QStringLiteral("    ") + line.dose);
}

int handOffLines(const QString &operatorKey, const QString &trackingCode)
{
    db::Transaction tx;
    db::writeCached(QStringLiteral("DELETE FROM \"PADRES\" WHERE \"ADRES6\" = ?"), {operatorKey});
    QList<HandOffLine> lines;
    {
        db::RowReader q = db::readCached(QStringLiteral("SELECT \"COD1\", \"NAME1\", \"COD5\", \"NAMBER\", \"a7\", \"a9\", "
                                                        "\"a12\", \"b2\", \"SALE1\", \"b5\", \"a3\", \"TEDADROZE\" "
                                                        "FROM \"CINTERNET\" WHERE \"OPRATO\" = ? ORDER BY \"PRIMAR\""),
                                         {operatorKey});
        while (q.next()) {
            HandOffLine l;
            l.itemCode = q.value(0);
            l.name = storedText(q.value(1));
            l.genericCode = storedText(q.value(2));
            l.prescribed = Quantity::fromVariant(q.value(3));
            l.covered = Quantity::fromVariant(q.value(4));
            l.organisationShare = realOf(q.value(5));
            l.freeSale = storedText(q.value(6));
            l.subsidy = q.value(7);
            l.sitePrice = q.value(8);
            l.instruction = storedText(q.value(9));
            l.dose = storedText(q.value(10));
            l.perPeriod = realOf(q.value(11));
            lines << l;
        }
    }
    // The service's lines carry item code 0: the catalogue's item of the generic code stands
    // in, so that the list, "انتخاب" and the working lines find the item.
    for (HandOffLine &l : lines)
        if (const std::optional<qint64> item = catalogueItemOf(storedText(l.itemCode), l.genericCode))
            l.itemCode = *item;
    QList<HandOffRowValues> rows;
    QList<std::pair<qint64, QString>> dosages;
    for (const HandOffLine &l : std::as_const(lines)) {
        rows << handOffRow(l);
        if (const std::optional<qint64> item = storedWholeNumber(l.itemCode))
            dosages.push_back({*item, workingLineDosage(l)});
    }
    insertHandOverRows(operatorKey, rows);
    markWorkingLines(operatorKey, db::cutSavedText(WorkingLinesTable, QStringLiteral("DOZ1"), trackingCode), dosages);
    tx.commit();
    return int(lines.size());
}

} // namespace tarvan::insurers
