// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance organisation's e-prescription service as the program reaches it:
// one operation per library call, with the library's argument order (header, session ids,
// the inputs, Error, ShowInput, ShowOutput, Result). An empty Error means success. The
// records keep the library's field names and list capacities; their byte layout is the
// library's business and is not reproduced.
#include "platform/health_insurance_check_records.h"
#include "platform/health_insurance_delivery_records.h"
#include "platform/service_answer_book.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <memory>

namespace tarvan::health_insurance {

// Filled by a successful token request and passed to every later call.
struct THeader {
    qint32 terminal = 0;
    QString token;
    QString ClientIP;
    QString ClientInfo;
};

struct TToken {
    QString token;
};

struct ContractingPartyLicense {
    QString name;
    QString noMedicalSystem;
};

struct TUserSession {
    static constexpr int LicenceCapacity = 10;

    QString sessionId;
    QString accessNodes;
    qint64 GLN = 0;
    qint64 HIX = 0;
    QString LATITUDE;
    QString LONGITUDE;
    qint64 Asnad_ID = 0;
    QString Partner_Rank_FirstHalfYear96;
    QString siamCode;
    QString HDK_HasGenerateSamadCode;
    QString HDK_TwoStepVerification;
    QString HDK_IsOrderChangeable;
    QString HasOwnershipPart;
    qint32 RECIEPT_NO_DAYS = 0;
    QString Partner_Contract_Template_File;
    qint32 RECIEPT_NO_DAYS_2 = 0; // listed under "RECIEPT_NO_DAYS " a second time
    QString Prescription_Acce_Ex_Duration;
    QString HDK_PartnerType;
    QString Partner_Finance_Code;
    qint32 SANAPartnerType = 0;
    QString HDK_ServiceBlackList;
    QString HDK_OrderPartnerBlackList;
    qint64 userId = 0;
    QList<ContractingPartyLicense> licences; // at most LicenceCapacity
    QString cellPhone;
    QString fullName;
    QString gender;
    QString partnerName;
    QString partnerNN;
    qint32 partnerId = 0;
    qint32 cPartyId = 0;
    QString istwoStep;
};

struct TCitizenSession {
    QString citizenSessionId;
    QString coverage;        // any text means covered
    qint32 age = 0;
    qint32 householdCount = 0;
    QString gender;          // "M", "F"
    QString address;
    QString lastName;
    QString firstName;
    QString fundName;
    QString relation;        // "R", "C", "S", "T", "B", "F", "M", "O"
    QString headName;
    QString headNationalCode;
    QString postalCode;
    QString validityDate;    // yyyymmdd
    QString insurer;         // "I", "T", "B", "M"
    qint32 fundId = 0;
    QString referral;        // "true", "false"
    QString telephone;
    QString specialDisease;
    QString message;
};

struct PartnerEntry {
    QString name;
    QString lastName;
    QString cellphoneNumber;
    QString partnerType;
    QString contractPartyType;
    QString address;
    QString licenseType;
    qint32 nomedicalSystem = 0;
    qint32 partnerContractingPartyId = 0;
};

struct TPartnerInfo {
    static constexpr int EntryCapacity = 101;
    QList<PartnerEntry> entries; // at most EntryCapacity
};

// One delivery already made on a prescribed item.
struct SubscriptionDeliveredInfo {
    qint32 id = 0;
    QString description;
    qint32 serviceId = 0;
    double numberOfDelivered = 0;
    QString serviceDescription;
    QString serviceFullName;
    QString serviceInterfaceName;
    QString serviceGenericCode;
    QString serviceNationalNumber;
    QString serviceShortName;
    QString shape;
    qint32 ihioBasePrice = 0;
    QString consumption;
    double numberOfPeriod = 0;
    QString delivery;
    QString deliverDate;
};

// One prescribed item of a fetched prescription.
struct SubscriptionInfo {
    static constexpr int DeliveredCapacity = 100;

