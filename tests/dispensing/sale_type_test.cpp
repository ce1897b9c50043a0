// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/sale_type.h"

#include "db/database.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace sale_type_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using tarvan::test::DbFixture;

int workingLines(const QString &operatorKey)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C\" WHERE \"OPRATO\" = ?"), {operatorKey}).toInt();
}

class SaleTypeTest : public QObject
{
    Q_OBJECT

private slots:
    void pickerTakesWholeRowAndLeavingKeepsPlan_data() { test::addEngineRows(); }
    void pickerTakesWholeRowAndLeavingKeepsPlan()
    {
        DbFixture fixture(test::engineFromData());
        test::addPlan({.name = QStringLiteral("تامين اجتماعي-بيماران عادي"), .quickCode = 1,
                       .feePayer = QStringLiteral("سازمان"), .contractCode = QStringLiteral("11"), .insurerNumber = QStringLiteral("T1")});
        test::addPlan({.name = QStringLiteral("نيروهاي مسلح"), .quickCode = 2,
                       .feePayer = QStringLiteral("مشترک"), .contractCode = QStringLiteral("22"), .insurerNumber = QStringLiteral("N1")});

        SaleTypePicker picker;
        picker.open();
        QCOMPARE(picker.rows().size(), 2);
        QVERIFY(picker.take(1));
        const SalePlan armed{QStringLiteral("نيروهاي مسلح"), QStringLiteral("مشترک"), QStringLiteral("22"), QStringLiteral("N1"),
                             QStringLiteral("2")};
        QCOMPARE(picker.current(), armed);

        // Opening again and leaving on another row changes nothing of the chosen plan.
        picker.open();
        picker.leave();
        QCOMPARE(picker.current(), armed);
        picker.open();
        QVERIFY(!picker.take(5));
        QCOMPARE(picker.current(), armed);
    }

    void newPrescriptionDeletesOnlyThisOperatorsLines_data() { test::addEngineRows(); }
    void newPrescriptionDeletesOnlyThisOperatorsLines()
    {
        DbFixture fixture(test::engineFromData());
        const QString me = QStringLiteral("SMITH JOHN");
        const QString other = QStringLiteral("DOE JANE");
        for (const QString &op : {me, me, other})
            db::exec(QStringLiteral("INSERT INTO \"C\" (\"COD1\", \"OPRATO\") VALUES (1, ?)"), {op});
        QCOMPARE(startNewPrescription(me), 2);
        QCOMPARE(workingLines(me), 0);
        QCOMPARE(workingLines(other), 1);
    }

