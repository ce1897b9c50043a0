// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/doctor_desk.h"

#include "dispensing/record_rows.h"
#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/text_fold.h"
#include "db/typed_number.h"
#include "platform/settings.h"
#include "platform/shown_path.h"
#include "shell/clinic_site.h"

#include <QFile>

namespace tarvan::clinic::desk {

namespace {

const QString DoctorsDay = QStringLiteral("\"TRIKHP\" = ? AND \"NAMEPZ\" = ? AND \"NAMEPZB\" = ?");

// Lists for which no order is named come in key order, which both engines share.
QList<QSqlRecord> admissionsWhere(const QString &where, const QVariantList &params)
{
    return allRecords(db::exec(QStringLiteral("SELECT * FROM \"PPDARMANGAH\" WHERE ") + where +
                                   QStringLiteral(" ORDER BY \"PRIMAR\""),
                               params));
}

QVariantList dayParams(const Doctor &doctor, const QString &date)
{
    return {date, doctor.family, doctor.name};
}

} // namespace

Doctor doctorOfUser(const QString &userId)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"family\", \"name\" FROM \"u\" WHERE \"id\" = ?"),
                           {userId.toLongLong()});
    if (!q.next())
        return {};
    return {q.value(0).toString(), q.value(1).toString()};
}

QString workGroupOf(const Doctor &doctor)
{
    return workGroupOfMember(doctor.family, doctor.name).value_or(QString());
}

bool isStaffDoctor(const Doctor &doctor)
{
    if (doctor.family.isEmpty() && doctor.name.isEmpty())
        return false;
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"ppezeshk\" WHERE \"NAMEPZ\" = ? AND \"NAMEPZB\" = ?"),
                      {doctor.family, doctor.name})
               .toLongLong()
           > 0;
}

QString dayListExplanation(const Doctor &doctor, bool staffDoctor, int rows)
{
    const QString who = (doctor.name + QLatin1Char(' ') + doctor.family).trimmed();
    if (!staffDoctor)
        // Kept to two lines, so that the desk's buttons below it stay on the screen.
        return QStringLiteral(u"پزشکي هم نام کاربر، «%1»، در فهرست پزشکان پذيرش (صفحه اصلي، «درمانگاهي»، F2) "
                              u"نيست؛ بيماري در اين فهرست نمي آيد.")
            .arg(who);
    if (rows == 0)
        return QStringLiteral(u"بيماران امروز پزشک «%1»: بيماري در اين فهرست نيست.").arg(who);
    return QStringLiteral(u"بيماران امروز پزشک «%1»").arg(who);
}

bool isDoctorsRow(const QSqlRecord &row, const Doctor &doctor)
{
    return recordText(row, "NAMEPZ") == doctor.family && recordText(row, "NAMEPZB") == doctor.name;
}

qint64 admissionKey(const QSqlRecord &row)
{
    return row.value(QStringLiteral("PRIMAR")).toLongLong();
}

QList<QSqlRecord> dayList(const Doctor &doctor, const QString &date, DayList list)
{
    QVariantList params = dayParams(doctor, date);
    QString where = DoctorsDay;
    const auto withStatus = [&](const QString &status) {
        where += QStringLiteral(" AND \"VISITSHOD1\" = ?");
        params << status;
    };
    switch (list) {
    case DayList::Waiting: withStatus(Waiting); break;
    case DayList::Visited: withStatus(Visited); break;
    case DayList::Cancelled: withStatus(Cancelled); break;
    case DayList::All: break;
    }
    return admissionsWhere(where, params);
}

std::optional<QList<QSqlRecord>> findByQueueNumber(const Doctor &doctor, const QString &date, const QString &typed)
{
    const std::optional<qint64> number = parseWholeNumber(typed);
    if (!number)
        return std::nullopt;
    QVariantList params = dayParams(doctor, date);
    params << *number;
    return admissionsWhere(DoctorsDay + QStringLiteral(" AND \"NUMBERPZ\" = ?"), params);
}

