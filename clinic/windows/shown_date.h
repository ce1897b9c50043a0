// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "db/text_fold.h"

#include <QLineEdit>
#include <QString>

namespace tarvan::clinic {

// What a masked date box shows, blanks included: "    /  /  " when nothing is typed.
inline QString shownDate(const QLineEdit *box)
{
    return foldDigits(box->displayText());
}

} // namespace tarvan::clinic
