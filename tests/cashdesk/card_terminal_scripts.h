// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripts the local card-terminal stand-in through the settings file.
#include "platform/card_terminal.h"
#include "platform/settings.h"

#include <QList>
#include <QVariantMap>

namespace tarvan::test {

// One scripted answer: the library's return code, the answer's result code, and optionally
// the paid amount, the message id it names and how long the request runs.
inline QVariantMap answer(int returnCode, const QString &resultCode = QStringLiteral("0"), int delayMs = 0,
                          const QString &amount = {}, const QString &messageId = {})
{
    QVariantMap a{{QString::fromLatin1(card_terminal_keys::ReturnCode), returnCode},
                  {QString::fromLatin1(card_terminal_keys::ResultCode), resultCode},
                  {QString::fromLatin1(card_terminal_keys::DelayMs), delayMs}};
    if (!amount.isEmpty())
        a.insert(QString::fromLatin1(card_terminal_keys::Amount), amount);
    if (!messageId.isEmpty())
        a.insert(QString::fromLatin1(card_terminal_keys::MessageId), messageId);
    return a;
}

// Replaces the script; an empty list removes it (every request then refused with 9).
inline void scriptTerminal(const QList<QVariantMap> &answers)
{
    const auto s = Settings::open();
    s->remove(QString::fromLatin1(card_terminal_keys::Answers));
    if (!answers.isEmpty()) {
        s->beginWriteArray(QString::fromLatin1(card_terminal_keys::Answers), int(answers.size()));
        for (int i = 0; i < answers.size(); ++i) {
            s->setArrayIndex(i);
            for (auto it = answers.at(i).cbegin(); it != answers.at(i).cend(); ++it)
                s->setValue(it.key(), it.value());
        }
        s->endArray();
    }
    s->sync();
}

} // namespace tarvan::test
