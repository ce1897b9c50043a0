// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prescription transfer's settings: the shared settings row APRINT, which every
// workstation edits a box at a time, and the installation's own values (the names the
// messages carry and the exchange's host), which are settings of this installation.
#include <QString>

namespace tarvan::db {
class Schema;
}

namespace tarvan::insurers {

// The first row of APRINT.
struct TransferSettings {
    QString pharmacyCode;  // OPRATO
    QString directorCode;  // TITR1, the technical director's council code
    QString founderCode;   // TITR2
    QString dispenserCode; // MARJOO, optional
    QString address;       // NUMESA, the exchange's dispatch address
    QString senderId;      // NBE, the pharmacy's identifier at the exchange
};

enum class TransferSetting { PharmacyCode, DirectorCode, FounderCode, DispenserCode, Address, SenderId };

// The column a setting is kept in.
QString transferSettingColumn(TransferSetting which);

// Reads the row; a table without a row reads as empty settings. Throws db::DbError.
TransferSettings readTransferSettings();

// Writes one box's text into its own column only, so that two workstations editing
// different boxes keep both changes; the row is made when missing. Throws db::DbError.
void writeTransferSetting(TransferSetting which, const QString &typed);

// The installation's values that travel in every message.
struct TransferInstallation {
    QString providerName;            // the software provider's name
    QString softwareVersion;         // "Sample : 5.2.1" unless set
    QString softwareUser;            // "Sample : x-Computer" unless set
    QString medicalCouncilAgency;    // the agency issuing council codes
    QString foodDrugAgency;          // the agency issuing drug and pharmacy codes
    QString civilRegistrationAgency; // the agency issuing national codes
    QString exchangeHost;            // the host of the default dispatch address
    int timeoutSeconds = 60;         // how long one request may take
    QString trustedCertificates;     // a PEM file of the exchange's authority or certificate,
                                     // trusted besides the system's authorities; empty for none

    static TransferInstallation load();
};

namespace transfer_setting_keys {
inline constexpr const char *ProviderName = "prescriptionTransfer/providerName";
inline constexpr const char *SoftwareVersion = "prescriptionTransfer/softwareVersion";
inline constexpr const char *SoftwareUser = "prescriptionTransfer/softwareUser";
inline constexpr const char *MedicalCouncilAgency = "prescriptionTransfer/medicalCouncilAgency";
inline constexpr const char *FoodDrugAgency = "prescriptionTransfer/foodDrugAgency";
inline constexpr const char *CivilRegistrationAgency = "prescriptionTransfer/civilRegistrationAgency";
inline constexpr const char *ExchangeHost = "prescriptionTransfer/exchangeHost";
inline constexpr const char *TimeoutSeconds = "prescriptionTransfer/timeoutSeconds";
inline constexpr const char *TrustedCertificates = "prescriptionTransfer/trustedCertificates";
} // namespace transfer_setting_keys

// The default settings ("a"): the five codes set to their placeholders and the address to
// the exchange's dispatch address on the installation's host. Returns an empty text, or,
// when the installation names no host, a message; the codes are then written and the
// address is left as it was. Throws db::DbError.
QString writeDefaultTransferSettings(const TransferInstallation &installation);

// The dispatch address on a host: "https://<host>/dispatch".
QString dispatchAddress(const QString &host);

} // namespace tarvan::insurers

namespace tarvan::db {
// APRINT, created with its row, and insurers_HIXSENT, the prescriptions the exchange took.
void declareTransferTables(Schema &schema);
} // namespace tarvan::db