    QString description;
    double numberOfRequest = 0;
    QString serviceDescription;
    QString serviceFullName;
    QString serviceInterfaceName;
    QString serviceGenericCode;
    QString serviceNationalNumber;
    QString shape;
    qint32 combinationNumber = 0;
    QString serviceShortName;
    qint32 countOfReference = 0;
    qint32 typeId = 0;
    qint32 ihioBasePrice = 0;
    QString consumption;   // the frequency word
    QString amountPerDose;
    double numberOfPeriod = 0;
    QString status;
    QString checkCode;
    QList<SubscriptionDeliveredInfo> subscriptionDeliveredInfos; // at most DeliveredCapacity
};

struct TFetchPrescriptionInfoByPrintCodeResult {
    static constexpr int ItemCapacity = 100;

    QString creationDate;
    QString partnerName;
    QString partnerPhone;
    QString contractPartyName;
    qint32 noMedicalSystem = 0;
    QString licenseName;
    QString samadCode;
    qint32 typeId = 0;
    QList<SubscriptionInfo> subscriptionInfos; // at most ItemCapacity
};

class HealthInsuranceService
{
public:
    virtual ~HealthInsuranceService() = default;

    virtual void TokenFetch(qint32 terminal, const QString &user, const QString &password, QString &error,
                            bool showInput, bool showOutput, TToken &result) = 0;
    virtual void OpenUserSession(const THeader &header, const QString &user, const QString &password,
                                 QString &error, bool showInput, bool showOutput, TUserSession &result) = 0;
    virtual void OpenCitizenSession(const THeader &header, const QString &sessionId, const QString &nationalCode,
                                    QString &error, bool showInput, bool showOutput, TCitizenSession &result) = 0;
    virtual void PartnerInfo(const THeader &header, const QString &sessionId, const QString &citizenSessionId,
                             qint32 medicalCouncilNumber, qint32 visitDate, const QString &partnerType,
                             QString &error, bool showInput, bool showOutput, TPartnerInfo &result) = 0;
    virtual void FetchPrescriptionInfoByPrintCode(const THeader &header, const QString &sessionId,
                                                  const QString &citizenSessionId, const QString &printCode,
                                                  QString &error, bool showInput, bool showOutput,
                                                  TFetchPrescriptionInfoByPrintCodeResult &result) = 0;
    virtual void SearchIrcProductByGenericCode(const THeader &header, const QString &sessionId,
                                               const QString &citizenSessionId, const QString &genericCode,
                                               QString &error, bool showInput, bool showOutput,
                                               TSearchIrcProductByGenericCodeResult &result) = 0;
    virtual void QuickSearchIRCProduct(const THeader &header, const QString &sessionId,
                                       const QString &citizenSessionId, const QString &text, qint32 pageSize,
                                       QString &error, bool showInput, bool showOutput,
                                       TQuickSearchIRCProduct &result) = 0;
    virtual void QuickSearchGenericProduct(const THeader &header, const QString &sessionId,
                                           const QString &citizenSessionId, const QString &text, qint32 pageSize,
                                           QString &error, bool showInput, bool showOutput,
                                           TQuickSearchGenericProduct &result) = 0;
    // `kind`: "G" searches by generic code, "I" by IRC.
    virtual void QuickSearchCombination(const THeader &header, const QString &sessionId,
                                        const QString &citizenSessionId, const QString &text, const QString &kind,
                                        qint32 pageSize, QString &error, bool showInput, bool showOutput,
                                        TQuickSearchCombinationResult &result) = 0;
    virtual void FetchGenericCodeByIRCCode(const THeader &header, const QString &sessionId,
                                           const QString &citizenSessionId, const QString &ircCode, QString &error,
                                           bool showInput, bool showOutput, TFetchGenericCodeByIRCCodeResult &result) = 0;
    virtual void FetchIrcCofamilyByGeneric(const THeader &header, const QString &sessionId,
                                           const QString &citizenSessionId, const QString &genericCode,
                                           QString &error, bool showInput, bool showOutput,
                                           TFetchIrcCofamilyByGenericResult &result) = 0;
    virtual void CheckSubscriptionPaper(const THeader &header, const QString &sessionId,
                                        const QString &citizenSessionId, const QString &samadCode,
                                        const TSubInfoWrapper &line, QString &error, bool showInput, bool showOutput,
                                        TCheckSubscriptionPaperResult &result) = 0;
    virtual void CheckSubscriptionPaperPrice(const THeader &header, const QString &sessionId,
                                             const QString &citizenSessionId, const QString &samadCode,
                                             const QString &checkCode, qint32 price, QString &error, bool showInput,
                                             bool showOutput, TCheckSubscriptionPaperResult &result) = 0;
    virtual void CheckSubscriptionDeliver(const THeader &header, const QString &sessionId,
                                          const QString &citizenSessionId, const TCheckSubscriptionDeliver &line,
                                          QString &error, bool showInput, bool showOutput,
                                          TCheckSubscriptionDeliverResult &result) = 0;
    virtual void CheckSubscriptionDeliverPrice(const THeader &header, const QString &sessionId,
                                               const QString &citizenSessionId, const QString &printCode,
                                               const QString &checkCode, qint32 price, QString &error,
                                               bool showInput, bool showOutput,
                                               TCheckSubscriptionDeliverPriceResult &result) = 0;
    virtual void InquerySubscriptionByUid(const THeader &header, const QString &sessionId,
                                          const QString &citizenSessionId, const QString &checkCode, qint32 count,
                                          const QString &uid, QString &error, bool showInput, bool showOutput,
                                          TInquerySubscriptionByUidResult &result) = 0;
    // The registrations of a dispensed prescription, the paper Samad code, the
    // reactivation of a unit code, and the delivered prescriptions' list, view, print and
    // deletion. The last four take the header and the session id only.
    virtual void ConfirmDeliverPrescription(const THeader &header, const QString &sessionId,
                                            const QString &citizenSessionId, const QString &printCode,
                                            const TDeliverPrescriptionByPrintCode &items, QString &error,
                                            bool showInput, bool showOutput,
                                            TDeliverPrescriptionByPrintCodeResult &result) = 0;
    virtual void DeliverPrescriptionByPrintCode(const THeader &header, const QString &sessionId,
                                                const QString &citizenSessionId, const QString &printCode,
                                                const TDeliverPrescriptionByPrintCode &items, QString &error,
                                                bool showInput, bool showOutput,
                                                TDeliverPrescriptionByPrintCodeResult &result) = 0;
    virtual void ConfirmDeliverPrescriptionPaper(const THeader &header, const QString &sessionId,
                                                 const QString &citizenSessionId, const QString &samadCode,
                                                 const TDeliveredPrescriptions &items, QString &error, bool showInput,
                                                 bool showOutput, TDeliveredPrescriptionResult &result) = 0;
    virtual void GeneratePaperSamadCode(const THeader &header, const QString &sessionId,
                                        const QString &citizenSessionId, const TGeneratePaperSamadCode &input,
                                        QString &error, bool showInput, bool showOutput,
                                        TGeneratePaperSamadCodeResult &result) = 0;
    virtual void ReactiveSubscriptionByUid(const THeader &header, const QString &sessionId,
                                           const QString &citizenSessionId, const QString &checkCode, qint32 count,
                                           const QString &uid, QString &error, bool showInput, bool showOutput,
                                           TReactiveSubscriptionByUidResult &result) = 0;
    virtual void FetchSamadCodeListForDeliveredPrescription(const THeader &header, const QString &sessionId,
                                                            const QString &nationalCode, const QString &fromDate,
                                                            const QString &toDate, qint32 startRow, qint32 count,
                                                            QString &error, bool showInput, bool showOutput,
                                                            TFetchSamadCodeListForDeliveredPrescriptionResult &result) = 0;
    virtual void FetchPrescriptionDeliveredByCheckCode(const THeader &header, const QString &sessionId,
                                                       const QString &checkCode, QString &error, bool showInput,
                                                       bool showOutput,
                                                       TFetchPrescriptionDeliveredByCheckCodeResult &result) = 0;
    virtual void DeletePrescriptionDeliveredByCheckCode(const THeader &header, const QString &sessionId,
                                                        const QString &checkCode, QString &error, bool showInput,
                                                        bool showOutput, QString &result) = 0;
    // The result is the full name of the PDF file the service saved.
    virtual void PrintPrescriptionDeliveredByCheckCode(const THeader &header, const QString &sessionId,
                                                       const QString &checkCode, QString &error, bool showInput,
                                                       bool showOutput, QString &result) = 0;

