// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/claims/claim_transfer_window.h"

#include "dispensing/paradox_exchange.h"
#include "db/database.h"
#include "shell/messages.h"
#include "shell/windows/window_registry.h"
#include "ui_claim_transfer_window.h"
#include "shell/windows/window_leaving.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace tarvan::dispensing {

namespace {

TForm93::PeriodSource &periodSource()
{
    static TForm93::PeriodSource source;
    return source;
}

void fillNumbers(QStandardItemModel *model, const QStringList &numbers)
{
    model->clear();
    model->setHorizontalHeaderLabels({u"شماره نسخه"_s});
    for (const QString &n : numbers)
        model->appendRow(new QStandardItem(n));
}

void step(QProgressBar *bar, int value)
{
    bar->setValue(std::min(value + 1, bar->maximum()));
}

} // namespace

TForm93::TForm93(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_ui(std::make_unique<Ui::TForm93>())
{
    m_ui->setupUi(this);
    // Esc leaves the window as its "بازگشت" does.
    ::tarvan::windows::leaveOnEscape(this, [this] { Button1Click(); });
    setObjectName(u"TForm93"_s);
    m_sent = new QStandardItemModel(this);
    m_selected = new QStandardItemModel(this);
    m_ui->DBGrid1->setModel(m_sent);
    m_ui->DBGrid3->setModel(m_selected);

    auto *back = new QAction(this);
    back->setObjectName(u"Action1"_s);
    back->setShortcut(Qt::Key_F9);
    back->setShortcutContext(Qt::WindowShortcut);
    addAction(back);
    connect(back, &QAction::triggered, this, &TForm93::Button1Click);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm93::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm93::Button2Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TForm93::Button4Click);
}

TForm93::~TForm93() = default;

TForm93 *Form93()
{
    return windows::single<TForm93>();
}

void TForm93::setPeriodSource(PeriodSource source)
{
    periodSource() = std::move(source);
}

QString TForm93::folder() const
{
    return m_folder.isEmpty() ? clinic::paradoxFolder() : m_folder;
}

void TForm93::open(QWidget *cameFrom)
{
    m_cameFrom = cameFrom;
    if (m_cameFrom)
        m_cameFrom->setEnabled(false);
    showMaximized();
    raise();
    activateWindow();
}

void TForm93::Button1Click()
{
    m_ui->Label1->hide();
    if (m_cameFrom)
        m_cameFrom->setEnabled(true);
    m_cameFrom = nullptr;
    close();
}

void TForm93::Button2Click()
{
    m_ui->Label1->hide();
    const auto [from, to] = periodSource() ? periodSource()() : std::pair<QString, QString>();
    m_ui->ProgressBar1->setValue(0);
    m_ui->ProgressBar2->setValue(0);
    m_ui->ProgressBar1->show();
    m_ui->ProgressBar2->show();
    clinic::ParadoxSend sent;
    try {
        sent = clinic::sendToParadox(folder(), from, to, [this](int headers, int lines) {
            step(m_ui->ProgressBar1, headers);
            step(m_ui->ProgressBar2, lines);
        });
        fillNumbers(m_selected, clinic::prescriptionNumbersBetween(from, to));
    } catch (const db::DbError &e) {
        sent.message = e.persianMessage();
    }
    m_ui->ProgressBar1->hide();
    m_ui->ProgressBar2->hide();
    if (!sent.sent) {
        Messages::tell(sent.message, Messages::Icon::Warning);
        return;
    }
    fillNumbers(m_sent, clinic::paradoxHeaderNumbers(folder()));
    m_ui->Label1->show();
}

void TForm93::Button4Click()
{
    QString error;
    const QStringList numbers = clinic::paradoxHeaderNumbers(folder(), &error);
    if (!error.isEmpty()) {
        Messages::tell(error, Messages::Icon::Warning);
        return;
    }
    fillNumbers(m_sent, numbers);
    m_ui->Edit1->setText(QString::number(numbers.size()));
}

} // namespace tarvan::dispensing
