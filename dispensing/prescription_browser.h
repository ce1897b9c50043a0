// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved-prescription browser: who may delete, edit and sum, today's list of saved
// prescription headers, and the entry state the page leaves behind.
#include "platform/common_texts.h"
#include "dispensing/prescription_dates.h"

#include <QAbstractTableModel>
#include <QList>
#include <QVariantList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::dispensing {

namespace browser_texts {
// The question before a deletion, with its two answers.
inline const QString &ConfirmDeletion = common_texts::DeleteQuestion;
inline const QString Yes = QStringLiteral(u"بله");
inline const QString No = QStringLiteral(u"خير");
// The question for a prescription registered at the insurer's system: the deletion here
// leaves that registration as it is.
inline QString confirmRegisteredDeletion(const QString &trackingCode, const QString &plan)
{
    return ConfirmDeletion
           + QStringLiteral(u"\nاين نسخه با رهگيري %1 در سامانه «%2» ثبت شده است؛ حذف آن در اينجا ثبت آن را در "
                            u"سامانه بيمه پس نمي گيرد.")
                 .arg(trackingCode, plan);
}
// What the deletion did, shown under the list.
inline QString deleted(qint64 number)
{
    return QStringLiteral(u"نسخه شماره %1 حذف شد.").arg(number);
}
inline QString deletedRegistered(qint64 number, const QString &trackingCode)
{
    return deleted(number) + QStringLiteral(u" ثبت آن در سامانه بيمه (رهگيري %1) پس گرفته نشد.").arg(trackingCode);
}
} // namespace browser_texts

// What the rights rule does to the page's four guarded buttons. A button without a value
// keeps the state it has (set by the design or by the return from review or edit).
struct BrowserRights {
    std::optional<bool> deletion; // deleting a prescription
    std::optional<bool> edit;     // editing a prescription
    std::optional<bool> chart;    // the yearly chart
    bool payableSums = false;     // the sums of the payables
};

// The rule by the management option "delete and edit only with the management code" and
// the signed-in user's job code (compared as text).
BrowserRights browserRights(bool managementCodeOnly, const QString &jobCode);

// The edit load's own check: it may be reached without the page's button (stepping through
// prescriptions, the control window), so it refuses exactly where the page's rule would
// leave the edit button disabled.
bool editLoadAllowed(bool managementCodeOnly, const QString &jobCode);

// The message of an edit load refused by the rights rule.
QString editRefusedMessage();

// Whether the delete button asks its question for a prescription saved on `prescriptionDate`
// (yyyy/mm/dd) when today is `today`; otherwise it does nothing.
bool deletionConfirmationAsked(bool managementCodeOnly, const QString &jobCode,
                               const QString &prescriptionDate, const QString &today);

// The management option as stored now (another workstation may have changed it).
// A database failure counts as the stricter setting. Never throws.
bool managementCodeOnly();

// Opening the page abandons the prescription being entered: the operator's working lines
// go. Throws DbError.
void abandonWorkingLines(const QString &operatorKey);

// The dates the entry page starts with when the page is left on `today` (yyyy/mm/dd): the
// visit today, the validity on the last day of the month by the calendar.
std::optional<HeaderDates> leavingDates(const QString &today);

// The browser's list of saved prescription headers, a snapshot taken when it is queried.
// The first eight columns are the grid's; the rest are the current-row fields.
class PrescriptionList : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit PrescriptionList(QObject *parent = nullptr);

    static const QStringList &gridColumns();
    static const QStringList &columns();

    // Lists the prescriptions saved on `date` (yyyy/mm/dd) in date and time order; returns
    // the number of rows. Throws DbError.
    int listDay(const QString &date);
    // Lists the one prescription `number` (after its edit save). Throws DbError.
    int listNumber(qint64 number);
    // Lists the prescriptions that pass `where` (bound `params`) in `orderBy`. Throws DbError.
    int listWhere(const QString &where, const QVariantList &params, const QString &orderBy);
    // Lists again what was last listed, in the same order (and sort), so that a row changed
    // since shows as it is now; a closed list stays closed. Returns the number of rows.
    // Throws DbError.
    int refresh();
    // Sorts the listed rows ascending by one column, numbers by value; equal rows keep
    // their order.
    void sortBy(const QString &column);
    // Empties the list (the grid shows nothing).
    void close();
    // Takes prescription `number` out of the listed rows (it was deleted); the others stay
    // in their order. Returns the row it had, or -1.
    int drop(qint64 number);
    bool isOpen() const { return m_open; }

    // The row of prescription `number`, or -1.
    int rowOf(qint64 number) const;
    qint64 numberAt(int row) const;
    QString valueAt(int row, const QString &column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    int fill(const QString &where, const QVariantList &params, const QString &orderBy);

    // Each row's values in the order of columns().
    QList<QVariantList> m_rows;
    bool m_open = false;
    // The last listing and the sort applied to it since, for refresh().
    QString m_where, m_orderBy, m_sortColumn;
    QVariantList m_params;
};

} // namespace tarvan::dispensing
