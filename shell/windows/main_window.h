// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMainWindow>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TForm1;
}
namespace tarvan::windows {
class ClinicPanelPart;
class WorkGroupsPart;
}

// The main window: shows the session (pharmacy, today, week day, clock, operator, tariff
// flag), opens the work windows from its function-key menu and holds the clinic site's
// configuration panel, whose buttons (ClinicPanelPart) and work-group browser
// (WorkGroupsPart) are parts of their own.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    Ui::TForm1 *ui() const { return m_ui.get(); }
    tarvan::windows::ClinicPanelPart *clinicPanel() const { return m_clinicPanel; }
    tarvan::windows::WorkGroupsPart *workGroups() const { return m_workGroups; }

    // Shows the login window while no one has signed in; null shows nothing.
    static void setLoginWindowOpener(std::function<void()> opener);

    // Asks for the management access code; nullopt when cancelled. Tests replace it.
    static void setAccessCodePrompt(std::function<std::optional<QString>()> prompt);

    // Menu entries (a static text and its key button, both switched when the name
    // "StaticText6" or "Button6" or the key "F1" is in the set) and clinic buttons ("Button14", ...) in the
    // set are enabled, all others disabled. The exit entry is always enabled.
    void applyJobCodeRights(const QSet<QString> &enabledEntries);

public slots:
    // The login calls this once a user has signed in.
    void loginFinished();

    void FormShow();
    void FormPaint();
    void Edit2Change();
    void Edit4Change();
    void CheckBox1Click();
    void CheckBox4Click();
    void Button19Click();
    void Memo1Click();
    void Edit44DblClick();
    void StaticText12Click();
    void Label25Click();
    void Label26Click();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showSession();
    void applySiteMode();
    void refreshDate();
    void applyWeekDay(bool midnightRoll);
    void applyTariff();
    void colourWeekDay();
    // Opens the window of a menu entry, known by its static text, while that is enabled.
    void runEntry(const QWidget *text, const QString &entry);
    void onActionTriggered(const QWidget *text, const QString &entry);
    bool releaseSignIn();

    std::unique_ptr<Ui::TForm1> m_ui;
    bool m_loginRequested = false;
    bool m_exiting = false;
    tarvan::windows::ClinicPanelPart *m_clinicPanel;
    tarvan::windows::WorkGroupsPart *m_workGroups;
};

// The single main window, created on first use.
TForm1 *Form1();
