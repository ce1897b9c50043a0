// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/backup_window.h"

#include "db/database.h"
#include "platform/settings.h"
#include "shell/backup.h"
#include "shell/messages.h"
#include "shell/persian_calendar.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/window_registry.h"
#include "ui_backup_window.h"
#include "shell/windows/window_leaving.h"

#include <QDir>
#include <QEventLoop>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QTreeView>

using namespace tarvan;

namespace {


QString persianToday()
{
    return formatPersianDate(persianFromGregorian(Session::instance().now().date()));
}

QString clockNow()
{
    return Session::instance().now().time().toString(QStringLiteral("hh:mm:ss"));
}

// The backup runs on a worker thread with its own connection, so that a long pg_dump does not
// freeze the window; the window waits in an event loop, disabled meanwhile.
BackupResult backupInWorker(const QString &folder, const QString &date, const QString &clock)
{
    const db::ConnectionSettings settings = db::Database::settingsOf();
    BackupResult result;
    QThread *worker = QThread::create([&] {
        const QString name = QStringLiteral("backup-worker");
        try {
            db::Database::open(settings, name);
            result = runBackupOn(name, folder, date, clock);
        } catch (const db::DbError &e) {
            result.ok = false;
            result.message = e.persianMessage();
        }
        db::Database::close(name);
    });
    QEventLoop loop;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
    return result;
}

} // namespace

TForm50::TForm50(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm50>())
{
    m_ui->setupUi(this);
    // Esc leaves the window as its "بازگشت" does.
    ::tarvan::windows::leaveOnEscape(this, [this] { Button2Click(); });
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_folder = m_ui->Edit1;
    m_prefix = m_ui->Edit2;
    m_date = m_ui->Edit3;
    m_clock = m_ui->Edit4;
    m_target = m_ui->Edit5;
    m_dirView = m_ui->DirectoryListBox1;
    m_fileView = m_ui->FileListBox1;
    m_run = m_ui->Button1;

    m_dirs = new QFileSystemModel(this);
    m_dirs->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_dirs->setRootPath(QString());
    m_dirView->setModel(m_dirs);
    for (int c = 1; c < m_dirs->columnCount(); ++c)
        m_dirView->hideColumn(c);
    // A list of folders: the file system model's own column title ("Name") is not shown.
    m_dirView->setHeaderHidden(true);
    m_files = new QFileSystemModel(this);
    m_files->setFilter(QDir::Files);
    m_fileView->setModel(m_files);

    connect(m_dirView, &QTreeView::clicked, this,
            [this](const QModelIndex &index) { chooseFolder(m_dirs->filePath(index)); });
    connect(m_folder, &QLineEdit::textChanged, this, &TForm50::Edit1Change);
    connect(m_run, &QPushButton::clicked, this, &TForm50::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm50::Button2Click);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &TForm50::Button1Click);
    connect(new QShortcut(QKeySequence(Qt::Key_F9), this), &QShortcut::activated, this, &TForm50::Button2Click);

    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &TForm50::tick);
}

TForm50::~TForm50() = default;

void TForm50::openFromMain()
{
    const QString folder = Settings::value(QLatin1String(BackupFolderSetting)).toString();
    chooseFolder(folder.isEmpty() ? QDir::homePath() : folder);
    showMaximized();
    raise();
}

void TForm50::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_date->setText(persianToday());
    tick();
    m_timer->start();
}

void TForm50::tick()
{
    m_clock->setText(clockNow());
}

void TForm50::chooseFolder(const QString &folder)
{
    m_folder->setText(QDir::toNativeSeparators(folder));
    const QModelIndex index = m_dirs->index(folder);
    if (index.isValid()) {
        m_dirView->setCurrentIndex(index);
        m_dirView->scrollTo(index);
    }
}

QString TForm50::targetPathFor(const QString &persianDate, const QString &clockText) const
{
    const QString folder = m_folder->text().trimmed();
    if (folder.isEmpty() || folder == QLatin1String("*.*"))
        return {};
    return QDir(QDir::fromNativeSeparators(folder))
        .absoluteFilePath(backupFileName(persianDate, clockText) + backupFileExtension(db::Database::dialect()));
}

void TForm50::Edit1Change()
{
    m_target->setText(targetPathFor(m_date->text(), m_clock->text()));
    const QString folder = QDir::fromNativeSeparators(m_folder->text().trimmed());
    if (QDir(folder).exists() && !folder.isEmpty())
        m_fileView->setRootIndex(m_files->setRootPath(folder));
}

// The name is taken from the date and time of the click, so a window left open past midnight
// still names the backup with the right day; an existing file is refused, never overwritten.
void TForm50::Button1Click()
{
    if (!isEnabled())
        return;
    const QString date = persianToday();
    const QString clock = clockNow();
    m_date->setText(date);
    m_clock->setText(clock);
    m_target->setText(targetPathFor(date, clock));
    setEnabled(false);
    const BackupResult result =
        backupInWorker(QDir::fromNativeSeparators(m_folder->text().trimmed()), date, clock);
    if (!result.ok) {
        Messages::tell(result.message, Messages::Icon::Error);
        setEnabled(true);
        return;
    }
    m_lastPath = result.path;
    Edit1Change(); // refreshes the file list
    Messages::tell(backupDoneMessage(result.path));
    setEnabled(true);
}

void TForm50::Button2Click()
{
    m_timer->stop();
    close();
    ::tarvan::windows::returnToMainWindow(this);
}

TForm50 *Form50()
{
    return tarvan::windows::single<TForm50>();
}
