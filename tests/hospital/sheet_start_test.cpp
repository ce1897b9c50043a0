// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/sheet_numbers.h"
#include "hospital/sheet_start.h"
#include "stay_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace sheet_start_test {

using namespace tarvan;
using namespace tarvan::hospital;
using namespace tarvan::test::stays;
using tarvan::test::DbFixture;

// A stay written as the admission leaves it; `open` false for a discharged one.
qint64 stay(const QString &caseRecord, const QString &family, const QString &admitted, const QString &ward = u8("بخش داخلي"),
            const QString &bed = QStringLiteral("-"), bool open = true)
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"A\" (\"R\", \"NK\", \"N\", \"P\", \"T\", \"B\", \"NB\", \"PZ\", \"TB\", \"SB\", "
                       "\"TT\", \"ST\", \"STAR\") VALUES ('1', ?, 'x', ?, ?, ?, 'n', '-', ?, '10:00:00', ?, '-', ?)"),
        QStringLiteral("COD"),
        {family.isNull() ? QStringLiteral("") : family, caseRecord, bed, ward, admitted, open ? QStringLiteral("-") : QStringLiteral("1403/05/01"),
         open ? QStringLiteral("*") : QStringLiteral("-")});
}

QList<qint64> keys(const QList<StayRow> &rows)
{
    QList<qint64> out;
    for (const StayRow &r : rows)
        out << r.cod;
    return out;
}

void sheet(qint64 numfa, qint64 cod, const QString &place, const QString &kind)
{
    Sheet s;
    s.numfa = numfa;
    s.ward = place;
    s.kind = kind;
    addSheet(cod, s);
}

void workingLine(const QString &operatorKey)
{
    db::exec(QStringLiteral("INSERT INTO \"hospital_AA\" (\"OPRATO\", \"RADEF\", \"COD1\") VALUES (?, 1, 5)"), {operatorKey});
}

