// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/prescription_print.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "insurers/coverage_decision.h"
#include "dispensing/eprescription_handoff.h"

namespace tarvan::dispensing {

PrintPayable readPrintPayable(const QString &text)
{
    PrintPayable p;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return p;
    const std::optional<Rials> value = parseTypedRials(t);
    if (!value) {
        p.state = PrintPayable::State::NotNumber;
        return p;
    }
    p.rials = *value;
    p.state = value->isNegative() ? PrintPayable::State::Negative : PrintPayable::State::Ok;
    return p;
}

QString unreadablePayableMessage(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral(u"مبلغ قابل پرداخت خالي است؛ نسخه چاپ نشد");
    return QStringLiteral(u"مبلغ قابل پرداخت عدد نيست؛ نسخه چاپ نشد: ") + text;
}

const QStringList &printHeaderColumns()
{
    static const QStringList columns{
        QStringLiteral("TARIKS"), QStringLiteral("SAATSA"), QStringLiteral("NUMEOP"), QStringLiteral("OPRATO"),
        QStringLiteral("NOEFRO"), QStringLiteral("NUMEBK"), QStringLiteral("NUMEBB"), QStringLiteral("NUMBEM"),
        QStringLiteral("NUMSAF"), QStringLiteral("TARIWW"), QStringLiteral("TARIAT"), QStringLiteral("AKHTEP"),
        QStringLiteral("NUNZAM"), QStringLiteral("NUMEPZ"), QStringLiteral("NUMEPB"), QStringLiteral("TAKHAS"),
        QStringLiteral("JAMBAH"), QStringLiteral("SAHMBE"), QStringLiteral("SAHMSA"), QStringLiteral("GHABEL"),
        QStringLiteral("AKHTEL"), QStringLiteral("HAGHFA"), QStringLiteral("TARIW1"), QStringLiteral("TARIA1"),
        QStringLiteral("TAKHFI"), QStringLiteral("JAMTOT"), QStringLiteral("MAAZAD"), QStringLiteral("TARIK1"),
        QStringLiteral("JAMBEM"), QStringLiteral("NBE"), QStringLiteral("TARIKG"), QStringLiteral("JAFARS"),
        QStringLiteral("username"), QStringLiteral("SHOMAR"), QStringLiteral("SHONOS"),
    };
    return columns;
}

const QStringList &printTotalsColumns()
{
    static const QStringList columns{QStringLiteral("HAGHFA"), QStringLiteral("GHABEL"), QStringLiteral("SAHMBE"),
                                     QStringLiteral("OPRATO"), QStringLiteral("TARIKS")};
    return columns;
}

namespace {

void insertPrintRow(const QString &table, const QStringList &known, const PrintColumns &values)
{
    QStringList names;
    QVariantList params;
    for (const auto &[column, value] : values) {
        if (!known.contains(column))
            continue;
        names << column;
        params << value;
    }
    db::exec(db::insertStatement(table, names), params);
}

} // namespace

void stagePrintRows(const QString &operatorKey, const PrintColumns &header, const PrintColumns &totals)
{
    db::Transaction tx;
    db::exec(QStringLiteral("DELETE FROM \"CPRIN1\" WHERE \"OPRATO\" = ?"), {operatorKey});
    insertPrintRow(QStringLiteral("CPRIN1"), printHeaderColumns(), header);
    db::exec(QStringLiteral("DELETE FROM \"CPRIN7\" WHERE \"OPRATO\" = ?"), {operatorKey});
    insertPrintRow(QStringLiteral("CPRIN7"), printTotalsColumns(), totals);
    tx.commit();
}

qint64 savedPrescriptionsOfDay(const QString &visitCompact, const QString &saleType)
{
    return dayRowNumber(saleType, visitCompact) - 1;
}

QList<QVariantMap> workingPrintLines(const QString &operatorKey)
{
    return reporting::rowsOf(QStringLiteral("SELECT * FROM \"C\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\", \"PRIMAR\""),
                             {operatorKey});
}

QList<QVariantMap> savedPrintLines(qint64 number)
{
    return reporting::rowsOf(QStringLiteral("SELECT * FROM \"C22\" WHERE \"NUMFA\" = ? ORDER BY \"RADEF\", \"PRIMAR\""),
                             {number});
}

int nonInsuredCount(const QList<QVariantMap> &lines)
{
    int n = 0;
    for (const QVariantMap &line : lines)
        if (line.value(QStringLiteral("ARTICL")).toString() == coverage_texts::NonInsured)
            ++n;
    return n;
}

reporting::ReportData printData(const QString &operatorKey, const QList<QVariantMap> &lines)
{
    reporting::ReportData data;
    data.rows = lines;
    data.headers.insert(QStringLiteral("CPRIN1"),
                        reporting::rowsOf(QStringLiteral("SELECT * FROM \"CPRIN1\" WHERE \"OPRATO\" = ?"), {operatorKey}));
    data.headers.insert(QStringLiteral("CPRIN7"),
                        reporting::rowsOf(QStringLiteral("SELECT * FROM \"CPRIN7\" WHERE \"OPRATO\" = ?"), {operatorKey}));
    return data;
}

} // namespace tarvan::dispensing
