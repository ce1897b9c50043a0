// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/reception_queue.h"

#include "dispensing/admission_queue.h"
#include "dispensing/picture_files.h"

#include "db/database.h"

#include <QSqlQuery>

namespace tarvan::dispensing {


const QList<GridColumn> &admissionColumns()
{
    static const QList<GridColumn> columns = {
        {QStringLiteral("NUMBERPZ"), QStringLiteral(u"شماره")},
        {QStringLiteral("NAMEBEMARB"), QStringLiteral(u"نام خانوادگي")},
        {QStringLiteral("NAMEBEMAR"), QStringLiteral(u"نام")},
        {QStringLiteral("NOF"), QStringLiteral(u"نام بيمه")},
        {QStringLiteral("MABLAGHKOL"), QStringLiteral(u"مبلغ كل")},
        {QStringLiteral("NUMBARDAFTAR"), QStringLiteral(u"شماره دفترچه")},
        {QStringLiteral("RILATION"), QStringLiteral(u"نسبت")},
        {QStringLiteral("grohcar"), QStringLiteral(u"گروه كاري")},
        {QStringLiteral("NAMEPZB"), QStringLiteral(u"نام خانوادگي پزشك")},
        {QStringLiteral("NAMEPZ"), QStringLiteral(u"نام پزشك")},
        {QStringLiteral("TAKHASOSPZ"), QStringLiteral(u"تخصص")},
        {QStringLiteral("CODMLI"), QStringLiteral(u"كدملي")},
        {QStringLiteral("TRIKHP"), QStringLiteral(u"تاريخ")},
        {QStringLiteral("SAATP"), QStringLiteral(u"ساعت")},
        {QStringLiteral("paziresh"), QStringLiteral(u"پذيرش")},
        {QStringLiteral("TOZIHAT"), QStringLiteral(u"توضيحات")},
        {QStringLiteral("CN"), QStringLiteral(u"سن")},
        {QStringLiteral("VAZEYT"), QStringLiteral(u"وضعيت بيمار")},
        {QStringLiteral("pasword"), QStringLiteral(u"كد")},
        {QStringLiteral("TAREFE"), QStringLiteral(u"تعرفه")},
        {QStringLiteral("SHIFT"), QStringLiteral(u"نوبت کاري")},
    };
    return columns;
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
