// SPDX-License-Identifier: GPL-3.0-or-later
// The panels, lists and modes of the pharmacy's own windows (catalogue, stock control,
// purchases, cash desk, finance).
#include "window_states.h"

using namespace tarvan::test;

TARVAN_WINDOW_STATES(pharmacyStates)
{
    return {
        {"TForm2", "stock counters", {"Button11"}},
        {"TForm2", "stock reports", {"Button16"}},
        {"TForm2", "movement card", {"Button22"}},
        {"TForm2", "order planning", {"Button31"}},
        {"TForm2", "barcodes", {"Button34"}},
        {"TForm126", "technical fee", {"Button1"}},
        {"TForm126", "best sellers", {"Button2"}},
        {"TForm126", "stock control", {"Button4"}},
        {"TForm95", "hiding", {"Button35"}},
        {"TForm71", "supplier picker", {"Button22"}},
        {"TForm71", "cheques and banks", {"Button9"}},
        // The window keeps its panels from row to row: the cheque print opens over the banks.
        {"TForm71", "cheque print", {"Button24"}},
        {"TForm53", "print options", {"Button14"}},
        {"TForm53", "cash report", {"Button15"}},
        {"TForm53", "cash ledger titles", {"Button1", "Button28"}},
    };
}
