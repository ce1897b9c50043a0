// SPDX-License-Identifier: GPL-3.0-or-later
// The hospital sheet's item search over an item master of realistic size: a three-letter
// trade-name prefix with the other boxes empty (the first screen of the result grid), and a
// barcode that only the tenth barcode column holds. Each is measured beside its floor: the
// same statement with the same values run through SQLite's C API on the same file.
#include "bench/support/random_words.h"
#include "bench/support/scratch_database.h"
#include "catalogue/item_search_model.h"
#include "db/transaction.h"
#include "hospital/item_search_rules.h"

#include <QRandomGenerator>
#include <sqlite3.h>

using namespace tarvan;

namespace {

constexpr int ItemCount = 60000;
const QString Scanned = QStringLiteral("6269999999993"); // only in BARCOD10 of one item
QString Prefix; // the first three letters of one generated name

QString word(QRandomGenerator &random, int length)
{
    return bench::randomWord(random, length);
}

struct BenchDatabase : bench::ScratchDatabase {
    sqlite3 *bare = nullptr;
    BenchDatabase()
    {
        QRandomGenerator random(86);
        const QStringList forms{QStringLiteral("TAB"), QStringLiteral("CAP"), QStringLiteral("SYRUP"),
                                QStringLiteral("AMP"), QStringLiteral("CREAM")};
        db::Transaction tx;
        for (int i = 0; i < ItemCount; ++i) {
            QVariantList barcodes;
            for (int column = 1; column <= 10; ++column)
                barcodes << (column <= 2 ? QVariant(QString::number(6260000000000LL + i * 11 + column)) : QVariant());
            if (i == ItemCount / 2)
                barcodes[9] = Scanned;
            const QString name = word(random, 3) + QLatin1Char(' ') + word(random, 6);
            if (i == ItemCount / 4)
                Prefix = name.left(3);
            db::exec(QStringLiteral("INSERT INTO \"D\" (\"NAME1\", \"NAME2\", \"NAME3\", \"FORM\", \"DOZ\", \"GROHKA\", "
                                    "\"USABLE\", \"COD2\", \"BARCOD1\", \"BARCOD2\", \"BARCOD3\", \"BARCOD4\", \"BARCOD5\", "
                                    "\"BARCOD6\", \"BARCOD7\", \"BARCOD8\", \"BARCOD9\", \"BARCOD10\") "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     QVariantList{name, word(random, 9),
                                  QStringLiteral("نام ") + QString::number(i), forms.at(random.bounded(forms.size())),
                                  QString::number(random.bounded(1, 1000)) + QStringLiteral("MG"), QStringLiteral("دارو"),
                                  random.bounded(10) ? QStringLiteral("دارد") : QStringLiteral("ندارد"), QString::number(i)}
                         + barcodes);
        }
        tx.commit();
        if (sqlite3_open_v2(file.toUtf8().constData(), &bare, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            qFatal("the bare connection did not open");
    }
};

constexpr auto database = &bench::scratch<BenchDatabase>;

// The floor: a statement prepared once and run with its values through the C API, every
// column of every row read.
class BareStatement
{
public:
    explicit BareStatement(const catalogue::Search &search) : m_params(search.params)
    {
        const QByteArray sql = search.sql.toUtf8();
        if (sqlite3_prepare_v2(database().bare, sql.constData(), int(sql.size()), &m_statement, nullptr) != SQLITE_OK)
            qFatal("%s", sqlite3_errmsg(database().bare));
    }
    ~BareStatement() { sqlite3_finalize(m_statement); }
    int run()
    {
        sqlite3_reset(m_statement);
        for (int i = 0; i < m_params.size(); ++i) {
            const QVariant &v = m_params.at(i);
            if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
                sqlite3_bind_int64(m_statement, i + 1, v.toLongLong());
            else {
                const QByteArray text = v.toString().toUtf8();
                sqlite3_bind_text(m_statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
        }
        int rows = 0;
        const int columns = sqlite3_column_count(m_statement);
        while (sqlite3_step(m_statement) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(m_statement, c));
            ++rows;
        }
        return rows;
    }

private:
    sqlite3_stmt *m_statement = nullptr;
    QVariantList m_params;
};

catalogue::Search threeLetters()
{
    hospital::HospitalSearchBoxes boxes;
    boxes.name1 = Prefix;
    return hospital::hospitalItemSearch(boxes, hospital::SearchBox::Name1);
}

// The result grid's first screen, as the window shows it.
void ThreeLetterTradeName(benchmark::State &state)
{
    database();
    catalogue::SearchPageModel list;
    for (auto _ : state) {
        list.setSearch(threeLetters());
        if (list.rowCount() == 0)
            state.SkipWithError("nothing found");
    }
}
BENCHMARK(ThreeLetterTradeName)->Unit(benchmark::kMillisecond);

void ThreeLetterTradeNameFloor(benchmark::State &state)
{
    database();
    catalogue::SearchPageModel list;
    BareStatement bare(catalogue::pageOf(threeLetters(), 0, list.pageSize()));
    for (auto _ : state)
        if (bare.run() == 0)
            state.SkipWithError("nothing found");
}
BENCHMARK(ThreeLetterTradeNameFloor)->Unit(benchmark::kMillisecond);

void BarcodeInTenthColumn(benchmark::State &state)
{
    database();
    for (auto _ : state)
        if (catalogue::rows(hospital::hospitalBarcodeLookup(Scanned, QString()).search).size() != 1)
            state.SkipWithError("the scanned item was not found");
}
BENCHMARK(BarcodeInTenthColumn)->Unit(benchmark::kMillisecond);

void BarcodeInTenthColumnFloor(benchmark::State &state)
{
    database();
    BareStatement bare(hospital::hospitalBarcodeLookup(Scanned, QString()).search);
    for (auto _ : state)
        if (bare.run() != 1)
            state.SkipWithError("the scanned item was not found");
}
BENCHMARK(BarcodeInTenthColumnFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
