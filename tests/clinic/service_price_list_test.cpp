// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/service_price_list.h"
#include "db_fixture.h"
#include "service_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace service_price_list_test {

using namespace tarvan;
using namespace tarvan::clinic;
using namespace tarvan::test::service;
using tarvan::test::DbFixture;

QStringList namesOf(const QList<QSqlRecord> &rows)
{
    QStringList names;
    for (const QSqlRecord &r : rows)
        names << r.value("NAME").toString();
    return names;
}

// Dental rows with every search value, one registered row without them, and rows of
// other groups, one of them a group whose name begins with the dentist's.
void fillPriceList()
{
    addPrice(Dentist, QStringLiteral(u"جرم گيري"), 20000, 40000, QStringLiteral("123"), 25,
             {QStringLiteral("18"), QStringLiteral(u"بالا"), QStringLiteral(u"چپ"), QStringLiteral(u"جرم")});
    addPrice(Dentist, QStringLiteral(u"کشيدن جرم"), 30000, 50000, QStringLiteral("45"), {},
             {QStringLiteral("21"), QStringLiteral(u"پايين"), QStringLiteral(u"راست"), QStringLiteral(u"کشي")});
    addPrice(Dentist, QStringLiteral(u"عکس"), 12000, {}, QStringLiteral("129"));
    addPrice(Physio, QStringLiteral(u"جرم فيزيو"), 1000, 2000, QStringLiteral("12"));
    addPrice(Dentist + QStringLiteral(u" اطفال"), QStringLiteral(u"جرم اطفال"), 1000, 2000, QStringLiteral("12"));
}

class ServicePriceListTest : public QObject
{
    Q_OBJECT

private slots:
    void groupListings_data() { test::addEngineRows(); }
    void groupListings()
    {
        DbFixture fixture(test::engineFromData());
        fillPriceList();
        QCOMPARE(namesOf(priceListOfGroup(Dentist)).size(), 3);
        QCOMPARE(namesOf(priceListByGroupPrefix(Dentist)).size(), 4);
        QCOMPARE(namesOf(priceListOfGroup(Physio)), QStringList{QStringLiteral(u"جرم فيزيو")});
        QCOMPARE(priceListColumns().first().column, QStringLiteral("primar"));
        QVERIFY(priceListColumns().first().title.isEmpty());
    }

