// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/triage_search_part.h"

#include "clinic/reception_reports.h"
#include "clinic/triage_calls.h"
#include "clinic/windows/reception_entry_strip.h"
#include "clinic/windows/clinic_links.h"
#include "clinic/windows/pharmacy_header.h"
#include "clinic/windows/triage_search_panel.h"
#include "clinic/windows/triage_window.h"
#include "db/text_fold.h"
#include "platform/keyboard_layout.h"
#include "shell/windows/entry_keys.h"
#include "shell/windows/record_grid.h"
#include "shell/windows/telling_errors.h"
#include "ui_reception_entry_strip.h"
#include "ui_reception_window.h"
#include "ui_triage_search_panel.h"
#include "ui_triage_window.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>

using namespace tarvan::clinic::triage;

namespace tarvan::clinic {

namespace {

qint64 keyOf(const QSqlRecord &call)
{
    return call.value(QStringLiteral("PRIMAR")).toLongLong();
}

} // namespace

TriageSearchPart::TriageSearchPart(TForm117 *window)
    : QObject(window), m_window(window), m_ui(window->ui()), m_panel(window->ui()->Panel3->ui())
{
    m_callModel = windows::recordGridModel(m_panel->DBGrid3, callListColumns(), this);
    m_answerModel = windows::recordGridModel(m_panel->DBGrid4, answerListColumns(), this);
    connect(m_panel->DBGrid3->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (!m_filling)
                    currentRowChanged(current.isValid() ? current.row() : -1);
            });
    for (QLineEdit *date : {m_panel->MaskEdit3, m_panel->MaskEdit4})
        date->setInputMask(QStringLiteral("9999/99/99"));
    for (QLineEdit *box : {m_panel->MaskEdit3, m_panel->MaskEdit4, m_panel->Edit793, m_panel->Edit796, m_panel->Edit794,
                           m_panel->Edit795}) {
        connect(box, &QLineEdit::textChanged, this, [this] { search(true); });
        box->installEventFilter(this);
    }
    // The sex box's own search leaves the list in the database's order.
    connect(m_panel->Edit999, &QLineEdit::textChanged, this, [this] { search(false); });
    m_panel->Edit999->installEventFilter(this);
    connect(m_panel->Button44, &QPushButton::clicked, this, &TriageSearchPart::Button44Click);
    connect(m_panel->Button49, &QPushButton::clicked, this, &TriageSearchPart::Button49Click);
    connect(m_panel->Button33, &QPushButton::clicked, this, &TriageSearchPart::Button33Click);
    // Saved calls are never deleted.
    m_panel->Button47->setEnabled(false);
    links().whenTriageReportClosed(this, [this] { reportClosed(); });
}

bool TriageSearchPart::shown() const
{
    return !m_ui->Panel3->isHidden();
}

void TriageSearchPart::Button29Click()
{
    m_ui->Panel3->show();
    m_window->render();
    m_panel->MaskEdit3->setFocus();
    m_panel->MaskEdit3->setCursorPosition(0);
}

void TriageSearchPart::Button44Click()
{
    postContact();
    m_ui->Panel3->hide();
    m_window->render();
}

QString TriageSearchPart::dateBox(const QLineEdit *box) const
{
    return foldDigits(box->displayText());
}

void TriageSearchPart::search(bool ordered)
{
    const CallFilter filter{dateBox(m_panel->MaskEdit3), dateBox(m_panel->MaskEdit4), m_panel->Edit793->text(),
                            m_panel->Edit796->text(),    m_panel->Edit794->text(),    m_panel->Edit795->text(),
                            m_panel->Edit999->text()};
    postContact();
    QList<QSqlRecord> rows;
    if (!tellingErrors([&] { rows = searchCalls(filter, ordered); }))
        return;
    showCalls(rows);
    m_panel->Edit1016->setText(QString::number(rows.size()));
}

