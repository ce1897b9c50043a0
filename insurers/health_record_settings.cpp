// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_record_settings.h"

#include "platform/settings.h"

namespace tarvan::health {

HealthRecordSettings HealthRecordSettings::load()
{
    namespace keys = health_record_setting_keys;
    const auto settings = Settings::open();
    const auto read = [&settings](const char *key, const char *fallback) {
        return settings->value(QLatin1String(key), QString::fromLatin1(fallback)).toString().trimmed();
    };
    HealthRecordSettings s;
    s.coverageSystemKey = read(keys::CoverageSystemKey, "6C1B9A32-8E07-4B5D-A2F4-91D0C7E3A6B8");
    s.organisationKey = read(keys::OrganisationKey, "B54C08E3-1F92-4D7B-9E61-0C3A8F5D2B17");
    s.saveSystemKey = read(keys::SaveSystemKey, "2d8e5c71-9b04-4f6a-8c13-b7e90a4f2d58");
    s.pharmacyName = read(keys::PharmacyName, "");
    s.providerNationalCode = read(keys::ProviderNationalCode, "");
    return s;
}

} // namespace tarvan::health
