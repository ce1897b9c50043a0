// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/schema.h"
#include "db/stock_document_posting.h"
#include "db/transaction.h"
#include "db_fixture.h"
#include "hospital/hospital_markers.h"
#include "test_registry.h"

#include <QSet>
#include <QSqlRecord>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace hospital_tables_test {

using namespace tarvan;
using tarvan::test::DbFixture;

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

QSet<QString> columnsOf(const QString &table)
{
    QSet<QString> names;
    const QSqlRecord record = db::Database::connection().record(table);
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i).toUpper();
    return names;
}

QSet<QString> upper(const QStringList &names)
{
    QSet<QString> set;
    for (const QString &n : names)
        set << n.toUpper();
    return set;
}

QStringList lineColumns()
{
    QStringList cols = QStringLiteral("RADEF COD1 NAME1 NAME3 FORM FORM1 DOZ DOZ1 GROHKA ARTICL NAMBER SALE SALTOT "
                                      "AHKTELAF KHAREJ TARKEB MARJOO TAKNOS ANTGAL COD R NK N P NB TB SB NBKHSH STAR")
                           .split(QLatin1Char(' '));
    for (const QString &prefix : {QString(), QStringLiteral("1")})
        for (const char *c : {"DR1", "DR2", "DR3", "DR4", "DR5", "DR6", "DR7", "SUPSTO", "SUPDRU", "STODRU", "DRTOTA",
                              "SUPPLY"})
            cols << prefix + QLatin1String(c);
    return cols;
}

bool refused(const QString &sql, const QVariantList &values = {})
{
    try {
        db::Transaction tx;
        db::exec(sql, values);
        tx.commit();
        return false;
    } catch (const db::DbError &) {
        return true;
    }
}

class HospitalTablesTest : public QObject
{
    Q_OBJECT
private slots:
    void everyTableWithItsColumns_data() { test::addEngineRows(); }
    void everyTableWithItsColumns()
    {
        DbFixture fixture(test::engineFromData());
        const QStringList tables = QStringLiteral(
            "hospital_AA hospital_AAA AA2 AA22 ZAA2 AAAAA A ATAKHT ABKHSH AAMAL AKALAM ABEMEH AKHARG ACT1 ACT2 "
            "hospital_AP ANMAH ANOEGR hospital_APRIN1 hospital_APRIN2 hospital_APRIN3 hospital_APRIN4 hospital_APRIN5 "
            "APRIN6 hospital_APRIN7 hospital_APRIN8 APRIN9 hospital_APRIN10 APRIN11 hospital_APRIN12 hospital_APRIN13 "
            "hospital_APRINT").split(QLatin1Char(' '));
        QCOMPARE(tables.size(), 32);
        for (const QString &t : tables)
            QVERIFY2(!columnsOf(t).isEmpty(), qPrintable(t));
        QVERIFY2(!db::Schema::instance().table(QStringLiteral("AVIRSH")), "no operation opens it");

        QSet<QString> working = upper(lineColumns());
        working << QStringLiteral("OPRATO");
        QVERIFY(columnsOf(QStringLiteral("hospital_AA")).contains(working));
        QCOMPARE(columnsOf(QStringLiteral("hospital_AAA")), columnsOf(QStringLiteral("hospital_AA")));
        QVERIFY(columnsOf(QStringLiteral("AA22")).contains(
            upper(lineColumns() + QStringLiteral("NUMFA TARIKH SAAT TARIK1 BB T").split(QLatin1Char(' ')))));
        QCOMPARE(columnsOf(QStringLiteral("AA2")),
                 upper(QStringLiteral("NUMFA SHOMAR TARIKS TARIK1 SAATSA NUMEOP NBKHSH BB RNOSHK COD R NK N P NB TB SB T "
                                      "TT GHABEL HAGHFA JAMBAH AHKTELAF DASTMO TOZHAT LEISTJ MARJOO TAKNOS VRAISH NUMEOV "
                                      "SAATSV TARIKV MAHASE ROWVER").split(QLatin1Char(' '))));
        QVERIFY(columnsOf(QStringLiteral("ZAA2")).contains(
            upper(QStringLiteral("SHOMAR TARIKS TARIK1 SAATSA NUMEOP NBKHSH NB COD NK N P R TB TT SB GHABEL HAGHFA "
                                 "JAMBAH TOZHAT BB RNOSHK LEISTJ MARJOO TAKNOS OPRATO SAATSV TARIKV").split(QLatin1Char(' ')))));
        QVERIFY(columnsOf(QStringLiteral("A")).contains(
            upper(QStringLiteral("COD R NK N P T B NB PZ TB SB TT ST STAR NP TOTAL NBE TARIKG").split(QLatin1Char(' ')))));
        QVERIFY(columnsOf(QStringLiteral("AKHARG")).contains(
            upper(QStringLiteral("PRIMAR COD1 COD2 NAME1 NAME2 NAME3 FORM DOZ NUMEBE KHAREJ SAL").split(QLatin1Char(' ')))));

        // The counter's one row, drawn only by the atomic allocation.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"AAAAA\"")).toInt(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"AAAAA\"")).toInt(), 0);
        {
            db::Transaction tx;
            QCOMPARE(db::StockDocumentPosting().nextNumber(QStringLiteral("AAAAA"), QStringLiteral("PRIMAR")), 1);
            tx.commit();
        }
        QVERIFY2(refused(QStringLiteral("INSERT INTO \"AAAAA\" (\"PRIMAR\") VALUES (5)"))
                     || test::engineFromData() == test::Engine::SQLite,
                 "the counter keeps one row");
    }

