// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/service_grids.h"

namespace tarvan::clinic {

namespace {

// A service line's free-or-insured mark, its two shares and its three codes, in the same
// order and under the same titles in the counter's and the browser's line grids.
QList<GridColumn> shareAndCodeColumns()
{
    return {
        {QStringLiteral("a9"), QStringLiteral(u"آزاد-بيمه")},
        {QStringLiteral("SAHMSAZMAN"), QStringLiteral(u"سهم سازمان")},
        {QStringLiteral("SAHMBEMHSHODE"), QStringLiteral(u"سهم بيمه شده")},
        {QStringLiteral("COD2"), QStringLiteral(u"کداختياري")},
        {QStringLiteral("COD4"), QStringLiteral(u"کدبيمه")},
        {QStringLiteral("COD3"), QStringLiteral(u"کدسازماني")},
    };
}

} // namespace

// The fee rows of the counter's current admission.
const QList<GridColumn> &counterFeeColumns()
{
    static const QList<GridColumn> columns = {
        {QStringLiteral("MABLAG"), QStringLiteral(u"مبلغ دريافتي")},
        {QStringLiteral("HAGHTANI"), QStringLiteral(u"حق فني")},
        {QStringLiteral("DARYAFT"), QStringLiteral(u"دريافت")},
        {QStringLiteral("grohcar"), QStringLiteral(u"گروه کاري")},
        {QStringLiteral("SHOMAR"), QStringLiteral(u"شماره سند")},
        {QStringLiteral("FAMILYOPRATR"), QStringLiteral(u"نام خانوادگي اپراتور")},
        {QStringLiteral("NAMEOPRATR"), QStringLiteral(u"نام اپراتور")},
        {QStringLiteral("SAATS"), QStringLiteral(u"ساعت ثبت")},
        {QStringLiteral("MABLAGKOL"), QStringLiteral(u"مبلغ کل")},
        {QStringLiteral("TAVIL"), QStringLiteral(u"تحويل کالا")},
    };
    return columns;
}

// The operator's working lines; the columns without a title stay hidden.
const QList<GridColumn> &workingLineColumns()
{
    static const QList<GridColumn> columns = QList<GridColumn>{
        {QStringLiteral("NAMBER"), QStringLiteral(u"تعداد")},
        {QStringLiteral("b2"), QStringLiteral(u"بهاء واحد آزاد")},
        {QStringLiteral("BAHAUONIT"), QStringLiteral(u"بهاواحدبيمه اي")},
        {QStringLiteral("b1"), QStringLiteral(u"بهاءکل آزاد")},
        {QStringLiteral("BAHATOTAL"), QStringLiteral(u"بهاءکل بيمه اي")},
        {QStringLiteral("NAME"), QStringLiteral(u"نام کالا/خدمات")},
    } + shareAndCodeColumns() + QList<GridColumn>{
        {QStringLiteral("COD1"), QStringLiteral(u"")},
        {QStringLiteral("PRIMAR"), QStringLiteral(u"")},
    };
    return columns;
}

// The browser's prescription headers; the columns without a title stay hidden.
const QList<GridColumn> &savedHeaderColumns()
{
    static const QList<GridColumn> columns = {
        {QStringLiteral("CODMLI"), QStringLiteral(u"ش پرونده")},
        {QStringLiteral("NUMBARDAFTAR"), QStringLiteral(u"ش دفترچه")},
        {QStringLiteral("NAMEBEMARB"), QStringLiteral(u"نام خانوادگي بيمار")},
        {QStringLiteral("NAMEBEMAR"), QStringLiteral(u"نام بيمار")},
        {QStringLiteral("NOF"), QStringLiteral(u"نام بيمه")},
        {QStringLiteral("TRIKHP"), QStringLiteral(u"تاريخ پذيرش")},
        {QStringLiteral("JENS"), QStringLiteral(u"جنسيت")},
        {QStringLiteral("OPRATO"), QStringLiteral(u"ويزيت کننده")},
        {QStringLiteral("paziresh"), QStringLiteral(u"پذيرش")},
        {QStringLiteral("RILATION"), QStringLiteral(u"نسبت")},
        {QStringLiteral("NUMBERPZ"), QStringLiteral(u"ش پذيرش")},
        {QStringLiteral("TARIKH"), QStringLiteral(u"تاريخ ثبت")},
        {QStringLiteral("grohcar"), QStringLiteral(u"گروه کار")},
        {QStringLiteral("SHIFT"), QStringLiteral(u"نوبت کاري")},
        {QStringLiteral("NAMECO"), QStringLiteral(u"نام شرکت")},
        {QStringLiteral("BAHAAZAD"), QStringLiteral(u"جمع بهاءآزاد")},
        {QStringLiteral("AKHTELAF"), QStringLiteral(u"اختلاف قيمت")},
        {QStringLiteral("PARDAKHT"), QStringLiteral(u"قابل پرداخت")},
        {QStringLiteral("PRIMAR"), QStringLiteral(u"")},
        {QStringLiteral("SHOMAR"), QStringLiteral(u"")},
    };
    return columns;
}

// The lines of the browser's current prescription; the columns without a title stay hidden.
const QList<GridColumn> &savedLineColumns()
{
    static const QList<GridColumn> columns = QList<GridColumn>{
        {QStringLiteral("NAME"), QStringLiteral(u"نام کالا/خدمات")},
        {QStringLiteral("NAMBER"), QStringLiteral(u"تعداد")},
        {QStringLiteral("BAHAUONIT"), QStringLiteral(u"بهاءواحدبيمه")},
        {QStringLiteral("BAHATOTAL"), QStringLiteral(u"بهاء کل بيمه")},
        {QStringLiteral("b2"), QStringLiteral(u"بهاءواحدآزاد")},
        {QStringLiteral("b1"), QStringLiteral(u"بهاءکل آزاد")},
    } + shareAndCodeColumns() + QList<GridColumn>{
        {QStringLiteral("RADIF"), QStringLiteral(u"رديف")},
        {QStringLiteral("NUMBERD"), QStringLiteral(u"شماره دندان")},
        {QStringLiteral("LEFTVRIGHT"), QStringLiteral(u"دندان چپ/راست")},
        {QStringLiteral("UPVDAWON"), QStringLiteral(u"دندان بالا")},
        {QStringLiteral("PRIMAR"), QStringLiteral(u"")},
        {QStringLiteral("SHOMAR"), QStringLiteral(u"")},
    };
    return columns;
}

} // namespace tarvan::clinic
