// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The waiting-room monitor: every doctor announcing at a desk, with the queue number called,
// reloaded from the clock every ten seconds while it is shown.
#include "clinic/doctor_desk.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TForm111;
}
class QStandardItemModel;

class TForm111 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm111(QWidget *parent = nullptr);
    ~TForm111() override;

    Ui::TForm111 *ui() const { return m_ui.get(); }
    void openFromMain();
    // How many times the list was read (tests watch the clock's refresh).
    int readings() const { return m_readings; }

    void Edit1Change(const QString &clock);
    void Button1Click(); // RESET

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void reload();
    void showRows(const QList<tarvan::clinic::desk::MonitorRow> &rows);

    std::unique_ptr<Ui::TForm111> m_ui;
    QStandardItemModel *m_model;
    int m_readings = 0;
};

// The single monitor window, made on first use.
TForm111 *Form111();
