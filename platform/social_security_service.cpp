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
        read(a->value(QStringLiteral("result")).toObject(), result);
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

std::shared_ptr<LocalSocialSecurityService> socialSecurityService()
{
    static const std::shared_ptr<LocalSocialSecurityService> service = std::make_shared<LocalSocialSecurityService>();
    return service;
}

} // namespace tarvan::social_security
