// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/document_print.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "purchasing/null_values.h"
#include "purchasing/saved_documents.h"
#include "reporting/amount_in_words.h"

#include <QSqlQuery>
#include <QHash>
#include <QSqlRecord>

namespace tarvan::purchasing {

namespace {

// The words of a grand total as the print carries them: none for an empty total, for one
// of 10^12 rials or more, or for a text that is not a whole number.
QString wordsOf(const QString &grandTotal)
{
    if (grandTotal.trimmed().isEmpty())
        return {};
    return reporting::amountInWords(grandTotal.trimmed()).value_or(QString());
}

// The listed headers re-read, in the list's order; read in slices so that a long list
// stays within every engine's limit of bound values.
QList<QVariantMap> listedHeaders(Family family, const QList<qint64> &listed)
{
    QHash<qint64, QVariantMap> byKey;
    constexpr int Slice = 500;
    for (int from = 0; from < listed.size(); from += Slice) {
        const QList<qint64> part = listed.mid(from, Slice);
        QVariantList params;
        for (qint64 k : part)
            params << k;
        const QList<QVariantMap> rows = reporting::rowsOf(QStringLiteral("SELECT * FROM %1 WHERE \"NUMFA\" IN (%2)")
                                                              .arg(db::quoted(headerTable(family)), db::markList(part.size())),
                                                          params);
        for (const QVariantMap &r : rows)
            byKey.insert(r.value(QStringLiteral("NUMFA")).toLongLong(), r);
    }
    QList<QVariantMap> out;
    for (qint64 k : listed)
        if (byKey.contains(k))
            out << byKey.value(k);
    return out;
}

} // namespace

QString documentPrintBuffer(Family family)
{
    return family == Family::Purchase ? QStringLiteral("FPRIN1") : QStringLiteral("purchasing_BPRIN1");
}

QString listPrintBuffer(Family family)
{
    return family == Family::Purchase ? QStringLiteral("FPRIN2") : QStringLiteral("BPRIN2");
}

qint64 nextReturnNumber()
{
    const QVariant greatest = db::scalar(QStringLiteral("SELECT MAX(\"SHOMAR\") FROM \"BA2\""));
    return greatest.isNull() ? 1000 : greatest.toLongLong() + 1;
}

DocumentPrintHeader reviewPrintHeader(Family family, qint64 numfa, const QString &operatorKey,
                                      const QString &pharmacyName, const QString &today, const QString &userName)
{
    QSqlQuery q =
        db::exec(QStringLiteral("SELECT * FROM %1 WHERE \"NUMFA\" = ?").arg(db::quoted(headerTable(family))), {numfa});
    DocumentPrintHeader h;
    if (!q.next())
        return h;
    const auto v = [&](const char *column) {
        const QVariant value = q.value(QString::fromLatin1(column));
        return value.isNull() ? QString() : value.toString();
    };
    h.operatorKey = operatorKey;
    h.date = v("TARIKH");
    h.time = v("SAAT");
    h.reference = v("NUMFAM");
    h.seller = v("NUMEFR");
    h.goodsTotal = v("JAMBAH");
    h.discount = v("TAKHFI");
    h.duties = v("AVAREZ");
    h.services = v("KHDAMA");
    h.grandTotal = v("JAMTOT");
    h.remarks = v("TOZIHT");
    h.pharmacyName = pharmacyName;
    h.today = today;
    h.userName = userName;
    // The number users know; a return's NUMFA is only its row key.
    h.number = v("SHOMAR");
    return h;
}

reporting::ReportData documentPrint(Family family, const DocumentPrintHeader &h)
{
    const QString buffer = db::quoted(documentPrintBuffer(family));
    db::Transaction tx;
    db::exec(QStringLiteral("DELETE FROM %1 WHERE \"OPRATO\" = ?").arg(buffer), {h.operatorKey});
    db::exec(db::insertStatement(documentPrintBuffer(family),
                                 {QStringLiteral("TARIKH"), QStringLiteral("SAAT"), QStringLiteral("NUMEOP"),
                                  QStringLiteral("OPRATO"), QStringLiteral("NUMFAM"), QStringLiteral("NUMEFR"),
                                  QStringLiteral("JAMBAH"), QStringLiteral("TAKHFI"), QStringLiteral("AVAREZ"),
                                  QStringLiteral("KHDAMA"), QStringLiteral("JAMTOT"), QStringLiteral("TOZIHT"),
                                  QStringLiteral("NBE"), QStringLiteral("TARIKG"), QStringLiteral("JAFARS"),
                                  QStringLiteral("username"), QStringLiteral("SHOMAR")}),
             {orNull(h.date), orNull(h.time), orNull(h.operatorKey), orNull(h.operatorKey), orNull(h.reference),
              orNull(h.seller), orNull(h.goodsTotal), orNull(h.discount), orNull(h.duties), orNull(h.services),
              orNull(h.grandTotal), orNull(h.remarks), orNull(h.pharmacyName), orNull(h.today),
              orNull(wordsOf(h.grandTotal)), orNull(h.userName), orNull(h.number)});
    tx.commit();
    reporting::ReportData data;
    data.rows = reporting::rowsOf(QStringLiteral("SELECT * FROM %1 WHERE \"OPRATO\" = ? ORDER BY \"RADEF\"")
                                      .arg(db::quoted(workingTable(family))),
                                  {h.operatorKey});
    data.headers.insert(documentPrintBuffer(family),
                        reporting::rowsOf(QStringLiteral("SELECT * FROM %1 WHERE \"OPRATO\" = ?").arg(buffer),
                                          {h.operatorKey}));
    return data;
}

std::optional<reporting::ReportData> registeredDocumentPrint(Family family, qint64 numfa, const QString &operatorKey,
                                                             const QString &pharmacyName, const QString &today,
                                                             const QString &userName)
{
    db::Transaction tx;
    const DocumentPrintHeader h = reviewPrintHeader(family, numfa, operatorKey, pharmacyName, today, userName);
    if (h.operatorKey.isEmpty())
        return std::nullopt;
    copySavedRowsForReview(family, numfa, operatorKey);
    reporting::ReportData data = documentPrint(family, h);
    deleteWorkingRows(family, operatorKey);
    tx.commit();
    return data;
}

QString nothingToPrintMessage()
{
    return QStringLiteral(u"فاکتوري براي چاپ نيست: رديفي وارد نشده و فاکتوري هم ثبت نشده است.");
}

reporting::ReportData listReport(Family family, const QList<qint64> &listed, const QString &operatorKey,
                                 const QString &pharmacyName, const QString &today)
{
    const QString buffer = db::quoted(listPrintBuffer(family));
    db::Transaction tx;
    // The column names the operator who last listed the header.
    for (qint64 numfa : listed)
        db::exec(
            QStringLiteral("UPDATE %1 SET \"OPRATO\" = ? WHERE \"NUMFA\" = ?").arg(db::quoted(headerTable(family))),
            {operatorKey, numfa});
    db::exec(QStringLiteral("DELETE FROM %1 WHERE \"OPRATO\" = ?").arg(buffer), {operatorKey});
    db::exec(db::insertStatement(listPrintBuffer(family),
                                 {QStringLiteral("NBE"), QStringLiteral("OPRATO"), QStringLiteral("TARIKG")}),
             {orNull(pharmacyName), orNull(operatorKey), orNull(today)});
    tx.commit();
    reporting::ReportData data;
    data.rows = listedHeaders(family, listed);
    data.headers.insert(listPrintBuffer(family),
                        reporting::rowsOf(QStringLiteral("SELECT * FROM %1 WHERE \"OPRATO\" = ?").arg(buffer),
                                          {operatorKey}));
    return data;
}

reporting::ReportData secondListPrint(const QList<qint64> &listed)
{
    reporting::ReportData data;
    data.rows = listedHeaders(Family::Purchase, listed);
    return data;
}

reporting::ReportRequest documentPrintRequest(Family family, const QString &code, bool persian)
{
    reporting::ReportRequest r;
    r.viewer = reporting::Viewer::Main;
    const bool purchase = family == Family::Purchase;
    r.caller = purchase ? QStringLiteral("TForm5") : QStringLiteral("TForm19");
    r.selector = purchase ? QStringLiteral("Edit54") : QStringLiteral("Edit53");
    r.code = code;
    if (code == QLatin1String("A"))
        r.options = {persian ? QStringLiteral("RadioButton6") : QStringLiteral("RadioButton5")};
    else if (code == QLatin1String("E"))
        r.options = {persian ? QStringLiteral("RadioButton2") : QStringLiteral("RadioButton1")};
    return r;
}

} // namespace tarvan::purchasing
