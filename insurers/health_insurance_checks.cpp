// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_insurance_checks.h"

#include "db/database.h"
#include "db/saved_text.h"
#include "db/text_fold.h"
#include "db/typed_number.h"
#include "insurers/health_insurance_prescription.h"

#include <QSqlQuery>
#include <cmath>
#include <limits>

namespace tarvan::insurers {

using namespace health_insurance;

namespace {

const QString Drug = QStringLiteral("drug");
const QString AsDirected = QStringLiteral("As directed");
const QString SyrupDose = QStringLiteral("2.5 ml");
const QString SyrupShape = QStringLiteral("S");

QString badFreeSaleText(const QString &a12)
{
    return QStringLiteral(u"علامت فروش آزاد «%1» نه عدد است و نه true يا false؛ اين رديف استعلام نشد").arg(a12);
}

const char *const LineSelectColumns =
    "\"PRIMAR\", \"COD5\", \"NAMBER\", \"SALEINTERNET\", \"a7\", \"SALE\", \"SALE1\", \"TEDADROZE\", \"b1\", "
    "\"a2\", \"a1\", \"a3\", \"a4\", \"b5\", \"b6\", \"a10\", \"a12\", \"NAME3\", \"NAME1\"";

CheckLine lineOf(const QSqlQuery &q)
{
    CheckLine l;
    l.key = q.value(0).toLongLong();
    l.genericCode = q.value(1).toString();
    l.prescribed = q.value(2);
    l.toDeliver = q.value(3);
    l.covered = q.value(4);
    l.price = q.value(5);
    l.sitePrice = q.value(6);
    l.perPeriod = q.value(7);
    l.combination = q.value(8);
    l.irc = q.value(9).toString();
    l.shape = q.value(10).toString();
    l.dose = q.value(11).toString();
    l.description = q.value(12).toString();
    l.instruction = q.value(13).toString();
    l.fetchCheckCode = q.value(14).toString();
    l.checkCode = q.value(15).toString();
    l.freeSale = q.value(16).toString();
    l.message = q.value(17).toString();
    l.name = q.value(18).toString();
    return l;
}

// The combination filter: every line with a combination number, or those whose number
// begins with the filter's text.
QString combinationCondition(const QString &combination, QVariantList &values)
{
    if (combination.isEmpty())
        return QStringLiteral(" AND \"b1\" IS NOT NULL");
    values << escapeLike(combination) + u'%';
    return QStringLiteral(" AND CAST(\"b1\" AS VARCHAR(20)) LIKE ? ESCAPE '\\'");
}

std::optional<double> numberOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// A stored count sent as a whole number: 0 when it is none.
qint32 wholeOrZero(const QVariant &value)
{
    const std::optional<double> d = numberOf(value);
    if (!d || *d != std::floor(*d) || *d < std::numeric_limits<qint32>::min()
        || *d > std::numeric_limits<qint32>::max())
        return 0;
    return qint32(*d);
}

QString flag(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

QString savedLineText(const char *column, const QString &text)
{
    return db::savedText(HealthInsuranceLines, QString::fromLatin1(column), text);
}

using Assignments = QList<std::pair<const char *, QVariant>>;

void updateLine(const QString &operatorKey, qint64 key, const Assignments &assignments)
{
    QStringList sets;
    QVariantList values;
    for (const auto &[column, value] : assignments) {
        sets << QStringLiteral("\"%1\" = ?").arg(QLatin1String(column));
        values << value;
    }
    values << key << operatorKey;
    db::exec(QStringLiteral("UPDATE \"CINTERNET\" SET %1 WHERE \"PRIMAR\" = ? AND \"OPRATO\" = ?")
                 .arg(sets.join(QStringLiteral(", "))),
             values);
}

// The columns both paper checks write alike.
Assignments paperCommon(const TCheckSubscriptionPaperResult &r)
{
    const QString count = shortestDecimal(r.maxCoveredCount);
    return {{"a7", count},
            {"SALEINTERNET", count},
            {"a8", savedLineText("a8", r.hasContract)},
            {"a10", savedLineText("a10", r.checkCode)},
            {"a11", flag(r.isAllowed)},
            {"b3", savedLineText("b3", r.shouldSendToEsalat)},
            {"CONTOROL3", r.priceInfo.tariffInfo.orgShare},
            {"CONTOROL1", r.priceInfo.calculated.total},
            {"a9", r.priceInfo.calculated.orgAmount},
            {"CONTOROL2", r.priceInfo.calculated.insuredAmount}};
}

} // namespace

QList<CheckLine> readCheckLines(const QString &operatorKey, const QString &combination)
{
    QVariantList values{operatorKey};
    const QString filter = combinationCondition(combination, values);
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1 FROM \"CINTERNET\" WHERE \"OPRATO\" = ?%2 "
                                          "ORDER BY \"RADEF\", \"PRIMAR\"")
                               .arg(QLatin1String(LineSelectColumns), filter),
                           values);
    QList<CheckLine> lines;
    while (q.next())
        lines << lineOf(q);
    return lines;
}

