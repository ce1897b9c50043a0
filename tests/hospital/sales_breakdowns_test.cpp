// SPDX-License-Identifier: GPL-3.0-or-later
// The sales breakdowns by count, price and document over posted hospital sheets and saved
// outpatient prescriptions: the rows each writes for its operator, the range rules, the
// labels, the printed lines and their templates, on SQLite and PostgreSQL.
#include "db/database.h"
#include "db/schema.h"
#include "db_fixture.h"
#include "hospital/hospital_markers.h"
#include "hospital/sales_breakdowns.h"
#include "reporting/report_template.h"
#include "reporting/windows/report_output.h"
#include "sales_fixture.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace sales_breakdowns_test {

using namespace tarvan;
using namespace tarvan::hospital;
using tarvan::test::DbFixture;
using namespace tarvan::test::sales;

const QString Me = QStringLiteral("Karimi Sara");
const QString Other = QStringLiteral("Ahmadi Ali");
const ReportStamp Stamp{Me, QStringLiteral("PHARMACY-SHIFA"), QStringLiteral("1403/06/01")};
const QString Normal = QString::fromUtf8(markers::Normal);
const QString Returned = QString::fromUtf8(markers::Return);

void hospitalSheet(qint64 sheet, const QString &kind, const QString &type, const QString &day, qint64 goods,
                   qint64 payable, qint64 fee)
{
    db::exec(QStringLiteral("INSERT INTO \"AA2\" (\"NUMFA\", \"BB\", \"MARJOO\", \"TARIK1\", \"JAMBAH\", \"GHABEL\", "
                            "\"HAGHFA\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
             {sheet, kind, type, day, goods, payable, fee});
}

void outpatientPrescription(qint64 number, const QString &saleType, const QString &day, qint64 goods, qint64 total,
                            qint64 fee)
{
    db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"NOEFRO\", \"TARIK1\", \"JAMBAH\", \"JAMTOT\", "
                            "\"HAGHFA\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
             {number, number, saleType, day, goods, total, fee});
}

// A table's rows of one operator, each as "column=value" texts of the non-empty columns,
// sorted, so that the comparison does not depend on the order rows were stored in.
QStringList storedRows(const QString &table, const QString &operatorKey)
{
    QStringList rows;
    QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM %1 WHERE \"OPRATO\" = ?").arg(db::quoted(table)), {operatorKey});
    while (q.next()) {
        QStringList cells;
        const QSqlRecord record = q.record();
        for (int i = 0; i < record.count(); ++i) {
            const QString name = record.fieldName(i);
            const QString value = q.value(i).toString();
            if (!value.isEmpty() && name != QLatin1String("OPRATO"))
                cells << name + QLatin1Char('=') + value;
        }
        cells.sort();
        rows << cells.join(QLatin1Char(' '));
    }
    rows.sort();
    return rows;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

qint64 rowCount(const char *table)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::quoted(QLatin1String(table)))).toLongLong();
}

// Two days of sales: item 11 on every kind of sheet and at the counter, item 12 at the
// counter alone, a return, a kind that is none of the three, a day outside the ranges.
void salesFixture()
{
    db::exec(QStringLiteral("INSERT INTO \"D\" (\"COD1\", \"NAME1\") VALUES (11, 'ALPHA')"));
    hospitalLine(1, 11, Normal, QStringLiteral("A"), QStringLiteral("14030510"), QStringLiteral("2"), 2000);
    hospitalLine(1, 11, Normal, QStringLiteral("A"), QStringLiteral("14030510"), QStringLiteral("1.5"), 1500);
    hospitalLine(2, 11, Normal, QStringLiteral("B"), QStringLiteral("14030510"), QStringLiteral("3"), 3000);
    hospitalLine(3, 11, Normal, QStringLiteral("C"), QStringLiteral("14030511"), QStringLiteral("4"), 4000);
    hospitalLine(4, 11, Returned, QStringLiteral("A"), QStringLiteral("14030511"), QStringLiteral("1"), 1000);
    hospitalLine(5, 11, Normal, QStringLiteral("Z"), QStringLiteral("14030511"), QStringLiteral("7"), 7000);
    hospitalLine(6, 11, Normal, QStringLiteral("A"), QStringLiteral("14030601"), QStringLiteral("9"), 9000);
    outpatientLine(100, 11, 14030510, QStringLiteral("5"), 5000);
    outpatientLine(101, 12, 14030511, QStringLiteral("6"), 6000);
    outpatientLine(102, 12, 14030601, QStringLiteral("8"), 8000);
}

