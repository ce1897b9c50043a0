// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two controls that take turns in one place of a layout.

class QWidget;

namespace tarvan::windows {

// While `cover` is shown it lies in place of `covered`, which gives up its room and comes
// back when `cover` is hidden again: the pair never takes two places of the row it stands in,
// as a box laid over another would not.
void showInPlaceOf(QWidget *cover, QWidget *covered);

} // namespace tarvan::windows
