// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/browser_filter.h"

#include "db/dialect.h"
#include "db/number_prefix.h"
#include "db/sale_type_names.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "db/typed_number.h"

namespace tarvan::dispensing {

namespace {

// Collects the tests joined with AND and their bound values.
class Conditions
{
public:
    void add(const QString &sql, const QVariantList &params = {})
    {
        m_tests << sql;
        m_params << params;
    }

    // The typed text at the start of a text column, without case.
    void startsWith(const char *column, const QString &typed)
    {
        const QString text = searchText(foldInput(foldDigits(typed)));
        if (text.isEmpty())
            return;
        add(db::startsWithIgnoringCase(QLatin1String(column)), {db::prefixPattern(text)});
    }

    // The typed text anywhere in a text column, without case.
    void contains(const char *column, const QString &typed)
    {
        const QString text = searchText(foldInput(foldDigits(typed)));
        if (text.isEmpty())
            return;
        add(db::startsWithIgnoringCase(QLatin1String(column)), {QLatin1Char('%') + db::prefixPattern(text)});
    }

    // The typed digits at the start of a whole-number column's text.
    void numberStartsWith(const char *column, const QString &typed)
    {
        const QString digits = searchText(foldDigits(typed));
        if (digits.isEmpty())
            return;
        const db::NumberPrefixTest test = db::numberPrefixTest(QLatin1String(column), digits);
        add(test.sql, test.params);
    }

    // The whole number exactly; a text that is no number finds nothing.
    void numberEquals(const char *column, const QString &typed)
    {
        const QString digits = foldDigits(typed).trimmed();
        if (digits.isEmpty())
            return;
        bool ok = false;
        const qint64 value = digits.toLongLong(&ok);
        if (!ok) {
            add(QStringLiteral("1 = 0"));
            return;
        }
        add(QStringLiteral("%1 = ?").arg(db::quoted(QLatin1String(column))), {value});
    }

    // An amount: whole in the box the user just left, by its leading digits in the others.
    void amount(const char *column, const QString &typed, bool whole)
    {
        if (whole)
            numberEquals(column, typed);
        else
            numberStartsWith(column, typed);
    }

    void textEquals(const char *column, const QString &typed)
    {
        const QString text = searchText(foldInput(foldDigits(typed)));
        if (text.isEmpty())
            return;
        add(db::equalsIgnoringCase(QLatin1String(column)), {text});
    }

    void between(const char *column, const QString &from, const QString &to)
    {
        const QString name = db::quoted(QLatin1String(column));
        add(QStringLiteral("%1 >= ? AND %1 <= ?").arg(name), {searchText(foldDigits(from)), searchText(foldDigits(to))});
    }

