// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/coverage_decision.h"
#include "dispensing/line_registration.h"

#include "db/database.h"
#include "db/schema.h"
#include "db/statement_cache.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QSqlRecord>
#include <QTest>

#include <functional>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace line_registration_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using namespace tarvan::dispensing::coverage_texts;
using tarvan::test::DbFixture;

const QString Operator = QStringLiteral("SMITH JOHN");

QString plan()
{
    return ArmedForcesPlans.at(0);
}

LineRequest request(qint64 key, const QString &quantity, const QString &price = QStringLiteral("1000"),
                    bool nonInsured = false)
{
    LineAmountsInput in;
    in.quantity = parseTypedQuantity(quantity);
    in.saleType = plan();
    in.coverageState = nonInsured ? NonInsured : QStringLiteral("-");
    in.unitPrice = parseAmount(price);
    in.secondPrice = parseAmount(price);
    in.salePrice = parseAmount(price);
    in.organisationPercent = Quantity::fromUnits(90);
    LineRequest r;
    r.operatorKey = Operator;
    r.itemKey = key;
    r.quantity = in.quantity;
    r.saleType = plan();
    r.coverageState = in.coverageState;
    r.salePrice = in.salePrice;
    r.amounts = computeLineAmounts(in);
    return r;
}

LinePreparer preparer()
{
    return [](const AddedLine &line) -> std::optional<LineRequest> {
        return request(line.itemKey, line.quantity.toDisplayString(), QStringLiteral("1000"), line.nonInsured);
    };
}

QList<QVariantMap> lines()
{
    QList<QVariantMap> rows;
    QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM \"C\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\""), {Operator});
    while (q.next()) {
        QVariantMap row;
        for (int i = 0; i < q.record().count(); ++i)
            row.insert(q.record().fieldName(i).toUpper(), q.value(i));
        rows << row;
    }
    return rows;
}

QString number(const QVariant &v)
{
    return Quantity::fromVariant(v).value_or(Quantity::fromHundredths(-1)).toDisplayString();
}

TotalsRequest totals()
{
    TotalsRequest t;
    t.saleType = plan();
    return t;
}

class LineRegistrationTest : public QObject
{
    Q_OBJECT

private slots:
    void rowCarriesEveryColumn_data() { test::addEngineRows(); }
    void rowCarriesEveryColumn()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 key = test::insertItem(QStringLiteral("AMOXI"), QStringLiteral("CAP"), QStringLiteral("500"), 0);
        test::setItem(key,
                      QStringLiteral("\"STO1\" = 5, \"SUPSTO\" = 5, \"SUPDRU\" = 10, \"STODRU\" = 15, \"DR1\" = 2, "
                                     "\"DRTOTA\" = 2, \"SUPPLY\" = 17, \"GROHKA\" = ?, \"ARTICL\" = ?, \"COD5\" = ?, "
                                     "\"BARCOD9\" = ?, \"NAME3\" = ?"),
                      {GroupDrug, QStringLiteral("-"), QStringLiteral("00077"), QStringLiteral("*"), QStringLiteral("PN")});
        // The window shows the placeholder price "1" for an item without a price.
        LineRequest r = request(key, QStringLiteral("2.5"), QStringLiteral("1"));
        r.insuredLimit = Quantity::fromUnits(4);
        const RegistrationResult result = registerLine(r, totals());
        QCOMPARE(result.outcome, RegistrationOutcome::Registered);
        QVERIFY(result.totals.has_value());

