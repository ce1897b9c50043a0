// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/item_columns.h"

namespace tarvan::catalogue {

namespace {

struct Title {
    const char *column;
    const char *title;
};

// The catalogue grid's columns, in the order the grid shows them.
constexpr Title kGrid[] = {
    {"COD1", "کدکامپيوتر"},
    {"COD2", "کداختياري"},
    {"COD5", "کد پنچ رقمي"},
    {"BARCOD", "کد کنترل"},
    {"COD6", "کدشش رقمي"},
    {"NAME1", "نام ژنريک کالا"},
    {"FORM", "شکل کالا"},
    {"DOZ", "دوزکالا"},
    {"NAME2", "نام تجاري کالا"},
    {"NAME3", "نام فارسي کالا"},
    {"FORM1", "شکل کالا 1"},
    {"DOZ1", "دوزکالا 1"},
    {"ARTICL", "شرط تعهد بيمه"},
    {"PRODUC", "شرکت توليد کننده"},
    {"USABLE", "موردمصرف"},
    {"BUY", "قيمت خريدواحد"},
    {"SALE", "قيمت فروش واحد"},
    {"DIVIS", "قسمت"},
    {"CABIN", "قفسه"},
    {"STAGE", "طبقه"},
    {"SUPDRU", "موجودي داروخانه"},
    {"SUPSTO", "موجودي انبارها"},
    {"STODRU", "موجودي داروخانه وانبارها"},
    {"DRTOTA", "موجودي داروخانه هاي فرعي"},
    {"SUPPLY", "موجودي کل"},
    {"MINTOT", "حداقل موجودي کل"},
    {"MINDUR", "حداقل موجودي داروخانه"},
    {"STO1", "موجودي انبار1"},
    {"STO2", "موجودي انبار2"},
    {"STO3", "موجودي انبار3"},
    {"DR1", "موجودي داروخانه فرعي 1"},
    {"DR2", "موجودي داروخانه فرعي 2"},
    {"DR3", "موجودي داروخانه فرعي 3"},
    {"DR4", "موجودي داروخانه فرعي 4"},
    {"DR5", "موجودي داروخانه فرعي 5"},
    {"DR6", "موجودي داروخانه فرعي 6"},
    {"DR7", "موجودي داروخانه فرعي 7"},
    {"DATAAN", "تاريخ انقضاء"},
    {"SALE1", "قيمت فروش واحد مصوبه"},
    {"GROHKA", "گروه کالا"},
};

// Columns outside the grid that other lists of items show (the national list and the
// insurance filter list every column of the item).
constexpr Title kOther[] = {
    {"MASRAF", "سقف تجويز"},
    {"SEFARESH", "تعدادسفارش"},
    {"BARCOD1", "بارکد 1"},
    {"BARCOD2", "بارکد 2"},
    {"BARCOD3", "بارکد 3"},
    {"BARCOD4", "بارکد 4"},
    {"BARCOD5", "بارکد 5"},
    {"BARCOD6", "بارکد 6"},
    {"BARCOD7", "بارکد 7"},
    {"BARCOD8", "کد ملي ديگر"},
    {"BARCOD9", "کد ملي فرآورده"},
    {"BARCOD10", "کد ملي نسخه"},
    {"K", "کالاي همراه 1"},
    {"K1", "کالاي همراه 2"},
    {"K2", "کالاي همراه 3 (تعداد در بسته)"},
    {"K3", "کالاي همراه 4"},
    {"DOSEMARK", "علامت دستور مصرف"},
};

// Where the stock panel names a column otherwise than the grid.
constexpr Title kStockPanel[] = {
    {"NAME1", "نام تجاري کالا"},
    {"NAME2", "نام ژنريک کالا"},
    {"PRODUC", "نام فروشنده"},
    {"DIVIS", "قسمت داروخانه"},
    {"CABIN", "قفسه داروخانه"},
    {"STAGE", "طبقه داروخانه"},
    {"MINTOT", "حداقل موجودي داروخانه وانبارها"},
    {"SALE", "قيمت فروش"},
    {"SALE1", "قيمت فروش مصوبه"},
};

} // namespace

QStringList itemGridColumns()
{
    QStringList columns;
    for (const Title &t : kGrid)
        columns << QLatin1String(t.column);
    return columns;
}

QString itemColumnTitle(const QString &column)
{
    for (const Title &t : kGrid)
        if (column.compare(QLatin1String(t.column), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(t.title);
    for (const Title &t : kOther)
        if (column.compare(QLatin1String(t.column), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(t.title);
    return {};
}

QString stockPanelTitle(const QString &column)
{
    for (const Title &t : kStockPanel)
        if (column.compare(QLatin1String(t.column), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(t.title);
    return itemColumnTitle(column);
}

} // namespace tarvan::catalogue
