// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/coverage_exceptions.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/number_prefix.h"
#include "db/quantity.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "db/transaction.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

namespace tarvan::insurers {

namespace {

using db::quoted;

// The registration page's item columns, in the grid's order, with their titles.
struct Shown {
    const char *column;
    QString title;
};
const QList<Shown> &itemColumns()
{
    static const QList<Shown> columns{
        {"COD2", QStringLiteral(u"کداختياري")},
        {"NAME1", QStringLiteral(u"نام تجاري کالا")},
        {"FORM", QStringLiteral(u"شکل کالا")},
        {"DOZ", QStringLiteral(u"دوزکالا")},
        {"NAME2", QStringLiteral(u"نام ژنريک کالا")},
        {"SALE1", QStringLiteral(u"قيمت مصوبه")},
        {"NAME3", QStringLiteral(u"نام فارسي کالا")},
        {"COD1", QStringLiteral(u"کد کامپيوتر")},
    };
    return columns;
}

// The review list's shown columns, then the row's hidden values.
const QList<Shown> &exceptionColumns()
{
    static const QList<Shown> columns{
        {"COD1", QStringLiteral(u"کدکامپيوتر")},
        {"NAME1", QStringLiteral(u"نام کالا")},
        {"FORM", QStringLiteral(u"شکل کالا")},
        {"DOZ", QStringLiteral(u"دوزکالا")},
        {"NAME2", QStringLiteral(u"نام ژنريک کالا")},
        {"NAME3", QStringLiteral(u"نام فارسي کالا")},
        {"KHAREJ", QStringLiteral(u"نوع تعهدات")},
        {"PRIMAR", {}},
        {"NUMEBE", {}},
        {"SALE1", {}},
        {"TAKHAS", {}},
        {"PRODUC", {}},
    };
    return columns;
}
constexpr int ShownExceptionColumns = 7;
enum HiddenColumn { KeyColumn = 7, PlanColumn, PriceColumn, ConditionColumn, ShareColumn };

QString selectList(const QList<Shown> &columns)
{
    QStringList names;
    for (const Shown &c : columns)
        names << quoted(QLatin1String(c.column));
    return names.join(QStringLiteral(", "));
}

QVariant title(const QList<Shown> &columns, int section, Qt::Orientation orientation, int role)
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns.size())
        return columns.at(section).title;
    return {};
}

// A list model walks its result both ways, so its query may not be forward-only.
QSqlQuery scrollable(const QString &sql, const QVariantList &params)
{
    QSqlQuery query(db::Database::connection());
    query.setForwardOnly(false);
    if (!query.prepare(sql))
        throw db::DbError(query.lastError().text());
    for (const QVariant &value : params)
        query.addBindValue(value);
    if (!query.exec())
        throw db::DbError(query.lastError().text());
    return query;
}

// A copied text that the item master leaves empty is stored as "-".
QString copied(const char *column)
{
    return QStringLiteral("COALESCE(NULLIF(%1, ''), '-')").arg(quoted(QLatin1String(column)));
}

const QString InsertException = QStringLiteral(
    "INSERT INTO \"CKHARG\" (\"COD1\", \"COD2\", \"NAME1\", \"NAME2\", \"NAME3\", \"FORM\", \"DOZ\", \"NUMEBE\", "
    "\"KHAREJ\", \"SALE1\", \"TAKHAS\") "
    "SELECT \"COD1\", %1, %2, %3, %4, %5, %6, ?, ?, CAST(? AS BIGINT), ? FROM \"D\" WHERE \"COD1\" = ? "
    "ON CONFLICT (\"COD1\", \"NUMEBE\") DO NOTHING");

// Inserts the row unless the plan has the item; true when a row was added.
bool insertException(qint64 item, const QString &plan, ExceptionKind kind, const CommitmentTerms &terms)
{
    const bool commitment = kind == ExceptionKind::Commitment;
    const QVariant price = commitment && terms.price ? QVariant(*terms.price) : QVariant(QMetaType(QMetaType::LongLong));
    const QVariant condition = commitment ? QVariant(terms.condition.isEmpty() ? CommitmentKind : terms.condition)
                                          : QVariant(QMetaType(QMetaType::QString));
    QSqlQuery q = db::exec(InsertException.arg(copied("COD2"), copied("NAME1"), copied("NAME2"), copied("NAME3"),
                                               copied("FORM"), copied("DOZ")),
                           {plan, commitment ? CommitmentKind : OutOfCoverageKind, price, condition, item});
    return q.numRowsAffected() > 0;
}

