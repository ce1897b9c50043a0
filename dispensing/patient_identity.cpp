// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/patient_identity.h"

#include "db/database.h"
#include "db/text_fold.h"
#include "insurers/coverage_decision.h"
#include "dispensing/dispensing_routines.h"

#include <QSqlQuery>
#include <QVariant>

namespace tarvan::dispensing {

using namespace coverage_texts;

bool isNationalCodePlan(const QString &saleType)
{
    return saleType == SaleTypeSocialNormal || saleType == SaleTypeMidwifeSocial;
}

QStringList serialWarnings(const QString &saleType, const QString &serial)
{
    QStringList warnings;
    if (isNationalCodePlan(saleType) && !CheckNationalCode(serial.left(10)))
        warnings << patient_texts::WrongNationalCode;
    if (ArmedForcesPlans.contains(saleType) && serial.size() != 10)
        warnings << patient_texts::WrongSerial;
    return warnings;
}

QString applySerialLimit(const QString &serial, const QString &limitText)
{
    // Only the exact texts "1" .. "20" set a limit ("05" or " 5" do not).
    bool ok = false;
    const int limit = limitText.toInt(&ok);
    if (!ok || limit < 1 || limit > 20 || QString::number(limit) != limitText)
        return serial;
    return serial.size() >= limit ? serial.left(limit) : serial;
}

std::optional<QString> pageFromSerial(const QString &serial)
{
    if (serial.size() < 18)
        return std::nullopt;
    return serial.mid(16, 2);
}

std::optional<QString> checkPage(const QString &text)
{
    const QString page = text.trimmed();
    if (page.isEmpty() || page.size() > 5 || !IsDigitsOnly(page))
        return std::nullopt;
    return page;
}

std::optional<PatientNames> latestPatientNames(const QString &saleType, const QString &serial)
{
    if (serial.isEmpty())
        return std::nullopt;
    QSqlQuery q;
    if (isNationalCodePlan(saleType)) {
        q = db::exec(QStringLiteral("SELECT \"NUMEBK\", \"NUMEBB\" FROM \"C2\" "
                                    "WHERE \"NUMBEM\" LIKE ? ESCAPE '\\' "
                                    "ORDER BY \"PRIMAR\" DESC LIMIT 1"),
                     {escapeLike(serial.left(10)) + QLatin1Char('%')});
    } else {
        q = db::exec(QStringLiteral("SELECT \"NUMEBK\", \"NUMEBB\" FROM \"C2\" "
                                    "WHERE \"NUMBEM\" = ? ORDER BY \"PRIMAR\" DESC LIMIT 1"),
                     {serial});
    }
    if (!q.next())
        return std::nullopt;
    return PatientNames{q.value(0).toString(), q.value(1).toString()};
}

} // namespace tarvan::dispensing
