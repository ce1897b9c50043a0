// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_record_lookups.h"

#include "db/text_fold.h"
#include "insurers/health_record_helpers.h"
#include "insurers/health_record_texts.h"

namespace tarvan::health {

namespace texts {

QString filled(const QString &format, const QStringList &values)
{
    QString out;
    out.reserve(format.size() + 16 * values.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('%') && i + 1 < format.size()
            && (format.at(i + 1) == QLatin1Char('s') || format.at(i + 1) == QLatin1Char('f'))) {
            if (next < values.size())
                out += values.at(next);
            ++next;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace texts

namespace {

const QString LineBreak = QStringLiteral("\n");

// The empty text field every query takes first.
const SdkText &emptyText()
{
    static const SdkText empty{};
    return empty;
}

QString shown(const SdkText &field) { return sdkString(field); }

QString sdkQuantityText(const DO_QUANTITY &q)
{
    return generalDecimal(q.Amount) + QLatin1Char(' ') + shown(q.Unit);
}

QString unpaddedDate(const DO_DATE &d)
{
    return QStringLiteral("%1/%2/%3").arg(d.Year).arg(d.Month).arg(d.Day);
}

Answered failed(const SdkLongText &answer)
{
    return {false, sdkString(answer)};
}

Answered identifierList(const IdentifierList &list, const SdkLongText &answer)
{
    if (!isOk(answer))
        return failed(answer);
    QString text = QStringLiteral("Count: ") + QString::number(list.Count) + LineBreak;
    for (int i = 0; i < sdkListCount(list.Count); ++i)
        text += shown(list.Items[std::size_t(i)].ID) + LineBreak;
    return {true, text};
}

} // namespace

QString receivedText(const SdkText &field)
{
    return foldInput(sdkString(field));
}

CodedTexts codedTexts(const DO_CODED_TEXT &c)
{
    return {receivedText(c.Value), receivedText(c.Terminology_id), receivedText(c.Coded_string)};
}

DO_IDENTIFIER makeIdentifier(HealthRecordLibrary &library, const QString &assigner, const QString &issuer,
                             const QString &id, const QString &type)
{
    SdkText a, i, v, t;
    MakeSdkText(assigner, a);
    MakeSdkText(issuer, i);
    MakeSdkText(id, v);
    MakeSdkText(type, t);
    DO_IDENTIFIER out;
    zero(out);
    library.Make_DO_IDENTIFIER(a, i, v, t, out);
    return out;
}

IdentityAnswer lookUpIdentity(HealthRecordLibrary &library, const QString &nationalCode, const QString &birthYear)
{
    IdentityAnswer result;
    const auto year = sdkWholeNumber(foldDigits(birthYear));
    if (!year) {
        result.message = texts::birthYearNotNumber();
        return result;
    }
    SdkText code;
    MakeSdkText(nationalCode, code);
    PersonRecord person;
    zero(person);
    SdkLongText answer{};
    library.GetPersonByBirth(emptyText(), code, *year, person, answer);
    if (!isOk(answer)) {
        static_cast<Answered &>(result) = failed(answer);
        return result;
    }
    result.ok = true;
    result.identity = Identity{receivedText(person.FirstName), receivedText(person.LastName),
                               receivedText(person.FatherName), SdkDateToText(person.BirthDate),
                               receivedText(person.NationalCode), receivedText(person.Nationality.Value),
                               receivedText(person.Gender.Value)};
    return result;
}

QString libraryVersion(HealthRecordLibrary &library)
{
    SdkLongText version{};
    SdkLongText answer{};
    library.VersionInfo(emptyText(), version, answer);
    return sdkString(version);
}

Answered activePrescriptionsByNationalCode(HealthRecordLibrary &library, const QString &nationalCode)
{
    SdkText code;
    MakeSdkText(nationalCode, code);
    IdentifierList list;
    zero(list);
    SdkLongText answer{};
    library.GetActivePrescriptionIDByNationalCode(emptyText(), code, list, answer);
    return identifierList(list, answer);
}

Answered activePrescriptionsByPatient(HealthRecordLibrary &library, const QString &identifier)
{
    const DO_IDENTIFIER person = makeIdentifier(library, QStringLiteral("National_Org_Civil_Reg"),
                                                QStringLiteral("National_Org_Civil_Reg"), identifier,
                                                QStringLiteral("National_Code"));
    IdentifierList list;
    zero(list);
    SdkLongText answer{};
    library.GetActivePrescriptionIDByPersonIdentifier(emptyText(), person, list, answer);
    return identifierList(list, answer);
}

Answered drugInfo(HealthRecordLibrary &library, const QString &irc)
{
    SdkText code;
    MakeSdkText(irc, code);
    const auto drug = makeZeroed<DrugRecord>();
    SdkLongText answer{};
    library.GetDrugInfoByIRC(emptyText(), code, *drug, answer);
    if (!isOk(answer))
        return failed(answer);
    const DrugRecord &d = *drug;
    return {true, texts::filled(QString::fromUtf16(texts::DrugFormat),
                                {sdkQuantityText(d.ConsumerPrice), sdkQuantityText(d.DistributerPrice),
                                 shown(d.DrugGenericName), shown(d.EnFullTradeName), shown(d.FaFullTradeName),
                                 shown(d.GTIN.Coded_string), shown(d.GTIN.Terminology_id), shown(d.GTIN.Value),
                                 shown(d.IRC.Coded_string), shown(d.IRC.Terminology_id), shown(d.IRC.Value),
                                 shown(d.LicenseOwnerCompanyID.ID), shown(d.LicenseOwnerCompanyName),
                                 sdkQuantityText(d.PharmacyPrice), shown(d.ProducerCompanyID.ID),
                                 shown(d.ProducerCompanyName)})};
}

Answered equipmentInfo(HealthRecordLibrary &library, const QString &irc)
{
    SdkText code;
    MakeSdkText(irc, code);
    const auto equipment = makeZeroed<EquipmentRecord>();
    SdkLongText answer{};
    library.GetEquipmentInfoByIRC(emptyText(), code, *equipment, answer);
    if (!isOk(answer))
        return failed(answer);
    const EquipmentRecord &e = *equipment;
    return {true, texts::filled(QString::fromUtf16(texts::EquipmentFormat),
                                {shown(e.FaFullTradeName), shown(e.EnFullTradeName), shown(e.GTIN.Coded_string),
                                 shown(e.GTIN.Terminology_id), shown(e.GTIN.Value), shown(e.LicenseOwnerCompanyName),
                                 shown(e.IRC.Coded_string), shown(e.IRC.Terminology_id), shown(e.IRC.Value),
                                 shown(e.LicenseOwnerCompanyID.Assigner), shown(e.LicenseOwnerCompanyID.ID),
                                 shown(e.LicenseOwnerCompanyID.Issuer), shown(e.LicenseOwnerCompanyID.Type_)})};
}

namespace {

// The provider of an identifier, or the failed answer.
std::unique_ptr<ProviderRecord> askProvider(HealthRecordLibrary &library, const DO_IDENTIFIER &id, Answered &failure)
{
    auto provider = makeZeroed<ProviderRecord>();
    SdkLongText answer{};
    library.GetHealthCareProviderInfo(emptyText(), id, *provider, answer);
    if (isOk(answer))
        return provider;
    failure = failed(answer);
    return nullptr;
}

} // namespace

Answered providerInfo(HealthRecordLibrary &library, const QString &nationalCode)
{
    const DO_IDENTIFIER id = makeIdentifier(library, QStringLiteral("National_Org_Civil_Reg"),
                                            QStringLiteral("National_Org_Civil_Reg"), nationalCode,
                                            QStringLiteral("National_Code"));
    Answered failure;
    const auto provider = askProvider(library, id, failure);
    if (!provider)
        return failure;
    const ProviderRecord &p = *provider;
    return {true, QStringList{shown(p.FirstName), shown(p.LastName), shown(p.Identifier.ID), shown(p.Role.Value),
                              shown(p.Specialty.Value)}
                      .join(QLatin1Char(' '))};
}

Answered doctorInfo(HealthRecordLibrary &library, const QString &councilNumber)
{
    const QString council = QStringLiteral("Med_Council");
    Answered failure;
    const auto provider =
        askProvider(library, makeIdentifier(library, council, council, councilNumber, QStringLiteral("Med_ID")), failure);
    if (!provider)
        return failure;
    const ProviderRecord &p = *provider;
    return {true, texts::filled(QString::fromUtf16(texts::DoctorFormat),
                                {shown(p.FirstName), shown(p.FullName), shown(p.Identifier.ID), shown(p.LastName),
                                 shown(p.Role.Coded_string), shown(p.Role.Terminology_id), shown(p.Role.Value),
                                 shown(p.Specialty.Coded_string), shown(p.Specialty.Terminology_id),
                                 shown(p.Specialty.Value)})};
}

namespace {

QString coverageLines(const CoverageEntry &e)
{
    QStringList lines{shown(e.FirstName),        shown(e.LastName),      shown(e.InsuredNumber),
                      unpaddedDate(e.BookletExpiry), unpaddedDate(e.BirthDate), shown(e.InsuredNumber),
                      shown(e.Insurer.Value),    shown(e.NationalCode),  shown(e.Relation),
                      shown(e.Remark),           shown(e.PostalCode)};
    for (int i = 0; i < sdkListCount(e.Extensions.Count); ++i) {
        const CoverageExtension &x = e.Extensions.Items[std::size_t(i)];
        lines << shown(x.Name) + QLatin1Char(' ') + shown(x.Value);
    }
    QString text;
    for (const QString &line : lines)
        text += line + LineBreak;
    return text;
}

Coverage firstEntryBoxes(const CoverageEntry &e)
{
    Coverage c;
    c.firstName = receivedText(e.FirstName);
    c.lastName = receivedText(e.LastName);
    c.insuredNumber = receivedText(e.InsuredNumber);
    c.bookletExpiry = SdkDateToText(e.BookletExpiry);
    c.birthDate = SdkDateToText(e.BirthDate);
    c.insurer = codedTexts(e.Insurer);
    c.insuranceBox = codedTexts(e.InsuranceBox);
    c.maritalStatus = codedTexts(e.MaritalStatus);
    c.gender = codedTexts(e.Gender);
    c.nationalCode = receivedText(e.NationalCode);
    c.relation = receivedText(e.Relation);
    c.inquiryId = receivedText(e.InquiryID);
    c.postalCode = receivedText(e.PostalCode);
    c.remark = receivedText(e.Remark);
    for (int i = 0; i < sdkListCount(e.Extensions.Count); ++i) {
        const CoverageExtension &x = e.Extensions.Items[std::size_t(i)];
        const QString name = sdkString(x.Name);
        const QString value = receivedText(x.Value);
        const auto is = [&name](const char *known) { return name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0; };
        if (is("CountOfFamilyMember"))
            c.familyMembers = value;
        else if (is("RelationTypeofResponsible"))
            c.relation = value;
        else if (is("ResponsibleFullName"))
            c.responsibleFullName = value;
        else if (is("CoverageReferenceInternalOwnerId"))
            c.ownerId = value;
        else if (is("Covered"))
            c.covered = value;
    }
    return c;
}

} // namespace

CoverageAnswer lookUpCoverage(HealthRecordLibrary &library, const QString &nationalCode,
                              const QString &coverageSystemKey)
{
    const DO_IDENTIFIER system = makeIdentifier(library, QStringLiteral("MOHME_IT"), QStringLiteral("MOHME_IT"),
                                                coverageSystemKey, QStringLiteral("System_ID"));
    const DO_IDENTIFIER person = makeIdentifier(library, QStringLiteral("MOI_BAFIA"), QStringLiteral("MOI_BAFIA"),
                                                nationalCode, QStringLiteral("BAFIA_ID"));
    SdkText code;
    MakeSdkText(nationalCode, code);
    const auto coverage = makeZeroed<CoverageRecord>();
    SdkLongText first{};
    library.CallupInsurance2(emptyText(), code, system, *coverage, first);

    CoverageAnswer result;
    if (!isOk(first)) {
        zero(*coverage);
        SdkLongText second{};
        library.CallupInsurance1(emptyText(), person, system, *coverage, second);
        if (!isOk(second)) {
            result.message = sdkString(first) + LineBreak + sdkString(second);
            return result;
        }
    }
    result.ok = true;
    const int count = sdkListCount(coverage->Count);
    for (int i = 0; i < count; ++i)
        result.text += coverageLines(coverage->Entries[std::size_t(i)]);
    if (count > 0)
        result.first = firstEntryBoxes(coverage->Entries[0]);
    return result;
}

} // namespace tarvan::health
