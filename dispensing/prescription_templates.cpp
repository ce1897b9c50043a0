// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/prescription_templates.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/money.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "insurers/coverage_decision.h"

#include <QSqlQuery>
#include <limits>

namespace tarvan::dispensing {

namespace {

} // namespace

QList<PrescriptionTemplate> readTemplates()
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"PRIMAR\", \"NAMENOSKHH\" FROM \"CT1\" ORDER BY \"PRIMAR\""));
    QList<PrescriptionTemplate> out;
    while (q.next())
        out << PrescriptionTemplate{q.value(0).toLongLong(), q.value(1).toString()};
    return out;
}

QList<TemplateItem> readTemplateItems(qint64 templateKey)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"PRIMAR1\", \"PRIMAR\", \"COD1\", \"TEDAD\" FROM \"CT2\" "
                                          "WHERE \"PRIMAR\" = ? ORDER BY \"PRIMAR1\""),
                           {templateKey});
    QList<TemplateItem> out;
    while (q.next())
        out << TemplateItem{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toLongLong()};
    return out;
}

std::optional<qint64> addTemplate(const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    return db::insertReturningKey(db::insertStatement(QStringLiteral("CT1"), {QStringLiteral("NAMENOSKHH")}),
                                  QStringLiteral("PRIMAR"), {name.left(100)});
}

TemplateItemEntry addTemplateItem(qint64 templateKey, const QString &codeText, const QString &quantityText)
{
    TemplateItemEntry r;
    if (codeText.isEmpty() || quantityText.isEmpty())
        return r;
    const std::optional<int> code = parseInt32(codeText);
    if (!code) {
        r.error = notAnIntegerMessage(QStringLiteral(u"کدکامپيوتر"), codeText);
        return r;
    }
    const std::optional<int> quantity = parseInt32(quantityText);
    if (!quantity) {
        r.error = notAnIntegerMessage(box_captions::Quantity, quantityText);
        return r;
    }
    db::exec(db::insertStatement(QStringLiteral("CT2"),
                                 {QStringLiteral("PRIMAR"), QStringLiteral("COD1"), QStringLiteral("TEDAD")}),
             {templateKey, *code, *quantity});
    r.added = true;
    return r;
}

void deleteTemplateItem(qint64 primar1)
{
    db::exec(QStringLiteral("DELETE FROM \"CT2\" WHERE \"PRIMAR1\" = ?"), {primar1});
}

void deleteTemplate(qint64 primar)
{
    db::Transaction tx;
    db::exec(QStringLiteral("DELETE FROM \"CT2\" WHERE \"PRIMAR\" = ?"), {primar});
    db::exec(QStringLiteral("DELETE FROM \"CT1\" WHERE \"PRIMAR\" = ?"), {primar});
    tx.commit();
}

std::optional<MergeableLine> workingLineOfItem(const QString &operatorKey, qint64 itemKey)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"PRIMAR\", \"NAMBER\" FROM \"C\" WHERE \"COD1\" = ? AND \"OPRATO\" = ? "
                                          "ORDER BY \"RADEF\", \"PRIMAR\""),
                           {itemKey, operatorKey});
    if (!q.next())
        return std::nullopt;
    return MergeableLine{q.value(0).toLongLong(), Quantity::fromVariant(q.value(1)).value_or(Quantity())};
}

std::optional<QString> mergedQuantity(const QString &boxText, const Quantity &onLine)
{
    const std::optional<Quantity> typed = parseTypedQuantity(boxText);
    if (!typed)
        return std::nullopt;
    QString text = (*typed + onLine).toString();
    // The shortest form: "5", "2.5".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace tarvan::dispensing
