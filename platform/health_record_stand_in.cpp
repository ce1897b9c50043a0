// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/health_record_stand_in.h"

#include "platform/health_record_documents.h"
#include "platform/service_answer_book.h"
#include "platform/settings.h"

#include <QDir>
#include <QRegularExpression>
#include <mutex>

namespace tarvan::health {

namespace {

// A data document is small; a larger file is not read.
constexpr qint64 MaxDocumentBytes = 4 * 1024 * 1024;

QString identifierText(const DO_IDENTIFIER &id)
{
    return QStringList{sdkString(id.Assigner), sdkString(id.ID), sdkString(id.Issuer), sdkString(id.Type_)}.join(
        QLatin1Char('|'));
}

// Typed input names a file only when it is a plain code: letters, digits, "-" and "_",
// never a path or a dot.
bool isPlainKey(const QString &key)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9_-]{0,99}$"));
    return plain.match(key).hasMatch();
}

QString scriptKey(LocalHealthRecordLibrary::Question question, const QString &key)
{
    return LocalHealthRecordLibrary::folderName(question) + QLatin1Char('/') + key;
}

} // namespace

LocalHealthRecordLibrary::LocalHealthRecordLibrary(QString dataFolder)
    : m_folder(std::move(dataFolder)), m_version(QStringLiteral(u"کتابخانه محلي پرونده سلامت 1.0 (بدون اتصال به سامانه ملي)"))
{
}

QString LocalHealthRecordLibrary::folderName(Question question)
{
    switch (question) {
    case Question::Person: return QStringLiteral("person");
    case Question::ActiveByNationalCode: return QStringLiteral("active-by-national-code");
    case Question::ActiveByPerson: return QStringLiteral("active-by-person");
    case Question::Drug: return QStringLiteral("drug");
    case Question::Equipment: return QStringLiteral("equipment");
    case Question::Provider: return QStringLiteral("provider");
    case Question::CoverageByNationalCode: return QStringLiteral("coverage");
    case Question::CoverageByPerson: return QStringLiteral("coverage-by-person");
    case Question::Prescription: return QStringLiteral("prescription");
    case Question::Validation: return QStringLiteral("validation");
    case Question::Save: return QStringLiteral("save");
    }
    return {};
}

QString LocalHealthRecordLibrary::nothingHeld(const QString &key)
{
    return QStringLiteral(u"پرونده سلامت براي «%1» پاسخي ندارد.").arg(key);
}

void LocalHealthRecordLibrary::script(Question question, const QString &key, const QJsonObject &document)
{
    m_scripted.insert(scriptKey(question, key), document);
}

void LocalHealthRecordLibrary::scriptFailure(Question question, const QString &key, const QString &answer)
{
    script(question, key, QJsonObject{{QStringLiteral("answer"), answer}});
}

QList<LocalHealthRecordLibrary::Call> LocalHealthRecordLibrary::calls(const QString &function) const
{
    QList<Call> found;
    for (const Call &c : m_calls)
        if (c.function == function)
            found << c;
    return found;
}

void LocalHealthRecordLibrary::record(const char *function, QStringList arguments)
{
    m_calls.append({QString::fromLatin1(function), std::move(arguments)});
}

std::optional<QJsonObject> LocalHealthRecordLibrary::document(Question question, const QString &key) const
{
    if (const auto it = m_scripted.constFind(scriptKey(question, key)); it != m_scripted.cend())
        return *it;
    if (m_folder.isEmpty() || !isPlainKey(key))
        return std::nullopt;
    // Read as the answer books read their data file, checked before it is opened for good:
    // a pipe or a device under the document's name would hold the window for ever.
    return readAnswerDocument(
        QDir(m_folder).filePath(folderName(question) + QLatin1Char('/') + key + QStringLiteral(".json")),
        MaxDocumentBytes);
}