    FilterStatement statement() const
    {
        if (m_tests.isEmpty())
            return {QStringLiteral("1 = 1"), {}};
        return {QLatin1Char('(') + m_tests.join(QStringLiteral(") AND (")) + QLatin1Char(')'), m_params};
    }

private:
    QStringList m_tests;
    QVariantList m_params;
};

const QString &ownText(FilterBox box, const FilterBoxes &b)
{
    switch (box) {
    case FilterBox::Time: return b.time;
    case FilterBox::OperatorName: return b.operatorName;
    case FilterBox::SaleType: return b.saleType;
    case FilterBox::Payable: return b.payable;
    case FilterBox::InsuredNumber: return b.insuredNumber;
    case FilterBox::FirstName: return b.firstName;
    case FilterBox::FamilyName: return b.familyName;
    case FilterBox::CouncilNumber: return b.councilNumber;
    case FilterBox::Doctor: return b.doctor;
    case FilterBox::Specialty: return b.specialty;
    case FilterBox::Total: return b.total;
    case FilterBox::Date: return b.date;
    case FilterBox::OrganisationShare: return b.organisationShare;
    case FilterBox::PaymentLetter: return b.paymentLetter;
    case FilterBox::EditMark: return b.editMark;
    case FilterBox::FromDate: return b.fromDate;
    case FilterBox::ToDate: return b.toDate;
    case FilterBox::FromTime: return b.fromTime;
    case FilterBox::ToTime: return b.toTime;
    }
    return b.time;
}

} // namespace

QString editedMark()
{
    return QStringLiteral(u"ويرايش");
}

QString notEditedMark()
{
    return QStringLiteral(u"عدم ويرايش");
}

std::optional<FilterStatement> enterFilter(FilterBox box, FilterBoxes &b)
{
    const bool visitDate = box == FilterBox::Date && b.visitDate;
    // The payment letter, the visit date and the combo run with an empty box too.
    const bool runsWhenEmpty = box == FilterBox::PaymentLetter || box == FilterBox::EditMark || visitDate;
    if (!runsWhenEmpty && ownText(box, b).isEmpty())
        return std::nullopt;
    if (box == FilterBox::InsuredNumber)
        b.date.clear();

    const bool range = !visitDate && !b.fromDate.isEmpty() && !b.toDate.isEmpty() && !b.fromTime.isEmpty()
                       && !b.toTime.isEmpty();
    Conditions c;
    if (range)
        c.between("TARIK1", b.fromDate, b.toDate);
    c.amount("JAMTOT", b.total, box == FilterBox::Total);
    c.amount("GHABEL", b.payable, box == FilterBox::Payable);
    c.startsWith("SAATSA", b.time);
    c.startsWith("NUMEOP", b.operatorName);
    c.startsWith("NOEFRO", b.saleType);
    c.numberStartsWith("SHOMAR", b.number);
    c.startsWith("TAKHAS", b.specialty);
    c.startsWith("NUMEPB", b.specialtyGroup);
    c.startsWith("NUMEPZ", b.doctor);
    if (box == FilterBox::CouncilNumber)
        c.textEquals("NUNZAM", b.councilNumber);
    else
        c.startsWith("NUNZAM", b.councilNumber);
    c.startsWith("NUMEBB", b.familyName);
    c.startsWith("NUMEBK", b.firstName);
    if (box == FilterBox::InsuredNumber && b.numberAnywhere)
        c.contains("NUMBEM", b.insuredNumber);
    else
        c.startsWith("NUMBEM", b.insuredNumber);
    c.startsWith(visitDate ? "TARIW1" : "TARIKS", b.date);
    c.amount("SAHMSA", b.organisationShare, box == FilterBox::OrganisationShare);
    if (b.editMark == notEditedMark()) {
        // A prescription never edited keeps the mark empty until its first edit save.
        c.add(QStringLiteral("\"VRAISH\" IS NULL OR \"VRAISH\" = '' OR ") + db::startsWithIgnoringCase(QStringLiteral("VRAISH")),
              {db::prefixPattern(notEditedMark())});
    } else {
        c.startsWith("VRAISH", b.editMark);
    }
    if (box == FilterBox::OperatorName || box == FilterBox::PaymentLetter)
        c.startsWith("DRYFT", b.paymentLetter);
    if (range)
        c.between("SAATSA", b.fromTime, b.toTime);
    return c.statement();
}

std::optional<FilterStatement> numberFilter(const QString &number)
{
    if (number.isEmpty())
        return std::nullopt;
    Conditions c;
    c.numberEquals("SHOMAR", number);
    if (foldDigits(number).trimmed().isEmpty())
        c.add(QStringLiteral("1 = 0"));
    return c.statement();
}

QString filterOrder()
{
    return QStringLiteral("\"PRIMAR\"");
}

RangePreset rangePreset(const QString &fromDate)
{
    return {fromDate, QStringLiteral("00:00:00"), QStringLiteral("23:59:59")};
}

std::optional<PayableSums> payableSums(const QList<PayableRow> &rows)
{
    Rials sales, salesTotal, returns, returnsTotal;
    for (const PayableRow &row : rows) {
        const std::optional<Rials> payable = parseTypedRials(row.payable);
        const std::optional<Rials> total = parseTypedRials(row.total);
        if (!payable || !total)
            return std::nullopt;
        const bool isReturn = row.saleType == saletypes::return30() || row.saleType == saletypes::return20()
                              || row.saleType == saletypes::return100();
        (isReturn ? returns : sales) += *payable;
        (isReturn ? returnsTotal : salesTotal) += *total;
    }
    PayableSums s;
    s.payable = sales - returns;
    s.total = salesTotal - returnsTotal;
    s.notInsured = std::max(Rials(), (salesTotal - sales) - (returnsTotal - returns));
    return s;
}

QString totalLabelText(Rials total)
{
    return total.toString() + QStringLiteral(u"  کل");
}

QString notInsuredLabelText(Rials notInsured)
{
    return notInsured.toString() + QStringLiteral(u"  غيربيمه اي");
}

QString payableSumRefusedMessage()
{
    return QStringLiteral(u"مبلغ يکي از نسخه ها عدد صحيح نيست؛ جمع محاسبه نشد.");
}

} // namespace tarvan::dispensing
