// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvan::test {

// The rows of a table test that saves typed text through every save of an area: on each
// engine at hand, each text a save must fold or refuse (NUL, control characters, lone
// surrogates, Persian letters and digits, markup and quotes), and one "over-long" row whose
// text the test makes one letter beyond each column. Columns: engine (int), text, overlong.
void addHostileTextRows();

} // namespace tarvan::test
