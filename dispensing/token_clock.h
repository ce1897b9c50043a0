// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The age of the social-security token, counted in elapsed time: one count every 590 ms,
// the token stale at 7000 counts. Counted from a clock rather than from timer ticks, so a
// busy or coarse timer does not stretch the token's life.
#include <QtGlobal>
#include <functional>

namespace tarvan::dispensing {

class TokenClock
{
public:
    static constexpr qint64 CountMs = 590;
    static constexpr qint64 StaleCount = 7000;

    // Milliseconds of a monotonic clock; the default is the system's steady clock.
    using Now = std::function<qint64()>;
    explicit TokenClock(Now now = {});

    // Starts counting from the present count (the window's show sets it to 1, an expiry to 0).
    void start();
    bool running() const { return m_running; }
    // The window's show: the count goes back to 1.
    void resetOnShow();
    // The count now; stops the clock and sets the count to 0 once it reaches 7000.
    qint64 update();
    // Whether a token fetched while the clock runs is still usable.
    bool fresh();

private:
    Now m_now;
    bool m_running = false;
    qint64 m_startMs = 0;
    qint64 m_startCount = 1;
    qint64 m_count = 1;
};

} // namespace tarvan::dispensing
