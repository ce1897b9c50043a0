// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a document or an address with the program the desktop chooses for it (the
// shell's "open"). Every such opening of the program goes through here, so that tests can
// see what would have opened without starting a viewer or a browser.
#include <QUrl>
#include <functional>

namespace tarvan {

// Opens `url` with the desktop's program for it; false when the desktop could not.
bool shellOpen(const QUrl &url);

// Tests: the openings go to `opener` instead of the desktop; an empty function restores
// the desktop.
using ShellOpener = std::function<bool(const QUrl &url)>;
void setShellOpener(ShellOpener opener);

} // namespace tarvan
