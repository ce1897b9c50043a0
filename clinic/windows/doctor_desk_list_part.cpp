// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/doctor_desk_list_part.h"

#include "clinic/windows/doctor_desk_window.h"
#include "db/text_fold.h"
#include "shell/messages.h"
#include "shell/windows/record_grid.h"
#include "shell/windows/telling_errors.h"
#include "ui_doctor_desk_window.h"

namespace tarvan::clinic {

using desk::DayList;

namespace {

const QList<GridColumn> &gridColumns()
{
    static const QList<GridColumn> columns{
        {QStringLiteral("NUMBERPZ"), QStringLiteral("شماره")},
        {QStringLiteral("NUMBARDAFTAR"), QStringLiteral("ش بيمه")},
        {QStringLiteral("NAMEBEMARB"), QStringLiteral("نام خانوادگي بيمار")},
        {QStringLiteral("NAMEBEMAR"), QStringLiteral("نام بيمار")},
        {QStringLiteral("NOF"), QStringLiteral("نام بيمه")},
        {QStringLiteral("VISITSHOD1"), QStringLiteral("انجام ويزيت")},
        {QStringLiteral("NAMEPZB"), QStringLiteral("نام خانوادگي پزشک")},
        {QStringLiteral("NAMEPZ"), QStringLiteral("نام پزشک")},
        {QStringLiteral("MABLAGHKOL"), QStringLiteral("مبلغ کل")},
        {QStringLiteral("paziresh"), QStringLiteral("پزيرش")},
        {QStringLiteral("grohcar"), QStringLiteral("گروه کار")},
        {QStringLiteral("TAREFE"), QStringLiteral("مبلغ دريافتي")},
    };
    return columns;
}

} // namespace

DeskListPart::DeskListPart(TForm110 *window, Ui::TForm110 *ui)
    : QObject(window), m_w(window), m_ui(ui), m_model(windows::recordGridModel(ui->DBGrid11, gridColumns(), this))
{
    // Read again at the doctor's press, the waiting list takes the focus for the next patient.
    connect(m_ui->Button87, &QPushButton::clicked, this, [this] {
        Button87Click();
        m_ui->DBGrid11->setFocus();
    });
    connect(m_ui->Button13, &QPushButton::clicked, this, &DeskListPart::Button13Click);
    connect(m_ui->Button21, &QPushButton::clicked, this, &DeskListPart::Button21Click);
    connect(m_ui->Button22, &QPushButton::clicked, this, &DeskListPart::Button22Click);
    connect(m_ui->Button18, &QPushButton::clicked, this, &DeskListPart::Button18Click);
    connect(m_ui->Button24, &QPushButton::clicked, this, &DeskListPart::Button24Click);
}

QString DeskListPart::deskDate() const
{
    return foldDigits(m_ui->MaskEdit1->text());
}

void DeskListPart::showRows(std::function<QList<QSqlRecord>()> reader)
{
    QList<QSqlRecord> rows;
    if (!tellingErrors([&] { rows = reader(); }))
        return;
    m_reload = std::move(reader);
    m_rows = rows;
    windows::fillRecordGrid(m_model, gridColumns(), m_rows);
    if (!m_rows.isEmpty())
        windows::makeCurrentGridRow(m_ui->DBGrid11, 0);
    emit rowsShown();
}

void DeskListPart::showAgain()
{
    if (m_reload)
        showRows(m_reload);
}

void DeskListPart::loadList(DayList list)
{
    const desk::Doctor who = m_w->doctor();
    const QString date = deskDate();
    showRows([who, date, list] { return desk::dayList(who, date, list); });
    QLineEdit *count = list == DayList::Waiting ? m_ui->Edit6
                       : list == DayList::All   ? m_ui->Edit12
                       : list == DayList::Visited ? m_ui->Edit13
                                                  : m_ui->Edit14;
    count->setText(QString::number(m_rows.size()));
    // Whose list this is, and why it is empty when its doctor is not on the staff list.
    bool staff = false;
    tellingErrors([&] { staff = desk::isStaffDoctor(who); });
    m_ui->DeskHint->setText(desk::dayListExplanation(who, staff, int(m_rows.size())));
}

void DeskListPart::Button87Click() { loadList(DayList::Waiting); }
void DeskListPart::Button13Click() { loadList(DayList::All); }
void DeskListPart::Button21Click() { loadList(DayList::Visited); }
void DeskListPart::Button22Click() { loadList(DayList::Cancelled); }

void DeskListPart::Edit275Enter()
{
    const QString typed = m_ui->Edit275->text();
    const desk::Doctor who = m_w->doctor();
    const QString date = deskDate();
    std::optional<QList<QSqlRecord>> found;
    if (!tellingErrors([&] { found = desk::findByQueueNumber(who, date, typed); }))
        return;
    if (!found) {
        Messages::tell(desk::QueueNumberNotWhole, Messages::Icon::Warning);
        return;
    }
    showRows([who, date, typed] { return desk::findByQueueNumber(who, date, typed).value_or(QList<QSqlRecord>()); });
    if (!m_rows.isEmpty())
        m_ui->Edit275->clear();
    m_ui->DBGrid11->setFocus();
}

void DeskListPart::Edit308Enter()
{
    const QString typed = m_ui->Edit308->text();
    const bool every = m_ui->RadioButton1->isChecked();
    const desk::Doctor who = m_w->doctor();
    const QString date = deskDate();
    showRows([who, date, typed, every] { return desk::findByBooklet(who, date, typed, every); });
    if (!m_rows.isEmpty())
        m_ui->Edit308->clear();
    m_ui->DBGrid11->setFocus();
}

void DeskListPart::Panel35Enter()
{
    const QString booklet = m_ui->Edit308->text(), family = m_ui->Edit2->text(), name = m_ui->Edit3->text(),
                  insurer = m_ui->Edit5->text();
    showRows([=] { return desk::findByNames(booklet, family, name, insurer); });
}

void DeskListPart::Button18Click()
{
    m_ui->Panel35->setVisible(true);
    m_ui->Edit2->setFocus();
}

void DeskListPart::Button24Click()
{
    m_ui->Panel35->setVisible(false);
    m_ui->DBGrid11->setFocus();
}

std::optional<QSqlRecord> DeskListPart::currentRow() const
{
    const int row = windows::currentGridRow(m_ui->DBGrid11);
    if (row < 0 || row >= m_rows.size())
        return std::nullopt;
    return m_rows.at(row);
}

} // namespace tarvan::clinic
