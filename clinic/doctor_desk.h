// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The doctor's desk: the doctor's day of clinic admissions, the searches, the visit status a
// doctor writes, the hand-drawn picture registered for the patient on the desk, and the
// doctor's row of the waiting-room monitor. Everything the desk lists or writes for its
// doctor is keyed by the signed-in user's two names: `NAMEPZ` the family name and `NAMEPZB`
// the first name, both compared.
#include "dispensing/picture_files.h"
#include "dispensing/reception_texts.h"

#include <QByteArray>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <optional>

namespace tarvan::clinic::desk {

// The status texts of `VISITSHOD1`, stored and compared exactly.
inline const QString Waiting = QStringLiteral("-");
inline const QString &Visited = reception_texts::Visited;
inline const QString Cancelled = QStringLiteral("انصراف");

// The monitor's status texts.
inline const QString Examining = QStringLiteral("پزشک درحال معاينه بيمار");
inline const QString Calling = QStringLiteral("پزشک درانتظار بيمار");

inline const QString QueueNumberNotWhole = QStringLiteral("شماره نوبت بايد عدد صحيح باشد");
inline const QString PictureNotWritten = QStringLiteral("تصوير نسخه ذخيره نشد");
inline const QString PictureNotRead = QStringLiteral("تصوير نسخه خوانده نشد");
inline const QString AdmissionNotMarked = QStringLiteral("پذيرش بيمار ثبت نشد؛ تصوير نسخه ذخيره نشد");
// Why a drawing is not registered, where nothing else would say so.
// A patient's status or call with no patient chosen in the day list.
inline const QString NoRowChosen = QStringLiteral(u"بيماري در فهرست انتخاب نشده است؛ ابتدا بيمار را در فهرست امروز انتخاب کنيد.");
inline const QString NoPatientTaken = QStringLiteral(
    "بيماري روي ميز نيست؛ نسخه ثبت نشد. بيمار را در فهرست انتخاب کنيد و «پذيرش» را بزنيد، سپس نسخه را ثبت کنيد.");
inline const QString ResaveOpen = QStringLiteral(
    "دکمه هاي «ويرايش نسخه» باز است؛ نسخه ثبت نشد. نسخه را با «ثبت ويرايش نسخه اول»، «دوم» يا «سوم» ثبت کنيد.");
inline const QString SlotsFull = QStringLiteral(
    "سه نسخه اين پذيرش پيش از اين ثبت شده است؛ نسخه تازه ثبت نشد. براي جايگزيني، «ويرايش نسخه» را بزنيد.");

struct Doctor {
    QString family; // NAMEPZ
    QString name;   // NAMEPZB
};

// The signed-in user's names, read afresh from the user table; empty names when the user
// has no row.
Doctor doctorOfUser(const QString &userId);
// The user's work group in `pgroh` (first row with family and first name); empty when none.
QString workGroupOf(const Doctor &doctor);

// Whether the staff list (`ppezeshk`) has a doctor with the user's two names, which is how
// the desk knows its admissions.
bool isStaffDoctor(const Doctor &doctor);
// What the desk says above its day list: whose list it is, and when it is empty why.
QString dayListExplanation(const Doctor &doctor, bool staffDoctor, int rows);

// The row belongs to the doctor: both names equal.
bool isDoctorsRow(const QSqlRecord &row, const Doctor &doctor);
// The row's key; 0 when the row has none.
qint64 admissionKey(const QSqlRecord &row);

// The doctor's day: the admissions of the date with the doctor's names, in key order.
enum class DayList { Waiting, All, Visited, Cancelled };
QList<QSqlRecord> dayList(const Doctor &doctor, const QString &date, DayList list);

// Queue-number search within the doctor's day; nullopt when the text is no whole number.
std::optional<QList<QSqlRecord>> findByQueueNumber(const Doctor &doctor, const QString &date, const QString &typed);
// Booklet search within the doctor's day, or over every admission of every date and doctor.
QList<QSqlRecord> findByBooklet(const Doctor &doctor, const QString &date, const QString &typed, bool everyAdmission);
// Over every admission: booklet, family name, first name and insurer each beginning with
// its text (an empty text matches everything).
QList<QSqlRecord> findByNames(const QString &booklet, const QString &family, const QString &name,
                              const QString &insurer);
// The one admission with this key, as the desk shows it once a patient is taken on.
QList<QSqlRecord> admission(qint64 key);

// Writes the visit status of the admission.
void setVisitStatus(qint64 key, const QString &status);

// The three desk states, kept as the colour of the drawing panel.
enum class DeskState { Start, Idle, PatientOnDesk };

// What the desk holds between its events: the state, the patient on the desk and whether
// the re-save buttons are shown. The status buttons and registering follow these rules;
// the window only shows the outcome.
class Desk
{
public:
    DeskState state() const { return m_state; }
    std::optional<qint64> patient() const { return m_patient; }
    bool resaveShown() const { return m_resaveShown; }
    bool editEnabled() const { return m_editEnabled; }

