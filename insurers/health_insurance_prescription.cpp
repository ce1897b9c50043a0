// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_insurance_prescription.h"

#include "db/database.h"
#include "db/quantity.h"
#include "db/row_reader.h"
#include "db/saved_text.h"
#include "db/statement_cache.h"
#include "db/transaction.h"
#include "insurers/answer_log.h"
#include "insurers/health_insurance_dosage_words.h"

#include <QLocale>

namespace tarvan::insurers {

using namespace health_insurance;

namespace {

// A count the service sent that the two-decimal count columns cannot hold.
db::DbError countRefused(double count)
{
    return db::DbError(QStringLiteral("count %1 does not fit").arg(count),
                       QStringLiteral(u"تعداد «%1» در نسخه دريافتي نامعتبر است؛ چيزي ثبت نشد.")
                           .arg(shortestDecimal(count)));
}

} // namespace

QString shortestDecimal(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // also for -0
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString storedCount(double count)
{
    // The count columns keep two decimals; the count is written as they keep it.
    const std::optional<Quantity> q = Quantity::fromVariant(QVariant(count));
    if (!q)
        throw countRefused(count);
    return shortestDecimal(double(q->hundredths()) / 100.0);
}

FetchedHeader fetchedHeader(const TFetchPrescriptionInfoByPrintCodeResult &answer)
{
    return {answer.samadCode, answer.creationDate, answer.contractPartyName, QString::number(answer.noMedicalSystem),
            answer.partnerPhone + u' ' + answer.licenseName};
}

FetchedLine fetchedLine(const SubscriptionInfo &item)
{
    FetchedLine l;
    l.genericCode = item.serviceGenericCode;
    l.name = item.serviceFullName;
    l.count = storedCount(item.numberOfRequest);
    l.shape = item.shape;
    l.instruction = item.consumption;
    l.dose = item.amountPerDose;
    l.perPeriod = item.numberOfPeriod;
    l.checkCode = item.checkCode;
    l.price = item.ihioBasePrice;
    l.references = item.countOfReference;
    l.combination = item.combinationNumber;
    l.description = item.description;
    l.dosageText = importDosageText(item.consumption) + u' ' + shortestDecimal(item.numberOfPeriod) + u' '
                 + item.description;
    l.nationalNumber = item.serviceNationalNumber;
    return l;
}

void replaceWithFetchedLines(const QString &operatorKey, const TFetchPrescriptionInfoByPrintCodeResult &answer)
{
    // Codes are kept whole or refused; descriptive texts are cut to their columns.
    const auto code = [](const QString &column, const QString &text) {
        return db::savedText(HealthInsuranceLines, column, text);
    };
    const auto words = [](const QString &column, const QString &text) {
        return db::cutSavedText(HealthInsuranceLines, column, text);
    };
    QList<QVariantList> rows;
    rows.reserve(answer.subscriptionInfos.size());
    for (const SubscriptionInfo &item : answer.subscriptionInfos) {
        const FetchedLine l = fetchedLine(item);
        rows << QVariantList{0,
                             code(QStringLiteral("COD5"), l.genericCode),
                             words(QStringLiteral("NAME1"), l.name),
                             l.count,
                             l.count,
                             code(QStringLiteral("a1"), l.shape),
                             code(QStringLiteral("b5"), l.instruction),
                             code(QStringLiteral("a3"), l.dose),
                             l.perPeriod,
                             code(QStringLiteral("a10"), l.checkCode),
                             code(QStringLiteral("b6"), l.checkCode),
                             l.price,
                             qint64(l.references),
                             l.combination,
                             words(QStringLiteral("a4"), l.description),
                             words(QStringLiteral("a6"), l.dosageText),
                             operatorKey,
                             code(QStringLiteral("a2"), l.nationalNumber)};
    }
    static const QStringList columns{
        QStringLiteral("COD1"), QStringLiteral("COD5"), QStringLiteral("NAME1"), QStringLiteral("NAMBER"),
        QStringLiteral("SALEINTERNET"), QStringLiteral("a1"), QStringLiteral("b5"), QStringLiteral("a3"),
        QStringLiteral("TEDADROZE"), QStringLiteral("a10"), QStringLiteral("b6"), QStringLiteral("SALE"),
        QStringLiteral("id"), QStringLiteral("b1"), QStringLiteral("a4"), QStringLiteral("a6"), QStringLiteral("OPRATO"),
        QStringLiteral("a2")};
    const QSqlDatabase connection = db::Database::connection();
    db::Transaction tx(connection);
    // Planned for the table as it stands at each run (the delete reads no row; next() runs it
    // to its end): the lines come and go all day, and a plan kept from a run on a near-empty
    // table goes on reading every page the deleted lines left behind instead of the
    // operator's index (the server's log showed a kept plan's delete at seven times the
    // cost of one planned for the table as it stands).
    db::readPlannedForValues(QStringLiteral("DELETE FROM \"CINTERNET\" WHERE \"OPRATO\" = ?"), {operatorKey},
                             connection)
        .next();
    db::insertRowsCached(HealthInsuranceLines, columns, rows, connection);
    tx.commit();
}

QStringList fetchedPrescriptionLog(const TFetchPrescriptionInfoByPrintCodeResult &answer)
{
    AnswerLog add(QStringLiteral(" "));
    const auto number = [](double v) { return shortestDecimal(v); };
    add("creationDate", answer.creationDate);
    add("partnerName", answer.partnerName);
    add("partnerPhone", answer.partnerPhone);
    add("contractPartyName", answer.contractPartyName);
    add("noMedicalSystem", answer.noMedicalSystem);
    add("licenseName", answer.licenseName);
    add("samadCode", answer.samadCode);
    add("typeId", answer.typeId);
    for (const SubscriptionInfo &item : answer.subscriptionInfos) {
        add("description", item.description);
        add("numberOfRequest", number(item.numberOfRequest));
        add("serviceDescription", item.serviceDescription);
        add("serviceFullName", item.serviceFullName);
        add("serviceInterfaceName", item.serviceInterfaceName);
        add("serviceGenericCode", item.serviceGenericCode);
        add("serviceNationalNumber", item.serviceNationalNumber);
        add("shape", item.shape);
        add("combinationNumber", item.combinationNumber);
        add("serviceShortName", item.serviceShortName);
        add("countOfReference", item.countOfReference);
        add("typeId", item.typeId);
        add("ihioBasePrice", item.ihioBasePrice);
        add("consumption", item.consumption);
        add("amountPerDose", item.amountPerDose);
        add("numberOfPeriod", number(item.numberOfPeriod));
        add("status", item.status);
        add("checkCode", item.checkCode);
        for (const SubscriptionDeliveredInfo &d : item.subscriptionDeliveredInfos) {
            add("id", d.id);
            add("description", d.description);
            add("serviceId", d.serviceId);
            add("numberOfDelivered", number(d.numberOfDelivered));
            add("serviceDescription", d.serviceDescription);
            add("serviceFullName", d.serviceFullName);
            add("serviceInterfaceName", d.serviceInterfaceName);
            add("serviceGenericCode", d.serviceGenericCode);
            add("serviceNationalNumber", d.serviceNationalNumber);
            add("serviceShortName", d.serviceShortName);
            add("shape", d.shape);
            add("ihioBasePrice", d.ihioBasePrice);
            add("consumption", d.consumption);
            add("numberOfPeriod", number(d.numberOfPeriod));
            add("delivery", d.delivery);
            add("deliverDate", d.deliverDate);
        }
    }
    return add.lines();
}

} // namespace tarvan::insurers
