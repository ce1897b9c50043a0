// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/hot_keys.h"

#include <initializer_list>

namespace tarvan::hospital {

namespace {

using C = KeyControl;

bool anyShown(const ControlFlags &f, std::initializer_list<C> controls)
{
    for (C c : controls)
        if (f.isShown(c))
            return true;
    return false;
}

std::optional<C> firstShown(const ControlFlags &f, std::initializer_list<C> controls)
{
    for (C c : controls)
        if (f.isShown(c))
            return c;
    return std::nullopt;
}

KeyStep press(C c, bool last = false)
{
    return KeyStep{c, last};
}
KeyStep pressIf(bool condition, C c, bool last = false)
{
    return KeyStep{condition ? std::optional<C>(c) : std::nullopt, last};
}
KeyStep nothing(bool last = false)
{
    return KeyStep{std::nullopt, last};
}
// A report button of the reports overlay: pressed only while enabled, and the row ends.
KeyStep reportButton(const ControlFlags &f, C c)
{
    return pressIf(f.isEnabled(c), c, true);
}

// The panels that stop the sheet keys of the entry screen.
bool coveringPanelShown(const ControlFlags &f)
{
    return anyShown(f, {C::Panel16, C::Panel18, C::Panel8, C::Panel41, C::Panel42, C::Panel43, C::Panel44,
                        C::Panel38});
}

// The panels that keep every key but F9 from the entry screen underneath: F9 goes back from
// them, the topmost first.
std::optional<C> ownBackButton(const ControlFlags &f)
{
    if (f.isShown(C::Panel59))
        return C::Button109;
    if (f.isShown(C::Panel61))
        return C::Button114;
    if (f.isShown(C::Panel22))
        return C::Button27;
    return std::nullopt;
}

KeyStep f1(int i, const ControlFlags &f)
{
    switch (i) {
    case 0:
        if (f.isShown(C::Panel46))
            return press(C::Button73, true);
        if (f.isShown(C::Panel14))
            return reportButton(f, C::Button75);
        if (!anyShown(f, {C::Panel16, C::Panel18, C::Panel8, C::Panel42, C::Panel41, C::Panel44}))
            if (const auto b = firstShown(f, {C::Button7, C::Button3, C::Button12}))
                return press(*b);
        return nothing();
    case 1:
        return pressIf(f.isShown(C::Panel41) && !f.isShown(C::Panel44) && !f.isShown(C::Panel42), C::Button62);
    case 2:
        return pressIf(f.isShown(C::Panel41) && f.isShown(C::Panel42) && !f.isShown(C::Panel44), C::Button57);
    case 3:
        return pressIf(f.isShown(C::Panel18) && f.isShown(C::Button37) && f.isShown(C::Button47)
                           && f.isShown(C::Button34),
                       C::Button34);
    case 4:
        return pressIf(f.isShown(C::Panel18) && !f.isShown(C::Button38) && !f.isShown(C::Button34)
                           && f.isShown(C::Button31),
                       C::Button31);
    default:
        return pressIf(f.isShown(C::Panel18) && !f.isShown(C::Button31) && !f.isShown(C::Button34)
                           && f.isShown(C::Button38),
                       C::Button38);
    }
}

KeyStep f2(const ControlFlags &f)
{
    if (f.isShown(C::Panel46))
        return press(C::Button74, true);
    if (f.isShown(C::Panel14))
        return press(C::Button81, true);
    if (f.isShown(C::Panel15))
        return press(C::Button21, true);
    if (f.isShown(C::Panel8))
        return press(C::Button18, true);
    if (const auto b = firstShown(f, {C::Button1, C::Button78}))
        return press(*b, true);
    return nothing(true);
}

KeyStep f3(int i, const ControlFlags &f)
{
    switch (i) {
    case 0:
        if (f.isShown(C::Panel14))
            return reportButton(f, C::Button80);
        if (!f.isShown(C::Panel18) && !f.isShown(C::Panel44))
            return press(f.isShown(C::Panel8) ? C::Button11 : C::Button6);
        return nothing();
    case 1:
        return pressIf(!f.isShown(C::Panel14) && !f.isShown(C::Panel8) && !f.isShown(C::Panel44)
                           && f.isShown(C::Panel18),
                       C::Button41);
    default:
        return pressIf(!f.isShown(C::Panel14) && f.isShown(C::Panel8) && !f.isShown(C::Panel18)
                           && f.isShown(C::Panel44),
                       C::Button68);
    }
}

bool browserAlone(const ControlFlags &f)
{
    return f.isShown(C::Panel8)
        && !anyShown(f, {C::Panel18, C::Panel42, C::Panel44, C::Panel43, C::Panel41, C::Panel38});
}

KeyStep f4(const ControlFlags &f)
{
    if (f.isShown(C::Panel14))
        return reportButton(f, C::Button82);
    if (browserAlone(f))
        return press(C::Button77, true);
    if (!f.isShown(C::Panel8) && !f.isShown(C::Panel18))
        if (const auto b = firstShown(f, {C::Button5, C::Button76}))
            return press(*b, true);
    return nothing(true);
}

KeyStep f5(const ControlFlags &f)
{
    if (f.isShown(C::Panel14))
        return reportButton(f, C::Button83);
    if (browserAlone(f))
        return press(C::Button79, true);
    if (!f.isShown(C::Panel8)
        && !anyShown(f, {C::Panel18, C::Panel15, C::Panel42, C::Panel44, C::Panel43, C::Panel41, C::Panel38})
        && f.isEnabled(C::Button9) && f.isShown(C::Button9) && !f.isShown(C::Button14) && !f.isShown(C::Button8))
        return press(C::Button9, true);
    return nothing(true);
}

KeyStep f6(int i, const ControlFlags &f)
{
    if (i == 0) {
        if (f.isShown(C::Panel14))
            return reportButton(f, C::Button86);
        return pressIf(f.isShown(C::Panel8), C::Button44);
    }
    return pressIf(!f.isShown(C::Panel8), C::Button112);
}

KeyStep f7(int i, const ControlFlags &f)
{
    if (i == 0) {
        if (f.isShown(C::Panel14))
            return reportButton(f, C::Button87);
        return pressIf(f.isShown(C::Panel8) && f.isEnabled(C::Button15), C::Button15);
    }
    return pressIf(f.isShown(C::Panel18) && f.isEnabled(C::Button37), C::Button37);
}

KeyStep f8(int i, const ControlFlags &f)
{
    switch (i) {
    case 0:
        if (f.isShown(C::Panel14))
            return reportButton(f, C::Button88);
        return pressIf(!f.isShown(C::Panel41) && f.isShown(C::Panel8), C::Button13);
    case 1:
        return pressIf(f.isShown(C::Panel41) && !f.isShown(C::Panel14) && f.isShown(C::Panel8), C::Button59);
    default:
        return pressIf(!f.isShown(C::Panel14) && f.isShown(C::Panel8) && f.isShown(C::Panel18), C::Button40);
    }
}

KeyStep f9(const ControlFlags &f)
{
    const struct {
        C panel;
        C back;
    } chain[] = {{C::Panel46, C::Button72}, {C::Panel14, C::Button17}, {C::Panel42, C::Button60},
                 {C::Panel44, C::Button66}, {C::Panel43, C::Button64}, {C::Panel41, C::Button63},
                 {C::Panel38, C::Button54}};
    for (const auto &link : chain) {
        if (!f.isShown(link.panel))
            continue;
        // A picker open over the panel keeps the panel.
        if ((link.panel == C::Panel42 && f.isShown(C::DBGrid19)) || (link.panel == C::Panel44 && f.isShown(C::DBGrid21)))
            return nothing(true);
        return press(link.back, true);
    }
    if (f.isShown(C::Panel18))
        return press(f.isShown(C::Button34) ? C::Button39 : C::Button49, true);
    if (f.isShown(C::Panel15))
        return press(C::Button20, true);
    if (f.isShown(C::Panel16))
        return press(C::Button23, true);
    if (f.isShown(C::Panel8))
        return anyShown(f, {C::DBGrid25, C::DBGrid26}) ? nothing(true) : press(C::Button10, true);
    if (const auto b = firstShown(f, {C::Button14, C::Button8, C::Button2}))
        return press(*b, true);
    return nothing(true);
}

KeyStep f10(const ControlFlags &f)
{
    if (f.isShown(C::Panel14))
        return reportButton(f, C::Button84);
    return pressIf(f.isShown(C::Panel8), C::Button19, true);
}

KeyStep f11(const ControlFlags &f)
{
    if (!f.isShown(C::Panel8))
        return nothing(true);
    return press(f.isShown(C::Panel14) ? C::Button89 : C::Button92, true);
}

KeyStep f12(const ControlFlags &f)
{
    if (!f.isEnabled(C::Panel1))
        return nothing(true);
    return press(f.isShown(C::Panel54) ? C::Button93 : C::Button55, true);
}

KeyStep insert(int i, const ControlFlags &f)
{
    if (i == 0)
        return pressIf(f.isShown(C::Panel8), C::Button56);
    return pressIf(f.isShown(C::Panel18) && f.isEnabled(C::Button47) && f.isShown(C::Button47), C::Button47);
}

KeyStep ctrlInsert(const ControlFlags &f)
{
    if (f.isShown(C::Panel42))
        return press(C::Button65, true);
    if (f.isShown(C::Panel44))
        return press(C::Button67, true);
    if (f.isShown(C::Panel18))
        return press(C::Button35, true);
    return pressIf(!f.isShown(C::Panel43) && !f.isShown(C::Panel14) && f.isShown(C::Panel8), C::Button46, true);
}

KeyStep ctrlDelete(const ControlFlags &f)
{
    if (f.isShown(C::Panel18))
        return pressIf(f.isShown(C::Button71) && f.isEnabled(C::Button71), C::Button71, true);
    return pressIf(f.isShown(C::Panel41), C::Button61, true);
}

// Shift+F1 to Shift+F4 open a place picker or the admission screen from the entry screen;
// each still works while its own picker is open. The three place keys wait while a posted
// invoice is loaded for editing, which shows its date box Edit16.
KeyStep placeKey(const ControlFlags &f, std::initializer_list<C> otherPickers, C button, bool whileEditing)
{
    if (coveringPanelShown(f) || anyShown(f, otherPickers) || (!whileEditing && f.isShown(C::Edit16)))
        return nothing(true);
    return press(button, true);
}

KeyStep reportsOnly(const ControlFlags &f, C button, bool whileEnabled)
{
    if (!f.isShown(C::Panel14))
        return nothing(true);
    return whileEnabled ? reportButton(f, button) : press(button, true);
}

} // namespace

QString controlName(KeyControl control)
{
    static const char *const names[] = {
#define TARVAN_HOSPITAL_NAME(name) #name,
        TARVAN_HOSPITAL_KEY_CONTROLS(TARVAN_HOSPITAL_NAME)
#undef TARVAN_HOSPITAL_NAME
    };
    return QString::fromLatin1(names[static_cast<int>(control)]);
}

QList<KeyControl> allKeyControls()
{
    return {
#define TARVAN_HOSPITAL_LIST(name) KeyControl::name,
        TARVAN_HOSPITAL_KEY_CONTROLS(TARVAN_HOSPITAL_LIST)
#undef TARVAN_HOSPITAL_LIST
    };
}

int keyStepCount(HotKey key)
{
    switch (key) {
    case HotKey::F1:
        return 6;
    case HotKey::F3:
    case HotKey::F8:
        return 3;
    case HotKey::F6:
    case HotKey::F7:
    case HotKey::Insert:
        return 2;
    default:
        return 1;
    }
}

KeyStep keyStep(HotKey key, int index, const ControlFlags &f)
{
    // The settings, prescription-names and quantity panels lie over the entry screen: F9
    // leaves them by their own back button and no other key reaches the screen underneath
    // (it would abandon or post the sheet from under the panel).
    if (const auto back = ownBackButton(f))
        return key == HotKey::F9 ? press(*back, true) : nothing(true);
    switch (key) {
    case HotKey::F1: return f1(index, f);
    case HotKey::F2: return f2(f);
    case HotKey::F3: return f3(index, f);
    case HotKey::F4: return f4(f);
    case HotKey::F5: return f5(f);
    case HotKey::F6: return f6(index, f);
    case HotKey::F7: return f7(index, f);
    case HotKey::F8: return f8(index, f);
    case HotKey::F9: return f9(f);
    case HotKey::F10: return f10(f);
    case HotKey::F11: return f11(f);
    case HotKey::F12: return f12(f);
    case HotKey::Insert: return insert(index, f);
    case HotKey::CtrlInsert: return ctrlInsert(f);
    case HotKey::CtrlDelete: return ctrlDelete(f);
    case HotKey::ShiftF1: return placeKey(f, {C::DBGrid6, C::DBGrid13}, C::Button50, false);
    case HotKey::ShiftF2: return placeKey(f, {C::DBGrid6, C::DBGrid16}, C::Button32, false);
    case HotKey::ShiftF3: return placeKey(f, {C::DBGrid16, C::DBGrid13}, C::Button33, false);
    case HotKey::ShiftF4: return placeKey(f, {C::DBGrid6, C::DBGrid13, C::DBGrid16}, C::Button30, true);
    case HotKey::ShiftF9: return reportsOnly(f, C::Button85, true);
    case HotKey::CtrlF1: return reportsOnly(f, C::Button90, false);
    case HotKey::CtrlF2: return reportsOnly(f, C::Button91, false);
    }
    return nothing(true);
}

void dispatchHotKey(HotKey key, const std::function<ControlFlags()> &flags,
                    const std::function<void(KeyControl)> &pressButton)
{
    for (int i = 0; i < keyStepCount(key); ++i) {
        const KeyStep step = keyStep(key, i, flags());
        if (step.press)
            pressButton(*step.press);
        if (step.last)
            break;
    }
}

} // namespace tarvan::hospital
