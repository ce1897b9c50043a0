// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_insurance_client.h"

#include "insurers/health_insurance_rules.h"
#include "db/typed_number.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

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
    TCitizenSession answer;
    const CallResult result =
        userCall(&HealthInsuranceService::OpenCitizenSession, flags, answer, nationalCode.trimmed());
    m_citizen = answer;
    return result;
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
    TPartnerInfo answer;
    const CallResult result =
        sessionCall(&HealthInsuranceService::PartnerInfo, flags, answer, *council, *visit, partnerType);
    m_partners = answer;
    return result;
}

CallResult HealthInsuranceClient::fetchPrescription(const QString &printCode, Flags flags)
{
    TFetchPrescriptionInfoByPrintCodeResult answer;
    const CallResult result =
        sessionCall(&HealthInsuranceService::FetchPrescriptionInfoByPrintCode, flags, answer, printCode);
    m_prescription = answer;
    return result;
}

template <typename Method, typename Answer, typename... In>
CallResult HealthInsuranceClient::sessionCall(Method method, Flags flags, Answer &answer, const In &...in)
{
    QString error;
    const THeader header = m_header;
    const QString sessionId = m_user.sessionId;
    const QString citizenId = m_citizen.citizenSessionId;
    HealthInsuranceService &service = *m_service;
    run([&] {
        (service.*method)(header, sessionId, citizenId, in..., error, flags.showInput, flags.showOutput, answer);
    });
    return {error.isEmpty(), error, true};
}

CallResult HealthInsuranceClient::searchByGenericCode(const QString &genericCode, Flags flags,
                                                      TSearchIrcProductByGenericCodeResult &answer)
{
    return sessionCall(&HealthInsuranceService::SearchIrcProductByGenericCode, flags, answer, genericCode);
}

CallResult HealthInsuranceClient::quickSearchIrc(const QString &text, qint32 pageSize, Flags flags,
                                                 TQuickSearchIRCProduct &answer)
{
    return sessionCall(&HealthInsuranceService::QuickSearchIRCProduct, flags, answer, text, pageSize);
}

CallResult HealthInsuranceClient::quickSearchGeneric(const QString &text, qint32 pageSize, Flags flags,
                                                     TQuickSearchGenericProduct &answer)
{
    return sessionCall(&HealthInsuranceService::QuickSearchGenericProduct, flags, answer, text, pageSize);
}

CallResult HealthInsuranceClient::quickSearchCombination(const QString &text, const QString &kind, qint32 pageSize,
                                                         Flags flags, TQuickSearchCombinationResult &answer)
{
    return sessionCall(&HealthInsuranceService::QuickSearchCombination, flags, answer, text, kind, pageSize);
}

CallResult HealthInsuranceClient::genericCodeOfIrc(const QString &ircCode, Flags flags,
                                                   TFetchGenericCodeByIRCCodeResult &answer)
{
    return sessionCall(&HealthInsuranceService::FetchGenericCodeByIRCCode, flags, answer, ircCode);
}

CallResult HealthInsuranceClient::cofamily(const QString &genericCode, Flags flags,
                                           TFetchIrcCofamilyByGenericResult &answer)
{
    return sessionCall(&HealthInsuranceService::FetchIrcCofamilyByGeneric, flags, answer, genericCode);
}

CallResult HealthInsuranceClient::paperCheck(const QString &samadCode, const TSubInfoWrapper &line, Flags flags,
                                             TCheckSubscriptionPaperResult &answer)
{
    return sessionCall(&HealthInsuranceService::CheckSubscriptionPaper, flags, answer, samadCode, line);
}

CallResult HealthInsuranceClient::paperPriceCheck(const QString &samadCode, const QString &checkCode, qint32 price,
                                                  Flags flags, TCheckSubscriptionPaperResult &answer)
{
    return sessionCall(&HealthInsuranceService::CheckSubscriptionPaperPrice, flags, answer, samadCode, checkCode,
                       price);
}

CallResult HealthInsuranceClient::deliverCheck(const TCheckSubscriptionDeliver &line, Flags flags,
                                               TCheckSubscriptionDeliverResult &answer)
{
    return sessionCall(&HealthInsuranceService::CheckSubscriptionDeliver, flags, answer, line);
}

CallResult HealthInsuranceClient::deliverPriceCheck(const QString &printCode, const QString &checkCode, qint32 price,
                                                    Flags flags, TCheckSubscriptionDeliverPriceResult &answer)
{
    return sessionCall(&HealthInsuranceService::CheckSubscriptionDeliverPrice, flags, answer, printCode, checkCode,
                       price);
}