void TriageSearchPart::showCalls(const QList<QSqlRecord> &rows, std::optional<qint64> keepKey)
{
    m_filling = true;
    m_calls = rows;
    m_current = -1;
    windows::fillRecordGrid(m_callModel, callListColumns(), rows);
    int current = rows.isEmpty() ? -1 : 0;
    if (keepKey)
        for (int i = 0; i < rows.size(); ++i)
            if (keyOf(rows.at(i)) == *keepKey)
                current = i;
    if (current >= 0)
        windows::makeCurrentGridRow(m_panel->DBGrid3, current);
    m_filling = false;
    currentRowChanged(current);
}

void TriageSearchPart::currentRowChanged(int row)
{
    postContact();
    m_current = row;
    const std::optional<QSqlRecord> call = currentCall();
    m_shownPhone = call ? call->value(QStringLiteral("SHOMARHTAMAS")).toString() : QString();
    m_shownAddress = call ? call->value(QStringLiteral("ADRES")).toString() : QString();
    m_panel->DBEdit7->setText(m_shownPhone);
    m_panel->DBEdit8->setText(m_shownAddress);
    m_panel->DBEdit9->setText(call ? call->value(QStringLiteral("SHOMARH")).toString() : QString());
    reloadAnswers();
}

std::optional<QSqlRecord> TriageSearchPart::currentCall() const
{
    if (m_current < 0 || m_current >= m_calls.size())
        return std::nullopt;
    return m_calls.at(m_current);
}

void TriageSearchPart::reloadAnswers()
{
    QList<QSqlRecord> rows;
    if (const std::optional<QSqlRecord> call = currentCall())
        tellingErrors([&] {
            rows = answersOfCall(call->value(QStringLiteral("SHOMARH")).toLongLong(), m_panel->Edit158->text());
        });
    showAnswers(rows);
}

void TriageSearchPart::showAnswers(const QList<QSqlRecord> &rows)
{
    m_answers = rows;
    windows::fillRecordGrid(m_answerModel, answerListColumns(), rows);
    // The answers read as words; the stored "YES" and "N0" stay what reports and filters use.
    for (int c = 0; c < answerListColumns().size(); ++c)
        if (answerListColumns().at(c).column == QLatin1String("javab"))
            for (int r = 0; r < m_answerModel->rowCount(); ++r)
                m_answerModel->item(r, c)->setText(answerWord(m_answerModel->item(r, c)->text()));
}

void TriageSearchPart::postContact()
{
    const std::optional<QSqlRecord> call = currentCall();
    if (!call)
        return;
    const QString phone = m_panel->DBEdit7->text();
    const QString address = m_panel->DBEdit8->text();
    if (phone == m_shownPhone && address == m_shownAddress)
        return;
    const qint64 key = keyOf(*call);
    const bool written = tellingErrors([&] {
        if (phone != m_shownPhone)
            updateCallColumn(key, CallColumn::Phone, phone);
        if (address != m_shownAddress)
            updateCallColumn(key, CallColumn::Address, address);
    });
    // Shown as stored, so that the list and a later report agree with the table.
    if (written)
        if (const std::optional<QSqlRecord> stored = callByKey(key)) {
            m_calls[m_current] = *stored;
            m_shownPhone = stored->value(QStringLiteral("SHOMARHTAMAS")).toString();
            m_shownAddress = stored->value(QStringLiteral("ADRES")).toString();
        }
}

