// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The social-security organisation's e-prescription service as the program reaches it:
// one operation per library call, in the library's argument order. TokenFetch takes Error,
// the credentials, the three call flags and the token out; every other operation takes
// Status, Error and Warning out, its inputs, the kept token, the three call flags and its
// result. Status 1 is success. Every field of the records is text, as the library gives
// it; the caller reads the numbers. The records keep the library's field names and list
// capacities; their byte layout is the library's business and is not reproduced.
#include "platform/service_answer_book.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace tarvan::social_security {

struct TTokenIN {
    QString username;
    QString password;
    QString softwareClientId;
    QString softwareClientSecret;
};

struct TTokenOut {
    QString token;
};

struct THeadPresc {
    QString HeadEprscId;
    QString prescDate;
    QString docId;
    QString docSpec;
    QString doctorFirstName;
    QString doctorLastName;
    QString doctorFullName;
    QString patientFirstName;
    QString patientLastName;
    QString custName;
    QString IsSpecialPatient;
    QString comments;
    QString RegStatus;
};

struct TGetHeadPrescsOut {
    static constexpr int Capacity = 100;
    qint32 Count = 0;
    QList<THeadPresc> Heads; // as many as the answer carried
};

// The drug record that the lines carry and the registration sends.
struct TDrugInfo {
    QString DrugCode;
    QString DrugName;
    QString DrugForm;
    QString RequestedCount;
    QString MaxDrugPrice;
    QString PhaDrugPrice;
    QString InsuranceStatus;
    QString IsInDoctorSpecialty;
    QString RequiresBarcodeInquiry;
    QString NeededToHaveFile;
    QString HospitalDrug;
    QString MaxAge;
    QString MaxCount;
    QString OtpNeeded;
    QString GovsubsidyPrice;
};

struct TPrescLine {
    QString HeadId;
    TDrugInfo DrugInfo;
    QString TotalNumber;
    QString AvailableCount;
    QString DrugInstruction;
};

struct TGetDetailsOfPrescOut {
    static constexpr int Capacity = 100;
    qint32 Count = 0;
    QList<TPrescLine> Lines; // as many as the answer carried
};

// The unit code of one pack, asked about before it is handed out.
struct TInquiryBarcodeIN {
    QString DrugCode;     // Barcode.DrugCode
    QString BarcodeCount; // Barcode.BarcodeCount
    QString Identifier;   // Barcode.Identifier
    QString HeadEprscId;
};

struct TPostPrescIN {
    static constexpr int Capacity = 100; // of drug lines and of unit codes alike
    QString ElectronicPrescHead;
    QList<TDrugInfo> DrugList;
    QString OtpCode;
    QString Extra;
    QStringList BarcodeList;
};

struct TPostPrescItem {
    QString DrugCode;
    QString UnitPhaItemPrice;
    QString UnitItemPrice;
    QString RequestedCount;
    QString Franshiz;
    QString ItemIsnotePatient;
    QString ItemsubsidyPrice;
    QString Withoutfranshiz;
    QString SumIsnotePatient;
};

struct TPostPrescOut {
    static constexpr int Capacity = 100;
    QString RequestId;
    QString RequestPrice;
    QString Regdate;
    QString PhaRequestPrice;
    QString IsNotePatient;
    QString CustServiceType;
    QString CustServiceName;
    QString TemporarySubmittingCode;
    qint32 Count = 0;
    QList<TPostPrescItem> Items; // as many as the answer carried
};

// One entry of the instruction and amount look-ups.
struct TCodeDesc {
    QString Code;
    QString Desc;
};

struct TCodeDescList {
    static constexpr int Capacity = 501;
    qint32 Count = 0;
    QList<TCodeDesc> Items;
};

using TGetDrugInstructionOut = TCodeDescList;
using TGetDrugAmountOut = TCodeDescList;

// The drug list's entries carry the first thirteen fields of the drug record.
struct TGetDrugListOut {
    static constexpr int Capacity = 5370;
    qint32 Count = 0;
    QList<TDrugInfo> Drugs;
};

struct TPatientProblem {
    QString Code;
    QString problemType;
    QString section;
    QString description;
    QString technicalInfo;
};

struct TPatientInfoOut {
    static constexpr int Capacity = 100;
    QString statusDesc;
    qint32 Count = 0; // problems used
    QList<TPatientProblem> problems;
    QString firstName;
    QString lastName;
    QString birthDate;
    QString trackingCode;
    QString hasHealthDeserve;
};

struct TNonElectronicLine {
    QString DrugCode;
    QString SrvQty;
    QString TimesAday;
    QString Dose;
    QString Repeat;
    QString DrugInstId;
};

struct TPostNonElectronicPrescIN {
    static constexpr int Capacity = 100;
    QString NationalCode;
    QString DocId;
    QString Mobile;
    QString BookletSerial;
    QString PrescDate;
    QList<TNonElectronicLine> Lines;
};

// Its entries are lines as GetDetailsOfPresc gives them (without the last two drug fields).
using TPostNonElectronicPrescOut = TGetDetailsOfPrescOut;