class HospitalSalesBreakdownsTest : public QObject
{
    Q_OBJECT

private slots:
    // A box with letters or a day that does not exist refuses the run and writes nothing;
    // both boxes empty do nothing at all; Persian digits and the slashes of the box read.
    // On each engine there is.
    void rangeOfTheBoxes_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("outcome");
        const int shown = int(HospitalReport::Outcome::Shown);
        const int refused = int(HospitalReport::Outcome::Refused);
        QTest::newRow("letters in from") << QStringLiteral("1403O510") << QStringLiteral("14030511") << refused;
        QTest::newRow("letters in to") << QStringLiteral("14030510") << QStringLiteral("abcdefgh") << refused;
        QTest::newRow("letters with the other empty") << QString() << QStringLiteral(u"۱۴۰۳ب۵۱۱") << refused;
        QTest::newRow("month 13") << QStringLiteral("14031310") << QString() << refused;
        QTest::newRow("Esfand 30 of a common year") << QStringLiteral("14021230") << QString() << refused;
        QTest::newRow("partly typed") << QStringLiteral("140305") << QString() << refused;
        QTest::newRow("both empty") << QString() << QStringLiteral("  ") << int(HospitalReport::Outcome::NoRange);
        QTest::newRow("Persian digits") << QStringLiteral(u"۱۴۰۳۰۵۱۰") << QString() << shown;
        QTest::newRow("with slashes") << QStringLiteral("1403/05/10") << QStringLiteral("1403/05/11") << shown;
    }
    void rangeOfTheBoxes()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, outcome);
        QList<test::Engine> engines{test::Engine::SQLite};
        if (DbFixture::postgresAvailable())
            engines << test::Engine::PostgreSQL;
        for (test::Engine engine : engines) {
            DbFixture fixture(engine);
            salesFixture();
            // The operator's last report stays when a run is refused.
            for (const char *table : {"APRIN9", "APRIN11", "hospital_APRIN10"})
                db::exec(QStringLiteral("INSERT INTO %1 (\"OPRATO\") VALUES (?)").arg(db::quoted(QLatin1String(table))),
                         {Me});
            for (Breakdown kind : {Breakdown::ByCount, Breakdown::ByPrice, Breakdown::ByDocument}) {
                const HospitalReport report = salesBreakdown(kind, from, to, Stamp);
                QCOMPARE(int(report.outcome), outcome);
                QCOMPARE(report.opensViewer(), outcome == int(HospitalReport::Outcome::Shown));
                if (outcome == int(HospitalReport::Outcome::Refused))
                    QCOMPARE(report.message, badRangeMessage());
                if (outcome != int(HospitalReport::Outcome::Shown)) {
                    QCOMPARE(rowCount("APRIN9") + rowCount("APRIN11") + rowCount("hospital_APRIN10"), 3LL);
                    QVERIFY(report.data.rows.isEmpty());
                }
            }
        }
    }

    // The count report: one row per item, kind, document type and day; a return or an
    // unknown kind keeps only its quantity, code and kind; the counter's rows are kind "D".
    // The price report adds the amounts and puts a return's quantity in its own columns.
    void countAndPriceRows_data() { test::addEngineRows(); }
    void countAndPriceRows()
    {
        DbFixture fixture(test::engineFromData());
        salesFixture();
        // Another operator's rows and header stay; the operator's earlier run goes.
        db::exec(QStringLiteral("INSERT INTO \"APRIN9\" (\"COD1\", \"OPRATO\") VALUES ('77', ?), ('78', ?)"), {Other, Me});
        db::exec(QStringLiteral("INSERT INTO \"hospital_APRIN10\" (\"TAR1\", \"OPRATO\") VALUES ('x', ?), ('y', ?)"),
                 {Other, Me});

        const HospitalReport count =
            salesBreakdown(Breakdown::ByCount, QStringLiteral("14030510"), QStringLiteral("14030511"), Stamp);
        QVERIFY(count.opensViewer());
        QCOMPARE(count.code, QStringLiteral("Q"));
        const QString adi = QStringLiteral("ADI=") + Normal;
        QCOMPARE(storedRows(QStringLiteral("APRIN9"), Me),
                 sorted(QStringList{
                     QStringLiteral("AAD=5 ") + adi + QStringLiteral(" BB=D COD1=11 NAMBER=5 TADI=5"),
                     QStringLiteral("AAD=6 ") + adi + QStringLiteral(" BB=D COD1=12 NAMBER=6 TADI=6"),
                     adi + QStringLiteral(" BB=A BBA=3.50 COD1=11 NAMBER=3.50 TADI=3.50"),
                     adi + QStringLiteral(" BB=B BBB=3 COD1=11 NAMBER=3 TADI=3"),
                     adi + QStringLiteral(" BB=C BBC=4 COD1=11 NAMBER=4 TADI=4"),
                     QStringLiteral("BB=A COD1=11 NAMBER=1"),
                     QStringLiteral("BB=Z COD1=11 NAMBER=7"),
                 }));
        QCOMPARE(storedRows(QStringLiteral("APRIN9"), Other), QStringList{QStringLiteral("COD1=77")});
        QCOMPARE(storedRows(QStringLiteral("hospital_APRIN10"), Me),
                 QStringList{QStringLiteral("NBE=PHARMACY-SHIFA TAR1=1403/05/10 TAR2=1403/05/11 TARG=1403/06/01")});
        QCOMPARE(storedRows(QStringLiteral("hospital_APRIN10"), Other), QStringList{QStringLiteral("TAR1=x")});
        // The printed lines add the days of each item up.
        const QStringList columns{QStringLiteral("COD1"), QStringLiteral("NAME1"), QStringLiteral("BBA"),
                                  QStringLiteral("BBB"), QStringLiteral("BBC"), QStringLiteral("AAD"),
                                  QStringLiteral("TADI"), QStringLiteral("NAMBER")};
        QCOMPARE(rowsAsText(count.data.rows, columns),
                 (QStringList{QStringLiteral("11|ALPHA|3.50|3|4|5|15.50|23.50"), QStringLiteral("12||0|0|0|6|6|6")}));
        QCOMPARE(rowsAsText(count.data.headers.value(QStringLiteral("TOTALS")), columns),
                 QStringList{QStringLiteral("||3.50|3|4|11|21.50|29.50")});

        const HospitalReport price =
            salesBreakdown(Breakdown::ByPrice, QStringLiteral("14030510"), QStringLiteral("14030511"), Stamp);
        QCOMPARE(price.code, QStringLiteral("Y"));
        QCOMPARE(storedRows(QStringLiteral("APRIN9"), Me),
                 sorted(QStringList{
                     QStringLiteral("AAD=5 ") + adi + QStringLiteral(" ASALTO=5000 BB=D COD1=11 NAMBER=5 TADI=5"),
                     QStringLiteral("AAD=6 ") + adi + QStringLiteral(" ASALTO=6000 BB=D COD1=12 NAMBER=6 TADI=6"),
                     adi + QStringLiteral(" ASALTO=3500 BB=A BBA=3.50 COD1=11 NAMBER=3.50 TADI=3.50"),
                     adi + QStringLiteral(" ASALTO=3000 BB=B BBB=3 COD1=11 NAMBER=3 TADI=3"),
                     adi + QStringLiteral(" ASALTO=4000 BB=C BBC=4 COD1=11 NAMBER=4 TADI=4"),
                     QStringLiteral("BB=A COD1=11 MARJOO=") + Returned
                         + QStringLiteral(" MBBA=1 MSALTO=1000 NAMBER=1 TMARJOO=1"),
                     QStringLiteral("BB=Z COD1=11 NAMBER=7"),
                 }));
        QCOMPARE(rowsAsText(price.data.rows, {QStringLiteral("COD1"), QStringLiteral("ASALTO"), QStringLiteral("MBBA"),
                                              QStringLiteral("TMARJOO"), QStringLiteral("MSALTO")}),
                 (QStringList{QStringLiteral("11|15,500|1|1|1,000"), QStringLiteral("12|6,000|0|0|0")}));
        QCOMPARE(storedRows(QStringLiteral("APRIN9"), Other), QStringList{QStringLiteral("COD1=77")});
    }

    // The range: both days included; the from-date alone reaches every later day, the
    // to-date alone every earlier one; a from-date after the to-date reports nothing. The
    // counter's dates are numbers, the sheets' texts: both read the same range.
    void rangeBounds_data() { test::addEngineRows(); }
    void rangeBounds()
    {
        DbFixture fixture(test::engineFromData());
        salesFixture();
        struct Case {
            const char *from;
            const char *to;
            QStringList lines;
        };
        const QList<Case> cases{
            {"14030511", "14030511", {QStringLiteral("11|12"), QStringLiteral("12|6")}},
            {"14030511", "", {QStringLiteral("11|21"), QStringLiteral("12|14")}},
            {"", "14030510", {QStringLiteral("11|11.50")}},
            {"14030601", "14030601", {QStringLiteral("11|9"), QStringLiteral("12|8")}},
            {"14030512", "14030510", {}},
        };
        for (const Case &c : cases) {
            const HospitalReport r = salesBreakdown(Breakdown::ByCount, QString::fromLatin1(c.from),
                                                    QString::fromLatin1(c.to), Stamp);
            QVERIFY(r.opensViewer());
            QCOMPARE(rowsAsText(r.data.rows, {QStringLiteral("COD1"), QStringLiteral("NAMBER")}), c.lines);
            const qint64 stored =
                db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"APRIN9\" WHERE \"OPRATO\" = ?"), {Me}).toLongLong();
            QCOMPARE(stored == 0, c.lines.isEmpty());
        }
        // The header keeps an empty box empty.
        QCOMPARE(storedRows(QStringLiteral("hospital_APRIN10"), Me).value(0),
                 QStringLiteral("NBE=PHARMACY-SHIFA TAR1=1403/05/12 TAR2=1403/05/10 TARG=1403/06/01"));
        salesBreakdown(Breakdown::ByDocument, QStringLiteral("14030511"), QString(), Stamp);
        QCOMPARE(storedRows(QStringLiteral("hospital_APRIN10"), Me).value(0),
                 QStringLiteral("NBE=PHARMACY-SHIFA TAR1=1403/05/11 TARG=1403/06/01"));
    }

    // The document report: a row per kind, document type and day with its label; returns as
    // "-" and the sum; the counter's prescriptions as "سرپايي"; an unknown kind with an
    // empty label; a document type that is neither a blank row that still carries the
    // operator. The printed lines add the days up, the returns taken off the totals.
    void documentRows_data() { test::addEngineRows(); }
    void documentRows()
    {
        DbFixture fixture(test::engineFromData());
        hospitalSheet(1, QStringLiteral("A"), Normal, QStringLiteral("14030510"), 10000, 9000, 1000);
        hospitalSheet(2, QStringLiteral("A"), Normal, QStringLiteral("14030510"), 20000, 18000, 2000);
        hospitalSheet(3, QStringLiteral("A"), Normal, QStringLiteral("14030511"), 5000, 4000, 1000);
        hospitalSheet(4, QStringLiteral("A"), Returned, QStringLiteral("14030511"), 3000, 3000, 0);
        hospitalSheet(5, QStringLiteral("B"), Normal, QStringLiteral("14030511"), 3000000000LL, 3000000000LL, 0);
        hospitalSheet(6, QStringLiteral("C"), Returned, QStringLiteral("14030510"), 700, 700, 0);
        hospitalSheet(7, QStringLiteral("Q"), Normal, QStringLiteral("14030510"), 100, 100, 0);
        hospitalSheet(8, QStringLiteral("A"), QStringLiteral("other"), QStringLiteral("14030510"), 50, 50, 0);
        hospitalSheet(9, QStringLiteral("A"), Normal, QStringLiteral("14030512"), 99, 99, 0);
        outpatientPrescription(100, QStringLiteral("OTC"), QStringLiteral("14030510"), 4000, 4500, 500);
        outpatientPrescription(101, QStringLiteral("OTC"), QStringLiteral("14030511"), 1000, 1500, 500);
        outpatientPrescription(102, QStringLiteral("SS"), QStringLiteral("14030511"), 2000, 2500, 500);
        db::exec(QStringLiteral("INSERT INTO \"APRIN11\" (\"BB\", \"OPRATO\") VALUES ('kept', ?), ('gone', ?)"),
                 {Other, Me});

        const HospitalReport r =
            salesBreakdown(Breakdown::ByDocument, QStringLiteral("14030510"), QStringLiteral("14030511"), Stamp);
        QVERIFY(r.opensViewer());
        QCOMPARE(r.code, QStringLiteral("X"));
        const QString outpatient = QString::fromUtf8(markers::Outpatient);
        const auto row = [](const QString &label, const char *goods, const char *fee, const char *payable,
                            const char *count, const QString &type) {
            return QStringLiteral("BB=%1 GABEL=%2 HAGHFA=%3 JAMBAH=%4 MARJOO=%5 TEDAD=%6")
                .arg(label, QLatin1String(payable), QLatin1String(fee), QLatin1String(goods), type,
                     QLatin1String(count));
        };
        QStringList expected{
            row(QStringLiteral(u"نسخ بيماران بستري"), "30000", "3000", "27000", "2", Normal),
            row(QStringLiteral(u"نسخ بيماران بستري"), "5000", "1000", "4000", "1", Normal),
            row(QStringLiteral(u"نسخ بيماران بستري مرجوعي"), "-3000", "-0", "-3000", "1", Returned),
            row(QStringLiteral(u"برگه هاي اتاق عمل"), "3000000000", "0", "3000000000", "1", Normal),
            row(QStringLiteral(u"کالا هاي مصرفي بخش مرجوعي"), "-700", "-0", "-700", "1", Returned),
            row(outpatient, "4000", "500", "4500", "1", Normal),
            row(outpatient, "1000", "500", "1500", "1", Normal),
            row(outpatient, "2000", "500", "2500", "1", Normal),
            QStringLiteral("GABEL=100 HAGHFA=0 JAMBAH=100 MARJOO=%1 TEDAD=1").arg(Normal),
            QString(),
        };
        expected.sort();
        QCOMPARE(storedRows(QStringLiteral("APRIN11"), Me), expected);
        QCOMPARE(storedRows(QStringLiteral("APRIN11"), Other), QStringList{QStringLiteral("BB=kept")});

        const QStringList columns{QStringLiteral("BB"), QStringLiteral("MARJOO"), QStringLiteral("JAMBAH"),
                                  QStringLiteral("HAGHFA"), QStringLiteral("GABEL"), QStringLiteral("TEDAD")};
        QCOMPARE(rowsAsText(r.data.rows, columns),
                 (QStringList{
                     QStringLiteral(u"نسخ بيماران بستري|عادي|35,000|4,000|31,000|3"),
                     QStringLiteral(u"نسخ بيماران بستري مرجوعي|مرجوعي|-3,000|0|-3,000|1"),
                     QStringLiteral(u"برگه هاي اتاق عمل|عادي|3,000,000,000|0|3,000,000,000|1"),
                     QStringLiteral(u"کالا هاي مصرفي بخش مرجوعي|مرجوعي|-700|0|-700|1"),
                     QStringLiteral(u"|عادي|100|0|100|1"),
                     QStringLiteral(u"سرپايي|عادي|7,000|1,500|8,500|3"),
                     QStringLiteral(u"|||||"),
                 }));
        QCOMPARE(rowsAsText(r.data.headers.value(QStringLiteral("TOTALS")),
                            {QStringLiteral("JAMBAH"), QStringLiteral("GABEL"), QStringLiteral("TEDAD")}),
                 QStringList{QStringLiteral("3,000,038,400|3,000,035,900|10")});
    }

    // Each template of the breakdowns, filled from a run over the fixture and printed to a
    // PDF, holds the header and the fixture's lines.
    void templatesPrintTheRows()
    {
        DbFixture fixture;
        salesFixture();
        hospitalSheet(4, QStringLiteral("A"), Returned, QStringLiteral("14030511"), 3000, 3000, 0);
        outpatientPrescription(100, QStringLiteral("OTC"), QStringLiteral("14030510"), 4000, 4500, 500);
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext is needed");
        QTemporaryDir dir;
        struct Case {
            const char *templateName;
            Breakdown kind;
            QStringList texts;
        };
        const QList<Case> cases{
            {"A\\G-EN1", Breakdown::ByCount, {QStringLiteral("ALPHA"), QStringLiteral("15.50"), QStringLiteral("3.50")}},
            {"A\\G-F1", Breakdown::ByCount, {QStringLiteral("ALPHA"), QStringLiteral("15.50"), QStringLiteral("3.50")}},
            {"A\\G-EN2", Breakdown::ByPrice, {QStringLiteral("ALPHA"), QStringLiteral("15,500"), QStringLiteral("1,000")}},
            {"A\\G-F2", Breakdown::ByPrice, {QStringLiteral("ALPHA"), QStringLiteral("15,500"), QStringLiteral("1,000")}},
            {"A\\H-F1", Breakdown::ByDocument, {QStringLiteral("-3,000"), QStringLiteral("4,500"), QStringLiteral("4,000")}},
        };
        for (const Case &c : cases) {
            const QString name = QString::fromLatin1(c.templateName);
            const HospitalReport r =
                salesBreakdown(c.kind, QStringLiteral("14030510"), QStringLiteral("14030511"), Stamp);
            QString error;
            const auto report = reporting::renderReport(name, r.data, &error);
            QVERIFY2(report, qPrintable(error));
            const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
            QVERIFY(reporting::writeReportPdf(*report, pdf));
            const QString printed = test::programOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            for (const QString &text : c.texts + QStringList{QStringLiteral("PHARMACY-SHIFA"),
                                                             QStringLiteral("1403/05/10"), QStringLiteral("1403/05/11")})
                QVERIFY2(printed.contains(text), qPrintable(name + QStringLiteral(" lacks ") + text));
            // The day outside the range is not printed.
            QVERIFY2(!printed.contains(QStringLiteral("9,000")) && !printed.contains(QStringLiteral("32.50")),
                     qPrintable(name));
        }
    }
};

TARVAN_TEST(HospitalSalesBreakdownsTest)

} // namespace sales_breakdowns_test
} // namespace

#include "sales_breakdowns_test.moc"
