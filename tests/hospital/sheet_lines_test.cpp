// SPDX-License-Identifier: GPL-3.0-or-later
// The hospital sheet's lines, totals and posting without the window: pricing, the coverage
// mark, the return and duplicate checks, the stock kept on each line, the fee, removal, and
// the posting on a fixture of the item master and a stay.
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/sheet_lines.h"
#include "hospital/sheet_changes.h"
#include "hospital/sheet_posting.h"
#include "hospital/sheet_start.h"
#include "hospital/discharge.h"
#include "hospital/sheet_totals.h"
#include "sheet_fixture.h"
#include "stay_fixture.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QThread>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace sheet_lines_test {

using namespace tarvan;
using namespace tarvan::hospital;
using namespace tarvan::test::stays;
using tarvan::test::DbFixture;
using namespace tarvan::test::sheets;

std::optional<Rials> money(qint64 v)
{
    return Rials(v);
}

// A posted line of the stay: `returned` makes it a return line.
void postedLine(qint64 numfa, qint64 stay, qint64 code, const char *quantity, bool returned)
{
    db::exec(QStringLiteral("INSERT INTO \"AA22\" (\"NUMFA\", \"RADEF\", \"COD\", \"COD1\", \"NAMBER\", \"MARJOO\") "
                            "VALUES (?, 1, ?, ?, ?, ?)"),
             {numfa, QString::number(stay), code, qty(quantity).toSqlValue(),
              returned ? QStringLiteral(u"مرجوعي") : QStringLiteral(u"عادي")});
}

void setFees(const QVariantMap &values)
{
    if (db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"CHAGHF\"")).toLongLong() == 0)
        db::exec(QStringLiteral("INSERT INTO \"CHAGHF\" (\"HAGHT\") VALUES ('')"));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        db::exec(QStringLiteral("UPDATE \"CHAGHF\" SET %1 = ?").arg(db::quoted(it.key())), {it.value()});
}

