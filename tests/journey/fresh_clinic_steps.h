// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A new clinic's first steps, as its manager takes them from the main window by keys and
// clicks on a fresh database: the management access code (F7, F4), the users, the staff list
// unlocked with the code and filled in the reception, and an admission of a patient to a
// doctor with its fee. Each step fails its journey with what went wrong and returns false.
#include "journey_support.h"

#include <QList>
#include <QString>

class QTableView;

namespace tarvan::test {

// The code the manager sets under F7, F4.
inline const QString ClinicAccessCode = QStringLiteral("7315");

// The clinic's doctor: the staff list's "نام " and "نام خانوادگي " are the doctor user's
// family and first name, which is how the desk knows its admissions.
inline const QString DoctorName = QStringLiteral(u"کريم");
inline const QString DoctorLastName = QStringLiteral(u"رضايي");
inline const QString DoctorCode = QStringLiteral("4711");
inline const QString DoctorTariff = QStringLiteral("45000");
inline const QString WorkGroup = QStringLiteral(u"پزشک عمومي");

// A row of the staff list as typed into its cells.
struct StaffEntry {
    QString specialty;
    QString tariff;
    QString lastName;
    QString firstName;
    QString code;
    QString council = {}; // "ش نظامپزشکي", the number the department counters list by
};

// The patient of the first admission.
inline const QString PatientName = QStringLiteral(u"سارا");
inline const QString PatientLastName = QStringLiteral(u"محمدي");

// Main window F7, then F4: the code typed and saved with F1, the panel saying it is set;
// F9 twice back to the main window.
bool setAccessCodeByKeys(ProgramRun &run, const QString &code);
// Main window F7, then F7: the user's boxes filled and saved with F1; back to the main window.
// `family` goes into the box captioned "نام", `name` into "نام خانوادگي".
bool registerUserByKeys(ProgramRun &run, const QString &family, const QString &name, const QString &userName,
                        const QString &password, const QString &jobCode);
// The main window's "درمانگاهي": the reception, active and inside the screen; nullptr when not.
QWidget *openReceptionByClick(ProgramRun &run);
// In the reception: F2, the code into the unlock box and Enter, a work group added by its
// "+", each staff row added by "+" and typed cell by cell, the group given to the last row by
// a double click; then "F9 بازگشت".
bool addStaffByKeys(ProgramRun &run, QWidget *reception, const QString &code, const QList<StaffEntry> &rows,
                    const QString &group = WorkGroup);
// An admission: the patient's boxes by the Enter chain, the plan from the F11 list, the doctor
// by code (the strip then shows `doctorLastName`) and the amount; F1. True when it is
// confirmed with queue number `queueNumber`.
bool admitByKeys(ProgramRun &run, QWidget *reception, const QString &doctorCode, const QString &amount,
                 int queueNumber, const QString &doctorLastName = DoctorLastName);

// The next start of the program: `user` signs in by keys. The main window, active; nullptr
// when not.
QWidget *signInAtNextStart(ProgramRun &run, const QString &user, const QString &password);
// The main window brought back to the front and a window opened by a click on its button
// `button` (captioned `caption`): the window, active and inside the screen; nullptr when not.
QWidget *openFromMain(ProgramRun &run, const QString &button, const QString &caption, const char *windowClass);

// The main window's "مانيتور": the monitor opens and, within its refresh, lists one doctor
// calling the patient of queue number `queueNumber`.
bool monitorShowsCall(ProgramRun &run, const QString &queueNumber);

// The README's statement that fills the hospital's file-number pool on the engine, as an
// installation runs it outside the program; empty when the README gives none.
QString readmePoolStatement(Engine engine);

// Clicks the cell of a grid (scrolled into sight first); `twice` double-clicks it.
bool clickCell(QTableView *grid, int row, int column, bool twice = false);
// The text a message the program told holds; empty when none held it.
QString toldContaining(ProgramRun &run, const QString &part);

} // namespace tarvan::test
