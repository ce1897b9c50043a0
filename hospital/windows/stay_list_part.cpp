// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/stay_list_part.h"
#include "hospital/windows/hospital_screens.h"
#include "shell/windows/telling_errors.h"

#include "hospital/sheet_rules.h"

#include <QHeaderView>
#include <QStandardItemModel>

namespace tarvan::hospital {

StayListPart::StayListPart(HospitalScreens &s, std::function<bool()> entering, QObject *parent)
    : QObject(parent), m_s(s), m_entering(std::move(entering)), m_model(new QStandardItemModel(this))
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    a.DBGrid8->setModel(m_model);
    a.DBGrid8->horizontalHeader()->hide();
    a.DBGrid8->setStyleSheet(QStringLiteral("QTableView { background: rgb(231,238,245); font-weight: bold; }"));
    // The list has no title row: each column stands under its filter box.
    a.DBGrid8->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    a.DBGrid8->installEventFilter(this);
    a.Panel34->installEventFilter(this);
    connect(a.DBGrid8->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &StayListPart::currentRowChanged);
    connect(a.DBGrid8, &QTableView::clicked, this, &StayListPart::currentRowChanged);
    for (QLineEdit *f : {a.MaskEdit23, a.MaskEdit22, a.MaskEdit21, a.MaskEdit26, a.MaskEdit20, a.MaskEdit19,
                         a.MaskEdit18})
        connect(f, &QLineEdit::textChanged, this, [this] {
            if (!m_filling)
                loadFiltered();
        });
}

bool StayListPart::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_s.admission.DBGrid8 || watched == m_s.admission.Panel34)
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        alignToFilters();
    return false;
}

bool StayListPart::currentDischarged() const
{
    const int row = m_s.admission.DBGrid8->currentIndex().row();
    return row >= 0 && row < m_rows.size() && !stayOpen(m_rows.at(row).dischargeDate);
}

void StayListPart::emptyFilters()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    m_filling = true;
    for (QLineEdit *f : {a.MaskEdit23, a.MaskEdit22, a.MaskEdit21, a.MaskEdit26, a.MaskEdit20, a.MaskEdit19,
                         a.MaskEdit18})
        f->clear();
    m_filling = false;
}

void StayListPart::load(StayOrder order)
{
    QList<StayRow> rows;
    if (tellingErrors([&] { rows = listStays(order); }, Messages::Icon::Warning))
        showRows(rows, true);
}

void StayListPart::loadFiltered()
{
    const Ui::HospitalAdmissionScreen &a = m_s.admission;
    StayFilters f;
    f.cod = a.MaskEdit23->text();
    f.caseRecord = a.MaskEdit22->text();
    f.familyName = a.MaskEdit21->text();
    f.firstName = a.MaskEdit26->text();
    f.insurer = a.MaskEdit20->text();
    f.admissionDate = a.MaskEdit19->text();
    f.dischargeDate = a.MaskEdit18->text();
    QList<StayRow> rows;
    if (tellingErrors([&] { rows = filterStays(f); }, Messages::Icon::Warning))
        showRows(rows, false);
}

void StayListPart::showRows(const QList<StayRow> &rows, bool lastRow)
{
    m_rows = rows;
    m_model->clear();
    m_model->setColumnCount(7);
    // In the order of the filter boxes above them, from the right: code, case record, family
    // name, first name, insurer, admission date, discharge date.
    for (const StayRow &r : rows) {
        QList<QStandardItem *> items;
        for (const QString &t : {QString::number(r.cod), r.caseRecord, r.familyName, r.firstName, r.insurer,
                                 r.admissionDate, r.dischargeDate})
            items << new QStandardItem(t);
        for (int c = 0; c < items.size(); ++c) {
            items[c]->setTextAlignment(c >= 2 && c <= 4 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
            if (!stayOpen(r.dischargeDate))
                items[c]->setForeground(QColor(170, 0, 0));
        }
        m_model->appendRow(items);
    }
    QTableView *grid = m_s.admission.DBGrid8;
    alignToFilters();
    if (!rows.isEmpty())
        grid->setCurrentIndex(m_model->index(lastRow ? rows.size() - 1 : 0, 0));
    currentRowChanged();
}

void StayListPart::currentRowChanged()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    const int row = a.DBGrid8->currentIndex().row();
    const StayRow stay = row >= 0 && row < m_rows.size() ? m_rows.at(row) : StayRow{};
    m_current = stay.cod;
    a.DBEdit45->setText(stay.fileNumber);
    a.DBEdit46->setText(stay.familyName);
    a.DBEdit47->setText(stay.firstName);
    a.DBEdit48->setText(stay.caseRecord);
    a.DBEdit49->setText(stay.bed);
    a.DBEdit51->setText(stay.doctor);
    a.DBEdit55->setText(stay.insurer);
    a.DBEdit56->setText(stay.ward);
    a.DBEdit65->setText(stay.admissionDate);
    a.DBEdit74->setText(stay.admissionTime);
    a.DBEdit79->setText(stay.cod ? QString::number(stay.cod) : QString());
    a.DBEdit80->setText(stay.operatorName);
    m_s.notes.Edit162->setText(stay.firstName + QLatin1Char(' ') + stay.familyName);
    const bool open = stay.cod != 0 && stayButtonsEnabled(stay.dischargeDate);
    for (QPushButton *b : {a.Button47, a.Button37, a.Button41})
        b->setEnabled(open && m_entering());
}

void StayListPart::alignToFilters()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    QTableView *grid = a.DBGrid8;
    QWidget *viewport = grid->viewport();
    const QLineEdit *filters[] = {a.MaskEdit23, a.MaskEdit22, a.MaskEdit21, a.MaskEdit26,
                                  a.MaskEdit20, a.MaskEdit19, a.MaskEdit18};
    if (m_model->columnCount() < 7 || viewport->width() <= 0)
        return;
    // Each column reaches from the middle of the gap before its filter box to the middle of
    // the gap after it; the outer columns reach the viewport's edges. Measured from the
    // viewport's right edge, where the first column starts.
    const auto fromRight = [viewport](int globalX) { return viewport->width() - viewport->mapFromGlobal(QPoint(globalX, 0)).x(); };
    int start = 0;
    for (int c = 0; c < 7; ++c) {
        int end = viewport->width();
        if (c < 6) {
            const QRect here(filters[c]->mapToGlobal(QPoint(0, 0)), filters[c]->size());
            const QRect next(filters[c + 1]->mapToGlobal(QPoint(0, 0)), filters[c + 1]->size());
            end = (fromRight(here.left()) + fromRight(next.right() + 1)) / 2;
        }
        grid->horizontalHeader()->resizeSection(c, std::max(end - start, 20));
        start = end;
    }
}

} // namespace tarvan::hospital
