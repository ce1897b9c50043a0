// SPDX-License-Identifier: GPL-3.0-or-later
// The warehouse request and the purchase orders of the hospital's reports panel: the
// operator's header row, the purchase order's rows of the last purchase and each day's
// hospital and outpatient consumption, their templates, and two workstations reporting at
// once, on SQLite and PostgreSQL.
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/order_reports.h"
#include "hospital/sales_breakdowns.h"
#include "reporting/report_template.h"
#include "reporting/windows/report_output.h"
#include "sales_fixture.h"
#include "test_helpers.h"
#include "data_fixture.h"
#include "test_registry.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace order_reports_test {

using namespace tarvan;
using namespace tarvan::hospital;
using tarvan::test::DbFixture;
using namespace tarvan::test::sales;
using tarvan::test::purchase;

const QString Me = QStringLiteral("Karimi Sara");
const QString Other = QStringLiteral("Ahmadi Ali");
const ReportStamp Stamp{Me, QStringLiteral("PHARMACY-SHIFA"), QStringLiteral("1403/06/01")};
const QString InUse = QStringLiteral(u"دارد");
const QString Normal = QStringLiteral(u"عادي");

void item(qint64 code, const QString &usable, const QString &supply, const QString &minimum)
{
    db::exec(QStringLiteral("INSERT INTO \"D\" (\"COD1\", \"NAME1\", \"USABLE\", \"SUPPLY\", \"MINTOT\") "
                            "VALUES (?, 'ITEM', ?, ?, ?)"),
             {code, usable, supply, minimum});
}

qint64 nextSheet()
{
    static qint64 sheet = 0;
    return ++sheet;
}

QStringList column(const QString &sql, const QVariantList &params = {})
{
    QStringList values;
    QSqlQuery q = db::exec(sql, params);
    while (q.next())
        values << q.value(0).toString();
    values.sort();
    return values;
}

const QStringList OrderColumns{QStringLiteral("COD1"),   QStringLiteral("NAMBER"), QStringLiteral("TARIKH"),
                               QStringLiteral("BUYUNI"), QStringLiteral("BUYTOT"), QStringLiteral("NUMEFR"),
                               QStringLiteral("NAMBE1"), QStringLiteral("HOSPITAL")};

// Items below their minimum: bought and sold in both places since (the purchase day
// counts, an earlier day not), sold in both on one day, never bought, sold nowhere, two
// purchases on one date; and items not in use or not short.
void shortageFixture()
{
    item(1, InUse, QStringLiteral("1"), QStringLiteral("5"));
    item(2, InUse, QStringLiteral("0"), QStringLiteral("5"));
    item(3, InUse, QStringLiteral("0"), QStringLiteral("5"));
    item(4, InUse, QStringLiteral("2"), QStringLiteral("10"));
    item(5, QStringLiteral(u"ندارد"), QStringLiteral("0"), QStringLiteral("5"));
    item(6, InUse, QStringLiteral("5"), QStringLiteral("5"));
    // 9 below 10 as numbers (as texts "9" would sort after "10").
    item(7, InUse, QStringLiteral("9"), QStringLiteral("10"));

    purchase(10, 1, QStringLiteral("1403/03/10"), QStringLiteral("20"), 50, QStringLiteral("S1"));
    hospitalLine(nextSheet(), 1, Normal, QStringLiteral("A"), QStringLiteral("14030309"), QStringLiteral("9"));
    hospitalLine(nextSheet(), 1, Normal, QStringLiteral("A"), QStringLiteral("14030310"), QStringLiteral("2"));
    hospitalLine(nextSheet(), 1, Normal, QStringLiteral("A"), QStringLiteral("14030312"), QStringLiteral("1.5"));
    outpatientLine(1, 1, 14030312, QStringLiteral("3"));
    outpatientLine(1, 1, 14030401, QStringLiteral("1"));

    hospitalLine(nextSheet(), 2, Normal, QStringLiteral("A"), QStringLiteral("14011101"), QStringLiteral("2"));
    outpatientLine(1, 2, 14000101, QStringLiteral("6"));

    purchase(14, 4, QStringLiteral("1403/02/02"), QStringLiteral("8"), 10, QStringLiteral("FIRST"));
    purchase(15, 4, QStringLiteral("1403/02/02"), QStringLiteral("9"), 11, QStringLiteral("LATER"));
    purchase(13, 4, QStringLiteral("1403/02/02"), QStringLiteral("7"), 12, QStringLiteral("EARLIER"));
    purchase(16, 4, QStringLiteral("1403/01/30"), QStringLiteral("7"), 12, QStringLiteral("OLD"));
}

