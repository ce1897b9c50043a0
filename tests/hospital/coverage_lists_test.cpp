// SPDX-License-Identifier: GPL-3.0-or-later
// The contracted insurers and their coverage lists without the window, on both engines: the
// insurer's name as key, registration with its refusals and its race between workstations,
// the item filters, the review's order, price and delete.
#include "catalogue/item_search.h"
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/coverage_lists.h"
#include "sheet_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace coverage_lists_test {

using namespace tarvan;
using namespace tarvan::hospital;
using tarvan::test::DbFixture;
using namespace tarvan::test::sheets;

const QString Iran = QStringLiteral(u"بيمه ايران");
const QString Asia = QStringLiteral(u"بيمه آسيا");

QStringList insurers()
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NUMEBE\" FROM \"ABEMEH\" ORDER BY \"NUMEBE\""));
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QStringList listed(const catalogue::Search &search)
{
    QStringList names;
    if (search.kind != catalogue::Search::Kind::Query)
        return names;
    QSqlQuery q = db::exec(search.sql, search.params);
    while (q.next())
        names << q.value(QStringLiteral("NAME1")).toString();
    names.sort();
    return names;
}

// A workstation registering the item for the insurer, outside coverage with even indexes
// and inside with odd ones. Arguments: the item, the insurer, then the child's index.
int registerElsewhere(const QStringList &args)
{
    try {
        test::connectChild(args);
        const qint64 item = args.value(args.size() - 3).toLongLong();
        const QString insurer = args.value(args.size() - 2);
        const bool even = args.last().toInt() % 2 == 0;
        const RegisterOutcome r = registerCoverage(item, insurer, even ? OutsideCoverage : InsideCoverage, QString());
        db::Database::close();
        return r == RegisterOutcome::Registered ? 0 : (r == RegisterOutcome::AlreadyListed ? 2 : 3);
    } catch (const std::exception &e) {
        qWarning("registration failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("register-coverage", registerElsewhere)

class HospitalCoverageListsTest : public QObject
{
    Q_OBJECT

private slots:
    // A name is the insurer's key: a new or renamed insurer of a listed name is refused and
    // the list keeps what it held; an insurer with coverage rows is kept as it is until
    // its last row is gone.
    void insurerNames_data() { test::addEngineRows(); }
    void insurerNames()
    {
        DbFixture fixture(test::engineFromData());
        QCOMPARE(addInsurer(Iran), InsurerOutcome::Done);
        QCOMPARE(addInsurer(QStringLiteral(u"  بیمه آسیا ")), InsurerOutcome::Done); // folded, trimmed
        QCOMPARE(insurers(), (QStringList{Asia, Iran}));
        QCOMPARE(addInsurer(Iran), InsurerOutcome::Taken);
        QCOMPARE(addInsurer(QStringLiteral("  ")), InsurerOutcome::Empty);
        QCOMPARE(renameInsurer(Asia, Iran), InsurerOutcome::Taken);
        QCOMPARE(renameInsurer(Asia, QString()), InsurerOutcome::Empty);
        QCOMPARE(insurers(), (QStringList{Asia, Iran}));
        QVERIFY(!insurerMessage(InsurerOutcome::Taken).isEmpty());

        const qint64 alpha = item(QStringLiteral("Alpha"));
        QCOMPARE(registerCoverage(alpha, Iran, OutsideCoverage, QString()), RegisterOutcome::Registered);
        QVERIFY(insurerHasCoverageRows(Iran));
        QCOMPARE(renameInsurer(Iran, QStringLiteral("Dana")), InsurerOutcome::InUse);
        QCOMPARE(deleteInsurer(Iran), InsurerOutcome::InUse);
        QCOMPARE(insurers(), (QStringList{Asia, Iran}));
        deleteCoverageRow(coverageRows(Iran).first().key);
        QVERIFY(!insurerHasCoverageRows(Iran));
        QCOMPARE(renameInsurer(Iran, QStringLiteral("Dana")), InsurerOutcome::Done);
        QCOMPARE(deleteInsurer(QStringLiteral("Dana")), InsurerOutcome::Done);
        QCOMPARE(insurers(), (QStringList{Asia}));
    }

    // Registration: the item's names copied with "-" for an empty one, the price as typed
    // or 0, one row per item and insurer whichever button, and refusals that write nothing.
    void registration_data() { test::addEngineRows(); }
    void registration()
    {
        DbFixture fixture(test::engineFromData());
        addInsurer(Iran);
        addInsurer(Asia);
        const qint64 alpha = item(QStringLiteral("Alpha"), {{QStringLiteral("NAME2"), QString::fromLatin1("")}, {QStringLiteral("COD2"), QStringLiteral("77")}});
        const qint64 beta = item(QStringLiteral("Beta"));

        QCOMPARE(registerCoverage(alpha, Iran, OutsideCoverage, QString()), RegisterOutcome::Registered);
        QCOMPARE(registerCoverage(alpha, Iran, InsideCoverage, QStringLiteral("500")), RegisterOutcome::AlreadyListed);
        QCOMPARE(registerCoverage(alpha, Asia, InsideCoverage, QStringLiteral(" ۱۲۰۰ ")), RegisterOutcome::Registered);
        const struct {
            std::optional<qint64> item;
            QString insurer, price;
            RegisterOutcome outcome;
        } refused[] = {
            {beta, Iran, QStringLiteral("12a"), RegisterOutcome::PriceNotWhole},
            {beta, Iran, QStringLiteral("-5"), RegisterOutcome::PriceNotWhole},
            {beta, Iran, QStringLiteral("1.5"), RegisterOutcome::PriceNotWhole},
            {beta, QString(), QString(), RegisterOutcome::NoInsurer},
            {std::nullopt, Iran, QString(), RegisterOutcome::NoItem},
            {qint64(999999), Iran, QString(), RegisterOutcome::NoItem},
        };
        for (const auto &r : refused)
            QCOMPARE(registerCoverage(r.item, r.insurer, OutsideCoverage, r.price), r.outcome);
        QCOMPARE(count("AKHARG"), qint64(2));

        const QList<CoverageRow> iran = coverageRows(Iran);
        QCOMPARE(iran.size(), 1);
        QCOMPARE(iran.first().cod1, alpha);
        QCOMPARE(iran.first().cod2, QStringLiteral("77"));
        QCOMPARE(iran.first().name1, QStringLiteral("Alpha"));
        QCOMPARE(iran.first().name2, QStringLiteral("-"));
        QCOMPARE(iran.first().kharej, QStringLiteral("KH"));
        QCOMPARE(iran.first().sal, Rials(0));
        QCOMPARE(coverageRows(Asia).first().sal, Rials(1200));
        QCOMPARE(coverageRows(Asia).first().kharej, QStringLiteral("-"));
    }

    // Two workstations registering the same item for one insurer at once, one with each
    // mark: one row, and the other is told it is listed already.
    void concurrentRegistration_data() { test::addEngineRows(); }
    void concurrentRegistration()
    {
        DbFixture fixture(test::engineFromData());
        addInsurer(Iran);
        const qint64 alpha = item(QStringLiteral("Alpha"));
        const QList<int> codes = test::runChildren(QStringLiteral("register-coverage"),
                                                   fixture.childArguments() << QString::number(alpha) << Iran, 4);
        QCOMPARE(codes.count(0), 1);
        QCOMPARE(codes.count(2), 3);
        QCOMPARE(count("AKHARG"), qint64(1));
    }

    // The review lists an insurer's rows by brand name; a price is changed in place when
    // whole, and refused otherwise.
    void review_data() { test::addEngineRows(); }
    void review()
    {
        DbFixture fixture(test::engineFromData());
        addInsurer(Iran);
        addInsurer(Asia);
        const qint64 zeta = item(QStringLiteral("Zeta"));
        const qint64 alpha = item(QStringLiteral("Alpha"));
        const qint64 mid = item(QStringLiteral("Mid"));
        registerCoverage(zeta, Iran, OutsideCoverage, QString());
        registerCoverage(alpha, Iran, InsideCoverage, QString());
        registerCoverage(mid, Iran, OutsideCoverage, QString());
        registerCoverage(mid, Asia, OutsideCoverage, QString());
        QList<CoverageRow> rows = coverageRows(Iran);
        QStringList names;
        for (const CoverageRow &r : rows)
            names << r.name1;
        QCOMPARE(names, (QStringList{QStringLiteral("Alpha"), QStringLiteral("Mid"), QStringLiteral("Zeta")}));

        QVERIFY(setContractedPrice(rows.at(1).key, QStringLiteral("4500")));
        for (const char *bad : {"12a", "", "4.5", "-1"})
            QVERIFY2(!setContractedPrice(rows.at(1).key, QString::fromLatin1(bad)), bad);
        QCOMPARE(coverageRows(Iran).at(1).sal, Rials(4500));
        QCOMPARE(coverageRows(Asia).first().sal, Rials(0));
        deleteCoverageRow(rows.at(0).key);
        QCOMPARE(coverageRows(Iran).size(), 2);
    }

    // The item filters are prefixes, with "%" and "_" as themselves; after a registration
    // every item is listed, usable or not.
    void itemFilters()
    {
        DbFixture fixture;
        item(QStringLiteral("Alpha"), {{QStringLiteral("USABLE"), QStringLiteral(u"دارد")}});
        item(QStringLiteral("Al_x"), {{QStringLiteral("USABLE"), QStringLiteral(u"دارد")}});
        item(QStringLiteral("Beta"), {{QStringLiteral("USABLE"), QStringLiteral(u"ندارد")}});
        CoverageItemFilter f;
        f.usable = QStringLiteral(u"دارد");
        QCOMPARE(listed(coverageItemSearch(f)), (QStringList{QStringLiteral("Al_x"), QStringLiteral("Alpha")}));
        f.name1 = QStringLiteral("Al_");
        QCOMPARE(listed(coverageItemSearch(f)), (QStringList{QStringLiteral("Al_x")}));
        f.name1 = QStringLiteral("%");
        QCOMPARE(listed(coverageItemSearch(f)), QStringList());
        f.everyItem = true;
        QCOMPARE(listed(coverageItemSearch(f)).size(), 3);
    }
};

TARVAN_TEST(HospitalCoverageListsTest)

} // namespace coverage_lists_test
} // namespace

#include "coverage_lists_test.moc"
