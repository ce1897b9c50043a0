// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed value lists of the item boxes, exactly as the stored data spells them.
#include "catalogue/value_lists.h"
#include "db/item_vocabulary.h"

namespace tarvan::catalogue {

const QStringList &groups()
{
    static const QStringList values = {
        items::groupDrug(), items::groupCosmetic(), items::groupEquipment()
    };
    return values;
}

const QStringList &usableValues()
{
    static const QStringList values = {
        items::inUse(), items::notInUse()
    };
    return values;
}

const QStringList &commitmentConditions()
{
    static const QStringList values = {
        QString::fromUtf16(u"به شرط توليد"),
        QString::fromUtf16(u"بيمارستاني"),
        QString::fromUtf16(u"غيربيمه اي"),
        QString::fromUtf16(u"تجويزتوسط متخصص"),
        QString::fromUtf16(u"بيمارستاني وباتجويزمتخصص"),
        QString::fromUtf16(u"تجويزتوسط متخصص باتائيدبيمه"),
        QString::fromUtf16(u"تجويزتوسط متخصص پس ازتاييد"),
        QString::fromUtf16(u"تجويزتوسط متخصص چشم"),
        QString::fromUtf16(u"تجويزتوسط متخصص درمواردغيرنازايي پس ازتاييد"),
        QString::fromUtf16(u"بيمارستان-ديکلينک-درمانگاه"),
        QString::fromUtf16(u"تجويزتوسط متخصص وباتشکيل پرونده"),
        QString::fromUtf16(u"متخصص روانپزشکي"),
        QString::fromUtf16(u"بيماران خاص وباتشکيل پرونده"),
        QString::fromUtf16(u"بيمارستاني وبشرط توليد"),
        QString::fromUtf16(u"درموارددرماني وباتجويزمتخصص"),
        QString::fromUtf16(u"متخصص مغزواعصاب"),
        QString::fromUtf16(u"انکولوژيست"),
        QString::fromUtf16(u"تجويزتوسط متخصص انکولوژي"),
        QString::fromUtf16(u"تجويزتوسط متخصص وبراي مبتلايان به هپاتيت ب"),
        QString::fromUtf16(u"انکولوژيست وروماتولوژيست وفوق تخصص غدد"),
        QString::fromUtf16(u"بيمارستاني وباتجويز چشم پزشک"),
        QString::fromUtf16(u"متخصص مغزواعصاب وروانپزشکي فقط براي درمان الزايمر"),
        QString::fromUtf16(u"تجويزتوسط متخصص با ذکرانديکايسو"),
        QString::fromUtf16(u"تجويزتوسط متخصص قلب وعروق ياداخلي"),
        QString::fromUtf16(u"بيمارستاني-فوق تخصص نوزادان"),
        QString::fromUtf16(u"متخصص خون وانكولوژ\u200Dى\u200D\u200D\u200D\u200D"),
        QString::fromUtf16(u"متخصص وپس ازتاييد"),
        QString::fromUtf16(u"بيمارستاني ومتخصص"),
        QString::fromUtf16(u"فوق تخصص غدد"),
        QString::fromUtf16(u"بيماران پيوندي ومتخصص"),
        QString::fromUtf16(u"-")
    };
    return values;
}

const QStringList &commitmentChoices()
{
    static const QStringList values = [] {
        QStringList list = commitmentConditions();
        list.move(list.indexOf(QStringLiteral("-")), 0);
        return list;
    }();
    return values;
}

const QStringList &latinForms()
{
    static const QStringList values = {
        QString::fromUtf16(u"-"),
        QString::fromUtf16(u"AMP"),
        QString::fromUtf16(u"BULK"),
        QString::fromUtf16(u"CAP"),
        QString::fromUtf16(u"CREAM"),
        QString::fromUtf16(u"DROPS"),
        QString::fromUtf16(u"EFF TAB"),
        QString::fromUtf16(u"ELIXIR"),
        QString::fromUtf16(u"GEL"),
        QString::fromUtf16(u"INHAL CAP"),
        QString::fromUtf16(u"LOTION"),
        QString::fromUtf16(u"MOUTHWASH"),
        QString::fromUtf16(u"NASAL DROPS"),
        QString::fromUtf16(u"NASAL OINT"),
        QString::fromUtf16(u"NASAL SOL"),
        QString::fromUtf16(u"NASAL SPRAY"),
        QString::fromUtf16(u"OINT MENT"),
        QString::fromUtf16(u"OPHTH.OINT"),
        QString::fromUtf16(u"ORAL SOL"),
        QString::fromUtf16(u"ORAL SUSP"),
        QString::fromUtf16(u"PED SUPP"),
        QString::fromUtf16(u"PED-DROPS"),
        QString::fromUtf16(u"POWDER"),
        QString::fromUtf16(u"SEROM"),
        QString::fromUtf16(u"SHAMPOO"),
        QString::fromUtf16(u"SOAP"),
        QString::fromUtf16(u"SPRAY"),
        QString::fromUtf16(u"STERILE EYE DROPS"),
        QString::fromUtf16(u"SUPP"),
        QString::fromUtf16(u"SUSP"),
        QString::fromUtf16(u"SYRUP"),
        QString::fromUtf16(u"TAB"),
        QString::fromUtf16(u"TOP GEL"),
        QString::fromUtf16(u"TUBE"),
        QString::fromUtf16(u"VAG CREAM"),
        QString::fromUtf16(u"VAG DOUCHE"),
        QString::fromUtf16(u"VAG GEL"),
        QString::fromUtf16(u"VAG TAB"),
        QString::fromUtf16(u"VIAL")
    };
    return values;
}

const QStringList &persianForms()
{
    static const QStringList values = {
        QString::fromUtf16(u"-"),
        QString::fromUtf16(u"اسپري"),
        QString::fromUtf16(u"اسپري بيني"),
        QString::fromUtf16(u"الگزير"),
        QString::fromUtf16(u"آمپول"),
        QString::fromUtf16(u"بولک"),
        QString::fromUtf16(u"پماد"),
        QString::fromUtf16(u"پمادبيني"),
        QString::fromUtf16(u"پمادچشمي"),
        QString::fromUtf16(u"پودر"),
        QString::fromUtf16(u"دوش واژينال"),
        QString::fromUtf16(u"دهانشويه"),
        QString::fromUtf16(u"ژل"),
        QString::fromUtf16(u"ژل موضعي"),
        QString::fromUtf16(u"ژل واژينال"),
        QString::fromUtf16(u"سرم"),
        QString::fromUtf16(u"سوسپانسيون"),
        QString::fromUtf16(u"سوسپانسيون خوراکي"),
        QString::fromUtf16(u"شامپو"),
        QString::fromUtf16(u"شربت"),
        QString::fromUtf16(u"شياف"),
        QString::fromUtf16(u"شياف اطفال"),
        QString::fromUtf16(u"صابون"),
        QString::fromUtf16(u"قرص"),
        QString::fromUtf16(u"قرص جوشان"),
        QString::fromUtf16(u"قرص واژينال"),
        QString::fromUtf16(u"قطره"),
        QString::fromUtf16(u"قطره استريل چشمي"),
        QString::fromUtf16(u"قطره اطفال"),
        QString::fromUtf16(u"قطره بيني"),
        QString::fromUtf16(u"کپسول"),
        QString::fromUtf16(u"کپسول استنشاقي"),
        QString::fromUtf16(u"کرم"),
        QString::fromUtf16(u"کرم واژينال"),
        QString::fromUtf16(u"لوسيون"),
        QString::fromUtf16(u"لوله"),
        QString::fromUtf16(u"محلول بيني"),
        QString::fromUtf16(u"محلول خوراکي"),
        QString::fromUtf16(u"ويال")
    };
    return values;
}

const QStringList &entryLatinForms()
{
    // The entry panel has always stored this one form with its letters swapped.
    static const QStringList values = [] {
        QStringList list = latinForms();
        list[13] = QString::fromUtf16(u"NASAL ONIT");
        return list;
    }();
    return values;
}

} // namespace tarvan::catalogue
