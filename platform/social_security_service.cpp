// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/social_security_service.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tarvan::social_security {

namespace {

// Thrown while a result is read; the call then answers BadReply.
struct BadReply {
};

// Every field is text; a number in the data stands for its decimal text.
void text(const QJsonObject &o, const char *name, QString &out)
{
    const QJsonValue v = o.value(QLatin1String(name));
    if (v.isUndefined() || v.isNull())
        return;
    if (v.isString())
        out = v.toString();
    else if (v.isDouble())
        out = v.toVariant().toString();
    else
        throw BadReply{};
}

QJsonArray list(const QJsonObject &o, const char *name)
{
    const QJsonValue v = o.value(QLatin1String(name));
    if (v.isUndefined() || v.isNull())
        return {};
    if (!v.isArray())
        throw BadReply{};
    return v.toArray();
}

QJsonObject objectOf(const QJsonValue &v)
{
    if (!v.isObject())
        throw BadReply{};
    return v.toObject();
}

qint32 countOf(const QJsonObject &o, qsizetype listed)
{
    const QJsonValue v = o.value(QLatin1String("Count"));
    if (v.isUndefined() || v.isNull())
        return qint32(listed);
    if (!v.isDouble() || v.toDouble() != double(v.toInt()))
        throw BadReply{};
    return v.toInt();
}

void read(const QJsonObject &o, TTokenOut &r)
{
    text(o, "token", r.token);
}

void read(const QJsonObject &o, TGetHeadPrescsOut &r)
{
    const QJsonArray heads = list(o, "Heads");
    for (const QJsonValue &v : heads) {
        const QJsonObject h = objectOf(v);
        THeadPresc head;
        text(h, "HeadEprscId", head.HeadEprscId);
        text(h, "prescDate", head.prescDate);
        text(h, "docId", head.docId);
        text(h, "docSpec", head.docSpec);
        text(h, "doctorFirstName", head.doctorFirstName);
        text(h, "doctorLastName", head.doctorLastName);
        text(h, "doctorFullName", head.doctorFullName);
        text(h, "patientFirstName", head.patientFirstName);
        text(h, "patientLastName", head.patientLastName);
        text(h, "custName", head.custName);
        text(h, "IsSpecialPatient", head.IsSpecialPatient);
        text(h, "comments", head.comments);
        text(h, "RegStatus", head.RegStatus);
        r.Heads << head;
    }
    r.Count = countOf(o, heads.size());
}

void read(const QJsonObject &o, TDrugInfo &d)
{
    text(o, "DrugCode", d.DrugCode);
    text(o, "DrugName", d.DrugName);
    text(o, "DrugForm", d.DrugForm);
    text(o, "RequestedCount", d.RequestedCount);
    text(o, "MaxDrugPrice", d.MaxDrugPrice);
    text(o, "PhaDrugPrice", d.PhaDrugPrice);
    text(o, "InsuranceStatus", d.InsuranceStatus);
    text(o, "IsInDoctorSpecialty", d.IsInDoctorSpecialty);
    text(o, "RequiresBarcodeInquiry", d.RequiresBarcodeInquiry);
    text(o, "NeededToHaveFile", d.NeededToHaveFile);
    text(o, "HospitalDrug", d.HospitalDrug);
    text(o, "MaxAge", d.MaxAge);
    text(o, "MaxCount", d.MaxCount);
    text(o, "OtpNeeded", d.OtpNeeded);
    text(o, "GovsubsidyPrice", d.GovsubsidyPrice);
}

void read(const QJsonObject &o, TGetDetailsOfPrescOut &r)
{
    const QJsonArray lines = list(o, "Lines");
    for (const QJsonValue &v : lines) {
        const QJsonObject l = objectOf(v);
        TPrescLine line;
        text(l, "HeadId", line.HeadId);
        if (l.contains(QLatin1String("DrugInfo")))
            read(objectOf(l.value(QLatin1String("DrugInfo"))), line.DrugInfo);
        text(l, "TotalNumber", line.TotalNumber);
        text(l, "AvailableCount", line.AvailableCount);
        text(l, "DrugInstruction", line.DrugInstruction);
        r.Lines << line;
    }
    r.Count = countOf(o, lines.size());
}

void read(const QJsonObject &o, TPostPrescOut &r)
{
    text(o, "RequestId", r.RequestId);
    text(o, "RequestPrice", r.RequestPrice);
    text(o, "Regdate", r.Regdate);
    text(o, "PhaRequestPrice", r.PhaRequestPrice);
    text(o, "IsNotePatient", r.IsNotePatient);
    text(o, "CustServiceType", r.CustServiceType);
    text(o, "CustServiceName", r.CustServiceName);
    text(o, "TemporarySubmittingCode", r.TemporarySubmittingCode);
    const QJsonArray items = list(o, "Items");
    for (const QJsonValue &v : items) {
        const QJsonObject i = objectOf(v);
        TPostPrescItem item;
        text(i, "DrugCode", item.DrugCode);
        text(i, "UnitPhaItemPrice", item.UnitPhaItemPrice);
        text(i, "UnitItemPrice", item.UnitItemPrice);
        text(i, "RequestedCount", item.RequestedCount);
        text(i, "Franshiz", item.Franshiz);
        text(i, "ItemIsnotePatient", item.ItemIsnotePatient);
        text(i, "ItemsubsidyPrice", item.ItemsubsidyPrice);
        text(i, "Withoutfranshiz", item.Withoutfranshiz);
        text(i, "SumIsnotePatient", item.SumIsnotePatient);
        r.Items << item;
    }
    r.Count = countOf(o, items.size());
}

template<typename Lookup>
void readCodeDescs(const QJsonObject &o, Lookup &r)
{
    const QJsonArray items = list(o, "Items");
    for (const QJsonValue &v : items) {
        const QJsonObject i = objectOf(v);
        TCodeDesc entry;
        text(i, "Code", entry.Code);
        text(i, "Desc", entry.Desc);
        r.Items << entry;
    }
    r.Count = countOf(o, items.size());
}

void read(const QJsonObject &o, TGetDrugInstructionOut &r)
{
    readCodeDescs(o, r);
}

void read(const QJsonObject &o, TGetDrugAmountOut &r)
{
    readCodeDescs(o, r);
}

void read(const QJsonObject &o, TGetDrugListOut &r)
{
    const QJsonArray drugs = list(o, "Drugs");
    for (const QJsonValue &v : drugs) {
        TDrugInfo drug;
        read(objectOf(v), drug);
        r.Drugs << drug;
    }
    r.Count = countOf(o, drugs.size());
}

void read(const QJsonObject &o, TPatientInfoOut &r)
{
    text(o, "statusDesc", r.statusDesc);
    text(o, "firstName", r.firstName);
    text(o, "lastName", r.lastName);
    text(o, "birthDate", r.birthDate);
    text(o, "trackingCode", r.trackingCode);
    text(o, "hasHealthDeserve", r.hasHealthDeserve);
    const QJsonArray problems = list(o, "problems");
    for (const QJsonValue &v : problems) {
        const QJsonObject p = objectOf(v);
        TPatientProblem problem;
        text(p, "Code", problem.Code);
        text(p, "problemType", problem.problemType);
        text(p, "section", problem.section);
        text(p, "description", problem.description);
        text(p, "technicalInfo", problem.technicalInfo);
        r.problems << problem;
    }
    r.Count = countOf(o, problems.size());
}

void read(const QJsonObject &o, TPostNonElectronicPrescOut &r)
{
    TGetDetailsOfPrescOut lines;
    read(o, lines);
    r.Count = lines.Count;
    r.Lines = lines.Lines;
}

template<typename Record>
void readResult(const QJsonValue &v, Record &r)
{
    read(v.toObject(), r);
}

// An operation that answers with one text.
void readResult(const QJsonValue &v, QString &r)
{
    if (v.isUndefined() || v.isNull())
        return;
    if (!v.isString())
        throw BadReply{};
    r = v.toString();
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
    : m_book(QString::fromLatin1(keys::DataFile),
             {service_texts::NotConfigured, service_texts::BadDataFile, service_texts::NoAnswer})
{
}

LocalSocialSecurityService::~LocalSocialSecurityService() = default;

void LocalSocialSecurityService::setScript(const QByteArray &json)
{
    m_book.setScript(json);
}

QList<RecordedCall> LocalSocialSecurityService::calls() const
{
    return m_book.calls();
}

void LocalSocialSecurityService::clearCalls()
{
    m_book.clearCalls();
}

bool LocalSocialSecurityService::isStandIn() const
{
    return m_book.answering();
}

template<typename Record>
void LocalSocialSecurityService::call(const RecordedCall &call, qint32 &status, QString &error, QString &warning,
                                      Record &result)
{
    result = Record{};
    status = 0;
    warning.clear();
    const std::optional<QJsonObject> a = m_book.answer(call, error);
    if (!a)
        return;
    error = a->value(QStringLiteral("error")).toString();
    warning = a->value(QStringLiteral("warning")).toString();
    status = a->contains(QStringLiteral("status")) ? a->value(QStringLiteral("status")).toInt()
                                                    : (error.isEmpty() ? 1 : 0);
    try {
        readResult(a->value(QStringLiteral("result")), result);
    } catch (const BadReply &) {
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
    const QVariantMap inputs{{QStringLiteral("NationalCode"), nationalCode},
                             {QStringLiteral("TrackingCode"), trackingCode},
                             {QStringLiteral("Token"), token}};
    call(RecordedCall{QStringLiteral("GetHeadPrescsAddTrackingCode"), inputs, showInput, showOutput, testMode}, status,
         error, warning, result);
}

void LocalSocialSecurityService::GetDetailsOfPresc(qint32 &status, QString &error, QString &warning,
                                                   const QString &headEprscId, const QString &token, bool showInput,
                                                   bool showOutput, bool testMode, TGetDetailsOfPrescOut &result)
{
    const QVariantMap inputs{{QStringLiteral("HeadEprscId"), headEprscId}, {QStringLiteral("Token"), token}};
    call(RecordedCall{QStringLiteral("GetDetailsOfPresc"), inputs, showInput, showOutput, testMode}, status, error,
         warning, result);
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
