// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cashdesk/card_terminal_link.h"
#include "db/money.h"
#include "shell/windows/notice_window.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QThread;
class QTimer;

namespace Ui {
class TfrmPosInterface;
}

// Sends a payable to this computer's card terminal and reports the outcome. The request
// runs on a worker thread, so the window keeps painting; while it runs the window is modal.
// A success (result code 0 in the answer to this very request, for the amount sent) hides
// the window and, for a payment from the cash box, hands it back to the cash box.
class TfrmPosInterface : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmPosInterface(std::shared_ptr<tarvan::CardTerminal> terminal = tarvan::cardTerminal(),
                              QWidget *parent = nullptr);
    ~TfrmPosInterface() override;

    // The openers' steps in one event: show the window, set the amount and the marks. The
    // request goes out by itself 200 ms after the window became visible; a window already on
    // screen only takes the new amount and marks.
    // Either way the window that opened it takes the keys back when the visit ends.
    void openFromCashBox(const QString &amount, const QString &multiSaleMark);
    // `approved` is told the amount of an approval of this visit once the window has gone
    // (with whether the stand-in gave it), so that the dispensing window keeps it with the sale.
    using Approved = std::function<void(tarvan::Rials amount, bool standIn)>;
    void openFromDispensing(const QString &amount, Approved approved = {});

    // How a success reaches the cash box: its multi-sale non-cash button for the mark "1",
    // its single-sale one otherwise, then its sale-number box emptied; `standIn` when the
    // approval came from the stand-in, not a terminal. Unset: nothing happens.
    using HandBack = std::function<void(const QString &multiSaleMark, bool standIn)>;
    static void setCashBoxHandBack(HandBack handBack);

    // Reads this computer's chosen terminal again into the window while it is on screen
    // (the settings window chose another); a running request keeps its own.
    void refreshTerminal();

    // Whether a request to the terminal is still running.
    bool requestRunning() const { return m_outstanding > 0; }
    tarvan::cashdesk::TPosInterface &link() { return *m_link; }

public slots:
    void Timer1Timer();        // the first tick after showing: settings, then the automatic send
    void btnDoPaymentClick();  // F1
    void tmrElapsedTimeTimer();
    void Button1Click();       // Esc / F9: hand-back and hide
    void Button2Click();       // "تنظيم پوز"

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct SentRequest {
        tarvan::Rials amount;
        QString origin;     // Edit9 when it was sent
        QString multiSale;  // Edit6 when it was sent
        bool standIn = false; // answered by the stand-in, not a terminal
    };
    struct Answer {
        int requestId = 0;
        bool numeric = false;
        QString raw, summary, messageId, paymentAmount;
        int code = -1;
    };

    void answerArrived(const Answer &answer);
    void requestEnded(int requestId, int result);
    void resultCheck();
    void setModal(bool modal);
    void addLine(const QString &line);
    void showStandInNotice();
    void readTerminal();

    std::unique_ptr<Ui::TfrmPosInterface> m_ui;
    std::shared_ptr<tarvan::cashdesk::TPosInterface> m_link;
    QTimer *m_timer1 = nullptr;
    QTimer *m_elapsed = nullptr;
    QList<QThread *> m_workers;
    QHash<int, SentRequest> m_sent;
    int m_outstanding = 0;
    int m_successRequest = 0;  // the request whose own answer was a success, 0 when none
    bool m_pendingEnd = false; // Esc, F9 or Button1 pressed while a request ran
    bool m_modal = false;
    tarvan::windows::KeyboardReturn m_opener; // where the keys go when the visit ends
    Approved m_dispensingApproved;
};

// The card-payment window every other window uses: the instance created last, made on first
// use.
TfrmPosInterface *frmPosInterface();
// Creates an instance and makes it the one frmPosInterface() returns.
TfrmPosInterface *createPosInterface();
// Whether that window is on screen; the program's assembly hands this to the dispensing
// window, which takes no Shift+F1 while it is.
bool posInterfaceShown();
