// SPDX-License-Identifier: GPL-3.0-or-later
// Every save and removal of the hospital window (stays, name lists, sheets from their lines
// to their deletion, discharge, coverage lists, templates and the prints that write their
// tables), on a SQLite database that another workstation writes to all the time: each waits
// its turn within the busy time-out, none fails at once because a read of its own was left
// open across its write.
#include "busy_writer.h"
#include "db_fixture.h"
#include "hospital/coverage_lists.h"
#include "hospital/discharge.h"
#include "hospital/hidden_panel_actions.h"
#include "hospital/hospital_reports.h"
#include "hospital/invoice_print.h"
#include "hospital/name_lists.h"
#include "hospital/order_reports.h"
#include "hospital/posted_sheets.h"
#include "hospital/sales_breakdowns.h"
#include "hospital/sales_chart.h"
#include "hospital/sheet_changes.h"
#include "hospital/sheet_start.h"
#include "hospital/sheet_templates.h"
#include "hospital/stays.h"
#include "sheet_fixture.h"
#include "stay_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace busy_hospital_test {

using namespace tarvan;
using namespace tarvan::hospital;
using tarvan::test::timed;
namespace sheets = tarvan::test::sheets;
namespace stays = tarvan::test::stays;

// A few rounds: each step meets the other workstation at another point of its work, and
// later rounds build on what earlier ones saved and removed.
constexpr int Rounds = 3;

const ReportStamp Stamp{sheets::Me, QStringLiteral("P"), QStringLiteral("1403/05/02")};

class BusyHospitalTest : public test::BusyStepsTest
{
    Q_OBJECT

private slots:
    void namesAndDoctors()
    {
        for (int round = 0; round < Rounds; ++round) {
            qint64 ward = 0, doctor = 0;
            timed("ward", [&] { ward = addName(NameList::Wards, QStringLiteral("W%1").arg(round)); });
            timed("ward renamed", [&] { renameName(NameList::Wards, ward, QStringLiteral("V%1").arg(round)); });
            timed("ward removed", [&] { removeName(NameList::Wards, ward); });
            timed("doctor", [&] { doctor = addDoctor(QStringLiteral("D%1").arg(round)); });
            timed("doctor renamed", [&] { renameDoctor(doctor, QStringLiteral("E%1").arg(round)); });
            timed("doctor removed", [&] { removeDoctor(doctor); });
        }
    }

