// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The invoice browser's list of posted sheets: the combined filter of its boxes, the sort,
// the grid with its current row and the buttons that follow the row.
#include "hospital/posted_sheets.h"

#include <QObject>
#include <optional>

class QLineEdit;
class QStandardItemModel;

namespace tarvan::hospital {

struct HospitalScreens;

class SheetListPart : public QObject
{
    Q_OBJECT
public:
    SheetListPart(HospitalScreens &s, QObject *parent);

    // The listed sheets and the current one (-1 without).
    const QList<PostedSheet> &rows() const { return m_rows; }
    int currentRow() const { return m_current; }
    // The current sheet, nothing without one.
    std::optional<PostedSheet> currentSheet() const;
    // Makes a listed sheet the current one (the reports panel walks to the last).
    void selectRow(int row);
    // The list sorted by registration date and time (the patient bill), the last current.
    void sortByDateAndTime();

    // The browser as it opens: the filter boxes reset, the registration date `date`, the
    // normal kind, and the filter run once.
    void openOnDate(const QString &date);
    // The browser left for a new sheet: every filter box empty, the filter not run.
    void emptyForEntry();
    // Back from review or edit: the boxes reset and the normal kind, the filter run once.
    void resetAfterSheet();
    // After a save: the sheets not yet discharged in registration order, the last current;
    // the kind filter set back runs the filter only when it had been changed.
    void showAfterSave();
    // After a deletion: the sheets the filter boxes on show ask for, the last one current, so
    // that a kind the boxes name is the only kind listed.
    void showAfterDeletion();
    // The sheets with the discharge `discharge`, in registration order, the last current.
    void showDischarged(const QString &discharge);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SheetFilter filter() const;
    // Every box change runs the filter; a change of several boxes at once runs it once.
    void boxChanged();
    void beginBatch();
    void endBatch(bool runIfChanged = true);
    void runFilter();
    void showRows(int current);
    void setCurrent(int row);
    void currentChanged();
    void resetFilterBoxes(bool emptyDischarge);
    void setKindNormal();
    void completeRange();
    bool filterKey(QObject *watched, QEvent *event);

    HospitalScreens &m_s;
    QStandardItemModel *m_model;
    QList<PostedSheet> m_rows;
    int m_current = -1;
    int m_batch = 0;
    bool m_changed = false;
    QList<QLineEdit *> m_filterBoxes;
};

} // namespace tarvan::hospital
