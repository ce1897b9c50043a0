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

template<typename Call>
CallResult HealthInsuranceClient::sessionCall(const Call &call)
{
    QString error;
    const THeader header = m_header;
    const QString sessionId = m_user.sessionId;
    const QString citizenId = m_citizen.citizenSessionId;
    run([&] { call(*m_service, header, sessionId, citizenId, error); });
    return {error.isEmpty(), error, true};
}

CallResult HealthInsuranceClient::searchByGenericCode(const QString &genericCode, Flags flags,
                                                      TSearchIrcProductByGenericCodeResult &answer)
{
    return sessionCall([&](HealthInsuranceService &s, const THeader &h, const QString &sid, const QString &cid,
                           QString &error) {
        s.SearchIrcProductByGenericCode(h, sid, cid, genericCode, error, flags.showInput, flags.showOutput, answer);
    });
}

CallResult HealthInsuranceClient::quickSearchIrc(const QString &text, qint32 pageSize, Flags flags,
                                                 TQuickSearchIRCProduct &answer)
{
    return sessionCall([&](HealthInsuranceService &s, const THeader &h, const QString &sid, const QString &cid,
                           QString &error) {
        s.QuickSearchIRCProduct(h, sid, cid, text, pageSize, error, flags.showInput, flags.showOutput, answer);
    });
}

CallResult HealthInsuranceClient::quickSearchGeneric(const QString &text, qint32 pageSize, Flags flags,
                                                     TQuickSearchGenericProduct &answer)
{
    return sessionCall([&](HealthInsuranceService &s, const THeader &h, const QString &sid, const QString &cid,
                           QString &error) {
        s.QuickSearchGenericProduct(h, sid, cid, text, pageSize, error, flags.showInput, flags.showOutput, answer);
    });
}

CallResult HealthInsuranceClient::quickSearchCombination(const QString &text, const QString &kind, qint32 pageSize,
                                                         Flags flags, TQuickSearchCombinationResult &answer)
{
    return sessionCall([&](HealthInsuranceService &s, const THeader &h, const QString &sid, const QString &cid,
                           QString &error) {
        s.QuickSearchCombination(h, sid, cid, text, kind, pageSize, error, flags.showInput, flags.showOutput, answer);
    });
}

CallResult HealthInsuranceClient::genericCodeOfIrc(const QString &ircCode, Flags flags,
                                                   TFetchGenericCodeByIRCCodeResult &answer)
{
    return sessionCall([&](HealthInsuranceService &s, const THeader &h, const QString &sid, const QString &cid,
                           QString &error) {
        s.FetchGenericCodeByIRCCode(h, sid, cid, ircCode, error, flags.showInput, flags.showOutput, answer);
    });
}

CallResult HealthInsuranceClient::cofamily(const QString &genericCode, Flags flags,
                                           TFetchIrcCofamilyByGenericResult &answer)
{
    return sessionCall([&](HealthInsuranceService &s, const THeader &h, const QString &sid, const QString &cid,
                           QString &error) {
        s.FetchIrcCofamilyByGeneric(h, sid, cid, genericCode, error, flags.showInput, flags.showOutput, answer);
    });
}

CallResult HealthInsuranceClient::paperCheck(const QString &samadCode, const TSubInfoWrapper &line, Flags flags,
                                             TCheckSubscriptionPaperResult &answer)
{
    return sessionCall([&](HealthInsuranceService &s, const THeader &h, const QString &sid, const QString &cid,
                           QString &error) {
        s.CheckSubscriptionPaper(h, sid, cid, samadCode, line, error, flags.showInput, flags.showOutput, answer);
    });
}

CallResult HealthInsuranceClient::paperPriceCheck(const QString &samadCode, const QString &checkCode, qint32 price,
                                                  Flags flags, TCheckSubscriptionPaperResult &answer)
{
    return sessionCall([&](HealthInsuranceService &s, const THeader &h, const QString &sid, const QString &cid,
                           QString &error) {
        s.CheckSubscriptionPaperPrice(h, sid, cid, samadCode, checkCode, price, error, flags.showInput,
                                      flags.showOutput, answer);
    });
}

CallResult HealthInsuranceClient::deliverCheck(const TCheckSubscriptionDeliver &line, Flags flags,
                                               TCheckSubscriptionDeliverResult &answer)
{
    return sessionCall([&](HealthInsuranceService &s, const THeader &h, const QString &sid, const QString &cid,
                           QString &error) {
        s.CheckSubscriptionDeliver(h, sid, cid, line, error, flags.showInput, flags.showOutput, answer);
    });
}

CallResult HealthInsuranceClient::deliverPriceCheck(const QString &printCode, const QString &checkCode, qint32 price,
                                                    Flags flags, TCheckSubscriptionDeliverPriceResult &answer)
{
    return sessionCall([&](HealthInsuranceService &s, const THeader &h, const QString &sid, const QString &cid,
                           QString &error) {
        s.CheckSubscriptionDeliverPrice(h, sid, cid, printCode, checkCode, price, error, flags.showInput,
                                        flags.showOutput, answer);
    });
}

