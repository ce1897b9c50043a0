// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The local stand-in of the national health-record library. It reaches no service: each
// question is answered from a JSON document (see health_record_documents.h) kept for the
// question and its input, first from the documents scripted in memory, then from the data
// folder:
//
//   <folder>/<question>/<key>.json
//
// with the question's folder name below and the key the input the question is asked with
// (a national code, an IRC code, an identifier's ID, a health identifier). A document with a
// member "answer" other than "OK" makes the question fail with that text. Where it holds no
// document the stand-in answers with a message other than "OK", so nothing is ever reported
// found or saved without an answer. Every call is recorded.
#include "platform/health_record_library.h"

#include <QHash>
#include <QJsonObject>
#include <QStringList>
#include <optional>

namespace tarvan::health {

class LocalHealthRecordLibrary : public HealthRecordLibrary
{
public:
    enum class Question {
        Person,                 // "person", by national code; "BirthYear" in the document must match
        ActiveByNationalCode,   // "active-by-national-code"
        ActiveByPerson,         // "active-by-person", by the identifier's ID
        Drug,                   // "drug", by IRC code
        Equipment,              // "equipment", by IRC code
        Provider,               // "provider", by the identifier's ID
        CoverageByNationalCode, // "coverage", by national code (CallupInsurance2)
        CoverageByPerson,       // "coverage-by-person", by the identifier's ID (CallupInsurance1)
        Prescription,           // "prescription", by health identifier
        Validation,             // "validation", by the prescription's health identifier
        Save,                   // "save", by the prescription's health identifier
    };

    struct Call {
        QString function;
        QStringList arguments; // texts as passed; an identifier as "Assigner|ID|Issuer|Type_"
    };

    explicit LocalHealthRecordLibrary(QString dataFolder = {});

    // A document answering `question` for `key`; replaces one scripted before.
    void script(Question question, const QString &key, const QJsonObject &document);
    // `question` for `key` fails with `answer`.
    void scriptFailure(Question question, const QString &key, const QString &answer);
    void setVersion(const QString &version) { m_version = version; }

    QList<Call> calls() const { return m_calls; }
    // The recorded calls of one function.
    QList<Call> calls(const QString &function) const;
    void clearCalls() { m_calls.clear(); }

    static QString folderName(Question question);
    // The answer of a question the stand-in holds nothing for.
    static QString nothingHeld(const QString &key);

    void Make_DO_IDENTIFIER(const SdkText &assigner, const SdkText &issuer, const SdkText &id, const SdkText &type,
                            DO_IDENTIFIER &out) override;
    void Make_DO_CODED_TEXT(const SdkText &value, const SdkText &code, const SdkText &terminology,
                            DO_CODED_TEXT &out) override;
    void Make_DO_QUANTITY(const SdkText &unit, DO_QUANTITY &out, double amount) override;
    void VersionInfo(const SdkText &empty, SdkLongText &version, SdkLongText &answer) override;
    void GetPersonByBirth(const SdkText &empty, const SdkText &nationalCode, qint32 birthYear, PersonRecord &person,
                          SdkLongText &answer) override;
    void GetActivePrescriptionIDByNationalCode(const SdkText &empty, const SdkText &nationalCode,
                                               IdentifierList &list, SdkLongText &answer) override;
    void GetActivePrescriptionIDByPersonIdentifier(const SdkText &empty, const DO_IDENTIFIER &person,
                                                   IdentifierList &list, SdkLongText &answer) override;
    void GetDrugInfoByIRC(const SdkText &empty, const SdkText &irc, DrugRecord &drug, SdkLongText &answer) override;
    void GetEquipmentInfoByIRC(const SdkText &empty, const SdkText &irc, EquipmentRecord &equipment,
                               SdkLongText &answer) override;
    void GetHealthCareProviderInfo(const SdkText &empty, const DO_IDENTIFIER &provider, ProviderRecord &record,
                                   SdkLongText &answer) override;
    void CallupInsurance2(const SdkText &empty, const SdkText &nationalCode, const DO_IDENTIFIER &system,
                          CoverageRecord &coverage, SdkLongText &answer) override;
    void CallupInsurance1(const SdkText &empty, const DO_IDENTIFIER &person, const DO_IDENTIFIER &system,
                          CoverageRecord &coverage, SdkLongText &answer) override;
    void GetPrescriptionMessageByHID(const SdkText &empty, const DO_IDENTIFIER &hid, PrescriptionMessage &message,
                                     SdkLongText &answer) override;
    void SepasValidator(const SdkText &empty, const DispensedPrescription &prescription, ValidationRecord &validation,
                        SdkLongText &answer) override;
    void SaveDispensedPrescription(const SdkText &empty, const DispensedPrescription &prescription, SaveResult &result,
                                   SdkLongText &answer) override;
    bool isStandIn() const override { return true; }

private:
    // The document for the question and key, or nothing; `answer` is set to the failure's
    // text when there is none or it says the question fails, else to "OK".
    std::optional<QJsonObject> answerFor(Question question, const QString &key, SdkLongText &answer) const;
    std::optional<QJsonObject> document(Question question, const QString &key) const;
    void record(const char *function, QStringList arguments);

    QString m_folder;
    QString m_version;
    QHash<QString, QJsonObject> m_scripted;
    QList<Call> m_calls;
};

} // namespace tarvan::health