    // Takes the row onto the desk when it is the doctor's.
    bool take(const QSqlRecord &row, const Doctor &doctor);

    enum class Status { Visit, Wait, Cancel };
    enum class StatusOutcome { Nothing, Written, LetGo };
    // A status button on the current row.
    StatusOutcome status(Status button, const QSqlRecord &row, const Doctor &doctor);

    // Registering with F1 (prescription: slots A, B, C) or F4 (test request: C, B, A).
    // Runs only with a patient on the desk and the re-save buttons hidden.
    bool mayRegister() const { return m_patient && !m_resaveShown; }
    // "ويرايش نسخه": shows the re-save buttons (once a patient has been taken on).
    void showResave();
    // After a stored picture: the patient is let go and the desk idle.
    void finishPicture();

private:
    DeskState m_state = DeskState::Start;
    std::optional<qint64> m_patient;
    bool m_resaveShown = false;
    bool m_editEnabled = false;
};

enum class PictureKind { Prescription, TestRequest };

struct Registration {
    enum class Outcome { Stored, Full, NotWritten, NotMarked, NoFolder } outcome = Outcome::Full;
    QChar letter;
};

// The scanned-files folder is set: without it a picture would land beside the program, so
// nothing is written or read.
bool hasPictureFolder(const PictureScheme &scheme);
// Told when it is not: the setting and where it is written.
QString noPictureFolderMessage();
// With no folder set nothing is written (NoFolder).
// Stores the JPEG picture in the admission's first free slot (A, B, C for a prescription;
// C, B, A for a test request) and marks the admission visited; the first slot of the order
// also sets the visit time. The file is written first; when the mark fails the file is
// removed again and the admission stays as it was.
Registration registerPicture(const PictureScheme &scheme, qint64 key, PictureKind kind, const QByteArray &jpeg,
                             const QString &clock);
// Replaces (or creates) the slot's picture; the admission is not changed. False, writing
// nothing, with no folder set.
bool resavePicture(const PictureScheme &scheme, qint64 key, QChar letter, const QByteArray &jpeg);

// The doctor's picture slots of an admission: the scanned-files folder, "A" to "C", ".JPG"
// in any letter case.
PictureScheme slotScheme(const QString &folder);

// The waiting-room monitor. One row per doctor: an announcement inserts it or updates its
// status and queue number in one statement.
void announce(const Doctor &doctor, const QString &specialty, const QString &status, const QString &queueNumber);
// The doctor leaves the desk: the doctor's row goes.
void leaveMonitor(const Doctor &doctor);

struct MonitorRow {
    int number = 0; // RADEF, from 1
    QString doctor, specialty, status, queueNumber;
    bool calling = false; // drawn in the calling colour
};
QList<MonitorRow> monitorRows();
void resetMonitor();

// The monitor reloads at a clock text whose seconds end in "0".
bool isMonitorTick(const QString &clock);

} // namespace tarvan::clinic::desk