std::optional<CheckLine> readCheckLine(const QString &operatorKey, qint64 key)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1 FROM \"CINTERNET\" WHERE \"PRIMAR\" = ? AND \"OPRATO\" = ?")
                               .arg(QLatin1String(LineSelectColumns)),
                           {key, operatorKey});
    if (!q.next())
        return std::nullopt;
    return lineOf(q);
}

bool readsZero(const QVariant &value)
{
    const std::optional<double> d = numberOf(value);
    return d && *d == 0;
}

std::optional<bool> freeSaleMark(const QString &a12)
{
    const QString t = a12.trimmed();
    if (t.isEmpty())
        return false;
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<Quantity> mark = parseTypedQuantity(t);
    if (!mark)
        return std::nullopt;
    return !mark->isZero();
}

CheckRequest<TSubInfoWrapper> paperCheckRequest(const QList<CheckLine> &lines, int index)
{
    CheckRequest<TSubInfoWrapper> request;
    const CheckLine &line = lines.at(index);
    const std::optional<bool> free = freeSaleMark(line.freeSale);
    if (!free) {
        request.refusal = badFreeSaleText(line.freeSale);
        return request;
    }
    TSubInfoWrapper &r = request.record;
    r.numberOfRequest = std::round(numberOf(line.prescribed).value_or(0));
    r.numberOfDelivery = wholeOrZero(line.toDeliver);
    r.ircCode = line.irc;
    r.ircCode2 = line.irc;
    r.kind = Drug;
    r.checkCodeCopy = line.fetchCheckCode;
    r.consumption = line.instruction.isEmpty() ? AsDirected : line.instruction;
    if (line.shape == SyrupShape)
        r.amountPerDose = line.dose.isEmpty() ? SyrupDose : line.dose;
    const std::optional<double> perPeriod = numberOf(line.perPeriod);
    r.numberOfPeriod = perPeriod && *perPeriod != 0 ? *perPeriod : 1;
    r.combinationNumber = wholeOrZero(line.combination);
    r.freeSale = *free;
    r.lineCount = qint32(lines.size());
    r.checkCodes << QString();
    for (int i = 0; i < index && r.checkCodes.size() < CheckCodeCapacity; ++i)
        r.checkCodes << lines.at(i).checkCode;
    return request;
}

qint32 sitePriceSent(const CheckLine &line)
{
    return wholeOrZero(line.sitePrice);
}

void writePaperCheck(const QString &operatorKey, qint64 key, const TCheckSubscriptionPaperResult &r)
{
    Assignments a = paperCommon(r);
    a << std::pair{"NAME3", QVariant(savedLineText("NAME3", r.message))}
      << std::pair{"SALE1T", QVariant(savedLineText("SALE1T", r.shouldSendToEsalat))}
      << std::pair{"SALE1", QVariant(r.priceInfo.tariffInfo.ihioBasePrice)};
    updateLine(operatorKey, key, a);
}

void writePaperPriceCheck(const QString &operatorKey, qint64 key, const TCheckSubscriptionPaperResult &r)
{
    Assignments a = paperCommon(r);
    a << std::pair{"SALE1", QVariant(r.priceInfo.tariffInfo.basePrice)}
      << std::pair{"TEDADJAM", QVariant(r.priceInfo.calculated.lastPrice)};
    updateLine(operatorKey, key, a);
}

