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
class LocalSocialSecurityService final : public SocialSecurityService
{
public:
    LocalSocialSecurityService();
    ~LocalSocialSecurityService() override;

    void setScript(const QByteArray &json);
    QList<RecordedCall> calls() const;
    void clearCalls();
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

private:
    template<typename Record>
    void call(const RecordedCall &call, qint32 &status, QString &error, QString &warning, Record &result);

    ServiceAnswerBook m_book;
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