CallResult HealthInsuranceClient::inquireUid(const QString &checkCode, qint32 count, const QString &uid, Flags flags,
                                             TInquerySubscriptionByUidResult &answer)
{
    return sessionCall(&HealthInsuranceService::InquerySubscriptionByUid, flags, answer, checkCode, count, uid);
}

CallResult HealthInsuranceClient::confirmDeliver(const QString &printCode, const TDeliverPrescriptionByPrintCode &items,
                                                 Flags flags, TDeliverPrescriptionByPrintCodeResult &answer)
{
    return sessionCall(&HealthInsuranceService::ConfirmDeliverPrescription, flags, answer, printCode, items);
}

CallResult HealthInsuranceClient::deliverByPrintCode(const QString &printCode,
                                                     const TDeliverPrescriptionByPrintCode &items, Flags flags,
                                                     TDeliverPrescriptionByPrintCodeResult &answer)
{
    return sessionCall(&HealthInsuranceService::DeliverPrescriptionByPrintCode, flags, answer, printCode, items);
}

CallResult HealthInsuranceClient::confirmDeliverPaper(const QString &samadCode, const TDeliveredPrescriptions &items,
                                                      Flags flags, TDeliveredPrescriptionResult &answer)
{
    return sessionCall(&HealthInsuranceService::ConfirmDeliverPrescriptionPaper, flags, answer, samadCode, items);
}

CallResult HealthInsuranceClient::paperSamadCode(const TGeneratePaperSamadCode &input, Flags flags,
                                                 TGeneratePaperSamadCodeResult &answer)
{
    return sessionCall(&HealthInsuranceService::GeneratePaperSamadCode, flags, answer, input);
}

CallResult HealthInsuranceClient::reactivateUid(const QString &checkCode, qint32 count, const QString &uid,
                                                Flags flags, TReactiveSubscriptionByUidResult &answer)
{
    return sessionCall(&HealthInsuranceService::ReactiveSubscriptionByUid, flags, answer, checkCode, count, uid);
}

template <typename Method, typename Answer, typename... In>
CallResult HealthInsuranceClient::userCall(Method method, Flags flags, Answer &answer, const In &...in)
{
    QString error;
    const THeader header = m_header;
    const QString sessionId = m_user.sessionId;
    HealthInsuranceService &service = *m_service;
    run([&] { (service.*method)(header, sessionId, in..., error, flags.showInput, flags.showOutput, answer); });
    return {error.isEmpty(), error, true};
}

CallResult HealthInsuranceClient::deliveredList(const QString &nationalCode, const QString &fromDate,
                                                const QString &toDate, qint32 startRow, qint32 count, Flags flags,
                                                TFetchSamadCodeListForDeliveredPrescriptionResult &answer)
{
    return userCall(&HealthInsuranceService::FetchSamadCodeListForDeliveredPrescription, flags, answer, nationalCode,
                    fromDate, toDate, startRow, count);
}

CallResult HealthInsuranceClient::deliveredPrescription(const QString &checkCode, Flags flags,
                                                        TFetchPrescriptionDeliveredByCheckCodeResult &answer)
{
    return userCall(&HealthInsuranceService::FetchPrescriptionDeliveredByCheckCode, flags, answer, checkCode);
}

CallResult HealthInsuranceClient::deleteDelivered(const QString &checkCode, Flags flags, QString &answer)
{
    return userCall(&HealthInsuranceService::DeletePrescriptionDeliveredByCheckCode, flags, answer, checkCode);
}

CallResult HealthInsuranceClient::printDelivered(const QString &checkCode, Flags flags, QString &pdfFile)
{
    return userCall(&HealthInsuranceService::PrintPrescriptionDeliveredByCheckCode, flags, pdfFile, checkCode);
}

HealthInsuranceClient &healthInsuranceClient()
{
    static HealthInsuranceClient client(healthInsuranceService());
    return client;
}

void runOffThread(const std::function<void()> &call, std::shared_ptr<ServiceCallStop> stop,
                  QEventLoop::ProcessEventsFlags events)
{
    if (!stop)
        stop = std::make_shared<ServiceCallStop>();
    QEventLoop loop;
    QThread *worker = QThread::create([&call, stop] {
        const ServiceCallStop::Scope scope(stop.get());
        call();
    });
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, [stop] { stop->stop(serviceTimedOutText()); });
    timeout.start(serviceCallTimeoutMs());
    worker->start();
    // Painting and timers go on. The worker always comes back: once stopped, the stand-in
    // answers at once. It is waited for, as the call writes into the caller's records.
    loop.exec(events);
    worker->wait();
    delete worker;
}

} // namespace tarvan::insurers
