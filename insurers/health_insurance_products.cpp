// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_insurance_products.h"

#include "catalogue/generic_code_item.h"
#include "db/database.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/text_fold.h"
#include "db/typed_number.h"
#include "insurers/health_insurance_prescription.h"

#include <QHash>
#include <QSqlQuery>

namespace tarvan::insurers {

using namespace health_insurance;

namespace {

QString cutLineText(const char *column, const QString &text)
{
    // What the service or the product list said is kept as far as the column holds it.
    return db::cutSavedText(HealthInsuranceLines, QString::fromLatin1(column), text);
}

QString notPriceText(const QString &price)
{
    return QStringLiteral(u"قيمت «%1» کالا عدد صحيح نيست").arg(price);
}

} // namespace

QList<PharmacyItem> pharmacyItemsOf(const QString &genericCode)
{
    QList<PharmacyItem> items;
    for (const catalogue::Item &item : catalogue::itemsByGenericCode(genericCode, catalogue::ItemView::Listing))
        items << PharmacyItem{item.cod5, item.name1, item.sale1.value_or(Rials()), item.sale.value_or(Rials())};
    return items;
}

int brandStartRow(const QList<ProductRow> &products, const QString &irc)
{
    for (int i = 0; i < products.size(); ++i)
        if (products.at(i).nationalNumber == irc)
            return i;
    return products.isEmpty() ? -1 : 0;
}

QString writeChosenProduct(const QString &operatorKey, qint64 key, const ProductRow &product)
{
    const std::optional<qint64> price = parseWholeNumber(product.price);
    if (!price)
        return notPriceText(product.price);
    db::exec(QStringLiteral("UPDATE \"CINTERNET\" SET \"a2\" = ?, \"SALE1\" = ?, \"SALE\" = ? "
                            "WHERE \"PRIMAR\" = ? AND \"OPRATO\" = ?"),
             {cutLineText("a2", product.nationalNumber), *price, *price, key, operatorKey});
    return {};
}

std::optional<Quantity> typedCount(const QString &typed)
{
    return parseTypedQuantity(foldDigits(typed));
}

QString notCountText()
{
    return QStringLiteral(u"تعداد وارد شده عدد نيست؛ رديفي افزوده نشد");
}

qint64 transferProduct(const QString &operatorKey, const ProductRow &product, const QString &genericCode,
                       Quantity count, QString *refusal)
{
    const std::optional<qint64> price = parseWholeNumber(product.price);
    if (!price) {
        if (refusal)
            *refusal = notPriceText(product.price);
        return 0;
    }
    return db::insertReturningKey(
        db::insertStatement(QStringLiteral("CINTERNET"),
                            {QStringLiteral("NAME1"), QStringLiteral("NAMBER"), QStringLiteral("SALEINTERNET"),
                             QStringLiteral("SALE"), QStringLiteral("OPRATO"), QStringLiteral("COD5"),
                             QStringLiteral("a2"), QStringLiteral("a1")},
                            db::FixedValues{{QStringLiteral("COD1"), QStringLiteral("1")},
                                            {QStringLiteral("RADEF"), QStringLiteral("1")},
                                            {QStringLiteral("a7"), QStringLiteral("0")},
                                            {QStringLiteral("SALE1"), QStringLiteral("0")},
                                            {QStringLiteral("TEDADROZE"), QStringLiteral("1")},
                                            {QStringLiteral("TEDADJAM"), QStringLiteral("1")},
                                            {QStringLiteral("CONTOROL3"), QStringLiteral("0")},
                                            {QStringLiteral("a8"), QStringLiteral("'N'")},
                                            {QStringLiteral("b1"), QStringLiteral("0")},
                                            {QStringLiteral("a12"), QStringLiteral("'true'")}}),
        QStringLiteral("PRIMAR"),
        {cutLineText("NAME1", product.fullName), count.toSqlValue(), count.toSqlValue(), *price, operatorKey,
         cutLineText("COD5", genericCode), cutLineText("a2", product.nationalNumber),
         cutLineText("a1", product.shape)});
}

AncillaryProduct ancillaryProduct(const QString &code, const QList<IrcProduct> &products)
{
    int index = -1;
    if (code == QLatin1String(SerumSetCode))
        index = 0;
    else if (code == QLatin1String(DistilledWaterCode))
        index = 5;
    if (index < 0 || index >= products.size())
        return {};
    const IrcProduct &p = products.at(index);
    return {p.fullName, p.shape, p.nationalNumber};
}

qint64 insertAncillaryLine(const QString &operatorKey, const AncillaryLine &line)
{
    return db::insertReturningKey(
        // Combination number 0, as a transferred product has: the check loop that follows
        // walks the lines that have one.
        db::insertStatement(QStringLiteral("CINTERNET"),
                            {QStringLiteral("COD5"), QStringLiteral("NAME1"), QStringLiteral("NAMBER"),
                             QStringLiteral("SALEINTERNET"), QStringLiteral("a1"), QStringLiteral("OPRATO"),
                             QStringLiteral("a2"), QStringLiteral("b5"), QStringLiteral("TEDADROZE")},
                            db::FixedValues{{QStringLiteral("a12"), QStringLiteral("'true'")},
                                            {QStringLiteral("b1"), QStringLiteral("0")}}),
        QStringLiteral("PRIMAR"),
        {cutLineText("COD5", line.code), cutLineText("NAME1", line.product.name), line.count.toSqlValue(),
         line.count.toSqlValue(), cutLineText("a1", line.product.shape), operatorKey,
         cutLineText("a2", line.product.irc), cutLineText("b5", line.instruction), line.perPeriod});
}

std::optional<QString> frequencyWord(const QString &chosen)
{
    static const QHash<QString, QString> words{
        {QStringLiteral(u"هر2ساعت"), QStringLiteral("Every two hours")},
        {QStringLiteral(u"هر3ساعت"), QStringLiteral("Every three hours")},
        {QStringLiteral(u"هر4ساعت"), QStringLiteral("Every four hours")},
        {QStringLiteral(u"هر6ساعت"), QStringLiteral("Every six hours")},
        {QStringLiteral(u"هر8ساعت"), QStringLiteral("Every eight hours")},
        {QStringLiteral(u"هر12ساعت"), QStringLiteral("Every twelve hours")},
        {QStringLiteral(u"هر36ساعت"), QStringLiteral("Every thirty six hours")},
        {QStringLiteral(u"روزي يکعدد"), QStringLiteral("Once a day")},
        {QStringLiteral(u"يک روز درميان"), QStringLiteral("Every other day")},
        {QStringLiteral(u"يک شب در ميان"), QStringLiteral("Every other night")},
        {QStringLiteral(u"BID Twice a day"), QStringLiteral("Twice a day")},
        {QStringLiteral(u"TDS Three times a day"), QStringLiteral("Three times a day")},
        {QStringLiteral(u"QD Four times a day"), QStringLiteral("Four times a day")},
        {QStringLiteral(u"هر 10 روز"), QStringLiteral("Every ten days")},
        {QStringLiteral(u"هر 28 روز"), QStringLiteral("Every twenty eight days")},
        {QStringLiteral(u"هر ساعت"), QStringLiteral("Every hour")},
        {QStringLiteral(u"هر هفته"), QStringLiteral("Every week")},
        {QStringLiteral(u"هر ماه"), QStringLiteral("Every month")},
        {QStringLiteral(u"هر سال"), QStringLiteral("Every year")},
        {QStringLiteral(u"هر صبح"), QStringLiteral("Every morning")},
        {QStringLiteral(u"هر شب"), QStringLiteral("Every night")},
        {QStringLiteral(u"هر دو هفته"), QStringLiteral("Every other week")},
        {QStringLiteral(u"هر سه هفته"), QStringLiteral("Every three week")},
        {QStringLiteral(u"دو روز در هفته"), QStringLiteral("Twice a week")},
        {QStringLiteral(u"هر سه ماه"), QStringLiteral("Every three months")},
        {QStringLiteral(u"هر شش ماه"), QStringLiteral("Every six months")},
        {QStringLiteral(u"پنج روز در هفته"), QStringLiteral("Five days a week")},
        {QStringLiteral(u"طبق دستور"), QStringLiteral("As directed")},
        {QStringLiteral(u"درصورت نياز"), QStringLiteral("As needed")},
    };
    const auto it = words.constFind(chosen);
    if (it == words.constEnd())
        return std::nullopt;
    return *it;
}

QStringList amountItems(const QString &formLetter)
{
    const auto counted = [](int first, int last, const QString &unit) {
        QStringList items;
        for (int i = first; i <= last; ++i)
            items << QString::number(i) + u' ' + unit;
        return items;
    };
    if (formLetter == QLatin1String("S"))
        return {QStringLiteral("0.5 ml"), QStringLiteral("1 ml"),   QStringLiteral("1.5 ml"), QStringLiteral("2 ml"),
                QStringLiteral("2.5 ml"), QStringLiteral("3 ml"),   QStringLiteral("3.5 ml"), QStringLiteral("4 ml"),
                QStringLiteral("5 ml"),   QStringLiteral("7.5 ml"), QStringLiteral("10 ml"),  QStringLiteral("15 ml"),
                QStringLiteral("30 ml")};
    if (formLetter == QLatin1String("T") || formLetter == QLatin1String("C"))
        return {QStringLiteral("1"),     QStringLiteral("2"),     QStringLiteral("3"),     QStringLiteral("4"),
                QStringLiteral("1.2"),   QStringLiteral("1.4"),   QStringLiteral("3.4"),   QStringLiteral("1+1/4"),
                QStringLiteral("1+1/2"), QStringLiteral("1+3/4"), QStringLiteral("5"),     QStringLiteral("6")};
    if (formLetter == QLatin1String("R"))
        return counted(1, 4, QStringLiteral("puff"));
    if (formLetter == QLatin1String("O"))
        return counted(1, 4, QStringLiteral("time"));
    if (formLetter == QLatin1String("I"))
        return counted(5, 120, QStringLiteral("units"));
    if (formLetter == QLatin1String("G"))
        return counted(1, 30, QStringLiteral("drop"));
    return {};
}

} // namespace tarvan::insurers
