// SPDX-License-Identifier: GPL-3.0-or-later
// The health-record head's rules: quick codes of the hand-off, gender codes, the dispensing
// date's blanking, and the local archive of heads and lines on SQLite and PostgreSQL.
#include "db/database.h"
#include "db_fixture.h"
#include "insurers/health_record_head.h"
#include "insurers/health_record_lookups.h"
#include "insurers/health_record_work_rows.h"
#include "platform/health_record_stand_in.h"
#include "health_record_answers.h"
#include "test_registry.h"

#include <QJsonObject>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_record_head_test {

using namespace tarvan;
using namespace tarvan::health;

const QString Op = QStringLiteral("a b");

void registerRow(const QString &name, const QString &patient, const QString &total)
{
    Registration r;
    r.operatorKey = Op;
    r.drug = DrugListRow{QStringLiteral("RX"), name, QStringLiteral("1"), QStringLiteral("IRC-") + name,
                         QStringLiteral("10"), QStringLiteral("IRC")};
    QVERIFY(registerWorkRow(r, LineBoxes{patient, total, QString(), QStringLiteral("1")}).ok);
}

HeadTexts head(const QString &name, const QString &hid)
{
    HeadTexts h;
    for (const QString &c : archivedHeadColumns())
        h.insert(c, c.toLower() + QLatin1Char('-') + name);
    h.insert(QStringLiteral("NAME"), name);
    h.insert(QStringLiteral("HID"), hid);
    return h;
}

class HealthRecordHeadTest : public QObject
{
    Q_OBJECT

private slots:
    void quickCodes_data()
    {
        QTest::addColumn<QString>("insurer");
        QTest::addColumn<QString>("fund");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("5 wins") << "5" << "26.1" << QStringList{"23"};
        QTest::newRow("3") << "3" << "1" << QStringList{"19"};
        QTest::newRow("1/1") << "1" << "1" << QStringList{"5"};
        QTest::newRow("1/2") << "1" << "2" << QStringList{"5"};
        QTest::newRow("1/16") << "1" << "16" << QStringList{"5"};
        QTest::newRow("26.1") << "1" << "26.1" << QStringList{"11"};
        QTest::newRow("26.11 whole text") << "1" << "26.11" << QStringList{"12"};
        QTest::newRow("26.9") << "1" << "26.9" << QStringList{"13"};
        QTest::newRow("26.3") << "1" << "26.3" << QStringList{"14"};
        QTest::newRow("26.4") << "1" << "26.4" << QStringList{"18"};
        QTest::newRow("27.7") << "1" << "27.7" << QStringList{"21"};
        QTest::newRow("99") << "1" << "99" << QStringList{};
        QTest::newRow("empty") << "" << "" << QStringList{};
    }
    void quickCodes()
    {
        QFETCH(QString, insurer);
        QFETCH(QString, fund);
        QTEST(health::quickCodes(insurer, fund), "codes");
    }

    void genderAndDate()
    {
        QCOMPARE(genderCode(QStringLiteral(u"مرد")), std::optional<QString>(QStringLiteral("1")));
        QCOMPARE(genderCode(QStringLiteral(u"زن")), std::optional<QString>(QStringLiteral("2")));
        QCOMPARE(genderCode(QStringLiteral(u"دوجنسي/ نامشخص")), std::optional<QString>(QStringLiteral("3")));
        QCOMPARE(genderCode(QStringLiteral(u"زنانه")), std::nullopt);
        QCOMPARE(blankedDate(QStringLiteral("1399/05/07")), QStringLiteral("1399/ 5/ 7"));
        QCOMPARE(blankedDate(QStringLiteral("1399/11/27")), QStringLiteral("1399/11/27"));
        QCOMPARE(blankedDate(QStringLiteral("1399/10/05 extra")), QStringLiteral("1399/10/ 5"));
        QCOMPARE(blankedDate(QStringLiteral("13")), QStringLiteral("13"));
    }

