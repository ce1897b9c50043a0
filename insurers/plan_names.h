// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plan names that the program compares literally: a database must hold them exactly as
// written here (both kaf forms and the spelling slips included), or the rules tied to them
// stop applying.
#include <QString>
#include <QStringList>

namespace tarvan::insurers::plan_names {

inline const QString SocialNormal = QStringLiteral(u"تامين اجتماعي-بيماران عادي"); // social security, ordinary patients
inline const QString SocialMidwife = QStringLiteral(u"تامين اجتماعي-مامايي"); // social security, midwife's prescriptions
inline const QString SocialSpecial = QStringLiteral(u"تامين اجتماعي-بيماران خاص"); // social security, special patients
inline const QString SocialKidneyTransplant = QStringLiteral(u"تامين اجتمايي-بيمارن خاص پيوندكليه"); // social security, kidney-transplant patients
inline const QString SocialCancer = QStringLiteral(u"تامين اجتماعي-بيماران خاص مبتلا به سرطان"); // social security, cancer patients
inline const QString SocialMs = QStringLiteral(u"MS تامين اجتماعي-بيماران خاص مبتلا به"); // social security, MS patients
inline const QString SocialApproved = QStringLiteral(u"تاييدي تامين اجتماعي"); // social security, approved prescriptions
inline const QString ServicesGovernment = QStringLiteral(u"خدمات درماني -كاركنان دولت"); // medical services, government employees
inline const QString ServicesSelfEmployed = QStringLiteral(u"خدمات درماني-خويش فرما"); // medical services, self-employed
inline const QString ServicesOtherGroups = QStringLiteral(u"خدمات درماني-سايراقشار"); // medical services, other groups
inline const QString ServicesRural = QStringLiteral(u"خدمات درماني-بيمه روستايي"); // medical services, rural insurance
inline const QString ServicesGovernmentSpecial = QStringLiteral(u"خدمات درماني-كاركنان دولت-بيمارن خاص"); // medical services, government employees, special patients
inline const QString ServicesSelfEmployedSpecial = QStringLiteral(u"خدمات درماني-خويش فرما-بيماران خاص"); // medical services, self-employed, special patients
inline const QString ServicesOtherGroupsSpecial = QStringLiteral(u"خدمات درماني-سايراقشار-بيماران خاص"); // medical services, other groups, special patients
inline const QString ServicesRuralSpecial = QStringLiteral(u"خدمات درماني-روستايي-بيماران خاص"); // medical services, rural, special patients
inline const QString ArmedForces = QStringLiteral(u"نيروهاي مسلح"); // armed forces
inline const QString ArmedForcesConscripts = QStringLiteral(u"نيروهاي مسلح-وظيفه"); // armed forces, conscripts
inline const QString ArmedForcesVeterans = QStringLiteral(u"نيروهاي مسلح جانباز"); // armed forces, veterans
inline const QString ReliefOrdinary = QStringLiteral(u"كميته امداد عادي"); // relief committee, ordinary
inline const QString ReliefSpecial = QStringLiteral(u"كميته امداد خاص"); // relief committee, special
inline const QString OilCompany = QStringLiteral(u"شرکت نفت"); // oil company
inline const QString OnTrust = QStringLiteral(u"اماني"); // on trust
inline const QString Returned30 = QStringLiteral(u"مرجوعي30"); // returned, 30
inline const QString Returned100 = QStringLiteral(u"مرجوعي100"); // returned, 100
inline const QString Otc = QStringLiteral(u"OTC"); // over-the-counter sale, no insurer
inline const QString CosmeticsWithoutPrescription = QStringLiteral(u"آرايشي-بهداشتي بدون نسخه"); // cosmetics and hygiene without prescription
inline const QString CosmeticsWithPrescription = QStringLiteral(u"آرايشي _بهداشتي بانسخه"); // cosmetics and hygiene with prescription
inline const QString FreePrescription = QStringLiteral(u"نسخه آزاد"); // free prescription, no insurer

// Every name above, in the order of the table of plans.
inline const QStringList All = {
    SocialNormal,
    SocialMidwife,
    SocialSpecial,
    SocialKidneyTransplant,
    SocialCancer,
    SocialMs,
    SocialApproved,
    ServicesGovernment,
    ServicesSelfEmployed,
    ServicesOtherGroups,
    ServicesRural,
    ServicesGovernmentSpecial,
    ServicesSelfEmployedSpecial,
    ServicesOtherGroupsSpecial,
    ServicesRuralSpecial,
    ArmedForces,
    ArmedForcesConscripts,
    ArmedForcesVeterans,
    ReliefOrdinary,
    ReliefSpecial,
    OilCompany,
    OnTrust,
    Returned30,
    Returned100,
    Otc,
    CosmeticsWithoutPrescription,
    CosmeticsWithPrescription,
    FreePrescription,
};

// The one plan whose name an edit on the plan editor may change.
inline const QString &Renamable = OilCompany;

} // namespace tarvan::insurers::plan_names
