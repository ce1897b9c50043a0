// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/dose_texts.h"

#include "catalogue/item_reader.h"
#include "catalogue/panel_texts.h"
#include "db/database.h"
#include "db/dialect.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "db/transaction.h"

namespace tarvan::catalogue {

using db::quoted;

namespace {

const QString &selectItems()
{
    static const QString s = QStringLiteral("SELECT * FROM %1 WHERE ").arg(quoted(QStringLiteral("D")));
    return s;
}

QString mark() { return quoted(QStringLiteral("DOSEMARK")); }
QString stage() { return quoted(QStringLiteral("STAGE")); }
QString itemTable() { return quoted(QStringLiteral("D")); }

QString byName() { return db::orderIgnoringCase(QStringLiteral("NAME1"), {QStringLiteral("COD1")}); }

} // namespace

QString doseUnitWord(DoseUnit unit)
{
    switch (unit) {
    case DoseUnit::Count: return paneltexts::unitCount();
    case DoseUnit::Cc: return paneltexts::unitCc();
    case DoseUnit::Drop: return paneltexts::unitDrop();
    case DoseUnit::Puff: return paneltexts::unitPuff();
    case DoseUnit::Times: return paneltexts::unitTimes();
    }
    return {};
}

QString doseText(const QString &hours, const QString &amount, DoseUnit unit)
{
    return QStringList{paneltexts::every(), hours, paneltexts::hours(), amount, doseUnitWord(unit)}.join(
        QLatin1Char(' '));
}

void setDoseMark(qint64 cod1, bool marked)
{
    db::exec(
        QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(itemTable(), mark(), quoted(QStringLiteral("COD1"))),
        {marked ? 1 : 0, cod1});
}

bool doseMark(qint64 cod1)
{
    const std::optional<Item> item = readItem(cod1, ItemView::Codes);
    return item && item->dosemark;
}

void setControlCode(qint64 cod1, const QString &code)
{
    db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                 .arg(itemTable(), quoted(QStringLiteral("BARCOD")), quoted(QStringLiteral("COD1"))),
             {code, cod1});
}

int writeDoseTextToMarked(const QString &text)
{
    db::Transaction tx;
    const int n =
        db::exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %3 = ?").arg(itemTable(), stage(), mark()),
                 {text, 0, 1})
            .numRowsAffected();
    tx.commit();
    return n;
}

int writeDoseTextByCode(const QString &cod5, const QString &text)
{
    const QString code = foldDigits(cod5.trimmed());
    if (code.isEmpty())
        return 0;
    db::Transaction tx;
    const QString col = quoted(QStringLiteral("COD5"));
    // "0" stands for "no generic code": as a prefix it would reach every code starting with 0.
    const bool exact = code == QStringLiteral("0");
    const QString test = exact ? QStringLiteral("%1 = ?").arg(col) : db::startsWithIgnoringCase(QStringLiteral("COD5"));
    const int n = db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3").arg(itemTable(), stage(), test),
                           {text, exact ? code : db::prefixPattern(code)})
                      .numRowsAffected();
    tx.commit();
    return n;
}

int clearControlCodesAndDoseTexts()
{
    db::Transaction tx;
    const int n = db::exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?")
                               .arg(itemTable(), quoted(QStringLiteral("BARCOD")), stage()),
                           {QStringLiteral("-"), QStringLiteral("-")})
                      .numRowsAffected();
    tx.commit();
    return n;
}

Search markedItems()
{
    return {Search::Kind::Query, selectItems() + mark() + QStringLiteral(" = ?") + byName(), {1}};
}

Search itemsWithoutDoseText()
{
    return {Search::Kind::Query, selectItems() + stage() + QStringLiteral(" = ?") + byName(), {QStringLiteral("-")}};
}

Search itemsAfter(qint64 cod1, const QString &groupPrefix)
{
    return {Search::Kind::Query,
            selectItems() + QStringLiteral("%1 > ? AND ").arg(quoted(QStringLiteral("COD1")))
                + db::startsWithIgnoringCase(QStringLiteral("GROHKA"))
                + QStringLiteral(" ORDER BY %1").arg(quoted(QStringLiteral("COD1"))),
            {cod1, db::prefixPattern(groupPrefix)}};
}

Search itemsByControlCodePrefix(const QString &prefix)
{
    const QString text = foldInput(prefix);
    if (text.isEmpty())
        return Search::keep();
    return {Search::Kind::Query, selectItems() + db::startsWithIgnoringCase(QStringLiteral("BARCOD")) + byName(),
            {db::prefixPattern(text)}};
}

Search insuranceList(const SearchBoxes &boxes, const QString &cod5, const QString &cod6,
                     const QString &condition, bool insured)
{
    const QString cond = foldInput(condition);
    if (cond.isEmpty())
        return Search::keep();
    QStringList tests;
    QVariantList params;
    // An empty box is left out, as in the catalogue's combined search.
    const auto prefix = [&](const char *column, const QString &typed) {
        const QString text = foldInput(typed);
        if (text.isEmpty())
            return;
        tests << (qstrcmp(column, "COD1") == 0 ? db::numberStartsWith(QLatin1String(column))
                                                 : db::startsWithIgnoringCase(QLatin1String(column)));
        params << db::prefixPattern(text);
    };
    prefix("COD1", foldDigits(boxes.cod1.trimmed()));
    prefix("COD2", boxes.cod2);
    prefix("USABLE", boxes.usable);
    prefix("GROHKA", boxes.grohka);
    prefix("COD5", foldDigits(cod5.trimmed()));
    prefix("COD6", foldDigits(cod6.trimmed()));
    // A missing condition counts as not starting with the text.
    const QString starts = db::startsWithIgnoringCase(QStringLiteral("ARTICL"));
    tests << (insured ? QStringLiteral("(%1 IS NULL OR NOT %2)").arg(quoted(QStringLiteral("ARTICL")), starts)
                      : starts);
    params << db::prefixPattern(cond);
    return {Search::Kind::Query, selectItems() + tests.join(QStringLiteral(" AND ")) + byName(), params};
}

} // namespace tarvan::catalogue
