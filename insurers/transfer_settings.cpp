// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/transfer_settings.h"

#include "db/column_builders.h"
#include "db/database.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "platform/settings.h"

#include <QSqlQuery>

namespace tarvan::insurers {

namespace {

const QString TransferSettingsTable = QStringLiteral("APRINT");

const TransferSetting AllSettings[] = {TransferSetting::PharmacyCode,  TransferSetting::DirectorCode,
                                       TransferSetting::FounderCode,   TransferSetting::DispenserCode,
                                       TransferSetting::Address,       TransferSetting::SenderId};

// A workstation that finds the table empty (another removed the row) makes it again.
void ensureTransferSettingsRow()
{
    if (!db::scalar(QStringLiteral("SELECT 1 FROM \"APRINT\"")).isValid())
        db::exec(db::insertStatement(QStringLiteral("APRINT"), {},
                                     db::FixedValues{{QStringLiteral("OPRATO"), QStringLiteral("''")}}));
}

void storeTransferSetting(TransferSetting which, const QString &value)
{
    db::exec(QStringLiteral("UPDATE \"APRINT\" SET %1 = ?").arg(db::quoted(transferSettingColumn(which))), {value});
}

} // namespace

QString transferSettingColumn(TransferSetting which)
{
    switch (which) {
    case TransferSetting::PharmacyCode: return QStringLiteral("OPRATO");
    case TransferSetting::DirectorCode: return QStringLiteral("TITR1");
    case TransferSetting::FounderCode: return QStringLiteral("TITR2");
    case TransferSetting::DispenserCode: return QStringLiteral("MARJOO");
    case TransferSetting::Address: return QStringLiteral("NUMESA");
    case TransferSetting::SenderId: return QStringLiteral("NBE");
    }
    return {};
}

TransferSettings readTransferSettings()
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"OPRATO\", \"TITR1\", \"TITR2\", \"MARJOO\", \"NUMESA\", \"NBE\" "
                                          "FROM \"APRINT\" ORDER BY \"PRIMAR\""));
    TransferSettings s;
    if (q.next()) {
        s.pharmacyCode = q.value(0).toString();
        s.directorCode = q.value(1).toString();
        s.founderCode = q.value(2).toString();
        s.dispenserCode = q.value(3).toString();
        s.address = q.value(4).toString();
        s.senderId = q.value(5).toString();
    }
    return s;
}

void writeTransferSetting(TransferSetting which, const QString &typed)
{
    // Codes are digits; the address and the identifier are kept as typed, folded.
    const bool digits = which != TransferSetting::Address && which != TransferSetting::SenderId;
    const QString value = db::savedText(TransferSettingsTable, transferSettingColumn(which), typed,
                                        digits ? db::TextKind::Digits : db::TextKind::Words);
    db::Transaction tx;
    ensureTransferSettingsRow();
    storeTransferSetting(which, value);
    tx.commit();
}

QString dispatchAddress(const QString &host)
{
    return QStringLiteral("https://") + host + QStringLiteral("/dispatch");
}

QString writeDefaultTransferSettings(const TransferInstallation &installation)
{
    db::Transaction tx;
    ensureTransferSettingsRow();
    storeTransferSetting(TransferSetting::SenderId, QStringLiteral("0"));
    storeTransferSetting(TransferSetting::PharmacyCode, QStringLiteral("00000000"));
    storeTransferSetting(TransferSetting::DirectorCode, QStringLiteral("0"));
    storeTransferSetting(TransferSetting::FounderCode, QStringLiteral("0"));
    storeTransferSetting(TransferSetting::DispenserCode, QStringLiteral("00000000000"));
    QString message;
    if (installation.exchangeHost.isEmpty())
        message = QStringLiteral(u"نشاني ميزبان سامانه تبادل در تنظيمات اين نصب نيامده است؛ آدرس سايت تغيير نکرد.");
    else
        storeTransferSetting(TransferSetting::Address, dispatchAddress(installation.exchangeHost));
    tx.commit();
    return message;
}

TransferInstallation TransferInstallation::load()
{
    namespace keys = transfer_setting_keys;
    const auto settings = Settings::open();
    const auto read = [&settings](const char *key, const char *fallback = "") {
        return settings->value(QLatin1String(key), QString::fromLatin1(fallback)).toString().trimmed();
    };
    TransferInstallation t;
    t.providerName = read(keys::ProviderName);
    t.softwareVersion = read(keys::SoftwareVersion, "Sample : 5.2.1");
    t.softwareUser = read(keys::SoftwareUser, "Sample : x-Computer");
    t.medicalCouncilAgency = read(keys::MedicalCouncilAgency);
    t.foodDrugAgency = read(keys::FoodDrugAgency);
    t.civilRegistrationAgency = read(keys::CivilRegistrationAgency);
    t.exchangeHost = read(keys::ExchangeHost);
    bool ok = false;
    const int seconds = read(keys::TimeoutSeconds, "60").toInt(&ok);
    t.timeoutSeconds = ok && seconds > 0 ? seconds : 60;
    t.trustedCertificates = read(keys::TrustedCertificates);
    return t;
}

} // namespace tarvan::insurers

namespace tarvan::db {

using columns::identityKey;
using columns::text;

void declareTransferTables(Schema &schema)
{
    // The transfer's settings, one row shared by every workstation. OPRATO is the
    // pharmacy's code here, not an operator key.
    TableDecl settings;
    settings.name = QStringLiteral("APRINT");
    settings.columns = {identityKey("PRIMAR")};
    QVariantMap row;
    for (const char *name : {"OPRATO", "TITR1", "TITR2", "MARJOO", "NUMESA", "NBE"}) {
        settings.columns << text(name, 500);
        row.insert(QString::fromLatin1(name), QString());
    }
    settings.seedRows = {row};
    schema.add(settings);

    // The prescriptions the exchange accepted, so that later runs do not send them again.
    TableDecl sent;
    sent.name = QStringLiteral("insurers_HIXSENT");
    sent.columns = {identityKey("PRIMAR"), Column{QStringLiteral("NUMFA"), ColumnType::BigInt, 0, true, {}},
                    text("SENTAT", 30), text("ANSWER")};
    sent.indexes = {Index{{QStringLiteral("NUMFA")}, true}};
    schema.add(sent);
}

} // namespace tarvan::db
