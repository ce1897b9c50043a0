// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The service counter's admissions panel: the day's admissions of the work group, found by
// queue number or booklet, the served ones in dark red, and the fee rows of the current
// one. The panel covers the counter while a patient is chosen; the counter takes the
// current admission into its entry line.
#include <QColor>
#include <QList>
#include <QObject>
#include <QSqlRecord>
#include <optional>

namespace Ui {
class TForm98;
}
class QStandardItemModel;

namespace tarvan::clinic {

// Admissions the counter has served are drawn in this dark red, and so are the free prices
// of the counter's lines.
inline const QColor ServedColour(170, 0, 0);

class ServiceAdmissionsPart : public QObject
{
    Q_OBJECT

public:
    ServiceAdmissionsPart(Ui::TForm98 *ui, QObject *parent);

    // The panel over the counter, or the counter uncovered.
    void showPanel(bool on);
    // Lists the rows, the last one current.
    void show(const QList<QSqlRecord> &rows);
    std::optional<QSqlRecord> current() const;

    // Handlers named as the controls they belong to.
    void Edit275Enter(); // by queue number
    void Edit308Enter(); // by booklet
    void Button87Click(); // refresh
    void Button4Click();  // show the panel
    void Button88Click(); // hide the panel

private:
    void showFeeRows();

    Ui::TForm98 *m_ui;
    QStandardItemModel *m_admissionModel;
    QStandardItemModel *m_feeModel;
    QList<QSqlRecord> m_admissions;
};

} // namespace tarvan::clinic
