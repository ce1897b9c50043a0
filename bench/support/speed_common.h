// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the speed comparison's steps share: the names they use, the operator they work as,
// the sale type of their lines, and where a statement's columns stand.
#include "bench/support/bare.h"
#include "bench/support/bench_data.h"
#include "bench/support/step_tools.h"

#include "catalogue/item_search.h"
#include "db/database.h"
#include "insurers/coverage_decision.h"

#include <QSqlRecord>

#include <vector>

namespace bench::steps {

using namespace tarvan;
using namespace tarvan::dispensing;

using bench::BareConnection;
using bench::DataSet;
using bench::Param;
using bench::Params;
using bench::Row;
using bench::StatementCount;

inline const QString Operator = QStringLiteral("BENCH");
inline const QString MissingBarcode = QStringLiteral("9990000000000");

inline QString salePlan()
{
    return coverage_texts::ArmedForcesPlans.at(0);
}
// Where the columns a step reads stand in the rows of the program's statement.
inline std::vector<int> positionsIn(const catalogue::Search &search, const QStringList &columns)
{
    const QSqlRecord record = db::exec(search.sql, search.params).record();
    std::vector<int> at;
    for (const QString &c : columns)
        at.push_back(record.indexOf(c));
    return at;
}

} // namespace bench::steps
