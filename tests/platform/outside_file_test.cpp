// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/outside_file.h"
#include "test_registry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvan;
using namespace tarvan::outside;

Q_DECLARE_METATYPE(tarvan::outside::Format)
Q_DECLARE_METATYPE(tarvan::outside::Refusal)

namespace {

// An SQLite file made of the given statements.
QString sqliteFile(const QTemporaryDir &dir, const QString &name, const QStringList &statements)
{
    const QString path = dir.filePath(name);
    const QString connection = QStringLiteral("outside-fixture");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("cannot make %s", qPrintable(path));
        QSqlQuery q(db);
        for (const QString &s : statements)
            if (!q.exec(s))
                qFatal("%s: %s", qPrintable(s), qPrintable(q.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return path;
}

QString junkFile(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray bytes(8192, 'x');
    bytes.replace(0, 16, "not a real file\n");
    f.write(bytes);
    return path;
}

} // namespace

class OutsideFileTest : public QObject
{
    Q_OBJECT
private slots:
    // A table comes back with its columns and rows, every value as text, a NULL as "".
    void readsAnSqliteTable()
    {
        QTemporaryDir dir;
        const QString path = sqliteFile(dir, QStringLiteral("factor.db"),
                                        {QStringLiteral("CREATE TABLE FA2 (NUMFA TEXT, JAMTOT INTEGER, NOTE TEXT)"),
                                         QStringLiteral("INSERT INTO FA2 VALUES ('12', 900, NULL)"),
                                         QStringLiteral("INSERT INTO FA2 VALUES ('13', 5, 'يک <b>&amp;')")});
        const Reading r = readOutsideFile({Format::Sqlite, path, QStringLiteral("fa2"), 0});
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(r.table.fields.size(), 3);
        QCOMPARE(r.table.column(QStringLiteral("jamtot")), 1);
        QCOMPARE(r.table.rows, (QList<QStringList>{{QStringLiteral("12"), QStringLiteral("900"), QString()},
                                                   {QStringLiteral("13"), QStringLiteral("5"),
                                                    QStringLiteral("يک <b>&amp;")}}));
    }

    // Whatever the file holds under the name, only a table is read, and only up to the row
    // cap; every refusal is Persian and names the file, and the program goes on.
    void refusals_data()
    {
        QTest::addColumn<Format>("format");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("statements"); // SQLite statements; empty: a junk file
        QTest::addColumn<qint64>("maxRows");
        QTest::addColumn<Refusal>("refusal");

        const QString recursive = QStringLiteral(
            "CREATE VIEW FA2 AS WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) SELECT x FROM r");
        const QString million = QStringLiteral(
            "CREATE VIEW FA2 AS WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r LIMIT 1000000) "
            "SELECT x, printf('%0500d', x) AS wide FROM r");
        QTest::newRow("recursive view") << Format::Sqlite << "factor.db" << QStringList{recursive} << qint64(0)
                                        << Refusal::NotATable;
        QTest::newRow("million-row view") << Format::Sqlite << "factor.db" << QStringList{million} << qint64(0)
                                          << Refusal::NotATable;
        QTest::newRow("rows beyond the cap")
            << Format::Sqlite << "factor.db"
            << QStringList{QStringLiteral("CREATE TABLE FA2 (x)"),
                           QStringLiteral("INSERT INTO FA2 WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r "
                                          "LIMIT 11) SELECT x FROM r")}
            << qint64(10) << Refusal::TooLarge;
        QTest::newRow("no such table") << Format::Sqlite << "factor.db"
                                       << QStringList{QStringLiteral("CREATE TABLE FA3 (x)")} << qint64(0)
                                       << Refusal::NoSuchTable;
        QTest::newRow("not an SQLite file") << Format::Sqlite << "factor.db" << QStringList() << qint64(0)
                                            << Refusal::Unreadable;
        QTest::newRow("not an Access file") << Format::Access << "factor.accdb" << QStringList() << qint64(0)
                                            << Refusal::Unreadable;
        QTest::newRow("not a workbook") << Format::Workbook << "prices.xls" << QStringList() << qint64(0)
                                        << Refusal::Unreadable;
        QTest::newRow("not a Paradox table") << Format::Paradox << "A1.DB" << QStringList() << qint64(0)
                                             << Refusal::Unreadable;
    }
    void refusals()
    {
        QFETCH(Format, format);
        QFETCH(QString, fileName);
        QFETCH(QStringList, statements);
        QFETCH(qint64, maxRows);
        QFETCH(Refusal, refusal);
        QTemporaryDir dir;
        const QString path = statements.isEmpty() ? junkFile(dir, fileName) : sqliteFile(dir, fileName, statements);

        QElapsedTimer took;
        took.start();
        const Reading r = readOutsideFile({format, path, QStringLiteral("FA2"), maxRows});
        QCOMPARE(int(r.refusal), int(refusal));
        QVERIFY2(r.message.contains(path), qPrintable(r.message));
        QVERIFY(r.table.rows.isEmpty());
        QVERIFY2(took.elapsed() < 10'000, "the reader answered long before its limits");
    }

    // A missing file is refused without starting the reader.
    void missingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("none.db"));
        const Reading r = readOutsideFile({Format::Sqlite, path, QStringLiteral("FA2"), 0});
        QCOMPARE(int(r.refusal), int(Refusal::Missing));
        QVERIFY(r.message.contains(path));
    }
};

TARVAN_TEST(OutsideFileTest)
#include "outside_file_test.moc"
