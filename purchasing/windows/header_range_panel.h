// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Under the saved-document list: the date range it lists, whether edited documents are
// listed, the count and sum of the listed documents and, on the purchase window, the
// remarks filter.
#include "purchasing/document_tables.h"

#include <QFrame>
#include <memory>

namespace Ui {
class HeaderRangePanel;
}

class HeaderRangePanel : public QFrame
{
    Q_OBJECT
public:
    explicit HeaderRangePanel(QWidget *parent = nullptr);
    ~HeaderRangePanel() override;
    Ui::HeaderRangePanel *ui() const { return m_ui.get(); }

    // Gives the panel the controls of `family`'s window; once, before the window wires its
    // parts. The return window has no remarks filter: it is gone and null.
    void setFamily(tarvan::purchasing::Family family);

private:
    std::unique_ptr<Ui::HeaderRangePanel> m_ui;
};
