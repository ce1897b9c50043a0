// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file path a message names: shownPath() sets it apart from the Persian words between
// a left-to-right isolate and its end. Empty when the message names none; with several, the
// last.
#include <QString>

namespace tarvan::test {

inline QString pathToldIn(const QString &message)
{
    const qsizetype start = message.lastIndexOf(QChar(0x2066));
    const qsizetype end = message.indexOf(QChar(0x2069), start + 1);
    return start < 0 || end < 0 ? QString() : message.mid(start + 1, end - start - 1);
}

} // namespace tarvan::test
