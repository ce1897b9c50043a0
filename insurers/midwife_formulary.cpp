// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/midwife_formulary.h"

#include "insurers/coverage_decision.h"

namespace tarvan::dispensing {

namespace {

struct Entry {
    const char *code;
    bool a, b, c, d;
};

// The printed formulary: one row per generic code, with the lists that carry it.
constexpr Entry kEntries[] = {
    {"00007", true, true, true, false},
    {"00008", true, true, true, false},
    {"00047", true, true, true, false},
    {"00048", true, true, true, false},
    {"00049", true, true, true, false},
    {"00050", true, true, true, false},
    {"00077", true, true, true, true},
    {"00084", true, true, true, true},
    {"00085", true, true, true, true},
    {"00096", true, true, true, true},
    {"00097", true, true, true, true},
    {"00098", true, true, true, false},
    {"00187", true, true, true, true},
    {"00199", true, true, true, true},
    {"00202", true, true, true, true},
    {"00243", true, true, true, true},
    {"00245", true, true, true, true},
    {"00290", true, true, true, true},
    {"00325", true, true, true, true},
    {"00326", true, true, true, true},
    {"00328", true, true, true, true},
    {"00356", true, true, true, true},
    {"00357", true, true, true, true},
    {"00358", true, true, true, true},
    {"00392", true, true, true, true},
    {"00393", true, true, true, true},
    {"00395", true, true, true, true},
    {"00396", true, false, true, false},
    {"00403", true, true, true, false},
    {"00413", true, true, true, true},
    {"00414", true, true, true, true},
    {"00424", true, true, true, true},
    {"00427", true, true, true, true},
    {"00428", true, true, true, true},
    {"00435", true, true, true, false},
    {"00474", true, true, true, true},
    {"00531", true, true, true, true},
    {"00537", true, true, true, true},
    {"00538", true, true, true, true},
    {"00540", true, true, true, true},
    {"00545", true, true, true, true},
    {"00546", true, true, true, true},
    {"00562", true, true, true, true},
    {"00611", true, true, true, true},
    {"00612", true, true, true, true},
    {"00622", true, true, true, true},
    {"00653", true, true, true, true},
    {"00654", true, true, true, true},
    {"00655", true, true, true, true},
    {"00656", true, true, true, true},
    {"00658", true, true, true, true},
    {"00659", true, true, true, true},
    {"00777", true, true, true, false},
    {"00778", false, false, true, true},
    {"00779", false, false, true, true},
    {"00780", false, false, true, true},
    {"00794", true, true, true, true},
    {"00833", true, true, true, true},
    {"00834", true, true, true, true},
    {"00841", true, true, true, true},
    {"00845", true, true, true, true},
    {"00846", true, true, true, true},
    {"00850", true, true, true, false},
    {"00851", true, true, true, false},
    {"00871", true, true, true, true},
    {"00873", true, true, true, true},
    {"00924", true, true, true, true},
    {"00926", true, true, true, true},
    {"00939", false, false, true, true},
    {"00940", false, false, true, true},
    {"00966", true, true, true, true},
    {"01038", true, true, true, false},
    {"01077", true, true, true, true},
    {"01093", true, true, true, true},
    {"01098", true, true, true, true},
    {"01099", true, true, true, true},
    {"01104", true, true, true, true},
    {"01105", true, true, true, true},
    {"01106", true, true, true, true},
    {"01107", true, true, true, true},
    {"01131", true, true, true, false},
    {"01132", true, true, true, false},
    {"01141", true, true, true, true},
    {"01144", true, true, true, true},
    {"01248", true, true, true, true},
    {"01249", true, true, true, true},
    {"01251", true, true, true, true},
    {"01264", true, true, true, true},
    {"01265", true, true, true, true},
    {"01292", true, true, true, true},
    {"01293", true, true, true, true},
    {"01295", true, true, true, true},
    {"01296", true, false, true, true},
    {"01297", true, true, true, true},
    {"01311", false, true, false, false},
    {"01320", true, true, true, true},
    {"01343", false, false, true, false},
    {"01387", false, false, true, true},
    {"01389", false, false, true, false},
    {"01419", true, true, true, true},
    {"01444", true, true, true, true},
    {"01464", true, true, true, true},
    {"01481", false, false, true, true},
    {"01740", true, true, true, false},
    {"01741", true, true, true, true},
    {"01784", true, true, true, true},
    {"01821", true, true, true, true},
    {"01839", false, true, true, true},
    {"01840", true, true, true, true},
    {"01948", true, true, true, true},
    {"01967", true, true, true, true},
    {"01970", true, true, true, true},
    {"02012", true, true, true, true},
    {"02021", true, true, true, true},
    {"02040", true, true, true, true},
    {"02041", true, true, true, true},
    {"02049", true, true, true, true},
    {"02069", false, false, true, false},
    {"02107", false, false, true, false},
    {"02124", true, false, true, true},
    {"02125", true, true, true, true},
    {"02127", true, true, true, true},
    {"02128", true, true, true, true},
    {"02129", false, false, true, true},
    {"02162", false, false, true, true},
    {"02230", true, true, true, true},
    {"02428", false, false, true, true},
    {"02432", true, true, true, true},
    {"02433", true, true, true, true},
    {"02459", false, false, true, true},
    {"02468", false, false, true, false},
    {"03538", true, true, true, true},
    {"03539", true, true, true, false},
    {"03540", true, true, true, false},
    {"03541", true, true, true, false},
    {"03590", true, false, false, false},
    {"04857", false, false, true, false},
    {"04858", false, false, true, false},
    {"04859", false, false, true, true},
    {"04860", false, false, true, true},
    {"04861", false, false, true, true},
    {"04862", true, true, true, true},
    {"04863", true, false, true, true},
    {"04864", false, false, true, true},
    {"04865", false, false, true, true},
    {"04866", false, false, true, true},
    {"04867", false, false, true, false},
    {"04907", false, true, true, true},
    {"04957", true, true, true, false},
    {"04958", true, true, true, false},
    {"05398", true, true, true, true},
    {"05496", true, true, true, true},
    {"06228", true, true, true, true},
    {"06423", true, true, true, true},
    {"06425", true, true, true, true},
    {"07977", true, true, true, true},
    {"07978", false, false, true, false},
    {"08620", true, true, true, true},
    {"09212", true, true, true, true},
    {"09646", true, true, true, true},
    {"09903", true, true, true, false},
    {"09904", true, true, true, false},
    {"10115", true, true, true, false},
    {"10346", false, false, true, false},
    {"10653", true, true, true, true},
    {"11225", true, true, true, true},
    {"13497", true, true, true, true},
    {"13798", true, true, true, false},
    {"14396", true, true, true, true},
    {"14398", true, true, true, true},
    {"18129", true, true, true, false},
    {"19008", true, true, true, true},
    {"19219", true, true, true, true},
    {"19549", true, true, true, true},
    {"51866", false, true, false, false},
    {"52098", true, false, false, false},
    {"52345", true, true, false, false},
    {"66661", true, true, true, true},
    {"66669", true, true, true, false},
    {"970095", true, true, true, true},
    {"99908", false, false, false, true},
};

bool inMidwifeList(const Entry &e, MidwifeList list)
{
    switch (list) {
    case MidwifeList::A: return e.a;
    case MidwifeList::B: return e.b;
    case MidwifeList::C: return e.c;
    case MidwifeList::D: return e.d;
    }
    return false;
}

} // namespace

MidwifeList midwifeListFor(const QString &saleType)
{
    if (saleType == coverage_texts::SaleTypeMidwifeSocial)
        return MidwifeList::A;
    if (saleType == coverage_texts::SaleTypeSocialNormal)
        return MidwifeList::B;
    if (coverage_texts::ArmedForcesPlans.contains(saleType))
        return MidwifeList::C;
    return MidwifeList::D;
}

bool onMidwifeList(MidwifeList list, const QString &genericCode)
{
    for (const Entry &e : kEntries)
        if (inMidwifeList(e, list) && genericCode == QLatin1String(e.code))
            return true;
    return false;
}

QStringList midwifeListCodes(MidwifeList list)
{
    QStringList codes;
    for (const Entry &e : kEntries)
        if (inMidwifeList(e, list))
            codes << QString::fromLatin1(e.code);
    return codes;
}

QStringList allMidwifeCodes()
{
    QStringList codes;
    for (const Entry &e : kEntries)
        codes << QString::fromLatin1(e.code);
    return codes;
}

} // namespace tarvan::dispensing
