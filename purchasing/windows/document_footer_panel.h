// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document windows' footer boxes: the goods total, the discount as an amount or a
// percentage, the duties, the services, the grand total and the remarks. The purchase
// footer also has the button that edits the working rows.
#include "purchasing/document_tables.h"

#include <QFrame>
#include <memory>

namespace Ui {
class DocumentFooterPanel;
}

class DocumentFooterPanel : public QFrame
{
    Q_OBJECT
public:
    explicit DocumentFooterPanel(QWidget *parent = nullptr);
    ~DocumentFooterPanel() override;
    Ui::DocumentFooterPanel *ui() const { return m_ui.get(); }

    // Gives the footer the controls and names of `family`'s window; once, before the
    // window wires its parts.
    void setFamily(tarvan::purchasing::Family family);

private:
    std::unique_ptr<Ui::DocumentFooterPanel> m_ui;
};
