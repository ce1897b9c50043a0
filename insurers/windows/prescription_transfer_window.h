// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prescription transfer window ("HIX"): selects the saved insured prescriptions of a
// date and time range and sends them to the national health information exchange, one
// message each; its settings panel edits the shared settings row a box at a time.
#include "insurers/transfer_selection.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class TForm136;
}

class QLineEdit;
class QProgressDialog;

namespace tarvan::insurers {
class TransferRun;
}

class TForm136 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm136(QWidget *parent = nullptr);
    ~TForm136() override;

    Ui::TForm136 *ui() const { return m_ui.get(); }

    // The claims page's "HIX": the window it came from stays disabled until "بازگشت".
    void open(QWidget *cameFrom);

public slots:
    void Button1Click();  // back
    void Button2Click();  // selection
    void Button3Click();  // send loop
    void Button4Click();  // settings panel closed
    void Button8Click();  // settings panel
    void Button16Click(); // answer panel closed
    void Button17Click(); // default settings

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadSettings();
    void settingBoxLeft(QLineEdit *box);
    void showSettingsPanel();
    void placePanels();
    void setAnswerPanelLarge(bool large);
    void runFinished();
    void tellPending();

    std::unique_ptr<Ui::TForm136> m_ui;
    QPointer<QWidget> m_cameFrom;
    QList<tarvan::insurers::TransferHead> m_selection;
    QHash<QLineEdit *, QString> m_loaded; // each settings box's text as last loaded or written
    tarvan::insurers::TransferRun *m_run = nullptr;
    QProgressDialog *m_progress = nullptr;
    bool m_answerLarge = false;
    QString m_pendingTell; // told once this window has the keyboard back from the progress
};

TForm136 *Form136();
