// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "insurers/coverage_exceptions.h"
#include "insurers/plan_names.h"
#include "test_registry.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace coverage_exceptions_test {

using namespace tarvan;
using namespace tarvan::insurers;
using tarvan::test::DbFixture;

const QString Government = plan_names::ServicesGovernment;
const QString OtherGroups = plan_names::ServicesOtherGroups;
const QString SelfEmployed = plan_names::ServicesSelfEmployed;

struct StoredRow {
    QString cod2, name1, name2, name3, form, doz, kharej, takhas, produc;
    QVariant sale1;
};

QList<StoredRow> rowsOf(qint64 item, const QString &plan)
{
    QList<StoredRow> out;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"COD2\", \"NAME1\", \"NAME2\", \"NAME3\", \"FORM\", \"DOZ\", \"KHAREJ\", "
                                          "\"TAKHAS\", \"PRODUC\", \"SALE1\" FROM \"CKHARG\" WHERE \"COD1\" = ? AND \"NUMEBE\" = ?"),
                           {item, plan});
    while (q.next())
        out << StoredRow{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                         q.value(4).toString(), q.value(5).toString(), q.value(6).toString(), q.value(7).toString(),
                         q.value(8).toString(), q.value(9)};
    return out;
}

int rowCount()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"CKHARG\"")).toInt();
}

// An item with the optional code and the generic and Persian names left empty.
qint64 bareItem(const QString &name)
{
    const qint64 key = test::insertItem(name);
    db::exec(QStringLiteral("UPDATE \"D\" SET \"COD2\" = '', \"NAME2\" = 'AMOXICILLIN', \"NAME3\" = '' WHERE \"COD1\" = ?"), {key});
    return key;
}

CommitmentTerms terms(std::optional<qint64> price, const QString &condition, const QString &share = {})
{
    return CommitmentTerms{price, condition, share};
}

template <typename ListModel>
QList<qint64> itemsListed(const ListModel &model)
{
    QList<qint64> out;
    for (int r = 0; r < model.rowCount(); ++r)
        out << model.record(r).value(QStringLiteral("COD1")).toLongLong();
    return out;
}

