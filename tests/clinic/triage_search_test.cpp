// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/triage_calls.h"
#include "clinic/triage_followup.h"
#include "db/database.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace tarvan;
using namespace tarvan::clinic::triage;
using namespace tarvan::test;
using namespace Qt::StringLiterals;

namespace {

const QString Blank = u"    /  /  "_s;

struct Stored {
    const char *tag;
    QString date;
    QString personnel;
    std::optional<QString> code;
    QString lastName;
    QString sex;
};

// Saved in an order unlike their dates, so that only the ordering can sort them.
const QList<Stored> &storedCalls()
{
    static const QList<Stored> calls = {
        {"mid", u"1402/03/10"_s, u"111"_s, u"A"_s, u"کريمي"_s, u"مرد"_s},
        {"early", u"1402/01/05"_s, QString(), u"B"_s, u"کاظمي"_s, u"زن"_s},
        {"late", u"1402/07/20"_s, u"222"_s, std::nullopt, u"x'y%z"_s, u"مرد"_s},
        {"last year", u"1401/12/29"_s, u"113"_s, u"C"_s, u"رضايي"_s, u"زن"_s},
        {"no date", Blank, u"114"_s, u"D"_s, u"احمدي"_s, u"مرد"_s},
    };
    return calls;
}

// The stored calls; the tag of each call is its first name.
void storeCalls()
{
    for (const Stored &s : storedCalls()) {
        CallToSave call;
        call.boxes.firstName = QLatin1String(s.tag);
        call.boxes.lastName = s.lastName;
        call.boxes.sex = s.sex;
        call.boxes.personnelNumber = s.personnel;
        call.boxes.callDate = s.date;
        call.boxes.callTime = u"  :  :  "_s;
        call.triageCode = s.code;
        call.rows = {{u"fever"_s, u"F"_s, u"YES"_s}, {u"cough"_s, u"C"_s, u"N0"_s}, {u"ache"_s, u"H"_s, u"YES"_s}};
        saveCall(call);
    }
}

QStringList tags(const QList<QSqlRecord> &rows)
{
    QStringList list;
    for (const QSqlRecord &r : rows)
        list << r.value(u"NAMEBEMAR"_s).toString();
    return list;
}

QSqlRecord callTagged(const char *tag)
{
    QSqlQuery q = db::exec(u"SELECT * FROM \"ANFOLANZA4\" WHERE \"NAMEBEMAR\" = ?"_s, {QLatin1String(tag)});
    return q.next() ? q.record() : QSqlRecord();
}

FollowUpBoxes visit()
{
    FollowUpBoxes b;
    b.patient = u"کريمي mid"_s;
    b.doctor = u"دکتر نمونه"_s;
    b.visitDate = u"1402/03/12"_s;
    b.visitTime = u"10:30"_s;
    b.texts = {{u"TAB"_s, u"38"_s}, {u"TEDHD.TANAFOS1"_s, u"۲۰"_s}, {u"NAMERISK.FACTOR7"_s, u"asthma"_s},
               {u"SHDYR.DAROHA9"_s, u"drugs"_s}, {u"NAME1"_s, u"first"_s}, {u"TAB1"_s, u"fever one"_s},
               {u"TAB2"_s, u"fever two"_s}, {u"TAB3"_s, u"fever three"_s}, {u"ZAMAN.SHOROE.BEMARI3"_s, u"3"_s}};
    b.ticked = {u"HOSHYAR2"_s, u"PASOKH.B.SDA2"_s, u"TAJVEZ.DARO10"_s, u"DARAD7"_s};
    return b;
}

QString aghdamOf(const char *tag)
{
    return callTagged(tag).value(u"AGHDAM"_s).toString();
}

qint64 followUpCount()
{
    return db::scalar(u"SELECT COUNT(*) FROM \"clinic_ANFOLANZA9\""_s).toLongLong();
}

// A second workstation: saves follow-up 1 of the call named by key and number; 0 when saved,
// 3 when refused as another workstation's.
int saveFollowUpOne(const QStringList &args)
{
    try {
        test::connectChild(args);
        const FollowUpSave saved =
            saveNewFollowUp(args.at(2).toLongLong(), args.at(3).toLongLong(), u"1"_s, visit(), u"1"_s,
                            u"1402/03/12"_s);
        db::Database::close();
        return saved.refused == FollowUpRefusal::None ? 0 : saved.refused == FollowUpRefusal::Duplicate ? 3 : 2;
    } catch (const std::exception &e) {
        qWarning("follow-up failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("save-follow-up-one", saveFollowUpOne)

} // namespace

Q_DECLARE_METATYPE(CallFilter)
Q_DECLARE_METATYPE(FollowUpRefusal)

class TriageSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void search_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<CallFilter>("filter");
        QTest::addColumn<QStringList>("listed");
        for (const Engine engine : {Engine::SQLite, Engine::PostgreSQL}) {
            if (engine == Engine::PostgreSQL && !DbFixture::postgresAvailable())
                continue;
            const char *e = engine == Engine::SQLite ? "sqlite" : "postgresql";
            const auto row = [&](const char *name, const CallFilter &f, const QStringList &listed) {
                QTest::addRow("%s %s", e, name) << int(engine) << f << listed;
            };
            // Calls without a personnel number or a triage code are listed while their box is empty.
            row("year", {u"1402/01/01"_s, u"1402/12/29"_s}, {u"early"_s, u"mid"_s, u"late"_s});
            row("personnel prefix", {u"1402/01/01"_s, u"1402/12/29"_s, u"1"_s}, {u"mid"_s});
            row("triage prefix without case", {u"1402/01/01"_s, u"1402/12/29"_s, {}, u"a"_s}, {u"mid"_s});
            row("family prefix", {u"1402/01/01"_s, u"1402/12/29"_s, {}, {}, {}, u"کا"_s}, {u"early"_s});
            row("sex", {u"1402/01/01"_s, u"1402/12/29"_s, {}, {}, {}, {}, u"مر"_s}, {u"mid"_s, u"late"_s});
            row("blank first date", {Blank, u"1402/12/29"_s}, {u"no date"_s, u"last year"_s, u"early"_s, u"mid"_s, u"late"_s});
            row("blank last date", {u"1402/01/01"_s, Blank}, {});
            row("both blank", {Blank, Blank}, {u"no date"_s});
            row("quote and percent", {u"1402/01/01"_s, u"1402/12/29"_s, {}, {}, {}, u"x'y%"_s}, {u"late"_s});
            row("percent alone", {u"1402/01/01"_s, u"1402/12/29"_s, {}, {}, {}, u"%"_s}, {});
            row("underscore", {u"1402/01/01"_s, u"1402/12/29"_s, {}, {}, {}, u"_"_s}, {});
        }
    }
    void search()
    {
        QFETCH(int, engine);
        QFETCH(CallFilter, filter);
        QFETCH(QStringList, listed);
        DbFixture fixture{Engine(engine)};
        storeCalls();
        QCOMPARE(tags(searchCalls(filter)), listed);
        // The sex box's statement: the same calls, in whatever order the database gives.
        QStringList unordered = tags(searchCalls(filter, false));
        unordered.sort();
        listed.sort();
        QCOMPARE(unordered, listed);
    }

    void rangeAndAnswers_data() { addEngineRows(); }
    void rangeAndAnswers()
    {
        DbFixture fixture(engineFromData());
        storeCalls();
        // The range whatever the prefixes: calls without a triage code or personnel number too.
        QCOMPARE(tags(callsOfRange(u"1402/01/01"_s, u"1402/12/29"_s)), QStringList({u"early"_s, u"mid"_s, u"late"_s}));
        const qint64 number = callTagged("mid").value(u"SHOMARH"_s).toLongLong();
        QStringList yes;
        for (const QSqlRecord &r : answersOfCall(number, u"yes"_s))
            yes << r.value(u"javab"_s).toString() + r.value(u"COD"_s).toString();
        QCOMPARE(yes, QStringList({u"YESF"_s, u"YESH"_s}));
        QCOMPARE(allAnswersOfCall(number).size(), 3);
        QCOMPARE(answersOfRange(u"1402/01/01"_s, u"1402/12/29"_s).size(), 9);
    }

    void contactColumnsKeepOtherChanges_data() { addEngineRows(); }
    void contactColumnsKeepOtherChanges()
    {
        DbFixture fixture(engineFromData());
        storeCalls();
        const qint64 key = callTagged("mid").value(u"PRIMAR"_s).toLongLong();
        // Another workstation records a follow-up meanwhile.
        db::exec(u"UPDATE \"ANFOLANZA4\" SET \"AGHDAM\" = '3' WHERE \"PRIMAR\" = ?"_s, {key});
        updateCallColumn(key, CallColumn::Phone, u"۰۲۱۵۵"_s);
        const QSqlRecord r = callTagged("mid");
        QCOMPARE(r.value(u"SHOMARHTAMAS"_s).toString(), u"02155"_s);
        QCOMPARE(r.value(u"AGHDAM"_s).toString(), u"3"_s);
        QVERIFY(r.isNull(u"ADRES"_s));
        updateCallColumn(key, CallColumn::Address, QString(450, u'a'));
        QCOMPARE(callTagged("mid").value(u"ADRES"_s).toString().size(), 400);
    }

    void followUpSaveAndReopen_data() { addEngineRows(); }
    void followUpSaveAndReopen()
    {
        DbFixture fixture(engineFromData());
        storeCalls();
        const QSqlRecord call = callTagged("mid");
        const qint64 key = call.value(u"PRIMAR"_s).toLongLong();
        const qint64 number = call.value(u"SHOMARH"_s).toLongLong();
        QVERIFY(!findFollowUp(number, u"1"_s));

        const FollowUpSave saved = saveNewFollowUp(key, number, u"1"_s, visit(), u"1"_s, u"1402/03/12"_s);
        QCOMPARE(saved.refused, FollowUpRefusal::None);
        QCOMPARE(aghdamOf("mid"), u"1"_s);
        const std::optional<QSqlRecord> found = findFollowUp(number, u"1"_s);
        QVERIFY(found);
        QCOMPARE(found->value(u"SHOMAR.AGDAM"_s).toString(), u"1"_s);
        QCOMPARE(found->value(u"TARIKHSABT"_s).toString(), u"1402/03/12"_s);
        QCOMPARE(found->value(u"TEDHD.TANAFOS1"_s).toString(), u"20"_s);
        QCOMPARE(found->value(u"PASOKH.B.SDA2"_s).toString(), u"TRUE"_s);
        QVERIFY(found->isNull(u"PASOKH.B.DARD2"_s));
        QVERIFY(found->isNull(u"NOE.TANAFOS1"_s));
        // The household's 27 columns are written, empty or not.
        for (const QString &column : householdColumns())
            QVERIFY2(!found->isNull(column), qPrintable(column));

        const FollowUpBoxes loaded = boxesOfFollowUp(*found);
        QCOMPARE(loaded.ticked, visit().ticked);
        QCOMPARE(loaded.texts.value(u"TAB1"_s), u"fever one"_s);
        QCOMPARE(loaded.texts.value(u"TAB2"_s), u"fever two"_s);
        QCOMPARE(loaded.texts.value(u"TAB3"_s), u"fever three"_s);
        QCOMPARE(loaded.texts.value(u"SHDYR.DAROHA9"_s), u"drugs"_s);
        QCOMPARE(loaded.visitTime, u"10:30"_s);
        QCOMPARE(followUpReportRow(*found).value(u"SHOMAR_AGDAM"_s).toString(), u"1"_s);

        // A second follow-up under number 2.
        QCOMPARE(saveNewFollowUp(key, number, u"2"_s, visit(), u"1"_s, u"1402/03/13"_s).refused, FollowUpRefusal::None);
        QCOMPARE(aghdamOf("mid"), u"2"_s);
        QCOMPARE(followUpCount(), 2);

        // Changes clear an unticked box and an emptied one; the call stays as it was.
        FollowUpBoxes changed = visit();
        changed.ticked.remove(u"HOSHYAR2"_s);
        changed.texts[u"TAB"_s].clear();
        changed.texts[u"TAB2"_s] = u"none"_s;
        const qint64 first = found->value(u"PRIMAR"_s).toLongLong();
        QCOMPARE(saveFollowUpChanges(first, changed, u"1"_s, u"1402/03/14"_s).refused, FollowUpRefusal::None);
        const QSqlRecord after = *findFollowUp(number, u"1"_s);
        QVERIFY(after.isNull(u"HOSHYAR2"_s));
        QVERIFY(after.isNull(u"TAB"_s));
        QCOMPARE(after.value(u"TAB2"_s).toString(), u"none"_s);
        QCOMPARE(after.value(u"TARIKHSABT"_s).toString(), u"1402/03/14"_s);
        QCOMPARE(aghdamOf("mid"), u"2"_s);
    }

    void followUpRefusals_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("job");
        QTest::addColumn<FollowUpRefusal>("refusal");
        QTest::newRow("empty patient") << "patient" << "" << "1" << FollowUpRefusal::Patient;
        QTest::newRow("blank date") << "date" << "    /  /  " << "1" << FollowUpRefusal::VisitDate;
        QTest::newRow("blank time") << "time" << "  :  " << "1" << FollowUpRefusal::VisitTime;
        QTest::newRow("date in part") << "date" << "1402/  /  " << "1" << FollowUpRefusal::None;
        QTest::newRow("job 8") << "" << "" << "8" << FollowUpRefusal::NotAllowed;
        QTest::newRow("job 3") << "" << "" << "3" << FollowUpRefusal::NotAllowed;
    }
    void followUpRefusals()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, job);
        QFETCH(FollowUpRefusal, refusal);
        DbFixture fixture;
        storeCalls();
        const QSqlRecord call = callTagged("mid");
        FollowUpBoxes b = visit();
        if (box == u"patient"_s)
            b.patient = typed;
        else if (box == u"date"_s)
            b.visitDate = typed;
        else if (box == u"time"_s)
            b.visitTime = typed;
        QCOMPARE(saveNewFollowUp(call.value(u"PRIMAR"_s).toLongLong(), call.value(u"SHOMARH"_s).toLongLong(), u"1"_s, b,
                                 job, u"1402/03/12"_s)
                     .refused,
                 refusal);
        const bool written = refusal == FollowUpRefusal::None;
        QCOMPARE(followUpCount(), written ? 1 : 0);
        QCOMPARE(aghdamOf("mid"), written ? u"1"_s : QString());
        if (written) {
            const qint64 key = findFollowUp(call.value(u"SHOMARH"_s).toLongLong(), u"1"_s)->value(u"PRIMAR"_s).toLongLong();
            QCOMPARE(saveFollowUpChanges(key, visit(), u"8"_s, u"1402/03/12"_s).refused, FollowUpRefusal::NotAllowed);
        }
    }

    void followUpOfOneNumberOnce_data() { addEngineRows(); }
    void followUpOfOneNumberOnce()
    {
        DbFixture fixture(engineFromData());
        storeCalls();
        const QSqlRecord call = callTagged("mid");
        const qint64 key = call.value(u"PRIMAR"_s).toLongLong();
        const qint64 number = call.value(u"SHOMARH"_s).toLongLong();
        // A failure between the two writes leaves neither.
        QVERIFY_THROWS_EXCEPTION(db::DbError, saveNewFollowUp(key, number, u"1"_s, visit(), u"1"_s, u"1402/03/12"_s,
                                                              [] { throw db::DbError(u"injected"_s); }));
        QCOMPARE(followUpCount(), 0);
        QCOMPARE(aghdamOf("mid"), QString());
        // Another workstation's window, opened before the first save, saves the same number.
        QCOMPARE(saveNewFollowUp(key, number, u"1"_s, visit(), u"1"_s, u"1402/03/12"_s).refused, FollowUpRefusal::None);
        QCOMPARE(saveNewFollowUp(key, number, u"1"_s, visit(), u"1"_s, u"1402/03/12"_s).refused,
                 FollowUpRefusal::Duplicate);
        QCOMPARE(followUpCount(), 1);
    }

    void twoWorkstationsOneFollowUp_data() { addEngineRows(); }
    void twoWorkstationsOneFollowUp()
    {
        DbFixture fixture(engineFromData());
        storeCalls();
        const QSqlRecord call = callTagged("late");
        QList<int> codes = runChildren(u"save-follow-up-one"_s,
                                       fixture.childArguments() + QStringList{call.value(u"PRIMAR"_s).toString(),
                                                                              call.value(u"SHOMARH"_s).toString()},
                                       2);
        std::sort(codes.begin(), codes.end());
        QCOMPARE(codes, QList<int>({0, 3}));
        QCOMPARE(followUpCount(), 1);
        QCOMPARE(aghdamOf("late"), u"1"_s);
    }
};

TARVAN_TEST(TriageSearchTest)
#include "triage_search_test.moc"
