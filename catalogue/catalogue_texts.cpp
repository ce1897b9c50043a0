// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue_texts.h"
#include "platform/common_texts.h"
#include "db/item_vocabulary.h"

namespace tarvan::catalogue::texts {

QString duplicateItem()
{
    return common_texts::ItemAlreadyListed;
}

QString confirmSave()
{
    return QString::fromUtf16(u" آيابراي ثبت مطمئن هستيد؟");
}

QString confirmDelete()
{
    return common_texts::DeleteQuestion;
}

QString yes()
{
    return QString::fromUtf16(u"بله");
}

QString no()
{
    return QString::fromUtf16(u"خير");
}

QString carryOn()
{
    return QString::fromUtf16(u"ادامه");
}

QString cataloguePriceSource()
{
    return QString::fromUtf16(u"ثبت وويرايش نام کالا");
}

QString firstPrice()
{
    return QString::fromUtf16(u"قيمت اول");
}

QString secondPrice()
{
    return QString::fromUtf16(u"قيمت دوم");
}

QString outOfUse()
{
    return items::notInUse();
}

QString invalidNumber()
{
    return QString::fromUtf16(u"عدد وارد شده معتبر نيست.");
}

QString deleteHasStock()
{
    return QString::fromUtf16(u"اين کالا موجودي دارد و حذف نمي شود. آيا مورد مصرف آن «ندارد» شود؟");
}

QString deleteHasDocuments()
{
    return QString::fromUtf16(u"اين کالا در اسناد ثبت شده به کار رفته است و حذف نمي شود. آيا مورد مصرف آن «ندارد» شود؟");
}

} // namespace tarvan::catalogue::texts
