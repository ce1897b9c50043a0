// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reception's lists and reports: the report panel with its date range, the eight lists
// into the day's list, the report of the checked choice through the viewer, and the direct
// prints of the current admission and fee row.
#include "clinic/reception_reports.h"

#include <QList>
#include <QObject>
#include <QSqlRecord>

class TForm97;
class QRadioButton;
namespace Ui {
class TForm97;
class ReceptionReportPanel;
}

namespace tarvan::clinic {

class ReceptionReportPart : public QObject
{
    Q_OBJECT

public:
    explicit ReceptionReportPart(TForm97 *window);

    void Button7Click();  // F8 without the fee panel: open the panel
    void Button8Click();  // F9: close it
    void Button10Click(); // the report of the checked choice
    bool runList(ReceptionList list); // false when the database refused
    void Button18Click(); // F4: the queue-number sheet of the current admission
    void Button36Click(); // F5 with the fee panel: the receipt of the current fee row
    void Button40Click(); // F8 with the fee panel: the fees of its admission
    bool panelShown() const;
    // The rows the pharmacy-cost list last loaded (not shown).
    const QList<QSqlRecord> &pharmacyRows() const { return m_pharmacyRows; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ListBoxes boxes() const;
    QList<QRadioButton *> choices() const;
    void print(DirectPrint print, std::optional<qint64> key);
    void focusMoved(QWidget *from, QWidget *to);

    TForm97 *m_window;
    Ui::TForm97 *m_ui;
    Ui::ReceptionReportPanel *m_panel;
    QList<QSqlRecord> m_pharmacyRows;
    QList<QSqlRecord> m_listRows;
};

} // namespace tarvan::clinic
