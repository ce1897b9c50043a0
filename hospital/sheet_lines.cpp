// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/sheet_lines.h"

#include "catalogue/item_reader.h"
#include "db/database.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/stock_counters.h"
#include "db/stock_document_posting.h"
#include "db/stock_locations.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "hospital/coverage_rule.h"
#include "hospital/hospital_markers.h"
#include "hospital/marker_texts.h"
#include "hospital/sheet_start.h"
#include "hospital/stays.h"

#include <QRegularExpression>

namespace tarvan::hospital {

namespace {

const QString ReturnKind = QString::fromUtf8(markers::Return);
const QString NormalKind = QString::fromUtf8(markers::Normal);

// The counters the line keeps: the sub-pharmacies, then the totals.
const QStringList &snapshotColumns()
{
    static const QStringList columns = db::subPharmacyCounters()
        + QStringList{QStringLiteral("SUPSTO"), db::pharmacyCounter(), QStringLiteral("STODRU"), QStringLiteral("DRTOTA"),
                      QStringLiteral("SUPPLY")};
    return columns;
}

QVariant numberOrNull(const std::optional<Quantity> &value)
{
    return value ? value->toSqlValue() : QVariant(QMetaType::fromType<QString>());
}

// The item's counters as stored, for a line's snapshot: the snapshot's columns (`stored`
// tells which held a value) and the stores' counters that the totals are worked out from.
QHash<QString, Quantity> storedCounters(const QVariantMap &item, QHash<QString, bool> &stored)
{
    QHash<QString, Quantity> counters;
    for (const QString &c : snapshotColumns() + db::storeCounters()) {
        const std::optional<Quantity> v = Quantity::fromVariant(item.value(c));
        counters.insert(c, v.value_or(Quantity()));
        stored.insert(c, v.has_value());
    }
    return counters;
}

} // namespace

QString quantityBoxText(const QString &text)
{
    if (text.size() >= 8 || text.left(7).count(QLatin1Char('.')) >= 2)
        return QString();
    return text;
}

bool quantityKeyAllowed(QChar c)
{
    return c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(' ');
}

QuantityRead readLineQuantity(const QString &typed)
{
    QuantityRead r;
    const QString text = foldDigits(typed).trimmed();
    if (text.isEmpty()) {
        r.empty = true;
        return r;
    }
    if (const std::optional<Quantity> q = Quantity::parse(text); q && !q->isNegative()) {
        r.value = q;
        return r;
    }
    static const QRegularExpression moreDecimals(QStringLiteral("^[0-9]*\\.[0-9]{3,}$"));
    r.message = moreDecimals.match(text).hasMatch() ? line_texts::TooManyDecimals : line_texts::NotANumber;
    return r;
}

LinePrice priceLine(Quantity quantity, std::optional<Rials> insurer, std::optional<Rials> sale1,
                    std::optional<Rials> sale)
{
    LinePrice p;
    Rials unit;
    if (insurer && !insurer->isZero())
        unit = *insurer;
    else if (sale1 && !sale1->isZero())
        unit = *sale1;
    else
        return p;
    const std::optional<Rials> total = quantity.times(unit, Rounding::HalfEven);
    if (!total) {
        p.message = line_texts::PriceTooLarge;
        return p;
    }
    if (sale && unit < *sale) {
        const std::optional<Rials> atSecond = quantity.times(*sale, Rounding::HalfEven);
        if (!atSecond) {
            p.message = line_texts::PriceTooLarge;
            return p;
        }
        p.difference = *atSecond - *total;
    }
    p.priced = true;
    p.unit = unit;
    p.total = *total;
    return p;
}

std::optional<Rials> insurerPrice(qint64 item, const QString &insurer)
{
    db::CachedQuery q = db::execCached(QStringLiteral("SELECT \"SAL\" FROM \"AKHARG\" WHERE \"COD1\" = ? AND \"NUMEBE\" = ? "
                                                      "ORDER BY \"PRIMAR\" LIMIT 1"),
                                       {item, insurer});
    if (!q.next())
        return std::nullopt;
    return storedRials(q.value(0));
}

std::optional<LineItem> readLineItem(qint64 code)
{
    const std::optional<catalogue::Item> item = catalogue::readItem(code, catalogue::ItemView::Line);
    if (!item)
        return std::nullopt;
    LineItem l;
    l.code = item->cod1;
    l.sale1 = item->sale1;
    l.sale = item->sale;
    l.ceiling = item->masraf;
    // An empty counter counts as 0; an absent minimum gives no notice.
    l.pharmacyShort = item->mindur && item->supdru.value_or(Quantity()) < *item->mindur;
    l.overallShort = item->mintot && item->stodru.value_or(Quantity()) < *item->mintot;
    return l;
}

LinePrice priceSheetLine(const LineItem &item, const QString &insurer, Quantity quantity)
{
    return priceLine(quantity, insurerPrice(item.code, insurer), item.sale1, item.sale);
}

bool aboveCeiling(Quantity quantity, const std::optional<Quantity> &ceiling)
{
    return ceiling && quantity > *ceiling;
}

QStringList lineLocations()
{
    QStringList names{locations::pharmacy()};
    for (int n = 1; n <= 7; ++n)
        names << locations::subPharmacy(n);
    return names;
}

QString locationFromTyped(const QString &typed)
{
    const QString text = foldDigits(typed).trimmed();
    const QStringList names = lineLocations();
    if (names.contains(text))
        return text;
    if (text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('7'))
        return names.at(text.at(0).unicode() - '0');
    return QString();
}

QString lineCoverage(const QString &articl, const std::optional<QString> &entry, const QString &insurer, bool freeTicked)
{
    return freeTicked ? QStringLiteral("K") : coverageMark(articl, entry, insurer);
}

QHash<QString, Quantity> countersAfterLine(const QHash<QString, Quantity> &before, const QString &location,
                                           Quantity quantity, bool isReturn)
{
    QHash<QString, Quantity> after = before;
    if (const auto where = db::locationFromDispensingName(location)) {
        const QString column = db::counterColumn(*where);
        after[column] = before.value(column) + (isReturn ? quantity : -quantity);
    }
    db::CounterValues counters{};
    for (int i = 0; i < db::CounterCount; ++i)
        counters[i] = after.value(db::counterName(db::Counter(i)));
    db::recomputeStockTotals(counters);
    for (int i = db::LocationCounterCount; i < db::CounterCount; ++i)
        after[db::counterName(db::Counter(i))] = counters[i];
    return after;
}

std::optional<Quantity> receivedByStay(qint64 stay, qint64 item, std::optional<qint64> editedSheet)
{
    QString sql = QStringLiteral("SELECT COALESCE(SUM(CASE WHEN \"MARJOO\" = ? THEN 0 ELSE \"NAMBER\" END), 0), "
                                 "COALESCE(SUM(CASE WHEN \"MARJOO\" = ? THEN \"NAMBER\" ELSE 0 END), 0), "
                                 "COALESCE(SUM(CASE WHEN \"MARJOO\" = ? THEN 0 ELSE 1 END), 0) "
                                 "FROM \"AA22\" WHERE \"COD\" = ? AND \"COD1\" = ?");
    QVariantList params{ReturnKind, ReturnKind, ReturnKind, QString::number(stay), item};
    if (editedSheet) {
        sql += QStringLiteral(" AND \"NUMFA\" <> ?");
        params << *editedSheet;
    }
    db::CachedQuery q = db::execCached(sql, params);
    if (!q.next() || q.value(2).toLongLong() == 0)
        return std::nullopt;
    return Quantity::fromVariant(q.value(0)).value_or(Quantity()) - Quantity::fromVariant(q.value(1)).value_or(Quantity());
}

AddResult addSheetLine(const NewSheetLine &line)
{
    AddResult r;
    db::Transaction tx;
    const bool isReturn = line.lineKind == ReturnKind;
    if (isReturn && line.sheetKind != sheet_kinds::Consumables) {
        const std::optional<Quantity> left = receivedByStay(line.stay, line.item, line.editedSheet);
        if (!left) {
            r.outcome = AddOutcome::NotReceived;
            return r;
        }
        if (*left < line.quantity) {
            r.outcome = AddOutcome::ReturnExceeds;
            r.received = *left;
            return r;
        }
    }
    if (db::execCached(QStringLiteral("SELECT 1 FROM \"hospital_AA\" WHERE \"OPRATO\" = ? AND \"COD1\" = ? "
                                      "AND \"PRIMAR\" <> ? LIMIT 1"),
                       {line.operatorKey, line.item, line.replacing.value_or(0)})
            .next()) {
        r.outcome = AddOutcome::Duplicate;
        return r;
    }
    const QVariantMap item = catalogue::readItemRow(line.item);
    if (item.isEmpty()) {
        r.outcome = AddOutcome::ItemMissing;
        return r;
    }
    std::optional<StayRow> stay;
    if (line.sheetKind != sheet_kinds::Consumables && line.stay != 0)
        stay = readStay(line.stay);
    const QString insurer = stay ? stay->insurer : QString();
    r.coverage = lineCoverage(item.value(QStringLiteral("ARTICL")).toString(), insurerEntry(line.item, insurer), insurer,
                              line.freeTicked);

    QHash<QString, bool> stored;
    const QHash<QString, Quantity> before = storedCounters(item, stored);
    const int number = int(db::scalar(QStringLiteral("SELECT COALESCE(MAX(\"RADEF\"), 0) FROM \"hospital_AA\" WHERE \"OPRATO\" = ?"),
                                      {line.operatorKey})
                               .toLongLong())
        + 1;

    QStringList columns{QStringLiteral("OPRATO"), QStringLiteral("RADEF"), QStringLiteral("COD1"), QStringLiteral("NAME1"),
                        QStringLiteral("NAME3"), QStringLiteral("FORM"), QStringLiteral("FORM1"), QStringLiteral("DOZ"),
                        QStringLiteral("DOZ1"), QStringLiteral("GROHKA"), QStringLiteral("ARTICL"), QStringLiteral("NAMBER"),
                        QStringLiteral("SALE"), QStringLiteral("SALTOT"), QStringLiteral("AHKTELAF"), QStringLiteral("KHAREJ"),
                        QStringLiteral("TARKEB"), QStringLiteral("MARJOO"), QStringLiteral("TAKNOS"), QStringLiteral("ANTGAL"),
                        QStringLiteral("NBKHSH"), QStringLiteral("STAR"), QStringLiteral("COD"), QStringLiteral("R"),
                        QStringLiteral("NK"), QStringLiteral("N"), QStringLiteral("P"), QStringLiteral("NB"),
                        QStringLiteral("TB"), QStringLiteral("SB")};
    const auto text = [&item](const char *column) { return item.value(QLatin1String(column)).toString(); };
    QVariantList values{line.operatorKey, number, line.item, text("NAME1"), text("NAME3"), text("FORM"), text("FORM1"),
                        text("DOZ"), text("DOZ1"), text("GROHKA"), text("ARTICL"), line.quantity.toSqlValue(),
                        line.price.unit.toSqlValue(), line.price.total.toSqlValue(),
                        line.price.difference.value_or(Rials()).toSqlValue(), r.coverage, line.price.tarkeb(),
                        orDefault(line.lineKind, NormalKind), orDefault(foldInput(line.group), NormalKind), line.location,
                        db::savedText(QStringLiteral("hospital_AA"), QStringLiteral("NBKHSH"), line.place),
                        QStringLiteral("*")};
    if (stay) {
        values << QString::number(stay->cod) << stay->fileNumber << stay->familyName << stay->firstName << stay->caseRecord
               << stay->insurer << stay->admissionDate << stay->admissionTime;
    } else {
        for (int i = 0; i < 8; ++i)
            values << QStringLiteral("");
    }
    // The counters before: the sub-pharmacies "0" when empty, the totals only when stored.
    const QHash<QString, Quantity> after = countersAfterLine(before, line.location, line.quantity, isReturn);
    for (const QString &c : snapshotColumns()) {
        columns << c;
        const bool sub = db::subPharmacyCounters().contains(c);
        values << ((sub || stored.value(c)) ? before.value(c).toSqlValue() : numberOrNull(std::nullopt));
    }
    for (const QString &c : snapshotColumns()) {
        columns << QStringLiteral("1") + c;
        const bool sub = db::subPharmacyCounters().contains(c);
        // Without stock keeping the line records no stock after it: "0" for the
        // sub-pharmacies and no totals.
        if (!line.stockKeeping)
            values << (sub ? Quantity().toSqlValue() : numberOrNull(std::nullopt));
        else
            values << after.value(c).toSqlValue();
    }
    db::execCached(db::insertStatement(QStringLiteral("hospital_AA"), columns), values);
    if (line.replacing)
        db::execCached(QStringLiteral("DELETE FROM \"hospital_AA\" WHERE \"OPRATO\" = ? AND \"PRIMAR\" = ?"),
                       {line.operatorKey, *line.replacing});
    renumberSheetLines(line.operatorKey);
    tx.commit();
    r.lineNumber = line.replacing ? number - 1 : number;
    return r;
}

QList<SheetLine> sheetLines(const QString &operatorKey)
{
    db::CachedQuery q = db::execCached(
        QStringLiteral("SELECT \"PRIMAR\", \"RADEF\", \"COD1\", \"NAME1\", \"FORM\", \"DOZ\", \"NAMBER\", \"SALE\", "
                       "\"SALTOT\", \"KHAREJ\", \"TARKEB\" FROM \"hospital_AA\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\", \"PRIMAR\""),
        {operatorKey});
    QList<SheetLine> out;
    while (q.next()) {
        SheetLine l;
        l.key = q.value(0).toLongLong();
        l.number = q.value(1).toInt();
        l.item = q.value(2).toLongLong();
        l.name1 = q.value(3).toString();
        l.form = q.value(4).toString();
        l.doz = q.value(5).toString();
        l.quantity = Quantity::fromVariant(q.value(6)).value_or(Quantity());
        l.unit = storedRialsOrZero(q.value(7));
        l.total = storedRialsOrZero(q.value(8));
        l.kharej = q.value(9).toString();
        l.tarkeb = q.value(10).toString();
        out << l;
    }
    return out;
}

void renumberSheetLines(const QString &operatorKey)
{
    // Each line's number is its place in the order of number and key; the numbers only
    // close gaps, so lines already renumbered keep their order for the later ones.
    db::execCached(QStringLiteral("UPDATE \"hospital_AA\" SET \"RADEF\" = (SELECT COUNT(*) FROM \"hospital_AA\" AS \"O\" "
                                  "WHERE \"O\".\"OPRATO\" = \"hospital_AA\".\"OPRATO\" AND (\"O\".\"RADEF\" < \"hospital_AA\".\"RADEF\" "
                                  "OR (\"O\".\"RADEF\" = \"hospital_AA\".\"RADEF\" AND \"O\".\"PRIMAR\" <= \"hospital_AA\".\"PRIMAR\"))) "
                                  "WHERE \"OPRATO\" = ?"),
                   {operatorKey});
}

int removeSheetLine(const QString &operatorKey, qint64 key)
{
    db::Transaction tx;
    db::execCached(QStringLiteral("DELETE FROM \"hospital_AA\" WHERE \"OPRATO\" = ? AND \"PRIMAR\" = ?"), {operatorKey, key});
    renumberSheetLines(operatorKey);
    const int left =
        int(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"hospital_AA\" WHERE \"OPRATO\" = ?"), {operatorKey}).toLongLong());
    tx.commit();
    return left;
}

} // namespace tarvan::hospital

