// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/coverage_rule.h"
#include "hospital/stay_dates.h"
#include "hospital/stays.h"
#include "stay_fixture.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace stays_test {

using namespace tarvan;
using namespace tarvan::hospital;
using namespace tarvan::test::stays;
using tarvan::test::DbFixture;

qint64 count(const QString &sql, const QVariantList &params = {})
{
    return db::scalar(sql, params).toLongLong();
}

qint64 openStays()
{
    return count(QStringLiteral("SELECT COUNT(*) FROM \"A\" WHERE \"STAR\" = '*'"));
}

// A second workstation: admits one patient (or a patient of its own) once.
int admitOnce(const QStringList &args)
{
    try {
        test::connectChild(args);
        // "each" admits a patient of this process's own; otherwise all admit one patient.
        const bool own = args.value(args.size() - 2) == QLatin1String("each");
        const QString pid = QString::number(QCoreApplication::applicationPid());
        const StayResult r = own ? admitStay(patient(u8("رضايي"), QStringLiteral("p") + pid, pid))
                                 : admitStay(patient(u8("رضايي"), u8("حسن"), QStringLiteral("700")));
        db::Database::close();
        return r.outcome == StayOutcome::Done ? 0 : 3;
    } catch (const std::exception &e) {
        qWarning("admission failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("admit-once", admitOnce)


class HospitalStaysTest : public QObject
{
    Q_OBJECT

private slots:
    void dates_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<bool>("valid");
        QTest::newRow("leap Esfand 30") << "1403" << "12" << "30" << true;
        QTest::newRow("common Esfand 30") << "1402" << "12" << "30" << false;
        QTest::newRow("Mehr 31") << "1403" << "07" << "31" << false;
        QTest::newRow("Persian digits") << u8("۱۴۰۳") << "01" << "05" << true;
        QTest::newRow("letters in the day") << "1403" << "01" << "1a" << false;
        QTest::newRow("empty day") << "1403" << "01" << "" << false;
    }
    void dates()
    {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(bool, valid);
        QCOMPARE(stayDate(year, month, day).has_value(), valid);
        const QStringList years = stayYears(1403);
        QCOMPARE(years.first(), QStringLiteral("1393"));
        QCOMPARE(years.last(), QStringLiteral("1403"));
        QCOMPARE(years.size(), 11);
    }

    void coverage_data()
    {
        QTest::addColumn<QString>("articl");
        QTest::addColumn<QString>("entry"); // "none" for no AKHARG row
        QTest::addColumn<QString>("insurer");
        QTest::addColumn<QString>("mark");
        const QString notInsured = u8("غيربيمه اي");
        const QString free = u8("آزاد");
        QTest::newRow("insurer lists it outside") << "" << "KH" << "X" << "K";
        QTest::newRow("insurer covers a non-insured item") << notInsured << "-" << "X" << "-";
        QTest::newRow("non-insured without entry") << notInsured << "none" << "X" << "K";
        QTest::newRow("plain item without entry") << "" << "none" << "X" << "-";
        QTest::newRow("other entry value keeps the item's mark") << notInsured << "?" << "X" << "K";
        QTest::newRow("free insurer") << "" << "-" << free << "K";
    }
    void coverage()
    {
        QFETCH(QString, articl);
        QFETCH(QString, entry);
        QFETCH(QString, insurer);
        QFETCH(QString, mark);
        const std::optional<QString> e = entry == QLatin1String("none") ? std::nullopt : std::optional<QString>(entry);
        QCOMPARE(coverageMark(articl, e, insurer), mark);
    }

    void admitting_data()
    {
        test::addEngineRows();
    }
    // The cases run one after the other on one database, each against what the earlier ones left.
    void admitting()
    {
        DbFixture fixture(test::engineFromData());
        addPool({QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103"), QStringLiteral("104")});
        db::exec(QStringLiteral("INSERT INTO \"ATAKHT\" (\"A1\", \"A2\") VALUES ('100', '*')"));
        QCOMPARE(nextFreeFileNumber(), QStringLiteral("101"));

        // Typed with the Persian yeh; stored with the Arabic one.
        const StayResult first = admitStay(patient(QStringLiteral(u"رضایی"), u8("علي"), QStringLiteral("500")));
        QCOMPARE(int(first.outcome), int(StayOutcome::Done));
        QCOMPARE(first.fileNumber, QStringLiteral("101"));
        QCOMPARE(poolMark(QStringLiteral("101")), QStringLiteral("*"));
        QCOMPARE(nextFreeFileNumber(), QStringLiteral("102"));
        const StayRow row = *readStay(first.cod);
        QCOMPARE(row.familyName, u8("رضايي"));
        QCOMPARE(row.dischargeDate, QStringLiteral("-"));
        QCOMPARE(row.dischargeTime, QStringLiteral("-"));
        QCOMPARE(row.star, QStringLiteral("*"));
        QCOMPARE(row.ward, QStringLiteral("-"));
        QCOMPARE(row.bed, QStringLiteral("-"));
        QCOMPARE(row.doctor, QStringLiteral("-"));

        QCOMPARE(int(admitStay(patient(u8("رضايي"), u8("علي"), QStringLiteral("500"))).outcome),
                 int(StayOutcome::AlreadyAdmitted));
        QCOMPARE(int(admitStay(patient(u8("رضايي"), u8("حسن"), QStringLiteral("500"))).outcome),
                 int(StayOutcome::CaseRecordTaken));
        // Discharged, the stay still names the case record's patient.
        db::exec(QStringLiteral("UPDATE \"A\" SET \"TT\" = '1403/02/12', \"STAR\" = '-' WHERE \"COD\" = ?"), {first.cod});
        QCOMPARE(int(admitStay(patient(u8("رضايي"), u8("حسن"), QStringLiteral("500"))).outcome),
                 int(StayOutcome::CaseRecordTaken));
        QCOMPARE(int(admitStay(patient(u8("رضايي"), u8("علي"), QStringLiteral("500"))).outcome), int(StayOutcome::Done));

        const qint64 before = count(QStringLiteral("SELECT COUNT(*) FROM \"A\""));
        // Each empty required box is named in the refusal, and only the empty ones.
        const std::pair<StayEntry, QString> missing[] = {
            {patient({}, u8("علي"), QStringLiteral("1")), stay_texts::FamilyNameCaption},
            {patient(u8("الف"), {}, QStringLiteral("1")), stay_texts::FirstNameCaption},
            {patient(u8("الف"), u8("ب"), {}), stay_texts::CaseRecordCaption},
            {patient(u8("الف"), u8("ب"), QStringLiteral("1"), {}), stay_texts::InsurerCaption},
            {patient({}, {}, {}, {}),
             QStringList{stay_texts::FamilyNameCaption, stay_texts::FirstNameCaption, stay_texts::CaseRecordCaption,
                         stay_texts::InsurerCaption}
                 .join(QStringLiteral(u"، "))},
        };
        for (const auto &[bad, captions] : missing) {
            const StayResult r = admitStay(bad);
            QCOMPARE(int(r.outcome), int(StayOutcome::MissingField));
            QCOMPARE(r.message, stay_texts::MissingFields.arg(captions));
        }
        StayEntry leapDay = patient(u8("الف"), u8("ب"), QStringLiteral("7"));
        leapDay.admissionDate = QStringLiteral("1402/12/30");
        QCOMPARE(admitStay(leapDay).message, stay_texts::BadDate);
        StayEntry letters = patient(u8("الف"), u8("ب"), QStringLiteral("7a"));
        QCOMPARE(admitStay(letters).message, stay_texts::BadCaseRecord);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"A\"")), before);
        leapDay.admissionDate = QStringLiteral("1403/12/30");
        QCOMPARE(int(admitStay(leapDay).outcome), int(StayOutcome::Done));

        // The pool runs dry: refused, and nothing is written.
        QCOMPARE(int(admitStay(patient(u8("ج"), u8("د"), QStringLiteral("8"))).outcome), int(StayOutcome::Done));
        const StayResult dry = admitStay(patient(u8("ه"), u8("و"), QStringLiteral("9")));
        QCOMPARE(int(dry.outcome), int(StayOutcome::PoolEmpty));
        QCOMPARE(dry.message, stay_texts::PoolEmpty);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"A\" WHERE \"P\" = '9'")), qint64(0));
        QCOMPARE(nextFreeFileNumber(), QString());
    }

    void concurrentAdmissions_data()
    {
        test::addEngineRows();
    }
    void concurrentAdmissions()
    {
        DbFixture fixture(test::engineFromData());
        addPool({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
        addPool({QStringLiteral("5"), QStringLiteral("6")});
        // Three patients at once take three numbers.
        QList<int> codes = test::runChildren(QStringLiteral("admit-once"), fixture.childArguments() << "each", 3);
        QCOMPARE(codes, (QList<int>{0, 0, 0}));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(DISTINCT \"R\") FROM \"A\"")), qint64(3));
        // One patient admitted by three workstations at once gets one open stay.
        codes = test::runChildren(QStringLiteral("admit-once"), fixture.childArguments() << "one", 3);
        QCOMPARE(codes.count(0), 1);
        QCOMPARE(codes.count(3), 2);
        QCOMPARE(openStays(), qint64(4));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(DISTINCT \"R\") FROM \"A\"")), qint64(4));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"ATAKHT\" WHERE \"A2\" = '*'")), qint64(4));
    }

    void filters_data()
    {
        test::addEngineRows();
    }
    void filters()
    {
        DbFixture fixture(test::engineFromData());
        for (int cod : {1, 12, 13, 130, 135, 139, 140, 1300}) {
            const QString month = cod < 100 ? QStringLiteral("1398/05/0%1").arg(cod % 9 + 1) : QStringLiteral("1398/06/01");
            db::exec(QStringLiteral("INSERT INTO \"A\" (\"COD\", \"R\", \"NK\", \"N\", \"P\", \"NB\", \"TB\", \"TT\", "
                                    "\"STAR\") VALUES (?, '1', ?, 'x', '5', 'b', ?, '-', '*')"),
                     {cod, cod == 12 ? QStringLiteral("a_c") : QStringLiteral("abc"), month});
        }
        const auto cods = [](const QList<StayRow> &rows) {
            QList<qint64> out;
            for (const StayRow &r : rows)
                out << r.cod;
            std::sort(out.begin(), out.end());
            return out;
        };
        StayFilters f;
        QCOMPARE(filterStays(f).size(), 8);
        f.cod = QStringLiteral("13");
        QCOMPARE(cods(filterStays(f)), (QList<qint64>{13, 130, 135, 139, 1300}));
        f = {};
        f.admissionDate = QStringLiteral("1398/05");
        QCOMPARE(cods(filterStays(f)), (QList<qint64>{1, 12, 13}));
        f = {};
        f.familyName = QStringLiteral("a_");
        QCOMPARE(cods(filterStays(f)), (QList<qint64>{12}));
        f.familyName = QStringLiteral("A%");
        QCOMPARE(filterStays(f).size(), 0);
    }
};

TARVAN_TEST(HospitalStaysTest)

} // namespace stays_test
} // namespace

#include "stays_test.moc"
