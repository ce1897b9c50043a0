// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process_limits.h"

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

namespace tarvan {

bool limitThisProcess(qint64 dataBytes, int cpuSeconds)
{
#if defined(Q_OS_UNIX)
    const rlimit data{rlim_t(dataBytes), rlim_t(dataBytes)};
    const rlimit cpu{rlim_t(cpuSeconds), rlim_t(cpuSeconds) + 1};
    return setrlimit(RLIMIT_DATA, &data) == 0 && setrlimit(RLIMIT_CPU, &cpu) == 0;
#else
    Q_UNUSED(dataBytes);
    Q_UNUSED(cpuSeconds);
    return false;
#endif
}

} // namespace tarvan
