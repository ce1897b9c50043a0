// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The booklet-notes panel of the reception window: a person's booklet validity date and notes.
// Its behaviour lives in the reception window's parts, which reach the controls through ui().
#include <QFrame>
#include <memory>

namespace Ui {
class ReceptionNotesPanel;
}

class ReceptionNotesPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ReceptionNotesPanel(QWidget *parent = nullptr);
    ~ReceptionNotesPanel() override;

    Ui::ReceptionNotesPanel *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::ReceptionNotesPanel> m_ui;
};
