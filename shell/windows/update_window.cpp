// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/update_window.h"

#include "db/database.h"
#include "shell/messages.h"
#include "shell/windows/main_window.h"
#include "shell/windows/window_registry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <climits>

using namespace tarvan;

namespace {

std::function<bool(const QString &, const QString &)> &programStarter()
{
    static std::function<bool(const QString &, const QString &)> starter;
    return starter;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

TUpdater::TUpdater(update::Config config, QWidget *parent) : QDialog(parent), m_config(std::move(config))
{
    setObjectName(QStringLiteral("TUpdater"));
    setWindowTitle(QStringLiteral("برنامه به روز رساني"));
    setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(this);
    m_gauge = new QProgressBar(this);
    m_gauge->setObjectName(QStringLiteral("Gauge1"));
    m_gauge->setValue(0);
    layout->addWidget(m_gauge);
}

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
        m_gauge->setValue(0);
        m_gauge->setMaximum(total > 0 ? int(qMin<qint64>(total, INT_MAX)) : 0);
    });
    connect(&updater, &update::Updater::transferProgress, this, [this](qint64 done, qint64 total) {
        if (total > 0) {
            m_gauge->setMaximum(int(qMin<qint64>(total, INT_MAX)));
            m_gauge->setValue(int(qMin<qint64>(done, INT_MAX)));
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

TForm130::TForm130(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm130"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(this);

    auto *first = new QHBoxLayout;
    auto *label1 = new QLabel(QStringLiteral("براي بروزرساني مسقيم بعد از حصول اطمينان ازمتصل بودن به اينترنت تکمه مقابل را کليک کنيد "), this);
    label1->setObjectName(QStringLiteral("Label1"));
    first->addWidget(label1);
    auto *button1 = makeButton(this, "Button1", QStringLiteral("بروز رساني قيمت مستقيم     لينک اول"));
    first->addWidget(button1);
    layout->addLayout(first);
    auto *second = new QHBoxLayout;
    auto *label4 = new QLabel(QStringLiteral("لينک دوم فقط در زمان حملات سايبري فعال مي گردد"), this);
    label4->setObjectName(QStringLiteral("Label4"));
    second->addWidget(label4);
    auto *button6 = makeButton(this, "Button6", QStringLiteral("بروز رساني  قيمت مستقيم     لينک دوم"));
    second->addWidget(button6);
    layout->addLayout(second);
    auto *label2 = new QLabel(QStringLiteral("ودرکامپيوترهاي ديگر کاربانرم افزاررامتوقف کنند "), this);
    label2->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(label2);
    m_done = new QLabel(QStringLiteral("بروزرساني باموفقيت انجام شد"), this);
    m_done->setObjectName(QStringLiteral("Label3"));
    m_done->hide();
    layout->addWidget(m_done);

    auto *button4 = makeButton(this, "Button4", QStringLiteral("مشاهده آخرين تغييرات قيمت بيمه اي و غير بيمه اي"));
    layout->addWidget(button4);

    m_pricePanel = new QWidget(this);
    m_pricePanel->setObjectName(QStringLiteral("Panel1"));
    auto *panel = new QVBoxLayout(m_pricePanel);
    m_prices = new QSqlQueryModel(this);
    auto *grid = new QTableView(m_pricePanel);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setModel(m_prices);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    panel->addWidget(grid);
    auto *button5 = makeButton(m_pricePanel, "Button5", QStringLiteral("بازگشت"));
    panel->addWidget(button5);
    m_pricePanel->hide();
    layout->addWidget(m_pricePanel, 1);

    auto *button3 = makeButton(this, "Button3", QStringLiteral("بازگشت"));
    layout->addWidget(button3);

    connect(button1, &QPushButton::clicked, this, &TForm130::Button1Click);
    connect(button6, &QPushButton::clicked, this, &TForm130::Button6Click);
    connect(button4, &QPushButton::clicked, this, &TForm130::Button4Click);
    connect(button5, &QPushButton::clicked, this, &TForm130::Button5Click);
    connect(button3, &QPushButton::clicked, this, &TForm130::Button3Click);
}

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
    m_pricePanel->show();
    QSqlQuery q(db::Database::connection());
    q.exec(QStringLiteral("SELECT \"Field1\", \"Field2\", \"Field3\", \"Field4\", \"Field5\", \"Field6\" FROM \"momo\""));
    m_prices->setQuery(std::move(q));
    if (m_prices->lastError().isValid()) {
        Messages::tell(db::DbError(m_prices->lastError().text()).persianMessage(), Messages::Icon::Error);
        return;
    }
    const QStringList titles{QStringLiteral("کدژنريک"), QStringLiteral("نام دارو"), QStringLiteral("تامين"),
                             QStringLiteral("خدمات"), QStringLiteral("مسلح"), QStringLiteral("آزاد")};
    for (int i = 0; i < titles.size(); ++i)
        m_prices->setHeaderData(i, Qt::Horizontal, titles.at(i));
}

void TForm130::Button5Click()
{
    m_pricePanel->hide();
    m_prices->clear();
}

void TForm130::Button3Click()
{
    close();
}

void TForm130::closeEvent(QCloseEvent *event)
{
    Form1()->setEnabled(true);
    QWidget::closeEvent(event);
}

TForm130 *Form130()
{
    return tarvan::windows::single<TForm130>();
}