// A second workstation runs the reports over and over; it exits 0 when each run printed
// exactly its own rows. Arguments: the rounds, then the workstation's number.
int reportRepeatedly(const QStringList &args)
{
    try {
        test::connectChild(args);
        const QString op = QStringLiteral("op ") + args.last();
        const ReportStamp stamp{op, QStringLiteral("PH-") + args.last(), QStringLiteral("1403/06/01")};
        const int rounds = args.value(args.size() - 2).toInt();
        for (int i = 0; i < rounds; ++i) {
            const HospitalReport order = purchaseOrderWithLastPurchase(stamp);
            // Items 1 to 4 are short: 4 + 2 + 2 + 2 rows, and the stored rows are the printed ones.
            if (order.data.rows.size() != 10)
                return 2;
            const qint64 stored = db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"hospital_APRIN13\" WHERE \"OPRATO\" = ?"),
                                             {op})
                                      .toLongLong();
            if (stored != 10)
                return 3;
            const HospitalReport sales =
                salesBreakdown(Breakdown::ByCount, QStringLiteral("14000101"), QStringLiteral("14031229"), stamp);
            if (sales.data.rows.size() != 2)
                return 4;
            const auto header = sales.data.headers.value(QStringLiteral("APRIN10"));
            if (header.size() != 1 || header.first().value(QStringLiteral("NBE")).toString() != stamp.pharmacyName)
                return 5;
            const qint64 lines =
                db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"APRIN9\" WHERE \"OPRATO\" = ?"), {op}).toLongLong();
            if (lines != 7)
                return 6;
        }
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("report failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("report-repeatedly", reportRepeatedly)

class HospitalOrderReportsTest : public QObject
{
    Q_OBJECT

private slots:
    // The request and the purchase order write the operator's one header row, even on an
    // empty table, and leave another operator's row alone.
    void headerOnlyReports_data() { test::addEngineRows(); }
    void headerOnlyReports()
    {
        DbFixture fixture(test::engineFromData());
        for (const auto &[run, code] :
             {std::pair{&warehouseRequest, QStringLiteral("V")}, std::pair{&purchaseOrder, QStringLiteral("W")}}) {
            const HospitalReport first = run(Stamp);
            QVERIFY(first.opensViewer());
            QCOMPARE(first.code, code);
            db::exec(QStringLiteral("INSERT INTO \"hospital_APRIN12\" (\"TARIKG\", \"NBE\", \"OPRATO\") "
                                    "VALUES ('1400/01/01', 'THEIRS', ?)"),
                     {Other});
            const HospitalReport again = run(ReportStamp{Me, QStringLiteral("RENAMED"), QStringLiteral("1403/06/02")});
            QCOMPARE(rowsAsText(again.data.headers.value(QStringLiteral("APRIN12")),
                                {QStringLiteral("NBE"), QStringLiteral("TARIKG")}),
                     QStringList{QStringLiteral("RENAMED|1403/06/02")});
            QCOMPARE(column(QStringLiteral("SELECT \"NBE\" FROM \"hospital_APRIN12\"")),
                     (QStringList{QStringLiteral("RENAMED"), QStringLiteral("THEIRS")}));
            db::exec(QStringLiteral("DELETE FROM \"hospital_APRIN12\""));
        }
        // The outpatient counter's tables are not the hospital's.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"APRIN12\"")).toLongLong(), 0LL);
    }

    // Every short item gets its hospital rows, then its outpatient rows: the last purchase
    // beside each day's sum since its day, "0" where a source sold nothing, the defaults for
    // an item never bought (sold on all days counted), the later entered of two purchases
    // of one date.
    void purchaseOrderRows_data() { test::addEngineRows(); }
    void purchaseOrderRows()
    {
        DbFixture fixture(test::engineFromData());
        shortageFixture();
        db::exec(QStringLiteral("INSERT INTO \"hospital_APRIN13\" (\"COD1\", \"OPRATO\") VALUES ('99', ?), ('98', ?)"),
                 {Me, Other});

        QList<int> bar;
        const HospitalReport report = purchaseOrderWithLastPurchase(Stamp, [&bar](int at) { bar << at; });
        QVERIFY(report.opensViewer());
        QCOMPARE(report.code, QStringLiteral("M"));
        QCOMPARE(bar, (QList<int>{100, 104, 108, 112, 116, 120}));
        QCOMPARE(rowsAsText(report.data.rows, OrderColumns),
                 (QStringList{
                     QStringLiteral("1|20|1403/03/10|50|1000|S1|2|true"),
                     QStringLiteral("1|20|1403/03/10|50|1000|S1|1.50|true"),
                     QStringLiteral("1|20|1403/03/10|50|1000|S1|3|"),
                     QStringLiteral("1|20|1403/03/10|50|1000|S1|1|"),
                     QStringLiteral("2|0|0000/00/00|0|0|-|2|true"),
                     QStringLiteral("2|0|0000/00/00|0|0|-|6|"),
                     QStringLiteral("3|0|0000/00/00|0|0|-|0|true"),
                     QStringLiteral("3|0|0000/00/00|0|0|-|0|"),
                     QStringLiteral("4|9|1403/02/02|11|99|LATER|0|true"),
                     QStringLiteral("4|9|1403/02/02|11|99|LATER|0|"),
                     QStringLiteral("7|0|0000/00/00|0|0|-|0|true"),
                     QStringLiteral("7|0|0000/00/00|0|0|-|0|"),
                 }));
        // What is printed is what is stored, for this operator only.
        QStringList printed = rowsAsText(report.data.rows, OrderColumns.mid(0, 7));
        printed.sort();
        QStringList stored;
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"COD1\", \"NAMBER\", \"TARIKH\", \"BUYUNI\", \"BUYTOT\", \"NUMEFR\", "
                                              "\"NAMBE1\" FROM \"hospital_APRIN13\" WHERE \"OPRATO\" = ?"),
                               {Me});
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < 7; ++i)
                cells << q.value(i).toString();
            stored << cells.join(QLatin1Char('|'));
        }
        stored.sort();
        QCOMPARE(stored, printed);
        QCOMPARE(column(QStringLiteral("SELECT \"COD1\" FROM \"hospital_APRIN13\" WHERE \"OPRATO\" = ?"), {Other}),
                 QStringList{QStringLiteral("98")});
        QCOMPARE(rowsAsText(report.data.headers.value(QStringLiteral("APRIN12")), {QStringLiteral("NBE")}),
                 QStringList{QStringLiteral("PHARMACY-SHIFA")});

        // A sale in both places on one day gives a row from each.
        hospitalLine(nextSheet(), 3, Normal, QStringLiteral("A"), QStringLiteral("14030520"), QStringLiteral("4"));
        outpatientLine(1, 3, 14030520, QStringLiteral("5"));
        const HospitalReport both = purchaseOrderWithLastPurchase(Stamp);
        QCOMPARE(rowsAsText(both.data.rows, OrderColumns).filter(QRegularExpression(QStringLiteral("^3\\|"))),
                 (QStringList{QStringLiteral("3|0|0000/00/00|0|0|-|4|true"), QStringLiteral("3|0|0000/00/00|0|0|-|5|")}));

        // Nothing short: the header is written, the operator's rows go, no viewer opens.
        db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPPLY\" = 100"));
        db::exec(QStringLiteral("DELETE FROM \"hospital_APRIN12\""));
        const HospitalReport none = purchaseOrderWithLastPurchase(Stamp);
        QVERIFY(!none.opensViewer());
        QCOMPARE(int(none.outcome), int(HospitalReport::Outcome::NoViewer));
        QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM \"hospital_APRIN13\" WHERE \"OPRATO\" = ?"), {Me}),
                 QStringList{QStringLiteral("0")});
        QCOMPARE(column(QStringLiteral("SELECT \"OPRATO\" FROM \"hospital_APRIN12\"")), QStringList{Me});
        // The outpatient counter's purchase-order tables stay untouched.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"APRIN13\"")).toLongLong(), 0LL);
    }

    // The templates of the three reports, printed to PDF, hold the header and the rows.
    void templatesPrintTheRows()
    {
        DbFixture fixture;
        shortageFixture();
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext is needed");
        QTemporaryDir dir;
        const HospitalReport request = warehouseRequest(Stamp);
        const HospitalReport order = purchaseOrder(Stamp);
        const HospitalReport shortage = purchaseOrderWithLastPurchase(Stamp);
        struct Case {
            const char *templateName;
            const HospitalReport *report;
            QStringList texts;
        };
        const QStringList rowTexts{QStringLiteral("S1"), QStringLiteral("1403/03/10"), QStringLiteral("1.50"),
                                   QStringLiteral("LATER"), QStringLiteral("0000/00/00")};
        const QList<Case> cases{
            {"A\\I-EN1", &request, {}}, {"A\\I-F1", &request, {}}, {"A\\J-EN1", &order, {}},
            {"A\\J-F1", &order, {}},   {"A\\K-EN1", &shortage, rowTexts + QStringList{QStringLiteral("Outpatient")}},
            {"A\\K-F1", &shortage, rowTexts},
        };
        for (const Case &c : cases) {
            const QString name = QString::fromLatin1(c.templateName);
            QString error;
            const auto rendered = reporting::renderReport(name, c.report->data, &error);
            QVERIFY2(rendered, qPrintable(error));
            const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
            QVERIFY(reporting::writeReportPdf(*rendered, pdf));
            const QString printed = test::programOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            for (const QString &text : c.texts + QStringList{QStringLiteral("PHARMACY-SHIFA"), QStringLiteral("1403/06/01")})
                QVERIFY2(printed.contains(text), qPrintable(name + QStringLiteral(" lacks ") + text));
        }
    }

    // Two workstations of different operators run the purchase order and a breakdown at
    // once, over and over: each prints exactly its own rows.
    void twoWorkstationsPrintTheirOwnRows_data() { test::addEngineRows(); }
    void twoWorkstationsPrintTheirOwnRows()
    {
        DbFixture fixture(test::engineFromData());
        shortageFixture();
        db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPPLY\" = 100 WHERE \"COD1\" = 7"));
        QCOMPARE(test::runChildren(QStringLiteral("report-repeatedly"), fixture.childArguments() << QStringLiteral("15"), 2),
                 (QList<int>{0, 0}));
        for (const QString &op : {QStringLiteral("op 0"), QStringLiteral("op 1")})
            QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"hospital_APRIN13\" WHERE \"OPRATO\" = ?"), {op})
                         .toLongLong(),
                     10LL);
    }
};

TARVAN_TEST(HospitalOrderReportsTest)

} // namespace order_reports_test
} // namespace

#include "order_reports_test.moc"
