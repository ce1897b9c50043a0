// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace tarvan {

// The program's folder in the user's documents, "Tarvan", created when missing: where the
// files made for the user go (prints without a printer, the insurers' PDF documents) unless a
// setting names another folder. Empty when it cannot be made.
QString userDocumentsFolder();

} // namespace tarvan
