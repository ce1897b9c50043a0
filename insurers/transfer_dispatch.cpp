// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/transfer_dispatch.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "insurers/transfer_message.h"
#include "platform/data_file.h"
#include "platform/shown_path.h"
#include "platform/transfer_identifier.h"

#include <QHash>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslCertificateExtension>
#include <QUrl>

Q_LOGGING_CATEGORY(lcTransfer, "tarvan.transfer")

#include <optional>

namespace tarvan::insurers {

namespace {

// A PEM file of a few authorities is a few kilobytes; a bundle of all of them well under this.
constexpr qint64 MaxTrustedCertificatesBytes = 1024 * 1024;

// The handshake's errors that say the certificate comes from no authority this computer
// trusts, as against one for another name or out of its dates.
bool untrusted(const QList<QSslError> &errors)
{
    for (const QSslError &e : errors)
        switch (e.error()) {
        case QSslError::SelfSignedCertificate:
        case QSslError::SelfSignedCertificateInChain:
        case QSslError::UnableToGetLocalIssuerCertificate:
        case QSslError::UnableToGetIssuerCertificate:
        case QSslError::UnableToVerifyFirstCertificate:
        case QSslError::CertificateUntrusted:
        case QSslError::CertificateRejected:
            return true;
        default:
            break;
        }
    return false;
}

bool isAuthority(const QSslCertificate &certificate)
{
    for (const QSslCertificateExtension &extension : certificate.extensions())
        if (extension.name() == QLatin1String("basicConstraints"))
            return extension.value().toMap().value(QStringLiteral("ca")).toBool();
    return false;
}

// The authority whose dates are over that the handshake failed on: one the handshake names,
// or, when it speaks only of an untrusted chain or of expiry, one the settings name (an
// authority past its dates is left out of the chain, which then ends at no trusted one).
std::optional<QSslCertificate> expiredAuthority(const QList<QSslError> &errors, const QList<QSslCertificate> &named)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    bool expiry = false;
    for (const QSslError &e : errors) {
        const QSslCertificate c = e.certificate();
        if (!c.isNull() && c.expiryDate() < now && (named.contains(c) || isAuthority(c)))
            return c;
        expiry = expiry || e.error() == QSslError::CertificateExpired;
    }
    if (expiry || untrusted(errors))
        for (const QSslCertificate &c : named)
            if (c.expiryDate() < now)
                return c;
    return std::nullopt;
}

// Keeps no cookie and offers none: every message stands alone.
class NoCookies : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
};

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

void record(qint64 number, const QString &when, const QString &answer)
{
    const QString table = QStringLiteral("insurers_HIXSENT");
    // The answer is the exchange's text: folded as any text from outside (a NUL it may hold
    // in a string is not something a server stores) and cut to what fits, so that a send the
    // exchange took is always recorded and never sent again.
    db::exec(db::insertStatement(table, {QStringLiteral("NUMFA"), QStringLiteral("SENTAT"), QStringLiteral("ANSWER")}) +
                 QStringLiteral(" ON CONFLICT (\"NUMFA\") DO NOTHING"),
             {number, when, db::cutSavedText(table, QStringLiteral("ANSWER"), answer)});
}

} // namespace

QString transferAddressRefusal(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (address.trimmed().isEmpty())
        return QStringLiteral(u"آدرس سايت هنوز در تنظيمات نوشته نشده است («باز بيني اطلاعات داروخانه»)؛ هيچ نسخه اي ارسال نشد.");
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral(u"آدرس سايت در تنظيمات درست نيست؛ هيچ نسخه اي ارسال نشد.");
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopbackHost(url.host())))
        return {};
    return QStringLiteral(u"آدرس سايت امن (رمزگذاري شده) نيست: نسخه ها و کدهاي ملي فقط از راه امن ارسال مي شوند؛ هيچ نسخه اي ارسال نشد.");
}