    void staysAndSheets()
    {
        stays::addPool({QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103"), QStringLiteral("104"),
                        QStringLiteral("105"), QStringLiteral("106"), QStringLiteral("107")});
        QList<qint64> items;
        for (const char *name : {"ALPHA", "BETA", "DELTA"})
            items << sheets::item(QString::fromLatin1(name), {{QStringLiteral("SUPDRU"), 100}});
        const qint64 item = items.first();
        for (int round = 0; round < Rounds; ++round) {
            const QString caseRecord = QStringLiteral("70%1").arg(round);
            StayResult stay;
            timed("stay", [&] {
                stay = admitStay(stays::patient(QStringLiteral(u"رضايي"), QStringLiteral(u"علي"), caseRecord));
                QCOMPARE(int(stay.outcome), int(StayOutcome::Done));
            });
            StayEntry corrected = stays::patient(QStringLiteral(u"رضايي"), QStringLiteral(u"حسن"), caseRecord,
                                                 QStringLiteral("SS"));
            timed("stay corrected", [&] { QCOMPARE(int(correctStay(stay.cod, corrected).outcome), int(StayOutcome::Done)); });
            timed("bed", [&] { QVERIFY(setStayBed(stay.cod, QStringLiteral("B1"))); });
            timed("sheet started", [&] { startSheet(SheetStartKind::Ward, sheets::Me); });
            timed("lines", [&] {
                for (const qint64 code : items)
                    QCOMPARE(addSheetLine(sheets::line(code, "2", stay.cod)).outcome, AddOutcome::Added);
            });
            QList<SheetLine> lines = sheetLines(sheets::Me);
            QCOMPARE(lines.size(), 3);
            timed("line corrected", [&] {
                LineCorrection c;
                c.operatorKey = sheets::Me;
                c.key = lines.first().key;
                c.quantity = sheets::qty("2");
                c.price = priceLine(c.quantity, std::nullopt, Rials(1000), std::nullopt);
                QCOMPARE(correctSheetLine(c).outcome, CorrectOutcome::Corrected);
            });
            timed("line removed", [&] { removeSheetLine(sheets::Me, lines.last().key); });
            timed("lines renumbered", [&] { renumberSheetLines(sheets::Me); });
            qint64 number = 0;
            timed("sheet", [&] {
                const SheetPostResult posted = postHospitalSheet(sheets::request(stay.cod));
                QCOMPARE(int(posted.outcome), int(PostOutcome::Posted));
                number = posted.number;
            });
            timed("review copy", [&] { copySheetForReview(sheets::Me, number); });
            timed("review copy dropped", [&] { dropWorkingAndEditCopy(sheets::Me); });
            timed("sheet edited", [&] {
                const SheetEditLoad loaded = loadSheetForEdit(sheets::Me, number);
                QVERIFY(loaded.result.done());
                SheetEditSave s;
                s.operatorKey = sheets::Me;
                s.number = number;
                s.loadedVersion = loaded.header.rowVersion;
                s.date = loaded.header.date;
                s.time = loaded.header.time;
                s.goods = loaded.header.goods;
                s.payable = loaded.header.payable;
                s.editTime = QStringLiteral("11:30:00");
                s.editDate = QStringLiteral("1403/05/03");
                QVERIFY(saveSheetEdit(s).done());
            });

            const QList<PostedSheet> listed = filterPostedSheets({});
            QVERIFY(!listed.isEmpty());
            timed("invoice print", [&] { QVERIFY(postedInvoicePrint(number, sheets::Me, QStringLiteral("P"))); });
            timed("patient bill", [&] { patientBill(listed, listed.last(), Stamp); });
            timed("sheets report", [&] { sheetsReport(listed, true, {}, {}, Stamp); });
            timed("goods lists", [&] { goodsListsReport(listed, {false, true, {}}, Rials(0), Stamp); });
            timed("goods request", [&] {
                goodsRequestReport(listed, {QStringLiteral("1403/05/01"), QStringLiteral("1403/05/03")}, {}, Stamp);
            });
            timed("sales breakdown", [&] {
                for (Breakdown kind : {Breakdown::ByCount, Breakdown::ByPrice, Breakdown::ByDocument})
                    salesBreakdown(kind, QStringLiteral("14030501"), QStringLiteral("14030503"), Stamp);
            });
            timed("sales chart", [&] { drawSalesChart(sheets::Me, QStringLiteral("1403"), chartKindFilter()); });
            timed("sales chart left", [&] { leaveSalesChart(sheets::Me); });
            timed("order reports", [&] {
                warehouseRequest(Stamp);
                purchaseOrder(Stamp);
                purchaseOrderWithLastPurchase(Stamp);
            });

            // A second sheet to delete, then the stay's end.
            timed("second sheet", [&] {
                QCOMPARE(addSheetLine(sheets::line(item, "1", stay.cod)).outcome, AddOutcome::Added);
                QCOMPARE(int(postHospitalSheet(sheets::request(stay.cod)).outcome), int(PostOutcome::Posted));
            });
            const std::optional<PostedSheet> second = readPostedSheet(number + 1);
            QVERIFY(second);
            timed("sheet deleted", [&] {
                SheetDeleteRequest d;
                d.operatorKey = sheets::Me;
                d.number = second->number;
                d.listedVersion = second->rowVersion;
                d.time = QStringLiteral("12:00:00");
                d.date = QStringLiteral("1403/05/04");
                QVERIFY(deletePostedSheet(d).done());
            });
            timed("discharge", [&] {
                QCOMPARE(int(dischargeStay(stay.cod, QStringLiteral("1403/05/05"), QStringLiteral("12:00:00"), sheets::Me)
                                 .outcome),
                         int(StayOutcome::Done));
            });
            timed("discharged patients", [&] {
                dischargedPatients(QStringLiteral("1403/05/01"), QStringLiteral("1403/05/09"), Stamp);
            });
            timed("accounted", [&] { markAccounted(number, true); });
            timed("stay reopened", [&] { QCOMPARE(int(reopenStay(stay.cod).outcome), int(StayOutcome::Done)); });
            timed("working lines dropped", [&] { dropWorkingLines(sheets::Me); });

            // A stay without sheets goes.
            StayResult empty;
            timed("empty stay", [&] {
                empty = admitStay(stays::patient(QStringLiteral(u"کريمي"), QStringLiteral(u"زهرا"),
                                                 QStringLiteral("80%1").arg(round)));
                QCOMPARE(int(empty.outcome), int(StayOutcome::Done));
            });
            timed("stay deleted", [&] { QCOMPARE(int(deleteStay(empty.cod).outcome), int(StayOutcome::Done)); });
        }
        timed("posted sheets cleared", [&] { clearPostedSheets(); });
    }

