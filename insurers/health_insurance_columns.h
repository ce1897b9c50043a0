// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The columns of the health-insurance lines grid, in its order, with their titles and how
// each cell is shown.
#include <QList>
#include <QString>

namespace tarvan::insurers {

enum class LineCell {
    Value,       // the stored value
    UniqueCodes, // the unit-code requirement word
    Covered,     // "is" or "is not"
    Contract,    // "has" or "has not"
    Blank,       // shown empty (the drug message box shows it)
};

struct LineGridColumn {
    const char *column;
    QString title;
    LineCell cell;
};

inline const QList<LineGridColumn> &lineGridColumns()
{
    static const QList<LineGridColumn> columns{
    {"b3", QStringLiteral(u"اصالت"), LineCell::UniqueCodes},
    {"COD5", QStringLiteral(u"ژنريک"), LineCell::Value},
    {"NAME1", QStringLiteral(u"نام دارو"), LineCell::Value},
    {"NAMBER", QStringLiteral(u"تعداد"), LineCell::Value},
    {"SALEINTERNET", QStringLiteral(u"تحويل"), LineCell::Value},
    {"a7", QStringLiteral(u"حداکثر"), LineCell::Value},
    {"SALE", QStringLiteral(u"بهاء"), LineCell::Value},
    {"SALE1", QStringLiteral(u"بهاءسايت"), LineCell::Value},
    {"CONTOROL1", QStringLiteral(u"بهاء کل"), LineCell::Value},
    {"a1", QStringLiteral(u"شکل"), LineCell::Value},
    {"b5", QStringLiteral(u"نحوه مصرف"), LineCell::Value},
    {"CONTOROL3", QStringLiteral(u"درصد"), LineCell::Value},
    {"b2", QStringLiteral(u"يارانه "), LineCell::Value},
    {"b4", QStringLiteral(u"يارانه کل"), LineCell::Value},
    {"CONTOROL2", QStringLiteral(u"سهم بيمه شده"), LineCell::Value},
    {"a9", QStringLiteral(u"سهم سازمان"), LineCell::Value},
    {"TEDADROZE", QStringLiteral(u"هرنوبت"), LineCell::Value},
    {"a4", QStringLiteral(u"توضيحات"), LineCell::Blank},
    {"a3", QStringLiteral(u"ميزان"), LineCell::Value},
    {"b1", QStringLiteral(u"ترکيبي"), LineCell::Value},
    {"a5", QStringLiteral(u"بيمه"), LineCell::Covered},
    {"a8", QStringLiteral(u"قرارداد"), LineCell::Contract},
    {"a11", QStringLiteral(u"مجاز"), LineCell::Covered},
    {"NAME3", QStringLiteral(u"شرط"), LineCell::Value},
    {"a6", QStringLiteral(u"دستور مصرف"), LineCell::Value},
    {"TEDADJAM", QStringLiteral(u"تعداد کل"), LineCell::Value},
    {"a2", QStringLiteral(u"IRC"), LineCell::Value},
    {"asalat", QStringLiteral(u"پاسخ اصالت"), LineCell::Value},
    {"a14", QStringLiteral(u"ستون ذخيره"), LineCell::Value},
    {"id", QStringLiteral(u"تعداد مراجعه"), LineCell::Value},
    {"b6", QStringLiteral(u"کد کنترل اوليه"), LineCell::Value},
    {"a12", QStringLiteral(u"آزاد"), LineCell::Value},
    {"a10", QStringLiteral(u"کد کنترل"), LineCell::Value},
    };
    return columns;
}

// The position of `column` in the grid, -1 when the grid does not show it.
inline int lineGridColumnIndex(const char *column)
{
    const QList<LineGridColumn> &columns = lineGridColumns();
    for (int i = 0; i < columns.size(); ++i)
        if (qstrcmp(columns[i].column, column) == 0)
            return i;
    return -1;
}

} // namespace tarvan::insurers
