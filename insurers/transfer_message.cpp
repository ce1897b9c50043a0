// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/transfer_message.h"

#include <QHash>

namespace tarvan::insurers {

namespace {

// One member: its name and its value already written.
QString member(const char *name, const QString &value)
{
    return QLatin1Char('"') + QLatin1String(name) + QStringLiteral("\":") + value;
}

QString object(const QStringList &members)
{
    return QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}');
}

QString number(qint64 value) { return QString::number(value); }

QString date(const QString &stored)
{
    return object({member("dateContent", jsonText(exchangeDate(stored))), member("dateCalendarType", number(0))});
}

QString money(Rials amount)
{
    return object({member("content", number(amount.value())), member("currencyCode", number(0))});
}

QString code(const QString &content, const QString &agency)
{
    return object({member("content", jsonText(content)), member("schemaAgency", jsonText(agency))});
}

QString words(const QString &content)
{
    return object({member("content", jsonText(content)), member("languageCode", number(0))});
}

// A quantity in its shortest decimal form: "2", "2.5".
QString count(Quantity quantity)
{
    QString text = quantity.toString();
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return object({member("content", text), member("unitCode", number(0))});
}

const QString ThreeTimesADay = QStringLiteral(u"سه بار در روز");
const QString Packaging = QStringLiteral(u"بسته بندي");

QString medication(const TransferHead &head, const TransferLine &line, const TransferInstallation &in)
{
    const QString accepted = object({
        member("genericCode", code(line.genericCode, QStringLiteral("Generic Code"))),
        member("frequencyUsage", words(ThreeTimesADay)),
        member("medicationCount", count(line.quantity)),
    });
    const QString costs = object({
        member("totalCost", money(line.total)),
        member("insuranceContribution", money(line.insurerShare)),
        member("patientContribution", money(line.insuredShare)),
        member("differenceOfInsuranceCoverAndPrice", money(Rials(0))),
        member("supplementaryContribution", money(Rials(0))),
        member("payableByPatient", money(line.insuredShare)),
    });
    const QString checkedOut = object({
        member("nationalDrugCode", code(line.genericCode, in.foodDrugAgency)),
        member("frequencyUsage", words(ThreeTimesADay)),
        member("deliveredMedicationCount", count(line.quantity)),
        member("medicationDeliverDate", date(head.date)),
        member("costs", costs),
    });
    return object({member("acceptedMedicationItemInfo", accepted), member("checkedOutMedicationItemInfo", checkedOut),
                   member("useSubstitutionMedication", QStringLiteral("false"))});
}

} // namespace

