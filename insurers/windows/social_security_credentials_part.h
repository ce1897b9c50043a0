// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The credentials of the social-security window: the four boxes, closed until the hidden
// settings code opens them, each saved as it is left.
#include "insurers/social_security_settings.h"

#include <QList>
#include <QObject>

class QLineEdit;
class TForm148;
namespace Ui {
class TForm148;
}

namespace tarvan::insurers {

class SocialCredentialsPart : public QObject
{
    Q_OBJECT
public:
    explicit SocialCredentialsPart(TForm148 *window);

    // The saved credentials into their boxes.
    void showSaved();
    SocialCredentials entered() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Edit1Change();
    void Edit1Enter();
    void credentialExit(QLineEdit *box);

    TForm148 *m_window;
    Ui::TForm148 *m_ui;
    QList<QLineEdit *> m_boxes;
};

} // namespace tarvan::insurers
