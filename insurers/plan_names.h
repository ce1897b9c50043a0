// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plan names that the program compares literally: a database must hold them exactly as
// written here (both kaf forms and the spelling slips included), or the rules tied to them
// stop applying.
#include "db/sale_type_names.h"

#include <QString>
#include <QStringList>

namespace tarvan::insurers::plan_names {

// The quick codes the e-prescription windows type into the dispensing window after a
// hand-off; a new database holds a plan of each (see the plan table's declaration).
inline constexpr int HealthInsuranceHandOffCode = 11;
inline constexpr int SocialSecurityHandOffCode = 5;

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
inline const QString Returned30 = saletypes::return30(); // returned, 30
inline const QString Returned100 = saletypes::return100(); // returned, 100
inline const QString Otc = saletypes::otc(); // over-the-counter sale, no insurer
inline const QString CosmeticsWithoutPrescription = saletypes::cosmeticWithoutPrescription(); // cosmetics and hygiene without prescription
inline const QString CosmeticsWithPrescription = saletypes::cosmeticWithPrescription(); // cosmetics and hygiene with prescription
inline const QString FreePrescription = saletypes::freePrescription(); // free prescription, no insurer

// Plans that line entry also compares by name, beyond the table of plans.
inline const QString ServicesIranians = QStringLiteral(u"خدمات درماني-ايرانيان"); // medical services, Iranians
inline const QString ServicesUniversalSpecial = QStringLiteral(u"خدمات درماني-بيمه سلامت همگاني خاص"); // medical services, universal health cover, special patients
inline const QString ServicesUniversal = QStringLiteral(u"خدمات درماني-بيمه سلامت همگاني"); // medical services, universal health cover
inline const QString ServicesForeignNationals = QStringLiteral(u"خدمات درماني-اتباع خارجي"); // medical services, foreign nationals

// Every name of the table of plans, in its order.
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

// The group of five plans that coverage exceptions and commitments can be registered,
// edited and deleted for at once, in the order of its tick boxes.
inline const QStringList CoverageGroup = {
    ServicesGovernment,
    ServicesSelfEmployed,
    ServicesOtherGroups,
    ServicesRural,
    ArmedForces,
};

// The conditions a commitment may carry, in the order they are offered.
inline const QStringList CommitmentConditions = {
    QStringLiteral(u"به شرط توليد"),
    QStringLiteral(u"بيمارستاني"),
    QStringLiteral(u"غيربيمه اي"),
    QStringLiteral(u"تجويزتوسط متخصص"),
    QStringLiteral(u"بيمارستاني وباتجويزمتخصص"),
    QStringLiteral(u"تجويزتوسط متخصص باتائيدبيمه"),
    QStringLiteral(u"تجويزتوسط متخصص پس ازتاييد"),
    QStringLiteral(u"تجويزتوسط متخصص چشم"),
    QStringLiteral(u"تجويزتوسط متخصص درمواردغيرنازايي پس ازتاييد"),
    QStringLiteral(u"بيمارستان-ديکلينک-درمانگاه"),
    QStringLiteral(u"تجويزتوسط متخصص وباتشکيل پرونده"),
    QStringLiteral(u"متخصص روانپزشکي"),
    QStringLiteral(u"بيماران خاص وباتشکيل پرونده"),
    QStringLiteral(u"بيمارستاني وبشرط توليد"),
    QStringLiteral(u"درموارددرماني وباتجويزمتخصص"),
    QStringLiteral(u"متخصص مغزواعصاب"),
    QStringLiteral(u"انکولوژيست"),
    QStringLiteral(u"تجويزتوسط متخصص انکولوژي"),
    QStringLiteral(u"تجويزتوسط متخصص وبراي مبتلايان به هپاتيت ب"),
    QStringLiteral(u"انکولوژيست وروماتولوژيست وفوق تخصص غدد"),
    QStringLiteral(u"بيمارستاني وباتجويز چشم پزشک"),
    QStringLiteral(u"متخصص مغزواعصاب وروانپزشکي فقط براي درمان الزايمر"),
    QStringLiteral(u"تجويزتوسط متخصص با ذکرانديکايسو"),
    QStringLiteral(u"تجويزتوسط متخصص قلب وعروق ياداخلي"),
    QStringLiteral(u"بيمارستاني-فوق تخصص نوزادان"),
    QStringLiteral(u"متخصص خون وانكولوژى"),
    QStringLiteral(u"متخصص وپس ازتاييد"),
    QStringLiteral(u"بيمارستاني ومتخصص"),
    QStringLiteral(u"فوق تخصص غدد"),
    QStringLiteral(u"بيماران پيوندي ومتخصص"),
    QStringLiteral(u"-"),
};

// The one plan whose name an edit on the plan editor may change.
inline const QString &Renamable = OilCompany;

} // namespace tarvan::insurers::plan_names
