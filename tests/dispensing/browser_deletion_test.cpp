// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/prescription_deletion.h"

#include "db/database.h"
#include "db/quantity.h"
#include "db/stock_document_posting.h"
#include "insurers/coverage_decision.h"
#include "dispensing/prescription_save.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace browser_deletion_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using tarvan::test::DbFixture;

const QString Operator = QStringLiteral("SMITH JOHN");
const QString Deleter = QStringLiteral("KARIMI SARA");
const QString Today = QStringLiteral("1403/02/15");
const QString ReturnPlan = QStringLiteral(u"مرجوعي30");

// An item with 10 in store 1 (SUPSTO 10), 5 in the pharmacy and 3 in sub-pharmacy 1.
qint64 stockedItem(const QString &name)
{
    return test::stockedItem(name, {.store1 = 10, .pharmacy = 5, .subPharmacy1 = 3});
}

QString counters(qint64 item)
{
    const db::StockCounters c = db::StockDocumentPosting().counters(item);
    QStringList parts;
    for (const char *column : {"SUPSTO", "SUPDRU", "STODRU", "DRTOTA", "SUPPLY"})
        parts << c.value(QString::fromLatin1(column)).toDisplayString();
    return parts.join(QLatin1Char(' '));
}

// A saved header as a save writes it; `moved` NULL for a header saved before that was kept.
void insertHeader(qint64 number, const QString &saleType, const QVariant &moved, const QString &date = Today)
{
    db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"SAATSA\", \"TARIK1\", \"NUMEOP\", "
                            "\"NOEFRO\", \"NUMEBK\", \"NUMEBB\", \"NUMBEM\", \"NUMSAF\", \"AKHTEP\", \"NUNZAM\", \"NUMEPZ\", "
                            "\"NUMEPB\", \"TAKHAS\", \"JAMBAH\", \"SAHMBE\", \"SAHMSA\", \"GHABEL\", \"AKHTEL\", \"HAGHFA\", "
                            "\"TAKHFI\", \"JAMTOT\", \"MAAZAD\", \"JAMBEM\", \"DRYFT\", \"KASRMOJODI\", \"ROWVER\") "
                            "VALUES (?, ?, ?, '10:20:30', ?, ?, ?, 'ALI', 'REZAEI', '0012345679', 4, NULL, 'M-12345', "
                            "'DR X', 'GP', 'GEN', 6000, 540, 4860, 15540, 600, 15000, 0, 21000, 0, 5400, '-', ?, 1)"),
             {number, number, date, QString(date).remove(QLatin1Char('/')), Operator, saleType, moved});
}

void insertLine(qint64 number, int radef, qint64 item, const QString &quantity,
                const QString &similar = QStringLiteral("-"))
{
    db::exec(QStringLiteral("INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"MOSHAB\") "
                            "VALUES (?, ?, ?, 'ITEM', ?, ?)"),
             {number, radef, item, quantity, similar});
}

DeletionRequest request(qint64 number)
{
    DeletionRequest r;
    r.number = number;
    r.operatorKey = Operator;
    r.operatorName = Deleter;
    r.today = QStringLiteral("1403/02/16");
    r.time = QStringLiteral("11:12:13");
    return r;
}

// Every table the deletion may touch, as one text, to show that a refusal changed nothing.
QString snapshot(const QList<qint64> &items)
{
    QStringList parts;
    for (qint64 item : items)
        parts << counters(item);
    for (const char *table : {"C2", "C22", "ZC2", "C", "PDARMANGAH"})
        parts << QStringLiteral("%1:%2").arg(QString::fromLatin1(table)).arg(test::rowCount(QString::fromLatin1(table)));
    return parts.join(QStringLiteral(" | "));
}

// Saves a prescription of `quantity` of `item` through the ordinary save, for `key`.
qint64 savedSale(const QString &key, qint64 item, const QString &quantity, const QString &saleType = QStringLiteral("OTC"))
{
    db::exec(QStringLiteral("INSERT INTO \"C\" (\"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"MOSHAB\", \"NOEFRO\", "
                            "\"OPRATO\", \"ARTICL\") VALUES (1, ?, 'ITEM', ?, '-', ?, ?, '-')"),
             {item, quantity, saleType, key});
    NewSaveRequest r;
    r.operatorKey = key;
    r.header.date = Today;
    r.header.time = QStringLiteral("10:00:00");
    r.header.compactDate = QStringLiteral("14030215");
    r.header.saleType = saleType;
    r.header.payable = Rials(1000);
    const SaveResult s = saveNewPrescription(r);
    if (s.outcome != SaveOutcome::Saved)
        qWarning("save failed: %s", qPrintable(s.message));
    return s.outcome == SaveOutcome::Saved ? s.number : 0;
}

