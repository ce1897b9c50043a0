// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/supplier_ledger.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "purchasing/suppliers.h"

#include <QRegularExpression>
#include <QSqlRecord>

namespace tarvan::cashdesk {

namespace {

const QString LedgerColumns = QStringLiteral(
    "\"PRIMAR\", \"NOEFAC\", \"NUMEFR\", \"NUMFAM\", \"SHOMAR\", \"SAAT\", \"TARIKH\", \"JAMTOT\", "
    "\"BEDHKR\", \"BESTAN\", \"SABT\", \"VRAESH\"");

const QString AllRowsSql = QStringLiteral("SELECT ") + LedgerColumns
                           + QStringLiteral(" FROM \"HESAAB\" ORDER BY \"TARIKH\", \"SAAT\", \"PRIMAR\"");

// One statement for every search, values bound: an empty box passes every row without
// looking at its column (so a missing value counts as empty text), a filled one matches the
// beginning of the column's text; the range applies only with both ends. Rows come in the
// order they were registered, which a plain scan of the table gives without sorting.
const QString SearchSql =
    QStringLiteral("SELECT ") + LedgerColumns
    + QStringLiteral(
        " FROM \"HESAAB\" WHERE (? = '' OR ? = '' OR (\"TARIKH\" >= ? AND \"TARIKH\" <= ?))"
        " AND (? = '' OR \"NUMEFR\" LIKE ? ESCAPE '\\')"
        " AND (? = '' OR \"NUMFAM\" LIKE ? ESCAPE '\\')"
        " AND (? = '' OR \"TARIKH\" LIKE ? ESCAPE '\\')"
        " AND (? = '' OR CAST(\"JAMTOT\" AS TEXT) LIKE ? ESCAPE '\\')"
        " AND (? = '' OR CAST(\"BEDHKR\" AS TEXT) LIKE ? ESCAPE '\\')"
        " AND (? = '' OR CAST(\"BESTAN\" AS TEXT) LIKE ? ESCAPE '\\')"
        " AND (? = '' OR \"SABT\" LIKE ? ESCAPE '\\')"
        " AND (? = '' OR \"NOEFAC\" LIKE ? ESCAPE '\\')"
        " AND (? = '' OR CAST(\"SHOMAR\" AS TEXT) LIKE ? ESCAPE '\\')"
        " ORDER BY \"PRIMAR\"");

const QString PartsSql = QStringLiteral(
    "SELECT \"PRIMAR\", \"NAGHDI\", \"CHKI\", \"TARCHK\", \"PASS\", \"BANK\", \"TOZCHK\" FROM \"HESSA1\""
    " WHERE \"PRIMA1\" = ? ORDER BY \"PRIMAR\"");

const QString InsertInvoiceSql = db::insertStatement(
    QStringLiteral("HESAAB"),
    {QStringLiteral("NUMFAM"), QStringLiteral("NUMEFR"), QStringLiteral("SHOMAR"), QStringLiteral("SAAT"),
     QStringLiteral("TARIKH"), QStringLiteral("JAMTOT"), QStringLiteral("BESTAN"), QStringLiteral("BEDHKR"),
     QStringLiteral("NOEFAC"), QStringLiteral("SABT")});

const QString EditInvoiceSql = QStringLiteral(
    "UPDATE \"HESAAB\" SET \"NUMEFR\" = ?, \"NUMFAM\" = ?, \"SHOMAR\" = ?, \"TARIKH\" = ?,"
    " \"VRAESH\" = COALESCE(\"VRAESH\", 0) + 1 WHERE \"PRIMAR\" = ?");
const QString EditPartsSql = QStringLiteral(
    "UPDATE \"HESSA1\" SET \"NUMEFR\" = ?, \"NUMFAM\" = ?, \"SHOMAR\" = ?, \"TARIKH\" = ? WHERE \"PRIMA1\" = ?");

const QString CountPartsSql = QStringLiteral("SELECT COUNT(*) FROM \"HESSA1\" WHERE \"PRIMA1\" = ?");
const QString DeleteInvoiceSql = QStringLiteral("DELETE FROM \"HESAAB\" WHERE \"PRIMAR\" = ?");

const QString DeleteHeaderSql = QStringLiteral("DELETE FROM \"HPRIN1\" WHERE \"OPRATO\" = ?");
const QString InsertHeaderSql = db::insertStatement(
    QStringLiteral("HPRIN1"), {QStringLiteral("TARIK1"), QStringLiteral("TARIK2"), QStringLiteral("TARIKG"),
                               QStringLiteral("NBE"), QStringLiteral("OPRATO"), QStringLiteral("BESTAN"),
                               QStringLiteral("BEDHKR"), QStringLiteral("MANDH"), QStringLiteral("TASHKI")});

const QString AllSuppliersSql = QStringLiteral(
    "SELECT \"PRIMAR\", \"COD\", \"FROSHA\" FROM \"FROSHA\" ORDER BY \"COD\", \"PRIMAR\"");
const QString SuppliersContainingSql = QStringLiteral(
    "SELECT \"PRIMAR\", \"COD\", \"FROSHA\" FROM \"FROSHA\" WHERE \"FROSHA\" LIKE ? ESCAPE '\\'"
    " ORDER BY \"COD\", \"PRIMAR\"");

// Rows whose OPRATO the report stamps, in groups, so that a long list needs few statements
// and no statement exceeds the engines' limits on bound values.
constexpr int StampGroup = 500;

LedgerRow ledgerRowFrom(const QSqlQuery &q)
{
    LedgerRow r;
    r.key = q.value(0).toLongLong();
    r.kind = q.value(1).toString();
    r.counterparty = q.value(2).toString();
    r.reference = q.value(3).toString();
    r.number = storedWholeNumber(q.value(4));
    r.time = q.value(5).toString();
    r.date = q.value(6).toString();
    r.amount = storedRials(q.value(7));
    r.debit = storedRials(q.value(8));
    r.credit = storedRials(q.value(9));
    r.state = q.value(10).toString();
    if (!q.value(11).isNull())
        r.edits = q.value(11).toInt();
    return r;
}

QList<LedgerRow> ledgerRowsOf(QSqlQuery q)
{
    QList<LedgerRow> rows;
    while (q.next())
        rows << ledgerRowFrom(q);
    return rows;
}

// An empty text bound as '' rather than NULL, which would compare as unknown.
QString nonNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// A box's condition values: its text (empty: no condition) and its prefix pattern, in which
// a typed "%" or "_" is only text.
void addBox(QVariantList &params, const QString &typed)
{
    const QString text = nonNull(searchText(typed));
    params << text << escapeLike(text) + QLatin1Char('%');
}

QVariant optionalValue(const std::optional<qint64> &v)
{
    return v ? QVariant(*v) : QVariant(QMetaType::fromType<qint64>());
}

// Checks the number and the date shared by registration and edit; empty when both are good.
QString numberAndDateProblem(const QString &number, const QString &date, std::optional<qint64> *parsedNumber)
{
    const OptionalTyped<qint64> typed = parseOptionalWholeNumber(number, Sign::NotNegative);
    *parsedNumber = typed.value;
    if (typed.refused())
        return ledger::BadNumber;
    if (!isLedgerDate(foldDigits(date).trimmed()))
        return ledger::BadDate;
    return {};
}

QVariantMap reportRow(const LedgerRow &r, int position)
{
    const auto num = [](const auto &v) { return v ? QVariant(*v) : QVariant(QString()); };
    return {{QStringLiteral("RADIF"), position},
            {QStringLiteral("NOEFAC"), r.kind},
            {QStringLiteral("NUMEFR"), r.counterparty},
            {QStringLiteral("NUMFAM"), r.reference},
            {QStringLiteral("SHOMAR"), num(r.number)},
            {QStringLiteral("TARIKH"), r.date},
            {QStringLiteral("SAAT"), r.time},
            {QStringLiteral("JAMTOT"), num(r.amount)},
            {QStringLiteral("BEDHKR"), num(r.debit)},
            {QStringLiteral("BESTAN"), num(r.credit)},
            {QStringLiteral("SABT"), r.state},
            {QStringLiteral("VRAESH"), r.edits ? QVariant(*r.edits) : QVariant(QString())}};
}

} // namespace

QStringList ledger::kinds()
{
    return {Purchase, PurchaseReturn, Sale, Expense, Services};
}

bool ledger::amountIsCredit(const QString &kind)
{
    return kind == Purchase || kind == Expense;
}

bool isLedgerDate(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{4})/([0-9]{2})/([0-9]{2})$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return false;
    const int month = m.captured(2).toInt();
    const int day = m.captured(3).toInt();
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

QList<LedgerRow> allLedgerRows()
{
    return ledgerRowsOf(db::exec(AllRowsSql));
}

QList<LedgerRow> searchLedger(const LedgerSearch &s)
{
    const QString from = nonNull(searchText(foldDigits(s.from)).trimmed());
    const QString to = nonNull(searchText(foldDigits(s.to)).trimmed());
    QVariantList params{from, to, from, to};
    addBox(params, foldInput(s.counterparty));
    addBox(params, foldInput(s.reference));
    addBox(params, foldDigits(s.date));
    addBox(params, foldDigits(s.amount));
    addBox(params, foldDigits(s.debit));
    addBox(params, foldDigits(s.credit));
    addBox(params, foldInput(s.state));
    addBox(params, foldInput(s.kind));
    addBox(params, foldDigits(s.number));
    return ledgerRowsOf(db::exec(SearchSql, params));
}

QList<LedgerRow> ledgerRowsWithKey(qint64 key)
{
    return ledgerRowsOf(db::exec(
        QStringLiteral("SELECT ") + LedgerColumns + QStringLiteral(" FROM \"HESAAB\" WHERE \"PRIMAR\" = ?"), {key}));
}

QList<PaymentPart> paymentPartsOf(qint64 invoiceKey)
{
    QSqlQuery q = db::exec(PartsSql, {invoiceKey});
    QList<PaymentPart> parts;
    while (q.next()) {
        PaymentPart p;
        p.key = q.value(0).toLongLong();
        p.cash = storedRialsOrZero(q.value(1));
        p.cheque = storedRialsOrZero(q.value(2));
        p.chequeDate = q.value(3).toString();
        p.chequeState = q.value(4).toString();
        p.bank = q.value(5).toString();
        p.remarks = q.value(6).toString();
        parts << p;
    }
    return parts;
}

LedgerOutcome registerInvoice(const NewInvoice &in, const QString &clock)
{
    const QString kind = in.kind.trimmed();
    const QString counterparty = foldInput(in.counterparty).trimmed();
    const QString reference = foldInput(in.reference).trimmed();
    const QString date = foldDigits(in.date).trimmed();
    const QString amountText = foldDigits(in.amount).trimmed();
    if (!ledger::kinds().contains(kind) || counterparty.isEmpty() || reference.isEmpty() || date.isEmpty()
        || amountText.isEmpty())
        return {LedgerOutcome::NothingWritten, {}, 0};
    const std::optional<Rials> amount = parseTypedRials(amountText, Separators::Refused, Sign::NotNegative);
    if (!amount)
        return {LedgerOutcome::Refused, ledger::BadAmount, 0};
    std::optional<qint64> number;
    if (const QString problem = numberAndDateProblem(in.number, date, &number); !problem.isEmpty())
        return {LedgerOutcome::Refused, problem, 0};

    const bool credit = ledger::amountIsCredit(kind);
    const QVariant none(QMetaType::fromType<qint64>());
    db::Transaction tx;
    const qint64 key = db::insertReturningKey(
        InsertInvoiceSql, QStringLiteral("PRIMAR"),
        {reference, counterparty, optionalValue(number), clock, date, *amount, credit ? QVariant(*amount) : none,
         credit ? none : QVariant(*amount), kind, ledger::Unsettled});
    tx.commit();
    return {LedgerOutcome::Done, {}, key};
}

LedgerOutcome saveInvoiceEdit(const InvoiceEdit &e)
{
    const QString counterparty = foldInput(e.counterparty).trimmed();
    const QString reference = foldInput(e.reference).trimmed();
    const QString date = foldDigits(e.date).trimmed();
    std::optional<qint64> number;
    if (const QString problem = numberAndDateProblem(e.number, date, &number); !problem.isEmpty())
        return {LedgerOutcome::Refused, problem, e.key};

    db::Transaction tx;
    QSqlQuery q = db::exec(EditInvoiceSql, {counterparty, reference, optionalValue(number), date, e.key});
    if (q.numRowsAffected() != 1)
        return {LedgerOutcome::Refused, ledger::InvoiceGone, e.key};
    db::exec(EditPartsSql, {counterparty, reference, optionalValue(number), date, e.key});
    tx.commit();
    return {LedgerOutcome::Done, {}, e.key};
}

LedgerOutcome deleteInvoice(qint64 key)
{
    db::Transaction tx;
    if (db::scalar(CountPartsSql, {key}).toLongLong() > 0)
        return {LedgerOutcome::HasParts, {}, key};
    db::exec(DeleteInvoiceSql, {key});
    tx.commit();
    return {LedgerOutcome::Done, {}, key};
}

LedgerBalance balanceOf(const QList<LedgerRow> &rows)
{
    LedgerBalance b;
    for (const LedgerRow &r : rows) {
        b.credit += r.credit.value_or(Rials());
        b.debit += r.debit.value_or(Rials());
    }
    const Rials difference = b.credit - b.debit;
    if (difference > Rials()) {
        b.diagnosis = QStringLiteral("بس");
        b.remainder = difference;
    } else if (difference.isNegative()) {
        b.diagnosis = QStringLiteral("بد");
        b.remainder = -difference;
    } else {
        b.diagnosis = QStringLiteral("-");
    }
    return b;
}

reporting::ReportData writeLedgerReport(const QList<LedgerRow> &rows, const LedgerReportHeader &h,
                                        const LedgerBalance &balance)
{
    const QVariantMap header{{QStringLiteral("TARIK1"), h.from},
                             {QStringLiteral("TARIK2"), h.to},
                             {QStringLiteral("TARIKG"), h.today},
                             {QStringLiteral("NBE"), h.pharmacy},
                             {QStringLiteral("OPRATO"), h.operatorKey},
                             {QStringLiteral("BESTAN"), balance.credit.toString()},
                             {QStringLiteral("BEDHKR"), balance.debit.toString()},
                             {QStringLiteral("MANDH"), balance.remainder.toString()},
                             {QStringLiteral("TASHKI"), balance.diagnosis}};
    db::Transaction tx;
    db::exec(DeleteHeaderSql, {h.operatorKey});
    db::exec(InsertHeaderSql, {header.value(QStringLiteral("TARIK1")), header.value(QStringLiteral("TARIK2")),
                               header.value(QStringLiteral("TARIKG")), header.value(QStringLiteral("NBE")),
                               header.value(QStringLiteral("OPRATO")), header.value(QStringLiteral("BESTAN")),
                               header.value(QStringLiteral("BEDHKR")), header.value(QStringLiteral("MANDH")),
                               header.value(QStringLiteral("TASHKI"))});
    for (qsizetype start = 0; start < rows.size(); start += StampGroup) {
        const qsizetype count = qMin<qsizetype>(StampGroup, rows.size() - start);
        QStringList marks;
        QVariantList params{h.operatorKey};
        for (qsizetype i = 0; i < count; ++i) {
            marks << QStringLiteral("?");
            params << rows.at(start + i).key;
        }
        // The number of marks is the program's own count; every value is bound.
        db::exec(QStringLiteral("UPDATE \"HESAAB\" SET \"OPRATO\" = ? WHERE \"PRIMAR\" IN (%1)")
                     .arg(marks.join(QLatin1Char(','))),
                 params);
    }
    tx.commit();

    reporting::ReportData data;
    int position = 0;
    for (const LedgerRow &r : rows)
        data.rows << reportRow(r, ++position);
    data.headers.insert(QStringLiteral("HPRIN1"), {header});
    return data;
}

reporting::ReportRequest ledgerReportRequest()
{
    return reporting::ReportRequest{reporting::Viewer::Main, QStringLiteral("TForm71"), QStringLiteral("Edit22"),
                                    QStringLiteral("K"), {}};
}

QList<Supplier> suppliers(const QString &nameContains)
{
    const QString text = searchText(foldInput(nameContains));
    QSqlQuery q = text.isEmpty()
                      ? db::exec(AllSuppliersSql)
                      : db::exec(SuppliersContainingSql,
                                 {QLatin1Char('%') + escapeLike(text) + QLatin1Char('%')});
    QList<Supplier> list;
    while (q.next())
        list << Supplier{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
    return list;
}

qint64 saveSupplier(const Supplier &s)
{
    const QString code = foldDigits(s.code).trimmed();
    const QString name = foldInput(s.name).trimmed();
    if (s.key == 0)
        return purchasing::addSupplier(code, name);
    purchasing::changeSupplier(s.key, code, name);
    return s.key;
}

void deleteSupplier(qint64 key)
{
    purchasing::deleteSupplier(key);
}

} // namespace tarvan::cashdesk
