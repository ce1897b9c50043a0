// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The insurer credentials' boxes stay closed until the hidden settings code is typed: any
// change of the code closes them again, and Enter checks it.
#include <QLineEdit>
#include <QList>

namespace tarvan::insurers {

void closeCodeLockedBoxes(const QList<QLineEdit *> &boxes);
// Opens the boxes when `typed` is the code and puts the focus in `first`; a refused code is
// told, so nobody types into boxes that stay closed.
void openCodeLockedBoxes(const QString &typed, const QList<QLineEdit *> &boxes, QLineEdit *first);

} // namespace tarvan::insurers
