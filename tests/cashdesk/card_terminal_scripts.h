// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripts the local card-terminal stand-in: writes its data file beside the test's settings
// file and names it there.
#include "platform/card_terminal.h"
#include "platform/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

// The stand-in's data file of this test run.
inline QString terminalDataFile()
{
    return QFileInfo(Settings::filePath()).absoluteDir().filePath(QStringLiteral("card-terminal-answers.json"));
}

// Replaces the script; an empty list names no data file (every request then refused with 9).
inline void scriptTerminal(const QList<QVariantMap> &answers)
{
    const QString key = QString::fromLatin1(card_terminal_keys::DataFile);
    if (answers.isEmpty()) {
        Settings::setValue(key, QString());
        return;
    }
    QJsonArray list;
    for (const QVariantMap &a : answers)
        list.append(QJsonObject::fromVariantMap(a));
    QJsonObject document;
    document.insert(QString::fromLatin1(card_terminal_keys::Answers), list);
    QFile file(terminalDataFile());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(document).toJson());
    file.close();
    Settings::setValue(key, terminalDataFile());
}

} // namespace tarvan::test
