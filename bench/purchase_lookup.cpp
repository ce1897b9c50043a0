// SPDX-License-Identifier: GPL-3.0-or-later
// The purchase window's item lookup on an item master of realistic size: the longest paths
// of the trade-name box's search and the search of all the boxes at once. Each iteration
// runs the statements and reads every row the grid would show.
#include "bench/support/random_words.h"
#include "bench/support/scratch_database.h"
#include "db/transaction.h"
#include "purchasing/item_lookup.h"

#include <QRandomGenerator>

using namespace tarvan;
using namespace tarvan::purchasing;

namespace {

constexpr int ItemCount = 60000;
const QString Scanned = QStringLiteral("6269999999993");   // only in BARCOD7 of one item
const QString OptionalCode = QStringLiteral("zqxwvutsrqpo"); // a COD2 of twelve letters

QString word(QRandomGenerator &random, int length)
{
    return bench::randomWord(random, length);
}

struct BenchDatabase : bench::ScratchDatabase {
    BenchDatabase()
    {
        QRandomGenerator random(46);
        const QStringList groups{QStringLiteral("دارو"), QStringLiteral("آرايشي"), QStringLiteral("لوازم"),
                                 QStringLiteral("مكمل")};
        const QStringList forms{QStringLiteral("TAB"), QStringLiteral("CAP"), QStringLiteral("SYRUP"),
                                QStringLiteral("AMP"), QStringLiteral("CREAM")};
        db::Transaction tx;
        for (int i = 0; i < ItemCount; ++i) {
            QVariantList barcodes;
            for (int column = 1; column <= 7; ++column)
                barcodes << (column <= 2 ? QVariant(QString::number(6260000000000LL + i * 7 + column)) : QVariant());
            if (i == ItemCount / 2)
                barcodes[6] = Scanned;
            db::exec(QStringLiteral("INSERT INTO \"D\" (\"NAME1\", \"NAME2\", \"NAME3\", \"FORM\", \"DOZ\", \"GROHKA\", "
                                    "\"USABLE\", \"COD2\", \"BARCOD1\", \"BARCOD2\", \"BARCOD3\", \"BARCOD4\", "
                                    "\"BARCOD5\", \"BARCOD6\", \"BARCOD7\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     QVariantList{word(random, 3) + QLatin1Char(' ') + word(random, 6), word(random, 9),
                                  QStringLiteral("نام ") + QString::number(i), forms.at(random.bounded(forms.size())),
                                  QString::number(random.bounded(1, 1000)) + QStringLiteral("MG"),
                                  groups.at(random.bounded(groups.size())),
                                  random.bounded(10) ? QStringLiteral("دارد") : QStringLiteral("ندارد"),
                                  i == ItemCount / 3 ? OptionalCode : QString::number(i)}
                         + barcodes);
        }
        tx.commit();
    }
};

constexpr auto database = &bench::scratch<BenchDatabase>;

int readAll(const Search &search)
{
    QSqlQuery q = catalogue::run(search);
    int n = 0;
    while (q.next())
        ++n;
    return n;
}

LookupBoxes inUse(const QString &name1)
{
    LookupBoxes b;
    b.name1 = name1;
    b.usable = QStringLiteral("دارد");
    return b;
}

void TypeAheadCodeOnlyInLastBarcodeColumn(benchmark::State &state)
{
    database();
    for (auto _ : state) {
        const TypeAheadResult r = typeAheadSearch(inUse(Scanned));
        if (!r.found || readAll(r.search) != 1)
            state.SkipWithError("the scanned item was not found");
    }
}
BENCHMARK(TypeAheadCodeOnlyInLastBarcodeColumn)->Unit(benchmark::kMillisecond);

void TypeAheadTwelveLettersToOptionalCode(benchmark::State &state)
{
    database();
    for (auto _ : state) {
        const TypeAheadResult r = typeAheadSearch(inUse(OptionalCode));
        if (!r.found || readAll(r.search) != 1)
            state.SkipWithError("the optional code was not found");
    }
}
BENCHMARK(TypeAheadTwelveLettersToOptionalCode)->Unit(benchmark::kMillisecond);

void AllBoxesThreeLetterName(benchmark::State &state)
{
    database();
    LookupBoxes b = inUse(QStringLiteral("ABC"));
    b.form = QStringLiteral("TA");
    b.doz = QStringLiteral("1");
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(boxSearch(b, CodeBox::None, true)));
}
BENCHMARK(AllBoxesThreeLetterName)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
