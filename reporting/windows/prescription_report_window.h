// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "reporting/windows/report_viewer.h"

#include <memory>

namespace Ui {
class TForm69;
}

class TForm69 : public tarvan::reporting::ReportViewer
{
    Q_OBJECT
public:
    explicit TForm69(QWidget *parent = nullptr);
    ~TForm69() override;

private:
    std::unique_ptr<Ui::TForm69> m_ui;
};

TForm69 *Form69();
