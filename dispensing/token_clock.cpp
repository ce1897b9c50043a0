// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/token_clock.h"

#include <chrono>

namespace tarvan::dispensing {

TokenClock::TokenClock(Now now) : m_now(std::move(now))
{
    if (!m_now)
        m_now = [] {
            return static_cast<qint64>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now().time_since_epoch())
                                           .count());
        };
}

void TokenClock::start()
{
    m_startCount = m_count;
    m_startMs = m_now();
    m_running = true;
}

void TokenClock::resetOnShow()
{
    m_count = 1;
    m_startCount = 1;
    m_startMs = m_now();
}

qint64 TokenClock::update()
{
    if (!m_running)
        return m_count;
    m_count = m_startCount + (m_now() - m_startMs) / CountMs;
    if (m_count >= StaleCount) {
        m_running = false;
        m_count = 0;
        m_startCount = 0;
    }
    return m_count;
}

bool TokenClock::fresh()
{
    update();
    return m_running;
}

} // namespace tarvan::dispensing