    // True while no insurer service answers but a local stand-in: whatever it answers was
    // never asked of an insurer, and the window says so.
    virtual bool isStandIn() const { return false; }
};

// The local stand-in, the only implementation here: no insurer service is reached. It
// answers from a JSON data file named in the settings file ("healthInsurance/dataFile"),
// or from a script set by tests. Without either, every call answers an Error saying that
// no insurer service is configured.
//
// The data: an object with one member per operation name, each an ordered list of
// answers; a call takes the first answer whose "match" object (input name to value) fits
// its inputs, all of them or some. An answer holds "error" (text) or "result" (the
// record's fields by their names), and may hold "delayMs". The inputs are named
// Terminal, User, Password, NationalCode, MedicalCouncilNumber, VisitDate, PartnerType,
// PrintCode, GenericCode, IrcCode, Text, Kind, PageSize, SamadCode, CheckCode, Price, Count, Uid,
// the fields of a line's record by their names (Line.numberOfDelivery, ...; its lists as
// lists of texts), and Token, SessionId, CitizenSessionId for the session values the call carries.
// A result with more entries than its record holds, or a number field that is no whole
// number, is a bad reply: the call answers an Error and no result.
// The registrations name their item list Items (a list of texts "checkCode|uid:count,...").
// PrintPrescriptionDeliveredByCheckCode answers {"fileName": plain name, "content": text}:
// the stand-in saves that file into the folder of the setting "healthInsurance/pdfFolder"
// and returns its full name; {"path": text} returns the text as it is, saving nothing.
class LocalHealthInsuranceService final : public HealthInsuranceService, private ServiceAnswerBook
{
public:
    using Call = RecordedCall;

