// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/update_window.h"

#include "db/database.h"
#include "shell/messages.h"
#include "shell/price_notices.h"
#include "shell/windows/main_window.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_registry.h"
#include "ui_update_window.h"
#include "ui_updater_window.h"
#include "shell/windows/window_leaving.h"

#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <climits>

using namespace tarvan;

namespace {

std::function<bool(const QString &, const QString &)> &programStarter()
{
    static std::function<bool(const QString &, const QString &)> starter;
    return starter;
}


} // namespace

TUpdater::TUpdater(update::Config config, QWidget *parent)
    : QDialog(parent), m_config(std::move(config)), m_ui(std::make_unique<Ui::TUpdater>())
{
    m_ui->setupUi(this);
    setWindowTitle(QStringLiteral("برنامه به روز رساني"));
    setLayoutDirection(Qt::RightToLeft);
}

TUpdater::~TUpdater() = default;

void TUpdater::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_started) {
        m_started = true;
        QTimer::singleShot(0, this, &TUpdater::DoUpdate);
    }
}

void TUpdater::DoUpdate()
{
    update::Updater updater(m_config);
    connect(&updater, &update::Updater::transferStarted, this, [this](qint64 total) {
        m_ui->Gauge1->setValue(0);
        m_ui->Gauge1->setMaximum(total > 0 ? int(qMin<qint64>(total, INT_MAX)) : 0);
    });
    connect(&updater, &update::Updater::transferProgress, this, [this](qint64 done, qint64 total) {
        if (total > 0) {
            m_ui->Gauge1->setMaximum(int(qMin<qint64>(total, INT_MAX)));
            m_ui->Gauge1->setValue(int(qMin<qint64>(done, INT_MAX)));
        }
    });
    m_result = updater.run();
    m_success = m_result.outcome == update::Outcome::Updated;
    if (!m_result.message.isEmpty())
        Messages::tell(m_result.message, m_success || m_result.outcome == update::Outcome::NotDue
                                             ? Messages::Icon::Information
                                             : Messages::Icon::Error);
    accept();
}

TForm130::TForm130(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm130>())
{
    m_ui->setupUi(this);
    // Esc leaves the window as its "بازگشت" does.
    ::tarvan::windows::leaveOnEscape(this, [this] { Button3Click(); });
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_done = m_ui->Label3;
    m_pricePanel = m_ui->Panel1;
    m_prices = new QStandardItemModel(0, int(priceNoticeTitles().size()), this);
    m_prices->setHorizontalHeaderLabels(priceNoticeTitles());
    m_ui->DBGrid1->setModel(m_prices);

    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm130::Button1Click);
    connect(m_ui->Button6, &QPushButton::clicked, this, &TForm130::Button6Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TForm130::Button4Click);
    connect(m_ui->Button5, &QPushButton::clicked, this, &TForm130::Button5Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TForm130::Button3Click);
}

TForm130::~TForm130() = default;

void TForm130::setProgramStarter(std::function<bool(const QString &, const QString &)> starter)
{
    programStarter() = std::move(starter);
}

void TForm130::openFromMain()
{
    Form1()->setEnabled(false);
    show();
    raise();
}

bool TForm130::runUpdater(bool secondLink)
{
    update::Config config = update::Config::fromSettings(secondLink);
    if (programStarter())
        config.start = programStarter();
    TUpdater updater(config, this);
    updater.exec();
    return updater.succeeded();
}

void TForm130::Button1Click()
{
    if (runUpdater(false))
        m_done->show();
}

void TForm130::Button6Click()
{
    if (runUpdater(true))
        m_done->show();
}

void TForm130::Button4Click()
{
    m_prices->removeRows(0, m_prices->rowCount());
    if (!tellingErrors([&] {
            for (const QStringList &notice : priceNotices()) {
                QList<QStandardItem *> row;
                for (const QString &text : notice)
                    row << new QStandardItem(text);
                m_prices->appendRow(row);
            }
        }))
        return;
    m_pricePanel->show();
}

void TForm130::Button5Click()
{
    m_pricePanel->hide();
    m_prices->removeRows(0, m_prices->rowCount());
}

void TForm130::Button3Click()
{
    close();
}

void TForm130::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    ::tarvan::windows::returnToMainWindow(this);
}

TForm130 *Form130()
{
    return tarvan::windows::single<TForm130>();
}
