// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/transfer_dispatch.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "insurers/transfer_message.h"
#include "platform/transfer_identifier.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace tarvan::insurers {

namespace {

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
    if (address.trimmed().isEmpty() || !url.isValid() || url.host().isEmpty())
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
    m_network = new QNetworkAccessManager(this);
    m_network->setCookieJar(new NoCookies(m_network));
    m_next = 0;
    m_accepted = 0;
    m_skipped.clear();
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
            finish();
            return;
        }
        const QString plainId = plainIdentifier(m_clock());
        const std::optional<QByteArray> encrypted =
            transferIdentifierGenerator()->encrypt(plainId.toUtf8(), m_settings.senderId.trimmed().toUtf8());
        if (!encrypted) {
            m_lastAnswer = TransferIdentifierAbsentMessage;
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
        m_current = head.number;
        emit sending(int(m_next), int(m_heads.size()), head.number);
        QNetworkReply *reply = m_network->post(request, envelope.toUtf8());
        m_reply = reply;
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
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    if (reply->error() == QNetworkReply::NoError) {
        m_lastAnswer = QString::fromUtf8(body);
    } else {
        m_lastAnswer = reply->errorString() + QLatin1Char('\n')
                       + reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    }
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
