// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The triage's report window: the four reports of the search panel and the follow-up's
// report, each asked for in full by the window that prints. Closing it tells the search
// panel, which shows the current call's answers again.
#include "reporting/windows/report_viewer.h"

#include <memory>

namespace Ui {
class TForm118;
}

class TForm118 : public tarvan::reporting::ReportViewer
{
    Q_OBJECT
public:
    explicit TForm118(QWidget *parent = nullptr);
    ~TForm118() override;

    Ui::TForm118 *ui() const { return m_ui.get(); }
    // The window without a report: what "print" shows when no report was chosen.
    void showWithoutReport();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Ui::TForm118> m_ui;
    // Shown without a report, the window gives the keyboard back itself.
    bool m_withoutReport = false;
    tarvan::windows::KeyboardReturn m_return;
};

TForm118 *Form118();
