// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The national health-record library as the program calls it: fifteen operations in their
// argument order. None returns a value; results come through the out arguments. Every query
// takes an empty text field first and ends with an answer text, "OK" on success, otherwise a
// message the caller shows unchanged before it stops. The caller zeroes every out record
// before the call.
#include "platform/health_record_records.h"

#include <memory>

namespace tarvan::health {

class HealthRecordLibrary
{
public:
    virtual ~HealthRecordLibrary() = default;

    virtual void Make_DO_IDENTIFIER(const SdkText &assigner, const SdkText &issuer, const SdkText &id,
                                    const SdkText &type, DO_IDENTIFIER &out) = 0;
    virtual void Make_DO_CODED_TEXT(const SdkText &value, const SdkText &code, const SdkText &terminology,
                                    DO_CODED_TEXT &out) = 0;
    virtual void Make_DO_QUANTITY(const SdkText &unit, DO_QUANTITY &out, double amount) = 0;

    virtual void VersionInfo(const SdkText &empty, SdkLongText &version, SdkLongText &answer) = 0;
    virtual void GetPersonByBirth(const SdkText &empty, const SdkText &nationalCode, qint32 birthYear,
                                  PersonRecord &person, SdkLongText &answer) = 0;
    virtual void GetActivePrescriptionIDByNationalCode(const SdkText &empty, const SdkText &nationalCode,
                                                       IdentifierList &list, SdkLongText &answer) = 0;
    virtual void GetActivePrescriptionIDByPersonIdentifier(const SdkText &empty, const DO_IDENTIFIER &person,
                                                           IdentifierList &list, SdkLongText &answer) = 0;
    virtual void GetDrugInfoByIRC(const SdkText &empty, const SdkText &irc, DrugRecord &drug,
                                  SdkLongText &answer) = 0;
    virtual void GetEquipmentInfoByIRC(const SdkText &empty, const SdkText &irc, EquipmentRecord &equipment,
                                       SdkLongText &answer) = 0;
    virtual void GetHealthCareProviderInfo(const SdkText &empty, const DO_IDENTIFIER &provider,
                                           ProviderRecord &record, SdkLongText &answer) = 0;
    virtual void CallupInsurance2(const SdkText &empty, const SdkText &nationalCode, const DO_IDENTIFIER &system,
                                  CoverageRecord &coverage, SdkLongText &answer) = 0;
    virtual void CallupInsurance1(const SdkText &empty, const DO_IDENTIFIER &person, const DO_IDENTIFIER &system,
                                  CoverageRecord &coverage, SdkLongText &answer) = 0;
    virtual void GetPrescriptionMessageByHID(const SdkText &empty, const DO_IDENTIFIER &hid,
                                             PrescriptionMessage &message, SdkLongText &answer) = 0;
    virtual void SepasValidator(const SdkText &empty, const DispensedPrescription &prescription,
                                ValidationRecord &validation, SdkLongText &answer) = 0;
    virtual void SaveDispensedPrescription(const SdkText &empty, const DispensedPrescription &prescription,
                                           SaveResult &result, SdkLongText &answer) = 0;

    // True while no national service answers but a local stand-in: nothing asked of it
    // reaches the national record, and the window says so.
    virtual bool isStandIn() const { return false; }
};

// What the window shows while the stand-in answers.
inline const QString StandInNotice = QStringLiteral(
    u"سامانه ملي پرونده سلامت وصل نيست: پاسخ ها را برنامه آزمايشي محلي مي دهد و هيچ اطلاعاتي به سامانه ملي نمي رسد.");

// The answer every successful query ends with.
inline constexpr char16_t AnswerOk[] = u"OK";
inline bool isOk(const SdkLongText &answer) { return sdkString(answer) == QStringView(AnswerOk); }

// The library of this installation. No national service is reached: the local stand-in
// answers from the data folder the settings name (healthRecord/dataFolder), and without one
// it answers every question with a message that it holds nothing.
std::shared_ptr<HealthRecordLibrary> healthRecordLibrary();
// Puts another library in place of the installation's (tests); nullptr goes back to it.
void setHealthRecordLibrary(std::shared_ptr<HealthRecordLibrary> library);

namespace health_record_keys {
inline constexpr const char *DataFolder = "healthRecord/dataFolder";
} // namespace health_record_keys

} // namespace tarvan::health
