// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the social-security journeys share: the service's stand-in and the pharmacy's account,
// and the window's start-up waited for.
#include "insurers/social_security_settings.h"
#include "journey_support.h"
#include "platform/settings.h"
#include "platform/social_security_service.h"
#include "test_helpers.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace tarvan::test {

// The social-security service's stand-in answering from the repository's sample file, with
// no calls recorded yet, and the pharmacy's user name and password in the settings.
inline void useSocialSecuritySample()
{
    Settings::setValue(QString::fromLatin1(social_security::keys::DataFile),
                       sourceFile(QStringLiteral("platform/social_security_sample.json")));
    social_security::socialSecurityService()->clearCalls();
    using insurers::SocialCredential;
    insurers::writeSocialCredential(SocialCredential::Username, QStringLiteral("pharmacy"));
    insurers::writeSocialCredential(SocialCredential::Password, QStringLiteral("pass"));
}

// The start-up has run and its token check with it.
inline bool socialStartUpDone(QWidget *window)
{
    auto *startUp = window->findChild<QTimer *>(QStringLiteral("Timer1"));
    auto *check = window->findChild<QTimer *>(QStringLiteral("Timer2"));
    QWidget *wait = topWindow("TForm147");
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (startUp && check && !startUp->isActive() && !check->isActive() && (!wait || !wait->isVisible()))
            return true;
        settle(100);
    }
    return false;
}

} // namespace tarvan::test
