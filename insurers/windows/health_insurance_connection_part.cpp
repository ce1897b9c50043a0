// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_insurance_connection_part.h"

#include "insurers/windows/code_locked_boxes.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_health_insurance_window.h"

#include <QEvent>

namespace tarvan::insurers {

namespace {

const QString AccessCodeQuestion = QStringLiteral(u"کد دسترسي");
const QString NotStarted = QStringLiteral(u"پنجره هنوز به سرويس وصل نشده است");
const QString NotConnected = QStringLiteral(u"سرويس بيمه سلامت وصل نيست: %1");

} // namespace

HealthConnectionPart::HealthConnectionPart(QWidget *window, Ui::TForm131 *ui, std::function<void()> startUp)
    : QObject(window), m_ui(ui), m_startUp(std::move(startUp)), m_why(NotStarted)
{
    m_boxes = {ui->Edit2, ui->Edit3, ui->Edit34, ui->Edit6, ui->Edit7, ui->Edit36, ui->Edit37};
    for (QLineEdit *box : std::as_const(m_boxes))
        box->installEventFilter(this);
    ui->Edit35->setPlaceholderText(AccessCodeQuestion);
    connect(ui->Edit35, &QLineEdit::textChanged, this, &HealthConnectionPart::accessCodeChanged);
    connect(ui->Edit35, &QLineEdit::returnPressed, this, &HealthConnectionPart::accessCodeEntered);
    connect(ui->SettingsButton, &QPushButton::clicked, this, &HealthConnectionPart::showPanel);
    connect(ui->SettingsBackButton, &QPushButton::clicked, this, &HealthConnectionPart::closePanel);
}

void HealthConnectionPart::loadSettingsBoxes()
{
    HealthConnectionSettings s;
    if (!tellingErrors([&] { s = readHealthConnectionSettings(); }))
        return;
    const QList<std::pair<QLineEdit *, QString>> boxes{{m_ui->Edit2, s.terminal},      {m_ui->Edit3, s.tokenUser},
                                                       {m_ui->Edit6, s.sessionUser},   {m_ui->Edit7, s.sessionPassword},
                                                       {m_ui->Edit34, s.tokenPassword}, {m_ui->Edit36, s.clientIp},
                                                       {m_ui->Edit37, s.clientInfo}};
    for (const auto &[box, value] : boxes) {
        const QSignalBlocker quiet(box);
        box->setText(value);
    }
}

HealthConnectionSettings HealthConnectionPart::shownSettings() const
{
    return {m_ui->Edit2->text(), m_ui->Edit3->text(), m_ui->Edit34->text(), m_ui->Edit6->text(),
            m_ui->Edit7->text(), m_ui->Edit36->text(), m_ui->Edit37->text()};
}

void HealthConnectionPart::setConnected()
{
    m_why.clear();
    m_stoppedForSettings = false;
}

void HealthConnectionPart::setStopped(const QString &why)
{
    m_why = why.isEmpty() ? NotStarted : why;
    m_stoppedForSettings = !missingHealthSettingsText(shownSettings()).isEmpty();
}

bool HealthConnectionPart::refuseUnconnected() const
{
    if (connected())
        return false;
    Messages::tell(NotConnected.arg(m_why), Messages::Icon::Warning);
    return true;
}

void HealthConnectionPart::showPanel()
{
    m_ui->Panel8->show();
    // The boxes open only with the access code: the keyboard goes where it is typed.
    m_ui->Edit35->setFocus(Qt::OtherFocusReason);
}

void HealthConnectionPart::closePanel()
{
    m_ui->Panel8->hide();
    m_ui->Edit35->clear();
    // A start-up that stopped for want of settings goes on once they are there.
    if (m_stoppedForSettings && missingHealthSettingsText(shownSettings()).isEmpty() && m_startUp)
        m_startUp();
}

void HealthConnectionPart::accessCodeChanged()
{
    closeCodeLockedBoxes(m_boxes);
}

void HealthConnectionPart::accessCodeEntered()
{
    // The code opens every box of the panel: without the token's terminal, user and
    // password no installation could reach the service.
    openCodeLockedBoxes(m_ui->Edit35->text(), m_boxes, m_ui->Edit2);
}

void HealthConnectionPart::boxLeft(QLineEdit *box)
{
    static const QList<std::pair<QLineEdit *Ui::TForm131::*, HealthSetting>> columns{
        {&Ui::TForm131::Edit2, HealthSetting::Terminal},        {&Ui::TForm131::Edit3, HealthSetting::TokenUser},
        {&Ui::TForm131::Edit34, HealthSetting::TokenPassword},  {&Ui::TForm131::Edit6, HealthSetting::SessionUser},
        {&Ui::TForm131::Edit7, HealthSetting::SessionPassword}, {&Ui::TForm131::Edit36, HealthSetting::ClientIp},
        {&Ui::TForm131::Edit37, HealthSetting::ClientInfo}};
    for (const auto &[member, setting] : columns) {
        if (m_ui->*member != box)
            continue;
        tellingErrors([&] { writeHealthSetting(setting, box->text()); });
        return;
    }
}

bool HealthConnectionPart::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut)
        if (auto *box = qobject_cast<QLineEdit *>(watched); box && m_boxes.contains(box))
            boxLeft(box);
    return QObject::eventFilter(watched, event);
}

} // namespace tarvan::insurers
