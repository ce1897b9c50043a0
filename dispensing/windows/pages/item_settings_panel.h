// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_item_settings_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// An item's follow-up item and optional code.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class ItemSettingsPanel : public QFrame, public Ui::ItemSettingsPanel
{
    Q_OBJECT

public:
    explicit ItemSettingsPanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
