// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/reception_lookups.h"

#include "dispensing/reception_texts.h"
#include "dispensing/record_rows.h"
#include "db/database.h"
#include "db/typed_number.h"
#include "db/saved_text.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "shell/session.h"

#include <QSqlQuery>

namespace tarvan::clinic {

namespace {

const QString PlansSql = QStringLiteral("SELECT \"CODAKH\", \"NOF\" FROM \"CNOEFR\" ORDER BY \"COD\"");
const QString PlanByCodeSql = QStringLiteral(
    "SELECT \"NOF\" FROM \"CNOEFR\" WHERE \"CODAKH\" = ? ORDER BY \"COD\" LIMIT 1");
const QString BookletSql = QStringLiteral(
    "SELECT \"NAMEBEMAR\", \"NAMEBEMARB\", \"CODMLI\" FROM \"PPDARMANGAH\" WHERE \"NUMBARDAFTAR\" = ? "
    "ORDER BY \"PRIMAR\" DESC LIMIT 1");
const QString UserSql = QStringLiteral("SELECT \"family\", \"name\", \"username\" FROM \"u\" WHERE \"id\" = ?");
const QString UpdateBookletSql = QStringLiteral(
    "UPDATE \"PPDARMANGAH\" SET \"NUMBARDAFTAR\" = ?, \"TOZIHAT\" = ? WHERE \"PRIMAR\" = ?");

QString columnList(const QList<ListColumn> &columns)
{
    QStringList names;
    for (const ListColumn &c : columns)
        names << c.column;
    return db::quotedList(names);
}

QString admissionSelect()
{
    return QStringLiteral("SELECT %1 FROM \"PPDARMANGAH\" ").arg(columnList(admissionListColumns()));
}

QString orderBy(ListOrder order)
{
    return order == ListOrder::ByKey ? QStringLiteral(" ORDER BY \"PRIMAR\"")
                                     : QStringLiteral(" ORDER BY \"NAMEPZB\", \"NUMBERPZ\", \"PRIMAR\"");
}

} // namespace

QList<Plan> insurerPlans()
{
    QList<Plan> plans;
    for (QSqlQuery q = db::exec(PlansSql); q.next();)
        plans << Plan{q.value(0).toString(), q.value(1).toString()};
    return plans;
}

QString planNameByCode(const QString &typedCode)
{
    const std::optional<int> code = parseInt32(typedCode);
    if (!code)
        return {};
    return db::scalar(PlanByCodeSql, {*code}).toString();
}

std::optional<BookletPatient> recallBooklet(const QString &booklet, const QString &currentPlan)
{
    if (currentPlan == reception_texts::OilCompanyPlan)
        return std::nullopt;
    QSqlQuery q = db::exec(BookletSql, {foldDigits(booklet)});
    if (!q.next())
        return std::nullopt;
    return BookletPatient{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
}

std::optional<QString> relationOfCode(const QString &text)
{
    static const QList<std::pair<QString, QString>> codes{
        {QStringLiteral(u"فر"), QStringLiteral(u"فردسرپرست")}, {QStringLiteral(u"ف"), QStringLiteral(u"فرزند")},
        {QStringLiteral(u"ه"), QStringLiteral(u"همسر")},       {QStringLiteral(u"ب"), QStringLiteral(u"برادر")},
        {QStringLiteral(u"خ"), QStringLiteral(u"خواهر")},      {QStringLiteral(u"پ"), QStringLiteral(u"پدر")},
        {QStringLiteral(u"م"), QStringLiteral(u"مادر")},       {QStringLiteral(u"س"), QStringLiteral(u"ساير")},
    };
    for (const auto &[code, relation] : codes)
        if (text == code)
            return relation;
    return std::nullopt;
}

QString receptionistName(const QString &userId)
{
    QSqlQuery q = db::exec(UserSql, {userId});
    if (!q.next())
        return {};
    // A user registered without names (the first manager) is known by the user name.
    return operatorKeyOf(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
}

const QList<ListColumn> &admissionListColumns()
{
    static const QList<ListColumn> columns{
        {QStringLiteral("NUMBERPZ"), QStringLiteral(u"ش-نوبت پزشك")},
        {QStringLiteral("NOF"), QStringLiteral(u"نام بيمه")},
        {QStringLiteral("MABLAGHKOL"), QStringLiteral(u"مبلغ كل")},
        {QStringLiteral("NUMBARDAFTAR"), QStringLiteral(u"ش-دفترچه")},
        {QStringLiteral("NAMEBEMARB"), QStringLiteral(u"نام خانوادگي بيمار")},
        {QStringLiteral("NAMEBEMAR"), QStringLiteral(u"نام بيمار")},
        {QStringLiteral("RILATION"), QStringLiteral(u"نسبت")},
        {QStringLiteral("NAMEPZB"), QStringLiteral(u"نام خانوادگي پزشك")},
        {QStringLiteral("NAMEPZ"), QStringLiteral(u"نام پزشك")},
        {QStringLiteral("TAKHASOSPZ"), QStringLiteral(u"تخصص")},
        {QStringLiteral("TRIKHP"), QStringLiteral(u"تاريخ")},
        {QStringLiteral("SAATP"), QStringLiteral(u"ساعت")},
        {QStringLiteral("grohcar"), QStringLiteral(u"گروه كاري")},
        {QStringLiteral("TOZIHAT"), QStringLiteral(u"توضيحات")},
        {QStringLiteral("medical_id"), QStringLiteral(u"ش نظامپزشکي")},
        {QStringLiteral("CODMLI"), QStringLiteral(u"كدملي")},
        {QStringLiteral("paziresh"), QStringLiteral(u"پذيرش")},
        {QStringLiteral("CN"), QStringLiteral(u"سن")},
        {QStringLiteral("VAZEYT"), QStringLiteral(u"جنسيت")},
        {QStringLiteral("TAREFE"), QStringLiteral(u"تعرفه")},
        {QStringLiteral("pasword"), QStringLiteral(u"کداختياري پ")},
        {QStringLiteral("SHIFT"), QStringLiteral(u"کدتخصص")},
        {QStringLiteral("NAMECO"), QStringLiteral(u"نام شرکت")},
        {QStringLiteral("VISITSHOD1"), QString()},
        {QStringLiteral("VISITSHOD2"), QString()},
        {QStringLiteral("VISITSHOD3"), QString()},
        {QStringLiteral("PRIMAR"), QString()},
    };
    return columns;
}

const QList<ListColumn> &feeListColumns()
{
    static const QList<ListColumn> columns{
        {QStringLiteral("MABLAG"), QStringLiteral(u"مبلغ دريافتي")},
        {QStringLiteral("MABLAGKOL"), QStringLiteral(u"مبلغ کل نسخه")},
        {QStringLiteral("DARYAFT"), QStringLiteral(u"دريافت")},
        {QStringLiteral("grohcar"), QStringLiteral(u"گروه كاري")},
        {QStringLiteral("SHOMAR"), QStringLiteral(u"شماره نسخه")},
        {QStringLiteral("TAVIL"), QStringLiteral(u"تحويل دلرو")},
        {QStringLiteral("FAMILYOPRATR"), QStringLiteral(u"نام خانوادگي اپراتور")},
        {QStringLiteral("NAMEOPRATR"), QStringLiteral(u"نام اپراتور")},
        {QStringLiteral("SAATS"), QStringLiteral(u"ساعت ثبت")},
        {QStringLiteral("HAGHTANI"), QStringLiteral(u"حق فني ")},
        {QStringLiteral("PRIM"), QString()},
        {QStringLiteral("PRIMAR"), QString()},
    };
    return columns;
}

QList<QSqlRecord> admissionsOn(const QString &date, ListOrder order)
{
    return allRecords(db::exec(admissionSelect() + QStringLiteral("WHERE \"TRIKHP\" = ?") + orderBy(order), {date}));
}

std::optional<QList<QSqlRecord>> admissionsWithNumber(const QString &date, const QString &typedNumber)
{
    const std::optional<qint64> number = parseWholeNumber(typedNumber);
    if (!number)
        return std::nullopt;
    return allRecords(db::exec(admissionSelect() + QStringLiteral("WHERE \"TRIKHP\" = ? AND \"NUMBERPZ\" = ?")
                                + orderBy(ListOrder::ByDoctorAndNumber),
                            {date, *number}));
}

QList<QSqlRecord> feeRowsOfAdmission(qint64 admission)
{
    return allRecords(db::exec(QStringLiteral("SELECT %1 FROM \"PDARMANGAH\" WHERE \"PRIMAR\" = ? ORDER BY \"PRIM\"")
                                .arg(columnList(feeListColumns())),
                            {admission}));
}

void saveBookletAndNotes(qint64 admission, const QString &booklet, const QString &notes)
{
    const QString table = QStringLiteral("PPDARMANGAH");
    db::exec(UpdateBookletSql, {db::savedText(table, QStringLiteral("NUMBARDAFTAR"), booklet, db::TextKind::Digits),
                                db::savedText(table, QStringLiteral("TOZIHAT"), notes), admission});
}

} // namespace tarvan::clinic
