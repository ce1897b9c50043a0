// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Column titles a person can read whole.

namespace tarvan::windows {

// From now on every grid's column is at least as wide as its title, in every window the
// program shows: a column that a window sets narrower, or that stretching squeezes, is
// widened to its title and the grid scrolls sideways where its columns no longer fit. A
// column a window sets wider is left as it is, and so is one a person narrows by hand.
void keepColumnTitlesWhole();

} // namespace tarvan::windows
