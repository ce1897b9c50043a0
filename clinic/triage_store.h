// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the triage window keeps in the database: the symptom list that fills its answer rows,
// the reference list the slots are filled from, the centre's identity in its header and the
// action texts of its outcomes. The two identity tables hold one row each; a write goes to
// the first row, column by column, so two workstations editing different boxes keep both.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::clinic::triage {

inline const QString ReferenceTable = QStringLiteral("ANFOLANZA1");
inline const QString OrderTable = QStringLiteral("ANFOLANZA2");
inline const QString CentreTable = QStringLiteral("ANFOLANZA3");
// The plain name is the e-prescription log's.
inline const QString OutcomeTable = QStringLiteral("clinic_ANFOLANZA8");

// "a1" .. "a12": one action text an outcome.
const QStringList &outcomeColumns();

struct Symptom {
    QString code;
    QString text;
};

// The symptom list in slot order, as many records as there are answer rows at most: record
// k fills row k; rows past the end of a shorter list stay empty.
QList<Symptom> loadSymptomList();

struct CentreIdentity {
    QString name;   // NAMEMARKAZ
    QString code;   // CODMARCAZ
    QString clinic; // NAMEBEHDARY
};
enum class CentreField { Name, Code, Clinic };
QString centreColumn(CentreField field);
CentreIdentity readCentre();
// Writes one column of the centre's row (typed text folded first).
void saveCentreField(CentreField field, const QString &typed);

// The action texts by column ("a1" ...), of the first outcome row; empty texts when there is
// no row.
QHash<QString, QString> readOutcomeTexts();
// Writes one outcome's text into the first row, or starts the row when there is none.
// Throws std::invalid_argument for a column that is no outcome's.
void saveOutcomeText(const QString &column, const QString &typed);

// A row of either symptom table, for the upkeep screen.
struct SymptomSlot {
    qint64 key = 0; // PRIMAR
    QString code;
    QString text;
    std::optional<int> slot; // RADEF; reference rows have none
};
QList<SymptomSlot> referenceRows();
// The order table in slot order; with a code, only the slots of exactly that code (an empty
// code: the slots with no code).
QList<SymptomSlot> orderRows(const std::optional<QString> &code = std::nullopt);
// Makes the questionnaire's slots that are missing, one for each slot number 1 .. RowCount
// that no row holds, empty; a new database gets all of them here, so that the upkeep screen
// has a slot to fill for every answer row. Returns how many were made.
int ensureSymptomSlots();
// Whether the symptom list names no symptom yet, and whether no outcome has an action text:
// the questionnaire then shows empty rows and results.
bool symptomTextsMissing();
bool outcomeTextsMissing();
// What the window tells on opening while either is so: which texts are missing and where
// they are written; `manager` (who reaches the upkeep screen) is told the way there, anyone
// else who can.
QString emptyTextsMessage(bool symptomsMissing, bool outcomesMissing, bool manager);
// The copy button: the slot takes the reference row's code and text.
void copyReferenceIntoSlot(qint64 slotKey, qint64 referenceKey);
// Edits of the grids, posted one row at a time.
void updateSlot(const SymptomSlot &slot);
qint64 insertReference(const QString &code, const QString &text);
void updateReference(const SymptomSlot &row);
void deleteReference(qint64 key);

} // namespace tarvan::clinic::triage