std::optional<QJsonObject> LocalHealthRecordLibrary::answerFor(Question question, const QString &key,
                                                               SdkLongText &answer) const
{
    const auto found = document(question, key);
    if (!found) {
        setSdkText(answer, nothingHeld(key));
        return std::nullopt;
    }
    const QJsonValue scripted = found->value(QStringLiteral("answer"));
    if (scripted.isString() && scripted.toString() != QStringView(AnswerOk)) {
        setSdkText(answer, scripted.toString());
        return std::nullopt;
    }
    setSdkText(answer, QString::fromUtf16(AnswerOk));
    return found;
}

void LocalHealthRecordLibrary::Make_DO_IDENTIFIER(const SdkText &assigner, const SdkText &issuer, const SdkText &id,
                                                  const SdkText &type, DO_IDENTIFIER &out)
{
    record("Make_DO_IDENTIFIER", {sdkString(assigner), sdkString(issuer), sdkString(id), sdkString(type)});
    out.Assigner = assigner;
    out.ID = id;
    out.Issuer = issuer;
    out.Type_ = type;
}

void LocalHealthRecordLibrary::Make_DO_CODED_TEXT(const SdkText &value, const SdkText &code,
                                                  const SdkText &terminology, DO_CODED_TEXT &out)
{
    record("Make_DO_CODED_TEXT", {sdkString(value), sdkString(code), sdkString(terminology)});
    out.Value = value;
    out.Coded_string = code;
    out.Terminology_id = terminology;
}

void LocalHealthRecordLibrary::Make_DO_QUANTITY(const SdkText &unit, DO_QUANTITY &out, double amount)
{
    record("Make_DO_QUANTITY", {sdkString(unit), QString::number(amount, 'g', 15)});
    out.Unit = unit;
    out.Amount = amount;
}

void LocalHealthRecordLibrary::VersionInfo(const SdkText &empty, SdkLongText &version, SdkLongText &answer)
{
    record("VersionInfo", {sdkString(empty)});
    setSdkText(version, m_version);
    setSdkText(answer, QString::fromUtf16(AnswerOk));
}

void LocalHealthRecordLibrary::GetPersonByBirth(const SdkText &empty, const SdkText &nationalCode, qint32 birthYear,
                                                PersonRecord &person, SdkLongText &answer)
{
    const QString code = sdkString(nationalCode);
    record("GetPersonByBirth", {sdkString(empty), code, QString::number(birthYear)});
    const auto doc = answerFor(Question::Person, code, answer);
    if (!doc)
        return;
    // A person is found by the national code and the year of birth together.
    qint32 year = birthYear;
    AnswerFields(*doc, AnswerFields::Kind::Loose).whole("BirthYear", year);
    if (year != birthYear) {
        setSdkText(answer, nothingHeld(code));
        return;
    }
    documents::readPerson(*doc, person);
}

void LocalHealthRecordLibrary::GetActivePrescriptionIDByNationalCode(const SdkText &empty,
                                                                     const SdkText &nationalCode,
                                                                     IdentifierList &list, SdkLongText &answer)
{
    const QString code = sdkString(nationalCode);
    record("GetActivePrescriptionIDByNationalCode", {sdkString(empty), code});
    if (const auto doc = answerFor(Question::ActiveByNationalCode, code, answer))
        documents::readIdentifierList(*doc, list);
}

void LocalHealthRecordLibrary::GetActivePrescriptionIDByPersonIdentifier(const SdkText &empty,
                                                                         const DO_IDENTIFIER &person,
                                                                         IdentifierList &list, SdkLongText &answer)
{
    record("GetActivePrescriptionIDByPersonIdentifier", {sdkString(empty), identifierText(person)});
    if (const auto doc = answerFor(Question::ActiveByPerson, sdkString(person.ID), answer))
        documents::readIdentifierList(*doc, list);
}

void LocalHealthRecordLibrary::GetDrugInfoByIRC(const SdkText &empty, const SdkText &irc, DrugRecord &drug,
                                                SdkLongText &answer)
{
    record("GetDrugInfoByIRC", {sdkString(empty), sdkString(irc)});
    if (const auto doc = answerFor(Question::Drug, sdkString(irc), answer))
        documents::readDrug(*doc, drug);
}

