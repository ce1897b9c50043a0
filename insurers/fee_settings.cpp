// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/fee_settings.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "db/transaction.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <stdexcept>

namespace tarvan::insurers {

namespace {

const QString Chaghf = QStringLiteral("CHAGHF");
const QString Bounds = QStringLiteral("insurers_AAA");
const QString ByItems = QStringLiteral("BARCOD1");

QString refusal(FeeValueKind kind)
{
    switch (kind) {
    case FeeValueKind::Rials:
        return QStringLiteral("مبلغ بايد عددي صحيح به ريال باشد.");
    case FeeValueKind::Fraction:
        return QStringLiteral("مقدار بايد عدد باشد؛ جداکننده اعشار نقطه است.");
    case FeeValueKind::TimeOfDay:
        return QStringLiteral("ساعت بايد به صورت hh:mm:ss باشد.");
    case FeeValueKind::PharmacyKind:
        return QStringLiteral("گروه داروخانه بايد عادي يا شبانه روزي باشد.");
    case FeeValueKind::FeeMode:
        return QStringLiteral("اعمال حق فني بايد 0 يا 1 باشد.");
    case FeeValueKind::WholeNumber:
        return QStringLiteral("مقدار بايد عددي صحيح باشد.");
    }
    return {};
}

// Numbers are compared and stored with ASCII digits whatever keyboard typed them.
QString normalised(const FeeField &field, const QString &text)
{
    return field.kind == FeeValueKind::PharmacyKind ? text : foldDigits(text).trimmed();
}

// The value bound for a column of its declared type; NULL for an empty text.
QVariant boundValue(const FeeField &field, const QString &text)
{
    if (text.isEmpty()) {
        const bool textColumn = field.kind == FeeValueKind::TimeOfDay || field.kind == FeeValueKind::PharmacyKind
            || field.table == ByItems;
        return textColumn ? QVariant(QMetaType::fromType<QString>()) : QVariant(QMetaType::fromType<qlonglong>());
    }
    if (field.table == ByItems || field.kind == FeeValueKind::TimeOfDay || field.kind == FeeValueKind::PharmacyKind)
        return text;
    if (field.kind == FeeValueKind::Fraction)
        return text.toDouble();
    return text.toLongLong();
}

} // namespace

QList<FeeField> technicalFeeFields()
{
    QList<FeeField> fields;
    for (const char *c : {"MEGHDA", "KAMTAR", "BESHTA", "KAMTARKHAS", "BESHTAKHAS", "1MEGHD", "1KAMTA", "1BESHT",
                          "1KAMTAKHAS", "1BESHTKHAS", "HAGHT", "OTC"})
        fields << FeeField{Chaghf, QString::fromLatin1(c), FeeValueKind::Rials};
    fields << FeeField{Chaghf, QStringLiteral("CAFOTC"), FeeValueKind::Fraction}
           << FeeField{Chaghf, QStringLiteral("CAHGFN"), FeeValueKind::Fraction}
           << FeeField{Chaghf, QStringLiteral("DRGSTO"), FeeValueKind::PharmacyKind}
           << FeeField{Chaghf, QStringLiteral("ASSAAT"), FeeValueKind::TimeOfDay}
           << FeeField{Chaghf, QStringLiteral("TASAAT"), FeeValueKind::TimeOfDay}
           << FeeField{Bounds, QStringLiteral("DR1"), FeeValueKind::Rials}
           << FeeField{Bounds, QStringLiteral("DR2"), FeeValueKind::Rials};
    return fields;
}

QList<FeeField> itemCountFeeFields()
{
    QList<FeeField> fields;
    for (const char *c : {"B3", "B6", "B9", "B12", "B15", "B33", "B18", "B21", "B24", "B27", "B30", "B36"})
        fields << FeeField{ByItems, QString::fromLatin1(c), FeeValueKind::WholeNumber};
    fields << FeeField{ByItems, QStringLiteral("B39"), FeeValueKind::FeeMode};
    return fields;
}

FeeField feeField(const QString &table, const QString &column)
{
    for (const QList<FeeField> &list : {technicalFeeFields(), itemCountFeeFields()})
        for (const FeeField &f : list)
            if (f.table == table && f.column == column)
                return f;
    throw std::out_of_range("unknown fee setting");
}

bool feeTextAccepted(const FeeField &field, const QString &typed)
{
    const QString text = normalised(field, typed);
    if (text.isEmpty())
        return true;
    static const QRegularExpression whole(QStringLiteral("^[0-9]{1,15}$"));
    static const QRegularExpression fraction(QStringLiteral("^[0-9]{0,15}(\\.[0-9]{1,6})?$"));
    static const QRegularExpression time(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]$"));
    switch (field.kind) {
    case FeeValueKind::Rials:
    case FeeValueKind::WholeNumber:
        return whole.match(text).hasMatch();
    case FeeValueKind::Fraction:
        return text != QLatin1String(".") && fraction.match(text).hasMatch();
    case FeeValueKind::TimeOfDay:
        return time.match(text).hasMatch();
    case FeeValueKind::PharmacyKind:
        return text == PharmacyNormal || text == PharmacyDayAndNight;
    case FeeValueKind::FeeMode:
        return text == QLatin1String("0") || text == QLatin1String("1");
    }
    return false;
}

QString readFeeValue(const FeeField &field)
{
    const QVariant v = db::scalar(QStringLiteral("SELECT %1 FROM %2 %3")
                                      .arg(db::quoted(field.column), db::quoted(field.table), db::limitClause(1)));
    if (!v.isValid() || v.isNull())
        return {};
    if (field.kind == FeeValueKind::Fraction) {
        // Shown without trailing zeros, as typed: 0.1, not 0.10.
        return QString::number(v.toDouble(), 'g', 15);
    }
    return v.toString();
}

FeeWrite writeFeeValue(const FeeField &field, const QString &typed)
{
    // Only declared columns get here: the names come from the lists above, never from input.
    (void)feeField(field.table, field.column);
    if (!feeTextAccepted(field, typed))
        return {false, refusal(field.kind)};
    const QVariant value = boundValue(field, normalised(field, typed));
    db::Transaction tx;
    if (db::Database::dialect() == db::Dialect::PostgreSQL)
        db::exec(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(db::quoted(field.table)));
    const QSqlQuery updated = db::exec(
        QStringLiteral("UPDATE %1 SET %2 = ?").arg(db::quoted(field.table), db::quoted(field.column)), {value});
    if (updated.numRowsAffected() == 0)
        db::exec(db::insertStatement(field.table, {field.column}), {value});
    tx.commit();
    return {true, {}};
}

void fillEmptyUpperBounds()
{
    db::Transaction tx;
    const QVariant dr1 = db::scalar(QStringLiteral("SELECT \"DR1\" FROM \"insurers_AAA\" %1").arg(db::limitClause(1)));
    if (dr1.isValid() && !dr1.isNull()) {
        tx.commit();
        return;
    }
    QSqlQuery fee = db::exec(QStringLiteral("SELECT \"MEGHDA\", \"1MEGHD\" FROM \"CHAGHF\" %1").arg(db::limitClause(1)));
    QVariant day(QMetaType::fromType<qlonglong>()), night(QMetaType::fromType<qlonglong>());
    if (fee.next()) {
        day = fee.value(0);
        night = fee.value(1);
    }
    if (dr1.isValid())
        db::exec(QStringLiteral("UPDATE \"insurers_AAA\" SET \"DR1\" = ?, \"DR2\" = ?"), {day, night});
    else
        db::exec(db::insertStatement(QStringLiteral("insurers_AAA"), {QStringLiteral("DR1"), QStringLiteral("DR2")}),
                 {day, night});
    tx.commit();
}

QString similarDrugSwitch()
{
    return db::scalar(QStringLiteral("SELECT \"MOSHBH\" FROM \"CMOSHA\" %1").arg(db::limitClause(1))).toString();
}

QString stockSwitch()
{
    return db::scalar(QStringLiteral("SELECT \"ANBAR\" FROM \"CANBAR\" %1").arg(db::limitClause(1))).toString();
}

bool similarDrugBoxShown(const QString &switchValue)
{
    return switchValue != SwitchOff;
}

} // namespace tarvan::insurers
