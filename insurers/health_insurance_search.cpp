// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_insurance_search.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/transaction.h"

#include <QSqlQuery>

namespace tarvan::insurers {

using namespace health_insurance;

namespace {

QString word(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

QStringList genericSearchListing(const QList<IrcProduct> &products, int ruleLength)
{
    QStringList lines;
    for (const IrcProduct &p : products)
        lines << QStringLiteral("isDefault ") + word(p.isDefault) << QStringLiteral("fullName ") + p.fullName
              << QStringLiteral("shortName ") + p.shortName << QStringLiteral("nationalNumber ") + p.nationalNumber
              << QStringLiteral("interfaceName ") + p.interfaceName << QStringLiteral("description ") + p.description
              << QStringLiteral("basePrice ") + QString::number(p.basePrice) << QStringLiteral("shape ") + p.shape
              << QStringLiteral("isCovered ") + word(p.isCovered) << QString(ruleLength, u'-');
    return lines;
}

QString quickIrcSeparator()
{
    return QStringLiteral("-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*--*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*");
}

namespace {

QStringList quickListing(const QList<QuickProduct> &products, const QString &separator)
{
    QStringList lines;
    for (const QuickProduct &p : products)
        lines << QStringLiteral("NORepeat ") + QString::number(p.NORepeat) << QStringLiteral("fullName ") + p.fullName
              << QStringLiteral("shortName ") + p.shortName << QStringLiteral("nationalNumber ") + p.nationalNumber
              << QStringLiteral("genericCode ") + p.genericCode << QStringLiteral("interfaceName ") + p.interfaceName
              << QStringLiteral("description ") + p.description << QStringLiteral("shape ") + p.shape
              << QStringLiteral("isCovered ") + p.isCovered
              << QStringLiteral("isSpecialDisease ") + p.isSpecialDisease << separator;
    return lines;
}

} // namespace

QStringList quickIrcListing(const QList<QuickProduct> &products)
{
    return quickListing(products, quickIrcSeparator());
}

QStringList combinationListing(const QList<QuickProduct> &products)
{
    return quickListing(products, QString(31, u'-'));
}

QStringList quickGenericListing(const QList<QuickProduct> &products)
{
    QStringList lines;
    for (const QuickProduct &p : products)
        lines << QStringLiteral("fullName ") + p.fullName << QStringLiteral("shortName ") + p.shortName
              << QStringLiteral("nationalNumber ") + p.nationalNumber
              << QStringLiteral("genericCode ") + p.genericCode
              << QStringLiteral("NORepeat ") + QString::number(p.NORepeat)
              << QStringLiteral("interfaceName ") + p.interfaceName << QStringLiteral("description ") + p.description
              << QStringLiteral("shape ") + p.shape << QStringLiteral("isCovered ") + p.isCovered
              << QStringLiteral("isSpecialDisease ") + p.isSpecialDisease << QStringLiteral("hint ") + p.hint
              << QString(31, u'-');
    return lines;
}

void replaceProductList(const QString &operatorKey, const QList<IrcProduct> &products)
{
    // A text longer than its column is cut: the list only shows what the service said.
    const auto fit = [](const char *column, const QString &text) {
        return db::cutSavedText(QStringLiteral("TJ1"), QString::fromLatin1(column), text);
    };
    db::Transaction tx;
    db::exec(QStringLiteral("DELETE FROM \"TJ1\" WHERE \"TAJHEZATJANBI3\" = ?"), {operatorKey});
    for (const IrcProduct &p : products)
        db::exec(db::insertStatement(QStringLiteral("TJ1"),
                                     {QStringLiteral("MADAREKFANI"), QStringLiteral("TAJHEZATJANBI1"),
                                      QStringLiteral("SHERKATSAZANDH"), QStringLiteral("SHOMARHSERIAL"),
                                      QStringLiteral("KESHVARSAZANDH"), QStringLiteral("CODSHENASAE"),
                                      QStringLiteral("NAMDASTGAH"), QStringLiteral("TAJHEZATJANBI3")}),
                 {fit("MADAREKFANI", p.fullName), fit("TAJHEZATJANBI1", p.nationalNumber),
                  fit("SHERKATSAZANDH", p.interfaceName), fit("SHOMARHSERIAL", p.description),
                  QString::number(p.basePrice), fit("CODSHENASAE", p.shape), word(p.isCovered), operatorKey});
    tx.commit();
}

QList<ProductRow> readProductList(const QString &operatorKey)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"MADAREKFANI\", \"CODSHENASAE\", \"NAMDASTGAH\", \"KESHVARSAZANDH\", "
                                          "\"SHOMARHSERIAL\", \"SHERKATSAZANDH\", \"TAJHEZATJANBI1\" FROM \"TJ1\" "
                                          "WHERE \"TAJHEZATJANBI3\" = ? ORDER BY \"PRIMAR\""),
                           {operatorKey});
    QList<ProductRow> rows;
    while (q.next())
        rows << ProductRow{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                           q.value(4).toString(), q.value(5).toString(), q.value(6).toString()};
    return rows;
}

QList<UnitCodeRow> readUnitCodes(const QString &operatorKey, qint64 lineKey)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"PRIMAR\", \"NBE\", \"TARHK1\" FROM \"APRIN7\" "
                                          "WHERE \"OPRATO\" = ? AND \"TARHK2\" = ? ORDER BY \"PRIMAR\""),
                           {operatorKey, QString::number(lineKey)});
    QList<UnitCodeRow> rows;
    while (q.next())
        rows << UnitCodeRow{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
    return rows;
}

void addUnitCode(const QString &operatorKey, qint64 lineKey, const QString &code, const QString &count)
{
    db::exec(db::insertStatement(QStringLiteral("APRIN7"), {QStringLiteral("NBE"), QStringLiteral("TARHK1"),
                                                            QStringLiteral("TARHK2"), QStringLiteral("OPRATO")}),
             {db::cutSavedText(QStringLiteral("APRIN7"), QStringLiteral("NBE"), code),
              db::savedText(QStringLiteral("APRIN7"), QStringLiteral("TARHK1"), count, db::TextKind::Digits),
              QString::number(lineKey), operatorKey});
}

void deleteUnitCode(const QString &operatorKey, qint64 key)
{
    db::exec(QStringLiteral("DELETE FROM \"APRIN7\" WHERE \"PRIMAR\" = ? AND \"OPRATO\" = ?"), {key, operatorKey});
}

} // namespace tarvan::insurers
