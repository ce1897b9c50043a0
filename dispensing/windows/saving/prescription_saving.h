// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dispensing window's saves: F1 saves the new prescription (Button3) or the edited one
// (Button12); F9 in edit mode abandons the edit (Button14). The edit load and the review of
// a saved prescription are methods the browser calls with the prescription's number.
#include "dispensing/prescription_save.h"
#include "dispensing/windows/saving/card_approvals.h"

#include <QObject>

class QWidget;
class TForm29;
namespace tarvan::dispensing {
struct DispensingPages;
}

namespace tarvan::dispensing {

class PrescriptionSaving : public QObject, public CardApprovals
{
    Q_OBJECT
public:
    explicit PrescriptionSaving(TForm29 *window);

    // Button3Click: saves the operator's working lines as a new prescription.
    void saveNew();
    // Button12Click: saves the prescription being edited over its old self.
    void saveEdit();
    // Button14Click: leaves review or edit mode; nothing saved changes.
    void leaveSavedPrescription();

    // Edit-load of a saved prescription (F7 of the browser). False when it was not loaded
    // (unknown number, or refused with a message while unsaved lines are on screen).
    bool loadForEdit(qint64 number);
    // Review of a saved prescription (F8 of the browser). False for an unknown number.
    bool loadForReview(qint64 number);

    bool editing() const { return m_editing; }
    // The saved prescription shown for review (F8).
    const std::optional<ReviewedPrescription> &reviewed() const override { return m_reviewed; }
    // The prescription the last edit save saved (0 before one): Ctrl+P in the browser prints it.
    qint64 lastEditSaved() const { return m_lastEditSaved; }
    // Ctrl+P in the browser: the current prescription, when it is the one just saved, is
    // printed as a loaded saved prescription prints, and the browser comes back; on another
    // the user is told how to print it.
    void printFromBrowser(qint64 current);
    const EditTicket &ticket() const { return m_ticket; }

    void cardApproved(tarvan::Rials amount, bool standIn) override;
    // The approved card payment waiting for the save, if any.
    const std::optional<cashdesk::CardApproval> &pendingCardApproval() const { return m_cardApproval; }

signals:
    // The edit was saved or abandoned; the browser shows `number` again (0 after abandoning).
    void backToBrowser(qint64 number);

private:
    QString text(const QWidget *box) const;
    void setText(QWidget *box, const QString &value);
    void closePrintPanel();
    PrescriptionHeader readHeader(bool edit) const;
    void clearEntryBoxes(bool afterEdit);
    void afterSaveCommon();
    void prepareNextDates();
    void fillBoxes(const LoadResult &loaded);
    void showBrowserView();
    void focusSearchStart();

    TForm29 *m_window;
    tarvan::dispensing::DispensingPages *m_pages;
    EditTicket m_ticket;
    bool m_editing = false;
    qint64 m_lastEditSaved = 0;
    std::optional<cashdesk::CardApproval> m_cardApproval;
    std::optional<ReviewedPrescription> m_reviewed;
};

// Installs the part on the window at its creation: saving a new prescription, edit load and edit save.
void installPrescriptionSaving(TForm29 *window);

} // namespace tarvan::dispensing
