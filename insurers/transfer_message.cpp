// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/transfer_message.h"

#include <QHash>

namespace tarvan::insurers {

namespace {

// One member: its name and its value already written.
QString jsonMember(const char *name, const QString &value)
{
    return QLatin1Char('"') + QLatin1String(name) + QStringLiteral("\":") + value;
}

QString object(const QStringList &members)
{
    return QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}');
}

QString number(qint64 value) { return QString::number(value); }

QString jsonDate(const QString &stored)
{
    return object(
        {jsonMember("dateContent", jsonText(exchangeDate(stored))), jsonMember("dateCalendarType", number(0))});
}

QString money(Rials amount)
{
    return object({jsonMember("content", number(amount.value())), jsonMember("currencyCode", number(0))});
}

QString code(const QString &content, const QString &agency)
{
    return object({jsonMember("content", jsonText(content)), jsonMember("schemaAgency", jsonText(agency))});
}

QString words(const QString &content)
{
    return object({jsonMember("content", jsonText(content)), jsonMember("languageCode", number(0))});
}

// A quantity in its shortest decimal form: "2", "2.5".
QString jsonCount(Quantity quantity)
{
    QString text = quantity.toString();
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return object({jsonMember("content", text), jsonMember("unitCode", number(0))});
}

const QString ThreeTimesADay = QStringLiteral(u"سه بار در روز");
const QString Packaging = QStringLiteral(u"بسته بندي");

QString medication(const TransferHead &head, const TransferLine &line, const TransferInstallation &in)
{
    const QString accepted = object({
        jsonMember("genericCode", code(line.genericCode, QStringLiteral("Generic Code"))),
        jsonMember("frequencyUsage", words(ThreeTimesADay)),
        jsonMember("medicationCount", jsonCount(line.quantity)),
    });
    const QString costs = object({
        jsonMember("totalCost", money(line.total)),
        jsonMember("insuranceContribution", money(line.insurerShare)),
        jsonMember("patientContribution", money(line.insuredShare)),
        jsonMember("differenceOfInsuranceCoverAndPrice", money(Rials(0))),
        jsonMember("supplementaryContribution", money(Rials(0))),
        jsonMember("payableByPatient", money(line.insuredShare)),
    });
    const QString checkedOut = object({
        jsonMember("nationalDrugCode", code(line.genericCode, in.foodDrugAgency)),
        jsonMember("frequencyUsage", words(ThreeTimesADay)),
        jsonMember("deliveredMedicationCount", jsonCount(line.quantity)),
        jsonMember("medicationDeliverDate", jsonDate(head.date)),
        jsonMember("costs", costs),
    });
    return object({jsonMember("acceptedMedicationItemInfo", accepted),
                   jsonMember("checkedOutMedicationItemInfo", checkedOut),
                   jsonMember("useSubstitutionMedication", QStringLiteral("false"))});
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
        jsonMember("providerName", jsonText(in.providerName)),
        jsonMember("providerSoftwareVersion", jsonText(in.softwareVersion)),
        jsonMember("providerSoftwareUser", jsonText(in.softwareUser)),
    });
    const QString doctor = object({
        jsonMember("medicalCouncilCode", code(head.councilNumber, in.medicalCouncilAgency)),
        jsonMember("speciality", number(specialtyCode(head.specialty))),
    });
    const QString healthCenter = object({
        jsonMember("healthCenterId", QStringLiteral("null")),
        jsonMember("organizationType", number(4)),
        jsonMember("attendingDoctorInfo", doctor),
    });
    const QString admission = object({
        jsonMember("admissionDate", jsonDate(head.date)),
        jsonMember("admissionType", number(1)),
        jsonMember("healthCenterInfo", healthCenter),
    });
    // A selected plan always begins with a listed name; 0 stands for none.
    const QString insurance = object({
        jsonMember("insuranceNumber", code(head.insuredNumber, QString())),
        jsonMember("insuranceBookletExpirationDate", jsonDate(head.visitDate)),
        jsonMember("insuranceBookletPageNumber", number(head.bookletPage)),
        jsonMember("insuranceOrganizationCode", number(insurerCodeOf(head.plan).value_or(0))),
        jsonMember("haveSupplementaryInsurance", QStringLiteral("false")),
    });
    const QString costs = object({
        jsonMember("totalCost", money(head.total)),
        jsonMember("technicalCost", money(head.technicalFee)),
        jsonMember("discount", money(Rials(0))),
        jsonMember("otherExpense",
                   object({jsonMember("titleOfMedicalExpenses", words(Packaging)),
                           jsonMember("costOfMedicalExpenses", money(Rials(0)))})),
        jsonMember("tax", money(Rials(0))),
        jsonMember("payableByPatient", money(head.insuredShare)),
        jsonMember("automation", money(Rials(0))),
        jsonMember("subsidy", money(Rials(0))),
        jsonMember("internetConfirmation", money(Rials(0))),
    });
    QStringList medications;
    for (const TransferLine &line : lines)
        medications << medication(head, line, in);
    const QString pharmacy = object({
        jsonMember("pharmacyCode", code(settings.pharmacyCode, in.foodDrugAgency)),
        jsonMember(
            "technicalDirectorInfo",
            object({jsonMember("tMedicalCouncilCode", code(settings.directorCode, in.medicalCouncilAgency)),
                    jsonMember("hasDeputy", QStringLiteral("false")), jsonMember("deputy", QStringLiteral("null"))})),
        jsonMember("pharmacistFounderInfo", code(settings.founderCode, in.civilRegistrationAgency)),
        jsonMember("dispenserInfo", code(settings.dispenserCode, in.civilRegistrationAgency)),
    });
    const QString body = object({
        jsonMember("originVo", origin),
        jsonMember("admissionInfo", admission),
        jsonMember("insuranceInfo", insurance),
        jsonMember("prescriptionCostInfo", costs),
        jsonMember("medicationsInfo", QLatin1Char('[') + medications.join(QLatin1Char(',')) + QLatin1Char(']')),
        jsonMember("combinationalMedicationsInfo", QStringLiteral("[]")),
        jsonMember("medicalEquipmentsInfo", QStringLiteral("[]")),
        jsonMember("patientInfo", QStringLiteral("{\"fullName\":{},\"patientId\":{},\"attendantId\":{}}")),
        jsonMember("pharmacyInfo", pharmacy),
        jsonMember("prescriptionDate", jsonDate(head.date)),
        jsonMember("therapyDuration", number(0)),
    });
    return jsonMember("payload", body);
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
        jsonMember("payloadClass",
                   jsonText(QStringLiteral("hix.microserver.prescription.message.DispensedPrescriptionRequest"))),
        jsonMember("type", jsonText(QStringLiteral("ORDINARY"))),
        jsonMember("senderId", jsonText(senderId.trimmed())),
        jsonMember("plainId", jsonText(plainId)),
        jsonMember("encryptedId", jsonText(encryptedId)),
        jsonMember("receiverId", jsonText(QStringLiteral("42003001"))),
        jsonMember("service", jsonText(QStringLiteral("prescription"))),
        jsonMember("action", jsonText(QStringLiteral("savePrescription"))),
        jsonMember("version", jsonText(QStringLiteral("1.0.0"))),
        jsonMember("timeout", jsonText(QStringLiteral("30"))),
    };
    return object(members);
}

} // namespace tarvan::insurers
