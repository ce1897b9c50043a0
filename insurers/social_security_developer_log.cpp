// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/social_security_developer_log.h"

#include "db/database.h"
#include "insurers/social_security_registration.h"
#include "insurers/social_security_unit_codes.h"

#include <QSqlQuery>
#include <algorithm>

namespace tarvan::insurers {

using namespace social_security;

namespace {

const QString Separator = QStringLiteral("---------------------------------");

QString tooMany(int capacity)
{
    return QStringLiteral(u"پاسخ سرويس تامين اجتماعي نامعتبر است: بيش از %1 رديف دارد").arg(capacity);
}

// The numbered lines of one entry: "i : label value".
class EntryLines
{
public:
    EntryLines(QStringList &out, int index) : m_out(out), m_prefix(QString::number(index) + QStringLiteral(" : ")) {}
    EntryLines &add(const char *label, const QString &value) { return add(QString::fromLatin1(label), value); }
    EntryLines &add(const QString &label, const QString &value)
    {
        m_out << m_prefix + label + value;
        return *this;
    }

private:
    QStringList &m_out;
    QString m_prefix;
};

// The entries used of a list: Count, no more than the list carried.
template<typename List>
int used(qint32 count, const List &list)
{
    return int(std::clamp<qsizetype>(count, 0, list.size()));
}

template<typename Entries, typename Write>
QString listLog(qint32 count, const Entries &entries, int capacity, const SocialReply &reply, Write write)
{
    if (count > capacity || entries.size() > capacity)
        return tooMany(capacity);
    QStringList out;
    for (int i = 0; i < used(count, entries); ++i) {
        EntryLines lines(out, i);
        write(lines, entries.at(i));
        out << Separator;
    }
    out << statusLines(reply);
    return out.join(QLatin1Char('\n'));
}

void writeCodeDesc(EntryLines &lines, const TCodeDesc &e)
{
    lines.add("Code:", e.Code).add("Desc:", e.Desc);
}

void writeDrugFields(EntryLines &lines, const TDrugInfo &d, bool qualified)
{
    const auto label = [qualified](const char *name) {
        return QString::fromLatin1(name) + (qualified ? QStringLiteral(".DrugInfo:") : QStringLiteral(":"));
    };
    lines.add(label("DrugCode"), d.DrugCode)
        .add(label("DrugName"), d.DrugName)
        .add(label("DrugForm"), d.DrugForm)
        .add(label("RequestedCount"), d.RequestedCount)
        .add(label("MaxDrugPrice"), d.MaxDrugPrice)
        .add(label("PhaDrugPrice"), d.PhaDrugPrice)
        .add(label("InsuranceStatus"), d.InsuranceStatus)
        .add(label("IsInDoctorSpecialty"), d.IsInDoctorSpecialty)
        .add(label("RequiresBarcodeInquiry"), d.RequiresBarcodeInquiry)
        .add(label("NeededToHaveFile"), d.NeededToHaveFile)
        .add(label("HospitalDrug"), d.HospitalDrug)
        .add(label("MaxAge"), d.MaxAge)
        .add(label("MaxCount"), d.MaxCount);
}

void writePrescLine(EntryLines &lines, const TPrescLine &l)
{
    lines.add("HeadId:", l.HeadId);
    writeDrugFields(lines, l.DrugInfo, true);
    lines.add("TotalNumber:", l.TotalNumber).add("AvailableCount:", l.AvailableCount).add("DrugInstruction:",
                                                                                           l.DrugInstruction);
}

} // namespace

QString drugInstructionLog(const TGetDrugInstructionOut &answer, const SocialReply &reply)
{
    return listLog(answer.Count, answer.Items, TGetDrugInstructionOut::Capacity, reply, writeCodeDesc);
}

QString drugAmountLog(const TGetDrugAmountOut &answer, const SocialReply &reply)
{
    return listLog(answer.Count, answer.Items, TGetDrugAmountOut::Capacity, reply, writeCodeDesc);
}

QString drugListLog(const TGetDrugListOut &answer, const SocialReply &reply)
{
    return listLog(answer.Count, answer.Drugs, TGetDrugListOut::Capacity, reply,
                   [](EntryLines &lines, const TDrugInfo &d) { writeDrugFields(lines, d, false); });
}

QString patientInfoLog(const TPatientInfoOut &answer, const SocialReply &reply)
{
    if (answer.Count > TPatientInfoOut::Capacity || answer.problems.size() > TPatientInfoOut::Capacity)
        return tooMany(TPatientInfoOut::Capacity);
    QStringList out;
    if (reply.granted()) {
        out << QStringLiteral("statusDesc:") + answer.statusDesc << QStringLiteral("firstName:") + answer.firstName
            << QStringLiteral("lastName:") + answer.lastName << QStringLiteral("birthDate:") + answer.birthDate
            << QStringLiteral("trackingCode:") + answer.trackingCode
            << QStringLiteral("hasHealthDeserve:") + answer.hasHealthDeserve << Separator;
    } else {
        for (int i = 0; i < used(answer.Count, answer.problems); ++i) {
            const TPatientProblem &p = answer.problems.at(i);
            EntryLines(out, i)
                .add("Code:", p.Code)
                .add("problemType:", p.problemType)
                .add("section:", p.section)
                .add("description:", p.description)
                .add("technicalInfo:", p.technicalInfo);
            out << Separator;
        }
    }
    out << statusLines(reply);
    return out.join(QLatin1Char('\n'));
}

QString paperPrescriptionLog(const TPostNonElectronicPrescOut &answer, const SocialReply &reply)
{
    if (!reply.granted())
        return statusLines(reply).join(QLatin1Char('\n'));
    return listLog(answer.Count, answer.Lines, TPostNonElectronicPrescOut::Capacity, reply, writePrescLine);
}

QString headsLog(const TGetHeadPrescsOut &answer, const SocialReply &reply)
{
    return listLog(answer.Count, answer.Heads, TGetHeadPrescsOut::Capacity, reply,
                   [](EntryLines &lines, const THeadPresc &h) {
                       lines.add("HeadEprscId:", h.HeadEprscId)
                           .add("prescDate:", h.prescDate)
                           .add("docId:", h.docId)
                           .add("docSpec:", h.docSpec)
                           .add("doctorFirstName:", h.doctorFirstName)
                           .add("doctorLastName:", h.doctorLastName)
                           .add("doctorFullName:", h.doctorFullName)
                           .add("patientFirstName:", h.patientFirstName)
                           .add("patientLastName:", h.patientLastName)
                           .add("custName:", h.custName)
                           .add("IsSpecialPatient:", h.IsSpecialPatient)
                           .add("comments:", h.comments)
                           .add("RegStatus:", h.RegStatus);
                   });
}

QString detailsLog(const TGetDetailsOfPrescOut &answer, const SocialReply &reply)
{
    return listLog(answer.Count, answer.Lines, TGetDetailsOfPrescOut::Capacity, reply, writePrescLine);
}

QString registrationLog(const TPostPrescOut &answer, const SocialReply &reply)
{
    if (answer.Count > TPostPrescOut::Capacity || answer.Items.size() > TPostPrescOut::Capacity)
        return tooMany(TPostPrescOut::Capacity);
    QStringList out = registrationHeadLines(answer);
    out << QStringLiteral("TemporarySubmittingCode:") + answer.TemporarySubmittingCode;
    for (int i = 0; i < used(answer.Count, answer.Items); ++i)
        out << lineResultLines(i, answer.Items.at(i));
    out << statusLines(reply);
    return out.join(QLatin1Char('\n'));
}

TPostNonElectronicPrescIN testPaperPrescription()
{
    TPostNonElectronicPrescIN request;
    request.NationalCode = QStringLiteral("0012345678");
    request.DocId = QStringLiteral("0000012345");
    request.Mobile = QStringLiteral("09120000000");
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"DrugCode\", \"SrvQty\", \"TimesAday\", \"Dose\", \"Repeat\", "
                                          "\"DrugInstId\" FROM \"TBL_PostNonElectronicPresc\" ORDER BY \"PRIMAR\""));
    const auto text = [&q](int i) { return q.value(i).isNull() ? QString() : q.value(i).toString(); };
    while (q.next())
        request.Lines << TNonElectronicLine{text(0), text(1), text(2), text(3), text(4), text(5)};
    return request;
}

} // namespace tarvan::insurers
