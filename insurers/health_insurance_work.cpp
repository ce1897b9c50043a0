// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_insurance_work.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "insurers/health_insurance_columns.h"

#include <QSqlQuery>

namespace tarvan::insurers {

QList<HealthLine> readHealthLines(const QString &operatorKey, const QList<qint64> &portalKeys)
{
    const QList<LineGridColumn> &shown = lineGridColumns();
    QStringList columns{QStringLiteral("PRIMAR"), QStringLiteral("NAMBER"), QStringLiteral("a7"), QStringLiteral("SALE"),
                        QStringLiteral("SALE1"), QStringLiteral("b3"), QStringLiteral("CONTOROL2"), QStringLiteral("a9"),
                        QStringLiteral("NAME3"), QStringLiteral("a4")};
    const int first = int(columns.size());
    for (const LineGridColumn &c : shown)
        columns << QString::fromLatin1(c.column);
    QStringList quotedColumns;
    for (const QString &c : std::as_const(columns))
        quotedColumns << db::quoted(c);
    QString portalRows;
    QVariantList params{operatorKey};
    if (!portalKeys.isEmpty()) {
        QStringList marks;
        for (const qint64 key : portalKeys) {
            marks << QStringLiteral("?");
            params << key;
        }
        portalRows = QStringLiteral(" OR (\"PRIMAR\" IN (%1) AND (\"OPRATO\" IS NULL OR \"OPRATO\" = ''))")
                         .arg(marks.join(QStringLiteral(", ")));
    }
    params << operatorKey;
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1 FROM \"CINTERNET\" WHERE \"OPRATO\" = ?%2 "
                                          "ORDER BY CASE WHEN \"OPRATO\" = ? THEN 0 ELSE 1 END, \"RADEF\", \"PRIMAR\"")
                               .arg(quotedColumns.join(QStringLiteral(", ")), portalRows),
                           params);
    QList<HealthLine> lines;
    while (q.next()) {
        HealthLine l;
        l.key = q.value(0).toLongLong();
        l.prescribed = q.value(1).toDouble();
        l.covered = q.value(2).toDouble();
        l.price = storedRialsOrZero(q.value(3));
        l.sitePrice = storedRialsOrZero(q.value(4));
        l.uniqueCodes = q.value(5).toString();
        l.insuredShare = q.value(6).toString();
        l.organisationShare = q.value(7).toString();
        l.message = q.value(8).toString();
        l.description = q.value(9).toString();
        for (int i = first; i < columns.size(); ++i)
            l.cells << q.value(i);
        lines << l;
    }
    return lines;
}

void setLineText(const QString &operatorKey, qint64 lineKey, LineText which, const QString &typed)
{
    const QString column = which == LineText::Shape       ? QStringLiteral("a1")
                         : which == LineText::Instruction ? QStringLiteral("b5")
                                                          : QStringLiteral("a3");
    const QString value = db::savedText(QStringLiteral("CINTERNET"), column, typed);
    db::exec(QStringLiteral("UPDATE \"CINTERNET\" SET \"%1\" = ? WHERE \"PRIMAR\" = ? AND \"OPRATO\" = ?").arg(column),
             {value, lineKey, operatorKey});
}

void deleteHandOffRows(const QString &operatorKey)
{
    db::exec(QStringLiteral("DELETE FROM \"PADRES\" WHERE \"ADRES6\" = ?"), {operatorKey});
}

void deleteHealthLines(const QString &operatorKey)
{
    db::exec(QStringLiteral("DELETE FROM \"CINTERNET\" WHERE \"OPRATO\" = ?"), {operatorKey});
}

void deleteUnitCodes(const QString &operatorKey)
{
    db::exec(QStringLiteral("DELETE FROM \"APRIN7\" WHERE \"OPRATO\" = ?"), {operatorKey});
}

void replacePrescribers(const QString &operatorKey, const health_insurance::TPartnerInfo &answer, bool write)
{
    const auto saved = [](const char *column, const QString &text) {
        return db::savedText(QStringLiteral("APRIN3"), QString::fromLatin1(column), text);
    };
    db::Transaction tx;
    db::exec(QStringLiteral("DELETE FROM \"APRIN3\" WHERE \"OPRATO\" = ?"), {operatorKey});
    if (write) {
        for (const health_insurance::PartnerEntry &e : answer.entries)
            db::exec(db::insertStatement(QStringLiteral("APRIN3"),
                                         {QStringLiteral("NOESAN"), QStringLiteral("NBE"), QStringLiteral("NOEB"),
                                          QStringLiteral("NOER"), QStringLiteral("TAKNOS"), QStringLiteral("OPRATO")}),
                     {saved("NOESAN", e.name + u' ' + e.lastName), saved("NBE", e.licenseType),
                      QString::number(e.nomedicalSystem), saved("NOER", e.cellphoneNumber + u' ' + e.address),
                      QString::number(e.partnerContractingPartyId), operatorKey});
    }
    tx.commit();
}

void deleteKeylessLines(const QList<qint64> &keys)
{
    if (keys.isEmpty())
        return;
    db::Transaction tx;
    for (const qint64 key : keys)
        db::exec(QStringLiteral("DELETE FROM \"CINTERNET\" WHERE \"PRIMAR\" = ? AND (\"OPRATO\" IS NULL OR \"OPRATO\" = '')"),
                 {key});
    tx.commit();
}

bool hasHandOffRows(const QString &operatorKey)
{
    return db::scalar(QStringLiteral("SELECT 1 FROM \"PADRES\" WHERE \"ADRES6\" = ?"), {operatorKey}).isValid();
}

} // namespace tarvan::insurers
