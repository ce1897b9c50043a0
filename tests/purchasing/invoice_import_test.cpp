// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "purchasing/invoice_import.h"
#include "shell/report_request.h"
#include "db_fixture.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace invoice_import_test {

using namespace tarvan;
using namespace tarvan::purchasing;
using tarvan::test::DbFixture;

const QString Here = QStringLiteral("PH-1");
const QString Pharmacy = QStringLiteral("داروخانه");

struct FileInvoice {
    QString numfam, shomar, numfa, jamtot;
    QList<QStringList> rows; // RADEF, COD1, NAME1, NAMBER, BUYUNI, BUYTOT
};

// Writes a stand-in for the sending pharmacy's file: FA2 and FA3 with text columns, and a
// column the import does not know.
void writeFile(const QString &path, const QList<FileInvoice> &invoices)
{
    const QString name = QStringLiteral("fixture-file");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE FA2 (NUMFAM TEXT, SHOMAR TEXT, NUMFA TEXT, NUMEOP TEXT, SAAT TEXT, "
                                      "TARIKH TEXT, TARIK1 TEXT, JAMTOT TEXT, NUMEFR TEXT, OPRATO TEXT, EXTRA TEXT)")));
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE FA3 (NUMFA TEXT, RADEF TEXT, COD1 TEXT, NAME1 TEXT, FORM TEXT, DOZ TEXT, "
                                      "NAMBER TEXT, BUYUNI TEXT, BUYTOT TEXT, DATAAN TEXT, TARIKH TEXT, SAAT TEXT)")));
        for (const FileInvoice &f : invoices) {
            q.prepare(QStringLiteral("INSERT INTO FA2 VALUES (?, ?, ?, 'sender op', '11:30:00', '1402/09/01', '14020901', ?, "
                                     "?, 'sender key', 'x')"));
            for (const QVariant &v : QVariantList{f.numfam, f.shomar, f.numfa, f.jamtot,
                                                  QStringLiteral("داروخانه مرکزي ") + f.shomar})
                q.addBindValue(v);
            QVERIFY(q.exec());
            for (const QStringList &r : f.rows) {
                q.prepare(QStringLiteral("INSERT INTO FA3 VALUES (?, ?, ?, ?, 'TAB', '500MG', ?, ?, ?, '14050101', "
                                         "'1402/09/01', '11:30:00')"));
                for (const QVariant &v : QVariantList{f.shomar, r.at(0), r.at(1), r.at(2), r.at(3), r.at(4), r.at(5)})
                    q.addBindValue(v);
                QVERIFY(q.exec());
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QList<FileInvoice> severalPharmacies()
{
    return {
        {Here, "501", "501", "9000", {{"1", "1001", "AMOXI", "3", "1500", "4500"}, {"2", "1002", "CEFIX", "1.5", "", ""}}},
        {QStringLiteral("PH-2"), "502", "502", "100", {{"1", "1001", "OTHER", "1", "100", "100"}}},
        {Here + QLatin1Char(' '), "503", "503", "100", {}},
        {Here, "504", "504", "", {}},
        {Here, "505", "505", "700", {{"1", "1001", "LOCAL", "1", "700", "700"}}},
        {Here, "12a", "12a", "100", {}},
        {Here, "508", "507", "100", {{"1", "1001", "SPLIT", "1", "100", "100"}}},
        {Here, "509", "509", "100", {{"1", "1001", "BADQTY", "x", "100", "100"}}},
    };
}

QList<QVariantMap> snapshot(const char *table)
{
    return reporting::rowsOf(QStringLiteral("SELECT * FROM \"%1\"").arg(QString::fromLatin1(table)));
}

int importOnce(const QStringList &args)
{
    try {
        test::connectChild(args);
        const auto source = sqliteInvoiceFile(args.at(2));
        const ImportResult r = importInvoices(*source);
        db::Database::close();
        return r.read ? 0 : 3;
    } catch (const std::exception &e) {
        qWarning("import failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("import-invoice-file", importOnce)

class InvoiceImportTest : public QObject
{
    Q_OBJECT
private slots:
    // Several pharmacies, one already registered number, one without rows and bad invoices:
    // exactly the good ones addressed here are saved; a second run saves nothing.
    void importsAddressedInvoices()
    {
        DbFixture fixture;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("factor.accdb"));
        writeFile(path, severalPharmacies());
        db::exec(QStringLiteral("UPDATE \"N\" SET \"NAME\" = ?"), {Here});
        db::exec(QStringLiteral("INSERT INTO \"FA2\" (\"NUMFA\", \"SHOMAR\", \"NUMEFR\") VALUES (505, 505, 'local')"));
        test::insertItem(QStringLiteral("AMOXI"));
        db::exec(QStringLiteral("UPDATE \"FFFFF\" SET \"PRIMAR\" = 505"));
        const auto d = snapshot("D");
        const auto ledger = snapshot("HESAAB");
        const auto counter = snapshot("FFFFF");

        const auto source = sqliteInvoiceFile(path);
        const ImportResult r = importInvoices(*source);
        QVERIFY(r.read);
        QCOMPARE(r.imported, QStringList({"501", "504"}));
        QCOMPARE(r.alreadySaved, QStringList{"505"});
        QCOMPARE(r.leftOut, QStringList({"12a", "508", "509"}));
        for (const QString &named : {QStringLiteral("12a"), QStringLiteral("508"), QStringLiteral("509")})
            QVERIFY2(r.message.contains(named), qPrintable(r.message));
        // The result grid lists every invoice of the file.
        QCOMPARE(r.headers.rows.size(), 8);
        QCOMPARE(r.headers.value(1, QStringLiteral("NUMFAM")), QStringLiteral("PH-2"));

        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FA2\"")).toInt(), 3);
        const QList<QVariantMap> header = reporting::rowsOf(QStringLiteral("SELECT * FROM \"FA2\" WHERE \"NUMFA\" = 501"));
        QCOMPARE(header.size(), 1);
        const QVariantMap h = header.first();
        QCOMPARE(h.value(QStringLiteral("SHOMAR")).toLongLong(), 501);
        QCOMPARE(h.value(QStringLiteral("JAMTOT")).toLongLong(), 9000);
        QCOMPARE(h.value(QStringLiteral("NUMFAM")).toString(), Here);
        QCOMPARE(h.value(QStringLiteral("NUMEFR")).toString(), QStringLiteral("داروخانه مرکزي 501"));
        QCOMPARE(h.value(QStringLiteral("OPRATO")).toString(), QStringLiteral("sender key"));
        QCOMPARE(h.value(QStringLiteral("TARIK1")).toString(), QStringLiteral("14020901"));
        QCOMPARE(h.value(QStringLiteral("VRAISH")).toString(), QStringLiteral("عدم ويرايش"));
        QCOMPARE(h.value(QStringLiteral("STOCKMOVED")).toInt(), 0);
        for (const char *empty : {"JAMBAH", "TAKHFI", "AVAREZ", "KHDAMA", "TOZIHT"})
            QVERIFY(h.value(QString::fromLatin1(empty)).isNull());
        const QList<QVariantMap> rows =
            reporting::rowsOf(QStringLiteral("SELECT * FROM \"FA2-2\" WHERE \"NUMFA\" = 501 ORDER BY \"RADEF\""));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).value(QStringLiteral("NAME1")).toString(), QStringLiteral("AMOXI"));
        QCOMPARE(rows.at(0).value(QStringLiteral("BUYTOT")).toLongLong(), 4500);
        QCOMPARE(rows.at(1).value(QStringLiteral("NAMBER")).toDouble(), 1.5);
        QVERIFY(rows.at(1).value(QStringLiteral("BUYUNI")).isNull());
        for (const QVariantMap &row : rows)
            QCOMPARE(row.value(QStringLiteral("ANTGAL")).toString(), Pharmacy);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FA2-2\"")).toInt(), 2);
        QCOMPARE(snapshot("D"), d);
        QCOMPARE(snapshot("HESAAB"), ledger);
        QCOMPARE(snapshot("FFFFF"), counter);

        const ImportResult again = importInvoices(*sqliteInvoiceFile(path));
        QVERIFY(again.imported.isEmpty());
        QCOMPARE(again.alreadySaved, QStringList({"501", "504", "505"}));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FA2-2\"")).toInt(), 2);
    }

    // A file that cannot be read, or lacks a table or a column, writes nothing.
    void unreadableFiles()
    {
        DbFixture fixture;
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("factor.accdb"));
        for (auto *open : {&sqliteInvoiceFile, &accessInvoiceFile}) {
            const ImportResult r = importInvoices(*open(missing), Here);
            QVERIFY(!r.read);
            QVERIFY2(r.message.contains(QStringLiteral("پيدا نشد")), qPrintable(r.message));
        }
        const QString noRows = dir.filePath(QStringLiteral("other.db"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bad-file"));
            db.setDatabaseName(noRows);
            QVERIFY(db.open());
            QSqlQuery(db).exec(QStringLiteral("CREATE TABLE FA2 (NUMFAM TEXT, SHOMAR TEXT)"));
            QSqlQuery(db).exec(QStringLiteral("INSERT INTO FA2 VALUES ('PH-1', '1')"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bad-file"));
        ImportResult r = importInvoices(*sqliteInvoiceFile(noRows), Here);
        QVERIFY(!r.read);
        QVERIFY2(r.message.contains(QStringLiteral("FA3")), qPrintable(r.message));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bad-file"));
        db.setDatabaseName(noRows);
        QVERIFY(db.open());
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE FA3 (NUMFA TEXT)"));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("bad-file"));
        r = importInvoices(*sqliteInvoiceFile(noRows), Here);
        QVERIFY(!r.read);
        QVERIFY2(r.message.contains(QStringLiteral("NUMFA")), qPrintable(r.message));
        // Not an Access file at all.
        QFile junk(dir.filePath(QStringLiteral("junk.accdb")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(8192, 'x'));
        junk.close();
        r = importInvoices(*accessInvoiceFile(junk.fileName()), Here);
        QVERIFY(!r.read);
        QVERIFY(!r.message.isEmpty());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FA2\"")).toInt(), 0);
    }

    // A file whose FA2 is no table (a recursive view never ends; a view of a million rows
    // takes seconds and hundreds of megabytes) is refused by the reader at once, naming the
    // file; the window's program goes on and imports a sound file next.
    void hostileInvoiceFilesRefused_data()
    {
        QTest::addColumn<QString>("fa2");
        QTest::newRow("recursive view") << QStringLiteral(
            "CREATE VIEW FA2 AS WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) "
            "SELECT 'PH-1' AS NUMFAM, x AS SHOMAR FROM r");
        QTest::newRow("million-row view") << QStringLiteral(
            "CREATE VIEW FA2 AS WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r LIMIT 1000000) "
            "SELECT 'PH-1' AS NUMFAM, x AS SHOMAR, printf('%0500d', x) AS NUMEFR FROM r");
    }
    void hostileInvoiceFilesRefused()
    {
        QFETCH(QString, fa2);
        DbFixture fixture;
        db::exec(QStringLiteral("UPDATE \"N\" SET \"NAME\" = ?"), {Here});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("factor.accdb"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("hostile-file"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY2(q.exec(fa2), qPrintable(q.lastError().text()));
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE FA3 (NUMFA TEXT)")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("hostile-file"));
        QElapsedTimer took;
        took.start();
        const ImportResult r = importInvoices(*openInvoiceFile(path), Here);
        QVERIFY(took.elapsed() < 10'000);
        QVERIFY(!r.read);
        QVERIFY2(r.message.contains(path), qPrintable(r.message));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FA2\"")).toInt(), 0);

        const QString sound = dir.filePath(QStringLiteral("sound.accdb"));
        writeFile(sound, {{Here, "601", "601", "100", {{"1", "1001", "A", "1", "100", "100"}}}});
        const ImportResult next = importInvoices(*openInvoiceFile(sound), Here);
        QCOMPARE(next.imported, QStringList{"601"});
    }

    // Texts of the file are stored folded; one longer than its column leaves its invoice
    // out with a Persian reason, and the others are saved.
    void invoiceTextsFoldedOrLeftOut()
    {
        DbFixture fixture;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("factor.accdb"));
        writeFile(path, {{Here, "701", "701", "100", {{"1", "1001", QStringLiteral("A\u0000B\u0001C"), "1", "100", "100"}}},
                         {Here, "702", "702", "100", {{"1", "1001", QString(5000, QLatin1Char('x')), "1", "100", "100"}}}});
        const ImportResult r = importInvoices(*openInvoiceFile(path), Here);
        QVERIFY(r.read);
        QCOMPARE(r.imported, QStringList{"701"});
        QCOMPARE(r.leftOut, QStringList{"702"});
        QVERIFY2(r.message.contains(QStringLiteral("702")), qPrintable(r.message));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"NAME1\" FROM \"FA2-2\" WHERE \"NUMFA\" = 701")).toString(),
                 QStringLiteral("ABC"));
    }

    // Two workstations importing the same file at once save each invoice once.
    void twoWorkstations_data() { test::addEngineRows(); }
    void twoWorkstations()
    {
        DbFixture fixture(test::engineFromData());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("factor.accdb"));
        QList<FileInvoice> invoices;
        for (int i = 1; i <= 30; ++i)
            invoices << FileInvoice{Here, QString::number(i), QString::number(i), QStringLiteral("100"),
                                    {{"1", "1001", "A", "1", "100", "100"}, {"2", "1002", "B", "2", "50", "100"}}};
        writeFile(path, invoices);
        db::exec(QStringLiteral("UPDATE \"N\" SET \"NAME\" = ?"), {Here});
        const QList<int> codes =
            test::runChildren(QStringLiteral("import-invoice-file"), fixture.childArguments() << path, 2);
        QCOMPARE(codes, QList<int>({0, 0}));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FA2\"")).toInt(), 30);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(DISTINCT \"NUMFA\") FROM \"FA2\"")).toInt(), 30);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FA2-2\"")).toInt(), 60);
    }
};

TARVAN_TEST(InvoiceImportTest)

} // namespace invoice_import_test
} // namespace

#include "invoice_import_test.moc"