void LocalHealthRecordLibrary::GetEquipmentInfoByIRC(const SdkText &empty, const SdkText &irc,
                                                     EquipmentRecord &equipment, SdkLongText &answer)
{
    record("GetEquipmentInfoByIRC", {sdkString(empty), sdkString(irc)});
    if (const auto doc = answerFor(Question::Equipment, sdkString(irc), answer))
        documents::readEquipment(*doc, equipment);
}

void LocalHealthRecordLibrary::GetHealthCareProviderInfo(const SdkText &empty, const DO_IDENTIFIER &provider,
                                                         ProviderRecord &providerRecord, SdkLongText &answer)
{
    record("GetHealthCareProviderInfo", {sdkString(empty), identifierText(provider)});
    if (const auto doc = answerFor(Question::Provider, sdkString(provider.ID), answer))
        documents::readProvider(*doc, providerRecord);
}

void LocalHealthRecordLibrary::CallupInsurance2(const SdkText &empty, const SdkText &nationalCode,
                                                const DO_IDENTIFIER &system, CoverageRecord &coverage,
                                                SdkLongText &answer)
{
    record("CallupInsurance2", {sdkString(empty), sdkString(nationalCode), identifierText(system)});
    if (const auto doc = answerFor(Question::CoverageByNationalCode, sdkString(nationalCode), answer))
        documents::readCoverage(*doc, coverage);
}

void LocalHealthRecordLibrary::CallupInsurance1(const SdkText &empty, const DO_IDENTIFIER &person,
                                                const DO_IDENTIFIER &system, CoverageRecord &coverage,
                                                SdkLongText &answer)
{
    record("CallupInsurance1", {sdkString(empty), identifierText(person), identifierText(system)});
    if (const auto doc = answerFor(Question::CoverageByPerson, sdkString(person.ID), answer))
        documents::readCoverage(*doc, coverage);
}

void LocalHealthRecordLibrary::GetPrescriptionMessageByHID(const SdkText &empty, const DO_IDENTIFIER &hid,
                                                           PrescriptionMessage &message, SdkLongText &answer)
{
    record("GetPrescriptionMessageByHID", {sdkString(empty), identifierText(hid)});
    if (const auto doc = answerFor(Question::Prescription, sdkString(hid.ID), answer))
        documents::readPrescription(*doc, message);
}

void LocalHealthRecordLibrary::SepasValidator(const SdkText &empty, const DispensedPrescription &prescription,
                                              ValidationRecord &validation, SdkLongText &answer)
{
    const QString hid = sdkString(prescription.Admission.PatientHID.ID);
    record("SepasValidator", {sdkString(empty), hid, QString::number(prescription.Dispensing.LineCount)});
    if (const auto doc = answerFor(Question::Validation, hid, answer))
        documents::readValidation(*doc, validation);
}

void LocalHealthRecordLibrary::SaveDispensedPrescription(const SdkText &empty,
                                                         const DispensedPrescription &prescription,
                                                         SaveResult &result, SdkLongText &answer)
{
    const QString hid = sdkString(prescription.Admission.PatientHID.ID);
    record("SaveDispensedPrescription", {sdkString(empty), hid, QString::number(prescription.Dispensing.LineCount)});
    if (const auto doc = answerFor(Question::Save, hid, answer))
        documents::readSaveResult(*doc, result);
}

// --- the installation's library -----------------------------------------------------------

namespace {

std::mutex &libraryMutex()
{
    static std::mutex m;
    return m;
}

std::shared_ptr<HealthRecordLibrary> &replacement()
{
    static std::shared_ptr<HealthRecordLibrary> library;
    return library;
}

} // namespace

std::shared_ptr<HealthRecordLibrary> healthRecordLibrary()
{
    {
        const std::lock_guard lock(libraryMutex());
        if (replacement())
            return replacement();
    }
    // Read each time, so that a data folder named while the program runs is used.
    return std::make_shared<LocalHealthRecordLibrary>(
        Settings::value(QLatin1String(health_record_keys::DataFolder)).toString().trimmed());
}

void setHealthRecordLibrary(std::shared_ptr<HealthRecordLibrary> library)
{
    const std::lock_guard lock(libraryMutex());
    replacement() = std::move(library);
}

} // namespace tarvan::health