    LocalHealthInsuranceService();
    ~LocalHealthInsuranceService() override;

    // Tests: answers from this JSON text instead of the data file; an empty text goes back
    // to the data file. Clears the recorded calls.
    using ServiceAnswerBook::setScript;
    using ServiceAnswerBook::calls;
    using ServiceAnswerBook::clearCalls;

    void TokenFetch(qint32 terminal, const QString &user, const QString &password, QString &error, bool showInput,
                    bool showOutput, TToken &result) override;
    void OpenUserSession(const THeader &header, const QString &user, const QString &password, QString &error,
                         bool showInput, bool showOutput, TUserSession &result) override;
    void OpenCitizenSession(const THeader &header, const QString &sessionId, const QString &nationalCode,
                            QString &error, bool showInput, bool showOutput, TCitizenSession &result) override;
    void PartnerInfo(const THeader &header, const QString &sessionId, const QString &citizenSessionId,
                     qint32 medicalCouncilNumber, qint32 visitDate, const QString &partnerType, QString &error,
                     bool showInput, bool showOutput, TPartnerInfo &result) override;
    void FetchPrescriptionInfoByPrintCode(const THeader &header, const QString &sessionId,
                                          const QString &citizenSessionId, const QString &printCode, QString &error,
                                          bool showInput, bool showOutput,
                                          TFetchPrescriptionInfoByPrintCodeResult &result) override;
    void SearchIrcProductByGenericCode(const THeader &header, const QString &sessionId,
                                               const QString &citizenSessionId, const QString &genericCode,
                                               QString &error, bool showInput, bool showOutput,
                                               TSearchIrcProductByGenericCodeResult &result) override;
    void QuickSearchIRCProduct(const THeader &header, const QString &sessionId,
                                       const QString &citizenSessionId, const QString &text, qint32 pageSize,
                                       QString &error, bool showInput, bool showOutput,
                                       TQuickSearchIRCProduct &result) override;
    void QuickSearchGenericProduct(const THeader &header, const QString &sessionId,
                                           const QString &citizenSessionId, const QString &text, qint32 pageSize,
                                           QString &error, bool showInput, bool showOutput,
                                           TQuickSearchGenericProduct &result) override;
    void QuickSearchCombination(const THeader &header, const QString &sessionId, const QString &citizenSessionId,
                                const QString &text, const QString &kind, qint32 pageSize, QString &error,
                                bool showInput, bool showOutput, TQuickSearchCombinationResult &result) override;
    void FetchGenericCodeByIRCCode(const THeader &header, const QString &sessionId,
                                           const QString &citizenSessionId, const QString &ircCode, QString &error,
                                           bool showInput, bool showOutput, TFetchGenericCodeByIRCCodeResult &result) override;
    void FetchIrcCofamilyByGeneric(const THeader &header, const QString &sessionId,
                                           const QString &citizenSessionId, const QString &genericCode,
                                           QString &error, bool showInput, bool showOutput,
                                           TFetchIrcCofamilyByGenericResult &result) override;
    void CheckSubscriptionPaper(const THeader &header, const QString &sessionId,
                                        const QString &citizenSessionId, const QString &samadCode,
                                        const TSubInfoWrapper &line, QString &error, bool showInput, bool showOutput,
                                        TCheckSubscriptionPaperResult &result) override;
    void CheckSubscriptionPaperPrice(const THeader &header, const QString &sessionId,
                                             const QString &citizenSessionId, const QString &samadCode,
                                             const QString &checkCode, qint32 price, QString &error, bool showInput,
                                             bool showOutput, TCheckSubscriptionPaperResult &result) override;
    void CheckSubscriptionDeliver(const THeader &header, const QString &sessionId,
                                          const QString &citizenSessionId, const TCheckSubscriptionDeliver &line,
                                          QString &error, bool showInput, bool showOutput,
                                          TCheckSubscriptionDeliverResult &result) override;
    void CheckSubscriptionDeliverPrice(const THeader &header, const QString &sessionId,
                                               const QString &citizenSessionId, const QString &printCode,
                                               const QString &checkCode, qint32 price, QString &error,
                                               bool showInput, bool showOutput,
                                               TCheckSubscriptionDeliverPriceResult &result) override;
    void InquerySubscriptionByUid(const THeader &header, const QString &sessionId,
                                          const QString &citizenSessionId, const QString &checkCode, qint32 count,
                                          const QString &uid, QString &error, bool showInput, bool showOutput,
                                          TInquerySubscriptionByUidResult &result) override;
    void ConfirmDeliverPrescription(const THeader &header, const QString &sessionId,
                                            const QString &citizenSessionId, const QString &printCode,
                                            const TDeliverPrescriptionByPrintCode &items, QString &error,
                                            bool showInput, bool showOutput,
                                            TDeliverPrescriptionByPrintCodeResult &result) override;
    void DeliverPrescriptionByPrintCode(const THeader &header, const QString &sessionId,
                                                const QString &citizenSessionId, const QString &printCode,
                                                const TDeliverPrescriptionByPrintCode &items, QString &error,
                                                bool showInput, bool showOutput,
                                                TDeliverPrescriptionByPrintCodeResult &result) override;
    void ConfirmDeliverPrescriptionPaper(const THeader &header, const QString &sessionId,
                                                 const QString &citizenSessionId, const QString &samadCode,
                                                 const TDeliveredPrescriptions &items, QString &error, bool showInput,
                                                 bool showOutput, TDeliveredPrescriptionResult &result) override;
    void GeneratePaperSamadCode(const THeader &header, const QString &sessionId,
                                        const QString &citizenSessionId, const TGeneratePaperSamadCode &input,
                                        QString &error, bool showInput, bool showOutput,
                                        TGeneratePaperSamadCodeResult &result) override;
    void ReactiveSubscriptionByUid(const THeader &header, const QString &sessionId,
                                           const QString &citizenSessionId, const QString &checkCode, qint32 count,
                                           const QString &uid, QString &error, bool showInput, bool showOutput,
                                           TReactiveSubscriptionByUidResult &result) override;
    void FetchSamadCodeListForDeliveredPrescription(const THeader &header, const QString &sessionId,
                                                            const QString &nationalCode, const QString &fromDate,
                                                            const QString &toDate, qint32 startRow, qint32 count,
                                                            QString &error, bool showInput, bool showOutput,
                                                            TFetchSamadCodeListForDeliveredPrescriptionResult &result) override;
    void FetchPrescriptionDeliveredByCheckCode(const THeader &header, const QString &sessionId,
                                                       const QString &checkCode, QString &error, bool showInput,
                                                       bool showOutput,
                                                       TFetchPrescriptionDeliveredByCheckCodeResult &result) override;
    void DeletePrescriptionDeliveredByCheckCode(const THeader &header, const QString &sessionId,
                                                        const QString &checkCode, QString &error, bool showInput,
                                                        bool showOutput, QString &result) override;
    void PrintPrescriptionDeliveredByCheckCode(const THeader &header, const QString &sessionId,
                                                       const QString &checkCode, QString &error, bool showInput,
                                                       bool showOutput, QString &result) override;
    bool isStandIn() const override { return true; }

private:
    template<typename Record>
    void call(const QString &operation, const QVariantMap &inputs, bool showInput, bool showOutput, QString &error,
              Record &result);
};

// The program's one service (the stand-in). Calls may come from a worker thread.
std::shared_ptr<LocalHealthInsuranceService> healthInsuranceService();

namespace keys {
inline constexpr const char *DataFile = "healthInsurance/dataFile";
// The folder the service saves the PDF files of registered prescriptions into.
inline constexpr const char *PdfFolder = "healthInsurance/pdfFolder";
} // namespace keys

// The folder of the PDF files: the setting's, else the program's folder in the user's
// documents (userDocumentsFolder()).
QString pdfFolderSetting();

// The Error texts of the stand-in itself.
namespace service_texts {
inline const QString NotConfigured = QStringLiteral(u"هيچ سرويس بيمه سلامت تنظيم نشده است");
inline const QString BadDataFile = QStringLiteral(u"فايل پاسخهاي سرويس بيمه سلامت خوانده نشد");
inline const QString NoAnswer = QStringLiteral(u"سرويس بيمه سلامت براي اين درخواست پاسخي ندارد");
inline const QString BadReply = QStringLiteral(u"پاسخ سرويس بيمه سلامت نامعتبر است");
inline const QString PdfNotSaved = QStringLiteral(u"فايل PDF نسخه در پوشه فايلهاي PDF ذخيره نشد");
} // namespace service_texts

// What the window shows while the stand-in answers.
inline const QString StandInNotice =
    QStringLiteral(u"سرويس بيمه سلامت وصل نيست: پاسخ ها را برنامه آزمايشي محلي مي دهد و هيچ درخواستي به بيمه نمي رسد.");

} // namespace tarvan::health_insurance