    void coverageLists()
    {
        const qint64 item = sheets::item(QStringLiteral("BETA"));
        for (int round = 0; round < Rounds; ++round) {
            const QString insurer = QStringLiteral("I%1").arg(round);
            const QString renamed = QStringLiteral("J%1").arg(round);
            timed("insurer", [&] { QCOMPARE(int(addInsurer(insurer)), int(InsurerOutcome::Done)); });
            timed("insurer renamed", [&] { QCOMPARE(int(renameInsurer(insurer, renamed)), int(InsurerOutcome::Done)); });
            timed("coverage row", [&] {
                QCOMPARE(int(registerCoverage(item, renamed, QStringLiteral("K"), QStringLiteral("1000"))),
                         int(RegisterOutcome::Registered));
            });
            const QList<CoverageRow> rows = coverageRows(renamed);
            QCOMPARE(rows.size(), 1);
            timed("contracted price", [&] { QVERIFY(setContractedPrice(rows.first().key, QStringLiteral("2000"))); });
            timed("coverage row deleted", [&] { deleteCoverageRow(rows.first().key); });
            timed("insurer deleted", [&] { QCOMPARE(int(deleteInsurer(renamed)), int(InsurerOutcome::Done)); });
        }
    }

    void templates()
    {
        const qint64 item = sheets::item(QStringLiteral("GAMMA"), {{QStringLiteral("SUPDRU"), 100}});
        for (int round = 0; round < Rounds; ++round) {
            qint64 templ = 0;
            timed("template", [&] { templ = addPrescriptionTemplate(QStringLiteral("T%1").arg(round)); });
            timed("template renamed", [&] { renamePrescriptionTemplate(templ, QStringLiteral("U%1").arg(round)); });
            timed("template line", [&] { QCOMPARE(addTemplateLine(templ, QString::number(item), QStringLiteral("2")), QString()); });
            const QList<TemplateLine> lines = templateLines(templ);
            QCOMPARE(lines.size(), 1);
            timed("template line changed", [&] {
                QCOMPARE(changeTemplateLine(lines.first().key, QString::number(item), QStringLiteral("3")), QString());
            });
            timed("template line applied", [&] {
                prepareTemplateLine(sheets::Me, item, sheets::qty("3"), QStringLiteral(u"داروخانه"), QStringLiteral("SS"));
            });
            timed("template line deleted", [&] { deleteTemplateLine(lines.first().key); });
            timed("template deleted", [&] { deletePrescriptionTemplate(templ); });
        }
    }
};

TARVAN_TEST(BusyHospitalTest)

} // namespace busy_hospital_test
} // namespace

#include "busy_hospital_test.moc"
