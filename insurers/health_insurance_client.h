// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance session of the run: the four records every call shares (header,
// token, user session, citizen session) and the operations that obtain them. No widgets:
// the window shows what the results say. Each call runs through the runner, which the
// window sets to run it off the user-interface thread while a wait window holds the input.
#include "platform/health_insurance_service.h"
#include "platform/service_call_stop.h"

#include <QEventLoop>
#include <functional>
#include <memory>

namespace tarvan::insurers {

struct CallResult {
    bool ok = false;
    QString error;           // the service's Error, or the refusal of a bad input
    bool calledService = false;
};

class HealthInsuranceClient
{
public:
    using Runner = std::function<void(const std::function<void()> &call)>;

    explicit HealthInsuranceClient(std::shared_ptr<health_insurance::HealthInsuranceService> service);

    // How a blocking call is run; the default runs it on the calling thread.
    void setRunner(Runner runner);

    // The service answering is the local stand-in, not an insurer.
    bool servedByStandIn() const { return m_service->isStandIn(); }

    struct Flags {
        bool showInput = true;
        bool showOutput = true;
    };

    // TokenFetch. The answer replaces the kept token in any case; a success sets the header
    // to the terminal number, the token and the client address and description.
    CallResult token(const QString &terminal, const QString &user, const QString &password, const QString &clientIp,
                     const QString &clientInfo, Flags flags);
    // OpenUserSession with the kept header.
    CallResult userSession(const QString &user, const QString &password, Flags flags);
    // OpenCitizenSession with the kept header and session id.
    CallResult citizenSession(const QString &nationalCode, Flags flags);
    // PartnerInfo with the kept header and session ids.
    CallResult partnerInfo(const QString &councilNumber, const QString &visitDate, const QString &partnerType,
                           Flags flags);
    // FetchPrescriptionInfoByPrintCode with the kept header and session ids; the answer is
    // kept in any case (empty after a refusal).
    CallResult fetchPrescription(const QString &printCode, Flags flags);

    // The line checks, searches and unit-code inquiry, with the kept header and session ids.
    // Each returns the service's answer; the CallResult says whether it was given.
    CallResult searchByGenericCode(const QString &genericCode, Flags flags,
                                   health_insurance::TSearchIrcProductByGenericCodeResult &answer);
    CallResult quickSearchIrc(const QString &text, qint32 pageSize, Flags flags,
                              health_insurance::TQuickSearchIRCProduct &answer);
    CallResult quickSearchGeneric(const QString &text, qint32 pageSize, Flags flags,
                                  health_insurance::TQuickSearchGenericProduct &answer);
    CallResult quickSearchCombination(const QString &text, const QString &kind, qint32 pageSize, Flags flags,
                                      health_insurance::TQuickSearchCombinationResult &answer);
    CallResult genericCodeOfIrc(const QString &ircCode, Flags flags,
                                health_insurance::TFetchGenericCodeByIRCCodeResult &answer);
    CallResult cofamily(const QString &genericCode, Flags flags,
                        health_insurance::TFetchIrcCofamilyByGenericResult &answer);
    CallResult paperCheck(const QString &samadCode, const health_insurance::TSubInfoWrapper &line, Flags flags,
                          health_insurance::TCheckSubscriptionPaperResult &answer);
    CallResult paperPriceCheck(const QString &samadCode, const QString &checkCode, qint32 price, Flags flags,
                               health_insurance::TCheckSubscriptionPaperResult &answer);
    CallResult deliverCheck(const health_insurance::TCheckSubscriptionDeliver &line, Flags flags,
                            health_insurance::TCheckSubscriptionDeliverResult &answer);
    CallResult deliverPriceCheck(const QString &printCode, const QString &checkCode, qint32 price, Flags flags,
                                 health_insurance::TCheckSubscriptionDeliverPriceResult &answer);
    CallResult inquireUid(const QString &checkCode, qint32 count, const QString &uid, Flags flags,
                          health_insurance::TInquerySubscriptionByUidResult &answer);

