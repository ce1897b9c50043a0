// SPDX-License-Identifier: GPL-3.0-or-later
// The panels and lists of the insurers' e-prescription windows that open from the window as
// a new pharmacy first sees it: the health-insurance window (its settings, opened with the
// hidden-settings code, the product search, the delivered list and the ancillary items),
// the social-security window (its credentials, archive, paper prescription, accessories and
// unit codes), the health-record window (every inquiry, head and code-table panel) and the
// prescription transfer (its settings, opened with the code). The panels that need a
// prescription in the window (the portal panel, the registration's result, the brand choice)
// are opened by the fresh journeys of each road.
#include "window_states.h"

using namespace tarvan::test;

namespace {

// The code a new database's hidden settings open with.
const QString CodeSteps = QStringLiteral("type:51846295");

} // namespace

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
        {"TForm136", "settings", {"Button8"}},
        {"TForm136", "settings opened", {"Button8", "Edit104", CodeSteps, "key:Return"}},
    };
}
