// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_fixture.h"
#include "db/database.h"
#include "db_fixture.h"
#include "insurers/social_security_eligibility.h"
#include "insurers/social_security_handback.h"
#include "test_registry.h"

#include <QSqlQuery>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace social_security_handback_test {

using namespace tarvan;
using namespace tarvan::insurers;
using tarvan::test::DbFixture;

const QString Mine = QStringLiteral("a b");
const QString Other = QStringLiteral("a bc");

void addLine(const QString &op, const QVariant &item, const QString &genericCode, const QVariant &requested,
             const QVariant &insured, const QVariant &organisation, const QString &instruction = QString())
{
    db::exec(QStringLiteral("INSERT INTO \"taminc2\" (\"COD1\", \"NAME1\", \"COD5\", \"RequestedCount\", "
                            "\"MaxDrugPrice\", \"InsuranceStatus\", \"TotalNumber\", \"DRTOTA\", \"TTY\", "
                            "\"DrugInstruction\", \"OPRATO\") VALUES (?, ?, ?, ?, 1000.5, ?, 2.5, ?, 7, ?, ?)"),
             {item.toString(), QStringLiteral("drug ") + genericCode, genericCode, requested, insured, organisation,
              instruction, op});
}

void addWorking(const QString &op, qint64 item)
{
    db::exec(QStringLiteral("INSERT INTO \"C\" (\"COD1\", \"NAME1\", \"NAMBER\", \"OPRATO\") VALUES (?, 'w', 1, ?)"),
             {item, op});
}

struct Handed {
    QString genericCode;
    qint64 approved;
    qint64 price;
    QString coverage;
    QString prescribed;
    QString subsidy;
};

QList<Handed> handed(const QString &op)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"ADRES3\", \"ADRES4\", \"ADRES5\", \"ADRES7\", \"ADRES9\", "
                                          "\"ADRES10\" FROM \"PADRES\" WHERE \"ADRES6\" = ? ORDER BY \"ADRES\""),
                           {op});
    QList<Handed> rows;
    while (q.next())
        rows << Handed{q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toString(),
                       q.value(4).toString(), q.value(5).toString()};
    return rows;
}

// The hand-back of the social-security lines to the dispensing window and the
// eligibility check's answer text.
class SocialSecurityHandBackTest : public QObject
{
    Q_OBJECT

private slots:
    void doctorCodeHandedBack_data()
    {
        QTest::addColumn<QString>("doctorId");
        QTest::addColumn<QString>("code");
        QTest::newRow("leading zeros") << QStringLiteral("0000056789") << QStringLiteral("56789");
        QTest::newRow("midwife") << QStringLiteral("000001234*") << QStringLiteral(u"م-1234");
        QTest::newRow("ten zeros") << QStringLiteral("0000000000") << QStringLiteral("0000000000");
        QTest::newRow("shorter") << QStringLiteral("0567") << QStringLiteral("0567");
        QTest::newRow("no zeros") << QStringLiteral("1234567890") << QStringLiteral("1234567890");
        QTest::newRow("longer cut") << QStringLiteral("012345678901") << QStringLiteral("123456789");
        QTest::newRow("star first") << QStringLiteral("*") << QStringLiteral("*");
        QTest::newRow("empty") << QString() << QString();
    }
    void doctorCodeHandedBack()
    {
        QFETCH(QString, doctorId);
        QFETCH(QString, code);
        QCOMPARE(socialHandBackDoctorCode(doctorId), code);
    }

    // Coverage and counts from both buttons, the working lines of the operator only, in one
    // transaction; long texts cut to their columns (PostgreSQL refuses what is too long).
    void handBackAsATable_data() { test::addEngineRows(); }
    void handBackAsATable()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = test::stockedItem(QStringLiteral("a"), {});
        const qint64 b = test::stockedItem(QStringLiteral("b"), {});
        for (const QString &op : {Mine, Other}) {
            addWorking(op, a);
            addWorking(op, a);
            addWorking(op, b);
        }
        db::exec(QStringLiteral("INSERT INTO \"PADRES\" (\"ADRES1\", \"ADRES6\") VALUES ('old', ?)"), {Mine});
        db::exec(QStringLiteral("INSERT INTO \"PADRES\" (\"ADRES1\", \"ADRES6\") VALUES ('theirs', ?)"), {Other});
        const QString longInstruction = QStringLiteral("x").repeated(300);
        addLine(Mine, a, QStringLiteral("1"), 0, 1, 10, longInstruction); // nothing requested, covered
        addLine(Mine, b, QStringLiteral("2"), 2.5, 1, 0, QStringLiteral("b-text")); // covered, organisation 0
        addLine(Mine, 999, QStringLiteral("3"), 3.5, 0, 5);                // not covered, no working line
        addLine(Mine, 998, QStringLiteral("970095"), 1, QVariant(), QVariant()); // goes over too