QList<QSqlRecord> findByBooklet(const Doctor &doctor, const QString &date, const QString &typed, bool everyAdmission)
{
    const QString booklet = foldInput(foldDigits(searchText(typed)));
    if (everyAdmission)
        return admissionsWhere(QStringLiteral("\"NUMBARDAFTAR\" = ?"), {booklet});
    QVariantList params = dayParams(doctor, date);
    params << booklet;
    return admissionsWhere(DoctorsDay + QStringLiteral(" AND \"NUMBARDAFTAR\" = ?"), params);
}

QList<QSqlRecord> findByNames(const QString &booklet, const QString &family, const QString &name,
                              const QString &insurer)
{
    // An empty box matches every admission, also one whose column was never written.
    QStringList conditions;
    for (const char *column : {"NUMBARDAFTAR", "NAMEBEMARB", "NAMEBEMAR", "NOF"})
        conditions << db::likePrefix(QStringLiteral("COALESCE(%1, '')").arg(db::quoted(QLatin1String(column))));
    const QString where = conditions.join(QStringLiteral(" AND "));
    const auto pattern = [](const QString &typed, bool digits) {
        const QString folded = searchText(typed);
        return db::prefixPattern(foldInput(digits ? foldDigits(folded) : folded));
    };
    return admissionsWhere(where, {pattern(booklet, true), pattern(family, false), pattern(name, false),
                                   pattern(insurer, false)});
}

QList<QSqlRecord> admission(qint64 key)
{
    return admissionsWhere(QStringLiteral("\"PRIMAR\" = ?"), {key});
}

void setVisitStatus(qint64 key, const QString &status)
{
    db::exec(QStringLiteral("UPDATE \"PPDARMANGAH\" SET \"VISITSHOD1\" = ? WHERE \"PRIMAR\" = ?"), {status, key});
}

bool Desk::take(const QSqlRecord &row, const Doctor &doctor)
{
    const qint64 key = admissionKey(row);
    if (key == 0 || !isDoctorsRow(row, doctor))
        return false;
    // Another patient may be taken while one is on the desk: the new one replaces it.
    m_state = DeskState::PatientOnDesk;
    m_patient = key;
    m_editEnabled = true;
    return true;
}

Desk::StatusOutcome Desk::status(Status button, const QSqlRecord &row, const Doctor &doctor)
{
    const qint64 key = admissionKey(row);
    if (key == 0 || !isDoctorsRow(row, doctor))
        return StatusOutcome::Nothing;
    if (m_state != DeskState::Idle) {
        if (button != Status::Cancel)
            return StatusOutcome::Nothing;
        // "انصراف" outside the idle desk lets the patient go and leaves the admission.
        m_patient.reset();
        m_state = DeskState::Idle;
        return StatusOutcome::LetGo;
    }
    setVisitStatus(key, button == Status::Visit ? Visited : button == Status::Wait ? Waiting : Cancelled);
    return StatusOutcome::Written;
}

void Desk::showResave()
{
    if (m_editEnabled)
        m_resaveShown = true;
}

void Desk::finishPicture()
{
    m_patient.reset();
    m_resaveShown = false;
    m_state = DeskState::Idle;
}

PictureScheme slotScheme(const QString &folder)
{
    return {folder, QStringLiteral("ABC"), QStringLiteral(".JPG"), true};
}

bool hasPictureFolder(const PictureScheme &scheme)
{
    return !scheme.folder.trimmed().isEmpty();
}

QString noPictureFolderMessage()
{
    return QStringLiteral(u"پوشه تصاوير نسخه ها (پوشه پرونده هاي اسکن شده) تعيين نشده است؛ تصوير ذخيره نشد. "
                          u"مدير سامانه نام پوشه را با جداکننده پاياني در پرونده تنظيمات برنامه %1 "
                          u"زير کليد %2 مي نويسد و برنامه را دوباره باز مي کند.")
        .arg(shownPath(Settings::filePath()), QChar(0x2066) + QStringLiteral("site/scannedFilesFolder") + QChar(0x2069));
}

