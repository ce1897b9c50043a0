// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The head of the dispensed prescription (Panel7), pre-filled from the received prescription.
#include <QFrame>
#include <memory>

namespace Ui {
class HealthRecordHeadPanel;
}

class HealthRecordHeadPanel : public QFrame
{
    Q_OBJECT
public:
    explicit HealthRecordHeadPanel(QWidget *parent = nullptr);
    ~HealthRecordHeadPanel() override;

    Ui::HealthRecordHeadPanel *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::HealthRecordHeadPanel> m_ui;
};
