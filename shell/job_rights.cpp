// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/job_rights.h"

namespace tarvan {

namespace {

struct JobRow {
    QString code;
    QString title;
    QStringList keys;           // menu entries by function key
    QStringList clinicButtons;  // clinic panel buttons
};

QStringList allKeys()
{
    QStringList keys;
    for (const MenuEntry &e : menuEntries())
        if (!e.key.isEmpty())
            keys << e.key;
    return keys;
}

const QList<JobRow> &jobRows()
{
    static const QList<JobRow> rows{
        {QStringLiteral("1"), QStringLiteral("مديريت"), allKeys(), clinicButtons()},
        {QStringLiteral("2"), QStringLiteral("نسخه پيچ سرپايي"), {QStringLiteral("F1"), QStringLiteral("F11")}, {QStringLiteral("Button22")}},
        {QStringLiteral("3"), QStringLiteral("نسخه پيچ سرپايي محدود"), {QStringLiteral("F1"), QStringLiteral("F11")}, {QStringLiteral("Button22")}},
        {QStringLiteral("4"), QStringLiteral("صندوق دار"), {QStringLiteral("F6"), QStringLiteral("F11")}, {QStringLiteral("Button22")}},
        {QStringLiteral("5"), QStringLiteral("انباردار"), {QStringLiteral("F3"), QStringLiteral("F4"), QStringLiteral("F5"), QStringLiteral("F11")}, {QStringLiteral("Button22")}},
        {QStringLiteral("6"), QStringLiteral("نسخه پيچ سرپايي و  نسخه پيچ بيمارستاني و صندوق دار و انباردار"), {QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("F4"), QStringLiteral("F5"), QStringLiteral("F6"), QStringLiteral("F8"), QStringLiteral("F9"), QStringLiteral("F11")}, {QStringLiteral("Button22")}},
        {QStringLiteral("7"), QStringLiteral("نسخه پيچ سرپايي و انباردار   "), {QStringLiteral("F1"), QStringLiteral("F3"), QStringLiteral("F4"), QStringLiteral("F5"), QStringLiteral("F8"), QStringLiteral("F10"), QStringLiteral("F11")}, {QStringLiteral("Button22")}},
        {QStringLiteral("8"), QStringLiteral("نسخه پيچ بيمارستاني و انباردار و صندوق دار"), {QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("F4"), QStringLiteral("F5"), QStringLiteral("F6"), QStringLiteral("F8"), QStringLiteral("F9"), QStringLiteral("F10"), QStringLiteral("F11")}, {QStringLiteral("Button22")}},
        {QStringLiteral("9"), QStringLiteral("صندوق دار و انباردار "), {QStringLiteral("F3"), QStringLiteral("F4"), QStringLiteral("F5"), QStringLiteral("F6"), QStringLiteral("F8"), QStringLiteral("F10"), QStringLiteral("F11")}, {QStringLiteral("Button22")}},
        {QStringLiteral("10"), QStringLiteral("مالي"), {QStringLiteral("F8"), QStringLiteral("F11"), QStringLiteral("F12")}, {QStringLiteral("Button22")}},
        {QStringLiteral("11"), QStringLiteral("نسخه پيچ سرپايي ومالي"), {QStringLiteral("F1"), QStringLiteral("F8"), QStringLiteral("F10"), QStringLiteral("F11"), QStringLiteral("F12")}, {QStringLiteral("Button22")}},
        {QStringLiteral("12"), QStringLiteral("نسخه پيچ بيمارستاني ومالي"), {QStringLiteral("F2"), QStringLiteral("F8"), QStringLiteral("F9"), QStringLiteral("F10"), QStringLiteral("F11"), QStringLiteral("F12")}, {QStringLiteral("Button22")}},
        {QStringLiteral("13"), QStringLiteral("صندوق دار ومالي"), {QStringLiteral("F6"), QStringLiteral("F11"), QStringLiteral("F12")}, {QStringLiteral("Button22")}},
        {QStringLiteral("14"), QStringLiteral("انباردار ومالي"), {QStringLiteral("F3"), QStringLiteral("F4"), QStringLiteral("F5"), QStringLiteral("F8"), QStringLiteral("F10"), QStringLiteral("F11"), QStringLiteral("F12")}, {QStringLiteral("Button22")}},
        {QStringLiteral("15"), QStringLiteral("نسخه پيچ سرپايي و  نسخه پيچ بيمارستاني و صندوق دار و انباردار ومالي"), {QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("F4"), QStringLiteral("F5"), QStringLiteral("F6"), QStringLiteral("F8"), QStringLiteral("F9"), QStringLiteral("F10"), QStringLiteral("F11"), QStringLiteral("F12")}, {QStringLiteral("Button22")}},
        {QStringLiteral("16"), QStringLiteral("نسخه پيچ سرپايي و انباردار و صندوق دار   ومالي"), {QStringLiteral("F1"), QStringLiteral("F3"), QStringLiteral("F4"), QStringLiteral("F5"), QStringLiteral("F6"), QStringLiteral("F8"), QStringLiteral("F10"), QStringLiteral("F11"), QStringLiteral("F12")}, {QStringLiteral("Button22")}},
        {QStringLiteral("17"), QStringLiteral("نسخه پيچ بيمارستاني و انباردار و صندوق دار مالي"), {QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("F4"), QStringLiteral("F5"), QStringLiteral("F6"), QStringLiteral("F8"), QStringLiteral("F9"), QStringLiteral("F10"), QStringLiteral("F11"), QStringLiteral("F12")}, {QStringLiteral("Button22")}},
        {QStringLiteral("18"), QStringLiteral("صندوق دار و انباردار  مالي"), {QStringLiteral("F3"), QStringLiteral("F4"), QStringLiteral("F5"), QStringLiteral("F6"), QStringLiteral("F8"), QStringLiteral("F10"), QStringLiteral("F11"), QStringLiteral("F12")}, {QStringLiteral("Button22")}},
        {QStringLiteral("19"), QStringLiteral("گروه ها+پزشک"), {QStringLiteral("F11")}, {QStringLiteral("Button14"), QStringLiteral("Button20")}},
        {QStringLiteral("20"), QStringLiteral("مانيتور"), {}, {QStringLiteral("Button22")}},
        {QStringLiteral("21"), QStringLiteral("تجهيزات"), {QStringLiteral("F11")}, {QStringLiteral("Button23")}},
        {QStringLiteral("22"), QStringLiteral("گروه ها"), {QStringLiteral("F11")}, {QStringLiteral("Button14"), QStringLiteral("Button25"), QStringLiteral("Button26"), QStringLiteral("Button27"), QStringLiteral("Button28")}},
        {QStringLiteral("23"), QStringLiteral("پزشک"), {QStringLiteral("F11")}, {QStringLiteral("Button20"), QStringLiteral("Button22")}},
        // The clinic cash desk works in the clinic reception.
        {QStringLiteral("24"), QStringLiteral("صندوق درمانگاه"), {QStringLiteral("F2"), QStringLiteral("F11")}, {QStringLiteral("Button12"), QStringLiteral("Button22")}},
        {QStringLiteral("25"), QStringLiteral("امکان نسخه زني وويرايش"), {QStringLiteral("F1"), QStringLiteral("F10"), QStringLiteral("F11")}, {QStringLiteral("Button22")}},
        {QStringLiteral("26"), QString(), {QStringLiteral("F11")}, {QStringLiteral("Button24")}},
    };
    return rows;
}

} // namespace

const QList<MenuEntry> &menuEntries()
{
    // Label and button of each entry open the same window and are switched together.
    static const QList<MenuEntry> entries{
        {QStringLiteral("F1"), QStringLiteral("StaticText6"), QStringLiteral("Button6")},
        {QStringLiteral("F2"), QStringLiteral("StaticText7"), QStringLiteral("Button7")},
        {QStringLiteral("F3"), QStringLiteral("StaticText2"), QStringLiteral("Button2")},
        {QStringLiteral("F4"), QStringLiteral("StaticText3"), QStringLiteral("Button3")},
        {QStringLiteral("F5"), QStringLiteral("StaticText5"), QStringLiteral("Button5")},
        {QStringLiteral("F6"), QStringLiteral("StaticText9"), QStringLiteral("Button8")},
        {QStringLiteral("F7"), QStringLiteral("StaticText4"), QStringLiteral("Button10")},
        {QStringLiteral("F8"), QStringLiteral("StaticText8"), QStringLiteral("Button9")},
        {QStringLiteral("F9"), QStringLiteral("StaticText13"), QStringLiteral("Button37")}, // hospital
        {QStringLiteral("F10"), QStringLiteral("StaticText1"), QStringLiteral("Button1")},
        {QStringLiteral("F11"), QStringLiteral("StaticText10"), QStringLiteral("Button4")},
        {QStringLiteral("F12"), QStringLiteral("StaticText11"), QStringLiteral("Button13")},
        {QString(), QStringLiteral("StaticText12"), QStringLiteral("Button11")}, // exit
    };
    return entries;
}

const QStringList &clinicButtons()
{
    static const QStringList buttons{
        QStringLiteral("Button12"), // the reception
        QStringLiteral("Button14"), QStringLiteral("Button20"), QStringLiteral("Button22"),
        QStringLiteral("Button23"), QStringLiteral("Button24"), QStringLiteral("Button25"),
        QStringLiteral("Button26"), QStringLiteral("Button27"), QStringLiteral("Button28"),
        QStringLiteral("Button29"), QStringLiteral("Button30"), QStringLiteral("Button31"),
    };
    return buttons;
}

QSet<QString> rightsControlledEntries()
{
    QSet<QString> names;
    for (const MenuEntry &e : menuEntries())
        names << e.label << e.button;
    for (const QString &b : clinicButtons())
        names << b;
    return names;
}

JobRights rightsForJobCode(const QString &jobCode)
{
    JobRights rights;
    const MenuEntry &exit = menuEntries().constLast();
    rights.enabledEntries << exit.label << exit.button;
    for (const JobRow &row : jobRows()) {
        if (row.code != jobCode) // exact text: " 1" and "01" are no codes
            continue;
        rights.known = true;
        for (const MenuEntry &e : menuEntries())
            if (row.keys.contains(e.key))
                rights.enabledEntries << e.label << e.button;
        for (const QString &b : row.clinicButtons)
            rights.enabledEntries << b;
        return rights;
    }
    // A code nobody defined opens nothing but the way out.
    rights.message = QStringLiteral("کد شغل اين کاربر تعريف نشده است؛ فقط خروج فعال است.");
    return rights;
}

QList<std::pair<QString, QString>> jobTitles()
{
    QList<std::pair<QString, QString>> titles;
    for (const JobRow &row : jobRows())
        titles.append({row.code, row.title});
    return titles;
}

} // namespace tarvan
