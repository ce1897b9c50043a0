// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/sale_type_switch.h"

#include "db/database.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace sale_type_switch_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using tarvan::test::DbFixture;

// The fee payers of the plans table.
const QString Organisation = QStringLiteral(u"سازمان");
const QString Shared = QStringLiteral(u"مشترک");

class SaleTypeSwitchTest : public QObject
{
    Q_OBJECT

private slots:
    void keyFilter()
    {
        for (const QChar c : QStringLiteral("0123456789. "))
            QVERIFY(quickSwitchKeyPasses(c));
        for (const int code : {8, 13, 27, 16, 17, 18})
            QVERIFY(quickSwitchKeyPasses(QChar(code)));
        for (const QChar c : QStringLiteral(u"a-/۵"))
            QVERIFY(!quickSwitchKeyPasses(c));
    }

    void codes_data() { test::addEngineRows(); }
    void codes()
    {
        DbFixture fixture(test::engineFromData());
        test::addPlan(test::quickPlan(OtcSaleType, 3, Shared));
        test::addPlan(test::quickPlan(QStringLiteral("Plan five"), 5, Organisation));
        // Order codes are unique (an index holds them), so no second plan can take 5.
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::exec(QStringLiteral("INSERT INTO \"CNOEFR\" (\"NOF\", \"CODAKH\") VALUES (?, 5)"),
                                                       {QStringLiteral("Later plan five")}));
        test::addPlan(test::quickPlan(QStringLiteral("Plan twelve"), 12, Shared));

        struct Case {
            QString code;
            QuickSwitchKind kind;
            QString saleType;
            QString payer;
        };
        const QList<Case> cases = {
            {QStringLiteral("5"), QuickSwitchKind::Plan, QStringLiteral("Plan five"), Organisation},
            {QStringLiteral("1"), QuickSwitchKind::NoPlan, {}, {}},
            {QStringLiteral("12"), QuickSwitchKind::Plan, QStringLiteral("Plan twelve"), Shared},
            {QStringLiteral("5."), QuickSwitchKind::NoPlan, {}, {}},
            {QStringLiteral(" "), QuickSwitchKind::NoPlan, {}, {}},
            {QString(), QuickSwitchKind::Empty, {}, {}},
            {QStringLiteral("77"), QuickSwitchKind::HealthInsuranceHandOff, OtcSaleType, Shared},
            {QStringLiteral("99"), QuickSwitchKind::SocialSecurityHandOff, OtcSaleType, Shared},
        };
        for (const Case &c : cases) {
            const QuickSwitch s = resolveQuickSwitch(c.code);
            QCOMPARE(s.kind, c.kind);
            QCOMPARE(s.plan.has_value(), !c.saleType.isEmpty());
            if (s.plan) {
                QCOMPARE(s.plan->name, c.saleType);
                QCOMPARE(s.plan->feePayer, c.payer);
            }
        }
        const auto five = planByCode(QStringLiteral("5"));
        QVERIFY(five);
        QCOMPARE(five->insurerCode, QStringLiteral("B5"));
        QCOMPARE(five->insurerNumber, QStringLiteral("N5"));
    }
};

TARVAN_TEST(SaleTypeSwitchTest)

} // namespace sale_type_switch_test
} // namespace

#include "sale_type_switch_test.moc"
