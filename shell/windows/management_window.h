// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <memory>

class QStandardItemModel;

namespace Ui {
class TForm54;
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

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showBottomButtons(bool show);
    void optionToggled(int index, bool on);
    void keyF1();
    std::unique_ptr<Ui::TForm54> m_ui;
    QStandardItemModel *m_users = nullptr;
    bool m_loadingOptions = false;
};

TForm54 *Form54();