    void doctorInquiry()
    {
        using Question = LocalHealthRecordLibrary::Question;
        LocalHealthRecordLibrary library;
        library.script(Question::Provider, QStringLiteral("1234"),
                       QJsonObject{{QStringLiteral("FirstName"), QStringLiteral("Ali")},
                                   {QStringLiteral("FullName"), QStringLiteral("Ali Rad")},
                                   {QStringLiteral("LastName"), QStringLiteral("Rad")},
                                   {QStringLiteral("Identifier"), QJsonObject{{QStringLiteral("ID"), QStringLiteral("1234")}}},
                                   {QStringLiteral("Role"), test::codedAnswer("r1", "r2", "r3")},
                                   {QStringLiteral("Specialty"), test::codedAnswer("s1", "s2", "s3")}});
        const Answered a = doctorInfo(library, QStringLiteral("1234"));
        QVERIFY(a.ok);
        QCOMPARE(a.message, QStringLiteral("FirstName: Ali\r\nFullName:Ali Rad\r\nIdentifier: 1234\r\nLastName: Rad\r\n"
                                           "Role: r1 r2 r3\r\nSpecialty: s1 s2 s3\r\n"));
        QCOMPARE(library.calls(QStringLiteral("Make_DO_IDENTIFIER")).last().arguments,
                 (QStringList{"Med_Council", "Med_Council", "1234", "Med_ID"}));
        const Answered missing = doctorInfo(library, QStringLiteral("999"));
        QVERIFY(!missing.ok);
        QCOMPARE(missing.message, LocalHealthRecordLibrary::nothingHeld(QStringLiteral("999")));
    }

    void archiveSaveReviewAndSearch_data() { test::addEngineRows(); }
    void archiveSaveReviewAndSearch()
    {
        test::DbFixture fixture(test::engineFromData());
        registerRow(QStringLiteral("One"), QStringLiteral("10"), QStringLiteral("100"));
        registerRow(QStringLiteral("Two"), QStringLiteral("0"), QStringLiteral("50"));
        const qint64 first = archiveHead(head(QStringLiteral("Sara"), QString()), Op);
        deleteAllWorkRows(Op);
        registerRow(QStringLiteral("Three"), QStringLiteral("5"), QStringLiteral("5"));
        // A second head without a health identifier keeps its own lines.
        const qint64 second = archiveHead(head(QStringLiteral("O'Hara_%"), QString()), Op);

        const HeadTexts back = archivedHead(first);
        QCOMPARE(back, head(QStringLiteral("Sara"), QString()));
        QCOMPARE(back.value(QStringLiteral("TAHSIL")), QStringLiteral("tahsil-Sara"));
        QCOMPARE(back.value(QStringLiteral("DEEN1")), QStringLiteral("deen1-Sara"));

        ArchivedLinesModel lines;
        lines.show(first);
        QCOMPARE(lines.rowCount(), 2);
        lines.show(second);
        QCOMPARE(lines.rowCount(), 1);

        // Review twice: the lines are appended twice, after the rows already there.
        deleteAllWorkRows(Op);
        registerRow(QStringLiteral("Kept"), QStringLiteral("1"), QStringLiteral("1"));
        QCOMPARE(reviewArchivedLines(first, Op), 2);
        QCOMPARE(reviewArchivedLines(first, Op), 2);
        const QList<WorkRow> rows = workRows(Op);
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[0].NAMEKHANEVADGIBEMAR, QStringLiteral("Kept"));
        QCOMPARE(rows[1].NAMEKHANEVADGIBEMAR, QStringLiteral("One"));
        QCOMPARE(rows[1].A2, QStringLiteral("1"));
        QCOMPARE(rows[2].NAMEKHANEVADGIBEMAR, QStringLiteral("Two"));
        QCOMPARE(rows[2].B1, std::optional<qint64>(50));
        QCOMPARE(rows[2].SHOMARHDOVOM, std::optional<qint64>(50));
        QCOMPARE(rows[3].NAMEKHANEVADGIBEMAR, QStringLiteral("One"));
        QCOMPARE(rows[3].OPRATOR, Op);
        QCOMPARE(rows[3].TAREKHTAMAS, QStringLiteral("IRC-One"));

        // The search: prefixes, a quote and wildcards typed as text.
        ArchivedHeadsModel heads;
        heads.search(QStringLiteral("Sa"), QString());
        QCOMPARE(heads.rowCount(), 1);
        QCOMPARE(heads.headIdAt(0), std::optional<qint64>(first));
        heads.search(QStringLiteral("O'Hara_"), QStringLiteral("namekhanevadgh"));
        QCOMPARE(heads.rowCount(), 1);
        QCOMPARE(heads.headIdAt(0), std::optional<qint64>(second));
        heads.search(QStringLiteral("%"), QString());
        QCOMPARE(heads.rowCount(), 0);
        heads.search(QString(), QString());
        QCOMPARE(heads.rowCount(), 2);
        QCOMPARE(heads.headerData(0, Qt::Horizontal).toString(), QStringLiteral(u"نام"));
    }
};

TARVAN_TEST(HealthRecordHeadTest)

} // namespace health_record_head_test
} // namespace

#include "health_record_head_test.moc"
