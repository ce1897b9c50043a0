// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/discharge.h"
#include "hospital/stays.h"
#include "stay_fixture.h"
#include "test_registry.h"

#include <QSqlRecord>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace stay_changes_test {

using namespace tarvan;
using namespace tarvan::hospital;
using namespace tarvan::test::stays;
using tarvan::test::DbFixture;

const QString Insurer = u8("تامين اجتماعي");
const QString OtherInsurer = u8("نيروهاي مسلح");
const QString Operator = QStringLiteral("op1");

QString value(const QString &sql, const QVariantList &params = {})
{
    return db::scalar(sql, params).toString();
}

qint64 count(const QString &sql, const QVariantList &params = {})
{
    return db::scalar(sql, params).toLongLong();
}

// Every row of the tables a discharge touches, as text, to see that nothing changed.
QStringList snapshot()
{
    QStringList out;
    for (const char *sql : {"SELECT * FROM \"A\" ORDER BY \"COD\"", "SELECT * FROM \"AA2\" ORDER BY \"NUMFA\"",
                            "SELECT * FROM \"AA22\" ORDER BY \"PRIMAR\"", "SELECT * FROM \"ATAKHT\" ORDER BY \"A1\"",
                            "SELECT * FROM \"hospital_APRIN4\" ORDER BY \"OPRATO\", \"TARIKS\""}) {
        QSqlQuery q = db::exec(QString::fromLatin1(sql));
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i).toString();
            out << row.join(QLatin1Char('|'));
        }
        out << QStringLiteral("--");
    }
    return out;
}

qint64 admitted(const QString &caseRecord, const QString &first = u8("علي"))
{
    const StayResult r = admitStay(patient(u8("رضايي"), first, caseRecord, Insurer));
    if (r.outcome != StayOutcome::Done)
        qFatal("admission refused");
    return r.cod;
}