    void search_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fromStart");
        QTest::addColumn<QStringList>("found");
        const QStringList all{QStringLiteral(u"جرم گيري"), QStringLiteral(u"کشيدن جرم"), QStringLiteral(u"عکس"),
                              QStringLiteral(u"جرم اطفال")};
        for (int engine : {0, 1}) {
            if (engine == 1 && !DbFixture::postgresAvailable())
                continue;
            const char *tag = engine ? "pg " : "sqlite ";
            const auto row = [&](const char *name) -> QTestData & { return QTest::newRow((QByteArray(tag) + name).constData()) << engine; };
            row("all boxes empty, rows without dental values too") << QString() << QString() << QString() << false << all;
            row("name anywhere") << QString() << QString() << QStringLiteral(u"جرم") << false
                                 << QStringList{QStringLiteral(u"جرم گيري"), QStringLiteral(u"کشيدن جرم"),
                                                QStringLiteral(u"جرم اطفال")};
            row("name from the start while the code box changes")
                << QStringLiteral("code") << QString() << QStringLiteral(u"جرم") << true
                << QStringList{QStringLiteral(u"جرم گيري"), QStringLiteral(u"جرم اطفال")};
            row("12 in the code box") << QStringLiteral("code") << QStringLiteral("12") << QString() << true
                                      << QStringList{QStringLiteral(u"جرم گيري"), QStringLiteral(u"عکس"),
                                                     QStringLiteral(u"جرم اطفال")};
            row("12 with a name") << QStringLiteral("code") << QStringLiteral("12") << QStringLiteral(u"جرم") << true
                                  << QStringList{QStringLiteral(u"جرم گيري"), QStringLiteral(u"جرم اطفال")};
            row("insured tariff as its decimal text") << QStringLiteral("insured") << QStringLiteral("20") << QString() << true
                                                      << QStringList{QStringLiteral(u"جرم گيري")};
            row("free tariff") << QStringLiteral("free") << QStringLiteral("5") << QString() << false
                               << QStringList{QStringLiteral(u"کشيدن جرم")};
            row("tooth") << QStringLiteral("tooth") << QStringLiteral("2") << QString() << false
                         << QStringList{QStringLiteral(u"کشيدن جرم")};
            row("jaw") << QStringLiteral("jaw") << QStringLiteral(u"بال") << QString() << false
                       << QStringList{QStringLiteral(u"جرم گيري")};
            row("short key") << QStringLiteral("short") << QStringLiteral(u"کش") << QString() << false
                             << QStringList{QStringLiteral(u"کشيدن جرم")};
            row("a pattern character is no wildcard") << QString() << QString() << QStringLiteral("%") << false
                                                      << QStringList{};
        }
    }
    void search()
    {
        QFETCH(int, engine);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(bool, fromStart);
        QFETCH(QStringList, found);
        DbFixture fixture(engine ? test::Engine::PostgreSQL : test::Engine::SQLite);
        fillPriceList();
        PriceSearch s;
        s.name = name;
        s.nameFromStart = fromStart;
        if (box == QLatin1String("code"))
            s.code = text;
        else if (box == QLatin1String("insured"))
            s.insuredTariff = text;
        else if (box == QLatin1String("free"))
            s.freeTariff = text;
        else if (box == QLatin1String("tooth"))
            s.tooth = text;
        else if (box == QLatin1String("jaw"))
            s.jaw = text;
        else if (box == QLatin1String("short"))
            s.shortKey = text;
        QCOMPARE(namesOf(searchPriceList(Dentist, s)), found);
    }

    void registration_data() { test::addEngineRows(); }
    void registration()
    {
        DbFixture fixture(test::engineFromData());
        fillPriceList();
        NewPriceRow row{QStringLiteral(u"ترميم"), QStringLiteral("70000"), QStringLiteral("K1"), QStringLiteral("77"),
                        {}, {}, Physio};
        QCOMPARE(registerPriceRow(QStringLiteral("22"), Dentist, row), PriceRegistration::NotManager);
        row.insuredTariff = QStringLiteral("7000x");
        QCOMPARE(registerPriceRow(QStringLiteral("1"), Dentist, row), PriceRegistration::TariffNotWhole);
        QCOMPARE(registerPriceRow(QStringLiteral("1"), QString(), row), PriceRegistration::Ignored);
        QCOMPARE(count(QStringLiteral("PPSAYRKALA")), 5);

        // Stored under the group the panel shows, so the window's own group does not list it.
        row.insuredTariff = QStringLiteral("۷۰۰۰۰");
        QCOMPARE(registerPriceRow(QStringLiteral("1"), Dentist, row), PriceRegistration::Registered);
        QVERIFY(!namesOf(priceListOfGroup(Dentist)).contains(row.name));
        const QList<QSqlRecord> physio = priceListOfGroup(Physio);
        QCOMPARE(physio.size(), 2);
        QCOMPARE(physio.last().value("BAHAUONIT").toLongLong(), 70000);
        QCOMPARE(physio.last().value("COD1").toString(), QStringLiteral("K1"));
        QCOMPARE(physio.last().value("COD2").toString(), QStringLiteral("77"));
        QVERIFY(physio.last().value("COD3").isNull());
        QVERIFY(physio.last().value("b1").isNull());
    }

    void gridEdits_data() { test::addEngineRows(); }
    void gridEdits()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 key = addPrice(Dentist, QStringLiteral(u"عکس"), 12000, {});
        updatePriceRow(key, QStringLiteral(u"عکس پانو"), QStringLiteral("15000"), QStringLiteral("20000"),
                       QStringLiteral("9"));
        const QSqlRecord r = priceListOfGroup(Dentist).first();
        QCOMPARE(r.value("NAME").toString(), QStringLiteral(u"عکس پانو"));
        QCOMPARE(r.value("b1").toLongLong(), 20000);
        QVERIFY_THROWS_EXCEPTION(db::DbError, updatePriceRow(key, QString(), QStringLiteral("1"), {}, {}));
        QVERIFY_THROWS_EXCEPTION(db::DbError, updatePriceRow(key, QStringLiteral("x"), QStringLiteral("1a"), {}, {}));
        deletePriceRow(key);
        QCOMPARE(count(QStringLiteral("PPSAYRKALA")), 0);
    }

    void recompute_data() { test::addEngineRows(); }
    void recompute()
    {
        DbFixture fixture(test::engineFromData());
        fillPriceList();
        const auto tariffs = [] {
            QList<qint64> t;
            for (const QSqlRecord &r : priceListOfGroup(Dentist))
                t << r.value("BAHAUONIT").toLongLong();
            return t;
        };
        QCOMPARE(recomputeTariffs(Dentist, QString()), Recompute::Ignored);
        QCOMPARE(recomputeTariffs(Dentist, QStringLiteral("10a")), Recompute::UnitValueNotWhole);
        QCOMPARE(tariffs(), (QList<qint64>{20000, 30000, 12000}));
        addPrice(Dentist, QStringLiteral(u"بزرگ"), 1, 1, {}, qint64(1) << 40);
        QCOMPARE(recomputeTariffs(Dentist, QStringLiteral("100000000")), Recompute::TooLarge);
        QCOMPARE(tariffs(), (QList<qint64>{20000, 30000, 12000, 1}));
        db::exec(QStringLiteral("DELETE FROM \"PPSAYRKALA\" WHERE \"NAME\" = ?"), {QStringLiteral(u"بزرگ")});

        failOn(QStringLiteral("PPSAYRKALA"), QStringLiteral("UPDATE"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, recomputeTariffs(Dentist, QStringLiteral("1000")));
        QCOMPARE(tariffs(), (QList<qint64>{20000, 30000, 12000}));
        db::exec(QStringLiteral("DROP TRIGGER fail_PPSAYRKALA") +
                 (fixture.engine() == test::Engine::PostgreSQL ? QStringLiteral(" ON \"PPSAYRKALA\"") : QString()));

        QCOMPARE(recomputeTariffs(Dentist, QStringLiteral("1000")), Recompute::Done);
        // Coefficient 25 at unit value 1000; the rows without a coefficient keep their tariff.
        QCOMPARE(tariffs(), (QList<qint64>{25000, 30000, 12000}));
    }
};

TARVAN_TEST(ServicePriceListTest)

} // namespace service_price_list_test
} // namespace

#include "service_price_list_test.moc"