bool answerAccepted(int httpStatus, const QByteArray &body)
{
    if (httpStatus < 200 || httpStatus > 299)
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject())
        return false;
    const QJsonObject answer = doc.object();
    for (auto it = answer.begin(); it != answer.end(); ++it)
        if (it.key().compare(QLatin1String("type"), Qt::CaseInsensitive) == 0 && it.value().isString()
            && it.value().toString().compare(QLatin1String("ORDINARY"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

TrustedCertificates readTrustedCertificates(const QString &path)
{
    TrustedCertificates out;
    if (path.trimmed().isEmpty())
        return out;
    const DataFile file = readDataFile(path, MaxTrustedCertificatesBytes);
    if (file.ok())
        out.certificates = QSslCertificate::fromData(file.bytes, QSsl::Pem);
    if (!out.certificates.isEmpty())
        return out;
    // A file that reads but holds no certificate keeps the first problem.
    const std::pair<DataFile::Status, const char16_t *> problems[] = {
        {DataFile::Status::Read, u"گواهي خوانايي ندارد"},      {DataFile::Status::Missing, u"پيدا نشد"},
        {DataFile::Status::NotAFile, u"يک فايل عادي نيست"},     {DataFile::Status::TooLarge, u"بيش از اندازه بزرگ است"},
        {DataFile::Status::Unreadable, u"خوانده نشد"},
    };
    QString problem;
    for (const auto &[status, text] : problems)
        if (status == file.status)
            problem = QString::fromUtf16(text);
    out.refusal = QStringLiteral(u"فايل گواهي سايت که تنظيمات برنامه نام مي برد (%1) %2؛ هيچ نسخه اي ارسال نشد.")
                      .arg(shownPath(path), problem);
    return out;
}

QString transferFailureReason(const QString &address, QNetworkReply::NetworkError error,
                              const QList<QSslError> &sslErrors, int httpStatus,
                              const QList<QSslCertificate> &namedAuthorities)
{
    const QString site = shownName(address.trimmed());
    if (const auto authority = expiredAuthority(sslErrors, namedAuthorities)) {
        const QString name = authority->subjectInfo(QSslCertificate::CommonName).join(QLatin1Char(' ')).trimmed();
        return QStringLiteral(u"تاريخ اعتبار گواهي مرجع %1 که گواهي سايت %2 را امضا کرده است گذشته است؛ "
                              u"ارتباط امن برقرار نشد و نسخه ارسال نشد. گواهي تازه مرجع را در تنظيمات برنامه معرفي کنيد.")
            .arg(shownName(name.isEmpty() ? QStringLiteral("-") : name), site);
    }
    if (untrusted(sslErrors))
        return QStringLiteral(u"گواهي امنيتي سايت %1 مورد اعتماد اين رايانه نيست؛ ارتباط امن برقرار نشد و نسخه ارسال نشد. "
                              u"گواهي سايت را در تنظيمات برنامه معرفي کنيد (راهنماي برنامه، بخش ارسال نسخه).")
            .arg(site);
    if (!sslErrors.isEmpty())
        return QStringLiteral(u"گواهي امنيتي سايت %1 پذيرفته نشد (براي نام ديگري است يا تاريخ آن گذشته است)؛ "
                              u"ارتباط امن برقرار نشد و نسخه ارسال نشد.")
            .arg(site);
    if (error == QNetworkReply::SslHandshakeFailedError)
        return QStringLiteral(u"ارتباط امن (رمزگذاري شده) با سايت %1 برقرار نشد؛ نسخه ارسال نشد.").arg(site);
    if (httpStatus > 0)
        return QStringLiteral(u"سايت %1 با کد وضعيت %2 پاسخ داد و نسخه را نپذيرفت.").arg(site).arg(httpStatus);
    switch (error) {
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral(u"نشاني سايت %1 پيدا نشد؛ نسخه ارسال نشد.").arg(site);
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral(u"سايت %1 ارتباط را نپذيرفت؛ نسخه ارسال نشد.").arg(site);
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral(u"سايت %1 در زمان مقرر پاسخ نداد؛ نسخه پذيرفته نشد.").arg(site);
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral(u"سايت %1 ارتباط را پيش از پاسخ بست؛ نسخه پذيرفته نشد.").arg(site);
    default:
        return QStringLiteral(u"ارتباط با سايت %1 برقرار نشد؛ نسخه ارسال نشد.").arg(site);
    }
}

QString transferNotAcceptedReason(const QString &address)
{
    return QStringLiteral(u"سايت %1 پاسخ داد اما پذيرش نسخه را اعلام نکرد.").arg(shownName(address.trimmed()));
}

QString transferAnswerTooLongReason(const QString &address)
{
    return QStringLiteral(u"پاسخ سايت %1 بيش از %2 کيلوبايت بود و خوانده نشد؛ نسخه پذيرفته شده به حساب نيامد.")
        .arg(shownName(address.trimmed()))
        .arg(MaxTransferAnswerBytes / 1024);
}

bool transferRecorded(qint64 number)
{
    return db::scalar(QStringLiteral("SELECT 1 FROM \"insurers_HIXSENT\" WHERE \"NUMFA\" = ?"), {number}).isValid();
}

TransferRun::TransferRun(QList<TransferHead> heads, QObject *parent)
    : QObject(parent), m_heads(std::move(heads)), m_clock([] { return QDateTime::currentDateTime(); })
{
}

TransferRun::~TransferRun()
{
    // A run given up stops where it is: the aborted request's end must not send the next.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

QString TransferRun::start()
{
    m_settings = readTransferSettings();
    m_installation = TransferInstallation::load();
    if (const QString refusal = transferAddressRefusal(m_settings.address); !refusal.isEmpty())
        return refusal;
    if (!transferIdentifierGenerator()->encrypt(QByteArray("0"), m_settings.senderId.trimmed().toUtf8()))
        return TransferIdentifierAbsentMessage;
    // The exchange's own authority is trusted besides the system's; no certificate error is
    // ever ignored.
    const TrustedCertificates trusted = readTrustedCertificates(m_installation.trustedCertificates);
    if (!trusted.refusal.isEmpty())
        return trusted.refusal;
    m_tls = QSslConfiguration::defaultConfiguration();
    if (!trusted.certificates.isEmpty())
        m_tls.addCaCertificates(trusted.certificates);
    m_namedAuthorities = trusted.certificates;
    m_network = new QNetworkAccessManager(this);
    m_network->setCookieJar(new NoCookies(m_network));
    m_next = 0;
    m_accepted = 0;
    m_skipped.clear();
    m_failures.clear();
    m_lastAnswer.clear();
    m_running = true;
    sendNext();
    return {};
}

QString TransferRun::answerText() const
{
    if (m_skipped.isEmpty())
        return m_lastAnswer;
    QStringList numbers;
    for (qint64 n : m_skipped)
        numbers << QString::number(n);
    const QString note = QStringLiteral(u"پيش تر پذيرفته شده و دوباره ارسال نشد: ") + numbers.join(QStringLiteral(u"، "));
    return m_lastAnswer.isEmpty() ? note : note + QLatin1Char('\n') + m_lastAnswer;
}

QString TransferRun::failureSummary() const
{
    if (m_failures.isEmpty())
        return {};
    // Each reason once, in the order first met, with its prescriptions' numbers.
    QStringList reasons;
    QHash<QString, QStringList> numbers;
    for (const Failure &f : m_failures) {
        if (!numbers.contains(f.reason))
            reasons << f.reason;
        numbers[f.reason] << QString::number(f.number);
    }
    QString text = QStringLiteral(u"%1 نسخه از %2 نسخه به سايت انتقال نيافت:")
                       .arg(m_failures.size())
                       .arg(m_heads.size() - m_skipped.size());
    for (const QString &reason : reasons) {
        QStringList list = numbers.value(reason);
        if (list.size() > 10)
            list = list.mid(0, 10) << QStringLiteral("...");
        text += QLatin1Char('\n') + reason + QStringLiteral(u" (نسخه ") + list.join(QStringLiteral(u"، ")) + QLatin1Char(')');
    }
    return text;
}

void TransferRun::sendNext()
{
    while (m_next < m_heads.size()) {
        const TransferHead head = m_heads.at(m_next++);
        QString body;
        try {
            if (transferRecorded(head.number)) {
                m_skipped << head.number;
                continue;
            }
            body = transferPayload(head, transferLines(head.number), m_settings, m_installation);
        } catch (const db::DbError &e) {
            m_lastAnswer = e.persianMessage();
            m_failures << Failure{head.number, m_lastAnswer};
            finish();
            return;
        }
        const QString plainId = plainIdentifier(m_clock());
        const std::optional<QByteArray> encrypted =
            transferIdentifierGenerator()->encrypt(plainId.toUtf8(), m_settings.senderId.trimmed().toUtf8());
        if (!encrypted) {
            m_lastAnswer = TransferIdentifierAbsentMessage;
            m_failures << Failure{head.number, m_lastAnswer};
            finish();
            return;
        }
        const QString envelope =
            transferEnvelope(body, m_settings.senderId, plainId, QString::fromUtf8(*encrypted));

        QNetworkRequest request(QUrl(m_settings.address.trimmed()));
        request.setRawHeader("Content-Type", "application/json");
        request.setRawHeader("Content-Encoding", "UTF-8");
        request.setRawHeader("Accept", "text/html, */*");
        request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setTransferTimeout(m_installation.timeoutSeconds * 1000);
        if (request.url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
            request.setSslConfiguration(m_tls);
        m_current = head.number;
        emit sending(int(m_next), int(m_heads.size()), head.number);
        QNetworkReply *reply = m_network->post(request, envelope.toUtf8());
        m_reply = reply;
        m_sslErrors.clear();
        m_answerTooLong = false;
        // An answer longer than the cap, by its announced length or by what has come, is cut
        // off at once rather than read to its end.
        connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
            if (!m_answerTooLong && (received > MaxTransferAnswerBytes || total > MaxTransferAnswerBytes)) {
                m_answerTooLong = true;
                reply->abort();
            }
        });
        connect(reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError> &errors) { m_sslErrors << errors; });
        connect(reply, &QNetworkReply::finished, this, [this, reply] { answered(reply); });
        return;
    }
    finish();
}

void TransferRun::answered(QNetworkReply *reply)
{
    reply->deleteLater();
    m_reply = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString address = m_settings.address.trimmed();
    if (m_answerTooLong || reply->bytesAvailable() > MaxTransferAnswerBytes) {
        const QString reason = transferAnswerTooLongReason(address);
        m_failures << Failure{m_current, reason};
        qCInfo(lcTransfer) << "prescription" << m_current << ": the answer of" << address << "was longer than"
                           << MaxTransferAnswerBytes << "bytes";
        m_lastAnswer = reason;
        sendNext();
        return;
    }
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    if (reply->error() == QNetworkReply::NoError) {
        m_lastAnswer = QString::fromUtf8(body);
    } else {
        // The reason in Persian, then the status text of the answer; the client's own words
        // go to the log for whoever looks after the installation.
        const QString reason = transferFailureReason(address, reply->error(), m_sslErrors, status, m_namedAuthorities);
        m_failures << Failure{m_current, reason};
        qCInfo(lcTransfer) << "prescription" << m_current << "not sent to" << address << ":" << reply->errorString()
                           << m_sslErrors;
        m_lastAnswer = reason + QLatin1Char('\n')
                       + reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    }
    if (reply->error() == QNetworkReply::NoError && !answerAccepted(status, body))
        m_failures << Failure{m_current, transferNotAcceptedReason(address)};
    if (reply->error() == QNetworkReply::NoError && answerAccepted(status, body)) {
        ++m_accepted;
        try {
            record(m_current, m_clock().toString(Qt::ISODateWithMs), m_lastAnswer);
        } catch (const db::DbError &e) {
            m_lastAnswer += QLatin1Char('\n') + e.persianMessage();
        }
    }
    sendNext();
}

void TransferRun::finish()
{
    m_running = false;
    emit finished();
}

} // namespace tarvan::insurers
