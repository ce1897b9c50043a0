// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/windows/ledger_refusals.h"

#include "shell/messages.h"
#include "shell/windows/notice_window.h"
#include "shell/windows/window_registry.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcLedger, "tarvan.messages")

// A one-button message whose button carries its own caption; like every message it is
// also written to the log.
void refuse(const QString &text, const QString &button)
{
    qCInfo(lcLedger).noquote() << text;
    tarvan::Messages::handler()(tarvan::Messages::Request{text, tarvan::Messages::Icon::Information, button, {}, false});
}

} // namespace

TForm72::TForm72(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm72"));
    setWindowTitle(tarvan::windows::noticeTitle());
}

void TForm72::showRefusal()
{
    refuse(Text, ButtonText);
}

TForm80::TForm80(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm80"));
    setWindowTitle(tarvan::windows::noticeTitle());
}

void TForm80::showRefusal()
{
    refuse(Text, ButtonText);
}

TForm72 *Form72()
{
    return tarvan::windows::single<TForm72>();
}

TForm80 *Form80()
{
    return tarvan::windows::single<TForm80>();
}
