// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/item_card.h"

#include "catalogue/catalogue_texts.h"
#include "catalogue/item_reader.h"
#include "catalogue/item_search.h"
#include "catalogue/price_log.h"
#include "db/database.h"
#include "db/money.h"
#include "db/quantity.h"
#include "db/schema.h"
#include "db/tables.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"

#include <QSqlRecord>

namespace tarvan::catalogue {

namespace {

enum class Kind { Text, Code, Barcode, Quantity, Rials, RialsText, Expiry };

struct Editable {
    const char *column;
    Kind kind;
};

constexpr Editable kEditable[] = {
    {"DOZ", Kind::Text},        {"FORM", Kind::Text},      {"NAME1", Kind::Text},
    {"NAME2", Kind::Text},      {"NAME3", Kind::Text},     {"GROHKA", Kind::Text},
    {"ARTICL", Kind::Text},     {"PRODUC", Kind::Text},    {"USABLE", Kind::Text},
    {"DIVIS", Kind::Text},      {"CABIN", Kind::Text},     {"STAGE", Kind::Text},
    {"MINDUR", Kind::Quantity}, {"MINTOT", Kind::Quantity}, {"COD5", Kind::Code},
    {"COD6", Kind::Code},       {"SALE", Kind::RialsText}, {"BUY", Kind::Rials},
    {"SALE1", Kind::Rials},     {"MASRAF", Kind::Quantity}, {"DATAAN", Kind::Expiry},
    {"BARCOD1", Kind::Barcode}, {"BARCOD2", Kind::Barcode}, {"BARCOD3", Kind::Barcode},
    {"BARCOD4", Kind::Barcode}, {"BARCOD5", Kind::Barcode}, {"DOZ1", Kind::Text},
    {"FORM1", Kind::Text},
};

// Tables whose rows name an item by its code: a saved document or a working row. Tables
// not declared in this build are skipped.
struct Reference {
    const char *table;
    const char *column;
};
constexpr Reference kReferences[] = {
    {"C", "COD1"},
};

} // namespace

QStringList editableColumns()
{
    QStringList out;
    for (const Editable &e : kEditable)
        out << QLatin1String(e.column);
    return out;
}

SaveResult saveItem(const CardSave &save)
{
    SaveResult result;
    QStringList sets;
    QVariantList values;
    std::optional<Rials> newSale1, newSale;
    for (const Editable &e : kEditable) {
        const QString column = QLatin1String(e.column);
        if (!save.values.contains(column))
            continue;
        QString typed = save.values.value(column).toString();
        QVariant value;
        switch (e.kind) {
        case Kind::Text:
            value = foldInput(typed).trimmed();
            break;
        case Kind::Code:
        case Kind::Expiry: {
            const QString digits = foldDigits(typed).trimmed();
            value = digits.isEmpty() ? QStringLiteral("0") : digits;
            break;
        }
        case Kind::Barcode:
            value = cutBarcode(foldDigits(typed).trimmed());
            break;
        case Kind::Quantity: {
            QString digits = foldDigits(typed).trimmed();
            if (digits.isEmpty())
                digits = QStringLiteral("0");
            const auto parsed = Quantity::parse(digits);
            if (parsed)
                value = parsed->toSqlValue();
            break;
        }
        case Kind::Rials:
        case Kind::RialsText: {
            // An empty price box is 0.
            const auto parsed = parseOptionalRials(typed, Separators::Refused, Sign::NotNegative).orZero();
            if (parsed) {
                value = e.kind == Kind::Rials ? parsed->toSqlValue() : QVariant(parsed->toString());
                if (column == QLatin1String("SALE1"))
                    newSale1 = *parsed;
                else if (column == QLatin1String("SALE"))
                    newSale = *parsed;
            }
            break;
        }
        }
        if (!value.isValid()) {
            result.message = texts::invalidNumber();
            result.badColumn = column;
            return result;
        }
        sets << db::quoted(column) + QStringLiteral(" = ?");
        values << value;
    }
    sets << QStringLiteral("\"COD2\" = ?");
    const QString cod2 = foldInput(foldDigits(save.cod2)).trimmed();
    values << (cod2.isEmpty() ? QStringLiteral("-") : cod2);

    db::Transaction tx;
    const std::optional<Item> before = readItem(save.code, ItemView::Prices);
    if (!before) {
        tx.commit();
        return result; // the item is gone; nothing to save
    }
    values << save.code;
    db::exec(QStringLiteral("UPDATE \"D\" SET %1 WHERE \"COD1\" = ?").arg(sets.join(QStringLiteral(", "))),
             values);
    const QString name = save.values.contains(QStringLiteral("NAME1"))
                             ? foldInput(save.values.value(QStringLiteral("NAME1")).toString()).trimmed()
                             : before->name1;
    auto log = [&](PriceKind kind, const std::optional<Rials> &stored, const std::optional<Rials> &now) {
        if (!now)
            return;
        const Rials old = stored.value_or(Rials());
        if (old == *now)
            return;
        appendPriceChange({save.code, name, kind, old.toString(), now->toString(),
                           texts::cataloguePriceSource()});
        ++result.priceRows;
    };
    log(PriceKind::Approved, before->sale1, newSale1);
    log(PriceKind::Second, before->sale, newSale);
    tx.commit();
    result.saved = true;
    return result;
}

DeleteCheck checkDelete(qint64 code)
{
    DeleteCheck check;
    const std::optional<Item> item = readItem(code, ItemView::Stock);
    if (!item) {
        check.allowed = true; // nothing left to refuse
        return check;
    }
    for (const QString &counter : db::stockCounterColumns()) {
        const auto quantity = item->counter(counter);
        if (quantity && !quantity->isZero()) {
            check.message = texts::deleteHasStock();
            return check;
        }
    }
    for (const Reference &ref : kReferences) {
        const QString table = QLatin1String(ref.table);
        if (!db::Schema::instance().table(table))
            continue;
        const QVariant hit = db::scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                                            .arg(db::quoted(table), db::quoted(QLatin1String(ref.column))),
                                        {code});
        if (hit.isValid()) {
            check.message = texts::deleteHasDocuments();
            return check;
        }
    }
    check.allowed = true;
    return check;
}

DeleteCheck deleteItem(qint64 code)
{
    db::Transaction tx;
    const DeleteCheck check = checkDelete(code);
    if (!check.allowed)
        return check;
    db::exec(QStringLiteral("DELETE FROM \"D\" WHERE \"COD1\" = ?"), {code});
    tx.commit();
    return check;
}

void setOutOfUse(qint64 code)
{
    db::Transaction tx;
    db::exec(QStringLiteral("UPDATE \"D\" SET \"USABLE\" = ? WHERE \"COD1\" = ?"), {texts::outOfUse(), code});
    tx.commit();
}

} // namespace tarvan::catalogue
