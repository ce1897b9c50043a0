// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The claims page's report and export buttons that are not the claim file itself: the
// monthly claim forms, the monthly list, the card-scheme file, the doctors' statistics, the
// reception report and the Paradox exchange.
#include "insurers/claim_forms.h"
#include "insurers/doctor_statistics.h"
#include "shell/report_request.h"

#include <QHash>
#include <QFrame>
#include <QString>
#include <functional>
#include <memory>

class QStandardItemModel;
class QTableView;
class QToolButton;
class QWidget;
class TForm29;

namespace Ui {
class InsurerNamesPanel;
}

namespace tarvan::dispensing {

using ReportShower = std::function<bool(const reporting::ReportRequest &, const reporting::ReportData &)>;
using FolderPicker = std::function<bool(QString &folder)>;

// The main viewer, as the buttons show their reports.
ReportShower mainReportViewer();

// Stages the monthly list and writes it to a folder the user picks; an existing file is
// replaced only after a question. Returns the number of prescriptions selected (-1 when a
// database error stopped it, told to the user).
int runMonthlyList(const insurers::ClaimChoice &choice, const FolderPicker &pickFolder);

// Rebuilds the operator's statistics and shows them; false when a database error stopped it.
bool runDoctorStatistics(const insurers::StatisticsChoice &choice, const ReportShower &show);

// The clinic's reception report.
bool showReceptionReport(const ReportShower &show);

// The list of insurer names the statistics are broken down by, in a grid with a record
// navigator: rows are added, changed and deleted where they stand.
class InsurerNamesPanel : public QFrame
{
    Q_OBJECT
public:
    explicit InsurerNamesPanel(QWidget *parent = nullptr);
    ~InsurerNamesPanel() override;

    QTableView *grid() const { return m_grid; }
    Ui::InsurerNamesPanel *ui() const { return m_ui.get(); }

public slots:
    void reload();
    void insertRow();
    void deleteRow();
    void postRow();
    void cancelEdit();

private:
    void move(int row);

    std::unique_ptr<Ui::InsurerNamesPanel> m_ui;
    QTableView *m_grid = nullptr;
    QStandardItemModel *m_model = nullptr;
    QList<qint64> m_keys; // key of each grid row; 0 for a row not yet stored
};

// Tests answer the monthly list's folder question; nothing restores the folder dialog.
void setMonthlyListFolderPicker(FolderPicker picker);

// Connects the claims page's buttons of these reports to the window.
void installClaimExtras(TForm29 *window);

} // namespace tarvan::dispensing