class HospitalSheetStartTest : public QObject
{
    Q_OBJECT

private slots:
    void sheetNumbers_data() { test::addEngineRows(); }
    // The number counts whole keys: a stay or place whose key begins another's counts its own.
    void sheetNumbers()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 one = 1, twelve = 12;
        sheet(1, one, u8("بخش"), sheet_kinds::Ward);
        sheet(2, one, u8("بخش"), sheet_kinds::Ward);
        sheet(3, twelve, u8("بخش"), sheet_kinds::Ward);
        sheet(4, twelve, u8("بخش"), sheet_kinds::Ward);
        sheet(5, one, u8("اتاق عمل 1"), sheet_kinds::OperatingRoom);
        sheet(6, 0, u8("بخش داخلي"), sheet_kinds::Consumables);
        sheet(7, 0, u8("بخش داخلي"), sheet_kinds::Consumables);
        sheet(8, 0, u8("بخش داخلي"), sheet_kinds::Consumables);
        sheet(9, 0, u8("بخش"), sheet_kinds::Consumables);
        QCOMPARE(nextSheetNumber(sheet_kinds::Ward, one, QString()), qint64(3));
        QCOMPARE(nextSheetNumber(sheet_kinds::Ward, twelve, QString()), qint64(3));
        QCOMPARE(nextSheetNumber(sheet_kinds::OperatingRoom, one, QString()), qint64(2));
        QCOMPARE(nextSheetNumber(sheet_kinds::OperatingRoom, twelve, QString()), qint64(1));
        QCOMPARE(nextSheetNumber(sheet_kinds::Consumables, 0, u8("بخش داخلي")), qint64(4));
        QCOMPARE(nextSheetNumber(sheet_kinds::Consumables, 0, u8("بخش")), qint64(2));
        QCOMPARE(nextSheetNumber(sheet_kinds::Consumables, 0, u8("بخش اطفال")), qint64(1));
    }

    // Numbered sheets: the highest whole number of the live and the archived sheets of the
    // stay and kind, a stray text passed over; a live sheet without a number still counts.
    void sheetNumbersByHighest_data() { test::addEngineRows(); }
    void sheetNumbersByHighest()
    {
        DbFixture fixture(test::engineFromData());
        const auto live = [](const char *stay, const char *kind, const char *number) {
            db::exec(QStringLiteral("INSERT INTO \"AA2\" (\"NUMFA\", \"COD\", \"BB\", \"RNOSHK\", \"NBKHSH\") "
                                    "VALUES ((SELECT COALESCE(MAX(\"NUMFA\"), 0) + 1 FROM \"AA2\"), ?, ?, ?, '-')"),
                     {QString::fromLatin1(stay), QString::fromLatin1(kind), QString::fromLatin1(number)});
        };
        const auto archived = [](const char *stay, const char *kind, const char *number) {
            db::exec(QStringLiteral("INSERT INTO \"ZAA2\" (\"COD\", \"BB\", \"RNOSHK\", \"NBKHSH\") VALUES (?, ?, ?, '-')"),
                     {QString::fromLatin1(stay), QString::fromLatin1(kind), QString::fromLatin1(number)});
        };
        live("7", "A", "3");
        live("7", "A", "12");
        live("7", "A", "x12345");
        live("7", "A", "99999999999999999999");
        archived("7", "A", "15");
        archived("7", "B", "40");
        archived("70", "A", "50");
        QCOMPARE(nextSheetNumber(sheet_kinds::Ward, 7, QString()), qint64(16));
        // Three sheets without a number and one numbered 1: four sheets, so the next is 5.
        for (int i = 0; i < 3; ++i)
            live("8", "A", "");
        live("8", "A", "1");
        QCOMPARE(nextSheetNumber(sheet_kinds::Ward, 8, QString()), qint64(5));
    }

    // The highest number is one step down an index whatever the stay holds: the index and
    // the look-up must write the number's expression alike, or the engine reads every sheet.
    void sheetNumberLookUpUsesItsIndex_data() { test::addEngineRows(); }
    void sheetNumberLookUpUsesItsIndex()
    {
        DbFixture fixture(test::engineFromData());
        const bool pg = db::Database::dialect() == db::Dialect::PostgreSQL;
        const QString number = pg ? sheet_numbers::postgresExpression() : sheet_numbers::sqliteExpression();
        if (pg)
            db::exec(QStringLiteral("SET enable_seqscan = off"));
        for (const char *table : {"AA2", "ZAA2"}) {
            for (const char *key : {"COD", "NBKHSH"}) {
                const QString sql = QStringLiteral("SELECT %1 FROM \"%2\" WHERE \"%3\" = '7' AND \"BB\" = 'A' AND %1 IS NOT NULL "
                                                   "ORDER BY %1 DESC LIMIT 1")
                                        .arg(number, QLatin1String(table), QLatin1String(key));
                QSqlQuery plan = db::exec((pg ? QStringLiteral("EXPLAIN ") : QStringLiteral("EXPLAIN QUERY PLAN ")) + sql);
                QString text;
                while (plan.next())
                    text += plan.value(pg ? 0 : 3).toString() + QLatin1Char('\n');
                const QString index = QStringLiteral("ix_%1_%2_BB_sheet_number").arg(QLatin1String(table), QLatin1String(key));
                QVERIFY2(text.contains(index), qPrintable(text));
                QVERIFY2(!text.contains(QStringLiteral("TEMP B-TREE")) && !text.contains(QStringLiteral("Sort")), qPrintable(text));
            }
        }
        if (pg)
            db::exec(QStringLiteral("SET enable_seqscan = on"));
    }

    void patientStrip_data() { test::addEngineRows(); }
    void patientStrip()
    {
        DbFixture fixture(test::engineFromData());
        const QString inner = u8("بخش داخلي"), surgery = u8("بخش جراحي");
        const qint64 late = stay(QStringLiteral("12"), u8("احمدي"), QStringLiteral("1403/03/01"), inner, QStringLiteral("3"));
        const qint64 early = stay(QStringLiteral("120"), u8("رضايي"), QStringLiteral("1403/01/01"), surgery, QStringLiteral("3"));
        stay(QStringLiteral("125"), u8("كريمي"), QStringLiteral("1403/02/01"), inner, QStringLiteral("3"), false);
        const qint64 other = stay(QStringLiteral("312"), u8("اکبري"), QStringLiteral("1403/02/01"), inner, QStringLiteral("30"));
        const qint64 nameless = stay(QStringLiteral("7"), QString(), QStringLiteral("1403/04/01"), inner, QStringLiteral("9"));

        // Every open stay, whatever its ward, by admission date.
        QCOMPARE(keys(openStays()), (QList<qint64>{early, other, late, nameless}));
        QCOMPARE(keys(openStays({QStringLiteral("12"), {}, {}})), (QList<qint64>{early, late}));
        QCOMPARE(keys(openStays({QStringLiteral(u"۱۲"), {}, {}})), (QList<qint64>{early, late}));
        // Typed with the Persian yeh, the family name still matches.
        QCOMPARE(keys(openStays({{}, QStringLiteral(u"رضای"), {}})), QList<qint64>{early});
        QCOMPARE(keys(openStays({QStringLiteral("1%"), {}, {}})), QList<qint64>{});
        QCOMPARE(keys(openStays({QStringLiteral("'"), {}, {}})), QList<qint64>{});
        // The bed search: the chosen ward's open stays with exactly that bed.
        QCOMPARE(keys(openStaysInBed(inner, QStringLiteral("3"))), QList<qint64>{late});
        QCOMPARE(keys(openStaysInBed(surgery, QStringLiteral("3"))), QList<qint64>{early});
        QCOMPARE(keys(openStaysInBed(inner, QStringLiteral("0"))), QList<qint64>{});

        QVERIFY(stayTakeable(openStays({QStringLiteral("12"), {}, {}}).first()));
        QVERIFY(!stayTakeable(openStays({QStringLiteral("7"), {}, {}}).first()));

        // The bed box writes the chosen stay alone; an emptied bed reads "-".
        QVERIFY(setStayBed(early, QStringLiteral(" 8 ")));
        QCOMPARE(readStay(early)->bed, QStringLiteral("8"));
        QCOMPARE(readStay(late)->bed, QStringLiteral("3"));
        QCOMPARE(readStay(other)->bed, QStringLiteral("30"));
        QVERIFY(setStayBed(early, QStringLiteral("  ")));
        QCOMPARE(readStay(early)->bed, QStringLiteral("-"));
        QVERIFY(!setStayBed(99999, QStringLiteral("1")));
    }

    void startAndLists_data() { test::addEngineRows(); }
    void startAndLists()
    {
        DbFixture fixture(test::engineFromData());
        workingLine(QStringLiteral("Karimi Sara"));
        workingLine(QStringLiteral("Karimi Sara"));
        workingLine(QStringLiteral("Ahmadi Ali"));
        const qint64 inner = addName(NameList::Wards, QStringLiteral(u"بخش داخلی"));
        addName(NameList::Wards, u8("بخش اطفال"));
        addName(NameList::OperatingRooms, u8("اتاق عمل 1"));

        const SheetStart started = startSheet(SheetStartKind::Ward, QStringLiteral("Karimi Sara"));
        QVERIFY(started.settings.read);
        // Stored order, typed text folded.
        QCOMPARE(started.places, (QStringList{u8("بخش داخلي"), u8("بخش اطفال")}));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"hospital_AA\" WHERE \"OPRATO\" = 'Karimi Sara'")).toLongLong(),
                 qint64(0));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"hospital_AA\" WHERE \"OPRATO\" = 'Ahmadi Ali'")).toLongLong(),
                 qint64(1));
        QCOMPARE(startSheet(SheetStartKind::OperatingRoom, QStringLiteral("x")).places, QStringList{u8("اتاق عمل 1")});
        QCOMPARE(startSheet(SheetStartKind::Consumables, QStringLiteral("x")).places, QStringList{});

        // A renamed ward shows at the next start; a removed one is gone.
        renameName(NameList::Wards, inner, u8("بخش قلب"));
        QCOMPARE(startSheet(SheetStartKind::Ward, QStringLiteral("x")).places, (QStringList{u8("بخش قلب"), u8("بخش اطفال")}));
        removeName(NameList::Wards, inner);
        QCOMPARE(names(NameList::Wards), QStringList{u8("بخش اطفال")});
        QCOMPARE(sheetKindOf(SheetStartKind::OperatingRoom), QStringLiteral("B"));
    }

    void startField_data()
    {
        QTest::addColumn<bool>("barcode");
        QTest::addColumn<bool>("tradeName");
        QTest::addColumn<bool>("persianName");
        QTest::addColumn<int>("field");
        using F = StartField;
        QTest::newRow("nothing ticked") << false << false << false << int(F::OptionalCode);
        QTest::newRow("Persian name ticked") << false << false << true << int(F::PersianName);
        QTest::newRow("trade name ticked") << false << true << false << int(F::TradeName);
        QTest::newRow("both ticked") << false << true << true << int(F::TradeName);
        QTest::newRow("barcode shown") << true << false << false << int(F::Barcode);
        QTest::newRow("barcode shown, both ticked") << true << true << true << int(F::Barcode);
    }
    void startField()
    {
        QFETCH(bool, barcode);
        QFETCH(bool, tradeName);
        QFETCH(bool, persianName);
        QFETCH(int, field);
        QCOMPARE(int(hospital::startField(barcode, tradeName, persianName)), field);
    }
};

TARVAN_TEST(HospitalSheetStartTest)

} // namespace sheet_start_test
} // namespace

#include "sheet_start_test.moc"
