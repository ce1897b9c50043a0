// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/session.h"

#include "platform/settings.h"
#include "shell/persian_calendar.h"

namespace tarvan {

Session &Session::instance()
{
    static Session session;
    return session;
}

QString operatorKeyOf(const QString &familyColumn, const QString &nameColumn, const QString &userName)
{
    if (familyColumn.trimmed().isEmpty() && nameColumn.trimmed().isEmpty() && !userName.isEmpty())
        return userName;
    return familyColumn + QLatin1Char(' ') + nameColumn;
}

Session::Session() : m_now([] { return QDateTime::currentDateTime(); })
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &Session::tick);
}

void Session::signIn(const QString &id, const QString &firstName, const QString &familyName,
                     const QString &userName, const QString &jobCode)
{
    m_userId = id;
    m_firstName = firstName;
    m_familyName = familyName;
    m_userName = userName;
    m_jobCode = jobCode;
    m_loginPending = false;
    emit userChanged();
}

void Session::userEdited(const QString &id, const QString &firstName, const QString &familyName)
{
    if (id.isEmpty() || id != m_userId)
        return;
    if (firstName == m_firstName && familyName == m_familyName)
        return;
    m_firstName = firstName;
    m_familyName = familyName;
    emit userChanged();
}

void Session::resetLogin()
{
    m_userId.clear();
    m_firstName.clear();
    m_familyName.clear();
    m_userName.clear();
    m_jobCode.clear();
    m_loginPending = true;
    emit userChanged();
}

void Session::setNightTariff(bool on)
{
    if (on == m_nightTariff)
        return;
    m_nightTariff = on;
    emit nightTariffChanged(on);
}

void Session::loadInstallationSettings()
{
    auto s = Settings::open();
    m_pharmacyName = s->value(QStringLiteral("site/pharmacyName")).toString();
    m_siteMode = s->value(QStringLiteral("site/siteMode"), false).toBool();
    m_cashierMode = s->value(QStringLiteral("site/cashierMode"), false).toBool();
    m_influenzaTriage = s->value(QStringLiteral("clinic/influenzaTriage"), false).toBool();
    m_scannedFilesFolder = s->value(QStringLiteral("site/scannedFilesFolder")).toString();
    m_picturesFolder = s->value(QStringLiteral("site/picturesFolder")).toString();
    m_pictureIntakeFile = s->value(QStringLiteral("site/pictureIntakeFile"), QStringLiteral("c:/0.jpg")).toString();
}

void Session::refreshDate()
{
    const QDateTime now = m_now();
    m_clockText = now.time().toString(QStringLiteral("HH:mm:ss"));
    const QDate today = now.date();
    if (today == m_gregorianDate)
        return;
    const bool first = !m_gregorianDate.isValid();
    m_gregorianDate = today;
    m_persianDate = GregorianToPersianDate(today.year(), today.month(), today.day());
    if (!first)
        emit dateChanged(m_persianDate);
}

void Session::startClock()
{
    refreshDate();
    m_timer.start();
}

void Session::setNowFunction(std::function<QDateTime()> now)
{
    m_now = std::move(now);
}

void Session::tick()
{
    refreshDate();
    emit clockTicked(m_clockText);
}

} // namespace tarvan
