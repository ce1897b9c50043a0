// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/social_security_service.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tarvan::social_security {

namespace {

// Every field is text, and a number in the data stands for its decimal text; a field of
// another kind, or a count that is no whole number, is refused.
AnswerFields fieldsOf(const QJsonObject &o)
{
    return AnswerFields(o, AnswerFields::Kind::Strict, AnswerFields::NumberText::AsGiven);
}

void readSocial(const AnswerFields &o, TTokenOut &r)
{
    o.text("token", r.token);
}

void readSocial(const AnswerFields &h, THeadPresc &head)
{
    h.text("HeadEprscId", head.HeadEprscId);
    h.text("prescDate", head.prescDate);
    h.text("docId", head.docId);
    h.text("docSpec", head.docSpec);
    h.text("doctorFirstName", head.doctorFirstName);
    h.text("doctorLastName", head.doctorLastName);
    h.text("doctorFullName", head.doctorFullName);
    h.text("patientFirstName", head.patientFirstName);
    h.text("patientLastName", head.patientLastName);
    h.text("custName", head.custName);
    h.text("IsSpecialPatient", head.IsSpecialPatient);
    h.text("comments", head.comments);
    h.text("RegStatus", head.RegStatus);
}

void readSocial(const AnswerFields &o, TDrugInfo &d)
{
    o.text("DrugCode", d.DrugCode);
    o.text("DrugName", d.DrugName);
    o.text("DrugForm", d.DrugForm);
    o.text("RequestedCount", d.RequestedCount);
    o.text("MaxDrugPrice", d.MaxDrugPrice);
    o.text("PhaDrugPrice", d.PhaDrugPrice);
    o.text("InsuranceStatus", d.InsuranceStatus);
    o.text("IsInDoctorSpecialty", d.IsInDoctorSpecialty);
    o.text("RequiresBarcodeInquiry", d.RequiresBarcodeInquiry);
    o.text("NeededToHaveFile", d.NeededToHaveFile);
    o.text("HospitalDrug", d.HospitalDrug);
    o.text("MaxAge", d.MaxAge);
    o.text("MaxCount", d.MaxCount);
    o.text("OtpNeeded", d.OtpNeeded);
    o.text("GovsubsidyPrice", d.GovsubsidyPrice);
}

void readSocial(const AnswerFields &l, TPrescLine &line)
{
    l.text("HeadId", line.HeadId);
    if (l.json().contains(QLatin1String("DrugInfo")))
        readSocial(l.fieldsOf(l.value("DrugInfo")), line.DrugInfo);
    l.text("TotalNumber", line.TotalNumber);
    l.text("AvailableCount", line.AvailableCount);
    l.text("DrugInstruction", line.DrugInstruction);
}

void readSocial(const AnswerFields &i, TPostPrescItem &item)
{
    i.text("DrugCode", item.DrugCode);
    i.text("UnitPhaItemPrice", item.UnitPhaItemPrice);
    i.text("UnitItemPrice", item.UnitItemPrice);
    i.text("RequestedCount", item.RequestedCount);
    i.text("Franshiz", item.Franshiz);
    i.text("ItemIsnotePatient", item.ItemIsnotePatient);
    i.text("ItemsubsidyPrice", item.ItemsubsidyPrice);
    i.text("Withoutfranshiz", item.Withoutfranshiz);
    i.text("SumIsnotePatient", item.SumIsnotePatient);
}

void readSocial(const AnswerFields &i, TCodeDesc &entry)
{
    i.text("Code", entry.Code);
    i.text("Desc", entry.Desc);
}

void readSocial(const AnswerFields &p, TPatientProblem &problem)
{
    p.text("Code", problem.Code);
    p.text("problemType", problem.problemType);
    p.text("section", problem.section);
    p.text("description", problem.description);
    p.text("technicalInfo", problem.technicalInfo);
}

// A list of the answer and the count it reports ("Count", by default the list's length).
template<typename Entry>
void readCountedList(const AnswerFields &o, const char *name, QList<Entry> &list, qint32 &count)
{
    list = o.entries<Entry>(name, readSocial);
    count = o.count("Count", list.size());
}

void readSocial(const AnswerFields &o, TGetHeadPrescsOut &r)
{
    readCountedList(o, "Heads", r.Heads, r.Count);
}

void readSocial(const AnswerFields &o, TGetDetailsOfPrescOut &r)
{
    readCountedList(o, "Lines", r.Lines, r.Count);
}

void readSocial(const AnswerFields &o, TPostPrescOut &r)
{
    o.text("RequestId", r.RequestId);
    o.text("RequestPrice", r.RequestPrice);
    o.text("Regdate", r.Regdate);
    o.text("PhaRequestPrice", r.PhaRequestPrice);
    o.text("IsNotePatient", r.IsNotePatient);
    o.text("CustServiceType", r.CustServiceType);
    o.text("CustServiceName", r.CustServiceName);
    o.text("TemporarySubmittingCode", r.TemporarySubmittingCode);
    readCountedList(o, "Items", r.Items, r.Count);
}

void readSocial(const AnswerFields &o, TCodeDescList &r)
{
    readCountedList(o, "Items", r.Items, r.Count);
}

void readSocial(const AnswerFields &o, TGetDrugListOut &r)
{
    readCountedList(o, "Drugs", r.Drugs, r.Count);
}

void readSocial(const AnswerFields &o, TPatientInfoOut &r)
{
    o.text("statusDesc", r.statusDesc);
    o.text("firstName", r.firstName);
    o.text("lastName", r.lastName);
    o.text("birthDate", r.birthDate);
    o.text("trackingCode", r.trackingCode);
    o.text("hasHealthDeserve", r.hasHealthDeserve);
    readCountedList(o, "problems", r.problems, r.Count);
}

template<typename Record>
void readResult(const QJsonValue &v, Record &r)
{
    readSocial(fieldsOf(v.toObject()), r);
}

// An operation that answers with one text.
void readResult(const QJsonValue &v, QString &r)
{
    AnswerFields(QJsonObject{}).textOf(v, r);
}

QVariantMap drugInputs(const TDrugInfo &d)
{
    return {{QStringLiteral("DrugCode"), d.DrugCode},
            {QStringLiteral("DrugName"), d.DrugName},
            {QStringLiteral("DrugForm"), d.DrugForm},
            {QStringLiteral("RequestedCount"), d.RequestedCount},
            {QStringLiteral("MaxDrugPrice"), d.MaxDrugPrice},
            {QStringLiteral("PhaDrugPrice"), d.PhaDrugPrice},
            {QStringLiteral("InsuranceStatus"), d.InsuranceStatus},
            {QStringLiteral("IsInDoctorSpecialty"), d.IsInDoctorSpecialty},
            {QStringLiteral("RequiresBarcodeInquiry"), d.RequiresBarcodeInquiry},
            {QStringLiteral("NeededToHaveFile"), d.NeededToHaveFile},
            {QStringLiteral("HospitalDrug"), d.HospitalDrug},
            {QStringLiteral("MaxAge"), d.MaxAge},
            {QStringLiteral("MaxCount"), d.MaxCount},
            {QStringLiteral("OtpNeeded"), d.OtpNeeded},
            {QStringLiteral("GovsubsidyPrice"), d.GovsubsidyPrice}};
}

RecordedCall recorded(const char *operation, QVariantMap inputs, const QString &token, bool showInput,
                      bool showOutput, bool testMode)
{
    inputs.insert(QStringLiteral("Token"), token);
    return RecordedCall{QString::fromLatin1(operation), inputs, showInput, showOutput, testMode};
}

} // namespace

