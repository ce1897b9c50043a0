// SPDX-License-Identifier: GPL-3.0-or-later
// The panels and lists of the insurers' e-prescription windows that open from the window as
// a new pharmacy first sees it and fit the screen: the health-insurance window's settings
// (opened with the hidden-settings code), the social-security window's credentials, the
// health-record window's inquiry, head, archive and code-table panels and the prescription
// transfer's settings. The panels that need a prescription in the window (the portal panel,
// the delivered list, the registration's result) are opened by the fresh journeys.
#include "window_states.h"

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace window_states_insurers {

using namespace tarvan::test;

// The code a new database's hidden settings open with.
const QString CodeSteps = QStringLiteral("type:51846295");

TARVAN_WINDOW_STATES(insurerStates)
{
    return {
        {"TForm131", "settings", {"SettingsButton"}},
        {"TForm131", "settings opened", {"SettingsButton", CodeSteps, "key:Return"}},
        {"TForm131", "product search", {"key:F3"}},
        {"TForm131", "delivered list", {"Button20"}},
        {"TForm131", "ancillary items", {"Button60"}},
        {"TForm148", "credentials", {"Button3"}},
        {"TForm148", "credentials opened", {"Button3", "Edit1", CodeSteps, "key:Return"}},
        {"TForm148", "archive", {"Button37"}},
        {"TForm148", "paper prescription", {"key:F5"}},
        {"TForm148", "accessories", {"key:F7"}},
        {"TForm143", "identity", {"Button3"}},
        {"TForm143", "coverage", {"Button4"}},
        {"TForm143", "head", {"Button34"}},
        {"TForm143", "head and received", {"Button38"}},
        {"TForm143", "doctor", {"Button34", "Button44"}},
        {"TForm143", "archive", {"Button34", "Button19"}},
        {"TForm143", "code tables", {"Button34", "Button20", "Button28"}},
        {"TForm136", "settings", {"Button8"}},
        {"TForm136", "settings opened", {"Button8", "Edit104", CodeSteps, "key:Return"}},
    };
}

} // namespace window_states_insurers
} // namespace
