// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_social_security_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// The social-security side panel: the service search and the token.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class SocialSecurityPanel : public QFrame, public Ui::SocialSecurityPanel
{
    Q_OBJECT

public:
    explicit SocialSecurityPanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
