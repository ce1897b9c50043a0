// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The follow-up visit of a saved triage call: the visit's header, vital signs, findings,
// other drugs, action and the household, saved as a new follow-up or as changes of the one
// stored for the call and follow-up number, and printed as it is stored.
#include "clinic/triage_followup.h"
#include "clinic/windows/clinic_links.h"

#include <QSqlRecord>
#include <QWidget>
#include <memory>
#include <optional>

namespace Ui {
class TForm119;
}

class TForm119 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm119(QWidget *parent = nullptr);
    ~TForm119() override;

    Ui::TForm119 *ui() const { return m_ui.get(); }

    void openFromCall(const FollowUpCall &call);
    void FormShow();
    void Button1Click(); // back
    void Button2Click(); // save a new follow-up
    void Button3Click(); // save changes
    void Button4Click(); // clear
    void Button5Click(); // print

protected:
    void showEvent(QShowEvent *event) override;

private:
    tarvan::clinic::triage::FollowUpBoxes boxes() const;
    void fill(const QSqlRecord &row);
    // Focuses or tells what refused a save; false when nothing did.
    bool refused(tarvan::clinic::triage::FollowUpRefusal refusal);
    // After a stored follow-up: the boxes cleared, back at the call, and the user told.
    void finishSave(const tarvan::clinic::triage::FollowUpSave &saved);
    void enableSaves(bool newOne, bool changes);

    std::unique_ptr<Ui::TForm119> m_ui;
    FollowUpCall m_call;
    std::optional<QSqlRecord> m_stored; // the follow-up found at the opening
};

// The single follow-up window, made on first use.
TForm119 *Form119();
