// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/service_prescription.h"

#include "dispensing/record_rows.h"
#include "dispensing/reception_texts.h"
#include "clinic/service_lines.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/prefix_range.h"
#include "db/stock_document_posting.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"

#include <QMap>
#include <QSet>
#include <QSqlQuery>

namespace tarvan::clinic {

namespace {

QVariant textOrNull(const QString &s, int width = 50)
{
    return s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s.left(width));
}

QVariant numberOrNull(const QString &s)
{
    const std::optional<qint64> n = parseWholeNumber(s);
    return n ? QVariant(*n) : QVariant(QMetaType::fromType<qint64>());
}

// A quantity as the saved line keeps it: "2", "1.5".
QString quantityText(const QVariant &v)
{
    return v.isNull() ? QString() : QString::number(v.toDouble(), 'g', 15);
}

} // namespace

ServiceSave saveServicePrescription(const ServiceHeader &h)
{
    for (const QString *required : {&h.plan, &h.clock, &h.familyName, &h.booklet, &h.receptionMark})
        if (required->isEmpty())
            return {};
    db::Transaction t;
    const std::optional<Totals> totals = workingTotals(h.operatorKey);
    if (!totals)
        return {};
    if (!db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"PPDARMANGAH\" WHERE \"PRIMAR\" = ?"), {h.admission})
             .isValid())
        return {ServiceSave::Outcome::AdmissionGone, 0};
    const qint64 number = db::StockDocumentPosting().nextNumber(QStringLiteral("PPPPP"), QStringLiteral("primar"));
    db::exec(db::insertStatement(
                 QStringLiteral("PP2"),
                 {QStringLiteral("SHOMAR"),     QStringLiteral("NOF"),        QStringLiteral("OPRATO"),
                  QStringLiteral("TARIKH"),     QStringLiteral("SAATSA"),     QStringLiteral("NAMEBEMAR"),
                  QStringLiteral("NAMEBEMARB"), QStringLiteral("RILATION"),   QStringLiteral("NUMBARDAFTAR"),
                  QStringLiteral("CODMLI"),     QStringLiteral("TRIKHP"),     QStringLiteral("paziresh"),
                  QStringLiteral("NUMBERPZ"),   QStringLiteral("tozihot"),    QStringLiteral("grohcar"),
                  QStringLiteral("BAHAKOL"),    QStringLiteral("SAHMSAZMAN"), QStringLiteral("SAHMBEMHSHODE"),
                  QStringLiteral("BAHAAZAD"),   QStringLiteral("AKHTELAF"),   QStringLiteral("PARDAKHT"),
                  QStringLiteral("JENS"),       QStringLiteral("SHIFT"),      QStringLiteral("NAMECO")}),
             {number,
              textOrNull(h.plan, 100),
              textOrNull(h.operatorKey, 100),
              textOrNull(h.today, 15),
              textOrNull(h.clock, 15),
              textOrNull(h.firstName, 100),
              textOrNull(h.familyName, 100),
              textOrNull(h.relation),
              textOrNull(h.booklet),
              textOrNull(h.fileNumber),
              textOrNull(h.admissionDate),
              textOrNull(h.receptionMark),
              numberOrNull(h.queueNumber),
              textOrNull(foldInput(h.notes), 200),
              textOrNull(h.group),
              totals->insured,
              totals->insurerShare,
              totals->insuredShare,
              totals->free,
              totals->difference,
              totals->payable,
              textOrNull(h.gender),
              textOrNull(h.shift),
              textOrNull(h.company)});
    for (const QSqlRecord &line : workingLines(h.operatorKey)) {
        const auto text = [&line](const char *column, int width = 50) {
            return textOrNull(line.value(QLatin1String(column)).toString(), width);
        };
        db::exec(
            db::insertStatement(QStringLiteral("PP"), {QStringLiteral("SHOMAR"),     QStringLiteral("NAME"),
                                                       QStringLiteral("NAMBER"),     QStringLiteral("BAHAUONIT"),
                                                       QStringLiteral("BAHATOTAL"),  QStringLiteral("b1"),
                                                       QStringLiteral("b2"),         QStringLiteral("a9"),
                                                       QStringLiteral("SAHMSAZMAN"), QStringLiteral("SAHMBEMHSHODE"),
                                                       QStringLiteral("COD1"),       QStringLiteral("COD2"),
                                                       QStringLiteral("COD3"),       QStringLiteral("COD4"),
                                                       QStringLiteral("NAME2"),      QStringLiteral("GROHKA"),
                                                       QStringLiteral("ARTICL"),     QStringLiteral("NOEFRO"),
                                                       QStringLiteral("OPRATO"),     QStringLiteral("TARIKH"),
                                                       QStringLiteral("GROHKAREI"),  QStringLiteral("paziresh")}),
            {number,
             text("NAME"),
             textOrNull(quantityText(line.value("NAMBER"))),
             line.value("BAHAUONIT"),
             line.value("BAHATOTAL"),
             line.value("b1"),
             line.value("b2"),
             text("a9"),
             line.value("SAHMSAZMAN"),
             line.value("SAHMBEMHSHODE"),
             text("COD1"),
             text("COD2"),
             text("COD3"),
             text("COD4"),
             text("NAME2"),
             text("GROHKA"),
             text("ARTICL", 70),
             text("NOEFRO"),
             text("OPRATO"),
             text("TARIKH"),
             text("GROHKAREI"),
             textOrNull(h.receptionMark)});
    }
    db::exec(QStringLiteral("UPDATE \"PPDARMANGAH\" SET \"VISITSHOD1\" = ? WHERE \"PRIMAR\" = ?"),
             {reception_texts::Visited, h.admission});
    if (h.directReception)
        db::exec(db::insertStatement(QStringLiteral("PDARMANGAH"),
                                     {QStringLiteral("PRIMAR"), QStringLiteral("MABLAG"), QStringLiteral("MABLAGKOL"),
                                      QStringLiteral("grohcar"), QStringLiteral("SHOMAR"), QStringLiteral("NAMEOPRATR"),
                                      QStringLiteral("FAMILYOPRATR"), QStringLiteral("SAATS")}),
                 {h.admission, totals->insuredShare, totals->insured, textOrNull(h.group), QString::number(number),
                  textOrNull(h.userFirstName, 100), textOrNull(h.userFamilyName, 100), textOrNull(h.clock)});
    discardWorkingLines(h.operatorKey);
    t.commit();
    return {ServiceSave::Outcome::Saved, number};
}

