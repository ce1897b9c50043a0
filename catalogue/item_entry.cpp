// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/item_entry.h"

#include "db/dialect.h"

#include "catalogue/catalogue_texts.h"
#include "catalogue/item_search.h"
#include "catalogue/value_lists.h"
#include "db/database.h"
#include "db/insert_statement.h"
#include "db/money.h"
#include "db/quantity.h"
#include "db/schema.h"
#include "platform/shown_path.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"

namespace tarvan::catalogue {

namespace {

const QString kAbsent = QStringLiteral("-");

// What the column holds when its box was left empty.
QString stored(const QString &typed)
{
    const QString text = foldInput(typed).trimmed();
    return text.isEmpty() ? kAbsent : text;
}

QString textCompare(const char *column)
{
    return db::equalsIgnoringCase(QLatin1String(column));
}

} // namespace

EntryField firstMissingField(const NewItem &item)
{
    if (!groups().contains(item.grohka))
        return EntryField::Group;
    if (item.articl.trimmed().isEmpty())
        return EntryField::Condition;
    const QString name = item.name1.trimmed();
    if (name.isEmpty() || name == kAbsent)
        return EntryField::Name;
    return EntryField::None;
}

QString missingFieldMessage(EntryField field)
{
    QString caption;
    switch (field) {
    case EntryField::Group: caption = QStringLiteral("گروه کالا"); break;
    case EntryField::Condition: caption = QStringLiteral("شرط تعهد بيمه"); break;
    case EntryField::Name: caption = QStringLiteral("نام ژنريک کالا"); break;
    case EntryField::None: return {};
    }
    return QStringLiteral("«%1» خالي است؛ کالا ثبت نشد.").arg(caption);
}

qint64 findDuplicate(const QString &name1, const QString &form, const QString &doz)
{
    const QVariant code = db::scalar(
        QStringLiteral("SELECT \"COD1\" FROM \"D\" WHERE %1 AND %2 AND %3 ORDER BY \"COD1\" LIMIT 1")
            .arg(textCompare("NAME1"), textCompare("FORM"), textCompare("DOZ")),
        {stored(name1), stored(form), stored(doz)});
    return code.isValid() ? code.toLongLong() : 0;
}

EntryResult registerNewItem(const NewItem &item)
{
    EntryResult result;
    result.missing = firstMissingField(item);
    if (result.missing != EntryField::None) {
        result.status = EntryResult::Status::Incomplete;
        return result;
    }

    QStringList columns;
    QVariantList values;
    QString bad;
    auto text = [&](const char *column, const QString &typed) {
        const QString value = foldInput(typed).trimmed();
        if (!value.isEmpty()) {
            columns << QLatin1String(column);
            values << value;
        }
    };
    auto quantity = [&](const char *column, const QString &typed, const char *whenEmpty) {
        QString value = foldDigits(typed).trimmed();
        if (value.isEmpty())
            value = QLatin1String(whenEmpty);
        const auto parsed = Quantity::parse(value);
        if (!parsed) {
            if (bad.isEmpty())
                bad = QLatin1String(column);
            return;
        }
        columns << QLatin1String(column);
        values << parsed->toSqlValue();
    };
    auto code = [&](const char *column, const QString &typed) {
        text(column, foldDigits(typed));
    };
    auto price = [&](const char *column, const QString &typed, bool asText) {
        const OptionalTyped<Rials> typedPrice = parseOptionalRials(typed, Separators::Refused, Sign::NotNegative);
        if (typedPrice.blank)
            return;
        const std::optional<Rials> rials = typedPrice.value;
        if (!rials) {
            if (bad.isEmpty())
                bad = QLatin1String(column);
            return;
        }
        columns << QLatin1String(column);
        values << (asText ? QVariant(rials->toString()) : rials->toSqlValue());
    };

    text("NAME1", item.name1);
    text("FORM", item.form);
    text("DOZ", item.doz);
    text("FORM1", item.form1);
    text("DOZ1", item.doz1);
    for (int i = 0; i < 5 && i < item.barcodes.size(); ++i)
        text(qPrintable(QStringLiteral("BARCOD%1").arg(i + 1)), cutBarcode(foldDigits(item.barcodes.at(i).trimmed())));
    text("NAME2", item.name2);
    text("NAME3", item.name3);
    text("ARTICL", item.articl);
    text("PRODUC", item.produc);
    text("USABLE", item.usable);
    text("DIVIS", item.divis);
    text("CABIN", item.cabin);
    text("STAGE", item.stage);
    quantity("MINTOT", item.mintot, "1");
    quantity("MINDUR", item.mindur, "1");
    code("COD5", item.cod5);
    code("COD6", item.cod6);
    price("SALE", item.sale, true);
    price("SALE1", item.sale1, false);
    {
        const QString expiry = foldDigits(item.dataan).trimmed();
        columns << QStringLiteral("DATAAN");
        values << (expiry.isEmpty() ? QStringLiteral("0") : expiry);
    }
    text("GROHKA", item.grohka);
    quantity("MASRAF", item.masraf, "100000");

    if (!bad.isEmpty()) {
        result.status = EntryResult::Status::Refused;
        result.badColumn = bad;
        result.message = texts::invalidNumber();
        return result;
    }

    db::Transaction tx;
    if (const qint64 existing = findDuplicate(item.name1, item.form, item.doz)) {
        result.status = EntryResult::Status::Duplicate;
        result.code = existing;
        result.message = texts::duplicateItem();
        return result;
    }
    result.code =
        db::insertReturningKey(db::insertStatement(QStringLiteral("D"), columns), QStringLiteral("COD1"), values);
    tx.commit();
    result.status = EntryResult::Status::Saved;
    return result;
}

QString savedMessage(const NewItem &item, qint64 code)
{
    QString name = item.name1.trimmed();
    for (const QString &part : {item.form.trimmed(), item.doz.trimmed()})
        if (!part.isEmpty())
            name += QLatin1Char(' ') + part;
    QString message = QStringLiteral(u"کالاي «%1» با کد کامپيوتر %2 ثبت شد.").arg(shownName(name)).arg(code);
    const QString buy = foldDigits(item.buy).trimmed();
    if (!buy.isEmpty() && buy.count(QLatin1Char('0')) != buy.size())
        message += QLatin1Char('\n')
            + QStringLiteral(u"قيمت خريد با کالاي جديد ثبت نمي شود؛ آن را در شناسنامه کالا يا با فاکتور خريد وارد کنيد.");
    return message;
}

QString usableMissingNote()
{
    return QStringLiteral("«مورد مصرف» خالي است؛ پنجره هاي نسخه و خريد فقط کالاهايي را نشان مي دهند که «مورد مصرف» آنها «دارد» باشد.");
}

QString barcodeInSearchBoxMessage()
{
    return QStringLiteral(u"کادر سبز «بارکد» فقط کالا را جستجو مي کند؛ بارکد کالاي جديد در صفحه «ثبت بارکد» نوشته مي شود. بارکد به کادر 1 اين صفحه برده شد؛ براي ثبت کالا با اين بارکد دوباره F1 را بزنيد.");
}

} // namespace tarvan::catalogue
