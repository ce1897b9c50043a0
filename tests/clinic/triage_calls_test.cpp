// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/shortened_texts.h"
#include "clinic/triage_calls.h"
#include "clinic/triage_followup.h"
#include "clinic/triage_questionnaire.h"
#include "db/database.h"
#include "db_fixture.h"
#include "reporting/report_template.h"
#include "test_registry.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTextDocument>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace triage_calls_test {

using namespace tarvan;
using namespace tarvan::clinic::triage;
using namespace tarvan::test;
using namespace Qt::StringLiterals;

constexpr int CallsEach = 10;
constexpr int Workstations = 2;

CallToSave aCall(const QString &date = QStringLiteral("1402/05/10"))
{
    CallToSave call;
    call.boxes.firstName = QStringLiteral(u"علي");
    call.boxes.lastName = QStringLiteral(u"رضايي");
    call.boxes.sex = QStringLiteral(u"مرد");
    call.boxes.callDate = date;
    call.boxes.callTime = QStringLiteral("10:20:30");
    call.boxes.personnelNumber = QStringLiteral("12345");
    call.triageCode = QStringLiteral("B");
    call.rows = {{QStringLiteral("fever"), QStringLiteral("F1"), QStringLiteral("YES")},
                 {QStringLiteral("cough"), QStringLiteral("C1"), QStringLiteral("N0")}};
    return call;
}

qint64 countOf(const QString &table)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toLongLong();
}

qint64 callCounter()
{
    return db::scalar(QStringLiteral("SELECT \"SHOMARH\" FROM \"ANFOLANZA6\"")).toLongLong();
}

qint64 cycleCounter()
{
    return db::scalar(QStringLiteral("SELECT \"SHOMARHDOVOM\" FROM \"ANFOLANZA7\"")).toLongLong();
}

QSqlRecord recordOf(qint64 key)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM \"ANFOLANZA4\" WHERE \"PRIMAR\" = ?"), {key});
    return q.next() ? q.record() : QSqlRecord();
}

// Each answer row of a call as "code|text|answer|call|cycle|date", in the order written.
QStringList answerRows()
{
    QStringList rows;
    for (QSqlQuery q = db::exec(QStringLiteral("SELECT \"COD\", \"NAMEALAEM\", \"javab\", \"SHOMARH\", \"SHOMARHDOVOM\", "
                                               "\"TAREKHTAMAS\" FROM \"ANFOLANZA5\" ORDER BY \"PRIMAR\""));
         q.next();) {
        QStringList values;
        for (int i = 0; i < 6; ++i)
            values << q.value(i).toString();
        rows << values.join(u'|');
    }
    return rows;
}