Registration registerPicture(const PictureScheme &scheme, qint64 key, PictureKind kind, const QByteArray &jpeg,
                             const QString &clock)
{
    if (!hasPictureFolder(scheme))
        return {Registration::Outcome::NoFolder, {}};
    const QString order = kind == PictureKind::Prescription ? QStringLiteral("ABC") : QStringLiteral("CBA");
    QChar letter;
    for (const QChar candidate : order)
        if (storedPicture(scheme, key, candidate).isEmpty()) {
            letter = candidate;
            break;
        }
    if (letter.isNull())
        return {Registration::Outcome::Full, {}};
    const QString file = writePicture(scheme, key, letter, jpeg);
    if (file.isEmpty())
        return {Registration::Outcome::NotWritten, letter};
    // The first slot of the order is the visit itself and gives its time.
    const bool first = letter == order.front();
    try {
        QSqlQuery q = first ? db::exec(QStringLiteral("UPDATE \"PPDARMANGAH\" SET \"VISITSHOD1\" = ?, "
                                                      "\"VISITSHOD2\" = ? WHERE \"PRIMAR\" = ?"),
                                       {Visited, clock, key})
                            : db::exec(QStringLiteral("UPDATE \"PPDARMANGAH\" SET \"VISITSHOD1\" = ? "
                                                      "WHERE \"PRIMAR\" = ?"),
                                       {Visited, key});
        if (q.numRowsAffected() != 1)
            throw db::DbError(QStringLiteral("admission %1 is gone").arg(key));
    } catch (const db::DbError &) {
        // A picture of an admission that was not marked would take its slot for ever.
        QFile::remove(file);
        return {Registration::Outcome::NotMarked, letter};
    }
    return {Registration::Outcome::Stored, letter};
}

bool resavePicture(const PictureScheme &scheme, qint64 key, QChar letter, const QByteArray &jpeg)
{
    return hasPictureFolder(scheme) && !writePicture(scheme, key, letter, jpeg).isEmpty();
}

void announce(const Doctor &doctor, const QString &specialty, const QString &status, const QString &queueNumber)
{
    // One statement, so that two desks of one doctor announcing at once keep one row.
    db::exec(db::insertStatement(QStringLiteral("PMANITOR"),
                                 {QStringLiteral("NAMEPZ"), QStringLiteral("NAMEPZB"), QStringLiteral("SHOMARE2"),
                                  QStringLiteral("TAHKASOS"), QStringLiteral("MOGEAT"), QStringLiteral("SHOMARE1")}) +
                 QStringLiteral(" ON CONFLICT (\"NAMEPZ\", \"NAMEPZB\") DO UPDATE SET \"MOGEAT\" = "
                                "excluded.\"MOGEAT\", \"SHOMARE1\" = excluded.\"SHOMARE1\""),
             {doctor.family, doctor.name, doctor.family + QStringLiteral("  ") + doctor.name, specialty, status,
              queueNumber});
}

void leaveMonitor(const Doctor &doctor)
{
    db::exec(QStringLiteral("DELETE FROM \"PMANITOR\" WHERE \"NAMEPZ\" = ? AND \"NAMEPZB\" = ?"),
             {doctor.family, doctor.name});
}

QList<MonitorRow> monitorRows()
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"SHOMARE2\", \"TAHKASOS\", \"MOGEAT\", \"SHOMARE1\" FROM "
                                          "\"PMANITOR\" ORDER BY \"NAMEPZB\", \"NAMEPZ\""));
    QList<MonitorRow> rows;
    while (q.next()) {
        MonitorRow row;
        row.number = int(rows.size()) + 1;
        row.doctor = q.value(0).toString();
        row.specialty = q.value(1).toString();
        row.status = q.value(2).toString();
        row.queueNumber = q.value(3).toString();
        row.calling = row.status == Calling;
        rows << row;
    }
    return rows;
}

void resetMonitor()
{
    db::exec(QStringLiteral("DELETE FROM \"PMANITOR\""));
}

bool isMonitorTick(const QString &clock)
{
    return clock.size() >= 8 && clock.at(7) == QLatin1Char('0');
}

} // namespace tarvan::clinic::desk