void TriageSearchPart::Button49Click()
{
    postContact();
    reporting::ReportRequest request;
    request.caller = QStringLiteral("TForm117");
    request.selector = QStringLiteral("Panel3");
    reporting::ReportData data;
    const QString from = dateBox(m_panel->MaskEdit3);
    const QString to = dateBox(m_panel->MaskEdit4);
    const std::optional<QSqlRecord> call = currentCall();
    const qint64 callNumber = call ? call->value(QStringLiteral("SHOMARH")).toLongLong() : -1;
    bool loaded = false;
    if (m_panel->RadioButton57->isChecked()) {
        request.code = QStringLiteral("RadioButton57");
        loaded = tellingErrors([&] { showAnswers(call ? allAnswersOfCall(callNumber) : QList<QSqlRecord>()); });
        data.rows = reportRows(m_answers);
    } else if (m_panel->RadioButton56->isChecked() || m_panel->RadioButton53->isChecked()) {
        request.code = m_panel->RadioButton56->isChecked() ? QStringLiteral("RadioButton56") : QStringLiteral("RadioButton53");
        // Every call of the range; the count keeps the search's number.
        QList<QSqlRecord> rows;
        loaded = tellingErrors([&] { rows = callsOfRange(from, to); });
        if (loaded)
            showCalls(rows);
        data.rows = reportRows(m_calls);
    } else if (m_panel->RadioButton55->isChecked()) {
        request.code = QStringLiteral("RadioButton55");
        loaded = tellingErrors([&] { showAnswers(answersOfRange(from, to)); });
        data.rows = reportRows(m_answers);
    } else {
        links().showTriageWindowWithoutReport();
        return;
    }
    if (!loaded)
        return;
    addPharmacyHeader(data);
    links().showTriageReport(request, data);
}

void TriageSearchPart::reportClosed()
{
    // The call that was current stays current, found again by its key, with its answers.
    const std::optional<QSqlRecord> call = currentCall();
    if (!call) {
        reloadAnswers();
        return;
    }
    const qint64 key = keyOf(*call);
    for (int i = 0; i < m_calls.size(); ++i)
        if (keyOf(m_calls.at(i)) == key) {
            m_filling = true;
            windows::makeCurrentGridRow(m_panel->DBGrid3, i);
            m_filling = false;
            m_current = i;
            break;
        }
    reloadAnswers();
}

void TriageSearchPart::refreshCurrentCall()
{
    const std::optional<QSqlRecord> call = currentCall();
    if (!call)
        return;
    std::optional<QSqlRecord> stored;
    if (!tellingErrors([&] { stored = callByKey(keyOf(*call)); }) || !stored)
        return;
    m_calls[m_current] = *stored;
    const int row = m_current;
    for (int c = 0; c < callListColumns().size(); ++c) {
        const QVariant v = stored->value(callListColumns().at(c).column);
        m_callModel->item(row, c)->setText(v.isNull() ? QString() : v.toString());
    }
}

void TriageSearchPart::Button33Click()
{
    const std::optional<QSqlRecord> call = currentCall();
    if (!call || m_panel->DBEdit9->text().isEmpty())
        return;
    postContact();
    const QSqlRecord &c = m_calls.at(m_current);
    FollowUpCall opening;
    opening.key = keyOf(c);
    opening.callNumber = c.value(QStringLiteral("SHOMARH")).toLongLong();
    opening.patient = c.value(QStringLiteral("NAMEKHANEVADGIBEMAR")).toString() + QLatin1Char(' ')
                      + c.value(QStringLiteral("NAMEBEMAR")).toString();
    opening.action = c.value(QStringLiteral("AGHDAM")).toString();
    opening.followUpNumber = m_panel->Edit800->text();
    opening.doctor = links().receptionStamp().receptionist;
    links().openFollowUp(opening);
}

bool TriageSearchPart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel->Edit796) {
        if (event->type() == QEvent::FocusIn)
            KeyboardLayout::instance().switchTo(KeyboardLayout::English);
        else if (event->type() == QEvent::FocusOut)
            KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
    }
    if (!windows::isEnterPress(event))
        return false;
    QLineEdit *const loop[] = {m_panel->MaskEdit3, m_panel->MaskEdit4,
                               m_panel->Edit793, m_panel->Edit796, m_panel->Edit794, m_panel->Edit795,
                               m_panel->Edit999};
    constexpr int count = int(std::size(loop));
    for (int i = 0; i < count; ++i)
        if (watched == loop[i]) {
            loop[(i + 1) % count]->setFocus();
            return true;
        }
    return false;
}

} // namespace tarvan::clinic