namespace {

// The WHERE clause of the browser's filter over "PP2" (empty when nothing narrows), its
// values added to `params`.
QString browserWhere(const BrowserFilter &f, QVariantList &params)
{
    QStringList tests;
    // A box's text as a range of the column's prefix index where one leads with it, so that
    // the booklet or the family name picks the few headers out of years of them.
    const auto prefix = [&](const char *column, const QString &typed) {
        const QString text = searchText(foldInput(foldDigits(typed)));
        if (text.isEmpty())
            return;
        const db::PrefixRange range = db::prefixTest(QStringLiteral("PP2"), QLatin1String(column), text);
        tests << range.sql;
        params << range.params;
    };
    if (!f.fromDate.isEmpty() && !f.toDate.isEmpty()) {
        tests << QStringLiteral("\"TARIKH\" >= ? AND \"TARIKH\" <= ?");
        params << foldDigits(f.fromDate) << foldDigits(f.toDate);
    }
    prefix("NAMEBEMAR", f.firstName);
    prefix("NAMEBEMARB", f.familyName);
    prefix("NUMBARDAFTAR", f.booklet);
    prefix("NOF", f.plan);
    prefix("CODMLI", f.fileNumber);
    prefix("grohcar", f.group);
    return tests.isEmpty() ? QString() : QStringLiteral(" WHERE ") + tests.join(QStringLiteral(" AND "));
}

// The amounts the reports add up, as the lines store them.
const char *const SummedAmounts[] = {"BAHATOTAL", "b1", "SAHMSAZMAN", "SAHMBEMHSHODE"};

} // namespace

QList<QSqlRecord> findServicePrescriptions(const BrowserFilter &f)
{
    QVariantList params;
    const QString where = browserWhere(f, params);
    return allRecords(
        // The date orders what the boxes found; as an expression it keeps the engine from
        // walking the date index over every header to spare itself that sort.
        db::exec(QStringLiteral("SELECT * FROM \"PP2\"") + where + QStringLiteral(" ORDER BY \"TARIKH\" || '', \"PRIMAR\""),
                 params));
}

QList<QSqlRecord> servicePrescriptionLines(qint64 number)
{
    return allRecords(
        db::exec(QStringLiteral("SELECT * FROM \"PP\" WHERE \"SHOMAR\" = ? ORDER BY \"PRIMAR\""), {number}));
}