// A workstation of its own operator posting sheets of two items to one stay, until the
// stay is discharged. Arguments: the stay, the two items, the sheets to post.
int postSheets(const QStringList &args)
{
    try {
        test::connectChild(args);
        const qint64 stay = args.value(args.size() - 5).toLongLong();
        const qint64 first = args.value(args.size() - 4).toLongLong();
        const qint64 second = args.value(args.size() - 3).toLongLong();
        const int sheets = args.value(args.size() - 2).toInt();
        const QString me = QStringLiteral("op ") + args.last();
        for (int i = 0; i < sheets; ++i) {
            for (qint64 code : {second, first}) {
                NewSheetLine l = line(code, "1", stay);
                l.operatorKey = me;
                addSheetLine(l);
            }
            SheetPostRequest r = request(stay);
            r.operatorKey = me;
            if (postHospitalSheet(r).outcome != PostOutcome::Posted)
                break;
        }
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("posting failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("post-sheets", postSheets)

// The first workstation discharges the stay a moment after the others begin posting to it.
int postOrDischarge(const QStringList &args)
{
    if (args.last() != QLatin1String("0"))
        return postSheets(args);
    try {
        test::connectChild(args);
        QThread::msleep(150);
        const qint64 stay = args.value(args.size() - 5).toLongLong();
        const DischargeResult r = dischargeStay(stay, QStringLiteral("1403/05/03"), QStringLiteral("12:00:00"),
                                                QStringLiteral("discharger"));
        db::Database::close();
        return r.outcome == StayOutcome::Done ? 0 : 3;
    } catch (const std::exception &e) {
        qWarning("discharge failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("post-or-discharge", postOrDischarge)

class HospitalSheetLinesTest : public QObject
{
    Q_OBJECT

private slots:
    // Unit price, line total and difference: the insurer's price first, then SALE1.
    void pricing_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<qint64>("sal");
        QTest::addColumn<qint64>("sale1");
        QTest::addColumn<qint64>("sale");
        QTest::addColumn<bool>("priced");
        QTest::addColumn<qint64>("unit");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("difference"); // -1: none
        QTest::newRow("insurer price below SALE") << "2" << 900LL << 1000LL << 1200LL << true << 900LL << 1800LL << 600LL;
        QTest::newRow("half to even down") << "1.5" << 0LL << 1001LL << 0LL << true << 1001LL << 1502LL << -1LL;
        QTest::newRow("half to even up") << "1.5" << 0LL << 1003LL << 0LL << true << 1003LL << 1504LL << -1LL;
        QTest::newRow("SAL 0 takes SALE1") << "3" << 0LL << 500LL << 400LL << true << 500LL << 1500LL << -1LL;
        QTest::newRow("no price at all") << "1" << 0LL << 0LL << 0LL << false << 0LL << 0LL << -1LL;
    }
    void pricing()
    {
        QFETCH(QString, quantity);
        QFETCH(qint64, sal);
        QFETCH(qint64, sale1);
        QFETCH(qint64, sale);
        QFETCH(bool, priced);
        const LinePrice p = priceLine(*Quantity::parse(quantity), sal ? money(sal) : std::nullopt,
                                      sale1 ? money(sale1) : std::nullopt, sale ? money(sale) : std::nullopt);
        QCOMPARE(p.priced, priced);
        if (!priced)
            return;
        QFETCH(qint64, unit);
        QFETCH(qint64, total);
        QFETCH(qint64, difference);
        QCOMPARE(p.unit.value(), unit);
        QCOMPARE(p.total.value(), total);
        QCOMPARE(p.difference ? p.difference->value() : -1, difference);
        QCOMPARE(p.tarkeb(), difference >= 0 ? QStringLiteral("A") : QStringLiteral("-"));
    }

    // The quantity box: what it keeps while typed, and what Enter or leaving reads.
    void quantityBox()
    {
        QCOMPARE(quantityBoxText(QStringLiteral("1234567")), QStringLiteral("1234567"));
        QCOMPARE(quantityBoxText(QStringLiteral("12345678")), QString());
        QCOMPARE(quantityBoxText(QStringLiteral("1.2.")), QString());
        QVERIFY(readLineQuantity(QStringLiteral("  ")).empty);
        QCOMPARE(*readLineQuantity(QStringLiteral("۲.۵")).value, qty("2.5"));
        QCOMPARE(readLineQuantity(QStringLiteral("1.555")).message, line_texts::TooManyDecimals);
        QCOMPARE(readLineQuantity(QStringLiteral("2a")).message, line_texts::NotANumber);
        QVERIFY(!readLineQuantity(QStringLiteral("2a")).value);
    }

    // The location box's digits and names.
    void locationShortcuts()
    {
        QCOMPARE(locationFromTyped(QStringLiteral("3")), QStringLiteral(u"داروخانه فرعي3"));
        QCOMPARE(locationFromTyped(QStringLiteral("0")), QStringLiteral(u"داروخانه"));
        QCOMPARE(locationFromTyped(QStringLiteral("8")), QString());
        QCOMPARE(locationFromTyped(QStringLiteral("x")), QString());
        QCOMPARE(locationFromTyped(QStringLiteral(u"داروخانه فرعي7")), QStringLiteral(u"داروخانه فرعي7"));
    }

    // The coverage mark: item, insurer entry, the insurer "آزاد", the line's tick.
    void coverage_data()
    {
        QTest::addColumn<QString>("articl");
        QTest::addColumn<QString>("entry"); // empty: no entry
        QTest::addColumn<QString>("insurer");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("mark");
        const QString notInsured = QStringLiteral(u"غيربيمه اي");
        QTest::newRow("entry - wins over the item") << notInsured << "-" << "SS" << false << "-";
        QTest::newRow("insurer free") << notInsured << "-" << QStringLiteral(u"آزاد") << false << "K";
        QTest::newRow("entry KH") << "" << "KH" << "SS" << false << "K";
        QTest::newRow("ticked free") << "" << "" << "SS" << true << "K";
        QTest::newRow("inside") << "" << "" << "SS" << false << "-";
    }
    void coverage()
    {
        QFETCH(QString, articl);
        QFETCH(QString, entry);
        QFETCH(QString, insurer);
        QFETCH(bool, ticked);
        QFETCH(QString, mark);
        QCOMPARE(lineCoverage(articl, entry.isEmpty() ? std::nullopt : std::optional<QString>(entry), insurer, ticked), mark);
    }

    // Adding: the stock kept on the line with and without stock keeping, the duplicate
    // check whatever the quantity, and the numbering.
    void addLines_data() { test::addEngineRows(); }
    void addLines()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 stay = openStay();
        const qint64 a = item(QStringLiteral("Alpha"), {{QStringLiteral("DR2"), 3}, {QStringLiteral("DRTOTA"), 3},
                                                          {QStringLiteral("SUPPLY"), 3}});
        const qint64 b = item(QStringLiteral("Beta"), {{QStringLiteral("SUPDRU"), 4}, {QStringLiteral("STODRU"), 4},
                                                         {QStringLiteral("SUPPLY"), 4}});
        AddResult r = addSheetLine(line(a, "5", stay, QStringLiteral(u"داروخانه فرعي2")));
        QCOMPARE(r.outcome, AddOutcome::Added);
        const auto col = [](qint64 code, const char *column) {
            return number(db::scalar(QStringLiteral("SELECT %1 FROM \"hospital_AA\" WHERE \"COD1\" = ?")
                                         .arg(db::quoted(QLatin1String(column))),
                                     {code}));
        };
        QCOMPARE(col(a, "DR2"), QStringLiteral("3"));
        QCOMPARE(col(a, "1DR2"), QStringLiteral("-2"));
        QCOMPARE(col(a, "1DRTOTA"), QStringLiteral("-2"));
        QCOMPARE(col(a, "1SUPPLY"), QStringLiteral("-2"));
        QCOMPARE(col(a, "RADEF"), QStringLiteral("1"));

        NewSheetLine second = line(b, "1", stay);
        second.stockKeeping = false;
        QCOMPARE(addSheetLine(second).outcome, AddOutcome::Added);
        QCOMPARE(col(b, "SUPDRU"), QStringLiteral("4"));
        QCOMPARE(col(b, "1DR1"), QStringLiteral("0"));
        QCOMPARE(col(b, "1DR7"), QStringLiteral("0"));
        QCOMPARE(col(b, "1SUPDRU"), QStringLiteral("null"));
        QCOMPARE(col(b, "1SUPPLY"), QStringLiteral("null"));
        QCOMPARE(col(b, "RADEF"), QStringLiteral("2"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"MARJOO\" FROM \"hospital_AA\" WHERE \"COD1\" = ?"), {b}).toString(),
                 QStringLiteral(u"عادي"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"P\" FROM \"hospital_AA\" WHERE \"COD1\" = ?"), {b}).toString(),
                 QStringLiteral("120"));

        // The same item again, another quantity: refused.
        QCOMPARE(addSheetLine(line(a, "1", stay)).outcome, AddOutcome::Duplicate);
        QCOMPARE(sheetLines(Me).size(), 2);
    }

    // Returns: compared with what the stay has left of the item, each item on its own.
    void returnChecks_data() { test::addEngineRows(); }
    void returnChecks()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 stay = openStay();
        const qint64 a = item(QStringLiteral("Alpha"));
        const qint64 b = item(QStringLiteral("Beta"));
        const qint64 never = item(QStringLiteral("Gamma"));
        postedLine(1, stay, a, "5", false);
        postedLine(2, stay, a, "2", true);
        postedLine(3, stay, b, "1", false);
        QCOMPARE(*receivedByStay(stay, a), qty("3"));
        QCOMPARE(*receivedByStay(stay, a, qint64(2)), qty("5"));
        QVERIFY(!receivedByStay(stay, never));

        const auto returning = [&](qint64 code, const char *quantity) {
            NewSheetLine l = line(code, quantity, stay);
            l.lineKind = QStringLiteral(u"مرجوعي");
            return addSheetLine(l);
        };
        QCOMPARE(returning(never, "1").outcome, AddOutcome::NotReceived);
        const AddResult tooMany = returning(a, "4");
        QCOMPARE(tooMany.outcome, AddOutcome::ReturnExceeds);
        QCOMPARE(tooMany.received, qty("3"));
        QCOMPARE(count("hospital_AA"), qint64(0));
        QCOMPARE(returning(a, "3").outcome, AddOutcome::Added);
        // The next return line is measured by its own item.
        QCOMPARE(returning(b, "1").outcome, AddOutcome::Added);
        // A return puts the stock back on the line's after values.
        QCOMPARE(number(db::scalar(QStringLiteral("SELECT \"1SUPDRU\" FROM \"hospital_AA\" WHERE \"COD1\" = ?"), {a})),
                 QStringLiteral("3"));
    }

    // Removing a line numbers the rest again.
    void removeLines_data() { test::addEngineRows(); }
    void removeLines()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 stay = openStay();
        const qint64 codes[] = {item(QStringLiteral("A1")), item(QStringLiteral("A2")), item(QStringLiteral("A3"))};
        for (qint64 c : codes)
            QCOMPARE(addSheetLine(line(c, "1", stay)).outcome, AddOutcome::Added);
        QList<SheetLine> lines = sheetLines(Me);
        QCOMPARE(removeSheetLine(Me, lines.at(1).key), 2);
        lines = sheetLines(Me);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).number, 1);
        QCOMPARE(lines.at(1).number, 2);
        QCOMPARE(lines.at(1).item, codes[2]);
        QCOMPARE(removeSheetLine(Me, lines.at(0).key), 1);
        QCOMPARE(removeSheetLine(Me, sheetLines(Me).at(0).key), 0);
    }

    // The fee: the minimum, the day bands, the night, the daily limit, kept fees.
    void fee_data()
    {
        QTest::addColumn<qint64>("drugs");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("allHours");
        QTest::addColumn<bool>("nightFlag");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<qint64>("today");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<qint64>("fee"); // -1: empty box
        QTest::newRow("below the minimum") << 800LL << "10:15:00" << false << false << "" << 0LL << false << -1LL;
        QTest::newRow("day, below the threshold") << 1000LL << "10:15:00" << false << false << "" << 0LL << false << 50LL;
        QTest::newRow("day, at the threshold") << 1200LL << "10:15:00" << false << false << "" << 0LL << false << 70LL;
        QTest::newRow("a second after the day") << 1000LL << "20:00:01" << false << false << "" << 0LL << false << 90LL;
        QTest::newRow("open day and night, flag at noon") << 1000LL << "12:00:00" << true << true << "" << 0LL << false << 90LL;
        QTest::newRow("normal pharmacy ignores the flag") << 1000LL << "12:00:00" << false << true << "" << 0LL << false << 50LL;
        QTest::newRow("limit 1, two sheets already") << 1000LL << "10:15:00" << false << false << "1" << 2LL << false << 0LL;
        QTest::newRow("limit 1, one sheet already") << 1000LL << "10:15:00" << false << false << "1" << 1LL << false << 50LL;
        QTest::newRow("return keeps the fee") << 1300LL << "10:15:00" << false << false << "" << 0LL << true << 33LL;
    }
    void fee()
    {
        QFETCH(qint64, drugs);
        QFETCH(QString, time);
        QFETCH(bool, allHours);
        QFETCH(bool, nightFlag);
        QFETCH(QString, limit);
        QFETCH(qint64, today);
        QFETCH(bool, keep);
        QFETCH(qint64, fee);
        SheetFeeInput in;
        in.drugs = Rials(drugs);
        dispensing::FeeSettings &f = in.fees;
        f.meghda = Rials(1100);
        f.kamtar = Rials(50);
        f.beshta = Rials(70);
        f.meghd1 = Rials(1100);
        f.kamta1 = Rials(90);
        f.besht1 = Rials(110);
        f.cahgfn = QStringLiteral("900");
        f.drgsto = allHours ? QStringLiteral(u"شبانه روزي") : QStringLiteral(u"عادي");
        f.haght = dispensing::feeAmountOf(limit);
        in.opening = QStringLiteral("08:00:00");
        in.closing = QStringLiteral("20:00:00");
        in.time = time;
        in.nightFlag = nightFlag;
        in.sheetsToday = today;
        in.keepFee = keep;
        in.previousFee = Rials(33);
        const SheetFee out = chooseSheetFee(in);
        QVERIFY(out.error.isEmpty());
        QCOMPARE(out.fee ? out.fee->value() : -1, fee);
    }

    // The totals over the working lines: cosmetics make no drug total; sums beyond 32 bits;
    // the daily count of an edited sheet counts only the sheets registered before it.
    void totals_data() { test::addEngineRows(); }
    void totals()
    {
        DbFixture fixture(test::engineFromData());
        setFees({{QStringLiteral("CAHGFN"), QStringLiteral("1")}, {QStringLiteral("MEGHDA"), QStringLiteral("900")},
                 {QStringLiteral("KAMTAR"), QStringLiteral("40")}, {QStringLiteral("BESHTA"), QStringLiteral("60")},
                 {QStringLiteral("ASSAAT"), QStringLiteral("08:00:00")}, {QStringLiteral("TASAAT"), QStringLiteral("20:00:00")},
                 {QStringLiteral("HAGHT"), QStringLiteral("1")}});
        const qint64 stay = openStay();
        const qint64 cream = item(QStringLiteral("Cream"), {{QStringLiteral("GROHKA"), QStringLiteral(u"آرايشي")}});
        NewSheetLine l = line(cream, "3", stay);
        l.price.unit = Rials(1'000'000'000);
        l.price.total = Rials(3'000'000'000);
        QCOMPARE(addSheetLine(l).outcome, AddOutcome::Added);
        SheetTotalsRequest r;
        r.operatorKey = Me;
        r.feeGroup = QStringLiteral(u"دارو");
        r.sheetKind = QStringLiteral("A");
        r.caseRecord = QStringLiteral("120");
        r.date = QStringLiteral("1403/05/02");
        r.time = QStringLiteral("10:15:00");
        SheetTotals t = recalcHospitalInvoiceTotals(r);
        QCOMPARE(t.goodsText(), QStringLiteral("3000000000"));
        QCOMPARE(t.drugsText(), QStringLiteral("0"));
        QCOMPARE(t.feeText(), QString()); // below the minimum
        QCOMPARE(t.payableText(), QStringLiteral("3000000000"));

        const qint64 pill = item(QStringLiteral("Pill"));
        QCOMPARE(addSheetLine(line(pill, "1", stay)).outcome, AddOutcome::Added); // 1000 of drugs
        // Three sheets of the case record today: editing the second counts only the first.
        for (qint64 n : {11, 12, 13})
            db::exec(QStringLiteral("INSERT INTO \"AA2\" (\"NUMFA\", \"TARIKS\", \"P\") VALUES (?, '1403/05/02', '120')"), {n});
        r.editedSheet = 12;
        t = recalcHospitalInvoiceTotals(r);
        QCOMPARE(t.feeText(), QStringLiteral("60"));
        QCOMPARE(t.payableText(), QStringLiteral("3000001060"));
        r.editedSheet.reset();
        QCOMPARE(recalcHospitalInvoiceTotals(r).feeText(), QString()); // three today: limit passed
    }

    // Posting on a fixture: the counters, the snapshots, the numbers and the header's values.
    void posting_data() { test::addEngineRows(); }
    void posting()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 stay = openStay();
        const qint64 a = item(QStringLiteral("Alpha"), {{QStringLiteral("DR3"), 10}, {QStringLiteral("SUPDRU"), 5},
                                                          {QStringLiteral("STO1"), 7}, {QStringLiteral("SUPSTO"), 7},
                                                          {QStringLiteral("STODRU"), 12}, {QStringLiteral("DRTOTA"), 10},
                                                          {QStringLiteral("SUPPLY"), 22}});
        const qint64 b = item(QStringLiteral("Beta"));
        // A counter never written reads 0: the column is not nullable.
        QCOMPARE(addSheetLine(line(a, "2", stay, QStringLiteral(u"داروخانه فرعي3"))).outcome, AddOutcome::Added);
        QCOMPARE(addSheetLine(line(b, "1", stay)).outcome, AddOutcome::Added);
        const SheetPostResult posted = postHospitalSheet(request(stay));
        QCOMPARE(posted.outcome, PostOutcome::Posted);
        QCOMPARE(posted.number, qint64(1));
        QCOMPARE(posted.sheetNumber, qint64(1));
        const char *expected[][2] = {{"DR3", "8"}, {"DRTOTA", "8"}, {"SUPPLY", "20"}, {"SUPDRU", "5"}, {"SUPSTO", "7"},
                                     {"STODRU", "12"}};
        for (const auto &[column, value] : expected)
            QCOMPARE(number(itemValue(a, column)), QString::fromLatin1(value));
        const auto posted22 = [](qint64 code, const char *column) {
            return number(db::scalar(QStringLiteral("SELECT %1 FROM \"AA22\" WHERE \"COD1\" = ?").arg(db::quoted(QLatin1String(column))),
                                     {code}));
        };
        QCOMPARE(posted22(a, "DR3"), QStringLiteral("10"));
        QCOMPARE(posted22(a, "1DR3"), QStringLiteral("8"));
        QCOMPARE(posted22(b, "SUPDRU"), QStringLiteral("0"));
        QCOMPARE(posted22(b, "1SUPDRU"), QStringLiteral("-1"));
        QCOMPARE(count("hospital_AA"), qint64(0));
        const auto header = [](const char *column) {
            return db::scalar(QStringLiteral("SELECT %1 FROM \"AA2\" WHERE \"NUMFA\" = 1").arg(db::quoted(QLatin1String(column)))).toString();
        };
        QCOMPARE(header("TT"), QStringLiteral("-"));
        QCOMPARE(header("LEISTJ"), QStringLiteral(u"غيرجانبي"));
        QCOMPARE(header("MARJOO"), QStringLiteral(u"عادي"));
        QCOMPARE(header("TAKNOS"), QStringLiteral(u"عادي"));
        QCOMPARE(header("TOZHAT"), QStringLiteral("-"));
        QCOMPARE(header("P"), QStringLiteral("120"));
        QCOMPARE(header("ROWVER"), QStringLiteral("1"));
        QCOMPARE(header("TARIK1"), QStringLiteral("14030502"));

        // The same line on a return puts the stock back.
        NewSheetLine back = line(a, "2", stay, QStringLiteral(u"داروخانه فرعي3"));
        back.lineKind = QStringLiteral(u"مرجوعي");
        QCOMPARE(addSheetLine(back).outcome, AddOutcome::Added);
        SheetPostRequest returning = request(stay);
        returning.lineKind = back.lineKind;
        QCOMPARE(postHospitalSheet(returning).sheetNumber, qint64(2));
        QCOMPARE(number(itemValue(a, "DR3")), QStringLiteral("10"));

        // Without stock keeping nothing moves and no snapshot is stored.
        QCOMPARE(addSheetLine(line(a, "2", stay, QStringLiteral(u"داروخانه فرعي3"))).outcome, AddOutcome::Added);
        SheetPostRequest off = request(stay);
        off.stockKeeping = false;
        const SheetPostResult third = postHospitalSheet(off);
        QCOMPARE(third.number, qint64(3));
        QCOMPARE(number(itemValue(a, "DR3")), QStringLiteral("10"));
        QCOMPARE(number(db::scalar(QStringLiteral("SELECT \"1DR3\" FROM \"AA22\" WHERE \"NUMFA\" = 3"))), QStringLiteral("null"));
    }

    // Sheet numbers by kind, and a consumables sheet's placeholders.
    void sheetKinds_data() { test::addEngineRows(); }
    void sheetKinds()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 stay = openStay();
        const qint64 a = item(QStringLiteral("Alpha"));
        const auto post = [&](const QString &kind) {
            addSheetLine(line(a, "1", kind == QStringLiteral("C") ? 0 : stay));
            return postHospitalSheet(request(kind == QStringLiteral("C") ? 0 : stay, kind));
        };
        QCOMPARE(post(QStringLiteral("A")).sheetNumber, qint64(1));
        QCOMPARE(post(QStringLiteral("B")).sheetNumber, qint64(1));
        QCOMPARE(post(QStringLiteral("B")).sheetNumber, qint64(2));
        QCOMPARE(post(QStringLiteral("A")).sheetNumber, qint64(2));
        QCOMPARE(post(QStringLiteral("B")).sheetNumber, qint64(3));
        const SheetPostResult c = post(QStringLiteral("C"));
        QCOMPARE(c.sheetNumber, qint64(1));
        const auto header = [&](const char *column) {
            return db::scalar(QStringLiteral("SELECT %1 FROM \"AA2\" WHERE \"NUMFA\" = ?").arg(db::quoted(QLatin1String(column))),
                              {c.number})
                .toString();
        };
        QCOMPARE(header("COD"), QStringLiteral("0"));
        QCOMPARE(header("NK"), QStringLiteral("-"));
        QCOMPARE(header("TT"), QStringLiteral("0000/00/00"));
        QCOMPARE(header("NBKHSH"), Ward);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"NBKHSH\" FROM \"AA22\" WHERE \"NUMFA\" = ?"), {c.number}).toString(),
                 QStringLiteral("-"));
    }

    // The working line shows the stock after it as the posting leaves it: with stored totals
    // that disagree with the stores' counters, both work every total out again, so the line
    // on screen and the posted line hold the same values.
    void workingSnapshotAsPosted_data() { test::addEngineRows(); }
    void workingSnapshotAsPosted()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 stay = openStay();
        // The stores hold 7 + 2, but the stored totals say 3 (and so does everything above them).
        const qint64 a = item(QStringLiteral("Alpha"), {{QStringLiteral("STO1"), 7}, {QStringLiteral("STO3"), 2},
                                                          {QStringLiteral("SUPSTO"), 3}, {QStringLiteral("SUPDRU"), 5},
                                                          {QStringLiteral("DR4"), 1}, {QStringLiteral("STODRU"), 8},
                                                          {QStringLiteral("DRTOTA"), 0}, {QStringLiteral("SUPPLY"), 8}});
        QCOMPARE(addSheetLine(line(a, "2", stay)).outcome, AddOutcome::Added);
        const QStringList columns{QStringLiteral("SUPSTO"),  QStringLiteral("SUPDRU"),  QStringLiteral("STODRU"),
                                  QStringLiteral("DRTOTA"),  QStringLiteral("SUPPLY"),  QStringLiteral("1SUPSTO"),
                                  QStringLiteral("1SUPDRU"), QStringLiteral("1STODRU"), QStringLiteral("1DRTOTA"),
                                  QStringLiteral("1SUPPLY"), QStringLiteral("1DR4")};
        const auto snapshot = [&](const char *table) {
            QStringList values;
            for (const QString &c : columns)
                values << number(db::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE \"COD1\" = ?")
                                                .arg(db::quoted(c), db::quoted(QLatin1String(table))),
                                            {a}));
            return values;
        };
        const QStringList working = snapshot("hospital_AA");
        QCOMPARE(working, (QStringList{QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("8"), QStringLiteral("0"),
                                       QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("3"), QStringLiteral("12"),
                                       QStringLiteral("1"), QStringLiteral("13"), QStringLiteral("1")}));
        QCOMPARE(postHospitalSheet(request(stay)).outcome, PostOutcome::Posted);
        QCOMPARE(snapshot("AA22"), working);
        QCOMPARE(number(itemValue(a, "SUPPLY")), QStringLiteral("13"));
    }

    // A sheet keeps its number for good: after a deletion the next sheet follows the highest
    // number the stay (or the consumables place) has given, posted or deleted, so no two
    // live sheets share one. Each kind counts on its own.
    void sheetNumbersAfterDeletion_data() { test::addEngineRows(); }
    void sheetNumbersAfterDeletion()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 stay = openStay();
        const qint64 a = item(QStringLiteral("Alpha"));
        const auto post = [&](const QString &kind) {
            const qint64 of = kind == QStringLiteral("C") ? 0 : stay;
            addSheetLine(line(a, "1", of));
            const SheetPostResult r = postHospitalSheet(request(of, kind));
            return r.outcome == PostOutcome::Posted ? r.number : 0;
        };
        const auto remove = [](qint64 number) {
            SheetDeleteRequest d;
            d.operatorKey = Me;
            d.number = number;
            d.listedVersion = 1;
            d.date = QStringLiteral("1403/05/03");
            d.time = QStringLiteral("11:00:00");
            return deletePostedSheet(d).done();
        };
        const auto live = [](const QString &kind) {
            QStringList out;
            QSqlQuery q = db::exec(QStringLiteral("SELECT \"RNOSHK\" FROM \"AA2\" WHERE \"BB\" = ? ORDER BY \"NUMFA\""), {kind});
            while (q.next())
                out << q.value(0).toString();
            return out;
        };
        for (const QString &kind : {QStringLiteral("A"), QStringLiteral("C")}) {
            QList<qint64> sheets;
            for (int i = 0; i < 3; ++i)
                sheets << post(kind);
            QVERIFY(remove(sheets.at(1)));
            sheets << post(kind);
            QCOMPARE(live(kind), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")}));
            // The last one deleted: its number is not given again either.
            QVERIFY(remove(sheets.at(3)));
            post(kind);
            QCOMPARE(live(kind).last(), QStringLiteral("5"));
            QCOMPARE(nextSheetNumber(kind, kind == QStringLiteral("C") ? 0 : stay, Ward), qint64(6));
        }
        // Another kind of the same stay starts at 1.
        QCOMPARE(nextSheetNumber(QStringLiteral("B"), stay, Ward), qint64(1));
    }

    // Several workstations posting sheets of the same items to one stay at once lose no
    // stock move and repeat no number; a discharge racing them stamps every sheet posted.
    void concurrentPostings_data() { test::addEngineRows(); }
    void concurrentPostings()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 stay = openStay();
        const qint64 a = item(QStringLiteral("Alpha"), {{QStringLiteral("SUPDRU"), 100}, {QStringLiteral("STODRU"), 100},
                                                          {QStringLiteral("SUPPLY"), 100}});
        const qint64 b = item(QStringLiteral("Beta"), {{QStringLiteral("SUPDRU"), 100}, {QStringLiteral("STODRU"), 100},
                                                         {QStringLiteral("SUPPLY"), 100}});
        const QStringList args = fixture.childArguments()
            << QString::number(stay) << QString::number(a) << QString::number(b) << QStringLiteral("4");
        QCOMPARE(test::runChildren(QStringLiteral("post-sheets"), args, 3), (QList<int>{0, 0, 0}));
        QCOMPARE(count("AA2"), qint64(12));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(DISTINCT \"NUMFA\") FROM \"AA2\"")).toLongLong(), qint64(12));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(DISTINCT \"RNOSHK\") FROM \"AA2\" WHERE \"COD\" = ?"),
                            {QString::number(stay)})
                     .toLongLong(),
                 qint64(12));
        QCOMPARE(number(itemValue(a, "SUPDRU")), QStringLiteral("88"));
        QCOMPARE(number(itemValue(b, "SUPPLY")), QStringLiteral("88"));

        // Postings racing the stay's discharge: each sheet is stamped or was refused.
        db::exec(QStringLiteral("INSERT INTO \"ATAKHT\" (\"A1\", \"A2\") VALUES ('301', '*')"));
        QStringList racing = args;
        racing.last() = QStringLiteral("8");
        const QList<int> codes = test::runChildren(QStringLiteral("post-or-discharge"), racing, 3);
        QCOMPARE(codes.count(0), 3);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"AA2\" WHERE \"COD\" = ? AND \"TT\" = '-'"),
                            {QString::number(stay)})
                     .toLongLong(),
                 qint64(0));
        const qint64 posted = count("AA2");
        QCOMPARE(number(itemValue(a, "SUPDRU")), QString::number(100 - posted));
    }

    // Refusals and failures leave every table as it was.
    void refusals_data() { test::addEngineRows(); }
    void refusals()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 stay = openStay();
        const qint64 a = item(QStringLiteral("Alpha"), {{QStringLiteral("SUPDRU"), 5}});
        QCOMPARE(postHospitalSheet(request(stay)).outcome, PostOutcome::NoLines);
        QCOMPARE(addSheetLine(line(a, "2", stay)).outcome, AddOutcome::Added);
        SheetPostRequest badDate = request(stay);
        badDate.date = QStringLiteral("1403/13/01");
        QCOMPARE(postHospitalSheet(badDate).outcome, PostOutcome::BadDate);

        const auto snapshot = [&] {
            return QStringList{number(itemValue(a, "SUPDRU")), QString::number(count("AA2")), QString::number(count("AA22")),
                               QString::number(count("hospital_AA")),
                               db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"AAAAA\"")).toString()};
        };
        const QStringList before = snapshot();
        setAfterStockMoveHook([] { throw db::DbError(QStringLiteral("injected")); });
        QVERIFY_THROWS_EXCEPTION(db::DbError, postHospitalSheet(request(stay)));
        setAfterStockMoveHook({});
        QCOMPARE(snapshot(), before);

        // The item left the item master.
        db::exec(QStringLiteral("INSERT INTO \"hospital_AA\" (\"OPRATO\", \"RADEF\", \"COD1\", \"NAMBER\") VALUES (?, 2, 999999, 1)"),
                 {Me});
        QCOMPARE(postHospitalSheet(request(stay)).outcome, PostOutcome::ItemMissing);
        db::exec(QStringLiteral("DELETE FROM \"hospital_AA\" WHERE \"COD1\" = 999999"));
        QCOMPARE(snapshot(), before);

        // The stay was discharged elsewhere since it was chosen.
        db::exec(QStringLiteral("UPDATE \"A\" SET \"TT\" = '1403/05/02', \"STAR\" = '-' WHERE \"COD\" = ?"), {stay});
        QCOMPARE(postHospitalSheet(request(stay)).outcome, PostOutcome::StayNotOpen);
        QCOMPARE(snapshot(), before);
    }
};

TARVAN_TEST(HospitalSheetLinesTest)

} // namespace sheet_lines_test
} // namespace

#include "sheet_lines_test.moc"
