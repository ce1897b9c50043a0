// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file path inside a Persian sentence. The path runs left to right: isolated, its slashes
// and folder names keep their order instead of being reordered around the Persian words.
#include <QDir>
#include <QString>

namespace tarvan {

inline QString shownPath(const QString &path)
{
    return QChar(0x2066) + QDir::toNativeSeparators(path) + QChar(0x2069); // LRI ... PDI
}

// A name kept as it is stored (a drug's Latin name) inside a Persian sentence: isolated the
// same way, so that its words keep their order and read as the data they are.
inline QString shownName(const QString &name)
{
    return QChar(0x2066) + name + QChar(0x2069);
}

} // namespace tarvan
