// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/price_lists.h"

#include "catalogue/panel_texts.h"
#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "platform/outside_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QSqlQuery>
#include <optional>

namespace tarvan::catalogue {

using db::quoted;

namespace {

QString cell(const QStringList &row, int column)
{
    return column >= 0 && column < row.size() ? row.at(column) : QString();
}

bool blankRow(const QStringList &row)
{
    for (const QString &c : row)
        if (!c.trimmed().isEmpty())
            return false;
    return true;
}

QVariant bigint(const std::optional<qint64> &v)
{
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::LongLong));
}

QString negativePrice()
{
    return QStringLiteral("قيمت منفي «%1» در سطر %2 برگه پذيرفته نيست؛ چيزي تغيير نکرد.");
}

// A code cell as AA keeps it: a number that lost its leading zeros gets them back up to five
// digits, the width of the code it stands for.
QString storedCode(const QString &code)
{
    const QString t = foldDigits(code.trimmed());
    bool digits = !t.isEmpty();
    for (QChar c : t)
        digits = digits && c.isDigit();
    return digits && t.size() < 5 ? t.rightJustified(5, QLatin1Char('0')) : t;
}

} // namespace

Sheet readSheet(const QString &path, const QString &sheetName)
{
    const outside::Reading reading = outside::readOutsideFile({outside::Format::Workbook, path, sheetName, 0});
    Sheet sheet;
    switch (reading.refusal) {
    case outside::Refusal::None:
        sheet.rows = reading.table.rows;
        break;
    case outside::Refusal::Missing:
        sheet.error = paneltexts::fileMissing().arg(path);
        break;
    case outside::Refusal::Unreadable:
        sheet.error = paneltexts::fileUnreadable().arg(path);
        break;
    case outside::Refusal::NoSuchTable:
        sheet.error =
            paneltexts::sheetMissing().arg(sheetName.endsWith(QLatin1Char('$')) ? sheetName.chopped(1) : sheetName);
        break;
    default:
        sheet.error = reading.message;
    }
    return sheet;
}

QString defaultPriceWorkbook()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("tarvan.xls"));
}

QString defaultHealthServicesWorkbook()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("tarvan1.XLS"));
}

QStringList nonInsuredSpellings()
{
    return {paneltexts::nonInsured1(), paneltexts::nonInsured2(), paneltexts::nonInsured3(), paneltexts::nonInsured4(),
            paneltexts::nonInsured5()};
}

QString comparableCode(const QString &code)
{
    const QString t = foldDigits(code.trimmed());
    if (t.isEmpty())
        return t;
    for (QChar c : t)
        if (!c.isDigit())
            return t;
    qsizetype i = 0;
    while (i + 1 < t.size() && t.at(i) == QLatin1Char('0'))
        ++i;
    return t.mid(i);
}

QString mapCoverageCondition(const QString &condition)
{
    if (condition == paneltexts::specialist())
        return paneltexts::specialistStored();
    if (condition.isEmpty() || condition == paneltexts::domestic1() || condition == paneltexts::domestic2())
        return QStringLiteral("-");
    return condition;
}

LoadResult transferSheetPrices(const Sheet &sheet)
{
    LoadResult result;
    if (!sheet.ok()) {
        result.error = sheet.error;
        return result;
    }
    constexpr int F10 = 9;
    constexpr int F26 = 25;
    // The first row of each code gives its price; every used price is checked first.
    QHash<QString, qint64> priceOf;
    QSet<QString> seen;
    for (int r = 0; r < sheet.rows.size(); ++r) {
        const QStringList &row = sheet.rows.at(r);
        const QString code = comparableCode(cell(row, F26));
        if (code.isEmpty() || seen.contains(code))
            continue;
        seen.insert(code);
        const OptionalTyped<qint64> price = parseOptionalWholeNumber(cell(row, F10));
        if (price.refused()) {
            result.error = paneltexts::notWholeNumber().arg(cell(row, F10)).arg(r + 1);
            return result;
        }
        if (price.value.value_or(0) < 0) {
            result.error = negativePrice().arg(cell(row, F10)).arg(r + 1);
            return result;
        }
        if (price.value.value_or(0) != 0)
            priceOf.insert(code, *price.value);
    }

    db::Transaction tx;
    QStringList marks;
    QVariantList params;
    for (const QString &spelling : nonInsuredSpellings()) {
        marks << QStringLiteral("?");
        params << spelling;
    }
    // A missing condition is not selected, as the comparison with NULL never holds.
    QSqlQuery items = db::exec(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 IS NOT NULL AND %4 NOT IN (%5)")
                                   .arg(quoted(QStringLiteral("COD1")), quoted(QStringLiteral("COD5")),
                                        quoted(QStringLiteral("D")), quoted(QStringLiteral("ARTICL")),
                                        marks.join(QStringLiteral(", "))),
                               params);
    QList<std::pair<qint64, qint64>> updates;
    while (items.next()) {
        const QString code = comparableCode(items.value(1).toString());
        if (code.isEmpty())
            continue;
        const auto it = priceOf.constFind(code);
        if (it != priceOf.constEnd())
            updates.append({items.value(0).toLongLong(), it.value()});
    }
    for (const auto &[cod1, price] : updates)
        db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                     .arg(quoted(QStringLiteral("D")), quoted(QStringLiteral("SALE1")), quoted(QStringLiteral("COD1"))),
                 {price, cod1});
    tx.commit();
    result.rows = int(updates.size());
    return result;
}

