// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/sale_type_switch.h"

#include "db/database.h"
#include "dispensing/dispensing_routines.h"
#include "insurers/plan_names.h"

#include <QSqlQuery>
#include <QVariant>

namespace tarvan::dispensing {

namespace {

std::optional<PlanByCode> firstPlan(const QString &where, const QVariant &value)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NOF\", \"CODBET\", \"NUMEB\", \"PRDAHK\" "
                                          "FROM \"CNOEFR\" WHERE %1 ORDER BY \"COD\" LIMIT 1")
                               .arg(where),
                           {value});
    if (!q.next())
        return std::nullopt;
    return PlanByCode{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                      q.value(3).toString()};
}

} // namespace

bool quickSwitchKeyPasses(QChar key)
{
    const char16_t c = key.unicode();
    return c == 8 || c == 13 || c == 27 || c == 16 || c == 17 || c == 18 || c == u' ' || c == u'.'
           || (c >= u'0' && c <= u'9');
}

bool isHealthInsuranceHandOffPlan(const QString &saleType)
{
    using namespace insurers::plan_names;
    static const QStringList plans{ServicesGovernment,         ServicesSelfEmployed,        ServicesOtherGroups,
                                   ServicesRural,              ServicesOtherGroupsSpecial,  ServicesGovernmentSpecial,
                                   ServicesSelfEmployedSpecial, ServicesIranians,           ServicesUniversalSpecial,
                                   ServicesUniversal,          ServicesForeignNationals};
    return plans.contains(saleType);
}

std::optional<PlanByCode> planByCode(const QString &code)
{
    const QString t = code.trimmed();
    if (t.isEmpty() || t.size() > 9 || !IsDigitsOnly(t))
        return std::nullopt;
    return firstPlan(QStringLiteral("\"CODAKH\" = ?"), t.toInt());
}

QuickSwitch resolveQuickSwitch(const QString &code)
{
    QuickSwitch s;
    if (code.isEmpty()) {
        s.kind = QuickSwitchKind::Empty;
        return s;
    }
    if (code == HealthInsuranceHandOffCode || code == SocialSecurityHandOffCode) {
        s.kind = code == HealthInsuranceHandOffCode ? QuickSwitchKind::HealthInsuranceHandOff
                                                    : QuickSwitchKind::SocialSecurityHandOff;
        s.plan = firstPlan(QStringLiteral("\"NOF\" = ?"), OtcSaleType);
        if (!s.plan)
            s.plan = PlanByCode{OtcSaleType, {}, {}, {}};
        return s;
    }
    s.plan = planByCode(code);
    s.kind = s.plan ? QuickSwitchKind::Plan : QuickSwitchKind::NoPlan;
    return s;
}

} // namespace tarvan::dispensing