// Discharges a stay, as another workstation would first.
int dischargeElsewhere(const QStringList &args)
{
    try {
        test::connectChild(args);
        const DischargeResult r = dischargeStay(args.value(args.size() - 2).toLongLong(), QStringLiteral("1403/03/01"),
                                                QStringLiteral("09:00:00"), QStringLiteral("op2"));
        db::Database::close();
        return r.outcome == StayOutcome::Done ? 0 : 3;
    } catch (const std::exception &e) {
        qWarning("discharge failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("discharge-elsewhere", dischargeElsewhere)

int postSheetElsewhere(const QStringList &args)
{
    try {
        test::connectChild(args);
        Sheet s;
        s.numfa = 900;
        addSheet(args.value(args.size() - 2).toLongLong(), s);
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("sheet failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("post-sheet-elsewhere", postSheetElsewhere)

class HospitalStayChangesTest : public QObject
{
    Q_OBJECT

private slots:
    void correction_data()
    {
        test::addEngineRows();
    }
    void correction()
    {
        DbFixture fixture(test::engineFromData());
        addPool({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        const qint64 cod = admitted(QStringLiteral("500"));
        const qint64 other = admitted(QStringLiteral("600"), u8("حسن"));
        Sheet s;
        s.numfa = 1;
        addSheet(cod, s, Insurer);
        s.numfa = 2;
        addSheet(cod, s, Insurer);
        const QString notInsured = u8("غيربيمه اي");
        // Item 11: the new insurer lists it outside; 12: non-insured, but the new insurer
        // covers it; 13: non-insured without an entry; 14: a plain item marked by hand.
        addOutside(11, OtherInsurer, QStringLiteral("KH"));
        addOutside(12, OtherInsurer, QStringLiteral("-"));
        const qint64 l11 = addLine(1, cod, 1, 11, QString(), QStringLiteral("-"));
        const qint64 l12 = addLine(1, cod, 2, 12, notInsured, QStringLiteral("K"));
        const qint64 l13 = addLine(2, cod, 1, 13, notInsured, QStringLiteral("-"));
        const qint64 l14 = addLine(2, cod, 2, 14, QString(), QStringLiteral("K"));
        const auto mark = [](qint64 line) {
            return value(QStringLiteral("SELECT \"KHAREJ\" FROM \"AA22\" WHERE \"PRIMAR\" = ?"), {line});
        };

        // The bed alone: every mark stays, the one set by hand too.
        StayEntry e = patient(u8("رضايي"), u8("علي"), QStringLiteral("500"), Insurer);
        e.bed = QStringLiteral("12");
        QCOMPARE(int(correctStay(cod, e).outcome), int(StayOutcome::Done));
        QCOMPARE(readStay(cod)->bed, QStringLiteral("12"));
        QCOMPARE(readStay(cod)->ward, QStringLiteral("-"));
        QCOMPARE(readStay(cod)->doctor, QStringLiteral("-"));
        QCOMPARE((QStringList{mark(l11), mark(l12), mark(l13), mark(l14)}), (QStringList{"-", "K", "-", "K"}));

        // The insurer alone: NB everywhere, and the marks by the rules for the new insurer.
        e.insurer = OtherInsurer;
        QCOMPARE(int(correctStay(cod, e).outcome), int(StayOutcome::Done));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"AA2\" WHERE \"NB\" = ?"), {OtherInsurer}), qint64(2));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"AA22\" WHERE \"NB\" = ?"), {OtherInsurer}), qint64(4));
        QCOMPARE((QStringList{mark(l11), mark(l12), mark(l13), mark(l14)}), (QStringList{"K", "-", "K", "-"}));
        QCOMPARE(value(QStringLiteral("SELECT \"SALTOT\" FROM \"AA22\" WHERE \"PRIMAR\" = ?"), {l11}),
                 QStringLiteral("1000"));
        // Under "آزاد" every line is outside.
        e.insurer = u8("آزاد");
        QCOMPARE(int(correctStay(cod, e).outcome), int(StayOutcome::Done));
        QCOMPARE((QStringList{mark(l11), mark(l12), mark(l13), mark(l14)}), (QStringList{"K", "K", "K", "K"}));

        // Another patient's open stay holds the number.
        e.caseRecord = QStringLiteral("600");
        QCOMPARE(int(correctStay(cod, e).outcome), int(StayOutcome::CaseRecordTaken));
        QCOMPARE(readStay(cod)->caseRecord, QStringLiteral("500"));
        // The patient's own names with a new number are fine.
        e.caseRecord = QStringLiteral("501");
        e.admissionDate = QStringLiteral("1402/12/30");
        QCOMPARE(int(correctStay(cod, e).outcome), int(StayOutcome::BadInput));
        e.admissionDate = QStringLiteral("1403/01/05");
        QCOMPARE(int(correctStay(cod, e).outcome), int(StayOutcome::Done));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"AA22\" WHERE \"P\" = '501' AND \"TB\" = '1403/01/05'")),
                 qint64(4));
        QCOMPARE(readStay(other)->caseRecord, QStringLiteral("600"));
    }

    void deletion_data()
    {
        test::addEngineRows();
    }
    void deletion()
    {
        DbFixture fixture(test::engineFromData());
        addPool({QStringLiteral("1"), QStringLiteral("2")});
        const qint64 withSheet = admitted(QStringLiteral("500"));
        const qint64 plain = admitted(QStringLiteral("600"));
        Sheet s;
        s.numfa = 1;
        addSheet(withSheet, s);
        QVERIFY(stayHasInvoices(withSheet));
        QCOMPARE(int(deleteStay(withSheet).outcome), int(StayOutcome::HasInvoices));
        QVERIFY(readStay(withSheet));

        QVERIFY(!stayHasInvoices(plain));
        QCOMPARE(int(deleteStay(plain).outcome), int(StayOutcome::Done));
        QVERIFY(!readStay(plain));
        QCOMPARE(poolMark(QStringLiteral("2")), QStringLiteral("-"));
        QCOMPARE(nextFreeFileNumber(), QStringLiteral("2"));

        // A sheet posted elsewhere between the question and "بله" keeps the stay.
        const qint64 late = admitted(QStringLiteral("700"));
        QVERIFY(!stayHasInvoices(late));
        QCOMPARE(test::runChildren(QStringLiteral("post-sheet-elsewhere"),
                                   fixture.childArguments() << QString::number(late), 1),
                 QList<int>{0});
        QCOMPARE(int(deleteStay(late).outcome), int(StayOutcome::HasInvoices));
        QVERIFY(readStay(late));
        QCOMPARE(poolMark(readStay(late)->fileNumber), QStringLiteral("*"));
    }

    void reopening_data()
    {
        test::addEngineRows();
    }
    void reopening()
    {
        DbFixture fixture(test::engineFromData());
        addPool({QStringLiteral("1"), QStringLiteral("2")});
        const qint64 cod = admitted(QStringLiteral("500"));
        Sheet s;
        s.numfa = 1;
        addSheet(cod, s);
        addLine(1, cod, 1, 11, QString(), QStringLiteral("-"));
        QCOMPARE(int(reopenStay(cod).outcome), int(StayOutcome::NotDischarged));
        QCOMPARE(int(dischargeStay(cod, QStringLiteral("1403/03/01"), QStringLiteral("09:00:00"), Operator).outcome),
                 int(StayOutcome::Done));
        // The freed number goes to another patient; the reopen takes the next free one.
        admitted(QStringLiteral("600"));
        const StayResult r = reopenStay(cod);
        QCOMPARE(int(r.outcome), int(StayOutcome::Done));
        QCOMPARE(r.fileNumber, QStringLiteral("2"));
        const StayRow row = *readStay(cod);
        QCOMPARE(row.fileNumber, QStringLiteral("2"));
        QCOMPARE(row.dischargeDate, QStringLiteral("-"));
        QCOMPARE(row.dischargeTime, QStringLiteral("-"));
        QCOMPARE(row.star, QStringLiteral("*"));
        QCOMPARE(poolMark(QStringLiteral("2")), QStringLiteral("*"));
        QCOMPARE(value(QStringLiteral("SELECT \"TT\" FROM \"AA2\" WHERE \"NUMFA\" = 1")), QStringLiteral("-"));
        QCOMPARE(value(QStringLiteral("SELECT \"STAR\" FROM \"AA22\" WHERE \"NUMFA\" = 1")), QStringLiteral("*"));

        // With the pool empty the reopen is refused and nothing changes.
        QCOMPARE(int(dischargeStay(cod, QStringLiteral("1403/03/02"), QStringLiteral("09:00:00"), Operator).outcome),
                 int(StayOutcome::Done));
        admitted(QStringLiteral("700"));
        const QStringList before = snapshot();
        QCOMPARE(int(reopenStay(cod).outcome), int(StayOutcome::PoolEmpty));
        QCOMPARE(snapshot(), before);
    }

    void discharge_data()
    {
        test::addEngineRows();
    }
    void discharge()
    {
        DbFixture fixture(test::engineFromData());
        addPool({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        const qint64 cod = admitted(QStringLiteral("500"));
        const QString ret = u8("مرجوعي");
        const QString single = u8("تک نسخه اي");
        const QList<Sheet> sheets{
            {1, u8("بخش داخلي"), "A", 1000, 10, 900},
            {2, u8("بخش داخلي"), "A", 2000, 20, 1900, "-", u8("عادي"), u8("داروي بيمار")},
            {3, u8("اتاق عمل 1"), "B", 500, 5, 450},
            {4, u8("اتاق عمل 2"), "B", 0, 0, 0, ret},
            {5, u8("بخش داخلي"), "A", 300, 0, 300, ret},
            {6, u8("بخش داخلي"), "C", 100, 0, 100, "-", single},
            {7, u8("بخش بيهوشي"), "C", 0, 0, 0, "-", single},
        };
        for (const Sheet &s : sheets)
            addSheet(cod, s);
        addLine(1, cod, 1, 11, QString(), QStringLiteral("-"));
        addLine(3, cod, 1, 12, QString(), QStringLiteral("-"));
        // Another operator's bill stays; this operator's old rows go.
        db::exec(QStringLiteral("INSERT INTO \"hospital_APRIN4\" (\"OPRATO\", \"GHABEL\") VALUES ('op2', '7'), (?, '9')"),
                 {Operator});

        const SheetCounts counts = sheetCounts(cod);
        QCOMPARE(counts.operatingRoom, qint64(2));
        QCOMPARE(counts.anaesthesia, qint64(1));
        QVERIFY(counts.differ());

        // A failure midway leaves every table as it was.
        const QStringList before = snapshot();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 dischargeStay(cod, QStringLiteral("1403/03/01"), QStringLiteral("09:30:00"), Operator,
                                               [](int position) {
                                                   if (position == 80)
                                                       throw std::runtime_error("injected");
                                               }));
        QCOMPARE(snapshot(), before);
        QCOMPARE(int(dischargeStay(cod, QStringLiteral("1402/12/30"), QStringLiteral("09:30:00"), Operator).outcome),
                 int(StayOutcome::BadInput));
        QCOMPARE(snapshot(), before);

        QList<int> steps;
        const DischargeResult r = dischargeStay(cod, QStringLiteral("1403/03/01"), QStringLiteral("09:30:00"), Operator,
                                                [&](int position) { steps << position; });
        QCOMPARE(int(r.outcome), int(StayOutcome::Done));
        QCOMPARE(steps, (QList<int>{10, 30, 60, 80, 90}));
        QCOMPARE(r.groups.ward.count, qint64(2));
        QCOMPARE(r.groups.ward.payable, Rials(3000));
        QCOMPARE(r.groups.ward.fee, Rials(30));
        QCOMPARE(r.groups.ward.goods, Rials(2800));
        QCOMPARE(r.groups.operatingRoom.count, qint64(1));
        QCOMPARE(r.groups.returns.count, qint64(2));
        QCOMPARE(r.groups.returns.payable, Rials(300));
        QCOMPARE(r.groups.singles.count, qint64(2));
        QCOMPARE(r.total, Rials(3300));
        const StayRow row = *readStay(cod);
        QCOMPARE(row.total, Rials(3300));
        QCOMPARE(row.dischargeDate, QStringLiteral("1403/03/01"));
        QCOMPARE(row.dischargeTime, QStringLiteral("09:30:00"));
        QCOMPARE(row.star, QStringLiteral("-"));
        QCOMPARE(poolMark(QStringLiteral("1")), QStringLiteral("-"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"AA2\" WHERE \"TT\" = '1403/03/01'")), qint64(7));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"AA22\" WHERE \"STAR\" = '-'")), qint64(2));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"hospital_APRIN4\" WHERE \"OPRATO\" = ?"), {Operator}),
                 qint64(7));
        QCOMPARE(value(QStringLiteral("SELECT \"GHABEL\" FROM \"hospital_APRIN4\" WHERE \"OPRATO\" = 'op2'")),
                 QStringLiteral("7"));
        // Discharged once, a second discharge is refused.
        QCOMPARE(int(dischargeStay(cod, QStringLiteral("1403/03/02"), {}, Operator).outcome), int(StayOutcome::NotOpen));

        // A stay without sheets: an empty bill and TOTAL 0.
        const qint64 empty = admitted(QStringLiteral("600"));
        QCOMPARE(dischargeStay(empty, QStringLiteral("1403/03/01"), {}, Operator).total, Rials(0));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"hospital_APRIN4\" WHERE \"OPRATO\" = ?"), {Operator}),
                 qint64(0));
        QCOMPARE(readStay(empty)->total, Rials(0));
    }

    void largeAmounts_data()
    {
        test::addEngineRows();
    }
    void largeAmounts()
    {
        DbFixture fixture(test::engineFromData());
        addPool({QStringLiteral("1")});
        const qint64 cod = admitted(QStringLiteral("500"));
        for (qint64 n : {1, 2}) {
            Sheet s;
            s.numfa = n;
            s.payable = 2'000'000'000;
            addSheet(cod, s);
        }
        QCOMPARE(dischargeStay(cod, QStringLiteral("1403/03/01"), {}, Operator).total, Rials(4'000'000'000));
        QCOMPARE(readStay(cod)->total, Rials(4'000'000'000));
    }

    void dischargedElsewhere_data()
    {
        test::addEngineRows();
    }
    void dischargedElsewhere()
    {
        DbFixture fixture(test::engineFromData());
        addPool({QStringLiteral("1")});
        const qint64 cod = admitted(QStringLiteral("500"));
        Sheet s;
        s.numfa = 1;
        s.payable = 100;
        addSheet(cod, s);
        QCOMPARE(test::runChildren(QStringLiteral("discharge-elsewhere"), fixture.childArguments() << QString::number(cod), 1),
                 QList<int>{0});
        const QStringList before = snapshot();
        const DischargeResult r = dischargeStay(cod, QStringLiteral("1403/04/01"), {}, Operator);
        QCOMPARE(int(r.outcome), int(StayOutcome::NotOpen));
        QCOMPARE(r.message, stay_texts::StayNotOpen);
        QCOMPARE(snapshot(), before);
        QCOMPARE(int(correctStay(cod, patient(u8("رضايي"), u8("علي"), QStringLiteral("500"))).outcome),
                 int(StayOutcome::NotOpen));
    }

    void notes_data()
    {
        test::addEngineRows();
    }
    void notes()
    {
        DbFixture fixture(test::engineFromData());
        addPool({QStringLiteral("1")});
        const qint64 cod = admitted(QStringLiteral("500"));
        Sheet s;
        s.numfa = 1;
        addSheet(cod, s);
        QVERIFY(notedSheets(cod).isEmpty());
        s.numfa = 2;
        s.note = u8("يادداشت");
        addSheet(cod, s);
        const QList<NotedSheet> noted = notedSheets(cod);
        QCOMPARE(noted.size(), 1);
        QCOMPARE(noted.first().numfa, qint64(2));
        const QStringList before = snapshot();
        markAccounted(2, true);
        QCOMPARE(notedSheets(cod).first().accounted, u8("محاسبه گرديد"));
        QStringList after = snapshot();
        QCOMPARE(after.size(), before.size());
        int changed = 0;
        for (int i = 0; i < after.size(); ++i)
            changed += after.at(i) != before.at(i);
        QCOMPARE(changed, 1);
        markAccounted(2, false);
        QCOMPARE(snapshot(), before);
    }
};

TARVAN_TEST(HospitalStayChangesTest)

} // namespace stay_changes_test
} // namespace

#include "stay_changes_test.moc"
