// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/service_admissions_part.h"

#include "clinic/service_grids.h"
#include "dispensing/admission_queue.h"
#include "dispensing/reception_queue.h"
#include "dispensing/reception_texts.h"
#include "shell/windows/record_grid.h"
#include "shell/windows/telling_errors.h"
#include "ui_service_counter_window.h"

#include <QStandardItemModel>

namespace tarvan::clinic {

using namespace tarvan::dispensing;
using tarvan::windows::cellText;

ServiceAdmissionsPart::ServiceAdmissionsPart(Ui::TForm98 *ui, QObject *parent)
    : QObject(parent), m_ui(ui),
      m_admissionModel(windows::recordGridModel(ui->DBGrid11, admissionColumns(AdmissionGrid::ServiceCounter), this)),
      m_feeModel(windows::recordGridModel(ui->DBGrid12, counterFeeColumns(), this))
{
    connect(ui->Button4, &QPushButton::clicked, this, &ServiceAdmissionsPart::Button4Click);
    connect(ui->Button87, &QPushButton::clicked, this, &ServiceAdmissionsPart::Button87Click);
    connect(ui->Button88, &QPushButton::clicked, this, &ServiceAdmissionsPart::Button88Click);
    connect(ui->DBGrid11->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ServiceAdmissionsPart::showFeeRows);
}

void ServiceAdmissionsPart::showPanel(bool on)
{
    // The admissions cover the counter while a patient is chosen.
    m_ui->Panel52->setVisible(on);
    m_ui->Panel3->setVisible(!on);
}

void ServiceAdmissionsPart::show(const QList<QSqlRecord> &rows)
{
    m_admissions = rows;
    windows::fillRecordGrid(m_admissionModel, dispensing::admissionColumns(dispensing::AdmissionGrid::ServiceCounter), rows);
    for (int r = 0; r < rows.size(); ++r)
        if (cellText(rows.at(r), "VISITSHOD1") == reception_texts::Visited)
            for (int c = 0; c < m_admissionModel->columnCount(); ++c)
                m_admissionModel->item(r, c)->setForeground(ServedColour);
    windows::makeCurrentGridRow(m_ui->DBGrid11, int(rows.size()) - 1);
    showFeeRows();
}

std::optional<QSqlRecord> ServiceAdmissionsPart::current() const
{
    const int row = windows::currentGridRow(m_ui->DBGrid11);
    if (row < 0 || row >= m_admissions.size())
        return std::nullopt;
    return m_admissions.at(row);
}

void ServiceAdmissionsPart::showFeeRows()
{
    const std::optional<QSqlRecord> admission = current();
    QList<QSqlRecord> fees;
    if (admission)
        tellingErrors([&] { fees = feeRowsOf(admission->value(QStringLiteral("PRIMAR")).toLongLong()); });
    windows::fillRecordGrid(m_feeModel, counterFeeColumns(), fees);
    windows::makeCurrentGridRow(m_ui->DBGrid12, int(fees.size()) - 1);
}

void ServiceAdmissionsPart::Edit275Enter()
{
    QList<QSqlRecord> rows;
    if (!tellingErrors([&] {
            rows = admissionsWithQueueNumber(m_ui->MaskEdit1->text(), m_ui->Edit275->text(), m_ui->Edit23->text());
        }))
        return;
    show(rows);
    if (!rows.isEmpty())
        m_ui->Edit275->clear();
    m_ui->DBGrid11->setFocus();
}

void ServiceAdmissionsPart::Edit308Enter()
{
    QList<QSqlRecord> rows;
    if (!tellingErrors([&] {
            rows = admissionsWithBooklet(m_ui->MaskEdit1->text(), m_ui->Edit308->text(), m_ui->Edit23->text());
        }))
        return;
    show(rows);
    if (!rows.isEmpty())
        m_ui->Edit275->clear();
    m_ui->DBGrid11->setFocus();
}

void ServiceAdmissionsPart::Button87Click()
{
    tellingErrors([this] {
        show(admissionsOfDay(m_ui->MaskEdit1->text(), QueueOrder::ByKey, m_ui->Edit23->text()));
    });
}

void ServiceAdmissionsPart::Button4Click()
{
    showPanel(true);
    m_ui->Edit275->setFocus();
}

void ServiceAdmissionsPart::Button88Click()
{
    showPanel(false);
    m_ui->Button14->setFocus();
}

} // namespace tarvan::clinic
