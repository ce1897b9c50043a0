// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/social_security_credentials_part.h"

#include "insurers/windows/social_security_window.h"
#include "shell/hidden_settings_code.h"
#include "shell/messages.h"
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
    m_window->database([&] { credentials = readSocialCredentials(); });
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
    // Any change locks the credentials again; Enter checks the code.
    for (QLineEdit *box : std::as_const(m_boxes))
        box->setReadOnly(true);
}

void SocialCredentialsPart::Edit1Enter()
{
    const bool open = hiddenSettingsCodeMatches(m_ui->Edit1->text());
    for (QLineEdit *box : std::as_const(m_boxes))
        box->setReadOnly(!open);
    // A refused code is told, so nobody types into boxes that stay closed.
    if (open)
        m_ui->E_username->setFocus(Qt::OtherFocusReason);
    else
        Messages::tell(QStringLiteral(u"کد دسترسي درست نيست؛ کادرها بسته ماندند"), Messages::Icon::Warning);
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
            m_window->database([&, which = which] { writeSocialCredential(which, box->text()); });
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