namespace {

CheckRequest<TCheckSubscriptionDeliver> deliverBase(const CheckLine &line, const QString &printCode, int lineCount)
{
    CheckRequest<TCheckSubscriptionDeliver> request;
    const std::optional<bool> free = freeSaleMark(line.freeSale);
    if (!free) {
        request.refusal = badFreeSaleText(line.freeSale);
        return request;
    }
    TCheckSubscriptionDeliver &r = request.record;
    r.printCode = printCode;
    r.count = wholeOrZero(line.toDeliver);
    r.ircCode = line.irc;
    r.kind = Drug;
    r.description = line.description;
    r.consumption = line.instruction;
    r.amountPerDose = line.dose;
    r.numberOfPeriod = numberOf(line.perPeriod).value_or(0);
    r.combinationNumber = wholeOrZero(line.combination);
    r.freeSale = *free;
    r.checkCode = line.checkCode;
    r.uidCount = lineCount;
    return request;
}

} // namespace

CheckRequest<TCheckSubscriptionDeliver> deliverCheckRequest(const CheckLine &line, const QString &printCode,
                                                            bool fetchCheckCode, int lineCount)
{
    CheckRequest<TCheckSubscriptionDeliver> request = deliverBase(line, printCode, lineCount);
    if (fetchCheckCode)
        request.record.checkCode = line.fetchCheckCode;
    return request;
}

CheckRequest<TCheckSubscriptionDeliver> developerCheckRequest(const QList<CheckLine> &lines, int index,
                                                              const QString &printCode)
{
    const CheckLine &line = lines.at(index);
    CheckRequest<TCheckSubscriptionDeliver> request = deliverBase(line, printCode, int(lines.size()));
    request.record.description = line.fetchCheckCode;
    for (int i = 0; i < index && i < CheckCodeCapacity; ++i)
        request.record.uids << lines.at(i).checkCode;
    return request;
}

QString appendedMessages(const QString &earlier, const QStringList &messages)
{
    QString text = earlier;
    for (const QString &m : messages)
        text += u' ' + foldInput(m);
    const int width = db::textWidth(HealthInsuranceLines, QStringLiteral("NAME3"));
    if (width > 0 && text.size() > width) {
        text = text.right(width);
        if (text.front().isLowSurrogate())
            text.remove(0, 1);
    }
    return text;
}

namespace {

// What a line check and its developer variant write alike.
Assignments deliverCommon(const CheckLine &line, const TCheckSubscriptionDeliverResult &r)
{
    const TPriceInfo &p = r.priceInfo;
    return {{"a8", savedLineText("a8", r.contract)},
            {"a10", savedLineText("a10", r.checkCode)},
            {"a11", flag(r.allowed)},
            {"SALE1T", flag(r.shouldSendToEsalat)},
            {"b3", flag(r.shouldSendToEsalat)},
            {"CONTOROL3", p.tariffInfo.orgShare},
            {"NAME3", appendedMessages(line.message, r.messages)},
            {"CONTOROL2", p.calculated.insuredAmount},
            {"TEDADJAM", p.tariffInfo.basePrice}};
}

} // namespace

void writeDeliverCheck(const QString &operatorKey, const CheckLine &line, const TCheckSubscriptionDeliverResult &r,
                       bool notCovered)
{
    const TPriceInfo &p = r.priceInfo;
    Assignments a = deliverCommon(line, r);
    if (notCovered) {
        const double count = numberOf(line.toDeliver).value_or(0);
        a << std::pair{"a7", QVariant(shortestDecimal(count))} << std::pair{"SALE1", line.price}
          << std::pair{"CONTOROL1", QVariant(numberOf(line.price).value_or(0) * count)};
    } else {
        const QString count = shortestDecimal(r.maxCoveredCount);
        a << std::pair{"a7", QVariant(count)} << std::pair{"SALEINTERNET", QVariant(count)}
          << std::pair{"SALE1", QVariant(p.tariffInfo.basePrice)}
          << std::pair{"CONTOROL1", QVariant(p.calculated.total)};
    }
    a << std::pair{"b4", QVariant(p.calculated.totalSubsidy)} << std::pair{"b2", QVariant(p.tariffInfo.unitSubsidy)}
      << std::pair{"a9", QVariant(qint64(p.calculated.total) - p.calculated.insuredAmount)};
    updateLine(operatorKey, line.key, a);
}

void writeDeveloperCheck(const QString &operatorKey, const CheckLine &line, const TCheckSubscriptionDeliverResult &r)
{
    const TPriceInfo &p = r.priceInfo;
    const QString count = shortestDecimal(r.maxCoveredCount);
    Assignments a = deliverCommon(line, r);
    a << std::pair{"a7", QVariant(count)} << std::pair{"SALEINTERNET", QVariant(count)}
      << std::pair{"SALE1", QVariant(p.tariffInfo.ihioBasePrice)}
      << std::pair{"CONTOROL1", QVariant(p.calculated.total)} << std::pair{"a9", QVariant(p.calculated.orgAmount)}
      << std::pair{"b4", QVariant(p.tariffInfo.yaranehPart)};
    updateLine(operatorKey, line.key, a);
}

