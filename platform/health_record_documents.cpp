// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/health_record_documents.h"

#include "platform/service_answer_book.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace tarvan::health::documents {

namespace {

// Reads the members of one object into record fields; absent members leave them zero, and
// a member of another kind is passed over, as the library reads what it can.
class Reader
{
public:
    explicit Reader(const QJsonObject &object)
        : m_f(object, AnswerFields::Kind::Loose, AnswerFields::NumberText::Digits15)
    {
    }

    template <std::size_t N>
    void text(const char *key, std::array<char16_t, N> &field) const
    {
        QString read;
        if (m_f.text(key, read))
            setSdkText(field, read);
    }

    void coded(const char *key, DO_CODED_TEXT &out) const
    {
        const Reader r(object(key));
        r.text("Coded_string", out.Coded_string);
        r.text("Terminology_id", out.Terminology_id);
        r.text("Value", out.Value);
    }

    void identifier(const char *key, DO_IDENTIFIER &out) const { readIdentifier(object(key), out); }

    static void readIdentifier(const QJsonObject &o, DO_IDENTIFIER &out)
    {
        const Reader r(o);
        r.text("Assigner", out.Assigner);
        r.text("ID", out.ID);
        r.text("Issuer", out.Issuer);
        r.text("Type_", out.Type_);
    }

    void quantity(const char *key, DO_QUANTITY &out) const
    {
        const Reader r(object(key));
        double amount = 0;
        r.m_f.real("Amount", amount);
        out.Amount = amount;
        r.text("Unit", out.Unit);
    }

    void date(const char *key, DO_DATE &out) const
    {
        const auto parts = numbers(key);
        if (parts.size() == 3) {
            out.Year = parts[0];
            out.Month = parts[1];
            out.Day = parts[2];
        }
    }

    void time(const char *key, DO_TIME &out) const
    {
        const auto parts = numbers(key);
        if (parts.size() == 3) {
            out.Hour = parts[0];
            out.Minute = parts[1];
            out.Second = parts[2];
            setSdkText(out.Text, m_f.value(key).toString().section(QLatin1Char(':'), 2));
        }
    }

    void provider(const char *key, ProviderRecord &out) const { readProvider(object(key), out); }

    qint32 integer(const char *key) const
    {
        qint32 n = 0;
        m_f.whole(key, n);
        return n;
    }

    QJsonObject object(const char *key) const { return m_f.object(key); }

    // Fills `items` from the array `key`, up to the record's capacity (the rest of the array
    // is not read), and gives the count the answer reports: the member `countKey` when given,
    // else how many entries the array holds.
    template <typename Entry, typename Fill>
    qint32 list(const char *key, const char *countKey, std::array<Entry, SdkListCapacity> &items, Fill fill) const
    {
        const QJsonArray entries = m_f.list(key);
        const int n = std::min<int>(int(entries.size()), SdkListCapacity);
        for (int i = 0; i < n; ++i)
            fill(entries.at(i), items[std::size_t(i)]);
        return m_f.count(countKey, entries.size());
    }

private:
    QList<int> numbers(const char *key) const
    {
        static const QRegularExpression separators(QStringLiteral("[/:-]"));
        const QStringList parts = m_f.value(key).toString().split(separators);
        QList<int> values;
        for (const QString &p : parts) {
            bool ok = false;
            values << p.trimmed().toInt(&ok);
            if (!ok)
                return {};
        }
        return values;
    }

