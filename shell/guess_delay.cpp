// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/guess_delay.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <chrono>

namespace tarvan {

namespace {

qint64 steadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Tries {
    int failures = 0;
    qint64 failedAt = 0; // on the clock below, when the last wrong try was made
};

// Wall-clock changes neither shorten nor stretch a wait.
struct State {
    QMutex mutex;
    std::function<qint64()> now = steadyNow;
    QHash<QString, Tries> codes;
};

State &state()
{
    static State s;
    return s;
}

} // namespace

qint64 guessDelayMs(int failures)
{
    if (failures <= 0)
        return 0;
    qint64 ms = GuessDelayFirstMs;
    for (int i = 1; i < failures && ms < GuessDelayCapMs; ++i)
        ms *= 2;
    return qMin<qint64>(ms, GuessDelayCapMs);
}

bool guessWaitRunning(const QString &code)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    const auto it = s.codes.constFind(code);
    return it != s.codes.cend() && s.now() - it->failedAt < guessDelayMs(it->failures);
}

void guessFailed(const QString &code)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    Tries &t = s.codes[code];
    ++t.failures;
    t.failedAt = s.now();
}

void guessSucceeded(const QString &code)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.codes.remove(code);
}

void setGuessClock(std::function<qint64()> clock)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.now = clock ? std::move(clock) : std::function<qint64()>(steadyNow);
    s.codes.clear();
}

} // namespace tarvan