QList<QVariantMap> visitReportRows(const BrowserFilter &filter)
{
    QVariantList params;
    const QString where = browserWhere(filter, params);
    QSqlQuery q = db::exec(
        QStringLiteral("SELECT h.\"TARIKH\", h.\"CODMLI\", h.\"NAMEBEMAR\", h.\"NAMEBEMARB\", h.\"NOF\", "
                       "h.\"NUMBARDAFTAR\", h.\"OPRATO\", h.\"SHOMAR\", l.\"NAME\", l.\"NAMBER\", "
                       "l.\"BAHATOTAL\", l.\"b1\", l.\"SAHMSAZMAN\", l.\"SAHMBEMHSHODE\" "
                       "FROM (SELECT * FROM \"PP2\"")
            + where
            + QStringLiteral(") h JOIN \"PP\" l ON l.\"SHOMAR\" = h.\"SHOMAR\" "
                             "ORDER BY h.\"TARIKH\" || '', h.\"PRIMAR\", l.\"PRIMAR\""),
        params);
    const QStringList names = {QStringLiteral("TARIKH"),        QStringLiteral("CODMLI"),  QStringLiteral("NAMEBEMAR"),
                               QStringLiteral("NAMEBEMARB"),    QStringLiteral("NOF"),     QStringLiteral("NUMBARDAFTAR"),
                               QStringLiteral("OPRATO"),        QStringLiteral("SHOMAR"),  QStringLiteral("NAME"),
                               QStringLiteral("NAMBER"),        QStringLiteral("BAHATOTAL"), QStringLiteral("b1"),
                               QStringLiteral("SAHMSAZMAN"),    QStringLiteral("SAHMBEMHSHODE")};
    QList<QVariantMap> rows;
    while (q.next()) {
        QVariantMap row;
        for (int i = 0; i < names.size(); ++i)
            row.insert(names.at(i), q.value(i));
        for (const char *amount : SummedAmounts)
            row.insert(QLatin1String(amount), row.value(QLatin1String(amount)).toLongLong());
        rows << row;
    }
    return rows;
}

QList<QVariantMap> periodReportRows(const QList<QVariantMap> &visitRows)
{
    QMap<QString, QList<QVariantMap>> byService;
    for (const QVariantMap &row : visitRows)
        byService[row.value(QStringLiteral("NAME")).toString().trimmed()] << row;
    QList<QVariantMap> rows;
    for (auto it = byService.cbegin(); it != byService.cend(); ++it) {
        QVariantMap row = reportTotals(it.value());
        row.insert(QStringLiteral("NAME"), it.key());
        rows << row;
    }
    return rows;
}

QVariantMap reportTotals(const QList<QVariantMap> &rows)
{
    QVariantMap totals;
    // A quantity is stored as text: one that does not read as a whole number adds nothing.
    qint64 quantity = 0;
    for (const QVariantMap &row : rows)
        quantity += foldDigits(row.value(QStringLiteral("NAMBER")).toString().trimmed()).toLongLong();
    QSet<qint64> prescriptions;
    for (const QVariantMap &row : rows)
        prescriptions.insert(row.value(QStringLiteral("SHOMAR")).toLongLong());
    totals.insert(QStringLiteral("LINES"), qint64(prescriptions.size()));
    totals.insert(QStringLiteral("NAMBER"), quantity);
    for (const char *amount : SummedAmounts) {
        qint64 sum = 0;
        for (const QVariantMap &row : rows)
            sum += row.value(QLatin1String(amount)).toLongLong();
        totals.insert(QLatin1String(amount), sum);
    }
    return totals;
}

ServiceDeletion deleteServicePrescription(qint64 headerKey, const QString &operatorKey)
{
    db::Transaction t;
    QSqlQuery header = db::exec(QStringLiteral("SELECT \"SHOMAR\", \"OPRATO\", \"grohcar\", \"SAATSA\", \"BAHAKOL\" "
                                               "FROM \"PP2\" WHERE \"PRIMAR\" = ?"),
                                {headerKey});
    if (!header.next())
        return ServiceDeletion::Gone;
    if (header.value(1).toString() != operatorKey)
        return ServiceDeletion::OtherOperator;
    const qint64 number = header.value(0).toLongLong();
    // The fee row the save wrote: this number, group, time and insured total. A reception
    // fee row carrying an admission key equal to the number differs in the rest.
    const QVariant fee = db::scalar(
        QStringLiteral("SELECT \"PRIM\" FROM \"PDARMANGAH\" WHERE \"SHOMAR\" = ? AND \"grohcar\" = ? AND \"SAATS\" = ? "
                       "AND \"MABLAGKOL\" = ? ORDER BY \"PRIM\"")
            + db::limitClause(1),
        {QString::number(number), header.value(2), header.value(3), header.value(4)});
    db::exec(QStringLiteral("DELETE FROM \"PP\" WHERE \"SHOMAR\" = ?"), {number});
    db::exec(QStringLiteral("DELETE FROM \"PP2\" WHERE \"PRIMAR\" = ?"), {headerKey});
    if (fee.isValid() && !fee.isNull())
        db::exec(QStringLiteral("DELETE FROM \"PDARMANGAH\" WHERE \"PRIM\" = ?"), {fee});
    t.commit();
    return ServiceDeletion::Deleted;
}

} // namespace tarvan::clinic