void writeDeliverPriceCheck(const QString &operatorKey, qint64 key, const TCheckSubscriptionDeliverPriceResult &r)
{
    const TPriceInfo &p = r.priceInfo;
    const QString count = shortestDecimal(r.maxCoveredCount);
    updateLine(operatorKey, key,
               {{"a7", count},
                {"SALEINTERNET", count},
                {"a8", savedLineText("a8", r.hasContract)},
                {"a10", savedLineText("a10", r.checkCode)},
                {"a11", flag(r.isAllowed)},
                {"SALE1T", flag(r.shouldSendToEsalat)},
                {"b3", flag(r.shouldSendToEsalat)},
                {"SALE1", p.tariffInfo.ihioBasePrice},
                {"CONTOROL3", p.tariffInfo.orgShare},
                {"NAME3", savedLineText("NAME3", r.message)},
                {"CONTOROL1", p.calculated.total},
                {"a9", p.calculated.orgAmount},
                {"CONTOROL2", p.calculated.insuredAmount},
                {"b4", p.tariffInfo.yaranehPart},
                {"TEDADJAM", p.tariffInfo.basePrice}});
}

QStringList deliverPriceLog(const TCheckSubscriptionDeliverPriceResult &r)
{
    const auto n = [](qint64 v) { return QString::number(v); };
    const auto d = [](double v) { return shortestDecimal(v); };
    const TPriceInfo &p = r.priceInfo;
    const TCalculated &c = p.calculated;
    const TTariffInfo &t = p.tariffInfo;
    QStringList log{QStringLiteral("maxCoveredCount ") + d(r.maxCoveredCount),
                    QStringLiteral("checkCode ") + r.checkCode,
                    QStringLiteral("hasContract ") + r.hasContract,
                    QStringLiteral("message ") + r.message,
                    QStringLiteral("checkCode ") + r.checkCode,
                    QStringLiteral("isAllowed ") + flag(r.isAllowed),
                    QStringLiteral("shouldSendToEsalat ") + flag(r.shouldSendToEsalat)};
    const QList<std::pair<const char *, QString>> priced{
        {"resultCode", n(p.resultCode)},
        {"resultMessage", p.resultMessage},
        {"maxCoveredCount", d(p.maxCoveredCount)},
        {"calculated.total", n(c.total)},
        {"calculated.orgAmount", n(c.orgAmount)},
        {"calculated.yaranehPart", n(c.yaranehPart)},
        {"calculated.sisadDahPart", n(c.sisadDahPart)},
        {"calculated.insuredAmount", n(c.insuredAmount)},
        {"calculated.lastPrice", n(c.lastPrice)},
        {"calculated.kFaniOrgAmount", n(c.kFaniOrgAmount)},
        {"calculated.KHerfeyieOrgAmount", n(c.KHerfeyieOrgAmount)},
        {"calculated.KBihooshiOrgAmount", n(c.KBihooshiOrgAmount)},
        {"tariffInfo.yaranehPart", n(t.yaranehPart)},
        {"tariffInfo.basePrice", n(t.basePrice)},
        {"tariffInfo.maxCoveredCount", d(t.maxCoveredCount)},
        {"tariffInfo.ihioBasePrice", n(t.ihioBasePrice)},
        {"tariffInfo.orgShare", n(t.orgShare)},
        {"tariffInfo.sisadDahPart", n(t.sisadDahPart)},
        {"tariffInfo.hasHash", t.hasHash},
        {"tariffInfo.serviceNN", t.serviceNN},
        {"tariffInfo.Ownershiptype", t.Ownershiptype},
        {"tariffInfo.zaribKFani", t.zaribKFani},
        {"tariffInfo.zaribKHerfeyie", t.zaribKHerfeyie},
        {"tariffInfo.zaribKBihooshi", t.zaribKBihooshi},
        {"tariffInfo.Ownership", n(t.Ownership)},
        {"tariffInfo.kHerfeyie", n(t.kHerfeyie)},
        {"tariffInfo.kFani", n(t.kFani)},
        {"tariffInfo.kBihooshi", n(t.kBihooshi)},
        {"tariffInfo.kIHIOHerfeyie", n(t.kIHIOHerfeyie)},
        {"tariffInfo.kIHIOFani", n(t.kIHIOFani)},
        {"tariffInfo.kIHIOBihooshi", n(t.kIHIOBihooshi)}};
    for (const auto &[name, value] : priced)
        log << QStringLiteral("priceInfo.%1 ").arg(QLatin1String(name)) + value;
    return log;
}

