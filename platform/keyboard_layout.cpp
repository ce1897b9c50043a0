// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keyboard_layout.h"

#include "platform/settings.h"

#include <QProcess>

namespace tarvan {

namespace {
const QString SwitchCommandKey = QStringLiteral("workstation/keyboardSwitchCommand");
}

KeyboardLayout &KeyboardLayout::instance()
{
    static KeyboardLayout layout;
    return layout;
}

QString KeyboardLayout::groupIndexOf(const QString &layoutId)
{
    if (layoutId == English)
        return QStringLiteral("0");
    if (layoutId == Persian)
        return QStringLiteral("1");
    return {};
}

bool KeyboardLayout::switchTo(const QString &layoutId)
{
    const QString group = groupIndexOf(layoutId);
    if (group.isEmpty())
        return false;

    m_current = layoutId;
    m_history.append(layoutId);

    // The layout is applied on every request, not only on a change: the user may have
    // switched it by hand in between.
    const QString program = Settings::value(SwitchCommandKey).toString().trimmed();
    if (!program.isEmpty() && !QProcess::startDetached(program, {group}))
        qWarning("keyboard layout: could not start %s", qPrintable(program));

    emit layoutRequested(layoutId);
    return true;
}

} // namespace tarvan
