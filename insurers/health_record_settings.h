// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The installation's fixed values of the health-record exchange. They are settings of the
// installation (group "healthRecord"), with the values the exchange was given as defaults,
// and are never written to the log.
#include <QString>

namespace tarvan::health {

struct HealthRecordSettings {
    QString coverageSystemKey;   // ID of the system identifier of the coverage calls
    QString organisationKey;     // the organisation's identifier in a save
    QString saveSystemKey;       // ID of the system identifier of a save
    QString pharmacyName;        // the organisation's name text of a save; empty by default
    QString providerNationalCode; // the national code the provider look-up asks about

    static HealthRecordSettings load();
};

namespace health_record_setting_keys {
inline constexpr const char *CoverageSystemKey = "healthRecord/coverageSystemKey";
inline constexpr const char *OrganisationKey = "healthRecord/organisationKey";
inline constexpr const char *SaveSystemKey = "healthRecord/saveSystemKey";
inline constexpr const char *PharmacyName = "healthRecord/pharmacyName";
inline constexpr const char *ProviderNationalCode = "healthRecord/providerNationalCode";
} // namespace health_record_setting_keys

} // namespace tarvan::health