std::optional<QString> cofamilyLookupCode(const QString &irc)
{
    if (irc.size() >= 10)
        return std::nullopt;
    if (irc.startsWith(u'-'))
        return irc.mid(1, 7).trimmed();
    return irc.trimmed();
}

QString cheapestCofamilyIrc(const QList<IrcProduct> &products)
{
    qint64 lowest = 1000000000;
    QString irc = QStringLiteral("0");
    for (const IrcProduct &p : products) {
        if (p.basePrice != 0 && p.basePrice < lowest) {
            lowest = p.basePrice;
            irc = p.nationalNumber;
        }
    }
    return irc;
}

QStringList cofamilyLog(const QList<IrcProduct> &products, int ruleLength)
{
    const auto word = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    QStringList log;
    for (const IrcProduct &p : products) {
        log << QStringLiteral("isDefault : ") + word(p.isDefault) << QStringLiteral("fullName : ") + p.fullName
            << QStringLiteral("shortName : ") + p.shortName << QStringLiteral("nationalNumber : ") + p.nationalNumber
            << QStringLiteral("interfaceName : ") + p.interfaceName
            << QStringLiteral("description : ") + p.description
            << QStringLiteral("basePrice : ") + QString::number(p.basePrice)
            << QStringLiteral("state.isCovered : ") + word(p.isCovered)
            << QStringLiteral("state.isSpecialDisease : ") + word(p.isSpecialDisease)
            << QStringLiteral("state.shape : ") + p.shape << QString(ruleLength, u'-');
    }
    return log;
}

void writeLineIrc(const QString &operatorKey, qint64 key, const QString &irc)
{
    Assignments a{{"a2", savedLineText("a2", irc)}};
    if (irc != QLatin1String("0"))
        a << std::pair{"a7", QVariant(QStringLiteral("0"))};
    updateLine(operatorKey, key, a);
}

void zeroLineCounts(const QString &operatorKey, qint64 key)
{
    updateLine(operatorKey, key, {{"SALEINTERNET", QStringLiteral("0")}, {"a7", QStringLiteral("0")}});
}

QList<qint64> secondPassKeys(const QString &operatorKey, const QString &combination)
{
    QList<qint64> keys;
    for (const CheckLine &line : readCheckLines(operatorKey, combination)) {
        const std::optional<double> toDeliver = numberOf(line.toDeliver);
        const std::optional<double> prescribed = numberOf(line.prescribed);
        // NULL on either side compares as SQL does: not different.
        if (toDeliver && prescribed && *toDeliver != *prescribed && *toDeliver != 0)
            keys << line.key;
    }
    return keys;
}

std::optional<QString> firstUndeliverableGenericCode(const QString &operatorKey)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"COD5\" FROM \"CINTERNET\" WHERE \"OPRATO\" = ? "
                                          "AND \"SALEINTERNET\" = 0 ORDER BY \"RADEF\", \"PRIMAR\""),
                           {operatorKey});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

HealthTotals recomputeTotals(const QString &operatorKey)
{
    db::exec(QStringLiteral("UPDATE \"CINTERNET\" SET \"SALE\" = \"SALE1\" WHERE \"OPRATO\" = ? AND \"SALE1\" <> 0 "
                            "AND (\"SALE\" IS NULL OR \"SALE\" < \"SALE1\")"),
             {operatorKey});
    QSqlQuery q = db::exec(QStringLiteral("SELECT SUM(\"CONTOROL1\"), SUM(\"CONTOROL2\"), SUM(\"a9\") FROM \"CINTERNET\" "
                                          "WHERE \"OPRATO\" = ? AND \"SALE1\" <> 0 AND \"a7\" <> 0"),
                           {operatorKey});
    q.next();
    const auto sum = [&q](int i) { return Rials(std::llround(numberOf(q.value(i)).value_or(0))); };
    HealthTotals t;
    t.total = sum(0);
    t.insured = sum(1);
    t.organisation = sum(2);
    t.difference = t.total - t.insured;
    return t;
}

} // namespace tarvan::insurers
