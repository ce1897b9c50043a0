// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/transfer_identifier.h"

#include "platform/settings.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace tarvan {

namespace {

class LocalTransferIdentifier : public TransferIdentifierGenerator
{
public:
    std::optional<QByteArray> encrypt(const QByteArray &plainId, const QByteArray &senderId) override
    {
        const QByteArray key = Settings::value(QLatin1String(transfer_identifier_keys::Key)).toString().toUtf8();
        if (key.isEmpty())
            return std::nullopt;
        QMessageAuthenticationCode mac(QCryptographicHash::Sha256, key);
        mac.addData(plainId);
        mac.addData(QByteArray(1, '\0'));
        mac.addData(senderId);
        return mac.result().toHex();
    }
    bool isStandIn() const override { return true; }
};

std::shared_ptr<TransferIdentifierGenerator> &current()
{
    static std::shared_ptr<TransferIdentifierGenerator> generator;
    return generator;
}

} // namespace

std::shared_ptr<TransferIdentifierGenerator> transferIdentifierGenerator()
{
    if (!current())
        current() = std::make_shared<LocalTransferIdentifier>();
    return current();
}

void setTransferIdentifierGenerator(std::shared_ptr<TransferIdentifierGenerator> generator)
{
    current() = std::move(generator);
}

} // namespace tarvan
