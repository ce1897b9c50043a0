// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clinic reception: admits a patient to a doctor with the day's next queue number,
// lists the day's admissions, and takes and deletes their fees. The window gathers and
// shows; its parts (entry strip, fees, staff list) call the clinic logic.
#include "clinic/admission_fees.h"
#include "clinic/reception_lookups.h"

#include <QList>
#include <QSqlRecord>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TForm97;
}
class QStandardItemModel;
class QTimer;

namespace tarvan::clinic {
class ReceptionEntryPart;
class ReceptionFamilyPart;
class ReceptionFeePart;
class ReceptionPersonPart;
class ReceptionReportPart;
class ReceptionStaffPart;
}

class TForm97 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm97(QWidget *parent = nullptr);
    ~TForm97() override;

    Ui::TForm97 *ui() const { return m_ui.get(); }
    tarvan::clinic::ReceptionEntryPart *entryPart() const { return m_entry; }
    tarvan::clinic::ReceptionFeePart *feePart() const { return m_fees; }
    tarvan::clinic::ReceptionStaffPart *staffPart() const { return m_staff; }
    tarvan::clinic::ReceptionFamilyPart *familyPart() const { return m_family; }
    tarvan::clinic::ReceptionReportPart *reportPart() const { return m_report; }
    tarvan::clinic::ReceptionPersonPart *personPart() const { return m_person; }

    // The main window's clinic button: shows the window in front.
    void openFromMain();

    // The triage window's hand-back: the caller's personnel number put into the look-up box,
    // with the focus there; the receptionist's Enter looks the family up.
    void takePersonnelNumber(const QString &personnelNumber);

    // The day's list: shows the rows with the last one current, and the count; a list that
    // is not counted keeps the count box and starts at its first row.
    void showAdmissions(const QList<QSqlRecord> &rows, bool counted = true);
    void reloadDayList(tarvan::clinic::ListOrder order = tarvan::clinic::ListOrder::ByKey);
    // The current admission of the day's list.
    std::optional<QSqlRecord> currentAdmission() const;
    std::optional<qint64> currentAdmissionKey() const;
    // The working date, the clock and the receptionist, for the log rows.
    tarvan::clinic::ChangeStamp stamp() const;
    // Whether the signed-in user's job code keeps the cash desk's controls off.
    bool restrictedUser() const;

    // Handlers named as the controls they belong to.
    void FormShow();
    void Timer1Timer();
    void Edit2Change();
    void MaskEdit3Change();
    void Edit11Enter();  // queue-number search
    void Edit27Change(); // unlock of deletion and of the booklet edit
    void Button12Click(); // edit the booklet number and notes
    void DBEdit23Enter();  // store them
    void Button1Click();
    void Button25Click(); // "E": the referral letters of the selected admission
    void Button34Click(); // the influenza triage for the patient in the entry strip
    void F9Key();

signals:
    // The current admission of the day's list changed (or its rows were reloaded).
    void currentAdmissionChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void installKeys();
    void applyUserRights();
    void putReceptionistBack();

    std::unique_ptr<Ui::TForm97> m_ui;
    QStandardItemModel *m_dayModel;
    QList<QSqlRecord> m_dayRows;
    QTimer *m_clock;
    tarvan::clinic::ReceptionEntryPart *m_entry;
    tarvan::clinic::ReceptionFeePart *m_fees;
    tarvan::clinic::ReceptionStaffPart *m_staff;
    tarvan::clinic::ReceptionFamilyPart *m_family;
    tarvan::clinic::ReceptionReportPart *m_report;
    tarvan::clinic::ReceptionPersonPart *m_person;
    bool m_syncingDate = false;
};

// The single reception window, made on first use.
TForm97 *Form97();
