// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <memory>

class QProgressBar;
class QStandardItemModel;

namespace Ui {
class TForm54;
class TForm28;
}

// The management window: users and their job codes, the management access code and the
// management options.
class TForm54 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm54(QWidget *parent = nullptr);
    ~TForm54() override;

    Ui::TForm54 *ui() const { return m_ui.get(); }
    QStandardItemModel *usersModel() const { return m_users; }

    // Ticks each option box by the option-load rule.
    void loadOptions();
    void reloadUsers();

public slots:
    void Button2Click();   // F7 start a new user
    void Button13Click();  // F1 save the new user
    void Button14Click();  // F9 leave the new-user mode
    void Button11Click();  // F6 edit users in the list
    void Button12Click();  // F1 save the edited row
    void Button5Click();   // F9 leave the edit mode
    void Button6Click();   // F3 delete the selected user
    void Button3Click();   // F5 job-code titles
    void Button10Click();  // F4 access-code panel
    void Button7Click();   // F1 store the access code
    void Button8Click();   // F2 re-read the access code's state
    void Button16Click();  // control panel
    void back();           // F9

    // The main window's F7 opener: the work-group registration is offered only on a site
    // that runs the clinic.
    void openFromMain();

    // Stock zeroing, maintenance, audit reports and work groups.
    void Button27Click();  // zeroing panel
    void Button26Click();  // leave it
    void Button15Click();  // ask before zeroing
    void reloadZeroingLog();
    void Edit8Change(); // a keystroke locks the deactivation again
    void Edit8Enter();  // Enter checks the maintenance code
    void Button23Click();  // items without stock out of use
    void auditReport(const QString &selector);
    void Button30Click();  // work-group registration
    void Button32Click();  // add the shown doctor
    void Button31Click();  // leave the registration
    void reloadWorkGroups();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showBottomButtons(bool show);
    void setUserBoxesReadOnly(bool readOnly);
    void optionToggled(int index, bool on);
    void keyF1();
    std::unique_ptr<Ui::TForm54> m_ui;
    QStandardItemModel *m_users = nullptr;
    bool m_loadingOptions = false;
    QStandardItemModel *m_zeroLog = nullptr;
    QStandardItemModel *m_workGroups = nullptr;
    int m_doctor = -1;
};

// The question before a zeroing: "yes" zeroes the pharmacy and the stores, the small corner
// button only the stores, "no" leaves everything. The management window stays disabled while
// it is shown.
class TForm28 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm28(QWidget *parent = nullptr);
    ~TForm28() override;

    // Shown by the zeroing panel with the items chosen there.
    void ask(int scope);

public slots:
    void BitBtn1Click(); // yes: full zeroing
    void BitBtn2Click(); // no
    void Button2Click(); // stores only

private:
    void zero(int kind);
    std::unique_ptr<Ui::TForm28> m_ui;
    int m_scope = 0;
    QProgressBar *m_progress = nullptr;
};

TForm28 *Form28();

TForm54 *Form54();
