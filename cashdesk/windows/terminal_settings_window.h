// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cashdesk/card_terminal_settings.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QRadioButton;
class TerminalRegistryPart;

namespace Ui {
class TForm142;
}

// Card-terminal settings of this computer: the active company and bank, and (behind the
// hidden-settings access code) the registration of companies and banks.
class TForm142 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm142(QWidget *parent = nullptr);
    ~TForm142() override;

    // Opens the window (not modal) and sets its buttons from the marks stored for the
    // computer. The cash box, the card-payment window and the dispensing window open it here.
    void ShowForComputer(const QString &computerName);

    // Whether the registration panel is shown.
    bool registrationShown() const;
    TerminalRegistryPart *registry() const { return m_registry; }

public slots:
    void FormShow();
    void RadioButton13Click();
    void RadioButton14Click();
    void RadioButton15Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void Edit3Change();
    void Edit3Enter();
    void Button1Click();  // back: hides the window
    void Button2Click();  // shows the card-payment window
    void Button9Click();  // hides the registration panel

protected:
    void showEvent(QShowEvent *event) override;

private:
    void companyChoice(int number);
    void bankChoice(int number);
    void colourBankPanel(int company);
    void terminalChanged();
    QRadioButton *companyButton(int number) const;
    QRadioButton *bankButton(int number) const;
    void setChecked(QRadioButton *button, bool checked);
    void setRegistrationShown(bool shown);

    std::unique_ptr<Ui::TForm142> m_ui;
    TerminalRegistryPart *m_registry = nullptr;
    QPointer<QWidget> m_opener;
};

TForm142 *Form142();
