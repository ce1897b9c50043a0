// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every step of the speed comparison shares: the data set it runs on, the statements
// each side sends, and the program's bound values handed to the bare side.
#include "bench/support/bare.h"
#include "bench/support/bench_data.h"

#include "db/statement_cache.h"

#include <QVariant>
#include <benchmark/benchmark.h>

namespace bench {

// The statements one side sends in the timed part of a step, per run of the step.
class StatementCount
{
public:
    StatementCount(benchmark::State &state, DataSet &data, bool bare) : m_state(state), m_data(data), m_bare(bare) {}
    ~StatementCount()
    {
        if (m_state.iterations() > 0)
            m_state.counters["statements"] = double(m_total) / double(m_state.iterations());
    }
    // Runs `work`, counting what it sends.
    template <typename Work>
    void operator()(Work &&work)
    {
        const std::uint64_t before = now();
        work();
        m_total += now() - before;
    }

private:
    std::uint64_t now() const { return m_bare ? m_data.bare().statements() : tarvan::db::statementsRun(); }
    benchmark::State &m_state;
    DataSet &m_data;
    bool m_bare;
    std::uint64_t m_total = 0;
};

// A round of a document step starts on its working table as a pharmacy's server keeps it:
// emptied of the operator's rows and, on PostgreSQL, vacuumed (as autovacuum does several
// times an hour, while a pharmacy writes a few documents in that time). At the hundreds of
// documents a second a round writes, a table left to grow makes a side's kept plan depend on
// when it was last planned; vacuumed, both sides plan again on the same table. Untimed.
inline void startRoundOn(const QString &workingTable, const QString &operatorKey)
{
    tarvan::db::exec(QStringLiteral("DELETE FROM %1 WHERE \"OPRATO\" = ?").arg(tarvan::db::quoted(workingTable)),
                     {operatorKey});
    if (tarvan::db::Database::dialect() == tarvan::db::Dialect::PostgreSQL)
        tarvan::db::exec(QStringLiteral("VACUUM %1").arg(tarvan::db::quoted(workingTable)));
}

// The program's bound values as the bare side binds them.
inline Param paramOf(const QVariant &v)
{
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Bool: return Param(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return Param(v.toDouble());
    default: return Param(v.toString().toStdString());
    }
}

inline Params paramsOf(const QVariantList &values)
{
    Params params;
    for (const QVariant &v : values)
        params.push_back(paramOf(v));
    return params;
}

// Reads every column of every row, as a list shows them; `planned` for a statement planned
// for its values (see BareConnection::runPlanned).
inline int readWhole(BareConnection &c, const std::string &sql, const Params &params, bool planned = false)
{
    const RowReader read = [](const Row &r) {
        for (int i = 0; i < r.columns(); ++i)
            benchmark::DoNotOptimize(r.text(i).data());
    };
    return planned ? c.runPlanned(sql, params, read) : c.run(sql, params, read);
}

} // namespace bench