    void headerStepsPerKind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("counter");
        QTest::addColumn<bool>("nonInsurer");
        QTest::addColumn<bool>("insurer");
        QTest::addColumn<bool>("serialRow");
        QTest::addColumn<bool>("serialCover");
        QTest::addColumn<bool>("doctorCover");
        QTest::addColumn<bool>("strips");
        QTest::addColumn<int>("serialAndPage");
        const int keep = int(SerialAndPage::Keep), zero = int(SerialAndPage::Zero), clear = int(SerialAndPage::Clear);
        QTest::newRow("OTC") << QStringLiteral("OTC") << true << false << false << false << true << true << true << keep;
        QTest::newRow("cosmetics counter") << QStringLiteral("آرايشي-بهداشتي بدون نسخه") << true << false << false << false << true << true << true << keep;
        QTest::newRow("return 100") << QStringLiteral("مرجوعي100") << true << false << false << false << true << true << true << keep;
        QTest::newRow("free prescription") << QStringLiteral("نسخه آزاد") << false << true << false << false << true << false << true << zero;
        QTest::newRow("cosmetics prescription") << QStringLiteral("آرايشي _بهداشتي بانسخه") << false << true << false << false << true << false << true << zero;
        // Return types get the non-insurer step and then the insurer step.
        QTest::newRow("return 70") << QStringLiteral("مرجوعي70") << false << true << true << true << false << false << true << clear;
        QTest::newRow("insurer plan") << QStringLiteral("تامين اجتماعي-بيماران عادي") << false << false << true << true << false << false << false << clear;
        QTest::newRow("unknown name") << QStringLiteral("X") << false << false << true << true << false << false << false << clear;
    }
    void headerStepsPerKind()
    {
        QFETCH(QString, name);
        QFETCH(bool, counter);
        QFETCH(bool, nonInsurer);
        QFETCH(bool, insurer);
        QFETCH(bool, serialRow);
        QFETCH(bool, serialCover);
        QFETCH(bool, doctorCover);
        QFETCH(bool, strips);
        QFETCH(int, serialAndPage);
        const HeaderSteps steps = headerSteps(name);
        QCOMPARE(steps.counterSale, counter);
        QCOMPARE(steps.nonInsurer, nonInsurer);
        QCOMPARE(steps.insurer, insurer);
        const HeaderLayout h = applySaleType(name, false, false, false);
        QVERIFY(h.patientRowEnabled);
        QCOMPARE(h.doctorRowEnabled, !counter);
        QCOMPARE(h.serialRowEnabled, serialRow);
        QCOMPARE(h.serialCoverShown, serialCover);
        QCOMPARE(h.doctorCoverShown, doctorCover);
        QCOMPARE(h.stripsEnabled, strips);
        QCOMPARE(h.insuredButtonShown, insurer);
        QCOMPARE(int(h.serialAndPage), serialAndPage);
    }

    void editAndCorrectionModesKeepSerial()
    {
        QCOMPARE(applySaleType(QStringLiteral("تامين اجتماعي-بيماران عادي"), true, false, false).serialAndPage, SerialAndPage::Keep);
        QCOMPARE(applySaleType(QStringLiteral("تامين اجتماعي-بيماران عادي"), false, true, false).serialAndPage, SerialAndPage::Keep);
        QCOMPARE(applySaleType(QStringLiteral("نسخه آزاد"), true, false, false).serialAndPage, SerialAndPage::Keep);
        QCOMPARE(applySaleType(QStringLiteral("نسخه آزاد"), true, false, true).serialAndPage, SerialAndPage::Zero);
    }

    void focusAfterSaleType()
    {
        FocusOptions persian;
        persian.brandNameFirst = false;
        persian.persianNameFirst = true;
        // Enter's own move runs the exit handler, whose full chain prevails.
        QCOMPARE(headerFocus(QStringLiteral("OTC"), ApplyTrigger::Exit, persian), HeaderFocus::PersianName);
        QCOMPARE(headerFocus(QStringLiteral("OTC"), ApplyTrigger::EnterKey, persian), HeaderFocus::PersianName);
        FocusOptions none;
        none.brandNameFirst = false;
        QCOMPARE(headerFocus(QStringLiteral("OTC"), ApplyTrigger::Exit, none), HeaderFocus::CodeBox);
        none.barcodePanelShown = true;
        QCOMPARE(headerFocus(QStringLiteral("OTC"), ApplyTrigger::Exit, none), HeaderFocus::BarcodeBox);

        FocusOptions o;
        QCOMPARE(headerFocus(QStringLiteral("مرجوعي70"), ApplyTrigger::EnterKey, o), HeaderFocus::Serial);
        o.patientFirst = true;
        QCOMPARE(headerFocus(QStringLiteral("مرجوعي70"), ApplyTrigger::EnterKey, o), HeaderFocus::PatientName);
        o = {};
        o.receptionTakeOver = true;
        QCOMPARE(headerFocus(QStringLiteral("تامين اجتماعي-بيماران عادي"), ApplyTrigger::Exit, o), HeaderFocus::PageNumber);

        // The installation's setting sends a mouse exit to the patient name; Enter's insurer
        // step moves on to the serial.
        o = {};
        o.siteProfile = true;
        QCOMPARE(headerFocus(QStringLiteral("مرجوعي30"), ApplyTrigger::Exit, o), HeaderFocus::PatientName);
        QCOMPARE(headerFocus(QStringLiteral("مرجوعي30"), ApplyTrigger::EnterKey, o), HeaderFocus::Serial);
        QCOMPARE(headerFocus(QStringLiteral("نسخه آزاد"), ApplyTrigger::EnterKey, o), HeaderFocus::PatientName);

        o = {};
        o.freeRxToPatient = true;
        QCOMPARE(headerFocus(QStringLiteral("نسخه آزاد"), ApplyTrigger::Exit, o), HeaderFocus::PatientName);
        QCOMPARE(headerFocus(QStringLiteral("آرايشي _بهداشتي بانسخه"), ApplyTrigger::Exit, o), HeaderFocus::BrandName);
    }

    void confirmationNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("confirmation");
        QTest::newRow("social 0") << QStringLiteral("تامين اجتماعي-بيماران عادي") << QStringLiteral("تاييدي تامين اجتماعي");
        QTest::newRow("social 1") << QStringLiteral("تامين اجتماعي-مامايي") << QStringLiteral("تاييدي تامين اجتماعي");
        QTest::newRow("social 2") << QStringLiteral("تامين اجتماعي-بيماران خاص") << QStringLiteral("تاييدي تامين اجتماعي");
        QTest::newRow("social 3") << QStringLiteral("تامين اجتمايي-بيمارن خاص پيوندكليه") << QStringLiteral("تاييدي تامين اجتماعي");
        QTest::newRow("social 4") << QStringLiteral("MS تامين اجتماعي-بيماران خاص مبتلا به") << QStringLiteral("تاييدي تامين اجتماعي");
        QTest::newRow("social 5") << QStringLiteral("تامين اجتماعي-بيماران خاص مبتلا به سرطان") << QStringLiteral("تاييدي تامين اجتماعي");
        QTest::newRow("medical 0") << QStringLiteral("خدمات درماني -كاركنان دولت") << QStringLiteral("خدمات نسخ الکترونيک");
        QTest::newRow("medical 1") << QStringLiteral("خدمات درماني-خويش فرما") << QStringLiteral("خدمات نسخ الکترونيک");
        QTest::newRow("medical 2") << QStringLiteral("خدمات درماني-سايراقشار") << QStringLiteral("خدمات نسخ الکترونيک");
        QTest::newRow("medical 3") << QStringLiteral("خدمات درماني-كاركنان دولت-بيمارن خاص") << QStringLiteral("خدمات نسخ الکترونيک");
        QTest::newRow("medical 4") << QStringLiteral("خدمات درماني-خويش فرما-بيماران خاص") << QStringLiteral("خدمات نسخ الکترونيک");
        QTest::newRow("medical 5") << QStringLiteral("خدمات درماني-سايراقشار-بيماران خاص") << QStringLiteral("خدمات نسخ الکترونيک");
        QTest::newRow("medical 6") << QStringLiteral("خدمات درماني-بيمه سلامت همگاني خاص") << QStringLiteral("خدمات نسخ الکترونيک");
        QTest::newRow("medical 7") << QStringLiteral("خدمات درماني-روستايي-بيماران خاص") << QStringLiteral("خدمات نسخ الکترونيک");
        QTest::newRow("medical 8") << QStringLiteral("خدمات درماني-ايرانيان") << QStringLiteral("خدمات نسخ الکترونيک");
        QTest::newRow("medical 9") << QStringLiteral("خدمات درماني-بيمه سلامت همگاني") << QStringLiteral("خدمات نسخ الکترونيک");
        QTest::newRow("medical 10") << QStringLiteral("كميته امداد عادي") << QStringLiteral("خدمات نسخ الکترونيک");
        QTest::newRow("medical 11") << QStringLiteral("خدمات درماني-بيمه روستايي") << QStringLiteral("خدمات نسخ الکترونيک");
        QTest::newRow("armed 0") << QStringLiteral("نيروهاي مسلح") << QStringLiteral("تاييد مسلح");
        QTest::newRow("armed 1") << QStringLiteral("نيروهاي مسلح جانباز") << QStringLiteral("تاييد مسلح");
        QTest::newRow("armed duty unchanged") << QStringLiteral("نيروهاي مسلح-وظيفه") << QStringLiteral("نيروهاي مسلح-وظيفه");
        QTest::newRow("foreigners unchanged") << QStringLiteral("خدمات درماني-اتباع خارجي") << QStringLiteral("خدمات درماني-اتباع خارجي");
    }
    void confirmationNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, confirmation);
        QCOMPARE(confirmationPlanName(name), confirmation);
    }

    void confirmationPlanTakesItsRow_data() { test::addEngineRows(); }
    void confirmationPlanTakesItsRow()
    {
        DbFixture fixture(test::engineFromData());
        test::addPlan({.name = QStringLiteral("تاييد مسلح"), .quickCode = 9,
                       .feePayer = QStringLiteral("سازمان"), .contractCode = QStringLiteral("77"), .insurerNumber = QStringLiteral("TA")});

        const ConfirmationResult renamed = confirmationPlan(QStringLiteral("نيروهاي مسلح"));
        QCOMPARE(renamed.outcome, ConfirmationResult::Outcome::Renamed);
        QCOMPARE(renamed.plan.name, QStringLiteral("تاييد مسلح"));
        QCOMPARE(renamed.plan.contractCode, QStringLiteral("77"));
        QCOMPARE(renamed.plan.claimFile, QStringLiteral("TA"));
        QCOMPARE(renamed.plan.payer, QStringLiteral("سازمان"));

        const ConfirmationResult missing = confirmationPlan(QStringLiteral("تامين اجتماعي-بيماران عادي"));
        QCOMPARE(missing.outcome, ConfirmationResult::Outcome::Missing);
        QVERIFY(missing.message.contains(QStringLiteral("تاييدي تامين اجتماعي")));

        QCOMPARE(confirmationPlan(QStringLiteral("OTC")).outcome, ConfirmationResult::Outcome::Unchanged);
    }
};

TARVAN_TEST(SaleTypeTest)

} // namespace sale_type_test
} // namespace

#include "sale_type_test.moc"