LoadResult transferWorkbookPrices(const QString &path)
{
    return transferSheetPrices(readSheet(path, QStringLiteral("Sheet1$")));
}

LoadResult loadHealthServices(const Sheet &sheet)
{
    LoadResult result;
    if (!sheet.ok()) {
        result.error = sheet.error;
        return result;
    }
    const QStringList header = sheet.rows.isEmpty() ? QStringList() : sheet.rows.first();
    const QStringList wanted{paneltexts::hCode(),    paneltexts::hName(),      paneltexts::hForm(),
                             paneltexts::hDose(),    paneltexts::hCondition(), paneltexts::hPrice(),
                             paneltexts::hChanged(), paneltexts::hRow(),       paneltexts::hProducer()};
    QList<int> at;
    for (const QString &name : wanted) {
        int found = -1;
        for (int c = 0; c < header.size() && found < 0; ++c)
            if (header.at(c).trimmed() == name)
                found = c;
        if (found < 0) {
            result.error = paneltexts::columnMissing().arg(name);
            return result;
        }
        at << found;
    }
    enum { Code, Name, Form, Dose, Condition, Price, Changed, RowNo, Producer };

    struct Line {
        QString code, name, condition, rowNo, producer;
        std::optional<qint64> price, changed;
    };
    QList<Line> lines;
    for (int r = 1; r < sheet.rows.size(); ++r) {
        const QStringList &row = sheet.rows.at(r);
        if (blankRow(row))
            continue;
        Line line;
        line.code = storedCode(cell(row, at[Code]));
        line.name = cell(row, at[Name]) + QLatin1Char(' ') + cell(row, at[Form]) + QLatin1Char(' ')
                    + cell(row, at[Dose]);
        line.condition = mapCoverageCondition(cell(row, at[Condition]));
        line.producer = cell(row, at[Producer]);
        for (int col : {int(Price), int(Changed), int(RowNo)}) {
            const OptionalTyped<qint64> v = parseOptionalWholeNumber(cell(row, at[col]));
            if (v.refused()) {
                result.error = paneltexts::notWholeNumber().arg(cell(row, at[col])).arg(r + 1);
                return result;
            }
            if (col != RowNo && v.value.value_or(0) < 0) {
                result.error = negativePrice().arg(cell(row, at[col])).arg(r + 1);
                return result;
            }
            if (col == Price)
                line.price = v.value;
            else if (col == Changed)
                line.changed = v.value;
            else
                line.rowNo = v.value ? QString::number(*v.value) : QString();
        }
        lines << line;
    }

    const QString aa = quoted(QStringLiteral("AA"));
    const QString name3 = quoted(QStringLiteral("NAME3"));
    const QString sale = quoted(QStringLiteral("SALE"));
    const QString saltot = quoted(QStringLiteral("SALTOT"));
    db::Transaction tx;
    const qint64 probes = db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(aa, name3),
                                     {paneltexts::probeCode()}).toLongLong();
    if (probes <= 1) {
        db::exec(QStringLiteral("DELETE FROM %1").arg(aa));
        const QString insert = db::insertStatement(
            QStringLiteral("AA"),
            {QStringLiteral("NAME3"), QStringLiteral("NAME1"), QStringLiteral("FORM"), QStringLiteral("SALE"),
             QStringLiteral("SALTOT"), QStringLiteral("DOZ"), QStringLiteral("ARTICL")});
        for (const Line &line : lines)
            db::exec(insert, {line.code, line.name, line.condition, bigint(line.price), bigint(line.changed),
                              line.rowNo.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(line.rowNo),
                              line.producer});
        result.reloaded = true;
    }

    // A code listed more than once: its first row takes the changed price of the last sheet
    // row of that code that gives one.
    const QString rowKey = quoted(QStringLiteral("ROWKEY"));
    for (const Line &line : lines) {
        if (!line.changed)
            continue;
        const qint64 n = db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(aa, name3),
                                    {line.code}).toLongLong();
        if (n < 2)
            continue;
        db::exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = (SELECT %4 FROM %1 WHERE %5 = ? ORDER BY %4 LIMIT 1)")
                     .arg(aa, saltot, sale, rowKey, name3),
                 {*line.changed, bigint(line.price), line.code});
    }
    db::exec(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %2 IS NULL").arg(aa, saltot, sale));
    tx.commit();
    result.rows = int(lines.size());
    return result;
}

