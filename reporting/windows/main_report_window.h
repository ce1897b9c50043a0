// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "reporting/windows/report_viewer.h"

#include <memory>

namespace Ui {
class TForm70;
}

class TForm70 : public tarvan::reporting::ReportViewer
{
    Q_OBJECT
public:
    explicit TForm70(QWidget *parent = nullptr);
    ~TForm70() override;

private:
    std::unique_ptr<Ui::TForm70> m_ui;
};

TForm70 *Form70();