// A workstation deleting prescriptions 1..n one after the other; exits with how many it
// deleted itself.
int deletePrescriptions(const QStringList &args)
{
    try {
        test::connectChild(args);
        const int n = args.at(2).toInt();
        int deleted = 0;
        for (int number = 1; number <= n; ++number) {
            DeletionRequest r = request(number);
            r.operatorKey = QStringLiteral("WS %1").arg(QCoreApplication::applicationPid());
            const DeletionResult d = deletePrescription(r);
            if (d.deleted)
                ++deleted;
            else if (d.message != QStringLiteral("اين نسخه در ايستگاه ديگري حذف شده است.")) {
                qWarning("deletion failed: %s", qPrintable(d.message));
                return 200;
            }
        }
        db::Database::close();
        return deleted;
    } catch (const std::exception &e) {
        qWarning("workstation failed: %s", e.what());
        return 201;
    }
}
TARVAN_CHILD("delete-prescriptions", deletePrescriptions)

// Even-numbered workstations delete prescriptions 1..n, odd ones sell `sales` packs of the
// item, one per prescription. Exits 0 when all went.
constexpr int SalesEach = 10;
int deleteWhileSelling(const QStringList &args)
{
    try {
        test::connectChild(args);
        const int n = args.at(2).toInt();
        const qint64 item = args.at(3).toLongLong();
        const int index = args.at(4).toInt();
        const QString key = QStringLiteral("WS %1").arg(QCoreApplication::applicationPid());
        if (index % 2 == 0) {
            for (int number = 1; number <= n; ++number) {
                DeletionRequest r = request(number);
                r.operatorKey = key;
                const DeletionResult d = deletePrescription(r);
                if (!d.deleted && d.message != QStringLiteral("اين نسخه در ايستگاه ديگري حذف شده است.")) {
                    qWarning("deletion failed: %s", qPrintable(d.message));
                    return 2;
                }
            }
        } else {
            for (int i = 0; i < SalesEach; ++i)
                if (savedSale(key, item, QStringLiteral("1")) == 0)
                    return 3;
        }
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("workstation failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("delete-while-selling", deleteWhileSelling)

class BrowserDeletionTest : public QObject
{
    Q_OBJECT

private slots:
    // Stock comes back on the pharmacy counter with the totals, in the direction the save
    // took it, and only where the save took it.
    void givesBackWhatTheSaveTook_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("saleType");
        QTest::addColumn<QVariant>("moved");
        QTest::addColumn<bool>("stockKeeping");
        QTest::addColumn<QString>("similar");
        QTest::addColumn<QString>("after"); // SUPSTO SUPDRU STODRU DRTOTA SUPPLY
        const QVariant yes = 1;
        const QVariant no = 0;
        const QVariant unknown = QVariant(QMetaType::fromType<int>());
        const QString same = QStringLiteral("10 5 15 3 18");
        struct Case { const char *name; QString saleType; QVariant moved; bool keeping; QString similar; QString after; };
        const QList<Case> cases{
            {"sale", QStringLiteral("OTC"), yes, true, QStringLiteral("-"), QStringLiteral("10 7 17 3 20")},
            {"return plan", ReturnPlan, yes, true, QStringLiteral("-"), QStringLiteral("10 3 13 3 16")},
            {"similar drug", QStringLiteral("OTC"), yes, true, coverage_texts::SimilarDrug, same},
            {"save moved nothing", QStringLiteral("OTC"), no, true, QStringLiteral("-"), same},
            // The save moved stock under NIS: it comes back although the sale type says NIS.
            {"NIS that moved", QStringLiteral("NIS"), yes, false, QStringLiteral("-"), QStringLiteral("10 7 17 3 20")},
            {"old header, switch on", QStringLiteral("OTC"), unknown, true, QStringLiteral("-"), QStringLiteral("10 7 17 3 20")},
            {"old header, switch off", QStringLiteral("OTC"), unknown, false, QStringLiteral("-"), same},
            {"old header, NIS", QStringLiteral("NIS"), unknown, true, QStringLiteral("-"), same},
        };
        for (const Case &c : cases)
            for (const QString &engine : {QStringLiteral("SQLite"), QStringLiteral("PostgreSQL")}) {
                if (engine == QStringLiteral("PostgreSQL") && !DbFixture::postgresAvailable())
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QString::fromLatin1(c.name), engine)))
                    << int(engine == QStringLiteral("SQLite") ? test::Engine::SQLite : test::Engine::PostgreSQL)
                    << c.saleType << c.moved << c.keeping << c.similar << c.after;
            }
    }
    void givesBackWhatTheSaveTook()
    {
        QFETCH(QString, saleType);
        QFETCH(QVariant, moved);
        QFETCH(bool, stockKeeping);
        QFETCH(QString, similar);
        QFETCH(QString, after);
        DbFixture fixture(test::engineFromData());
        const qint64 item = stockedItem(QStringLiteral("A"));
        insertHeader(7, saleType, moved);
        insertLine(7, 1, item, QStringLiteral("2"), similar);
        DeletionRequest r = request(7);
        r.stockKeeping = stockKeeping;
        const DeletionResult d = deletePrescription(r);
        QVERIFY2(d.deleted, qPrintable(d.message));
        QCOMPARE(counters(item), after);
        QCOMPARE(test::rowCount(QStringLiteral("C2")), 0);
        QCOMPARE(test::rowCount(QStringLiteral("C22")), 0);
        QCOMPARE(test::rowCount(QStringLiteral("ZC2")), 1);
    }

    // Two lines of one item give back both quantities; other prescriptions, their lines and
    // other operators' working lines stay; this operator's working lines go.
    void twoLinesOfOneItemAndWhatStays_data() { test::addEngineRows(); }
    void twoLinesOfOneItemAndWhatStays()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 item = stockedItem(QStringLiteral("A"));
        const qint64 other = stockedItem(QStringLiteral("B"));
        insertHeader(7, QStringLiteral("OTC"), 1);
        insertLine(7, 1, item, QStringLiteral("1"));
        insertLine(7, 2, other, QStringLiteral("0.5"));
        insertLine(7, 3, item, QStringLiteral("2"));
        insertHeader(8, QStringLiteral("OTC"), 1);
        insertLine(8, 1, item, QStringLiteral("4"));
        for (const QString &op : {Operator, QStringLiteral("DOE JANE")})
            db::exec(QStringLiteral("INSERT INTO \"C\" (\"RADEF\", \"OPRATO\", \"NAME1\") VALUES (1, ?, 'X')"), {op});
        const DeletionResult d = deletePrescription(request(7));
        QVERIFY2(d.deleted, qPrintable(d.message));
        QVERIFY(d.stockGivenBack);
        QCOMPARE(counters(item), QStringLiteral("10 8 18 3 21"));
        QCOMPARE(counters(other), QStringLiteral("10 5.50 15.50 3 18.50"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"NUMFA\" FROM \"C2\"")).toLongLong(), 8);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C22\" WHERE \"NUMFA\" = 8")).toInt(), 1);
        QCOMPARE(test::rowCount(QStringLiteral("C22")), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"OPRATO\" FROM \"C\"")).toString(), QStringLiteral("DOE JANE"));
        QCOMPARE(test::rowCount(QStringLiteral("C")), 1);
    }

    // A save and its deletion leave the stock as it was, for a sale and for a return.
    void saveThenDeleteRestoresStock_data()
    {
        test::addEngineRows();
    }
    void saveThenDeleteRestoresStock()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 item = stockedItem(QStringLiteral("A"));
        const QString before = counters(item);
        for (const QString &saleType : {QStringLiteral("OTC"), ReturnPlan}) {
            const qint64 number = savedSale(Operator, item, QStringLiteral("2"), saleType);
            QVERIFY(number > 0);
            QVERIFY(counters(item) != before);
            const DeletionResult d = deletePrescription(request(number));
            QVERIFY2(d.deleted, qPrintable(d.message));
            QCOMPARE(counters(item), before);
        }
        QCOMPARE(test::rowCount(QStringLiteral("ZC2")), 2);
    }

    // The archive row holds the header as stored when it was deleted, column by column, also
    // when another workstation changed it after the browser listed it.
    void archiveRowColumnByColumn_data() { test::addEngineRows(); }
    void archiveRowColumnByColumn()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 item = stockedItem(QStringLiteral("A"));
        insertHeader(7, QStringLiteral("OTC"), 1, QStringLiteral("1403/02/09"));
        insertLine(7, 1, item, QStringLiteral("1"));
        // Changed elsewhere after it was listed.
        db::exec(QStringLiteral("UPDATE \"C2\" SET \"GHABEL\" = 777, \"NUMEBB\" = 'KAZEMI' WHERE \"NUMFA\" = 7"));
        QVERIFY(deletePrescription(request(7)).deleted);
        QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM \"ZC2\""));
        QVERIFY(q.next());
        const QSqlRecord row = q.record();
        const QList<std::pair<const char *, const char *>> expected{
            {"TARIKS", "1403/02/09"}, {"SAATSA", "10:20:30"}, {"NUMEOP", "SMITH JOHN"}, {"SHOMAR", "7"},
            {"NOEFRO", "OTC"}, {"NUMEBK", "ALI"}, {"NUMEBB", "KAZEMI"}, {"NUMBEM", "0012345679"}, {"NUMSAF", "4"},
            {"AKHTEP", nullptr}, {"NUNZAM", "M-12345"}, {"NUMEPZ", "DR X"}, {"NUMEPB", "GP"}, {"TAKHAS", "GEN"},
            {"JAMBAH", "6000"}, {"SAHMBE", "540"}, {"SAHMSA", "4860"}, {"GHABEL", "777"}, {"AKHTEL", "600"},
            {"HAGHFA", "15000"}, {"TAKHFI", "0"}, {"JAMTOT", "21000"}, {"MAAZAD", "0"}, {"JAMBEM", "5400"},
            {"TARIK1", "14030209"}, {"OPRATO", "KARIMI SARA"}, {"SAATSV", "11:12:13"}, {"TARIKV", "1403/02/16"},
        };
        for (const auto &[column, value] : expected) {
            const QVariant actual = row.value(QString::fromLatin1(column));
            if (!value)
                QVERIFY2(actual.isNull(), column);
            else
                QCOMPARE(actual.toString(), QString::fromUtf8(value));
        }
        QVERIFY(!q.next());
    }

    // The clinic's reception row of the prescription goes only in the direct-reception mode,
    // and then only the first one.
    void receptionRowInDirectReceptionOnly_data()
    {
        test::addEngineRows();
    }
    void receptionRowInDirectReceptionOnly()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 item = stockedItem(QStringLiteral("A"));
        for (const char *shomar : {"7", "7", "8"})
            db::exec(QStringLiteral("INSERT INTO \"PDARMANGAH\" (\"SHOMAR\", \"MABLAG\") VALUES (?, 1)"), {QString::fromLatin1(shomar)});
        const qint64 first = db::scalar(QStringLiteral("SELECT MIN(\"PRIM\") FROM \"PDARMANGAH\"")).toLongLong();
        for (qint64 n : {7, 8}) {
            insertHeader(n, QStringLiteral("OTC"), 1);
            insertLine(n, 1, item, QStringLiteral("1"));
        }
        QVERIFY(deletePrescription(request(8)).deleted);
        QCOMPARE(test::rowCount(QStringLiteral("PDARMANGAH")), 3);
        DeletionRequest r = request(7);
        r.directReception = true;
        QVERIFY(deletePrescription(r).deleted);
        QCOMPARE(test::rowCount(QStringLiteral("PDARMANGAH")), 2);
        QVERIFY(!db::scalar(QStringLiteral("SELECT 1 FROM \"PDARMANGAH\" WHERE \"PRIM\" = ?"), {first}).isValid());
    }

    // Refusals change nothing anywhere: a line giving stock back whose item is missing, a
    // prescription deleted meanwhile, and a failure after the stock moved. A missing item on a similar-drug line does not stop the deletion.
    void refusalsChangeNothing_data() { test::addEngineRows(); }
    void refusalsChangeNothing()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 item = stockedItem(QStringLiteral("A"));
        const qint64 similarItem = stockedItem(QStringLiteral("B"));
        const qint64 missing = 999999;
        db::exec(QStringLiteral("INSERT INTO \"C\" (\"RADEF\", \"OPRATO\", \"NAME1\") VALUES (1, ?, 'X')"), {Operator});
        db::exec(QStringLiteral("INSERT INTO \"PDARMANGAH\" (\"SHOMAR\") VALUES ('1')"));
        insertHeader(1, QStringLiteral("OTC"), 1);
        insertLine(1, 1, item, QStringLiteral("2"));
        insertLine(1, 2, missing, QStringLiteral("1"));
        insertHeader(2, QStringLiteral("OTC"), 1);
        insertLine(2, 1, item, QStringLiteral("2"));
        insertLine(2, 2, similarItem, QStringLiteral("1"), coverage_texts::SimilarDrug);
        const QString before = snapshot({item, similarItem});

        DeletionRequest r = request(1);
        r.directReception = true;
        DeletionResult d = deletePrescription(r);
        QVERIFY(!d.deleted);
        QVERIFY2(d.message.contains(QString::number(missing)), qPrintable(d.message));
        QCOMPARE(snapshot({item, similarItem}), before);
        d = deletePrescription(request(3));
        QVERIFY(!d.deleted);
        QCOMPARE(d.message, QStringLiteral("اين نسخه در ايستگاه ديگري حذف شده است."));
        QCOMPARE(snapshot({item, similarItem}), before);

        // The last step fails: everything before it is rolled back and the user is told.
        db::exec(QStringLiteral("UPDATE \"C22\" SET \"COD1\" = ? WHERE \"COD1\" = ?"), {item, missing});
        const QString ready = snapshot({item, similarItem});
        db::exec(QStringLiteral("ALTER TABLE \"C\" RENAME TO \"C_AWAY\""));
        d = deletePrescription(r);
        QVERIFY(!d.deleted);
        QVERIFY2(d.message.startsWith(QStringLiteral("نسخه حذف نشد")), qPrintable(d.message));
        db::exec(QStringLiteral("ALTER TABLE \"C_AWAY\" RENAME TO \"C\""));
        QCOMPARE(snapshot({item, similarItem}), ready);

        // A similar-drug line of a missing item gives nothing back and does not stop it.
        db::exec(QStringLiteral("UPDATE \"C22\" SET \"COD1\" = ? WHERE \"NUMFA\" = 2 AND \"RADEF\" = 2"), {missing});
        d = deletePrescription(request(2));
        QVERIFY2(d.deleted, qPrintable(d.message));
        QCOMPARE(counters(item), QStringLiteral("10 7 17 3 20"));
    }

    // Two workstations deleting the same prescriptions: each is deleted once, its stock given
    // back once and archived once.
    void twoWorkstationsDeleteTheSame_data() { test::addEngineRows(); }
    void twoWorkstationsDeleteTheSame()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 item = stockedItem(QStringLiteral("A"));
        constexpr int Prescriptions = 20;
        for (int n = 1; n <= Prescriptions; ++n) {
            insertHeader(n, QStringLiteral("OTC"), 1);
            insertLine(n, 1, item, QStringLiteral("1"));
        }
        const QList<int> codes = test::runChildren(QStringLiteral("delete-prescriptions"),
                                                   fixture.childArguments() + QStringList{QString::number(Prescriptions)}, 2);
        QCOMPARE(codes.size(), 2);
        QVERIFY2(codes.at(0) <= Prescriptions && codes.at(1) <= Prescriptions, qPrintable(QString::number(codes.at(0))));
        QCOMPARE(codes.at(0) + codes.at(1), Prescriptions);
        QCOMPARE(test::rowCount(QStringLiteral("C2")), 0);
        QCOMPARE(test::rowCount(QStringLiteral("C22")), 0);
        QCOMPARE(test::rowCount(QStringLiteral("ZC2")), Prescriptions);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(DISTINCT \"SHOMAR\") FROM \"ZC2\"")).toInt(), Prescriptions);
        QCOMPARE(counters(item), QStringLiteral("10 25 35 3 38"));
    }

    // Deletions racing sales of the same item: no move is lost.
    void deletionsRaceSales_data() { test::addEngineRows(); }
    void deletionsRaceSales()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 item = stockedItem(QStringLiteral("A"));
        db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPDRU\" = 100, \"STODRU\" = 110, \"SUPPLY\" = 113 WHERE \"COD1\" = ?"), {item});
        constexpr int Prescriptions = 12;
        for (int n = 1; n <= Prescriptions; ++n)
            QCOMPARE(savedSale(Operator, item, QStringLiteral("2")), qint64(n));
        QCOMPARE(counters(item), QStringLiteral("10 76 86 3 89"));
        constexpr int Workstations = 4;
        const QList<int> codes = test::runChildren(
            QStringLiteral("delete-while-selling"),
            fixture.childArguments() + QStringList{QString::number(Prescriptions), QString::number(item)}, Workstations);
        QCOMPARE(codes, QList<int>(Workstations, 0));
        const int sold = (Workstations / 2) * SalesEach;
        QCOMPARE(test::rowCount(QStringLiteral("ZC2")), Prescriptions);
        QCOMPARE(test::rowCount(QStringLiteral("C2")), sold);
        QCOMPARE(counters(item), QStringLiteral("10 %1 %2 3 %3").arg(100 - sold).arg(110 - sold).arg(113 - sold));
    }
};

TARVAN_TEST(BrowserDeletionTest)

} // namespace browser_deletion_test
} // namespace

#include "browser_deletion_test.moc"
