// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The identifier generator of the prescription transfer: from the plain identifier of a
// message and the pharmacy's sender identifier it makes the encrypted identifier the
// exchange checks. No outside library computes it here: the local stand-in answers with a
// keyed digest of its two inputs under a key the settings name, and without a key it is
// absent and every transfer stops before anything is sent.
#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace tarvan {

class TransferIdentifierGenerator
{
public:
    virtual ~TransferIdentifierGenerator() = default;
    // The encrypted identifier, or nothing when the generator is absent.
    virtual std::optional<QByteArray> encrypt(const QByteArray &plainId, const QByteArray &senderId) = 0;
    // True while a local stand-in answers: the exchange will not take its identifiers.
    virtual bool isStandIn() const { return false; }
};

// What the window shows while the stand-in answers.
inline const QString TransferIdentifierStandInNotice = QStringLiteral(
    u"شناسه رمزشده را برنامه آزمايشي محلي مي سازد، نه کتابخانه سامانه تبادل: سامانه اين نسخه ها را نمي پذيرد.");
// What a run is told when no generator is configured.
inline const QString TransferIdentifierAbsentMessage = QStringLiteral(
    u"سازنده شناسه رمزشده در تنظيمات اين نصب تعريف نشده است؛ هيچ نسخه اي ارسال نشد.");

// The generator of this installation: the local stand-in over the key in the settings
// (transferIdentifier/key, read at each call).
std::shared_ptr<TransferIdentifierGenerator> transferIdentifierGenerator();
// Puts another generator in place of the installation's (tests); nullptr goes back to it.
void setTransferIdentifierGenerator(std::shared_ptr<TransferIdentifierGenerator> generator);

namespace transfer_identifier_keys {
inline constexpr const char *Key = "transferIdentifier/key";
} // namespace transfer_identifier_keys

} // namespace tarvan
