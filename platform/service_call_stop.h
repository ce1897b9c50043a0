// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a service call that runs on a worker thread is given up. The wait window that holds
// the call stops it at its time-out or when the user cancels; the stand-ins' waits end at
// once and the call answers with the stop's reason as its error, so the worker thread
// always comes back and the window tells the user why nothing came.
#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace tarvan {

class ServiceCallStop
{
public:
    // Ends the waits of the calls this stop belongs to; the first reason given stays.
    void stop(const QString &reason);
    std::optional<QString> reason() const;
    // Waits `ms` milliseconds unless the stop comes first; then its reason.
    std::optional<QString> sleep(qint64 ms);

    // The stop of the calls the current thread runs, set by the runner on its worker
    // thread; null where no runner set one (the stand-in then waits out its own cap).
    static ServiceCallStop *current();

    class Scope
    {
    public:
        explicit Scope(ServiceCallStop *stop);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        ServiceCallStop *m_previous;
    };

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<QString> m_reason;
};

// How long a service call may take before it is given up, and the longest delay a
// stand-in's answer may ask for. Tests shorten it; returns the previous value.
int serviceCallTimeoutMs();
int setServiceCallTimeoutMs(int ms);

namespace service_call_texts {
// %1: the time-out in seconds.
inline const QString TimedOut =
    QStringLiteral(u"سرويس در %1 ثانيه پاسخي نداد و درخواست کنار گذاشته شد؛ دوباره تلاش کنيد.");
inline const QString Cancelled = QStringLiteral(u"درخواست به سرويس لغو شد.");
} // namespace service_call_texts

// The time-out's message with the current time-out.
QString serviceTimedOutText();

} // namespace tarvan