        const auto rows = lines();
        QCOMPARE(rows.size(), 1);
        const QVariantMap row = rows.first();
        QCOMPARE(row.value("RADEF").toInt(), 1);
        QCOMPARE(row.value("COD1").toLongLong(), key);
        QCOMPARE(row.value("NAME1").toString(), QStringLiteral("AMOXI"));
        QCOMPARE(row.value("NAME3").toString(), QStringLiteral("PN"));
        QCOMPARE(row.value("FORM").toString(), QStringLiteral("CAP"));
        QCOMPARE(row.value("DOZ").toString(), QStringLiteral("500"));
        QCOMPARE(row.value("FORM1").toString(), QStringLiteral("-"));
        QCOMPARE(row.value("DOZ1").toString(), QStringLiteral("."));
        QCOMPARE(number(row.value("NAMBER")), QStringLiteral("2.50"));
        QCOMPARE(row.value("SALE").toLongLong(), 1);
        QCOMPARE(row.value("SALTOT").toLongLong(), 2); // Round(2.5) half to even
        QCOMPARE(row.value("SATOTM").toLongLong(), 0);
        QCOMPARE(row.value("NOEFRO").toString(), plan());
        QCOMPARE(row.value("GROHKA").toString(), GroupDrug);
        QCOMPARE(row.value("SALE1").toLongLong(), 1);
        QCOMPARE(row.value("SALE1T").toLongLong(), 2);
        QCOMPARE(row.value("ARTICL").toString(), QStringLiteral("-"));
        QCOMPARE(row.value("SAHMSA").toLongLong(), 2);
        QCOMPARE(row.value("SAHMBE").toLongLong(), 0);
        QCOMPARE(row.value("AKHTEL").toLongLong(), 0);
        QCOMPARE(number(row.value("SUPSTO")), QStringLiteral("5"));
        QCOMPARE(number(row.value("SUPDRU")), QStringLiteral("10"));
        QCOMPARE(number(row.value("STODRU")), QStringLiteral("15"));
        QCOMPARE(number(row.value("DRTOTA")), QStringLiteral("2"));
        QCOMPARE(number(row.value("SUPPLY")), QStringLiteral("17"));
        QCOMPARE(number(row.value("1SUPSTO")), QStringLiteral("5"));
        QCOMPARE(number(row.value("1SUPDRU")), QStringLiteral("7.50"));
        QCOMPARE(number(row.value("1STODRU")), QStringLiteral("12.50"));
        QCOMPARE(number(row.value("1DRTOTA")), QStringLiteral("2"));
        QCOMPARE(number(row.value("1SUPPLY")), QStringLiteral("14.50"));
        QCOMPARE(row.value("MOSHAB").toString(), QStringLiteral("-"));
        QCOMPARE(row.value("TARKEB").toString(), QStringLiteral("*"));
        QCOMPARE(row.value("OPRATO").toString(), Operator);
        QCOMPARE(row.value("TAGHAZ").toString().toDouble(), 4.0); // below the insured limit
        // The placeholder never reaches the item.
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"SALE1\" FROM \"D\" WHERE \"COD1\" = ?"), {key}).toLongLong(), 0);
    }

    void checks_data() { test::addEngineRows(); }
    void checks()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 key = test::insertItem(QStringLiteral("AMOXI"));
        test::setItem(key, QStringLiteral("\"SUPDRU\" = 2, \"STODRU\" = 2, \"SUPPLY\" = 2"), {});

        LineRequest r = request(key, QStringLiteral("3"));
        r.stockWarningOption = true;
        RegistrationResult result = registerLine(r, totals());
        QCOMPARE(result.outcome, RegistrationOutcome::StockWarning);
        QCOMPARE(result.message, StockBecomesZero);
        QCOMPARE(result.itemName, QStringLiteral("AMOXI"));
        QVERIFY(lines().isEmpty());

        LineRequest returning = r;
        returning.saleType = NoPromptSaleTypes.at(1); // a return sale type
        QCOMPARE(registerLine(returning, totals()).outcome, RegistrationOutcome::Registered);
        returning.similarDrugButton = true;
        returning.repeatAllowed = QStringLiteral("T");
        QCOMPARE(registerLine(returning, totals()).outcome, RegistrationOutcome::StockWarning);

        r.stockWarningOption = false;
        result = registerLine(r, totals());
        QCOMPARE(result.outcome, RegistrationOutcome::Duplicate);
        QCOMPARE(result.message, AlreadyOnPrescription);
        QCOMPARE(lines().size(), 1);

        r.repeatAllowed = QStringLiteral("T");
        result = registerLine(r, totals());
        QCOMPARE(result.outcome, RegistrationOutcome::Registered);
        QCOMPARE(result.lineNumber, 2);

        r.salePrice.reset();
        QCOMPARE(registerLine(r, totals()).outcome, RegistrationOutcome::MissingValue);
        QCOMPARE(lines().size(), 2);
    }

    // What a line takes from its item row, case by case: the hand-off's dosage and price go
    // only to the handed-over generic (and its price not to an uninsured item), the insured
    // cap is kept only for an insured item, an empty group or condition stays empty, a
    // similar drug keeps only the pharmacy's stock after, and a stock that just covers the
    // quantity does not warn.
    void lineTakesWhatItsItemRowSays_data() { test::addEngineRows(); }
    void lineTakesWhatItsItemRowSays()
    {
        DbFixture fixture(test::engineFromData());
        HandOffRow handOff;
        handOff.genericCode = QStringLiteral("00077");
        handOff.price = Rials(5000);
        handOff.status = QStringLiteral("0");
        handOff.dosage = QStringLiteral("D1");
        HandOffRow refusedPrice = handOff;
        refusedPrice.status = QStringLiteral("1");
        HandOffRow excluded = handOff;
        excluded.genericCode = QStringLiteral("01311");
        const QString none = QStringLiteral("<none>");
        struct Case {
            const char *name;
            QString cod5, articl, grohka;
            std::optional<HandOffRow> handOff;
            std::function<void(LineRequest &)> change;
            // FORM1, SALE, SALE1, TAGHAZ, GROHKA, ARTICL, 1SUPSTO, 1SUPDRU, MOSHAB
            QStringList expected;
        };
        const auto similar = [](LineRequest &r) { r.amounts.similarAmount = Rials(500); };
        const auto capped = [](LineRequest &r) { r.insuredLimit = Quantity::fromUnits(4); };
        const auto warned = [](LineRequest &r) { r.stockWarningOption = true; };
        const QString dash = QStringLiteral("-");
        const QList<Case> cases{
            {"handed-over generic", QStringLiteral("00077"), dash, GroupDrug, handOff, {},
             {QStringLiteral("D1"), QStringLiteral("5000"), QStringLiteral("5000"), QStringLiteral("2"), GroupDrug, dash,
              QStringLiteral("5"), QStringLiteral("8"), dash}},
            {"another generic", QStringLiteral("00088"), dash, GroupDrug, handOff, {},
             {QStringLiteral("."), QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("2"), GroupDrug, dash,
              QStringLiteral("5"), QStringLiteral("8"), dash}},
            {"uninsured handed-over item", QStringLiteral("00077"), NonInsured, GroupDrug, handOff, {},
             {QStringLiteral("D1"), QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("2"), GroupDrug, dash,
              QStringLiteral("5"), QStringLiteral("8"), dash}},
            {"price refused by the insurer", QStringLiteral("00077"), dash, GroupDrug, refusedPrice, {},
             {QStringLiteral("D1"), QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("2"), GroupDrug, dash,
              QStringLiteral("5"), QStringLiteral("8"), dash}},
            {"excluded generic", QStringLiteral("01311"), dash, GroupDrug, excluded, {},
             {QStringLiteral("."), QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("2"), GroupDrug, dash,
              QStringLiteral("5"), QStringLiteral("8"), dash}},
            {"insured item keeps its cap", QStringLiteral("00077"), dash, GroupDrug, {}, capped,
             {dash, QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("4"), GroupDrug, dash,
              QStringLiteral("5"), QStringLiteral("8"), dash}},
            {"uninsured item keeps its quantity", QStringLiteral("00077"), NonInsured, GroupDrug, {}, capped,
             {dash, QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("2"), GroupDrug, dash,
              QStringLiteral("5"), QStringLiteral("8"), dash}},
            {"empty group and condition", QStringLiteral("00077"), QString(""), QString(""), {}, {},
             {dash, QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("2"), none, none,
              QStringLiteral("5"), QStringLiteral("8"), dash}},
            {"similar drug", QStringLiteral("00077"), dash, GroupDrug, {}, similar,
             {dash, QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("2"), GroupDrug, dash, none,
              QStringLiteral("10"), SimilarDrug}},
            {"stock just covering the quantity", QStringLiteral("00077"), dash, GroupDrug, {},
             [&](LineRequest &r) {
                 warned(r);
                 r.quantity = Quantity::fromUnits(10);
             },
             {dash, QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("10"), GroupDrug, dash,
              QStringLiteral("5"), QStringLiteral("0"), dash}},
        };
        const QStringList columns{QStringLiteral("FORM1"),   QStringLiteral("SALE"),    QStringLiteral("SALE1"),
                                  QStringLiteral("TAGHAZ"),  QStringLiteral("GROHKA"),  QStringLiteral("ARTICL"),
                                  QStringLiteral("1SUPSTO"), QStringLiteral("1SUPDRU"), QStringLiteral("MOSHAB")};
        const auto shown = [&](const QVariant &v) {
            if (v.isNull())
                return none;
            const std::optional<Quantity> q = v.typeId() == QMetaType::QString ? std::nullopt : Quantity::fromVariant(v);
            return q ? q->toDisplayString() : v.toString();
        };
        // Every case is written by its one insert: none reads the item first.
        QList<quint64> costs;
        for (const Case &c : cases) {
            db::exec(QStringLiteral("DELETE FROM \"C\""));
            const qint64 key = test::insertItem(QStringLiteral("AMOXI"));
            test::setItem(key,
                          QStringLiteral("\"SUPSTO\" = 5, \"STO1\" = 5, \"SUPDRU\" = 10, \"STODRU\" = 15, "
                                         "\"SUPPLY\" = 15, \"COD5\" = ?, \"ARTICL\" = ?, \"GROHKA\" = ?"),
                          {c.cod5, c.articl, c.grohka});
            LineRequest r = request(key, QStringLiteral("2"));
            if (c.handOff) {
                r.handOffShown = true;
                r.handOff = c.handOff;
            }
            if (c.change)
                c.change(r);
            const quint64 before = db::statementsRun();
            const RegistrationResult result = registerLine(r, totals());
            costs << db::statementsRun() - before;
            QVERIFY2(result.outcome == RegistrationOutcome::Registered, c.name);
            QCOMPARE(result.itemName, QStringLiteral("AMOXI"));
            const QVariantMap row = lines().value(0);
            QStringList seen;
            for (const QString &column : columns)
                seen << shown(row.value(column));
            QVERIFY2(seen == c.expected, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.name), seen.join(u'|'))));
        }
        QCOMPARE(costs, QList<quint64>(cases.size(), costs.value(0)));
    }

    // A line already on the prescription under the item's name in other letter case is a
    // repeat; the stock warning is told before it, and neither writes anything.
    void repeatIgnoresCaseAndComesAfterTheStockWarning_data() { test::addEngineRows(); }
    void repeatIgnoresCaseAndComesAfterTheStockWarning()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 key = test::insertItem(QStringLiteral("AMOXI"), QStringLiteral("CAP"), QStringLiteral("500MG"));
        test::setItem(key, QStringLiteral("\"SUPDRU\" = 2, \"STODRU\" = 2, \"SUPPLY\" = 2"));
        db::exec(QStringLiteral("INSERT INTO \"C\" (\"RADEF\", \"COD1\", \"NAME1\", \"FORM\", \"DOZ\", \"OPRATO\") "
                                "VALUES (1, ?, 'amoxi', 'cap', '500mg', ?)"),
                 {key, Operator});
        LineRequest r = request(key, QStringLiteral("3"));
        r.stockWarningOption = true;
        RegistrationResult result = registerLine(r, totals());
        QCOMPARE(result.outcome, RegistrationOutcome::StockWarning);
        QCOMPARE(result.itemName, QStringLiteral("AMOXI"));
        r.stockWarningOption = false;
        result = registerLine(r, totals());
        QCOMPARE(result.outcome, RegistrationOutcome::Duplicate);
        QCOMPARE(result.message, AlreadyOnPrescription);
        QCOMPARE(lines().size(), 1);
        // An item that is gone writes nothing either.
        QCOMPARE(registerLine(request(key + 1000, QStringLiteral("1")), totals()).outcome,
                 RegistrationOutcome::MissingValue);
        QCOMPARE(lines().size(), 1);
    }

    void itemNamedDashIsNeverDuplicate()
    {
        DbFixture fixture;
        const qint64 key = test::insertItem(QStringLiteral("-"));
        QCOMPARE(registerLine(request(key, QStringLiteral("1")), totals()).outcome, RegistrationOutcome::Registered);
        QCOMPARE(registerLine(request(key, QStringLiteral("1")), totals()).outcome, RegistrationOutcome::Registered);
        QCOMPARE(lines().size(), 2);
    }

    void followUps_data() { test::addEngineRows(); }
    void followUps()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = test::insertItem(QStringLiteral("A"));
        const qint64 b = test::insertItem(QStringLiteral("B"));
        const qint64 c = test::insertItem(QStringLiteral("C"));
        // A -> B (doubled by A's "$") -> C -> A again: the chain stops at A.
        test::setItem(a, QStringLiteral("\"K\" = ?, \"K2\" = ?"), {QString::number(b), QStringLiteral("$")});
        test::setItem(b, QStringLiteral("\"K\" = ?"), {QString::number(c)});
        test::setItem(c, QStringLiteral("\"K\" = ?"), {QString::number(a)});

        const auto results = registerWithFollowUps(request(a, QStringLiteral("3")), totals(), preparer());
        QCOMPARE(results.size(), 3);
        const auto rows = lines();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).value("COD1").toLongLong(), a);
        QCOMPARE(number(rows.at(0).value("NAMBER")), QStringLiteral("3"));
        QCOMPARE(rows.at(1).value("COD1").toLongLong(), b);
        QCOMPARE(number(rows.at(1).value("NAMBER")), QStringLiteral("6"));
        QCOMPARE(rows.at(2).value("COD1").toLongLong(), c);
        QCOMPARE(number(rows.at(2).value("NAMBER")), QStringLiteral("6"));
    }

    void followUpMergesAndSelfCycleStops()
    {
        DbFixture fixture;
        const qint64 a = test::insertItem(QStringLiteral("A"));
        const qint64 b = test::insertItem(QStringLiteral("B"));
        test::setItem(a, QStringLiteral("\"K\" = ?"), {QString::number(b)});
        test::setItem(b, QStringLiteral("\"K\" = ?"), {QString::number(b)}); // its own follow-up
        QCOMPARE(registerLine(request(b, QStringLiteral("2")), totals()).outcome, RegistrationOutcome::Registered);

        const auto results = registerWithFollowUps(request(a, QStringLiteral("3")), totals(), preparer());
        QCOMPARE(results.size(), 2);
        const auto rows = lines();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(1).value("COD1").toLongLong(), b);
        QCOMPARE(number(rows.at(1).value("NAMBER")), QStringLiteral("5"));
        QCOMPARE(rows.at(0).value("RADEF").toInt(), 1);
        QCOMPARE(rows.at(1).value("RADEF").toInt(), 2);
    }

    void nonInsuredLineMakesFollowUpNonInsured()
    {
        DbFixture fixture;
        const qint64 a = test::insertItem(QStringLiteral("A"));
        const qint64 b = test::insertItem(QStringLiteral("B"));
        test::setItem(a, QStringLiteral("\"K\" = ?, \"ARTICL\" = ?"), {QString::number(b), QStringLiteral("-")});
        test::setItem(b, QStringLiteral("\"ARTICL\" = ?"), {QStringLiteral("-")});
        registerWithFollowUps(request(a, QStringLiteral("1"), QStringLiteral("1000"), true), totals(), preparer());
        const auto rows = lines();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(1).value("ARTICL").toString(), NonInsured);
    }

    void unwrittenMainLineHasNoFollowUp()
    {
        DbFixture fixture;
        const qint64 a = test::insertItem(QStringLiteral("A"));
        const qint64 b = test::insertItem(QStringLiteral("B"));
        test::setItem(a, QStringLiteral("\"K\" = ?"), {QString::number(b)});
        LineRequest r = request(a, QStringLiteral("1"));
        r.salePrice.reset();
        const auto results = registerWithFollowUps(r, totals(), preparer());
        QCOMPARE(results.size(), 1);
        QVERIFY(lines().isEmpty());
    }

    void excessLineThenFollowUp()
    {
        DbFixture fixture;
        const qint64 a = test::insertItem(QStringLiteral("A"));
        const qint64 b = test::insertItem(QStringLiteral("B"));
        test::setItem(a, QStringLiteral("\"K\" = ?, \"ARTICL\" = ?"), {QString::number(b), QStringLiteral("-")});
        test::setItem(b, QStringLiteral("\"ARTICL\" = ?"), {QStringLiteral("-")});
        LineRequest r = request(a, QStringLiteral("3"));
        r.excessQuantity = Quantity::fromUnits(2);
        registerWithFollowUps(r, totals(), preparer());
        const auto rows = lines();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(number(rows.at(1).value("NAMBER")), QStringLiteral("2"));
        QCOMPARE(rows.at(1).value("ARTICL").toString(), NonInsured);
        QCOMPARE(rows.at(2).value("COD1").toLongLong(), b);
        QCOMPARE(number(rows.at(2).value("NAMBER")), QStringLiteral("2"));
        QCOMPARE(rows.at(2).value("ARTICL").toString(), NonInsured);
    }

    void payableToWholeTens_data()
    {
        QTest::addColumn<QString>("payable");
        QTest::addColumn<QString>("rounded");
        QTest::newRow("up") << "986" << "990";
        QTest::newRow("half down") << "985" << "980";
        QTest::newRow("carry") << "96" << "100";
        QTest::newRow("one digit up") << "7" << "10";
        QTest::newRow("one digit down") << "5" << "0";
        QTest::newRow("eight digits") << "12345678" << "12345680";
        QTest::newRow("nine digits stay") << "123456789" << "123456789";
        QTest::newRow("negative keeps its sign") << "-986" << "-990";
        QTest::newRow("negative to zero") << "-3" << "0";
        QTest::newRow("not a number") << "12a" << "12a";
        QTest::newRow("empty") << "" << "";
    }
    void payableToWholeTens()
    {
        QFETCH(QString, payable);
        QFETCH(QString, rounded);
        QCOMPARE(payableToTens(payable), rounded);
    }

    void previousSalePlusPayable_data()
    {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("payable");
        QTest::addColumn<QString>("shown");
        QTest::newRow("separated") << "4,600" << "940" << "5,540";
        QTest::newRow("short previous counts") << "600" << "300" << "900";
        QTest::newRow("nine digits unformatted") << "123456789" << "11" << "123456800";
        QTest::newRow("eight digits") << "12,345,678" << "2" << "12,345,680";
        QTest::newRow("no previous") << "" << "1500" << "1,500";
        QTest::newRow("negative payable") << "2,000" << "-3500" << "-1,500";
        QTest::newRow("unreadable previous") << "abc" << "40" << "40";
    }
    void previousSalePlusPayable()
    {
        QFETCH(QString, previous);
        QFETCH(QString, payable);
        QFETCH(QString, shown);
        QCOMPARE(previousPlusCurrent(previous, payable), shown);
    }
};

TARVAN_TEST(LineRegistrationTest)

} // namespace line_registration_test
} // namespace

#include "line_registration_test.moc"