    // The registrations, the paper Samad code and the reactivation of a unit code, with the
    // kept header and session ids.
    CallResult confirmDeliver(const QString &printCode, const health_insurance::TDeliverPrescriptionByPrintCode &items,
                              Flags flags, health_insurance::TDeliverPrescriptionByPrintCodeResult &answer);
    CallResult deliverByPrintCode(const QString &printCode,
                                  const health_insurance::TDeliverPrescriptionByPrintCode &items, Flags flags,
                                  health_insurance::TDeliverPrescriptionByPrintCodeResult &answer);
    CallResult confirmDeliverPaper(const QString &samadCode, const health_insurance::TDeliveredPrescriptions &items,
                                   Flags flags, health_insurance::TDeliveredPrescriptionResult &answer);
    CallResult paperSamadCode(const health_insurance::TGeneratePaperSamadCode &input, Flags flags,
                              health_insurance::TGeneratePaperSamadCodeResult &answer);
    CallResult reactivateUid(const QString &checkCode, qint32 count, const QString &uid, Flags flags,
                             health_insurance::TReactiveSubscriptionByUidResult &answer);
    // The delivered prescriptions, with the kept header and user session only.
    CallResult deliveredList(const QString &nationalCode, const QString &fromDate, const QString &toDate,
                             qint32 startRow, qint32 count, Flags flags,
                             health_insurance::TFetchSamadCodeListForDeliveredPrescriptionResult &answer);
    CallResult deliveredPrescription(const QString &checkCode, Flags flags,
                                     health_insurance::TFetchPrescriptionDeliveredByCheckCodeResult &answer);
    CallResult deleteDelivered(const QString &checkCode, Flags flags, QString &answer);
    CallResult printDelivered(const QString &checkCode, Flags flags, QString &pdfFile);

    const health_insurance::THeader &header() const { return m_header; }
    const health_insurance::TToken &tokenRecord() const { return m_token; }
    const health_insurance::TUserSession &userRecord() const { return m_user; }
    const health_insurance::TCitizenSession &citizenRecord() const { return m_citizen; }
    const health_insurance::TPartnerInfo &partnerRecord() const { return m_partners; }
    const health_insurance::TFetchPrescriptionInfoByPrintCodeResult &prescriptionRecord() const
    {
        return m_prescription;
    }

private:
    void run(const std::function<void()> &call);
    // Runs one of the service's calls that takes the header and both session ids, as they
    // are when the call starts, then `in`, and ends with the error, the flags and `answer`.
    template <typename Method, typename Answer, typename... In>
    CallResult sessionCall(Method method, Flags flags, Answer &answer, const In &...in);
    // The same for a call that takes the header and the user session id only.
    template <typename Method, typename Answer, typename... In>
    CallResult userCall(Method method, Flags flags, Answer &answer, const In &...in);

    std::shared_ptr<health_insurance::HealthInsuranceService> m_service;
    Runner m_runner;
    health_insurance::THeader m_header;
    health_insurance::TToken m_token;
    health_insurance::TUserSession m_user;
    health_insurance::TCitizenSession m_citizen;
    health_insurance::TPartnerInfo m_partners;
    health_insurance::TFetchPrescriptionInfoByPrintCodeResult m_prescription;
};

// The run's one session, over the program's service.
HealthInsuranceClient &healthInsuranceClient();

// The refusal of a text that is no whole number, as the service inputs need.
QString notWholeNumberText(const QString &text);

// Runs `call` on a worker thread and returns when it has ended; meanwhile the calling
// thread keeps painting and firing its timers and handles the events `events` lets through
// (by default user input waits until the call is over). At the service time-out the call's
// stop is stopped with the time-out's message, so that a stand-in gives its wait up and the
// call answers with that message; the caller may stop `stop` sooner (a cancel).
void runOffThread(const std::function<void()> &call, std::shared_ptr<ServiceCallStop> stop = {},
                  QEventLoop::ProcessEventsFlags events = QEventLoop::ExcludeUserInputEvents);

} // namespace tarvan::insurers