// A second workstation: saves calls one after another.
int saveCalls(const QStringList &args)
{
    try {
        test::connectChild(args);
        for (int i = 0; i < CallsEach; ++i)
            if (saveCall(aCall()).refused != CallRefusal::None)
                return 2;
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("save failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("save-triage-calls", saveCalls)

class TriageCallsTest : public QObject
{
    Q_OBJECT

private slots:
    void refusalsWriteNothing_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("refusal");
        for (const Engine engine : {Engine::SQLite, Engine::PostgreSQL}) {
            if (engine == Engine::PostgreSQL && !DbFixture::postgresAvailable())
                continue;
            const char *e = engine == Engine::SQLite ? "sqlite" : "postgresql";
            QTest::addRow("%s first name", e) << int(engine) << "first" << "" << int(CallRefusal::FirstName);
            QTest::addRow("%s family name", e) << int(engine) << "last" << "" << int(CallRefusal::LastName);
            QTest::addRow("%s sex", e) << int(engine) << "sex" << "" << int(CallRefusal::Sex);
            QTest::addRow("%s age of letters", e) << int(engine) << "age" << "abc" << int(CallRefusal::Age);
            QTest::addRow("%s fractional age", e) << int(engine) << "age" << "3.5" << int(CallRefusal::Age);
        }
    }
    void refusalsWriteNothing()
    {
        QFETCH(int, engine);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, refusal);
        DbFixture fixture{Engine(engine)};
        CallToSave call = aCall();
        QString &target = box == u"first"_s  ? call.boxes.firstName
                          : box == u"last"_s ? call.boxes.lastName
                          : box == u"sex"_s  ? call.boxes.sex
                                              : call.boxes.age;
        target = typed;
        QCOMPARE(int(saveCall(call).refused), refusal);
        QCOMPARE(countOf(CallTable), 0);
        QCOMPARE(countOf(AnswerTable), 0);
        QCOMPARE(callCounter(), 0);
        QCOMPARE(cycleCounter(), 0);
        // Nothing used up: the next good save takes the first number.
        QCOMPARE(saveCall(aCall()).callNumber, 1);
    }

    void numbersFromTheCounters_data() { addEngineRows(); }
    void numbersFromTheCounters()
    {
        DbFixture fixture(engineFromData());
        db::exec(QStringLiteral("UPDATE \"ANFOLANZA6\" SET \"SHOMARH\" = 41"));
        db::exec(QStringLiteral("UPDATE \"ANFOLANZA7\" SET \"SHOMARHDOVOM\" = 9"));
        const SavedCall first = saveCall(aCall());
        QCOMPARE(first.callNumber, 42);
        QCOMPARE(first.cycle, 10);
        QCOMPARE(callCounter(), 42);
        QCOMPARE(recordOf(first.key).value(QStringLiteral("SHOMARH")).toLongLong(), 42);
        QCOMPARE(recordOf(first.key).value(QStringLiteral("SHOMARHDOVOM")).toInt(), 10);
        QCOMPARE(answerRows(), QStringList({u"F1|fever|YES|42|10|1402/05/10"_s, u"C1|cough|N0|42|10|1402/05/10"_s}));
        // 10 wraps to 0, and 0 goes on to 1.
        QCOMPARE(saveCall(aCall()).cycle, 0);
        QCOMPARE(cycleCounter(), 0);
        const SavedCall third = saveCall(aCall());
        QCOMPARE(third.cycle, 1);
        QCOMPARE(third.callNumber, 44);
    }

    void recordSetsOnlyFilledBoxes_data() { addEngineRows(); }
    void recordSetsOnlyFilledBoxes()
    {
        DbFixture fixture(engineFromData());
        CallToSave call = aCall();
        call.boxes.personnelNumber.clear();
        call.boxes.firstName = QString(60, QChar(0x0628));
        call.boxes.callTime = QStringLiteral("  :  :  ");
        call.boxes.phone = QStringLiteral(u"۰۹۱۲۳");
        call.boxes.age = QStringLiteral(u"۴۲");
        call.triageCode.reset();
        const QSqlRecord r = recordOf(saveCall(call).key);
        QCOMPARE(r.value(QStringLiteral("NAMEBEMAR")).toString(), QString(50, QChar(0x0628)));
        QCOMPARE(r.value(QStringLiteral("SAATTAMAS")).toString(), u"  :  :  "_s);
        QCOMPARE(r.value(QStringLiteral("SHOMARHTAMAS")).toString(), u"09123"_s);
        QCOMPARE(r.value(QStringLiteral("CN")).toInt(), 42);
        for (const char *unset : {"SHOMAREPERSONELY", "ADRES", "NESBAT", "NAMETAMAS", "NAMEKHANEVADGITAMAS", "OPRATOR",
                                  "TRYAJ", "AGHDAM"})
            QVERIFY2(r.isNull(QLatin1String(unset)), unset);

        call.boxes.age.clear();
        QVERIFY(recordOf(saveCall(call).key).isNull(QStringLiteral("CN")));
    }

    void triageCodeRule_data()
    {
        QTest::addColumn<QStringList>("panels");
        QTest::addColumn<QString>("code");
        QTest::newRow("A with C") << QStringList{u"Panel13"_s, u"Panel17"_s} << "C";
        QTest::newRow("B with A") << QStringList{u"Panel16"_s, u"Panel13"_s} << "A";
        QTest::newRow("D1 with D2") << QStringList{u"Panel14"_s, u"Panel15"_s} << "D2";
        QTest::newRow("group 3 D1 alone") << QStringList{u"Panel41"_s} << "D1";
        QTest::newRow("D with D1") << QStringList{u"Panel60"_s, u"Panel27"_s} << "D1";
        QTest::newRow("D2 with B") << QStringList{u"Panel15"_s, u"Panel16"_s} << "B";
        QTest::newRow("D alone") << QStringList{u"Panel70"_s} << "D";
        QTest::newRow("none") << QStringList{} << QString();
    }
    void triageCodeRule()
    {
        QFETCH(QStringList, panels);
        QFETCH(QString, code);
        QCOMPARE(triageCodeOf(panels).value_or(QString()), code);
        QCOMPARE(triageCodeOf(panels).has_value(), !code.isEmpty());
    }

    void placesInSaveOrder()
    {
        std::array<bool, GroupCount> shown{};
        QCOMPARE(savedPlaces(shown), QList<int>({1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 5}));
        shown[2] = true; // group 3
        const QList<int> places = savedPlaces(shown);
        QCOMPARE(places.size(), 11 + (139 - 82 + 1));
        QCOMPARE(places.at(11), 82);
        QCOMPARE(places.last(), 139);
        shown.fill(true);
        const QList<int> all = savedPlaces(shown);
        QCOMPARE(all.size(), RowCount);
        for (int k = 12; k <= RowCount; ++k)
            QCOMPARE(all.at(k - 1), k);
    }

    void unansweredRowsAreSkipped_data() { addEngineRows(); }
    void unansweredRowsAreSkipped()
    {
        DbFixture fixture(engineFromData());
        CallToSave call = aCall();
        call.rows = {{u"a"_s, u"P1"_s, u"-"_s}, {u"b"_s, u"P6"_s, u"N0"_s}, {u"c"_s, u"P5"_s, u"YES"_s},
                     {u"d"_s, u"G12"_s, u"-"_s}};
        saveCall(call);
        QCOMPARE(answerRows(), QStringList({u"P6|b|N0|1|1|1402/05/10"_s, u"P5|c|YES|1|1|1402/05/10"_s}));
        for (AnsweredRow &row : call.rows)
            row.answer = u"-"_s;
        saveCall(call);
        QCOMPARE(countOf(CallTable), 2);
        QCOMPARE(countOf(AnswerTable), 2);
    }

    void failureAfterRecordLeavesNothing_data() { addEngineRows(); }
    void failureAfterRecordLeavesNothing()
    {
        DbFixture fixture(engineFromData());
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 saveCall(aCall(), [] { throw db::DbError(QStringLiteral("injected")); }));
        QCOMPARE(countOf(CallTable), 0);
        QCOMPARE(countOf(AnswerTable), 0);
        QCOMPARE(callCounter(), 0);
        QCOMPARE(cycleCounter(), 0);
        QCOMPARE(saveCall(aCall()).callNumber, 1);
    }

    // Texts longer than their columns: the call, its answers and its follow-up are stored with
    // the texts cut to the columns, and the boxes that lost their ends are named to be told.
    void overlongTextsAreCutAndNamed_data() { addEngineRows(); }
    void overlongTextsAreCutAndNamed()
    {
        DbFixture fixture(engineFromData());
        QCOMPARE(saveCall(aCall()).shortened, QStringList());

        CallToSave call = aCall();
        call.boxes.firstName = QString(60, u'ا');
        call.boxes.address = QString(420, u'ب');
        call.rows = {{QString(300, u'ت'), QStringLiteral("F1"), QStringLiteral("YES")}};
        const SavedCall saved = saveCall(call);
        QCOMPARE(saved.refused, CallRefusal::None);
        QStringList named = saved.shortened;
        named.sort();
        QStringList expected{QStringLiteral(u"نام بيمار"), QStringLiteral(u"آدرس"), QStringLiteral(u"نام علائم")};
        expected.sort();
        QCOMPARE(named, expected);
        const QSqlRecord stored = recordOf(saved.key);
        QCOMPARE(stored.value(QStringLiteral("NAMEBEMAR")).toString(), QString(50, u'ا'));
        QCOMPARE(stored.value(QStringLiteral("ADRES")).toString(), QString(400, u'ب'));
        QCOMPARE(answerRows().last().section(u'|', 1, 1), QString(255, u'ت'));
        const QString told = clinic::shortenedMessage(saved.shortened);
        for (const QString &box : expected)
            QVERIFY2(told.contains(QStringLiteral(u"«%1»").arg(box)), qPrintable(told));

        FollowUpBoxes visit;
        visit.patient = QStringLiteral(u"رضايي علي");
        visit.doctor = QString(120, u'د');
        visit.visitDate = QStringLiteral("1402/05/11");
        visit.visitTime = QStringLiteral("10:30");
        const FollowUpSave followUp =
            saveNewFollowUp(saved.key, saved.callNumber, QStringLiteral("1"), visit, QStringLiteral("1"),
                            QStringLiteral("1402/05/11"));
        QCOMPARE(followUp.refused, FollowUpRefusal::None);
        QCOMPARE(followUp.shortened, QStringList{QStringLiteral(u"نام پزشک")});
    }

    // The follow-up print lists the findings ticked and none of the others: the flags left
    // unset must not read as ticked.
    void followUpPrintShowsTheTickedFindings_data() { addEngineRows(); }
    void followUpPrintShowsTheTickedFindings()
    {
        DbFixture fixture(engineFromData());
        const SavedCall saved = saveCall(aCall());
        FollowUpBoxes visit;
        visit.patient = QStringLiteral(u"رضايي علي");
        visit.doctor = QStringLiteral(u"دکتر احمدي");
        visit.visitDate = QStringLiteral("1402/05/11");
        visit.visitTime = QStringLiteral("10:30");
        visit.ticked = {QStringLiteral("PNOMONI3"), QStringLiteral("FALAJ4"), QStringLiteral("ARJA10")};
        const FollowUpSave followUp = saveNewFollowUp(saved.key, saved.callNumber, QStringLiteral("1"), visit,
                                                      QStringLiteral("1"), QStringLiteral("1402/05/11"));
        QCOMPARE(followUp.refused, FollowUpRefusal::None);
        const std::optional<QSqlRecord> stored = followUpByKey(followUp.key);
        QVERIFY(stored);
        reporting::ReportData data;
        data.rows = {followUpReportRow(*stored)};
        const auto rendered = reporting::renderReport(QStringLiteral("ANFOLANZA\\A5"), data);
        QVERIFY(rendered);
        QTextDocument document;
        document.setHtml(rendered->html);
        const QString text = document.toPlainText();
        for (const QString &ticked : {QStringLiteral(u"پنوموني"), QStringLiteral(u"فلج"),
                                      QStringLiteral(u"ارجاع اورژانس به بيمارستان"), QStringLiteral("10:30")})
            QVERIFY2(text.contains(ticked), qPrintable(text));
        for (const QString &unticked : {QStringLiteral(u"پاسخ به صدا"), QStringLiteral(u"شوک"),
                                        QStringLiteral(u"تب راجعه"), QStringLiteral(u"مراقبت در منزل"),
                                        QStringLiteral(u"تجويز دارو")})
            QVERIFY2(!text.contains(unticked), qPrintable(text));
    }

    void twoWorkstationsGetDistinctNumbers_data() { addEngineRows(); }
    void twoWorkstationsGetDistinctNumbers()
    {
        DbFixture fixture(engineFromData());
        const QList<int> codes = runChildren(QStringLiteral("save-triage-calls"), fixture.childArguments(), Workstations);
        QCOMPARE(codes, QList<int>(Workstations, 0));
        QList<qint64> numbers;
        for (QSqlQuery q = db::exec(QStringLiteral("SELECT \"SHOMARH\" FROM \"ANFOLANZA4\" ORDER BY \"SHOMARH\"")); q.next();)
            numbers << q.value(0).toLongLong();
        QList<qint64> expected;
        for (int i = 1; i <= CallsEach * Workstations; ++i)
            expected << i;
        QCOMPARE(numbers, expected);
        QCOMPARE(countOf(AnswerTable), 2 * CallsEach * Workstations);
        QCOMPARE(callCounter(), CallsEach * Workstations);
    }
};

TARVAN_TEST(TriageCallsTest)

} // namespace triage_calls_test
} // namespace

#include "triage_calls_test.moc"