    AnswerFields m_f;
};

void readIngredient(const QJsonValue &value, IngredientEntry &out)
{
    const Reader r(value.toObject());
    r.quantity("Amount", out.Amount);
    r.quantity("Maximum", out.Maximum);
    r.coded("Code", out.Code);
    r.text("Text", out.Text);
    r.coded("Role", out.Role);
}

void readItem(const QJsonValue &value, MedicationItem &out)
{
    const Reader r(value.toObject());
    r.text("Description", out.Description);
    r.quantity("SecondQuantity", out.SecondQuantity);
    r.text("OwnName", out.OwnName);
    r.coded("Frequency", out.Frequency);
    out.IngredientCount = r.list("Ingredients", "IngredientCount", out.Ingredients, readIngredient);
    r.text("Method", out.Method);
    r.text("PatientInstruction", out.PatientInstruction);
    r.text("Priority", out.Priority);
    r.coded("Product", out.Product);
    r.coded("Route", out.Route);
    r.coded("Shape", out.Shape);
    r.quantity("PrescribedAmount", out.PrescribedAmount);
}

void readExtension(const QJsonValue &value, CoverageExtension &out)
{
    const Reader r(value.toObject());
    r.text("Field1", out.Field1);
    r.text("Field2", out.Field2);
    r.text("Name", out.Name);
    r.text("Value", out.Value);
}

void readCoverageEntry(const QJsonValue &value, CoverageEntry &out)
{
    const Reader r(value.toObject());
    r.text("Remark", out.Remark);
    r.date("BirthDate", out.BirthDate);
    r.date("BookletExpiry", out.BookletExpiry);
    out.Extensions.Count = r.list("Extensions", "ExtensionCount", out.Extensions.Items, readExtension);
    r.text("FirstName", out.FirstName);
    r.coded("Gender", out.Gender);
    r.text("InquiryID", out.InquiryID);
    r.text("InsuredNumber", out.InsuredNumber);
    r.coded("Insurer", out.Insurer);
    r.coded("InsuranceBox", out.InsuranceBox);
    r.text("LastName", out.LastName);
    r.coded("MaritalStatus", out.MaritalStatus);
    r.text("NationalCode", out.NationalCode);
    r.text("PostalCode", out.PostalCode);
    r.text("Relation", out.Relation);
}

} // namespace

void readProvider(const QJsonObject &document, ProviderRecord &out)
{
    const Reader r(document);
    r.text("FirstName", out.FirstName);
    r.text("FullName", out.FullName);
    r.identifier("Identifier", out.Identifier);
    r.text("LastName", out.LastName);
    r.coded("Role", out.Role);
    r.coded("Specialty", out.Specialty);
}

void readPerson(const QJsonObject &document, PersonRecord &out)
{
    const Reader r(document);
    r.date("BirthDate", out.BirthDate);
    r.text("FatherName", out.FatherName);
    r.text("FirstName", out.FirstName);
    r.coded("Gender", out.Gender);
    r.text("LastName", out.LastName);
    r.text("NationalCode", out.NationalCode);
    r.coded("Nationality", out.Nationality);
}

void readIdentifierList(const QJsonObject &document, IdentifierList &out)
{
    const Reader r(document);
    out.Count = r.list("Items", "Count", out.Items, [](const QJsonValue &v, DO_IDENTIFIER &item) {
        if (v.isString())
            setSdkText(item.ID, v.toString());
        else
            Reader::readIdentifier(v.toObject(), item);
    });
}

namespace {

// The fields a drug and a piece of equipment of the national lists share.
template <typename Product>
void readProduct(const Reader &r, Product &out)
{
    r.text("EnFullTradeName", out.EnFullTradeName);
    r.text("FaFullTradeName", out.FaFullTradeName);
    r.coded("GTIN", out.GTIN);
    r.coded("IRC", out.IRC);
    r.identifier("LicenseOwnerCompanyID", out.LicenseOwnerCompanyID);
    r.text("LicenseOwnerCompanyName", out.LicenseOwnerCompanyName);
}

} // namespace

void readDrug(const QJsonObject &document, DrugRecord &out)
{
    const Reader r(document);
    r.quantity("ConsumerPrice", out.ConsumerPrice);
    r.quantity("DistributerPrice", out.DistributerPrice);
    r.text("DrugGenericName", out.DrugGenericName);
    readProduct(r, out);
    r.quantity("PharmacyPrice", out.PharmacyPrice);
    r.identifier("ProducerCompanyID", out.ProducerCompanyID);
    r.text("ProducerCompanyName", out.ProducerCompanyName);
}

void readEquipment(const QJsonObject &document, EquipmentRecord &out)
{
    readProduct(Reader(document), out);
}

void readCoverage(const QJsonObject &document, CoverageRecord &out)
{
    const Reader r(document);
    out.Count = r.list("Entries", "Count", out.Entries, readCoverageEntry);
}