LocalSocialSecurityService::LocalSocialSecurityService()
    : ServiceAnswerBook(QString::fromLatin1(keys::DataFile),
                        {service_texts::NotConfigured, service_texts::BadDataFile, service_texts::NoAnswer})
{
}

LocalSocialSecurityService::~LocalSocialSecurityService() = default;

bool LocalSocialSecurityService::isStandIn() const
{
    return answering();
}

template<typename Record>
void LocalSocialSecurityService::call(const RecordedCall &call, qint32 &status, QString &error, QString &warning,
                                      Record &result)
{
    result = Record{};
    status = 0;
    warning.clear();
    const std::optional<QJsonObject> a = answer(call, error);
    if (!a)
        return;
    error = a->value(QStringLiteral("error")).toString();
    warning = a->value(QStringLiteral("warning")).toString();
    status = a->contains(QStringLiteral("status")) ? a->value(QStringLiteral("status")).toInt()
                                                    : (error.isEmpty() ? 1 : 0);
    try {
        readResult(a->value(QStringLiteral("result")), result);
    } catch (const BadAnswerField &) {
        result = Record{};
        status = 0;
        error = service_texts::BadReply;
    }
}

void LocalSocialSecurityService::TokenFetch(QString &error, const TTokenIN &tokenIn, bool showInput, bool showOutput,
                                            bool testMode, TTokenOut &tokenOut)
{
    const QVariantMap inputs{{QStringLiteral("username"), tokenIn.username},
                             {QStringLiteral("password"), tokenIn.password},
                             {QStringLiteral("softwareClientId"), tokenIn.softwareClientId},
                             {QStringLiteral("softwareClientSecret"), tokenIn.softwareClientSecret}};
    qint32 status = 0;
    QString warning;
    call(RecordedCall{QStringLiteral("TokenFetch"), inputs, showInput, showOutput, testMode}, status, error, warning,
         tokenOut);
    // TokenFetch has no Status: an Error is its only refusal.
    if (status != 1 && error.isEmpty())
        error = service_texts::BadReply;
}