// A workstation registering one item for one plan, as fast as it can.
int registerOne(const QStringList &args)
{
    try {
        test::connectChild(args.mid(0, args.size() - 1));
        const qint64 item = args.last().toLongLong();
        registerException(item, Government, ExceptionKind::OutOfCoverage, {});
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("workstation failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("register-exception", registerOne)

class CoverageExceptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void registration_data() { test::addEngineRows(); }
    void registration()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 item = bareItem(QStringLiteral("AMOXI"));

        // Out of coverage: the item's texts copied, "-" for the empty ones, no terms.
        QVERIFY(registerException(item, Government, ExceptionKind::OutOfCoverage, terms(900, QStringLiteral("x"), QStringLiteral("5"))));
        QList<StoredRow> rows = rowsOf(item, Government);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].cod2, QStringLiteral("-"));
        QCOMPARE(rows[0].name1, QStringLiteral("AMOXI"));
        QCOMPARE(rows[0].name2, QStringLiteral("AMOXICILLIN"));
        QCOMPARE(rows[0].name3, QStringLiteral("-"));
        QCOMPARE(rows[0].form, QStringLiteral("TAB"));
        QCOMPARE(rows[0].kharej, OutOfCoverageKind);
        QVERIFY(rows[0].sale1.isNull());
        QVERIFY(rows[0].takhas.isEmpty());
        QVERIFY(rows[0].produc.isEmpty());

        // A second registration for the same plan adds nothing, of either kind.
        QVERIFY(!registerException(item, Government, ExceptionKind::Commitment, terms(500, {})));
        QCOMPARE(rowCount(), 1);

        // A commitment with an empty condition stores "-".
        QVERIFY(registerException(item, SelfEmployed, ExceptionKind::Commitment, terms(12500, {})));
        rows = rowsOf(item, SelfEmployed);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].kharej, CommitmentKind);
        QCOMPARE(rows[0].takhas, CommitmentKind);
        QCOMPARE(rows[0].sale1.toLongLong(), 12500);

        // The group passes over a plan that has the item and leaves its row as it was.
        const QStringList registered = registerForPlans(item, {Government, OtherGroups}, ExceptionKind::Commitment,
                                                        terms(700, plan_names::CommitmentConditions.at(1)));
        QCOMPARE(registered, QStringList{OtherGroups});
        QCOMPARE(rowsOf(item, Government)[0].kharej, OutOfCoverageKind);
        rows = rowsOf(item, OtherGroups);
        QCOMPARE(rows[0].sale1.toLongLong(), 700);
        QCOMPARE(rows[0].takhas, plan_names::CommitmentConditions.at(1));
        QCOMPARE(rowCount(), 3);
    }

    // The typed price is a whole number or nothing, the share a number or nothing.
    void termsAreChecked_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("share");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QString() << QString() << QString();
        QTest::newRow("whole") << QStringLiteral("12000") << QStringLiteral("70") << QString();
        QTest::newRow("Persian digits") << QStringLiteral(u"۱۲۰۰") << QStringLiteral(u"۷۰.۵") << QString();
        QTest::newRow("price fraction") << QStringLiteral("12.5") << QString() << CommitmentPriceRefused;
        QTest::newRow("price letters") << QStringLiteral("12a") << QString() << CommitmentPriceRefused;
        QTest::newRow("price negative") << QStringLiteral("-5") << QString() << CommitmentPriceRefused;
        QTest::newRow("share letters") << QString() << QStringLiteral("abc") << CommitmentShareRefused;
        QTest::newRow("share percent sign") << QString() << QStringLiteral("70%") << CommitmentShareRefused;
    }
    void termsAreChecked()
    {
        QFETCH(QString, price);
        QFETCH(QString, share);
        QFETCH(QString, message);
        const TermsCheck c = checkTerms(price, QStringLiteral("-"), share);
        QCOMPARE(c.message, message);
        QCOMPARE(c.terms.has_value(), message.isEmpty());
        if (c.terms && price == QStringLiteral(u"۱۲۰۰")) {
            QCOMPARE(c.terms->price, std::optional<qint64>(1200));
            QCOMPARE(c.terms->share, QStringLiteral("70.5"));
        }
    }

    // Every box is a prefix of its column, % and _ match themselves, the code box matches the
    // digits an item code starts with, the generic code matches whole.
    void itemSearch_data() { test::addEngineRows(); }
    void itemSearch()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 amoxi = test::insertItem(QStringLiteral("AMOXI 500"), QStringLiteral("CAP"), QStringLiteral("500MG"));
        const qint64 percent = test::insertItem(QStringLiteral("A%B"), QStringLiteral("SYR"), QStringLiteral("5%"));
        const qint64 under = test::insertItem(QStringLiteral("A_C"), QStringLiteral("TAB"), QStringLiteral("10"));
        const qint64 old = test::insertItem(QStringLiteral("AMOXI OLD"), QStringLiteral("CAP"), QStringLiteral("250MG"));
        db::exec(QStringLiteral("UPDATE \"D\" SET \"USABLE\" = 'ندارد' WHERE \"COD1\" = ?"), {old});
        db::exec(QStringLiteral("UPDATE \"D\" SET \"COD5\" = '12345', \"COD2\" = 'X-1', \"NAME3\" = ? WHERE \"COD1\" = ?"),
                 {QStringLiteral(u"آموكسي"), amoxi});
        db::exec(QStringLiteral("UPDATE \"D\" SET \"COD5\" = '123456' WHERE \"COD1\" = ?"), {under});

        CoverageItemList list;
        list.showInUse();
        QCOMPARE(itemsListed(list), (QList<qint64>{amoxi, percent, under}));
        list.showAll();
        QCOMPARE(itemsListed(list), (QList<qint64>{amoxi, percent, under, old}));

        const auto find = [&list](ItemFilter f) {
            list.showFiltered(f);
            return itemsListed(list);
        };
        ItemFilter f;
        f.tradeName = QStringLiteral("amoxi");
        QCOMPARE(find(f), (QList<qint64>{amoxi, old}));
        f.availability = ItemInUse;
        QCOMPARE(find(f), QList<qint64>{amoxi});
        f = {};
        f.tradeName = QStringLiteral("A%");
        QCOMPARE(find(f), QList<qint64>{percent});
        f.tradeName = QStringLiteral("A_");
        QCOMPARE(find(f), QList<qint64>{under});
        f = {};
        f.form = QStringLiteral("CA");
        f.dose = QStringLiteral("500");
        QCOMPARE(find(f), QList<qint64>{amoxi});
        f = {};
        f.optionalCode = QStringLiteral("X-");
        f.persianName = QStringLiteral(u"آموك");
        QCOMPARE(find(f), QList<qint64>{amoxi});
        f = {};
        f.code = QString::number(percent);
        QVERIFY(find(f).contains(percent));
        f.code = QStringLiteral("9%");
        QCOMPARE(find(f), QList<qint64>{});

        list.showGenericCode(QStringLiteral("12345"));
        QCOMPARE(itemsListed(list), QList<qint64>{amoxi});
        QCOMPARE(list.headerData(5, Qt::Horizontal).toString(), QStringLiteral(u"قيمت مصوبه"));
    }

    // The review list by kind and order; changes and deletes touch only the chosen or the
    // ticked insurers.
    void reviewChangesAndDeletes_data() { test::addEngineRows(); }
    void reviewChangesAndDeletes()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 b = test::insertItem(QStringLiteral("BETA"));
        const qint64 a = test::insertItem(QStringLiteral("ALFA"));
        registerException(b, Government, ExceptionKind::OutOfCoverage, {});
        registerException(a, Government, ExceptionKind::Commitment, terms(100, QStringLiteral("-")));
        registerForPlans(a, {OtherGroups, SelfEmployed}, ExceptionKind::Commitment, terms(100, QStringLiteral("-")));

        CoverageExceptionList list;
        list.show(Government);
        QCOMPARE(list.rowCount(), 2);
        QCOMPARE(list.rowAt(0)->item, a); // by trade name
        QVERIFY(!list.outOfCoverage(0));
        QVERIFY(list.outOfCoverage(1));
        list.show(Government, ExceptionFilter::All, true);
        QCOMPARE(list.rowAt(0)->item, b); // by item code
        list.show(Government, ExceptionFilter::OutOfCoverage);
        QCOMPARE(list.rowCount(), 1);
        QCOMPARE(list.rowAt(0)->item, b);
        list.show(Government, ExceptionFilter::Commitments);
        QCOMPARE(list.rowCount(), 1);
        QCOMPARE(list.rowAt(0)->item, a);
        QCOMPARE(list.findItem(QString::number(a)), 0);
        QCOMPARE(list.findItem(QString::number(b)), -1);
        QCOMPARE(list.findItem(QString::number(a) + QLatin1Char('0')), -1);

        // One row.
        const qint64 key = list.rowAt(0)->key;
        updateException(key, terms(250, plan_names::CommitmentConditions.at(3), QStringLiteral("65")));
        list.show(Government, ExceptionFilter::Commitments);
        QCOMPARE(list.rowAt(0)->price, QStringLiteral("250"));
        QCOMPARE(list.rowAt(0)->condition, plan_names::CommitmentConditions.at(3));
        QCOMPARE(list.rowAt(0)->share, QStringLiteral("65"));
        QCOMPARE(rowsOf(a, OtherGroups)[0].sale1.toLongLong(), 100);

        // The group: only the ticked plans that have the item.
        QCOMPARE(updateForPlans(a, {OtherGroups, plan_names::ArmedForces}, terms(300, {}, QStringLiteral("50"))),
                 QStringList{OtherGroups});
        QCOMPARE(rowsOf(a, OtherGroups)[0].produc, QStringLiteral("50"));
        QCOMPARE(rowsOf(a, SelfEmployed)[0].sale1.toLongLong(), 100);
        QCOMPARE(rowsOf(a, Government)[0].sale1.toLongLong(), 250);

        QCOMPARE(deleteForPlans(a, {Government, SelfEmployed, plan_names::ArmedForces}),
                 (QStringList{Government, SelfEmployed}));
        QCOMPARE(rowsOf(a, OtherGroups).size(), 1);
        list.show(Government);
        QCOMPARE(list.rowCount(), 1);
        deleteException(list.rowAt(0)->key);
        QCOMPARE(rowsOf(b, Government).size(), 0);

        registerException(b, OtherGroups, ExceptionKind::OutOfCoverage, {});
        QCOMPARE(deleteAllOf(OtherGroups), 2);
        QCOMPARE(rowCount(), 0);
    }

    // Two workstations registering one item for one insurer at the same moment leave one row.
    void concurrentRegistrationsLeaveOneRow_data() { test::addEngineRows(); }
    void concurrentRegistrationsLeaveOneRow()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 item = test::insertItem(QStringLiteral("SHARED"));
        QStringList args = fixture.childArguments();
        args << QString::number(item);
        for (int rc : test::runChildren(QStringLiteral("register-exception"), args, 4))
            QCOMPARE(rc, 0);
        QCOMPARE(rowsOf(item, Government).size(), 1);
    }

    void pickerOffersPlansAboveCodeFour()
    {
        DbFixture fixture;
        const QList<std::pair<QString, int>> plans{{QStringLiteral("FIXED"), 4}, {QStringLiteral("OURS"), 5}};
        for (const auto &[name, code] : plans)
            db::exec(QStringLiteral("INSERT INTO \"CNOEFR\" (\"NOF\", \"CODAKH\") VALUES (?, ?)"), {name, code});
        QCOMPARE(pickablePlans(), QStringList{QStringLiteral("OURS")});
    }
};

TARVAN_TEST(CoverageExceptionsTest)

} // namespace coverage_exceptions_test
} // namespace

#include "coverage_exceptions_test.moc"
