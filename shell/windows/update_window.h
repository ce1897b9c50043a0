// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/online_update.h"

#include <QDialog>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QStandardItemModel;
class QTableView;

namespace Ui {
class TForm130;
class TUpdater;
}

// The small window that runs one update and shows the transfer's progress; made for each run.
class TUpdater : public QDialog
{
    Q_OBJECT
public:
    explicit TUpdater(tarvan::update::Config config, QWidget *parent = nullptr);
    ~TUpdater() override;

    bool succeeded() const { return m_success; }
    const tarvan::update::Result &result() const { return m_result; }

public slots:
    void DoUpdate();

protected:
    void showEvent(QShowEvent *event) override;

private:
    tarvan::update::Config m_config;
    tarvan::update::Result m_result;
    std::unique_ptr<Ui::TUpdater> m_ui;
    bool m_success = false;
    bool m_started = false;
};

// The direct price update: fetches and applies an update package from the first or the second
// configured server, and lists the latest price changes (`momo`).
class TForm130 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm130(QWidget *parent = nullptr);
    ~TForm130() override;

    // The main window's opener: disables the main window while this one is open.
    void openFromMain();

    // Runs the updater for the first or the second link; true when the update was applied.
    bool runUpdater(bool secondLink);

    // Tests start nothing: they record what would be started.
    static void setProgramStarter(std::function<bool(const QString &program, const QString &folder)> starter);

public slots:
    void Button1Click(); // first link
    void Button6Click(); // second link
    void Button4Click(); // latest price changes
    void Button5Click(); // hide them
    void Button3Click(); // back

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Ui::TForm130> m_ui;
    QLabel *m_done = nullptr;
    QWidget *m_pricePanel = nullptr;
    QStandardItemModel *m_prices = nullptr;
};

TForm130 *Form130();