void readPrescription(const QJsonObject &document, PrescriptionMessage &out)
{
    const Reader root(document);

    const Reader a(root.object("Admission"));
    a.date("AdmissionDate", out.Admission.AdmissionDate);
    a.time("AdmissionTime", out.Admission.AdmissionTime);
    a.coded("AdmissionType", out.Admission.AdmissionType);
    a.provider("AdmittingDoctor", out.Admission.AdmittingDoctor);
    a.provider("AttendingDoctor", out.Admission.AttendingDoctor);
    a.text("OrganisationName", out.Admission.OrganisationName);
    a.text("MedicalFileNumber", out.Admission.MedicalFileNumber);
    a.text("VisitReason", out.Admission.VisitReason);
    a.provider("ReferringDoctor", out.Admission.ReferringDoctor);

    const Reader i(root.object("Insurance"));
    i.text("BookletSerial", out.Insurance.BookletSerial);
    i.coded("InsuranceBox", out.Insurance.InsuranceBox);
    i.quantity("InsuranceShare", out.Insurance.InsuranceShare);
    i.date("InsuranceExpiry", out.Insurance.InsuranceExpiry);
    i.text("InsuredNumber", out.Insurance.InsuredNumber);
    i.coded("Insurer", out.Insurance.Insurer);
    i.identifier("SHEBAD", out.Insurance.SHEBAD);

    const Reader p(root.object("Prescription"));
    p.date("PrescriptionExpiry", out.Prescription.PrescriptionExpiry);
    p.date("PrescriptionDate", out.Prescription.PrescriptionDate);
    p.time("PrescriptionTime", out.Prescription.PrescriptionTime);
    out.Prescription.ItemCount = p.list("Items", "ItemCount", out.Prescription.Items, readItem);
    out.Prescription.Repetitions = p.integer("Repetitions");

    const Reader s(root.object("Patient"));
    PatientPart &patient = out.Patient;
    s.date("BirthDate", patient.BirthDate);
    s.time("BirthTime", patient.BirthTime);
    s.coded("EducationLevel", patient.EducationLevel);
    s.text("FatherName", patient.FatherName);
    s.text("FatherFamilyName", patient.FatherFamilyName);
    s.text("FirstName", patient.FirstName);
    s.text("Address", patient.Address);
    s.coded("Gender", patient.Gender);
    s.text("Landline", patient.Landline);
    s.text("BirthCertificateNumber", patient.BirthCertificateNumber);
    s.coded("Job", patient.Job);
    s.text("LastName", patient.LastName);
    s.text("PlaceOfLiving", patient.PlaceOfLiving);
    s.coded("MaritalStatus", patient.MaritalStatus);
    s.text("Mobile", patient.Mobile);
    s.text("MotherName", patient.MotherName);
    s.text("MotherFamilyName", patient.MotherFamilyName);
    s.text("NationalCode", patient.NationalCode);
    s.coded("Nationality", patient.Nationality);
    s.text("PostalCode", patient.PostalCode);
    s.coded("Religion", patient.Religion);
}

void readValidation(const QJsonObject &document, ValidationRecord &out)
{
    const Reader r(document);
    r.text("ErrorCategoryCritical", out.ErrorCategoryCritical);
    r.text("ErrorCategorySource", out.ErrorCategorySource);
    r.text("ErrorCategoryType", out.ErrorCategoryType);
    r.text("ErrorDescription", out.ErrorDescription);
    r.text("ErrorMessage", out.ErrorMessage);
    r.text("ErrorSolution", out.ErrorSolution);
    r.text("MessageID", out.MessageID);
    r.text("NormalizedErrorMessage", out.NormalizedErrorMessage);
}

void readSaveResult(const QJsonObject &document, SaveResult &out)
{
    const Reader r(document);
    r.text("CompositionUID", out.CompositionUID);
    r.text("ErrorMessage", out.ErrorMessage);
    r.text("MessageUID", out.MessageUID);
    r.text("PatientUID", out.PatientUID);
}

} // namespace tarvan::health::documents