void LocalSocialSecurityService::GetHeadPrescsAddTrackingCode(qint32 &status, QString &error, QString &warning,
                                                              const QString &nationalCode, const QString &trackingCode,
                                                              const QString &token, bool showInput, bool showOutput,
                                                              bool testMode, TGetHeadPrescsOut &result)
{
    call(recorded("GetHeadPrescsAddTrackingCode",
                  {{QStringLiteral("NationalCode"), nationalCode}, {QStringLiteral("TrackingCode"), trackingCode}},
                  token, showInput, showOutput, testMode),
         status, error, warning, result);
}

void LocalSocialSecurityService::GetDetailsOfPresc(qint32 &status, QString &error, QString &warning,
                                                   const QString &headEprscId, const QString &token, bool showInput,
                                                   bool showOutput, bool testMode, TGetDetailsOfPrescOut &result)
{
    call(recorded("GetDetailsOfPresc", {{QStringLiteral("HeadEprscId"), headEprscId}}, token, showInput, showOutput,
                  testMode),
         status, error, warning, result);
}

void LocalSocialSecurityService::GetHeadPrescs(qint32 &status, QString &error, QString &warning,
                                               const QString &nationalCode, const QString &token, bool showInput,
                                               bool showOutput, bool testMode, TGetHeadPrescsOut &result)
{
    call(recorded("GetHeadPrescs", {{QStringLiteral("NationalCode"), nationalCode}}, token, showInput, showOutput,
                  testMode),
         status, error, warning, result);
}

void LocalSocialSecurityService::PostPresc(qint32 &status, QString &error, QString &warning,
                                           const TPostPrescIN &request, const QString &token, bool showInput,
                                           bool showOutput, bool testMode, TPostPrescOut &result)
{
    QVariantList drugs;
    for (const TDrugInfo &d : request.DrugList)
        drugs << drugInputs(d);
    const QVariantMap inputs{{QStringLiteral("ElectronicPrescHead"), request.ElectronicPrescHead},
                             {QStringLiteral("DrugList"), drugs},
                             {QStringLiteral("OtpCode"), request.OtpCode},
                             {QStringLiteral("Extra"), request.Extra},
                             {QStringLiteral("BarcodeList"), request.BarcodeList}};
    call(recorded("PostPresc", inputs, token, showInput, showOutput, testMode), status, error, warning, result);
}

void LocalSocialSecurityService::PostPrescWithWarnings(qint32 &status, QString &error, QString &warning,
                                                       const QString &temporarySubmittingCode, const QString &token,
                                                       bool showInput, bool showOutput, bool testMode,
                                                       TPostPrescOut &result)
{
    call(recorded("PostPrescWithWarnings", {{QStringLiteral("TemporarySubmittingCode"), temporarySubmittingCode}},
                  token, showInput, showOutput, testMode),
         status, error, warning, result);
}

void LocalSocialSecurityService::InquiryBarcode(qint32 &status, QString &error, QString &warning,
                                                const TInquiryBarcodeIN &request, const QString &token,
                                                bool showInput, bool showOutput, bool testMode, QString &result)
{
    const QVariantMap inputs{{QStringLiteral("DrugCode"), request.DrugCode},
                             {QStringLiteral("BarcodeCount"), request.BarcodeCount},
                             {QStringLiteral("Identifier"), request.Identifier},
                             {QStringLiteral("HeadEprscId"), request.HeadEprscId}};
    call(recorded("InquiryBarcode", inputs, token, showInput, showOutput, testMode), status, error, warning, result);
}

void LocalSocialSecurityService::ReactivationBarcode(qint32 &status, QString &error, QString &warning,
                                                     const QString &prescriptionId, const QString &token,
                                                     bool showInput, bool showOutput, bool testMode, QString &result)
{
    call(recorded("ReactivationBarcode", {{QStringLiteral("PrescriptionId"), prescriptionId}}, token, showInput,
                  showOutput, testMode),
         status, error, warning, result);
}

