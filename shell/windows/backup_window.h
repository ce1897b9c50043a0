// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <memory>

class QFileSystemModel;
class QLineEdit;
class QListView;
class QPushButton;
class QTimer;
class QTreeView;

namespace Ui {
class TForm50;
}

// The backup window: writes a backup of the program's database into a chosen folder under a
// name made of a fixed prefix and the date and time of the click.
class TForm50 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm50(QWidget *parent = nullptr);
    ~TForm50() override;

    // The main window's F8 opener.
    void openFromMain();

    // The target path for a date and clock ("" while no folder is chosen).
    QString targetPathFor(const QString &persianDate, const QString &clockText) const;
    // The result of the last backup ("" before the first one succeeded).
    QString lastBackupPath() const { return m_lastPath; }

public slots:
    void Button1Click(); // F1 make the backup
    void Button2Click(); // F9 back
    void Edit1Change();
    void tick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void chooseFolder(const QString &folder);

    std::unique_ptr<Ui::TForm50> m_ui;
    QLineEdit *m_folder = nullptr;  // Edit1
    QLineEdit *m_prefix = nullptr;  // Edit2
    QLineEdit *m_date = nullptr;    // Edit3
    QLineEdit *m_clock = nullptr;   // Edit4
    QLineEdit *m_target = nullptr;  // Edit5, hidden
    QFileSystemModel *m_dirs = nullptr;
    QFileSystemModel *m_files = nullptr;
    QTreeView *m_dirView = nullptr;
    QListView *m_fileView = nullptr;
    QPushButton *m_run = nullptr;
    QTimer *m_timer = nullptr;
    QString m_lastPath;
};

TForm50 *Form50();
