// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/function_keys.h"

#include <QStringList>
#include <Qt>

namespace tarvan::purchasing {

namespace {

QString firstShown(const QList<std::pair<QString, QString>> &whenShown, const ControlState &shown)
{
    // Each entry: the control that must be shown, the button then pressed.
    for (const auto &[control, button] : whenShown)
        if (shown(control))
            return button;
    return {};
}

QString s(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace

QString buttonForKey(Family family, int key, bool control, const ControlState &shown, const ControlState &enabled)
{
    const bool purchase = family == Family::Purchase;
    const bool searchPanel = shown(s("Panel8"));
    if (control)
        return key == Qt::Key_Z && purchase ? AddProductAction : QString();
    switch (key) {
    case Qt::Key_F9:
        // Delete mode's own way out comes before the back button of an edit, which would
        // throw the edit away.
        return firstShown({{s("Panel15"), s("Button20")}, {s("Panel16"), s("Button26")}, {s("Panel8"), s("Button10")},
                           {s("Panel38"), s("Button41")}, {s("Button8"), s("Button8")}, {s("Button14"), s("Button14")},
                           {s("Button2"), s("Button2")}},
                          shown);
    case Qt::Key_F1:
        return firstShown({{s("Button7"), s("Button7")}, {s("Button3"), s("Button3")}, {s("Button12"), s("Button12")}}, shown);
    case Qt::Key_F2:
        if (shown(s("Panel15")))
            return s("Button21");
        if (searchPanel)
            return purchase ? s("Button4") : s("Button18");
        return firstShown({{s("Button1"), s("Button1")},
                           {purchase ? s("Button24") : s("Button23"), purchase ? s("Button24") : s("Button23")}},
                          shown);
    case Qt::Key_F3:
        // Row deletion is pressed even while its button is hidden.
        return searchPanel ? s("Button11") : s("Button6");
    case Qt::Key_F4:
        if (searchPanel)
            return s("Button25");
        return purchase ? firstShown({{s("Button18"), s("Button18")}, {s("Button23"), s("Button23")}}, shown)
                        : firstShown({{s("Button24"), s("Button24")}, {s("Button4"), s("Button4")}}, shown);
    case Qt::Key_F5:
        return enabled(s("Button9")) && searchPanel == shown(s("Button8")) ? s("Button9") : QString();
    case Qt::Key_F6:
        return searchPanel ? s("Button44") : QString();
    case Qt::Key_F7:
        return searchPanel ? s("Button15") : QString();
    case Qt::Key_F8:
        return searchPanel ? s("Button13") : QString();
    case Qt::Key_F10:
        return searchPanel && purchase ? s("Button19") : QString();
    case Qt::Key_F11:
        if (searchPanel)
            return s("Button27");
        return purchase ? s("Button40") : QString();
    case Qt::Key_F12:
        if (!enabled(s("Panel1")) || (!purchase && shown(s("Panel14"))))
            return {};
        return shown(s("Panel13")) ? s("Button17") : s("Button5");
    default:
        return {};
    }
}

} // namespace tarvan::purchasing
