// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "purchasing/windows/document_window.h"

#include <memory>

class PrintChartPart;

namespace Ui {
class TForm19;
}

// The return to supplier window.
class TForm19 : public DocumentWindow
{
    Q_OBJECT
public:
    explicit TForm19(QWidget *parent = nullptr);
    ~TForm19() override;
    Ui::TForm19 *ui() const { return m_ui.get(); }
    PrintChartPart *prints() const { return m_prints; }

private:
    std::unique_ptr<Ui::TForm19> m_ui;
    PrintChartPart *m_prints = nullptr;
};

TForm19 *Form19();
