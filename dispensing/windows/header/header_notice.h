// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small notices of the prescription header. Each is shown without waiting; the window
// that shows one is disabled until the notice's only button ("ادامه") closes it, which
// enables that window again and runs the notice's follow-up (usually a focus move).
#include "shell/windows/notice_window.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QPushButton;

namespace Ui {
class HeaderNotice;
}

namespace tarvan::dispensing {

class HeaderNotice : public QWidget
{
    Q_OBJECT
public:
    // One or two lines.
    HeaderNotice(const QStringList &lines, QWidget *parent = nullptr);
    ~HeaderNotice() override;
    Ui::HeaderNotice *ui() const { return m_ui.get(); }

    // Shows the notice over `caller`. With `disableCaller` the caller stays disabled
    // until the notice closes; `afterClose` runs once when it does.
    void showOver(QWidget *caller, bool disableCaller, std::function<void()> afterClose = {});

    QPushButton *button() const;
    QStringList lines() const;

public slots:
    void BitBtn1Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Ui::HeaderNotice> m_ui;
    QPointer<QWidget> m_caller;
    std::function<void()> m_afterClose;
    windows::NoticeOpening m_opening;
};

// Repeated council number: the new or corrected doctor is not saved.
class TForm77 : public HeaderNotice
{
    Q_OBJECT
public:
    explicit TForm77(QWidget *parent = nullptr);
};

TForm77 *Form77();

} // namespace tarvan::dispensing
