// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvan::db {

// Keeps freed memory at the top of the heap in the process instead of handing it back to the
// system after every statement. SQLite frees its statement and page buffers when a statement
// ends; with the C library's default, which adjusts its limit to the largest block freed,
// every save gave those pages back and took them again, which cost more than the save's own
// work. Called once, at the start of the program (and of the speed programs, which measure
// the program's steps as the program runs them).
void keepFreedHeap();

} // namespace tarvan::db
