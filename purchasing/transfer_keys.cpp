// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/transfer_keys.h"

#include <Qt>
#include <initializer_list>

namespace tarvan::purchasing {

TransferKeyControl transferButtonForKey(int key, const ControlTest &shown, const ControlTest &enabled)
{
    using K = TransferKeyControl;
    const auto firstShown = [&shown](std::initializer_list<K> controls) {
        for (const K c : controls)
            if (shown(c))
                return c;
        return K::None;
    };
    const bool searching = shown(K::Panel8);
    switch (key) {
    case Qt::Key_F1:
        return firstShown({K::Button7, K::Button3, K::Button12});
    case Qt::Key_F2:
        return searching ? K::Button4 : firstShown({K::Button1, K::Button22});
    case Qt::Key_F3:
        // Also while the row-delete button is hidden.
        return searching ? K::Button11 : K::Button6;
    case Qt::Key_F4:
        return searching ? K::Button5 : firstShown({K::Button18, K::Button19});
    case Qt::Key_F5:
        if (enabled(K::Button9) && !searching && !shown(K::Button8))
            return K::Button9;
        return K::None;
    case Qt::Key_F6:
        return searching ? K::Button44 : K::None;
    case Qt::Key_F7:
        return searching ? K::Button15 : K::None;
    case Qt::Key_F8:
        return searching ? K::Button13 : K::None;
    case Qt::Key_F9:
        if (shown(K::Panel13))
            return K::Button17;
        if (searching)
            return K::Button10;
        if (shown(K::Panel38))
            return K::Button41;
        return firstShown({K::Button14, K::Button8, K::Button2});
    case Qt::Key_F12:
        if (!enabled(K::Panel1))
            return K::None;
        return shown(K::Panel18) ? K::Button23 : K::Button24;
    default:
        return K::None;
    }
}

} // namespace tarvan::purchasing
