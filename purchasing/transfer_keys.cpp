// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/transfer_keys.h"

#include <QStringList>
#include <Qt>

namespace tarvan::purchasing {

QString transferButtonForKey(int key, const ControlTest &shown, const ControlTest &enabled)
{
    const auto firstShown = [&shown](const QStringList &names) {
        for (const QString &n : names)
            if (shown(n))
                return n;
        return QString();
    };
    const bool searching = shown(QStringLiteral("Panel8"));
    switch (key) {
    case Qt::Key_F1:
        return firstShown({QStringLiteral("Button7"), QStringLiteral("Button3"), QStringLiteral("Button12")});
    case Qt::Key_F2:
        return searching ? QStringLiteral("Button4")
                         : firstShown({QStringLiteral("Button1"), QStringLiteral("Button22")});
    case Qt::Key_F3:
        // Also while the row-delete button is hidden.
        return searching ? QStringLiteral("Button11") : QStringLiteral("Button6");
    case Qt::Key_F4:
        return searching ? QStringLiteral("Button5")
                         : firstShown({QStringLiteral("Button18"), QStringLiteral("Button19")});
    case Qt::Key_F5:
        if (enabled(QStringLiteral("Button9")) && !searching && !shown(QStringLiteral("Button8")))
            return QStringLiteral("Button9");
        return {};
    case Qt::Key_F6:
        return searching ? QStringLiteral("Button44") : QString();
    case Qt::Key_F7:
        return searching ? QStringLiteral("Button15") : QString();
    case Qt::Key_F8:
        return searching ? QStringLiteral("Button13") : QString();
    case Qt::Key_F9:
        if (shown(QStringLiteral("Panel13")))
            return QStringLiteral("Button17");
        if (searching)
            return QStringLiteral("Button10");
        if (shown(QStringLiteral("Panel38")))
            return QStringLiteral("Button41");
        return firstShown({QStringLiteral("Button14"), QStringLiteral("Button8"), QStringLiteral("Button2")});
    case Qt::Key_F12:
        if (!enabled(QStringLiteral("Panel1")))
            return {};
        return shown(QStringLiteral("Panel18")) ? QStringLiteral("Button23") : QStringLiteral("Button24");
    default:
        return {};
    }
}

} // namespace tarvan::purchasing
