// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The electronic check run of the operator's health-insurance lines ("F5 start" on the
// electronic road): line by line in the grid's order, the cheapest co-family product of the
// line's generic code is looked up and put in the line, the line is checked with the
// service, and the run pauses after lines 4, 8 and 12 so the service is not flooded; then
// the totals, then a second pass re-checks, with the fetched prescription's check code,
// every line whose count to deliver the service left other than the prescribed one.
//
// No widgets: the host says how the service is asked, how long a pause lasts and what the
// user sees between the lines. A database failure is handed to the host and ends the step
// it stopped (the whole run, or the one line of the second pass).
#include "insurers/health_insurance_checks.h"
#include "insurers/health_insurance_client.h"

#include <QString>
#include <functional>

namespace tarvan::db {
class DbError;
}

namespace tarvan::insurers {

class CheckRunHost
{
public:
    virtual ~CheckRunHost() = default;

    // The service: the co-family of a generic code and the check of one line.
    virtual CallResult cofamily(const QString &genericCode,
                                health_insurance::TFetchIrcCofamilyByGenericResult &answer) = 0;
    virtual CallResult deliverCheck(const health_insurance::TCheckSubscriptionDeliver &line,
                                    health_insurance::TCheckSubscriptionDeliverResult &answer) = 0;
    // The wait after lines 4, 8 and 12.
    virtual void pause() = 0;
    // A message to the user (a refused line, a request that cannot be built).
    virtual void tell(const QString &text) = 0;
    // The row the user sees the line in, counted from 1 (0: not shown).
    virtual int rowOf(qint64 key) const = 0;
    virtual void databaseFailed(const db::DbError &error) = 0;
    // "محاسبات", between the run's two passes.
    virtual void totals() = 0;

    // What the user sees on the way; nothing by default. `lineReached`: the run is on the
    // line (the lines read again and the line chosen); `linesChanged`: a line was written.
    virtual void lineReached(qint64 key) { (void)key; }
    virtual void linesChanged() {}
    virtual void cofamilyChosen(const QString &irc) { (void)irc; }
    virtual void secondPassStarting() {}
};

// The message of a line the service refused: its text, then the line's row in the grid.
QString refusedLineText(const QString &error, int row);

// Why the run passed over a line, by its row and name: it has no IRC, or no co-family
// product with a price was found for it.
enum class SkipReason { NoIrc, NoCofamily };
QString skippedLineText(int row, const QString &name, SkipReason reason);

class HealthCheckRun
{
public:
    // `printCode`: the fetched prescription's print code, as typed.
    HealthCheckRun(CheckRunHost &host, QString operatorKey, QString printCode);

    // How the check of a line ended: written, refused by the service (the run goes on), or
    // stopped before any answer was written (a bad request or a database failure).
    enum class Outcome { Written, Refused, Stopped };

    // The whole run; false when it stopped before its end.
    bool run();

    // The check of one line. `lineCount` is the number of the operator's lines the request
    // names; `fetchCheckCode` sends the fetch's check code in place of the line's own;
    // `notCovered` keeps the line's own count and price.
    Outcome checkLine(qint64 key, int lineCount, bool fetchCheckCode = false, bool notCovered = false);

    // The re-check of one line (Enter in the grid, the second pass): a line with nothing to
    // deliver has its counts zeroed without a call; any other is checked again with the
    // fetch's check code, then the totals when `totalsAfter`.
    void recheck(qint64 key, bool totalsAfter);

private:
    bool guarded(const std::function<void()> &step);
    void secondPass();

    CheckRunHost &m_host;
    QString m_operatorKey;
    QString m_printCode;
};

} // namespace tarvan::insurers
