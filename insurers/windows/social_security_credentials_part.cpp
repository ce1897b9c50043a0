// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/social_security_credentials_part.h"

#include "insurers/windows/social_security_window.h"
#include "insurers/windows/code_locked_boxes.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_social_security_window.h"

#include <QEvent>

namespace tarvan::insurers {

SocialCredentialsPart::SocialCredentialsPart(TForm148 *window)
    : QObject(window), m_window(window), m_ui(window->ui()),
      m_boxes{m_ui->E_username, m_ui->E_Password, m_ui->E_SoftwareClientID, m_ui->E_SoftwareClientSecret}
{
    for (QLineEdit *box : std::as_const(m_boxes))
        box->installEventFilter(this);
    connect(m_ui->Edit1, &QLineEdit::textChanged, this, &SocialCredentialsPart::Edit1Change);
    connect(m_ui->Edit1, &QLineEdit::returnPressed, this, &SocialCredentialsPart::Edit1Enter);
}

void SocialCredentialsPart::showSaved()
{
    SocialCredentials credentials;
    tellingErrors([&] { credentials = readSocialCredentials(); });
    const QList<std::pair<QLineEdit *, QString>> boxes{{m_ui->E_SoftwareClientID, credentials.clientId},
                                                       {m_ui->E_SoftwareClientSecret, credentials.clientSecret},
                                                       {m_ui->E_username, credentials.username},
                                                       {m_ui->E_Password, credentials.password}};
    for (const auto &[box, value] : boxes)
        box->setText(value);
}

SocialCredentials SocialCredentialsPart::entered() const
{
    return {m_ui->E_username->text(), m_ui->E_Password->text(), m_ui->E_SoftwareClientID->text(),
            m_ui->E_SoftwareClientSecret->text()};
}

void SocialCredentialsPart::Edit1Change()
{
    closeCodeLockedBoxes(m_boxes);
}

void SocialCredentialsPart::Edit1Enter()
{
    openCodeLockedBoxes(m_ui->Edit1->text(), m_boxes, m_ui->E_username);
}

void SocialCredentialsPart::credentialExit(QLineEdit *box)
{
    if (box->isReadOnly())
        return;
    static const QList<std::pair<QLineEdit *Ui::TForm148::*, SocialCredential>> columns{
        {&Ui::TForm148::E_username, SocialCredential::Username},
        {&Ui::TForm148::E_Password, SocialCredential::Password},
        {&Ui::TForm148::E_SoftwareClientID, SocialCredential::ClientId},
        {&Ui::TForm148::E_SoftwareClientSecret, SocialCredential::ClientSecret}};
    for (const auto &[member, which] : columns)
        if (m_ui->*member == box)
            tellingErrors([&, which = which] { writeSocialCredential(which, box->text()); });
}

bool SocialCredentialsPart::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (auto *box = qobject_cast<QLineEdit *>(watched); box && m_boxes.contains(box))
            credentialExit(box);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarvan::insurers