// The three call flags every call passes.
struct CallFlags {
    bool showInput = true;
    bool showOutput = true;
    bool testMode = false;
};

class SocialSecurityService
{
public:
    virtual ~SocialSecurityService() = default;

    virtual void TokenFetch(QString &error, const TTokenIN &tokenIn, bool showInput, bool showOutput, bool testMode,
                            TTokenOut &tokenOut) = 0;
    virtual void GetHeadPrescsAddTrackingCode(qint32 &status, QString &error, QString &warning,
                                              const QString &nationalCode, const QString &trackingCode,
                                              const QString &token, bool showInput, bool showOutput, bool testMode,
                                              TGetHeadPrescsOut &result) = 0;
    virtual void GetDetailsOfPresc(qint32 &status, QString &error, QString &warning, const QString &headEprscId,
                                   const QString &token, bool showInput, bool showOutput, bool testMode,
                                   TGetDetailsOfPrescOut &result) = 0;
    virtual void GetHeadPrescs(qint32 &status, QString &error, QString &warning, const QString &nationalCode,
                               const QString &token, bool showInput, bool showOutput, bool testMode,
                               TGetHeadPrescsOut &result) = 0;
    virtual void PostPresc(qint32 &status, QString &error, QString &warning, const TPostPrescIN &request,
                           const QString &token, bool showInput, bool showOutput, bool testMode,
                           TPostPrescOut &result) = 0;
    virtual void PostPrescWithWarnings(qint32 &status, QString &error, QString &warning,
                                       const QString &temporarySubmittingCode, const QString &token, bool showInput,
                                       bool showOutput, bool testMode, TPostPrescOut &result) = 0;
    virtual void InquiryBarcode(qint32 &status, QString &error, QString &warning, const TInquiryBarcodeIN &request,
                                const QString &token, bool showInput, bool showOutput, bool testMode,
                                QString &result) = 0;
    virtual void ReactivationBarcode(qint32 &status, QString &error, QString &warning, const QString &prescriptionId,
                                     const QString &token, bool showInput, bool showOutput, bool testMode,
                                     QString &result) = 0;
    virtual void PostReferedPresc(qint32 &status, QString &error, QString &warning, const QString &headEprscId,
                                  const QString &comment, const QString &token, bool showInput, bool showOutput,
                                  bool testMode, QString &result) = 0;
    virtual void PostNonElectronicPresc(qint32 &status, QString &error, QString &warning,
                                        const TPostNonElectronicPrescIN &request, const QString &token, bool showInput,
                                        bool showOutput, bool testMode, TPostNonElectronicPrescOut &result) = 0;
    virtual void RemovePresc(qint32 &status, QString &error, QString &warning, const QString &requestId,
                             const QString &token, bool showInput, bool showOutput, bool testMode,
                             QString &result) = 0;
    virtual void PatientInfo(qint32 &status, QString &error, QString &warning, const QString &nationalCode,
                             const QString &token, bool showInput, bool showOutput, bool testMode,
                             TPatientInfoOut &result) = 0;
    virtual void GetDrugInstruction(qint32 &status, QString &error, QString &warning, const QString &token,
                                    bool showInput, bool showOutput, bool testMode,
                                    TGetDrugInstructionOut &result) = 0;
    virtual void GetDrugAmount(qint32 &status, QString &error, QString &warning, const QString &token,
                               bool showInput, bool showOutput, bool testMode, TGetDrugAmountOut &result) = 0;
    virtual void GetDrugList(qint32 &status, QString &error, QString &warning, const QString &token, bool showInput,
                             bool showOutput, bool testMode, TGetDrugListOut &result) = 0;
    virtual void PostDrugOtp(qint32 &status, QString &error, QString &warning, const QString &patientMobile,
                             const QString &headId, const QString &token, bool showInput, bool showOutput,
                             bool testMode, QString &result) = 0;
};

// The local stand-in, the only implementation here: no insurer service is reached. It
// answers from the JSON data file named in the settings file ("socialSecurity/dataFile"),
// or from a script set by tests (platform/service_answer_book.h). Without either, every
// call is refused: Status 0 and an Error saying that no insurer service is configured.
//
// An answer holds "status" (1 when left out and no "error" is given, else 0), "error",
// "warning" and "result": the record's fields by their names; a list of heads is "Heads",
// of lines "Lines", each line with its drug record as "DrugInfo", and "Count" defaults to
// the list's length. The inputs are named NationalCode, TrackingCode, HeadEprscId and
// Token, and for TokenFetch username, password, softwareClientId, softwareClientSecret.
// The other operations name their inputs as the library does (PatientMobile, HeadId,
// RequestId, PrescriptionId, TemporarySubmittingCode, Comment); a record sent is given
// field by field (PostPresc: ElectronicPrescHead, OtpCode, Extra, DrugList as a list of
// drug records, BarcodeList as a list of texts; InquiryBarcode: DrugCode, BarcodeCount,
// Identifier, HeadEprscId; PostNonElectronicPresc: its head fields and Lines). A result
// that is one text is "result" as a text; the lists of a result are "Items" (line results,
// look-up entries), "Drugs" (the drug list), "problems" and "Lines".
class LocalSocialSecurityService final : public SocialSecurityService, private ServiceAnswerBook
{
public:
    LocalSocialSecurityService();
    ~LocalSocialSecurityService() override;