LoadResult loadHealthServicesWorkbook(const QString &path)
{
    return loadHealthServices(readSheet(path, QStringLiteral("KH$")));
}

int setFreeSaleOfCodedItems(const QString &value)
{
    db::Transaction tx;
    QSqlQuery q = db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 IS NOT NULL AND %3 <> '' AND %3 <> '0'")
                               .arg(quoted(QStringLiteral("D")), quoted(QStringLiteral("SALE")),
                                    quoted(QStringLiteral("COD5"))),
                           {value});
    const int n = q.numRowsAffected();
    tx.commit();
    return n;
}

} // namespace tarvan::catalogue

namespace tarvan::catalogue {

namespace {

QString rowGone()
{
    return QStringLiteral("اين رديف ديگر در فهرست نيست (ايستگاه ديگري فهرست را دوباره خوانده است)؛ چيزي تغيير نکرد.");
}

QString notWholePrice() { return QString::fromUtf16(u"قيمت «%1» عدد صحيح نيست؛ چيزي تغيير نکرد."); }

} // namespace

QList<QStringList> sheetRowsWithCode(const Sheet &sheet, const QString &code)
{
    constexpr int F26 = 25;
    const QString wanted = comparableCode(code);
    QList<QStringList> rows;
    for (const QStringList &row : sheet.rows)
        if (wanted.isEmpty() || comparableCode(cell(row, F26)) == wanted)
            rows << row;
    return rows;
}

QString pricedItemsSql(const QString &typedCod5, QVariantList *params)
{
    const QString cod5 = foldDigits(searchText(typedCod5));
    QString sql = QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7, %8 FROM %9 WHERE ")
                      .arg(quoted(QStringLiteral("COD1")), quoted(QStringLiteral("COD5")), quoted(QStringLiteral("NAME1")),
                           quoted(QStringLiteral("FORM")), quoted(QStringLiteral("DOZ")), quoted(QStringLiteral("SALE1")),
                           quoted(QStringLiteral("ARTICL")), quoted(QStringLiteral("SALE")), quoted(QStringLiteral("D")));
    params->clear();
    if (!cod5.isEmpty()) {
        sql += quoted(QStringLiteral("COD5")) + QStringLiteral(" = ?");
        *params << cod5;
    } else {
        QStringList marks;
        for (const QString &spelling : nonInsuredSpellings()) {
            marks << QStringLiteral("?");
            *params << spelling;
        }
        sql += QStringLiteral("%1 IS NOT NULL AND %1 NOT IN (%2)").arg(quoted(QStringLiteral("ARTICL")), marks.join(QStringLiteral(", ")));
    }
    return sql + QStringLiteral(" ORDER BY ") + quoted(QStringLiteral("COD1"));
}

QString savePricedItem(qint64 cod1, const QString &articl, const QString &sale)
{
    const std::optional<qint64> price = parseWholeNumber(sale);
    if (!price)
        return notWholePrice().arg(sale);
    db::exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                 .arg(quoted(QStringLiteral("D")), quoted(QStringLiteral("ARTICL")), quoted(QStringLiteral("SALE")),
                      quoted(QStringLiteral("COD1"))),
             {articl, QString::number(*price), cod1});
    return {};
}

QString healthServicesSql(const QString &typedName, const QString &typedCode, QVariantList *params)
{
    const QString namePrefix = foldInput(searchText(typedName));
    const QString code = searchText(typedCode).trimmed();
    const QString key = quoted(QStringLiteral("ROWKEY"));
    QString sql = QStringLiteral("SELECT %1 AS %2, %3, %4, %5, %6 FROM %7")
                      .arg(key, quoted(QStringLiteral("K")), quoted(QStringLiteral("NAME1")),
                           quoted(QStringLiteral("SALTOT")), quoted(QStringLiteral("FORM")),
                           quoted(QStringLiteral("NAME3")), quoted(QStringLiteral("AA")));
    params->clear();
    if (!namePrefix.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + db::startsWithIgnoringCase(QStringLiteral("NAME1"));
        *params << db::prefixPattern(namePrefix);
    } else if (!code.isEmpty()) {
        sql += QStringLiteral(" WHERE %1 = ?").arg(quoted(QStringLiteral("NAME3")));
        *params << storedCode(code);
    }
    return sql + db::orderIgnoringCase(QStringLiteral("NAME1"));
}

QString setPriceInForce(const QVariant &rowKey, const QString &price)
{
    const std::optional<qint64> value = parseWholeNumber(price);
    if (!value)
        return notWholePrice().arg(price);
    bool keyOk = false;
    const qint64 key = rowKey.toLongLong(&keyOk);
    if (!keyOk)
        return rowGone();
    QSqlQuery update = db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                    .arg(quoted(QStringLiteral("AA")), quoted(QStringLiteral("SALTOT")),
                                         quoted(QStringLiteral("ROWKEY"))),
                                {*value, key});
    if (update.numRowsAffected() == 0)
        return rowGone();
    return {};
}

} // namespace tarvan::catalogue
