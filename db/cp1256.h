// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1256, the code page of files that older peers read and write. A character
// without a byte there is refused with a message, never written as "?" or dropped.
#include <QByteArray>
#include <QString>
#include <optional>

namespace tarvan {

// Encodes text in Windows-1256. On a character that has no byte there, returns nothing
// and, when error is given, sets it to a Persian message naming the character, its code
// and its position (counted in characters from 1).
std::optional<QByteArray> encodeCp1256(const QString &text, QString *error = nullptr);

// Decodes Windows-1256 bytes; every byte has a character.
QString decodeCp1256(const QByteArray &bytes);

} // namespace tarvan