QVariantList termValues(const CommitmentTerms &terms)
{
    return {terms.price ? QVariant(*terms.price) : QVariant(QMetaType(QMetaType::LongLong)),
            terms.condition.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(terms.condition),
            terms.share.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(terms.share)};
}

const QString UpdateTerms = QStringLiteral("UPDATE \"CKHARG\" SET \"SALE1\" = ?, \"TAKHAS\" = ?, \"PRODUC\" = ? WHERE %1");

} // namespace

// --- the item list ------------------------------------------------------------------------

void CoverageItemList::run(const QString &where, const QVariantList &params)
{
    setSearch({catalogue::Search::Kind::Query,
               QStringLiteral("SELECT %1 FROM \"D\"%2 ORDER BY \"COD1\"").arg(selectList(itemColumns()), where), params});
}

void CoverageItemList::showInUse()
{
    run(QStringLiteral(" WHERE \"USABLE\" = ?"), {ItemInUse});
}

void CoverageItemList::showAll()
{
    run({}, {});
}

void CoverageItemList::showFiltered(const ItemFilter &filter)
{
    QStringList tests;
    QVariantList params;
    const std::pair<const char *, const QString *> texts[] = {
        {"FORM", &filter.form},         {"NAME1", &filter.tradeName},   {"DOZ", &filter.dose},
        {"NAME2", &filter.genericName}, {"NAME3", &filter.persianName}, {"COD2", &filter.optionalCode},
        {"USABLE", &filter.availability},
    };
    for (const auto &[column, value] : texts) {
        const QString typed = searchText(foldInput(*value));
        if (typed.isEmpty())
            continue;
        tests << db::startsWithIgnoringCase(QLatin1String(column));
        params << db::prefixPattern(typed);
    }
    const QString code = searchText(foldDigits(filter.code));
    if (!code.isEmpty()) {
        const db::NumberPrefixTest t = db::numberPrefixTest(QStringLiteral("COD1"), code);
        tests << t.sql;
        params << t.params;
    }
    run(tests.isEmpty() ? QString() : QStringLiteral(" WHERE ") + tests.join(QStringLiteral(" AND ")), params);
}

void CoverageItemList::showGenericCode(const QString &code)
{
    run(QStringLiteral(" WHERE \"COD5\" = ?"), {searchText(foldDigits(code))});
}

qint64 CoverageItemList::itemAt(int row) const
{
    return value(row, QStringLiteral("COD1")).toLongLong();
}

void CoverageItemList::readAll()
{
    fetchAll();
}

QVariant CoverageItemList::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QVariant t = title(itemColumns(), section, orientation, role);
    return t.isValid() ? t : catalogue::SearchPageModel::headerData(section, orientation, role);
}

// --- checking the typed terms -------------------------------------------------------------

TermsCheck checkTerms(const QString &price, const QString &condition, const QString &share)
{
    static const QRegularExpression whole(QStringLiteral("^[0-9]{1,15}$"));
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,12}(\\.[0-9]{1,6})?$"));
    TermsCheck check;
    CommitmentTerms terms;
    const QString p = foldDigits(price).trimmed();
    if (!p.isEmpty()) {
        if (!whole.match(p).hasMatch()) {
            check.message = CommitmentPriceRefused;
            return check;
        }
        terms.price = p.toLongLong();
    }
    const QString s = foldDigits(share).trimmed();
    if (!s.isEmpty() && !number.match(s).hasMatch()) {
        check.message = CommitmentShareRefused;
        return check;
    }
    terms.share = s;
    terms.condition = foldInput(condition);
    check.terms = terms;
    return check;
}

// --- registration -------------------------------------------------------------------------

bool registerException(qint64 item, const QString &plan, ExceptionKind kind, const CommitmentTerms &terms)
{
    db::Transaction tx;
    const bool added = insertException(item, plan, kind, terms);
    tx.commit();
    return added;
}

QStringList registerForPlans(qint64 item, const QStringList &plans, ExceptionKind kind, const CommitmentTerms &terms)
{
    QStringList registered;
    db::Transaction tx;
    for (const QString &plan : plans)
        if (insertException(item, plan, kind, terms))
            registered << plan;
    tx.commit();
    return registered;
}

// --- the review list ----------------------------------------------------------------------