QString jsonText(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\b': out += QStringLiteral("\\b"); break;
        case '\f': out += QStringLiteral("\\f"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

int specialtyCode(const QString &specialty)
{
    static const QHash<QString, int> codes = {
        {QStringLiteral(u"عمومي"), 151212},
        {QStringLiteral(u"جراحي مغز و اعصاب"), 171176},
        {QStringLiteral(u"بيماريهاي نوزادان"), 171373},
        {QStringLiteral(u"بيماريهاي زنان و زايمان"), 171300},
        {QStringLiteral(u"جراحي عمومي"), 171250},
        {QStringLiteral(u"بيماريهاي مغز و اعصاب"), 171176},
        {QStringLiteral(u"روانپزشكي"), 171277},
        {QStringLiteral(u"بيماريهاي كودكان"), 171373},
        {QStringLiteral(u"جراحي استخوان ومفاصل"), 171108},
        {QStringLiteral(u"بيماريهاي گوش حلق و بيني"), 171378},
        {QStringLiteral(u"بيماريهاي چشم"), 171260},
        {QStringLiteral(u"بيماريهاي پوست"), 171165},
        {QStringLiteral(u"جراحي كليه مجاري ادراري و"), 171255},
        {QStringLiteral(u"بيماريهاي قلب و عروق"), 171174},
        {QStringLiteral(u"جراحي قلب و عروق"), 201254},
        {QStringLiteral(u"دندانپزشك"), 151275},
        {QStringLiteral(u"اورولوژي (جراحي كليه و مج"), 171255},
        {QStringLiteral(u"بيماريهاي عفوني وگرمسيري"), 171174},
        {QStringLiteral(u"ماما"), 111381},
        {QStringLiteral(u"بيماريهاي داخلي"), 171166},
    };
    return codes.value(specialty, 171166);
}

QString exchangeDate(const QString &stored)
{
    if (stored.trimmed().isEmpty())
        return {};
    return stored.mid(0, 4) + QLatin1Char('-') + stored.mid(5, 2) + QLatin1Char('-') + stored.mid(8, 2);
}

QString transferPayload(const TransferHead &head, const QList<TransferLine> &lines, const TransferSettings &settings,
                        const TransferInstallation &in)
{
    const QString origin = object({
        member("providerName", jsonText(in.providerName)),
        member("providerSoftwareVersion", jsonText(in.softwareVersion)),
        member("providerSoftwareUser", jsonText(in.softwareUser)),
    });
    const QString doctor = object({
        member("medicalCouncilCode", code(head.councilNumber, in.medicalCouncilAgency)),
        member("speciality", number(specialtyCode(head.specialty))),
    });
    const QString healthCenter = object({
        member("healthCenterId", QStringLiteral("null")),
        member("organizationType", number(4)),
        member("attendingDoctorInfo", doctor),
    });
    const QString admission = object({
        member("admissionDate", date(head.date)),
        member("admissionType", number(1)),
        member("healthCenterInfo", healthCenter),
    });
    // A selected plan always begins with a listed name; 0 stands for none.
    const QString insurance = object({
        member("insuranceNumber", code(head.insuredNumber, QString())),
        member("insuranceBookletExpirationDate", date(head.visitDate)),
        member("insuranceBookletPageNumber", number(head.bookletPage)),
        member("insuranceOrganizationCode", number(insurerCodeOf(head.plan).value_or(0))),
        member("haveSupplementaryInsurance", QStringLiteral("false")),
    });
    const QString costs = object({
        member("totalCost", money(head.total)),
        member("technicalCost", money(head.technicalFee)),
        member("discount", money(Rials(0))),
        member("otherExpense", object({member("titleOfMedicalExpenses", words(Packaging)),
                                       member("costOfMedicalExpenses", money(Rials(0)))})),
        member("tax", money(Rials(0))),
        member("payableByPatient", money(head.insuredShare)),
        member("automation", money(Rials(0))),
        member("subsidy", money(Rials(0))),
        member("internetConfirmation", money(Rials(0))),
    });
    QStringList medications;
    for (const TransferLine &line : lines)
        medications << medication(head, line, in);
    const QString pharmacy = object({
        member("pharmacyCode", code(settings.pharmacyCode, in.foodDrugAgency)),
        member("technicalDirectorInfo",
               object({member("tMedicalCouncilCode", code(settings.directorCode, in.medicalCouncilAgency)),
                       member("hasDeputy", QStringLiteral("false")), member("deputy", QStringLiteral("null"))})),
        member("pharmacistFounderInfo", code(settings.founderCode, in.civilRegistrationAgency)),
        member("dispenserInfo", code(settings.dispenserCode, in.civilRegistrationAgency)),
    });
    const QString body = object({
        member("originVo", origin),
        member("admissionInfo", admission),
        member("insuranceInfo", insurance),
        member("prescriptionCostInfo", costs),
        member("medicationsInfo", QLatin1Char('[') + medications.join(QLatin1Char(',')) + QLatin1Char(']')),
        member("combinationalMedicationsInfo", QStringLiteral("[]")),
        member("medicalEquipmentsInfo", QStringLiteral("[]")),
        member("patientInfo", QStringLiteral("{\"fullName\":{},\"patientId\":{},\"attendantId\":{}}")),
        member("pharmacyInfo", pharmacy),
        member("prescriptionDate", date(head.date)),
        member("therapyDuration", number(0)),
    });
    return member("payload", body);
}

QString plainIdentifier(const QDateTime &localTime)
{
    const QDate d = localTime.date();
    const QTime t = localTime.time();
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return QString::number(d.year()) + two(d.month()) + two(d.day()) + two(t.hour()) + two(t.minute())
           + two(t.second()) + QStringLiteral("%1").arg(t.msec(), 3, 10, QLatin1Char('0'));
}

QString transferEnvelope(const QString &payload, const QString &senderId, const QString &plainId,
                         const QString &encryptedId)
{
    QString oneLine = payload;
    oneLine.remove(QLatin1Char('\r'));
    oneLine.remove(QLatin1Char('\n'));
    const QStringList members = {
        oneLine,
        member("payloadClass", jsonText(QStringLiteral("hix.microserver.prescription.message.DispensedPrescriptionRequest"))),
        member("type", jsonText(QStringLiteral("ORDINARY"))),
        member("senderId", jsonText(senderId.trimmed())),
        member("plainId", jsonText(plainId)),
        member("encryptedId", jsonText(encryptedId)),
        member("receiverId", jsonText(QStringLiteral("42003001"))),
        member("service", jsonText(QStringLiteral("prescription"))),
        member("action", jsonText(QStringLiteral("savePrescription"))),
        member("version", jsonText(QStringLiteral("1.0.0"))),
        member("timeout", jsonText(QStringLiteral("30"))),
    };
    return object(members);
}

} // namespace tarvan::insurers
