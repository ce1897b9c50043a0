// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/process_heap.h"

#include <cstddef> // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tarvan::db {

void keepFreedHeap()
{
#if defined(__GLIBC__)
    // 64 MiB kept at most; a fixed limit also stops the library from raising its own.
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

} // namespace tarvan::db