void CoverageExceptionList::run(const QString &where, const QVariantList &params, const QString &order)
{
    clear();
    setQuery(scrollable(QStringLiteral("SELECT %1 FROM \"CKHARG\" WHERE %2 ORDER BY %3")
                            .arg(selectList(exceptionColumns()), where, order),
                        params));
    while (canFetchMore())
        fetchMore();
}

void CoverageExceptionList::show(const QString &plan, ExceptionFilter filter, bool byItemCode)
{
    m_filter = filter;
    QString where = QStringLiteral("\"NUMEBE\" = ?");
    QVariantList params{plan};
    if (filter != ExceptionFilter::All) {
        where += QStringLiteral(" AND \"KHAREJ\" = ?");
        params << (filter == ExceptionFilter::OutOfCoverage ? OutOfCoverageKind : CommitmentKind);
    }
    run(where, params, byItemCode ? QStringLiteral("\"COD1\", \"PRIMAR\"") : QStringLiteral("\"NAME1\", \"PRIMAR\""));
}

void CoverageExceptionList::showItem(const QString &plan, qint64 item)
{
    m_filter = ExceptionFilter::All;
    run(QStringLiteral("\"COD1\" = ? AND \"NUMEBE\" = ?"), {item, plan}, QStringLiteral("\"PRIMAR\""));
}

std::optional<ExceptionRow> CoverageExceptionList::rowAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    const QSqlRecord r = record(row);
    ExceptionRow out;
    out.key = r.value(KeyColumn).toLongLong();
    out.item = r.value(0).toLongLong();
    out.plan = Quantity::displayTextOf(r.value(PlanColumn));
    out.kind = Quantity::displayTextOf(r.value(6));
    out.price = Quantity::displayTextOf(r.value(PriceColumn));
    out.condition = Quantity::displayTextOf(r.value(ConditionColumn));
    out.share = Quantity::displayTextOf(r.value(ShareColumn));
    return out;
}

bool CoverageExceptionList::outOfCoverage(int row) const
{
    return row >= 0 && row < rowCount() && record(row).value(6).toString() == OutOfCoverageKind;
}

int CoverageExceptionList::findItem(const QString &code)
{
    const QString typed = foldDigits(code);
    for (int row = 0; row < rowCount(); ++row)
        if (Quantity::displayTextOf(record(row).value(0)) == typed)
            return row;
    return -1;
}

int CoverageExceptionList::shownColumns()
{
    return ShownExceptionColumns;
}

QVariant CoverageExceptionList::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QVariant t = title(exceptionColumns(), section, orientation, role);
    return t.isValid() ? t : QSqlQueryModel::headerData(section, orientation, role);
}

// --- changes ------------------------------------------------------------------------------

void updateException(qint64 key, const CommitmentTerms &terms)
{
    QVariantList params = termValues(terms);
    params << key;
    db::exec(UpdateTerms.arg(QStringLiteral("\"PRIMAR\" = ?")), params);
}

QStringList updateForPlans(qint64 item, const QStringList &plans, const CommitmentTerms &terms)
{
    QStringList changed;
    db::Transaction tx;
    for (const QString &plan : plans) {
        QVariantList params = termValues(terms);
        params << item << plan;
        if (db::exec(UpdateTerms.arg(QStringLiteral("\"COD1\" = ? AND \"NUMEBE\" = ?")), params).numRowsAffected() > 0)
            changed << plan;
    }
    tx.commit();
    return changed;
}

void deleteException(qint64 key)
{
    db::exec(QStringLiteral("DELETE FROM \"CKHARG\" WHERE \"PRIMAR\" = ?"), {key});
}

QStringList deleteForPlans(qint64 item, const QStringList &plans)
{
    QStringList deleted;
    db::Transaction tx;
    for (const QString &plan : plans)
        if (db::exec(QStringLiteral("DELETE FROM \"CKHARG\" WHERE \"COD1\" = ? AND \"NUMEBE\" = ?"), {item, plan})
                .numRowsAffected() > 0)
            deleted << plan;
    tx.commit();
    return deleted;
}

int deleteAllOf(const QString &plan)
{
    db::Transaction tx;
    const int rows = db::exec(QStringLiteral("DELETE FROM \"CKHARG\" WHERE \"NUMEBE\" = ?"), {plan}).numRowsAffected();
    tx.commit();
    return rows;
}

QStringList pickablePlans()
{
    QStringList plans;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NOF\" FROM \"CNOEFR\" WHERE \"CODAKH\" > 4 ORDER BY \"COD\""));
    while (q.next())
        plans << q.value(0).toString();
    return plans;
}

} // namespace tarvan::insurers
