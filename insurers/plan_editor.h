// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The insurer plans (sale types) of CNOEFR as the plan editor keeps them: registration,
// edit, grid edit, the name mark and delete. Every function throws db::DbError when the
// database fails; refusals are results with the Persian text to show.
#include <QList>
#include <QString>
#include <optional>

namespace tarvan::insurers {

// Plans whose order code is at most this cannot be edited and are offered by no picker.
inline constexpr int LastFixedPlanCode = 4;
// Plans whose row number is at most this are kept by a confirmed delete.
inline constexpr qint64 LastShippedPlanRow = 55;

// The three fee payers offered by the editor.
QStringList feePayers();

// One row of CNOEFR, every column as the grid shows it (empty for NULL).
struct PlanRow {
    qint64 cod = 0; // COD, given by the database
    QString nof;    // name
    QString codakh; // order code
    QString s;      // organisation's share, percent
    QString s1;     // insured person's share, percent
    QString prdahk; // fee payer
    QString codb, numeb, codbet;
    QString mrdp, mrpmm, mrpomo, mrpmtk; // rial caps
    QString codbar;
};

// Every plan, in row order.
QList<PlanRow> listPlans();
std::optional<PlanRow> planByRow(qint64 cod);

// The insured share for an organisation share typed as text: 100 minus it for a whole
// number from 0 to 100, nothing otherwise.
std::optional<int> insuredShareFor(const QString &organisationShare);

// What the registration boxes hold.
struct NewPlan {
    QString nof, s, s1, codb, numeb, prdahk;
    QString codbet;                      // optional
    QString mrdp, mrpmm, mrpomo, mrpmtk; // optional
};

// The boxes a registration needs, in the page's Enter order: the name, the organisation's
// share (the insured share follows from it), the identification code, the claim file name and
// the fee payer.
enum class PlanField { None, Name, Share, IdentificationCode, ClaimFileName, FeePayer };

struct RegisterResult {
    enum class Outcome { Registered, MissingInput, Refused } outcome = Outcome::MissingInput;
    int codakh = 0;  // with Registered: the order code given
    PlanField missing = PlanField::None; // with MissingInput: the first empty box
    QString message; // with MissingInput and Refused
};
// The caption of the box on the page, as the user reads it.
QString planFieldCaption(PlanField field);

// A required box left empty is refused with a message naming the first empty one
// (MissingInput); a contract code, optional, that is typed but is not a whole number is
// refused with a message, as printing reads it so. The order code is
// the highest one plus one (5 for the first plan), drawn inside the insert's transaction;
// every plan registered here carries the program code "T00N00".
RegisterResult registerPlan(const NewPlan &plan);

// What the user is told once a plan is registered or its edit saved: the plan's name and,
// for a new plan, the order code it was given.
QString planRegisteredMessage(const QString &nof, int codakh);
QString planEditSavedMessage(const QString &nof);

struct ChangeResult {
    bool ok = false;
    QString message; // what the user is told when refused
};

// The edit of the editor's bound boxes: the name (changed only for the one plan whose name
// may change), the shares (S1 = 100 - S), payer, codes and caps. Refused for a plan whose
// order code is at most 4, for a share that is not a whole number from 0 to 100 and for a
// contract code that is neither empty nor a whole number.
ChangeResult savePlanEdit(const PlanRow &edited);

// Whether the edit may be opened for this plan, and whether its name box takes input.
bool planEditable(const PlanRow &plan);
bool nameEditable(const PlanRow &plan);

// The grid edit: every column of the row as typed in the grid. Refused (row left as stored)
// for a share outside 0 to 100, an order code that is not a whole number or that another plan
// already has, a cap that is not whole rials or a contract code that is neither empty nor a
// whole number.
ChangeResult saveGridEdit(const PlanRow &edited);

// Appends "*" to the plan's name when it does not end with one; tells whether it did.
bool appendNameMark(qint64 cod);
bool hasNameMark(const QString &name);

// Coverage exceptions or commitments (CKHARG) recorded for this plan name.
bool planHasCoverageRows(const QString &nof);

struct DeleteResult {
    enum class Outcome { Deleted, Kept, HasCoverageRows, Missing } outcome = Outcome::Kept;
};
// Deletes the plan in one transaction unless coverage rows name it or its row number is at
// most 55.
DeleteResult deletePlan(qint64 cod);

} // namespace tarvan::insurers
