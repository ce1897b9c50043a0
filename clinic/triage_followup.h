// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A doctor's follow-up visit of a saved triage call: one row of `clinic_ANFOLANZA9` a visit,
// tied to its call by the call number and told apart from the call's other visits by the
// follow-up number. Several of its column names hold dots; they are always quoted.
#include <QHash>
#include <QSet>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace tarvan::clinic::triage {

// The plain name is the cash box's option row.
inline const QString FollowUpTable = QStringLiteral("clinic_ANFOLANZA9");

// A ticked flag as stored; an unticked one is left unset.
inline const QString FlagTicked = QStringLiteral("TRUE");

// The vital signs (fever, breathing rate, kind of breathing, heart rate), in save order.
const QStringList &vitalSignColumns();
// The 28 flags of sections 2 to 8 and 10, in the order the form lists them.
const QStringList &flagColumns();
// The risk factor's name and the other drugs.
inline const QString RiskFactorColumn = QStringLiteral("NAMERISK.FACTOR7");
inline const QString OtherDrugsColumn = QStringLiteral("SHDYR.DAROHA9");
// The household's 27 columns: rows 1, 2 and 3, each as NAME, CEN, TAB, SORFE, SOZESH,
// ASHAL, MASHKOK, RISKFACTOR, ZAMAN.SHOROE.BEMARI.
const QStringList &householdColumns();
// Every column a save writes besides the header, in its order.
const QStringList &findingColumns();

// What the window's boxes hold.
struct FollowUpBoxes {
    QString patient;   // the patient's name
    QString doctor;    // the doctor's name
    QString visitDate; // as shown
    QString visitTime; // as shown
    QHash<QString, QString> texts; // vital signs, risk factor, other drugs, household, by column
    QSet<QString> ticked;          // the ticked flags' columns
};

// The visit as stored, for the window's boxes; the header's own columns under their names.
FollowUpBoxes boxesOfFollowUp(const QSqlRecord &row);

// Why a save wrote nothing: the box to focus, a user who may not save, a follow-up of the
// same call and number saved meanwhile (from another workstation), or a stored follow-up
// that is gone.
enum class FollowUpRefusal { None, Patient, VisitDate, VisitTime, NotAllowed, Duplicate, Gone };

// Told for the two refusals that are not a box's.
QString duplicateFollowUpMessage();
QString followUpGoneMessage();
// Told for every refusal: the box left empty, the right missing, or the two above; empty
// for None.
QString followUpRefusalMessage(FollowUpRefusal refusal);

// Whether users of this job code may save follow-ups.
bool maySaveFollowUps(const QString &jobCode);

// The stored follow-up of a call and number, if any.
std::optional<QSqlRecord> findFollowUp(qint64 callNumber, const QString &followUpNumber);

struct FollowUpSave {
    FollowUpRefusal refused = FollowUpRefusal::None;
    qint64 key = 0; // PRIMAR of the follow-up
    QStringList shortened; // the boxes whose text was longer than its column and was cut
};

// Told once a follow-up of the call is stored.
QString followUpSavedMessage(qint64 callNumber, const QString &followUpNumber);

// A new follow-up of the call (`callKey`, `callNumber`) under `followUpNumber`, and the
// call's AGHDAM set to that number, in one transaction. A new row sets only its filled
// columns. `today` is the registration date. `afterInsert` runs inside the transaction
// between the two writes (tests make it fail).
FollowUpSave saveNewFollowUp(qint64 callKey, qint64 callNumber, const QString &followUpNumber,
                             const FollowUpBoxes &boxes, const QString &jobCode, const QString &today,
                             const std::function<void()> &afterInsert = {});
// Changes of a stored follow-up: every finding column is written, so an unticked box or an
// emptied one clears what was stored. The call is not touched.
FollowUpSave saveFollowUpChanges(qint64 followUpKey, const FollowUpBoxes &boxes, const QString &jobCode,
                                 const QString &today);

// A stored follow-up by its key, for the print.
std::optional<QSqlRecord> followUpByKey(qint64 key);
// The follow-up as a report's row: a template reads a dot as a path, so each column's dots
// become "_" ("SHOMAR.AGDAM" is "SHOMAR_AGDAM").
QVariantMap followUpReportRow(const QSqlRecord &row);

} // namespace tarvan::clinic::triage
