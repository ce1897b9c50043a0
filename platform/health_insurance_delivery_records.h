// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records of the health-insurance service's registrations of a dispensed prescription,
// the Samad code of a paper prescription, the reactivation of a unit code and the list,
// view and print of delivered prescriptions. Field names are the library's; lists keep
// its capacities; the byte layout is not reproduced.
#include "platform/health_insurance_check_records.h"

#include <QList>
#include <QString>

namespace tarvan::health_insurance {

// One unit code of a pack handed out, with its count.
struct DeliveredUid {
    QString uid;
    qint32 count = 0;
};

// One line to register: its check code and the unit codes of its packs.
struct DeliveredItem {
    static constexpr int UidCapacity = 100;

    QString checkCode;
    QList<DeliveredUid> uids; // at most UidCapacity
};

// The item list of both registrations (TDeliverPrescriptionByPrintCode and
// TDeliveredPrescriptions share it).
struct TDeliveredPrescriptions {
    static constexpr int ItemCapacity = 100;

    QList<DeliveredItem> items; // at most ItemCapacity
};
using TDeliverPrescriptionByPrintCode = TDeliveredPrescriptions;

struct DeliveryMessage {
    QString text;
    QString type;
};

struct TDeliverPrescriptionByPrintCodeResult {
    static constexpr int MessageCapacity = 100;

    qint32 sequenceNumber = 0;
    QString checkCode;
    QList<DeliveryMessage> messages; // at most MessageCapacity
};

struct TDeliveredPrescriptionResult {
    qint32 sequenceNumber = 0;
    QString checkCode;
    qint32 trackingCode = 0;
    QString message;
};

struct TGeneratePaperSamadCode {
    qint32 medicalCouncilNumber = 0;
    qint32 visitDate = 0;          // yyyymmdd as a number
    QString partnerType;           // "midwife", "doctor", "expert", ...
    QString reserved;              // always empty
    qint32 contractingPartyId = 0;
};

struct TGeneratePaperSamadCodeResult {
    QString samadCode;
    QString message;
};

using TReactiveSubscriptionByUidResult = UidStatusResult;

// One prescription the pharmacy dealt with, as the delivered list gives it.
struct DeliveredListEntry {
    qint32 rowNum = 0;
    QString prescriptionType;
    QString deliveredDate;
    QString nationalNumber;
    QString productName;
    qint32 sequenceNumber = 0;
    QString picture;
    QString samadStatus;
    QString checkCode;
    QString dto;
    QString gender;
    QString name;
    QString lastName;
    qint32 age = 0;
    QString relationType;
    QString validTo;
    QString trackingCode;
};

struct TFetchSamadCodeListForDeliveredPrescriptionResult {
    static constexpr int EntryCapacity = 100;

    QList<DeliveredListEntry> entries; // at most EntryCapacity
};

// One delivered item of a prescription viewed by its check code.
struct DeliveredPrescriptionItem {
    double deliveredCount = 0;
    double prescribedCount = 0;
    double total = 0;
    double insuredShare = 0;
    QString name;
    QString shape;
    QString genericCode;
    QString irc;
};

struct TFetchPrescriptionDeliveredByCheckCodeResult {
    static constexpr int ItemCapacity = 100;
    static constexpr int UnreferencedCapacity = 100;

    QString prescriptionDate;
    QString samadCode;
    QString prescriberName;
    qint32 medicalCouncilNumber = 0;
    QString partnerText;
    QList<DeliveredPrescriptionItem> items; // at most ItemCapacity
    QList<qint32> unreferencedIds;          // at most UnreferencedCapacity
};

} // namespace tarvan::health_insurance
