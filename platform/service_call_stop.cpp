// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/service_call_stop.h"

#include <atomic>
#include <chrono>

namespace tarvan {

namespace {

constexpr int DefaultTimeoutMs = 60'000;
std::atomic<int> timeoutMs{DefaultTimeoutMs};
thread_local ServiceCallStop *currentStop = nullptr;

} // namespace

void ServiceCallStop::stop(const QString &reason)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_reason)
            m_reason = reason;
    }
    m_wake.notify_all();
}

std::optional<QString> ServiceCallStop::reason() const
{
    std::lock_guard lock(m_mutex);
    return m_reason;
}

std::optional<QString> ServiceCallStop::sleep(qint64 ms)
{
    std::unique_lock lock(m_mutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_reason.has_value(); });
    return m_reason;
}

ServiceCallStop *ServiceCallStop::current()
{
    return currentStop;
}

ServiceCallStop::Scope::Scope(ServiceCallStop *stop) : m_previous(currentStop)
{
    currentStop = stop;
}

ServiceCallStop::Scope::~Scope()
{
    currentStop = m_previous;
}

int serviceCallTimeoutMs()
{
    return timeoutMs.load();
}

int setServiceCallTimeoutMs(int ms)
{
    return timeoutMs.exchange(ms);
}

QString serviceTimedOutText()
{
    return service_call_texts::TimedOut.arg((serviceCallTimeoutMs() + 999) / 1000);
}

} // namespace tarvan
