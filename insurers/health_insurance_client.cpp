// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_insurance_client.h"

#include "insurers/health_insurance_rules.h"
#include "db/typed_number.h"

#include <QEventLoop>
#include <QThread>

namespace tarvan::insurers {

using namespace health_insurance;

HealthInsuranceClient::HealthInsuranceClient(std::shared_ptr<HealthInsuranceService> service)
    : m_service(std::move(service))
{
}

void HealthInsuranceClient::setRunner(Runner runner)
{
    m_runner = std::move(runner);
}

void HealthInsuranceClient::run(const std::function<void()> &call)
{
    if (m_runner)
        m_runner(call);
    else
        call();
}

QString notWholeNumberText(const QString &text)
{
    return QStringLiteral(u"«%1» عدد صحيح نيست").arg(text);
}

CallResult HealthInsuranceClient::token(const QString &terminal, const QString &user, const QString &password,
                                        const QString &clientIp, const QString &clientInfo, Flags flags)
{
    const std::optional<qint32> number = parseInt32(terminal);
    if (!number)
        return {false, notWholeNumberText(terminal), false};
    QString error;
    TToken answer;
    run([&] { m_service->TokenFetch(*number, user, password, error, flags.showInput, flags.showOutput, answer); });
    m_token = answer;
    if (!error.isEmpty())
        return {false, error, true};
    m_header = THeader{*number, answer.token, clientIp, clientInfo};
    return {true, {}, true};
}

CallResult HealthInsuranceClient::userSession(const QString &user, const QString &password, Flags flags)
{
    QString error;
    TUserSession answer;
    const THeader header = m_header;
    run([&] { m_service->OpenUserSession(header, user, password, error, flags.showInput, flags.showOutput, answer); });
    m_user = answer;
    return {error.isEmpty(), error, true};
}

CallResult HealthInsuranceClient::citizenSession(const QString &nationalCode, Flags flags)
{
    QString error;
    TCitizenSession answer;
    const THeader header = m_header;
    const QString sessionId = m_user.sessionId;
    run([&] {
        m_service->OpenCitizenSession(header, sessionId, nationalCode.trimmed(), error, flags.showInput,
                                      flags.showOutput, answer);
    });
    m_citizen = answer;
    return {error.isEmpty(), error, true};
}

CallResult HealthInsuranceClient::partnerInfo(const QString &councilNumber, const QString &visitDate,
                                              const QString &partnerType, Flags flags)
{
    const std::optional<qint32> council = parseInt32(councilNumber);
    if (!council)
        return {false, notWholeNumberText(councilNumber.trimmed()), false};
    const std::optional<qint32> visit = parseInt32(visitDate);
    if (!visit)
        return {false, notWholeNumberText(visitDate.trimmed()), false};
    QString error;
    TPartnerInfo answer;
    const THeader header = m_header;
    const QString sessionId = m_user.sessionId;
    const QString citizenId = m_citizen.citizenSessionId;
    run([&] {
        m_service->PartnerInfo(header, sessionId, citizenId, *council, *visit, partnerType, error, flags.showInput,
                               flags.showOutput, answer);
    });
    m_partners = answer;
    return {error.isEmpty(), error, true};
}

CallResult HealthInsuranceClient::fetchPrescription(const QString &printCode, Flags flags)
{
    QString error;
    TFetchPrescriptionInfoByPrintCodeResult answer;
    const THeader header = m_header;
    const QString sessionId = m_user.sessionId;
    const QString citizenId = m_citizen.citizenSessionId;
    run([&] {
        m_service->FetchPrescriptionInfoByPrintCode(header, sessionId, citizenId, printCode, error, flags.showInput,
                                                    flags.showOutput, answer);
    });
    m_prescription = answer;
    return {error.isEmpty(), error, true};
}

HealthInsuranceClient &healthInsuranceClient()
{
    static HealthInsuranceClient client(healthInsuranceService());
    return client;
}

void runOffThread(const std::function<void()> &call)
{
    QEventLoop loop;
    QThread *worker = QThread::create(call);
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // Painting and timers go on; keys and clicks wait until the call has answered.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    delete worker;
}

} // namespace tarvan::insurers