CallResult HealthInsuranceClient::inquireUid(const QString &checkCode, qint32 count, const QString &uid, Flags flags,
                                             TInquerySubscriptionByUidResult &answer)
{
    return sessionCall([&](HealthInsuranceService &s, const THeader &h, const QString &sid, const QString &cid,
                           QString &error) {
        s.InquerySubscriptionByUid(h, sid, cid, checkCode, count, uid, error, flags.showInput, flags.showOutput,
                                   answer);
    });
}

CallResult HealthInsuranceClient::confirmDeliver(const QString &printCode, const TDeliverPrescriptionByPrintCode &items,
                                                 Flags flags, TDeliverPrescriptionByPrintCodeResult &answer)
{
    return sessionCall([&](HealthInsuranceService &s, const THeader &h, const QString &sid, const QString &cid,
                           QString &error) {
        s.ConfirmDeliverPrescription(h, sid, cid, printCode, items, error, flags.showInput, flags.showOutput, answer);
    });
}

CallResult HealthInsuranceClient::deliverByPrintCode(const QString &printCode,
                                                     const TDeliverPrescriptionByPrintCode &items, Flags flags,
                                                     TDeliverPrescriptionByPrintCodeResult &answer)
{
    return sessionCall([&](HealthInsuranceService &s, const THeader &h, const QString &sid, const QString &cid,
                           QString &error) {
        s.DeliverPrescriptionByPrintCode(h, sid, cid, printCode, items, error, flags.showInput, flags.showOutput,
                                         answer);
    });
}

CallResult HealthInsuranceClient::confirmDeliverPaper(const QString &samadCode, const TDeliveredPrescriptions &items,
                                                      Flags flags, TDeliveredPrescriptionResult &answer)
{
    return sessionCall([&](HealthInsuranceService &s, const THeader &h, const QString &sid, const QString &cid,
                           QString &error) {
        s.ConfirmDeliverPrescriptionPaper(h, sid, cid, samadCode, items, error, flags.showInput, flags.showOutput,
                                          answer);
    });
}

CallResult HealthInsuranceClient::paperSamadCode(const TGeneratePaperSamadCode &input, Flags flags,
                                                 TGeneratePaperSamadCodeResult &answer)
{
    return sessionCall([&](HealthInsuranceService &s, const THeader &h, const QString &sid, const QString &cid,
                           QString &error) {
        s.GeneratePaperSamadCode(h, sid, cid, input, error, flags.showInput, flags.showOutput, answer);
    });
}

CallResult HealthInsuranceClient::reactivateUid(const QString &checkCode, qint32 count, const QString &uid,
                                                Flags flags, TReactiveSubscriptionByUidResult &answer)
{
    return sessionCall([&](HealthInsuranceService &s, const THeader &h, const QString &sid, const QString &cid,
                           QString &error) {
        s.ReactiveSubscriptionByUid(h, sid, cid, checkCode, count, uid, error, flags.showInput, flags.showOutput,
                                    answer);
    });
}

template<typename Call>
CallResult HealthInsuranceClient::userCall(const Call &call)
{
    QString error;
    const THeader header = m_header;
    const QString sessionId = m_user.sessionId;
    run([&] { call(*m_service, header, sessionId, error); });
    return {error.isEmpty(), error, true};
}

CallResult HealthInsuranceClient::deliveredList(const QString &nationalCode, const QString &fromDate,
                                                const QString &toDate, qint32 startRow, qint32 count, Flags flags,
                                                TFetchSamadCodeListForDeliveredPrescriptionResult &answer)
{
    return userCall([&](HealthInsuranceService &s, const THeader &h, const QString &sid, QString &error) {
        s.FetchSamadCodeListForDeliveredPrescription(h, sid, nationalCode, fromDate, toDate, startRow, count, error,
                                                     flags.showInput, flags.showOutput, answer);
    });
}

CallResult HealthInsuranceClient::deliveredPrescription(const QString &checkCode, Flags flags,
                                                        TFetchPrescriptionDeliveredByCheckCodeResult &answer)
{
    return userCall([&](HealthInsuranceService &s, const THeader &h, const QString &sid, QString &error) {
        s.FetchPrescriptionDeliveredByCheckCode(h, sid, checkCode, error, flags.showInput, flags.showOutput, answer);
    });
}

CallResult HealthInsuranceClient::deleteDelivered(const QString &checkCode, Flags flags, QString &answer)
{
    return userCall([&](HealthInsuranceService &s, const THeader &h, const QString &sid, QString &error) {
        s.DeletePrescriptionDeliveredByCheckCode(h, sid, checkCode, error, flags.showInput, flags.showOutput, answer);
    });
}

CallResult HealthInsuranceClient::printDelivered(const QString &checkCode, Flags flags, QString &pdfFile)
{
    return userCall([&](HealthInsuranceService &s, const THeader &h, const QString &sid, QString &error) {
        s.PrintPrescriptionDeliveredByCheckCode(h, sid, checkCode, error, flags.showInput, flags.showOutput, pdfFile);
    });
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
