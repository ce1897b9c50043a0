// SPDX-License-Identifier: GPL-3.0-or-later
// What registering a purchase, a return or a transfer of ten rows costs in statements: one
// per stock move and a fixed few besides, all prepared once and taken from the cache after.
#include "db/statement_cache.h"
#include "document_steps.h"
#include "purchasing_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace statement_cost_test {

using namespace tarvan;
using namespace tarvan::test::documents;
using tarvan::test::DbFixture;

constexpr int Rows = 10;
const QString Operator = QStringLiteral("احمدي علي");

struct Cost {
    quint64 run = 0;
    quint64 prepared = 0;
};

Cost registerTenRows(Kind kind, const QList<qint64> &items)
{
    for (int r = 1; r <= Rows; ++r)
        typeRow(kind, Operator, r, items.at(r - 1), QStringLiteral("2"),
                r % 2 ? QStringLiteral("انبار1") : QStringLiteral("داروخانه"),
                r % 2 ? QStringLiteral("داروخانه") : QStringLiteral("انبار1"));
    const quint64 run = db::statementsRun();
    const quint64 prepared = db::statementsPrepared();
    bool registered = false;
    if (kind == Kind::Transfer) {
        registered = purchasing::registerTransfer({Operator, QStringLiteral("M-1"), Today, QStringLiteral("14021001"),
                                                   QStringLiteral("08:00:00"), QString()})
                         .registered;
    } else {
        purchasing::DocumentBoxes b;
        b.operatorKey = Operator;
        b.goods = b.grand = QStringLiteral("100");
        registered = purchasing::registerDocument(familyOf(kind), b).registered;
    }
    if (!registered)
        qFatal("nothing registered");
    return {db::statementsRun() - run, db::statementsPrepared() - prepared};
}

class PurchasingStatementCostTest : public QObject
{
    Q_OBJECT
private slots:
    void tenRows_data() { addEngineAndKindRows(); }
    // The rows are read at once, the items locked at once and the saved rows written at once:
    // beyond the stock moves a registration runs at most ten statements (begin, rows, lock,
    // number, header, saved rows, ledger, clean-up), and the second one prepares nothing.
    void tenRows()
    {
        QFETCH(int, engine);
        QFETCH(int, kind);
        const int movesPerRow = Kind(kind) == Kind::Transfer ? 2 : 1;
        DbFixture fixture{test::Engine(engine)};
        QList<qint64> items;
        for (int i = 0; i < Rows; ++i)
            items << test::insertItem(QStringLiteral("ITEM %1").arg(i));
        const Cost first = registerTenRows(Kind(kind), items);
        const Cost second = registerTenRows(Kind(kind), items);
        QVERIFY2(second.run <= quint64(Rows * movesPerRow + 10), qPrintable(QString::number(second.run)));
        QCOMPARE(second.prepared, quint64(0));
        QVERIFY(first.prepared <= first.run);
    }
};

TARVAN_TEST(PurchasingStatementCostTest)

} // namespace statement_cost_test
} // namespace

#include "statement_cost_test.moc"
