// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/links/eprescription_log_window.h"

#include "db/database.h"
#include "insurers/eprescription_log.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_registry.h"
#include "ui_eprescription_log_window.h"
#include "shell/windows/window_leaving.h"

TForm153::TForm153(QWidget *parent)
    : QWidget(parent, Qt::Tool), m_ui(std::make_unique<Ui::TForm153>())
{
    m_ui->setupUi(this);
    // Esc leaves the window as its "بازگشت" does.
    ::tarvan::windows::leaveOnEscape(this, [this] { Button2Click(); });
    setWindowTitle(QStringLiteral(u"گزارش نسخه هاي الکترونيک"));
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm153::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm153::Button2Click);
    connect(m_ui->NavFirst, &QToolButton::clicked, this, &TForm153::first);
    connect(m_ui->NavPrior, &QToolButton::clicked, this, &TForm153::prior);
    connect(m_ui->NavNext, &QToolButton::clicked, this, &TForm153::next);
    connect(m_ui->NavLast, &QToolButton::clicked, this, &TForm153::last);
    connect(m_ui->NavRefresh, &QToolButton::clicked, this, &TForm153::reload);
}

TForm153::~TForm153() = default;

void TForm153::showAndRefresh()
{
    showMaximized();
    raise();
    activateWindow();
    Button1Click();
}

void TForm153::Button1Click()
{
    tarvan::tellingErrors([] { tarvan::dispensing::trimEPrescriptionLog(); });
    load(-1);
    last();
}

void TForm153::Button2Click()
{
    close();
}

void TForm153::reload()
{
    load(m_current >= 0 ? m_keys.at(m_current) : -1);
}

void TForm153::load(qint64 keepKey)
{
    if (!tarvan::tellingErrors([this] { m_keys = tarvan::dispensing::ePrescriptionLogKeys(); }))
        m_keys.clear();
    const int kept = int(m_keys.indexOf(keepKey));
    showEntry(kept >= 0 ? kept : (m_keys.isEmpty() ? -1 : 0));
}

void TForm153::showEntry(int index)
{
    m_current = m_keys.isEmpty() ? -1 : std::clamp(index, 0, int(m_keys.size()) - 1);
    QString text;
    if (m_current >= 0)
        tarvan::tellingErrors([&] { text = tarvan::dispensing::ePrescriptionLogText(m_keys.at(m_current)); });
    m_ui->DBMemo1->setPlainText(text);
    m_ui->NavFirst->setEnabled(m_current > 0);
    m_ui->NavPrior->setEnabled(m_current > 0);
    m_ui->NavNext->setEnabled(m_current >= 0 && m_current < m_keys.size() - 1);
    m_ui->NavLast->setEnabled(m_current >= 0 && m_current < m_keys.size() - 1);
}

void TForm153::first() { showEntry(0); }
void TForm153::prior() { showEntry(m_current - 1); }
void TForm153::next() { showEntry(m_current + 1); }
void TForm153::last() { showEntry(int(m_keys.size()) - 1); }

TForm153 *Form153()
{
    return tarvan::windows::single<TForm153>();
}
