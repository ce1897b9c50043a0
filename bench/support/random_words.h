// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Made-up words for the benchmarks' generated names: letters from `first` on, from a seeded
// generator, so that every run writes the same rows.
#include <QRandomGenerator>
#include <QString>

namespace bench {

inline QString randomWord(QRandomGenerator &random, int length, char first = 'A')
{
    QString w;
    for (int i = 0; i < length; ++i)
        w += QLatin1Char(char(first + random.bounded(26)));
    return w;
}

} // namespace bench