void LocalSocialSecurityService::PostReferedPresc(qint32 &status, QString &error, QString &warning,
                                                  const QString &headEprscId, const QString &comment,
                                                  const QString &token, bool showInput, bool showOutput,
                                                  bool testMode, QString &result)
{
    call(recorded("PostReferedPresc",
                  {{QStringLiteral("HeadEprscId"), headEprscId}, {QStringLiteral("Comment"), comment}}, token,
                  showInput, showOutput, testMode),
         status, error, warning, result);
}

void LocalSocialSecurityService::PostNonElectronicPresc(qint32 &status, QString &error, QString &warning,
                                                        const TPostNonElectronicPrescIN &request,
                                                        const QString &token, bool showInput, bool showOutput,
                                                        bool testMode, TPostNonElectronicPrescOut &result)
{
    QVariantList lines;
    for (const TNonElectronicLine &l : request.Lines)
        lines << QVariantMap{{QStringLiteral("DrugCode"), l.DrugCode},     {QStringLiteral("SrvQty"), l.SrvQty},
                             {QStringLiteral("TimesAday"), l.TimesAday},   {QStringLiteral("Dose"), l.Dose},
                             {QStringLiteral("Repeat"), l.Repeat},         {QStringLiteral("DrugInstId"), l.DrugInstId}};
    const QVariantMap inputs{{QStringLiteral("NationalCode"), request.NationalCode},
                             {QStringLiteral("DocId"), request.DocId},
                             {QStringLiteral("Mobile"), request.Mobile},
                             {QStringLiteral("BookletSerial"), request.BookletSerial},
                             {QStringLiteral("PrescDate"), request.PrescDate},
                             {QStringLiteral("Lines"), lines}};
    call(recorded("PostNonElectronicPresc", inputs, token, showInput, showOutput, testMode), status, error, warning,
         result);
}

void LocalSocialSecurityService::RemovePresc(qint32 &status, QString &error, QString &warning,
                                             const QString &requestId, const QString &token, bool showInput,
                                             bool showOutput, bool testMode, QString &result)
{
    call(recorded("RemovePresc", {{QStringLiteral("RequestId"), requestId}}, token, showInput, showOutput, testMode),
         status, error, warning, result);
}

void LocalSocialSecurityService::PatientInfo(qint32 &status, QString &error, QString &warning,
                                             const QString &nationalCode, const QString &token, bool showInput,
                                             bool showOutput, bool testMode, TPatientInfoOut &result)
{
    call(recorded("PatientInfo", {{QStringLiteral("NationalCode"), nationalCode}}, token, showInput, showOutput,
                  testMode),
         status, error, warning, result);
}

void LocalSocialSecurityService::GetDrugInstruction(qint32 &status, QString &error, QString &warning,
                                                    const QString &token, bool showInput, bool showOutput,
                                                    bool testMode, TGetDrugInstructionOut &result)
{
    call(recorded("GetDrugInstruction", {}, token, showInput, showOutput, testMode), status, error, warning, result);
}

void LocalSocialSecurityService::GetDrugAmount(qint32 &status, QString &error, QString &warning, const QString &token,
                                               bool showInput, bool showOutput, bool testMode,
                                               TGetDrugAmountOut &result)
{
    call(recorded("GetDrugAmount", {}, token, showInput, showOutput, testMode), status, error, warning, result);
}

void LocalSocialSecurityService::GetDrugList(qint32 &status, QString &error, QString &warning, const QString &token,
                                             bool showInput, bool showOutput, bool testMode, TGetDrugListOut &result)
{
    call(recorded("GetDrugList", {}, token, showInput, showOutput, testMode), status, error, warning, result);
}

void LocalSocialSecurityService::PostDrugOtp(qint32 &status, QString &error, QString &warning,
                                             const QString &patientMobile, const QString &headId,
                                             const QString &token, bool showInput, bool showOutput, bool testMode,
                                             QString &result)
{
    call(recorded("PostDrugOtp",
                  {{QStringLiteral("PatientMobile"), patientMobile}, {QStringLiteral("HeadId"), headId}}, token,
                  showInput, showOutput, testMode),
         status, error, warning, result);
}

std::shared_ptr<LocalSocialSecurityService> socialSecurityService()
{
    static const std::shared_ptr<LocalSocialSecurityService> service = std::make_shared<LocalSocialSecurityService>();
    return service;
}

} // namespace tarvan::social_security
