// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The social-security provider portal in an embedded browser: the login page opened with
// the pharmacy's user name and password typed, F1 typing the prescription into the
// portal's prescription page, F9 back. The window only runs the portal steps of
// insurers/prescription_portal.h and waits between them; it is made for one call.
#include "insurers/prescription_portal.h"

#include <QDialog>
#include <QVariant>
#include <functional>
#include <memory>

class QTimer;
namespace Ui {
class TRegisterInSiteForm;
}

class TRegisterInSiteForm : public QDialog
{
    Q_OBJECT
public:
    TRegisterInSiteForm(const QString &baseAddress, QWidget *parent = nullptr);
    ~TRegisterInSiteForm() override;

    // The call's values, kept for the window's life.
    QString User;
    QString Password;
    tarvan::insurers::portal::TPrescriptionInfo Info;

    QTimer *Timer1;
    QTimer *KillMsg;

    void Button1Click();  // "Get": the login page
    void EntryClick();    // "ورود": the prescription page
    void Button2Click();  // "F1   ثبت": the registration
    void Button11Click(); // "F9  بازگشت"
    void KillMsgTimer();

    // Whether a road (the login or a registration) is running.
    bool busy() const { return m_running; }
    int killCount() const { return m_killCount; }
    // Tests shorten the waits' poll and the message box's interval.
    void setPollInterval(int ms) { m_pollMs = ms; }
    // Runs a script of the test's own on the page and hands its value back.
    void evaluate(const QString &script, std::function<void(const QVariant &)> handler);

signals:
    void loginFilled();
    void registrationDone();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    using Step = tarvan::insurers::portal::PortalStep;
    void navigate(const QUrl &url, std::function<void()> then);
    void run(QList<Step> steps, std::function<void()> finished);
    void next();
    void waitField();
    void waitDocument();
    void finishRoad();
    void loadFinished();

    std::unique_ptr<Ui::TRegisterInSiteForm> m_ui;
    QString m_base;
    bool m_documentReady = false;
    bool m_cancel = false;
    bool m_closeAfterRoad = false;
    bool m_mainLoading = false;
    bool m_running = false;
    int m_killCount = 0;
    int m_pollMs = 50;
    QTimer *m_poll;
    QList<Step> m_steps;
    qsizetype m_step = 0;
    std::function<void()> m_done;
    std::function<void()> m_afterLoad;
};

// Opens the portal window on `baseAddress` for the user name and password, modal and
// maximized, and frees it when it closes. The window does not change `Info`.
void RegisterInSite(const QString &baseAddress, const QString &User, const QString &Password,
                    tarvan::insurers::portal::TPrescriptionInfo &Info, QWidget *parent = nullptr);
