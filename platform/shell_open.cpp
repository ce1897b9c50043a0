// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell_open.h"

// Only window code calls this, and every program with windows links Qt GUI; the logic
// library itself does not, so the header is named by its module path.
#include <QtGui/QDesktopServices>

namespace tarvan {

namespace {

ShellOpener &opener()
{
    static ShellOpener instance;
    return instance;
}

} // namespace

bool shellOpen(const QUrl &url)
{
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

void setShellOpener(ShellOpener replacement)
{
    opener() = std::move(replacement);
}

} // namespace tarvan
