// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/reception_queue.h"

#include "dispensing/admission_queue.h"
#include "dispensing/picture_files.h"

#include "db/database.h"

#include <QSqlQuery>

namespace tarvan::dispensing {

namespace {

// The two admission grids read the same columns of the day's admissions; each window titles
// them in its own words (the counter calls the doctor the visitor), and a column that one
// of them does not show has no title for it.
struct AdmissionColumn {
    const char16_t *column;
    const char16_t *dispensingTitle;
    const char16_t *counterTitle;
};

constexpr AdmissionColumn AdmissionColumns[] = {
    {u"NUMBERPZ", u"شماره", u"شماره"},
    {u"NAMEBEMARB", u"نام خانوادگي", u"نام خانوادگي"},
    {u"NAMEBEMAR", u"نام", u"نام"},
    {u"NOF", u"نام بيمه", u"نام بيمه"},
    {u"MABLAGHKOL", u"مبلغ كل", u"مبلغ کل"},
    {u"NUMBARDAFTAR", u"شماره دفترچه", u"شماره دفترچه"},
    {u"RILATION", u"نسبت", u"نسبت"},
    {u"grohcar", u"گروه كاري", u"گروه کاري"},
    {u"NAMEPZB", u"نام خانوادگي پزشك", u"نام خانوادگي ويزيت کننده"},
    {u"NAMEPZ", u"نام پزشك", u"نام ويزيت کننده"},
    {u"TAKHASOSPZ", u"تخصص", u"تخصص"},
    {u"CODMLI", u"كدملي", u"کد ملي"},
    {u"TRIKHP", u"تاريخ", u"تاريخ"},
    {u"SAATP", u"ساعت", u"ساعت"},
    {u"paziresh", u"پذيرش", u"پذيرش"},
    {u"TOZIHAT", u"توضيحات", u"توضيحات"},
    {u"CN", u"سن", u"سن"},
    {u"VAZEYT", u"وضعيت بيمار", u"وضعيت بيمار"},
    {u"pasword", u"كد", u"کد"},
    {u"TAREFE", u"تعرفه", nullptr},
    {u"SHIFT", u"نوبت کاري", nullptr},
    {u"NAMECO", nullptr, u"نام شرکت"},
};

QList<GridColumn> admissionColumnsOf(const char16_t *AdmissionColumn::*title)
{
    QList<GridColumn> columns;
    for (const AdmissionColumn &c : AdmissionColumns)
        if (c.*title)
            columns.append({QString::fromUtf16(c.column), QString::fromUtf16(c.*title)});
    return columns;
}

} // namespace

const QList<GridColumn> &admissionColumns(AdmissionGrid grid)
{
    static const QList<GridColumn> dispensing = admissionColumnsOf(&AdmissionColumn::dispensingTitle);
    static const QList<GridColumn> counter = admissionColumnsOf(&AdmissionColumn::counterTitle);
    return grid == AdmissionGrid::ServiceCounter ? counter : dispensing;
}

const QList<GridColumn> &feeColumns()
{
    static const QList<GridColumn> columns = {
        {QStringLiteral("MABLAG"), QStringLiteral(u"مبلغ دريافتي")},
        {QStringLiteral("HAGHTANI"), QStringLiteral(u"حق فني")},
        {QStringLiteral("DARYAFT"), QStringLiteral(u"دريافت")},
        {QStringLiteral("grohcar"), QStringLiteral(u"گروه كاري")},
        {QStringLiteral("SHOMAR"), QStringLiteral(u"شماره نسخه")},
        {QStringLiteral("NAMEOPRATR"), QStringLiteral(u"نام اپراتور")},
        {QStringLiteral("FAMILYOPRATR"), QStringLiteral(u"نام خانوادگي اپراتور")},
        {QStringLiteral("SAATS"), QStringLiteral(u"ساعت ثبت")},
        {QStringLiteral("MABLAGKOL"), QStringLiteral(u"مبلغ کل")},
        {QStringLiteral("TAVIL"), QStringLiteral(u"تحويل دارو")},
    };
    return columns;
}

QList<QSqlRecord> admissionsOfDay(const QString &date, AdmissionOrder order)
{
    return clinic::admissionsOfDay(date, order == AdmissionOrder::ByKey ? clinic::QueueOrder::ByKey
                                                                        : clinic::QueueOrder::ByQueueNumber);
}

QList<QSqlRecord> admissionsWithQueueNumber(const QString &date, const QString &number)
{
    return clinic::admissionsWithQueueNumber(date, number);
}

QList<QSqlRecord> admissionsWithBooklet(const QString &date, const QString &booklet)
{
    return clinic::admissionsWithBooklet(date, booklet);
}

QList<QSqlRecord> feeRowsOf(qint64 admission)
{
    return clinic::feeRowsOf(admission);
}

bool markDelivered(qint64 feeRow)
{
    // The payment state is judged as stored: the reception may have changed it meanwhile.
    QSqlQuery q = db::exec(QStringLiteral("UPDATE \"PDARMANGAH\" SET \"TAVIL\" = ? WHERE \"PRIM\" = ? AND \"DARYAFT\" = ?"),
                           {reception_texts::Delivered, feeRow, reception_texts::Paid});
    return q.numRowsAffected() > 0;
}

void markNotDelivered(qint64 feeRow)
{
    db::exec(QStringLiteral("UPDATE \"PDARMANGAH\" SET \"TAVIL\" = ? WHERE \"PRIM\" = ?"),
             {reception_texts::NotDelivered, feeRow});
}

std::array<QString, 3> admissionPictures(const QString &scanFolder, qint64 admission)
{
    const QList<QString> found =
        clinic::storedPictures({scanFolder, QStringLiteral("ABC"), QStringLiteral(".JPG"), true}, admission);
    return {found[0], found[1], found[2]};
}

} // namespace tarvan::dispensing
