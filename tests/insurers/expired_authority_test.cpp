// SPDX-License-Identifier: GPL-3.0-or-later
// A send whose handshake failed on an authority past its dates says that the authority has
// expired, not that it is unknown, when the settings name that authority.
#include "insurers/transfer_dispatch.h"
#include "test_registry.h"

#include <QSslCertificate>
#include <QSslError>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace expired_authority_test {

using namespace tarvan;
using namespace tarvan::insurers;

// A self-signed authority valid through 2020 only.
const QByteArray ExpiredAuthorityPem = QByteArrayLiteral(
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBcjCCARigAwIBAgIBATAKBggqhkjOPQQDAjAiMSAwHgYDVQQDDBdUZXN0IEV4\n"
    "Y2hhbmdlIEF1dGhvcml0eTAeFw0yMDAxMDEwMDAwMDBaFw0yMTAxMDEwMDAwMDBa\n"
    "MCIxIDAeBgNVBAMMF1Rlc3QgRXhjaGFuZ2UgQXV0aG9yaXR5MFkwEwYHKoZIzj0C\n"
    "AQYIKoZIzj0DAQcDQgAE3P40WHEvB9iYYeL5wvXbhCL9dMGT4MvwPK6VccfEYS8x\n"
    "bT3rbMZTIt9eZRy2n1knk6DG2NH6tWeozgkUz0fFrKM/MD0wDwYDVR0TAQH/BAUw\n"
    "AwEB/zALBgNVHQ8EBAMCAQYwHQYDVR0OBBYEFDQGyB2bZ/UfE6UwIJAal2J5g0SO\n"
    "MAoGCCqGSM49BAMCA0gAMEUCIQD81Q48QdoBCVYZj+cShCTv8YejqAOdEVSIMzjb\n"
    "KY3kNgIgNfmgSrTK+BRp4EXUX5vucCxLp+FzQ63b2I0wvBNM950=\n"
    "-----END CERTIFICATE-----\n");

const QString Expired = QStringLiteral(u"تاريخ اعتبار گواهي مرجع");
const QString Untrusted = QStringLiteral(u"مورد اعتماد اين رايانه نيست");
const QString OtherName = QStringLiteral(u"براي نام ديگري است");

class ExpiredAuthorityTest : public QObject
{
    Q_OBJECT
private slots:
    void expiredAuthorityIsNamed_data()
    {
        QTest::addColumn<int>("sslError");
        QTest::addColumn<bool>("errorNamesAuthority");
        QTest::addColumn<bool>("settingsNameAuthority");
        QTest::addColumn<QString>("says");
        QTest::newRow("chain ends untrusted, authority named in the settings")
            << int(QSslError::UnableToGetLocalIssuerCertificate) << false << true << Expired;
        QTest::newRow("handshake names the expired authority")
            << int(QSslError::CertificateExpired) << true << false << Expired;
        QTest::newRow("untrusted, no authority named") << int(QSslError::UnableToGetLocalIssuerCertificate) << false
                                                       << false << Untrusted;
        QTest::newRow("other name, expired authority named") << int(QSslError::HostNameMismatch) << false << true
                                                             << OtherName;
    }
    void expiredAuthorityIsNamed()
    {
        QFETCH(int, sslError);
        QFETCH(bool, errorNamesAuthority);
        QFETCH(bool, settingsNameAuthority);
        QFETCH(QString, says);
        const QList<QSslCertificate> authority = QSslCertificate::fromData(ExpiredAuthorityPem, QSsl::Pem);
        QCOMPARE(authority.size(), 1);
        const QSslError error = errorNamesAuthority ? QSslError(QSslError::SslError(sslError), authority.first())
                                                    : QSslError(QSslError::SslError(sslError));
        const QString reason = transferFailureReason(QStringLiteral("https://hix.example.ir/dispatch"),
                                                     QNetworkReply::SslHandshakeFailedError, {error}, 0,
                                                     settingsNameAuthority ? authority : QList<QSslCertificate>{});
        QVERIFY2(reason.contains(says), qPrintable(reason));
        if (says == Expired)
            QVERIFY2(reason.contains(QStringLiteral("Test Exchange Authority")) && !reason.contains(Untrusted),
                     qPrintable(reason));
    }
};

TARVAN_TEST(ExpiredAuthorityTest)

} // namespace expired_authority_test
} // namespace

#include "expired_authority_test.moc"