    void defaultsUntilWritten_data() { test::addEngineRows(); }
    void defaultsUntilWritten()
    {
        DbFixture fixture(test::engineFromData());
        db::exec(QStringLiteral("INSERT INTO \"AA2\" (\"NUMFA\", \"BB\") VALUES (1, 'A')"));
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"TT\", \"VRAISH\", \"TOZHAT\", \"GHABEL\", \"ROWVER\" FROM \"AA2\""));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("-"));
        QCOMPARE(q.value(1).toString(), u8(hospital::markers::NotEdited));
        QCOMPARE(q.value(2).toString(), QString(""));
        QVERIFY(!q.value(2).isNull());
        QCOMPARE(q.value(3).toLongLong(), 0);
        QCOMPARE(q.value(4).toLongLong(), 0);

        db::exec(QStringLiteral("INSERT INTO \"A\" (\"NK\") VALUES ('x')"));
        q = db::exec(QStringLiteral("SELECT \"TT\", \"ST\", \"COD\", \"B\", \"TOTAL\" FROM \"A\""));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("-"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("-"));
        QVERIFY(q.value(2).toLongLong() > 0);
        QCOMPARE(q.value(3).toString(), QString(""));
        QCOMPARE(q.value(4).toLongLong(), 0);

        // A line of a sheet without stock moves keeps its snapshots empty.
        db::exec(QStringLiteral("INSERT INTO \"AA22\" (\"NUMFA\", \"RADEF\", \"COD1\") VALUES (1, 1, 7)"));
        q = db::exec(QStringLiteral("SELECT \"DR1\", \"1SUPPLY\", \"NAME1\", \"SALTOT\" FROM \"AA22\""));
        QVERIFY(q.next());
        QVERIFY(q.value(0).isNull());
        QVERIFY(q.value(1).isNull());
        QCOMPARE(q.value(2).toString(), QString(""));
        QCOMPARE(q.value(3).toLongLong(), 0);
        // The archive's discharge date stays empty for the kinds that never had one written.
        db::exec(QStringLiteral("INSERT INTO \"ZAA2\" (\"SHOMAR\") VALUES ('9')"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"TT\" FROM \"ZAA2\"")).toString(), QString(""));
    }

    void keysRefuseDuplicates_data() { test::addEngineRows(); }
    void keysRefuseDuplicates()
    {
        DbFixture fixture(test::engineFromData());
        const struct {
            const char *first;
            const char *second;
        } cases[] = {
            {"INSERT INTO \"AA2\" (\"NUMFA\") VALUES (5)", "INSERT INTO \"AA2\" (\"NUMFA\") VALUES (5)"},
            {"INSERT INTO \"AA22\" (\"NUMFA\", \"RADEF\") VALUES (5, 1)",
             "INSERT INTO \"AA22\" (\"NUMFA\", \"RADEF\") VALUES (5, 1)"},
            {"INSERT INTO \"AKHARG\" (\"COD1\", \"NUMEBE\") VALUES (10, 'X')",
             "INSERT INTO \"AKHARG\" (\"COD1\", \"NUMEBE\") VALUES (10, 'X')"},
            {"INSERT INTO \"ABEMEH\" (\"NUMEBE\") VALUES ('X')", "INSERT INTO \"ABEMEH\" (\"NUMEBE\") VALUES ('X')"},
        };
        for (const auto &c : cases) {
            QVERIFY2(!refused(QString::fromLatin1(c.first)), c.first);
            QVERIFY2(refused(QString::fromLatin1(c.second)), c.second);
        }
        // Other pairs pass: another line of the sheet, another insurer for the item.
        QVERIFY(!refused(QStringLiteral("INSERT INTO \"AA22\" (\"NUMFA\", \"RADEF\") VALUES (5, 2)")));
        QVERIFY(!refused(QStringLiteral("INSERT INTO \"AKHARG\" (\"COD1\", \"NUMEBE\") VALUES (10, 'Y')")));
    }

    // The hospital's tables and the other subsystems' tables of the same original names
    // never share rows.
    void namesakesApart_data() { test::addEngineRows(); }
    void namesakesApart()
    {
        DbFixture fixture(test::engineFromData());
        // Each pair shares a column, so one statement shape fills either side.
        const struct {
            const char *plain;
            const char *hospital;
            const char *column;
        } pairs[] = {{"AA", "hospital_AA", "NAME1"},
                     {"AAA", "hospital_AAA", "NAME1"},
                     {"APRIN1", "hospital_APRIN1", "NK"},
                     {"APRIN2", "hospital_APRIN2", "OPRATO"}};
        const auto count = [](const QString &t) {
            return db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)).toLongLong();
        };
        for (const auto &pair : pairs) {
            const QString p = db::quoted(QString::fromLatin1(pair.plain));
            const QString h = db::quoted(QString::fromLatin1(pair.hospital));
            const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES ('x')");
            const QString column = db::quoted(QString::fromLatin1(pair.column));
            const qint64 plainBefore = count(p);
            db::exec(insert.arg(h, column));
            db::exec(insert.arg(h, column));
            QCOMPARE(count(p), plainBefore);
            db::exec(QStringLiteral("DELETE FROM %1").arg(p));
            QCOMPARE(count(h), 2);
            db::exec(insert.arg(p, column));
            db::exec(QStringLiteral("DELETE FROM %1").arg(h));
            QCOMPARE(count(p), 1);
        }
    }

    // A database whose posted lines were declared before their defaults and their unique
    // line numbers gets both, its rows kept.
    void olderPostedLinesCompleted_data() { test::addEngineRows(); }
    void olderPostedLinesCompleted()
    {
        DbFixture fixture(test::engineFromData());
        db::TableDecl older = *db::Schema::instance().table(QStringLiteral("AA22"));
        for (db::Column &c : older.columns)
            if (!c.identity) {
                c.defaultValue = QVariant();
                c.notNull = false;
            }
        older.indexes = {db::Index{{QStringLiteral("NUMFA"), QStringLiteral("RADEF")}}};
        {
            db::Transaction tx;
            db::exec(QStringLiteral("DROP TABLE \"AA22\""));
            for (const QString &s : db::Schema::createStatements(older, db::Database::dialect()))
                db::exec(s);
            db::exec(QStringLiteral("INSERT INTO \"AA22\" (\"NUMFA\", \"RADEF\", \"NAME1\") VALUES (3, 1, NULL)"));
            db::exec(QStringLiteral("UPDATE \"schema_version\" SET \"version\" = 2"));
            tx.commit();
        }
        db::Schema::instance().apply();
        QCOMPARE(db::Schema::storedVersion(), db::Schema::CurrentVersion);
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"NAME1\", \"SALE\" FROM \"AA22\" WHERE \"NUMFA\" = 3"));
        QVERIFY(q.next());
        QVERIFY(!q.value(0).isNull());
        QCOMPARE(q.value(1).toLongLong(), 0);
        db::exec(QStringLiteral("INSERT INTO \"AA22\" (\"NUMFA\", \"RADEF\") VALUES (4, 1)"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"TARIKH\" FROM \"AA22\" WHERE \"NUMFA\" = 4")).toString(), QString(""));
        QVERIFY(refused(QStringLiteral("INSERT INTO \"AA22\" (\"NUMFA\", \"RADEF\") VALUES (3, 1)")));
    }
};

TARVAN_TEST(HospitalTablesTest)

} // namespace hospital_tables_test
} // namespace

#include "hospital_tables_test.moc"
