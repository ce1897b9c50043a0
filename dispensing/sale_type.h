// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sale type of a prescription: the plans of CNOEFR the picker offers, the reset that
// starts a new prescription, the header layout each kind of sale type opens, and the
// rename to a confirmation plan.
#include <QList>
#include <QString>
#include <optional>

namespace tarvan::dispensing {

// The fields a chosen plan leaves in the window.
struct SalePlan {
    QString name;         // NOF, the sale type's name
    QString payer;        // PRDAHK, who pays the technical fee
    QString contractCode; // CODBET, the contract code
    QString claimFile;    // NUMEB, the claim file number
    QString optionalCode; // CODAKH, the picker's first column

    bool operator==(const SalePlan &) const = default;
};

// The plans of CNOEFR in the picker's order. Throws DbError.
QList<SalePlan> salePlans();
// The plan with this name, or nothing. Throws DbError.
std::optional<SalePlan> salePlanNamed(const QString &name);

// The picker: taking a row replaces the whole current plan; leaving without taking one
// keeps every field of the current plan.
class SaleTypePicker {
public:
    explicit SaleTypePicker(SalePlan current = {}) : m_current(std::move(current)) {}
    // Loads the rows of CNOEFR. Throws DbError.
    void open();
    const QList<SalePlan> &rows() const { return m_rows; }
    // Takes the row at `index`; false (nothing changes) when there is no such row.
    bool take(int index);
    // Closes the picker without a choice.
    void leave() { m_rows.clear(); }
    const SalePlan &current() const { return m_current; }

private:
    SalePlan m_current;
    QList<SalePlan> m_rows;
};

// Starting a new prescription removes this operator's working lines of C; other
// operators' lines stay. Returns how many went. Throws DbError.
int startNewPrescription(const QString &operatorKey);

// The three header steps, each guarded by the sale-type name.
struct HeaderSteps {
    bool counterSale = false;  // counter-sale types
    bool nonInsurer = false;   // non-insurer prescription types (and the return types)
    bool insurer = false;      // every other name (and the return types)
};
HeaderSteps headerSteps(const QString &saleType);

// What the steps leave in the header once they have run in order.
enum class SerialAndPage { Keep, Zero, Clear };
struct HeaderLayout {
    bool patientRowEnabled = false;  // the patient's boxes take input
    bool doctorRowEnabled = false;   // the prescriber's boxes take input
    bool serialRowEnabled = false;   // the booklet's serial and page take input
    bool serialCoverShown = false;   // the cover over the serial boxes is shown
    bool doctorCoverShown = false;   // the cover over the prescriber's boxes is shown
    bool stripsEnabled = false;      // the item and line strips take input
    bool insuredButtonShown = false; // the insured-lines button is shown
    SerialAndPage serialAndPage = SerialAndPage::Keep; // what becomes of the booklet's serial and page
};
// `editMode`: a saved prescription is being edited; `correctionMode`: the correction tick is set;
// `zeroInEditMode`: the key path sets serial and page to "0" also in edit mode.
HeaderLayout applySaleType(const QString &saleType, bool editMode, bool correctionMode,
                           bool zeroInEditMode);

// Where the focus lands after the steps.
enum class HeaderFocus { PatientName, BarcodeBox, BrandName, PersianName, CodeBox, Serial, PageNumber };
// With Enter the focus move runs the exit handler first, whose placement prevails; only the
// insurer step of a return type moves the focus again afterwards.
struct FocusOptions {
    bool patientFirst = false;     // the patient's name comes first
    bool barcodePanelShown = false; // the barcode panel is open
    bool brandNameFirst = true;    // items are searched by brand name first
    bool persianNameFirst = false; // items are searched by Persian name first
    bool freeRxToPatient = false;  // the management option of the focus order in dispensing
    bool receptionTakeOver = false; // the prescription was taken over from the clinic's reception
    bool siteProfile = false;      // the installation's SiteProfile setting
};
enum class ApplyTrigger { EnterKey, Exit };
HeaderFocus headerFocus(const QString &saleType, ApplyTrigger trigger, const FocusOptions &options);

// The double-click rename to a confirmation plan.
struct ConfirmationResult {
    enum class Outcome { Unchanged, Renamed, Missing } outcome = Outcome::Unchanged;
    SalePlan plan;   // with Renamed: the whole row of the confirmation plan
    QString message; // with Missing: tell the user; the current plan stays
};
// The confirmation name for a plan name, or the name itself when it has none.
QString confirmationPlanName(const QString &saleType);
// Looks the confirmation plan up in CNOEFR. Throws DbError.
ConfirmationResult confirmationPlan(const QString &saleType);

// Deleting a plan after the editor's confirmation: the plans the program ships with (code
// below 56) stay, silently. The code is the text of the editor's code box. Throws DbError.
struct PlanDeletion {
    enum class Outcome { Deleted, Kept, NotANumber } outcome = Outcome::Kept;
    QString message; // what the user is told when the plan was not deleted; empty: nothing
};
PlanDeletion deleteSalePlan(const QString &codeText);

} // namespace tarvan::dispensing
