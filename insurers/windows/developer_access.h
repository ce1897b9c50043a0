// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The right to an insurer window's developer panel: job code "1", or the management access
// code typed when asked.
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tarvan::insurers {

// Asks for the code (through `prompt` when given, else a masked input box over `parent`)
// unless the user's job code already gives the right.
bool developerRightGranted(QWidget *parent, const std::function<std::optional<QString>()> &prompt);

} // namespace tarvan::insurers
