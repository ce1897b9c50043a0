// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace tarvan {

// The longest computer name stored as a workstation key (the names came from Windows,
// whose computer names have at most 15 characters).
inline constexpr int ComputerNameMaxLength = 15;

// This workstation's name as stored in per-workstation rows: the setting
// "workstation/computerName" when it is set (trimmed, at most 15 characters), otherwise
// the host name cut by `computerNameFromHost`.
QString ComputerNameOf();

// The host name's first label (before the first "."), trimmed, upper-cased and cut to at
// most 15 characters; existing keys were written in that form.
QString computerNameFromHost(const QString &hostName);

} // namespace tarvan
