// SPDX-License-Identifier: GPL-3.0-or-later
// The panels, lists and modes of the hospital window (F9), as a new installation shows them:
// the admission screen with its pickers, the browser with its reports, lists and coverage
// overlay, the place pickers of a new sheet, the settings panel and the templates.
#include "window_states.h"

using namespace tarvan::test;

TARVAN_WINDOW_STATES(hospitalStates)
{
    return {
        {"TForm38", "admission screen", {"key:Shift+F4"}},
        {"TForm38", "empty insurer picker", {"key:Shift+F4", "Button22"}},
        {"TForm38", "empty ward picker", {"key:Shift+F4", "Button48"}},
        {"TForm38", "doctor list", {"key:Shift+F4", "Button70"}},
        {"TForm38", "browser", {"key:F5"}},
        {"TForm38", "browser ward list", {"key:F5", "key:F4"}},
        {"TForm38", "browser operating-room list", {"key:F5", "key:F5"}},
        {"TForm38", "reports panel", {"key:F5", "key:F2"}},
        {"TForm38", "dispensed-goods list", {"key:F5", "Button46"}},
        {"TForm38", "coverage overlay", {"key:F5", "key:Ins"}},
        {"TForm38", "contracted insurers", {"key:F5", "key:Ins", "key:Ctrl+Del"}},
        {"TForm38", "coverage entry", {"key:F5", "key:Ins", "key:F1"}},
        {"TForm38", "coverage review", {"key:F5", "key:Ins", "key:F8"}},
        {"TForm38", "ward picker", {"key:Shift+F3"}},
        {"TForm38", "operating-room picker", {"key:Shift+F2"}},
        {"TForm38", "consumables picker", {"key:Shift+F1"}},
        {"TForm38", "settings panel", {"Button26"}},
        {"TForm38", "prescription templates", {"key:F6"}},
    };
}