    using ServiceAnswerBook::setScript;
    using ServiceAnswerBook::calls;
    using ServiceAnswerBook::clearCalls;
    // True while the stand-in answers from a script or a data file.
    bool isStandIn() const;

    void TokenFetch(QString &error, const TTokenIN &tokenIn, bool showInput, bool showOutput, bool testMode,
                    TTokenOut &tokenOut) override;
    void GetHeadPrescsAddTrackingCode(qint32 &status, QString &error, QString &warning, const QString &nationalCode,
                                      const QString &trackingCode, const QString &token, bool showInput,
                                      bool showOutput, bool testMode, TGetHeadPrescsOut &result) override;
    void GetDetailsOfPresc(qint32 &status, QString &error, QString &warning, const QString &headEprscId,
                           const QString &token, bool showInput, bool showOutput, bool testMode,
                           TGetDetailsOfPrescOut &result) override;
    void GetHeadPrescs(qint32 &status, QString &error, QString &warning, const QString &nationalCode,
                       const QString &token, bool showInput, bool showOutput, bool testMode,
                       TGetHeadPrescsOut &result) override;
    void PostPresc(qint32 &status, QString &error, QString &warning, const TPostPrescIN &request, const QString &token,
                   bool showInput, bool showOutput, bool testMode, TPostPrescOut &result) override;
    void PostPrescWithWarnings(qint32 &status, QString &error, QString &warning, const QString &temporarySubmittingCode,
                               const QString &token, bool showInput, bool showOutput, bool testMode,
                               TPostPrescOut &result) override;
    void InquiryBarcode(qint32 &status, QString &error, QString &warning, const TInquiryBarcodeIN &request,
                        const QString &token, bool showInput, bool showOutput, bool testMode,
                        QString &result) override;
    void ReactivationBarcode(qint32 &status, QString &error, QString &warning, const QString &prescriptionId,
                             const QString &token, bool showInput, bool showOutput, bool testMode,
                             QString &result) override;
    void PostReferedPresc(qint32 &status, QString &error, QString &warning, const QString &headEprscId,
                          const QString &comment, const QString &token, bool showInput, bool showOutput,
                          bool testMode, QString &result) override;
    void PostNonElectronicPresc(qint32 &status, QString &error, QString &warning,
                                const TPostNonElectronicPrescIN &request, const QString &token, bool showInput,
                                bool showOutput, bool testMode, TPostNonElectronicPrescOut &result) override;
    void RemovePresc(qint32 &status, QString &error, QString &warning, const QString &requestId, const QString &token,
                     bool showInput, bool showOutput, bool testMode, QString &result) override;
    void PatientInfo(qint32 &status, QString &error, QString &warning, const QString &nationalCode,
                     const QString &token, bool showInput, bool showOutput, bool testMode,
                     TPatientInfoOut &result) override;
    void GetDrugInstruction(qint32 &status, QString &error, QString &warning, const QString &token, bool showInput,
                            bool showOutput, bool testMode, TGetDrugInstructionOut &result) override;
    void GetDrugAmount(qint32 &status, QString &error, QString &warning, const QString &token, bool showInput,
                       bool showOutput, bool testMode, TGetDrugAmountOut &result) override;
    void GetDrugList(qint32 &status, QString &error, QString &warning, const QString &token, bool showInput,
                     bool showOutput, bool testMode, TGetDrugListOut &result) override;
    void PostDrugOtp(qint32 &status, QString &error, QString &warning, const QString &patientMobile,
                     const QString &headId, const QString &token, bool showInput, bool showOutput, bool testMode,
                     QString &result) override;

private:
    template<typename Record>
    void call(const RecordedCall &call, qint32 &status, QString &error, QString &warning, Record &result);
};

// The program's one service (the stand-in). Calls may come from a worker thread.
std::shared_ptr<LocalSocialSecurityService> socialSecurityService();

namespace keys {
inline constexpr const char *DataFile = "socialSecurity/dataFile";
} // namespace keys

// The Error texts of the stand-in itself.
namespace service_texts {
inline const QString NotConfigured = QStringLiteral(u"هيچ سرويس تامين اجتماعي تنظيم نشده است");
inline const QString BadDataFile = QStringLiteral(u"فايل پاسخهاي سرويس تامين اجتماعي خوانده نشد");
inline const QString NoAnswer = QStringLiteral(u"سرويس تامين اجتماعي براي اين درخواست پاسخي ندارد");
inline const QString BadReply = QStringLiteral(u"پاسخ سرويس تامين اجتماعي نامعتبر است");
} // namespace service_texts

} // namespace tarvan::social_security
