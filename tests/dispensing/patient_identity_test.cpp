// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/coverage_decision.h"
#include "dispensing/patient_identity.h"

#include "db/database.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace patient_identity_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using tarvan::test::DbFixture;

const QString ValidCode = QStringLiteral("1234567891");
const QString FreeSale = QStringLiteral(u"آزاد");

void savePrescription(qint64 number, const QString &serial, const QString &first, const QString &family)
{
    db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"NUMBEM\", \"NUMEBK\", \"NUMEBB\") "
                            "VALUES (?, ?, ?, ?)"),
             {number, serial, first, family});
}

class PatientIdentityTest : public QObject
{
    Q_OBJECT

private slots:
    void serialWarnings_data()
    {
        QTest::addColumn<QString>("saleType");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QStringList>("expected");
        const QString social = coverage_texts::SaleTypeSocialNormal;
        const QString midwife = coverage_texts::SaleTypeMidwifeSocial;
        const QString armed = coverage_texts::ArmedForcesPlans.at(0);
        const QStringList badCode{patient_texts::WrongNationalCode};
        const QStringList badSerial{patient_texts::WrongSerial};
        QTest::newRow("social valid code") << social << ValidCode << QStringList();
        QTest::newRow("social wrong check digit") << social << QStringLiteral("1234567890") << badCode;
        QTest::newRow("social ten zeros") << social << QStringLiteral("0000000000") << badCode;
        QTest::newRow("social scanned code judged on first ten")
            << social << ValidCode + QStringLiteral("99999907") << QStringList();
        QTest::newRow("midwife wrong code") << midwife << QStringLiteral("1111111111") << badCode;
        QTest::newRow("armed ten characters") << armed << QStringLiteral("ABCDEFGHIJ") << QStringList();
        QTest::newRow("armed nine characters") << armed << QStringLiteral("123456789") << badSerial;
        QTest::newRow("armed eleven characters") << armed << QStringLiteral("12345678901") << badSerial;
        QTest::newRow("other plan no checks") << FreeSale << QStringLiteral("0") << QStringList();
    }
    void serialWarnings()
    {
        QFETCH(QString, saleType);
        QFETCH(QString, serial);
        QFETCH(QStringList, expected);
        QCOMPARE(dispensing::serialWarnings(saleType, serial), expected);
    }

    void serialLimitAndPage_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("expected");
        QTest::newRow("cut to ten") << QStringLiteral("12345678901") << QStringLiteral("10")
                                    << QStringLiteral("1234567890");
        QTest::newRow("shorter stays") << QStringLiteral("123") << QStringLiteral("10") << QStringLiteral("123");
        QTest::newRow("25 is no limit") << QStringLiteral("12345678901") << QStringLiteral("25")
                                        << QStringLiteral("12345678901");
        QTest::newRow("padded text is no limit") << QStringLiteral("123456") << QStringLiteral("05")
                                                 << QStringLiteral("123456");
        QTest::newRow("limit 1") << QStringLiteral("987") << QStringLiteral("1") << QStringLiteral("9");
        QTest::newRow("empty limit") << QStringLiteral("987") << QString() << QStringLiteral("987");
    }
    void serialLimitAndPage()
    {
        QFETCH(QString, serial);
        QFETCH(QString, limit);
        QFETCH(QString, expected);
        QCOMPARE(applySerialLimit(serial, limit), expected);
    }

    void pageRules()
    {
        QCOMPARE(pageFromSerial(ValidCode + QStringLiteral("123456") + QStringLiteral("07")).value_or(QString()),
                 QStringLiteral("07"));
        QVERIFY(!pageFromSerial(QStringLiteral("12345678901234567")));
        QCOMPARE(checkPage(QStringLiteral("12   ")).value_or(QString()), QStringLiteral("12"));
        QCOMPARE(checkPage(QStringLiteral("99999")).value_or(QString()), QStringLiteral("99999"));
        QVERIFY(!checkPage(QStringLiteral("     ")));
        QVERIFY(!checkPage(QStringLiteral("123456")));
        QVERIFY(!checkPage(QStringLiteral("1a")));
    }

    void historyTakesLatestPrescription_data() { test::addEngineRows(); }
    void historyTakesLatestPrescription()
    {
        DbFixture fixture(test::engineFromData());
        const QString social = coverage_texts::SaleTypeSocialNormal;
        savePrescription(1, ValidCode, QStringLiteral("old"), QStringLiteral("name"));
        savePrescription(2, ValidCode + QStringLiteral("00000003"), QStringLiteral("new"),
                         QStringLiteral("family"));
        savePrescription(3, QStringLiteral("99"), QStringLiteral("other"), QStringLiteral("x"));

        // The national-code plans match the first ten characters; the latest row wins.
        auto names = latestPatientNames(social, ValidCode);
        QVERIFY(names);
        QCOMPARE(names->firstName, QStringLiteral("new"));
        QCOMPARE(names->familyName, QStringLiteral("family"));

        // Other plans need the exact serial.
        names = latestPatientNames(FreeSale, ValidCode);
        QVERIFY(names);
        QCOMPARE(names->firstName, QStringLiteral("old"));
        QVERIFY(!latestPatientNames(FreeSale, QStringLiteral("9")));
        QVERIFY(!latestPatientNames(FreeSale, QString()));

        // A "%" or "_" typed in the serial is not a wildcard.
        QVERIFY(!latestPatientNames(social, QStringLiteral("%")));
        QVERIFY(!latestPatientNames(social, QStringLiteral("_9")));
    }
};

TARVAN_TEST(PatientIdentityTest)

} // namespace patient_identity_test
} // namespace

#include "patient_identity_test.moc"
