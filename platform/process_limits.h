// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QtGlobal>

namespace tarvan {

// Caps the memory and processor time of the calling process, so that a helper process
// that reads an untrusted file dies (or fails its allocations) instead of taking the
// machine with it. Where the system offers no such limit the call does nothing and the
// parent's wall-clock time-out is the only guard. Returns whether the limits were set.
bool limitThisProcess(qint64 dataBytes, int cpuSeconds);

} // namespace tarvan
