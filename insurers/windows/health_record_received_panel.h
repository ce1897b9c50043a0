// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The received prescription's panel (Panel8): the head of a prescription fetched by health identifier.
#include <QFrame>
#include <memory>

namespace Ui {
class HealthRecordReceivedPanel;
}

class HealthRecordReceivedPanel : public QFrame
{
    Q_OBJECT
public:
    explicit HealthRecordReceivedPanel(QWidget *parent = nullptr);
    ~HealthRecordReceivedPanel() override;

    Ui::HealthRecordReceivedPanel *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::HealthRecordReceivedPanel> m_ui;
};
