// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/attendance.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;

namespace Ui {
class TForm141;
}

// The staff time clock: a member of staff types a login code and punches an entry or an
// exit; the manager's panels keep the register, add punches by hand, add up worked time and
// print the attendance sheet.
class TForm141 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm141(QWidget *parent = nullptr);
    ~TForm141() override;

    // The main window's opener: disables the main window while this one is open.
    void openFromMain();

    // Asks for the management access code before the manager's panels open for a user whose
    // job code is not "1"; nothing (cancel) keeps them closed. Tests replace it.
    static void setAccessCodePrompt(std::function<std::optional<QString>()> prompt);

    const tarvan::StaffMember &currentStaff() const { return m_staff; }
    QStandardItemModel *registerModel() const { return m_register; }
    QStandardItemModel *punchModel() const { return m_punches; }

public slots:
    void Edit1Enter();    // lookup by login code
    void Button6Click();  // entry
    void Button7Click();  // exit
    void Button11Click(); // manual entry
    void Button9Click();  // manual exit
    void Button1Click();  // manager's panels
    void Button13Click(); // hide them
    void Button10Click(); // whole register
    void Button17Click(); // the person's punches of the period
    void Button3Click();  // worked time
    void Button5Click();  // print
    void reloadAllPunches();

    // Register navigator
    void registerInsert();
    void registerDelete();
    void registerEdit();
    void registerPost();
    void registerCancel();
    void punchDelete();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void punch(const QString &date, const QString &time, bool entry);
    void showStaffRows(const QList<tarvan::StaffMember> &rows);
    void showPunches(const QList<tarvan::Punch> &rows, bool positionLast);
    void selectStaffRow(int row);
    void setRegisterEditing(int row);
    void punchEdited(QStandardItem *item);
    bool worked(const tarvan::WorkedTime &w);
    QString period() const;

    std::unique_ptr<Ui::TForm141> m_ui;
    tarvan::StaffMember m_staff;
    QStandardItemModel *m_register = nullptr;
    QStandardItemModel *m_punches = nullptr;
    QTableView *m_registerGrid = nullptr;
    QTableView *m_punchGrid = nullptr;
    QWidget *m_registerPanel = nullptr;
    QWidget *m_punchPanel = nullptr;
    QWidget *m_manualBar = nullptr;
    int m_registerEditRow = -1;
    bool m_filling = false;
};

TForm141 *Form141();
