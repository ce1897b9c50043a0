// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/posted_sheets.h"
#include "hospital/posted_sheet_columns.h"

#include "db/row_reader.h"
#include "db/database.h"
#include "db/dialect.h"
#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "hospital/hospital_markers.h"

#include <algorithm>

namespace tarvan::hospital {

namespace {

// A typed name: folded to the stored letters.
QString typedText(const QString &box)
{
    return foldInput(searchText(box));
}
// A typed number, date or time: Persian digits become ASCII ones.
QString typedDigits(const QString &box)
{
    return foldDigits(searchText(box));
}

QList<PostedSheet> sheetsOf(const QString &sql, const QVariantList &params)
{
    QList<PostedSheet> out;
    for (const QVariantList &row : valueRows(sql, params, int(postedSheetColumns().size())))
        out << postedSheetFrom(row);
    return out;
}

} // namespace

bool isOpenDischarge(const QString &discharge)
{
    return discharge == QString::fromUtf8(markers::EmptyText) || discharge == QString::fromUtf8(markers::EmptyDate);
}

bool PostedSheet::isOpen() const
{
    return isOpenDischarge(discharge);
}

bool PostedSheet::isReturn() const
{
    return lineKind == QString::fromUtf8(markers::Return);
}

bool SheetFilter::hasRange() const
{
    return !fromDate.isEmpty() && !toDate.isEmpty() && !fromTime.isEmpty() && !toTime.isEmpty();
}

SheetQuery sheetFilterQuery(const SheetFilter &f)
{
    QStringList conditions;
    QVariantList params;
    if (f.hasRange()) {
        conditions << QStringLiteral("\"TARIK1\" >= ?") << QStringLiteral("\"TARIK1\" <= ?");
        params << typedDigits(f.fromDate) << typedDigits(f.toDate);
    }
    const std::pair<const char *, QString> prefixes[] = {
        {"RNOSHK", typedDigits(f.sheetNumber)}, {"P", typedDigits(f.caseRecord)},
        {"NK", typedText(f.familyName)},        {"N", typedText(f.firstName)},
        {"NUMEOP", typedText(f.registeredBy)},  {"NBKHSH", typedText(f.place)},
        {"TARIKS", typedDigits(f.date)},        {"TB", typedDigits(f.admissionDate)},
        {"TT", typedDigits(f.discharge)},       {"VRAISH", typedText(f.edited)},
        {"LEISTJ", typedText(f.sideList)},      {"MARJOO", typedText(f.lineKind)},
        {"TAKNOS", typedText(f.group)},         {"SHOMAR", typedDigits(f.shomar)},
    };
    for (const auto &[column, text] : prefixes) {
        conditions << db::startsWithIgnoringCase(QString::fromLatin1(column));
        params << db::prefixPattern(text);
    }
    if (f.hasRange()) {
        conditions << QStringLiteral("\"SAATSA\" <= ?") << QStringLiteral("\"SAATSA\" >= ?");
        params << typedDigits(f.toTime) << typedDigits(f.fromTime);
    }
    return {QStringLiteral("SELECT %1 FROM \"AA2\" WHERE %2 ORDER BY \"NUMFA\"")
                .arg(postedSheetSelectList(), conditions.join(QStringLiteral(" AND "))),
            params};
}

QList<PostedSheet> filterPostedSheets(const SheetFilter &f)
{
    const SheetQuery query = sheetFilterQuery(f);
    return sheetsOf(query.sql, query.params);
}

QList<PostedSheet> postedSheetsDischarged(const QString &discharge)
{
    return sheetsOf(QStringLiteral("SELECT %1 FROM \"AA2\" WHERE \"TT\" = ? "
                                   "ORDER BY \"TARIKS\", \"SAATSA\", \"TB\", \"P\", \"RNOSHK\", \"NUMFA\"")
                        .arg(postedSheetSelectList()),
                    {discharge});
}

std::optional<PostedSheet> readPostedSheet(qint64 number)
{
    const QList<PostedSheet> found =
        sheetsOf(QStringLiteral("SELECT %1 FROM \"AA2\" WHERE \"NUMFA\" = ?").arg(postedSheetSelectList()), {number});
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

void sortPostedSheets(QList<PostedSheet> &sheets, SheetSort by)
{
    const auto key = [by](const PostedSheet &s) -> const QString & {
        switch (by) {
        case SheetSort::Shomar: return s.shomar;
        case SheetSort::Discharge: return s.discharge;
        case SheetSort::Admission: return s.admissionDate;
        case SheetSort::Date: return s.date;
        case SheetSort::FamilyName: return s.familyName;
        case SheetSort::CaseRecord: return s.caseRecord;
        }
        return s.shomar;
    };
    // Numbers stored as text (file and prescription numbers) sort as numbers; names
    // without case.
    const auto digitsOnly = [](const QString &t) {
        return !t.isEmpty() && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit(); });
    };
    const auto before = [&](const QString &a, const QString &b) {
        if (digitsOnly(a) && digitsOnly(b) && a.size() != b.size())
            return a.size() < b.size();
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    };
    std::stable_sort(sheets.begin(), sheets.end(),
                     [&](const PostedSheet &a, const PostedSheet &b) { return before(key(a), key(b)); });
}

Rials sumOfPayables(const QList<PostedSheet> &sheets)
{
    Rials sum;
    for (const PostedSheet &s : sheets)
        sum += s.payable;
    return sum;
}

QString copySheetForReview(const QString &operatorKey, qint64 number)
{
    db::Transaction tx;
    db::writeCached(QStringLiteral("DELETE FROM \"hospital_AA\" WHERE \"OPRATO\" = ?"), {operatorKey});
    const QString columns = db::quotedList(reviewLineColumns());
    db::writeCached(QStringLiteral("INSERT INTO \"hospital_AA\" (\"OPRATO\", %1) SELECT ?, %1 FROM \"AA22\" "
                                   "WHERE \"NUMFA\" = ? ORDER BY \"RADEF\", \"PRIMAR\"")
                        .arg(columns),
                    {operatorKey, number});
    const QString last = db::scalarCached(QStringLiteral("SELECT \"ANTGAL\" FROM \"AA22\" WHERE \"NUMFA\" = ? "
                                                         "ORDER BY \"RADEF\" DESC, \"PRIMAR\" DESC")
                                              + db::limitClause(1),
                                          {number})
                             .toString();
    tx.commit();
    return last;
}

void dropWorkingAndEditCopy(const QString &operatorKey)
{
    db::Transaction tx;
    db::writeCached(QStringLiteral("DELETE FROM \"hospital_AA\" WHERE \"OPRATO\" = ?"), {operatorKey});
    db::writeCached(QStringLiteral("DELETE FROM \"hospital_AAA\" WHERE \"OPRATO\" = ?"), {operatorKey});
    tx.commit();
}

} // namespace tarvan::hospital