namespace tarvan::hospital {

CorrectResult correctSheetLine(const LineCorrection &c)
{
    CorrectResult r;
    db::Transaction tx;
    QSqlQuery line = db::exec(QStringLiteral("SELECT \"COD1\", \"MARJOO\", \"ANTGAL\", \"COD\" FROM \"hospital_AA\" "
                                             "WHERE \"OPRATO\" = ? AND \"PRIMAR\" = ?"),
                              {c.operatorKey, c.key});
    if (!line.next()) {
        r.outcome = CorrectOutcome::LineMissing;
        return r;
    }
    const qint64 item = storedWholeNumber(line.value(0)).value_or(0);
    const bool isReturn = line.value(1).toString() == ReturnKind;
    const QString location = line.value(2).toString();
    const qint64 stay = storedWholeNumber(line.value(3)).value_or(0);
    // A return line may hold at most what the stay has left of the item.
    if (isReturn && stay != 0) {
        const std::optional<Quantity> left = receivedByStay(stay, item, c.editedSheet);
        if (!left || *left < c.quantity) {
            r.outcome = CorrectOutcome::ReturnExceeds;
            r.received = left.value_or(Quantity());
            return r;
        }
    }
    const QVariantMap stored = catalogue::readItemRow(item);
    if (stored.isEmpty()) {
        r.outcome = CorrectOutcome::ItemMissing;
        return r;
    }
    QHash<QString, bool> present;
    const QHash<QString, Quantity> before = storedCounters(stored, present);
    const QHash<QString, Quantity> after = countersAfterLine(before, location, c.quantity, isReturn);
    QStringList sets{QStringLiteral("\"NAMBER\" = ?"), QStringLiteral("\"SALE\" = ?"), QStringLiteral("\"SALTOT\" = ?"),
                     QStringLiteral("\"AHKTELAF\" = ?")};
    QVariantList values{c.quantity.toSqlValue(), c.price.unit.toSqlValue(), c.price.total.toSqlValue(),
                        c.price.difference.value_or(Rials()).toSqlValue()};
    for (const QString &col : snapshotColumns()) {
        const bool sub = db::subPharmacyCounters().contains(col);
        sets << QStringLiteral("%1 = ?").arg(db::quoted(col));
        values << ((sub || present.value(col)) ? before.value(col).toSqlValue() : numberOrNull(std::nullopt));
        sets << QStringLiteral("%1 = ?").arg(db::quoted(QStringLiteral("1") + col));
        if (!c.stockKeeping)
            values << (sub ? Quantity().toSqlValue() : numberOrNull(std::nullopt));
        else
            values << after.value(col).toSqlValue();
    }
    values << c.operatorKey << c.key;
    db::exec(QStringLiteral("UPDATE \"hospital_AA\" SET %1 WHERE \"OPRATO\" = ? AND \"PRIMAR\" = ?")
                 .arg(sets.join(QStringLiteral(", "))),
             values);
    renumberSheetLines(c.operatorKey);
    tx.commit();
    return r;
}

} // namespace tarvan::hospital
