// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/reception_queue.h"

#include "clinic/record_rows.h"

#include "db/database.h"
#include "db/schema.h"
#include "db/text_fold.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

namespace tarvan::dispensing {

namespace {

QString selectList(const QList<GridColumn> &columns, QStringList names)
{
    for (const GridColumn &c : columns)
        names << c.column;
    return clinic::quotedColumns(names);
}

QString admissionSelect()
{
    return QStringLiteral("SELECT %1 FROM \"PPDARMANGAH\" ")
        .arg(selectList(admissionColumns(), {QStringLiteral("PRIMAR"), QStringLiteral("NAMECO")}));
}

} // namespace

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
    const QString orderBy = order == AdmissionOrder::ByKey ? QStringLiteral("ORDER BY \"PRIMAR\"")
                                                           : QStringLiteral("ORDER BY \"NUMBERPZ\", \"PRIMAR\"");
    return clinic::allRecords(db::exec(admissionSelect() + QStringLiteral("WHERE \"TRIKHP\" = ? ") + orderBy, {date}));
}

QList<QSqlRecord> admissionsWithQueueNumber(const QString &date, const QString &number)
{
    bool ok = false;
    const qint64 n = foldDigits(number).toLongLong(&ok);
    if (!ok)
        return {};
    return clinic::allRecords(db::exec(admissionSelect()
                                + QStringLiteral("WHERE \"TRIKHP\" = ? AND \"NUMBERPZ\" = ? ORDER BY \"PRIMAR\""),
                            {date, n}));
}

QList<QSqlRecord> admissionsWithBooklet(const QString &date, const QString &booklet)
{
    return clinic::allRecords(db::exec(admissionSelect()
                                + QStringLiteral("WHERE \"TRIKHP\" = ? AND \"NUMBARDAFTAR\" = ? ORDER BY \"PRIMAR\""),
                            {date, foldInput(foldDigits(booklet))}));
}

QList<QSqlRecord> feeRowsOf(qint64 admission)
{
    return clinic::allRecords(db::exec(QStringLiteral("SELECT %1 FROM \"PDARMANGAH\" WHERE \"PRIMAR\" = ? "
                                           "ORDER BY \"PRIMAR\", \"PRIM\"")
                                .arg(selectList(feeColumns(), {QStringLiteral("PRIM"), QStringLiteral("PRIMAR")})),
                            {admission}));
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
    std::array<QString, 3> paths;
    const char letters[] = {'A', 'B', 'C'};
    for (int i = 0; i < 3; ++i) {
        const QFileInfo wanted(scanFolder + QString::number(admission) + QLatin1Char(letters[i])
                               + QStringLiteral(".JPG"));
        if (wanted.isFile()) {
            paths[i] = wanted.absoluteFilePath();
            continue;
        }
        // The clinic stores the names in whatever case its scanner gave them.
        const QDir dir = wanted.dir();
        const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
        for (const QString &entry : entries) {
            if (entry.compare(wanted.fileName(), Qt::CaseInsensitive) == 0) {
                paths[i] = dir.absoluteFilePath(entry);
                break;
            }
        }
    }
    return paths;
}

} // namespace tarvan::dispensing
