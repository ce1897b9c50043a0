// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of the health-insurance road, without widgets: the item lists of the
// registrations, the paper Samad code request, the reactivation of a unit code, the
// operator's list of delivered prescriptions with its view into the lines, and the check
// of the PDF file the service saved. Every function that touches the database throws
// db::DbError; rows are keyed by the operator key compared for equality.
#include "platform/health_insurance_service.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tarvan::insurers {

// Which registration builds the item list.
enum class RegistrationKind {
    Electronic, // check codes trimmed; the line's unit codes whoever entered them
    Paper,      // check codes as stored; this operator's unit codes of the line
    Developer,  // as Paper, sent through DeliverPrescriptionByPrintCode
};

// A value the service takes, or the Persian refusal that stops the operation before any call.
template<typename Value>
struct Prepared {
    Value value;
    QString refusal;
    bool refused() const { return !refusal.isEmpty(); }
};

// The operator's lines with a covered count other than 0, in the grid's order, each with
// its check code and, when its b3 reads "true" in any letter case, its unit codes. More
// lines or unit codes than the service's lists hold, or a unit-code count that is no whole
// number, refuse the registration.
Prepared<health_insurance::TDeliveredPrescriptions> deliveredItems(const QString &operatorKey, RegistrationKind kind);

// What the log and the result panel show of the answers.
QStringList electronicRegistrationLog(const health_insurance::TDeliverPrescriptionByPrintCodeResult &r);
QStringList registrationMessageLines(const health_insurance::TDeliverPrescriptionByPrintCodeResult &r);
QStringList developerRegistrationLog(const health_insurance::TDeliverPrescriptionByPrintCodeResult &r);
QStringList paperRegistrationLog(const health_insurance::TDeliveredPrescriptionResult &r);
QStringList paperSamadCodeLog(const health_insurance::TGeneratePaperSamadCodeResult &r);

// The Samad code request of a paper prescription from the header boxes as typed: council
// number, visit date (yyyymmdd) and contracting-party id must be whole numbers.
Prepared<health_insurance::TGeneratePaperSamadCode> paperSamadCodeRequest(const QString &councilNumber,
                                                                           const QString &visitDate,
                                                                           const QString &partnerType,
                                                                           const QString &contractingParty);

// The reactivation of one unit-code row of the operator: the line's trimmed check code,
// the row's count as a whole number and its trimmed code.
struct Reactivation {
    QString checkCode;
    qint32 count = 0;
    QString uid;
};
Prepared<Reactivation> reactivationRequest(const QString &operatorKey, qint64 lineKey, qint64 unitCodeKey);

// --- the list of delivered prescriptions ------------------------------------------------

// The word the list shows for a state letter: "R", "D", "O" in any letter case; empty
// for any other.
QString deliveredStateWord(const QString &letter);
// The national code as the list shows it and the view takes it: ten digits, leading zeros
// back; empty when none is stored.
QString nationalCodeText(const QVariant &stored);

struct DeliveredRow {
    QString firstName;    // NK
    QString familyName;   // N
    QString insurance;    // RP
    QString date;         // NB
    QString trackingCode; // M
    QString age;          // NBE
    QString nationalCode; // T, ten digits
    QString state;        // the word for P
    QString sequence;     // SN
    QString operatorKey;  // OPRATO
    QString checkCode;    // R
};

// The column titles of the list, in the order of DeliveredRow.
QStringList deliveredListTitles();
QStringList cellsOf(const DeliveredRow &row);

// The list's first row and row count as typed; a refusal when either is no whole number.
Prepared<std::pair<qint32, qint32>> deliveredListRange(const QString &firstRow, const QString &rowCount);

// Replaces the operator's list rows by the answer's entries in one transaction; the rows
// of other operators stay.
void replaceDeliveredList(const QString &operatorKey,
                          const health_insurance::TFetchSamadCodeListForDeliveredPrescriptionResult &answer);
void deleteDeliveredList(const QString &operatorKey);
QList<DeliveredRow> readDeliveredList(const QString &operatorKey);
// The developer panel's listing of the answer, each entry under the record's names.
QStringList deliveredListLog(const health_insurance::TFetchSamadCodeListForDeliveredPrescriptionResult &answer);

// How viewing a listed prescription goes by its state word.
enum class ViewedState {
    Prescribed, // "تجويز": no call; the electronic road, its national and print codes set
    Registered, // "ثبت": the paper road
    Delivered,  // "ارايه": neither registration
    Other,      // the buttons stay
};
ViewedState viewedState(const QString &stateWord);

// Replaces the operator's lines by the viewed prescription's items in one transaction.
void replaceWithDeliveredLines(const QString &operatorKey,
                               const health_insurance::TFetchPrescriptionDeliveredByCheckCodeResult &answer);
// The log of a view: a rule per item, then the unreferenced entries.
QStringList deliveredViewLog(const health_insurance::TFetchPrescriptionDeliveredByCheckCodeResult &answer);

// Closing the list deletes the operator's lines only when a view replaced them since the
// last closing; lines that a fetch or a start-up wrote since then are not the view's.
class DeliveredListState
{
public:
    void viewReplacedLines() { m_viewed = true; }
    void forget() { m_viewed = false; }
    bool closingDeletesLines() const { return m_viewed; }

private:
    bool m_viewed = false;
};

// --- the PDF of a registered prescription -----------------------------------------------

// The folder the service saves its PDF files into (a setting).
QString pdfFolder();
// The file to open for the name the service returned: an existing regular file whose name
// ends in ".pdf" (any letter case) inside `folder`; otherwise the Persian refusal.
Prepared<QString> pdfToOpen(const QString &returnedName, const QString &folder);

} // namespace tarvan::insurers
