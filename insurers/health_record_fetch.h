// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fetch of a prescription by the patient's health identifier: the message's head as the
// received-prescription panel shows it, and its medication items as the operator's list of
// prescribed items (APRIN4), which each fetch replaces.
#include "insurers/health_record_lookups.h"

#include <QSqlQueryModel>
#include <QStringList>

namespace tarvan::health {

struct IdentifierTexts {
    QString assigner, id, issuer, type;
};

struct DoctorTexts {
    QString firstName, lastName, fullName;
    IdentifierTexts identifier; // its ID is the medical council number
    CodedTexts role, specialty;
};

// The received prescription's head, field by field; dates and times as "yyyy/mm/dd" and
// "hh:mm:ss".
struct ReceivedPrescription {
    QString firstName, lastName, fatherName, fatherFamilyName, nationalCode, insuredNumber, insuranceExpiry;
    CodedTexts insurer, insuranceBox;
    QString bookletSerial, insuranceShareUnit;
    IdentifierTexts shebad;
    QString birthDate, birthTime, birthCertificateNumber, mobile, landline;
    CodedTexts gender;
    QString motherName, motherFamilyName, postalCode, placeOfLiving;
    QString admissionDate, admissionTime;
    CodedTexts admissionType;
    QString address;
    CodedTexts maritalStatus, religion, job, educationLevel, nationality;
    QString prescriptionExpiry, prescriptionDate, prescriptionTime, repetitions;
    QString medicalFileNumber, visitReason, organisationName;
    DoctorTexts attending, admitting, referring;
};

// One row of APRIN4 as a fetch writes it, in the table's column names.
struct PrescribedItemRow {
    QString SAATSA, NUMEOP, TARIKS, NBKHSH, TB, NB, TARIKV, MAHASE, VRAISH, N, TAKNOS, P, SAATSV, MARJOO, NK, RNOSHK,
        BB, SB, LEISTJ, TOZHAT;
};

PrescribedItemRow prescribedItemRow(const MedicationItem &item);
// The ingredient lines of an item, then the separator line; nothing for an item without
// ingredients. At most 20 entries are read, whatever the count says.
QStringList ingredientLines(const MedicationItem &item);
ReceivedPrescription receivedPrescription(const PrescriptionMessage &message);

struct FetchAnswer : Answered {
    std::optional<ReceivedPrescription> received;
    QStringList ingredientLines;  // the ingredients, a line each
    bool hasIngredients = false;  // whether the ingredient panel opens
    int itemCount = 0;            // rows written
};

// The issuers a health identifier is asked with, in the order the window offers them; the
// library takes the code.
QStringList healthIdentifierIssuers(); // "TAMIN", "IHIO", "BITSA"

// Asks for the prescription of `hid` as issued by `issuer`. On "OK" the operator's rows of
// APRIN4 are replaced by the message's items (at most 20) in one transaction; on any other
// answer, or when the rows cannot be written (the message then says why), nothing changes.
FetchAnswer fetchPrescription(HealthRecordLibrary &library, const QString &issuer, const QString &hid,
                              const QString &operatorKey);

// The operator's rows in the order they were written, under their Persian captions.
class PrescribedItemsModel : public QSqlQueryModel
{
public:
    using QSqlQueryModel::QSqlQueryModel;
    void load(const QString &operatorKey);
    // The row as the registration reads it; nothing past the end.
    std::optional<PrescribedItemRow> itemAt(int row) const;
};

// The operator's rows, in order (tests and the list's readers).
QList<PrescribedItemRow> prescribedItems(const QString &operatorKey);

} // namespace tarvan::health
