// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The entry strip of the reception window: the patient, plan, doctor and amount boxes of the admission being made.
// Its behaviour lives in the reception window's parts, which reach the controls through ui().
#include <QFrame>
#include <memory>

namespace Ui {
class ReceptionEntryStrip;
}

class ReceptionEntryStrip : public QFrame
{
    Q_OBJECT

public:
    explicit ReceptionEntryStrip(QWidget *parent = nullptr);
    ~ReceptionEntryStrip() override;

    Ui::ReceptionEntryStrip *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::ReceptionEntryStrip> m_ui;
};
