// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/function_keys.h"

#include <Qt>
#include <initializer_list>
#include <utility>

namespace tarvan::purchasing {

namespace {

using K = DocumentKeyControl;

K firstShown(std::initializer_list<std::pair<K, K>> whenShown, const ControlState &shown)
{
    // Each entry: the control that must be shown, the button then pressed.
    for (const auto &[control, button] : whenShown)
        if (shown(control))
            return button;
    return K::None;
}

} // namespace

DocumentKeyControl buttonForKey(Family family, int key, bool control, const ControlState &shown,
                                const ControlState &enabled)
{
    const bool purchase = family == Family::Purchase;
    const bool searchPanel = shown(K::Panel8);
    if (control)
        return key == Qt::Key_Z && purchase ? K::AddProduct : K::None;
    switch (key) {
    case Qt::Key_F9:
        // Delete mode's own way out comes before the back button of an edit, which would
        // throw the edit away; the quantity panel's "F9 انصراف" closes that panel alone.
        return firstShown({{K::Panel61, K::Button107}, {K::Panel15, K::Button20}, {K::Panel16, K::Button26}, {K::Panel8, K::Button10},
                           {K::Panel38, K::Button41}, {K::Button8, K::Button8}, {K::Button14, K::Button14},
                           {K::Button2, K::Button2}},
                          shown);
    case Qt::Key_F1:
        return firstShown({{K::Button7, K::Button7}, {K::Button3, K::Button3}, {K::Button12, K::Button12}}, shown);
    case Qt::Key_F2:
        if (shown(K::Panel15))
            return K::Button21;
        if (searchPanel)
            return purchase ? K::Button4 : K::Button18;
        return firstShown({{K::Button1, K::Button1},
                           {purchase ? K::Button24 : K::Button23, purchase ? K::Button24 : K::Button23}},
                          shown);
    case Qt::Key_F3:
        // Row deletion is pressed even while its button is hidden.
        return searchPanel ? K::Button11 : K::Button6;
    case Qt::Key_F4:
        if (searchPanel)
            return K::Button25;
        return purchase ? firstShown({{K::Button18, K::Button18}, {K::Button23, K::Button23}}, shown)
                        : firstShown({{K::Button24, K::Button24}, {K::Button4, K::Button4}}, shown);
    case Qt::Key_F5:
        return enabled(K::Button9) && searchPanel == shown(K::Button8) ? K::Button9 : K::None;
    case Qt::Key_F6:
        return searchPanel ? K::Button44 : K::None;
    case Qt::Key_F7:
        return searchPanel ? K::Button15 : K::None;
    case Qt::Key_F8:
        return searchPanel ? K::Button13 : K::None;
    case Qt::Key_F10:
        return searchPanel && purchase ? K::Button19 : K::None;
    case Qt::Key_F11:
        if (searchPanel)
            return K::Button27;
        return purchase ? K::Button40 : K::None;
    case Qt::Key_F12:
        if (!enabled(K::Panel1) || (!purchase && shown(K::Panel14)))
            return K::None;
        return shown(K::Panel13) ? K::Button17 : K::Button5;
    default:
        return K::None;
    }
}

} // namespace tarvan::purchasing
