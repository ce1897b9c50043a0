// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_check_run.h"

#include "db/database.h"
#include "db/text_fold.h"
#include "platform/shown_path.h"

#include <QStringList>

using namespace tarvan::health_insurance;

namespace tarvan::insurers {

namespace {

// The service checks at most this many lines in a row before the run waits.
bool pausesAfter(int lineNumber)
{
    return lineNumber == 4 || lineNumber == 8 || lineNumber == 12;
}

} // namespace

QString refusedLineText(const QString &error, int row)
{
    return error + QString::number(row) + QStringLiteral(" 'رديف");
}

QString skippedLineText(int row, const QString &name, SkipReason reason)
{
    const QString why = reason == SkipReason::NoIrc ? QStringLiteral(u"کد IRC ندارد")
                                                    : QStringLiteral(u"کالاي هم خانواده با قيمت براي آن پيدا نشد");
    const QString shown = name.trimmed().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(shownName(name.trimmed()));
    return QStringLiteral(u"رديف %1%2 بررسي نشد: %3.").arg(row).arg(shown, why);
}

HealthCheckRun::HealthCheckRun(CheckRunHost &host, QString operatorKey, QString printCode)
    : m_host(host), m_operatorKey(std::move(operatorKey)), m_printCode(foldDigits(printCode).trimmed())
{
}

bool HealthCheckRun::guarded(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const db::DbError &e) {
        m_host.databaseFailed(e);
        return false;
    }
}

bool HealthCheckRun::run()
{
    QList<CheckLine> lines;
    if (!guarded([&] { lines = readCheckLines(m_operatorKey); }))
        return false;
    const int lineCount = int(lines.size());
    // The lines passed over are named at the end, so that none is left unchecked unsaid.
    QStringList skipped;
    for (int i = 0; i < lineCount; ++i) {
        const qint64 key = lines.at(i).key;
        m_host.lineReached(key);
        // The line as it stands now: an earlier check may have written it.
        std::optional<CheckLine> line;
        if (!guarded([&] { line = readCheckLine(m_operatorKey, key); }))
            return false;
        // A line without an IRC has nothing to look up or check.
        if (line && line->irc.isEmpty())
            skipped << skippedLineText(m_host.rowOf(key), line->name, SkipReason::NoIrc);
        if (line && !line->irc.isEmpty()) {
            QString irc = line->irc;
            if (const std::optional<QString> generic = cofamilyLookupCode(irc)) {
                TFetchIrcCofamilyByGenericResult answer;
                const CallResult r = m_host.cofamily(*generic, answer);
                irc = r.ok ? cheapestCofamilyIrc(answer.products) : QStringLiteral("0");
                m_host.cofamilyChosen(irc);
                if (!guarded([&] { writeLineIrc(m_operatorKey, key, irc); }))
                    return false;
                m_host.linesChanged();
            }
            if (irc == QLatin1String("0"))
                skipped << skippedLineText(m_host.rowOf(key), line->name, SkipReason::NoCofamily);
            else if (checkLine(key, lineCount) == Outcome::Stopped)
                return false;
        }
        if (pausesAfter(i + 1))
            m_host.pause();
    }
    m_host.totals();
    secondPass();
    if (!skipped.isEmpty())
        m_host.tell(skipped.join(u'\n'));
    return true;
}

HealthCheckRun::Outcome HealthCheckRun::checkLine(qint64 key, int lineCount, bool fetchCheckCode, bool notCovered)
{
    std::optional<CheckLine> line;
    if (!guarded([&] { line = readCheckLine(m_operatorKey, key); }) || !line)
        return Outcome::Stopped;
    const CheckRequest<TCheckSubscriptionDeliver> request =
        deliverCheckRequest(*line, m_printCode, fetchCheckCode, lineCount);
    if (request.refused()) {
        m_host.tell(request.refusal);
        return Outcome::Stopped;
    }
    TCheckSubscriptionDeliverResult answer;
    const CallResult r = m_host.deliverCheck(request.record, answer);
    if (!r.ok) {
        m_host.tell(refusedLineText(r.error, m_host.rowOf(key)));
        return Outcome::Refused;
    }
    if (!guarded([&] { writeDeliverCheck(m_operatorKey, *line, answer, notCovered); }))
        return Outcome::Stopped;
    m_host.linesChanged();
    return Outcome::Written;
}

void HealthCheckRun::recheck(qint64 key, bool totalsAfter)
{
    std::optional<CheckLine> line;
    if (!guarded([&] { line = readCheckLine(m_operatorKey, key); }) || !line)
        return;
    if (!readsZero(line->toDeliver)) {
        int lineCount = 0;
        if (!guarded([&] { lineCount = int(readCheckLines(m_operatorKey).size()); }))
            return;
        checkLine(key, lineCount, true, readsZero(line->covered));
        if (totalsAfter)
            m_host.totals();
    } else {
        guarded([&] { zeroLineCounts(m_operatorKey, key); });
    }
    m_host.lineReached(key);
}

void HealthCheckRun::secondPass()
{
    QList<qint64> keys;
    if (!guarded([&] { keys = secondPassKeys(m_operatorKey); }))
        return;
    m_host.secondPassStarting();
    for (const qint64 key : std::as_const(keys)) {
        m_host.lineReached(key);
        recheck(key, false);
    }
    m_host.linesChanged();
}

} // namespace tarvan::insurers