        QCOMPARE(handBackSocialLines(Mine, QStringLiteral("R").repeated(60), HandBackFrom::LinesPanel), 4);
        QList<Handed> rows = handed(Mine);
        QCOMPARE(rows.size(), 4);
        const QList<std::tuple<qint64, QString, QString>> lines{
            {0, QStringLiteral("1"), QString()},
            {2, QStringLiteral("0"), QString()},
            {4, QStringLiteral("1"), QString()},
            {1, QStringLiteral("1"), QString()}};
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows.at(i).approved, std::get<0>(lines.at(i)));
            QCOMPARE(rows.at(i).coverage, std::get<1>(lines.at(i)));
            QCOMPARE(rows.at(i).subsidy, std::get<2>(lines.at(i)));
            QCOMPARE(rows.at(i).price, 1000); // 1000.5 to the even neighbour
            QCOMPARE(rows.at(i).prescribed, QStringLiteral("2"));
        }
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"ADRES8\" FROM \"PADRES\" WHERE \"ADRES3\" = '1'")).toString(),
                 longInstruction.left(200));
        QCOMPARE(handed(Other).size(), 1);

        // The request identifier on every working line of the operator, the instruction on
        // the first line of each item; the other operator's lines untouched.
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"OPRATO\", \"DOZ1\", \"FORM1\" FROM \"C\" ORDER BY \"PRIMAR\""));
        QList<QStringList> working;
        while (q.next())
            working << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
        q.finish();
        const QString request50 = QStringLiteral("R").repeated(50);
        const QString instruction50 = longInstruction.left(50);
        const QString dash = QStringLiteral("-"); // the working lines' default
        QCOMPARE(working, (QList<QStringList>{{Mine, request50, instruction50},
                                              {Mine, request50, dash},
                                              {Mine, request50, QStringLiteral("b-text")},
                                              {Other, dash, dash},
                                              {Other, dash, dash},
                                              {Other, dash, dash}}));

        // From the result panel: no count where the organisation pays nothing, the subsidy.
        QCOMPARE(handBackSocialLines(Mine, QStringLiteral("R1"), HandBackFrom::ResultPanel), 4);
        rows = handed(Mine);
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(1).approved, 0);
        QCOMPARE(rows.at(1).coverage, QStringLiteral("0"));
        QCOMPARE(rows.at(2).approved, 4);
        QCOMPARE(rows.at(0).subsidy, QStringLiteral("7"));
        QCOMPARE(rows.at(3).approved, 1); // no organisation share written: not "0"
    }

    void handBackWithoutLinesLeavesNoRows()
    {
        DbFixture fixture(test::Engine::SQLite);
        db::exec(QStringLiteral("INSERT INTO \"PADRES\" (\"ADRES1\", \"ADRES6\") VALUES ('old', ?)"), {Mine});
        QCOMPARE(handBackSocialLines(Mine, QString(), HandBackFrom::LinesPanel), 0);
        QCOMPARE(handed(Mine).size(), 0);
    }

    void eligibilityText_data()
    {
        QTest::addColumn<QString>("deserve");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("entitled");
        QTest::newRow("true") << QStringLiteral("true") << QStringLiteral(u"استحقاق درمان  :  دارد") << true;
        QTest::newRow("True") << QStringLiteral("True") << QStringLiteral(u"استحقاق درمان :  ندارد") << false;
        QTest::newRow("empty") << QString() << QStringLiteral(u"استحقاق درمان :  ندارد") << false;
    }
    void eligibilityText()
    {
        QFETCH(QString, deserve);
        QFETCH(QString, last);
        QFETCH(bool, entitled);
        social_security::TPatientInfoOut info;
        info.firstName = QStringLiteral("Ali");
        info.lastName = QStringLiteral("Ahmadi");
        info.birthDate = QStringLiteral("13650412");
        info.trackingCode = QStringLiteral("77");
        info.hasHealthDeserve = deserve;
        const EligibilityAnswer a = eligibilityAnswer(SocialReply{1, {}, {}}, info);
        QCOMPARE(a.text, QStringLiteral(u"نام                :  Ali\n\nنام خانوادگي :  Ahmadi\n\n"
                                        u"تاريخ تولد       :  13650412\n\nکد رهگيري     :   77\n\n")
                             + last);
        QCOMPARE(a.entitled, entitled);
        QCOMPARE(a.birthDate, std::optional<QString>(QStringLiteral("1365/04/12")));
    }

    void eligibilityBirthDateAndRefusal()
    {
        social_security::TPatientInfoOut info;
        for (const QString &bad : {QStringLiteral("1365041"), QStringLiteral("1365041x"), QString()}) {
            info.birthDate = bad;
            const EligibilityAnswer a = eligibilityAnswer(SocialReply{1, {}, {}}, info);
            QVERIFY(!a.birthDate);
            QVERIFY(a.text.endsWith(eligibility_texts::BadBirthDate));
        }
        info.problems = {{QStringLiteral("404"), QStringLiteral("patient"), QStringLiteral("S"),
                          QStringLiteral("not found"), QStringLiteral("T")},
                         {QStringLiteral("500"), QStringLiteral("p2"), QStringLiteral("S2"), QStringLiteral("d2"),
                          QString()},
                         {QStringLiteral("never"), {}, {}, {}, {}}};
        info.Count = 2;
        info.firstName = QStringLiteral("Ali");
        const EligibilityAnswer a = eligibilityAnswer(SocialReply{0, QStringLiteral("E"), QStringLiteral("W")}, info);
        QVERIFY(!a.granted);
        QVERIFY(!a.birthDate);
        QCOMPARE(a.firstName, QString());
        QCOMPARE(a.text, QStringLiteral("0 : Code:404\n0 : problemType:patient\n0 : section:S\n0 : not found\n"
                                        "0 : technicalInfo:T\n---------------------------------\n"
                                        "1 : Code:500\n1 : problemType:p2\n1 : section:S2\n1 : d2\n"
                                        "1 : technicalInfo:\n---------------------------------\n"
                                        "Status:0\nWarning:W\nError:E"));
        // A count beyond the entries carried lists those carried.
        info.Count = 50;
        QVERIFY(eligibilityAnswer(SocialReply{2, {}, {}}, info).text.contains(QStringLiteral("2 : Code:never")));
    }
};

TARVAN_TEST(SocialSecurityHandBackTest)

} // namespace social_security_handback_test
} // namespace

#include "social_security_handback_test.moc"
