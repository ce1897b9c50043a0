// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "insurers/plan_editor.h"
#include "insurers/plan_names.h"
#include "db/sale_type_names.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QSet>
#include <QTest>
#include <algorithm>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace plan_editor_test {

using namespace tarvan;
using namespace tarvan::insurers;
using tarvan::test::DbFixture;

insurers::NewPlan fullPlan(const QString &name, const QString &share = QStringLiteral("70"))
{
    NewPlan p;
    p.nof = name;
    p.s = share;
    p.s1 = QString::number(100 - share.toInt());
    p.codb = QStringLiteral("P-12");
    p.numeb = QStringLiteral("TAMIN");
    p.prdahk = feePayers().at(0);
    return p;
}

// A plan with a given row number and order code, as older databases hold them.
void insertPlan(qint64 cod, int codakh, const QString &name, int share = 70)
{
    test::addPlan({.name = name, .row = cod, .quickCode = codakh, .organisationShare = share,
                   .insuredShare = 100 - share, .feePayer = feePayers().at(1)});
}

QVariantList planColumns(qint64 cod)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NOF\", \"CODAKH\", \"S\", \"S1\", \"MRDP\" FROM \"CNOEFR\" "
                                          "WHERE \"COD\" = ?"),
                           {cod});
    if (!q.next())
        return {};
    return {q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)};
}

constexpr int PlansEach = 6;

// A second workstation registering plans as fast as it can.
int registerPlans(const QStringList &args)
{
    try {
        test::connectChild(args);
        for (int i = 0; i < PlansEach; ++i) {
            const RegisterResult r =
                registerPlan(fullPlan(QStringLiteral("WS%1-%2").arg(QCoreApplication::applicationPid()).arg(i)));
            if (r.outcome != RegisterResult::Outcome::Registered)
                return 2;
        }
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("workstation failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("register-plans", registerPlans)

class PlanEditorTest : public QObject
{
    Q_OBJECT

private slots:
    // Names that rules compare literally keep their exact code points (Arabic yeh, both kaf
    // forms, the misspellings).
    void planNamesKeepTheirCodePoints()
    {
        const QList<std::pair<const QString *, const char16_t *>> expected{
        {&plan_names::SocialNormal, u"\u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u0639\u0627\u062f\u064a"},
        {&plan_names::SocialMidwife, u"\u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a-\u0645\u0627\u0645\u0627\u064a\u064a"},
        {&plan_names::SocialSpecial, u"\u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635"},
        {&plan_names::SocialKidneyTransplant, u"\u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u064a\u064a-\u0628\u064a\u0645\u0627\u0631\u0646 \u062e\u0627\u0635 \u067e\u064a\u0648\u0646\u062f\u0643\u0644\u064a\u0647"},
        {&plan_names::SocialCancer, u"\u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635 \u0645\u0628\u062a\u0644\u0627 \u0628\u0647 \u0633\u0631\u0637\u0627\u0646"},
        {&plan_names::SocialMs, u"MS \u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635 \u0645\u0628\u062a\u0644\u0627 \u0628\u0647"},
        {&plan_names::SocialApproved, u"\u062a\u0627\u064a\u064a\u062f\u064a \u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a"},
        {&plan_names::ServicesGovernment, u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a -\u0643\u0627\u0631\u0643\u0646\u0627\u0646 \u062f\u0648\u0644\u062a"},
        {&plan_names::ServicesSelfEmployed, u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u062e\u0648\u064a\u0634 \u0641\u0631\u0645\u0627"},
        {&plan_names::ServicesOtherGroups, u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0633\u0627\u064a\u0631\u0627\u0642\u0634\u0627\u0631"},
        {&plan_names::ServicesRural, u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0628\u064a\u0645\u0647 \u0631\u0648\u0633\u062a\u0627\u064a\u064a"},
        {&plan_names::ServicesGovernmentSpecial, u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0643\u0627\u0631\u0643\u0646\u0627\u0646 \u062f\u0648\u0644\u062a-\u0628\u064a\u0645\u0627\u0631\u0646 \u062e\u0627\u0635"},
        {&plan_names::ServicesSelfEmployedSpecial, u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u062e\u0648\u064a\u0634 \u0641\u0631\u0645\u0627-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635"},
        {&plan_names::ServicesOtherGroupsSpecial, u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0633\u0627\u064a\u0631\u0627\u0642\u0634\u0627\u0631-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635"},
        {&plan_names::ServicesRuralSpecial, u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0631\u0648\u0633\u062a\u0627\u064a\u064a-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635"},
        {&plan_names::ArmedForces, u"\u0646\u064a\u0631\u0648\u0647\u0627\u064a \u0645\u0633\u0644\u062d"},
        {&plan_names::ArmedForcesConscripts, u"\u0646\u064a\u0631\u0648\u0647\u0627\u064a \u0645\u0633\u0644\u062d-\u0648\u0638\u064a\u0641\u0647"},
        {&plan_names::ArmedForcesVeterans, u"\u0646\u064a\u0631\u0648\u0647\u0627\u064a \u0645\u0633\u0644\u062d \u062c\u0627\u0646\u0628\u0627\u0632"},
        {&plan_names::ReliefOrdinary, u"\u0643\u0645\u064a\u062a\u0647 \u0627\u0645\u062f\u0627\u062f \u0639\u0627\u062f\u064a"},
        {&plan_names::ReliefSpecial, u"\u0643\u0645\u064a\u062a\u0647 \u0627\u0645\u062f\u0627\u062f \u062e\u0627\u0635"},
        {&plan_names::OilCompany, u"\u0634\u0631\u06a9\u062a \u0646\u0641\u062a"},
        {&plan_names::OnTrust, u"\u0627\u0645\u0627\u0646\u064a"},
        {&plan_names::Returned30, u"\u0645\u0631\u062c\u0648\u0639\u064a30"},
        {&plan_names::Returned100, u"\u0645\u0631\u062c\u0648\u0639\u064a100"},
        {&plan_names::Otc, u"OTC"},
        {&plan_names::CosmeticsWithoutPrescription, u"\u0622\u0631\u0627\u064a\u0634\u064a-\u0628\u0647\u062f\u0627\u0634\u062a\u064a \u0628\u062f\u0648\u0646 \u0646\u0633\u062e\u0647"},
        {&plan_names::CosmeticsWithPrescription, u"\u0622\u0631\u0627\u064a\u0634\u064a _\u0628\u0647\u062f\u0627\u0634\u062a\u064a \u0628\u0627\u0646\u0633\u062e\u0647"},
        {&plan_names::FreePrescription, u"\u0646\u0633\u062e\u0647 \u0622\u0632\u0627\u062f"},
        };
        QCOMPARE(plan_names::All.size(), expected.size());
        for (const auto &[name, points] : expected)
            QCOMPARE(*name, QString::fromUtf16(points));
        QCOMPARE(plan_names::Renamable, plan_names::OilCompany);

        // Plans line entry compares beyond the table, and the coverage group.
        const QList<std::pair<const QString *, const char16_t *>> others{
        {&plan_names::ServicesIranians, u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0627\u064a\u0631\u0627\u0646\u064a\u0627\u0646"},
        {&plan_names::ServicesUniversalSpecial, u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0628\u064a\u0645\u0647 \u0633\u0644\u0627\u0645\u062a \u0647\u0645\u06af\u0627\u0646\u064a \u062e\u0627\u0635"},
        {&plan_names::ServicesUniversal, u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0628\u064a\u0645\u0647 \u0633\u0644\u0627\u0645\u062a \u0647\u0645\u06af\u0627\u0646\u064a"},
        {&plan_names::ServicesForeignNationals, u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0627\u062a\u0628\u0627\u0639 \u062e\u0627\u0631\u062c\u064a"},
        };
        for (const auto &[name, points] : others)
            QCOMPARE(*name, QString::fromUtf16(points));
        QCOMPARE(plan_names::CoverageGroup,
                 (QStringList{plan_names::ServicesGovernment, plan_names::ServicesSelfEmployed, plan_names::ServicesOtherGroups,
                              plan_names::ServicesRural, plan_names::ArmedForces}));

        // The commitment conditions, in the order offered.
        const QList<const char16_t *> conditions{
            u"\u0628\u0647 \u0634\u0631\u0637 \u062a\u0648\u0644\u064a\u062f",
            u"\u0628\u064a\u0645\u0627\u0631\u0633\u062a\u0627\u0646\u064a",
            u"\u063a\u064a\u0631\u0628\u064a\u0645\u0647 \u0627\u064a",
            u"\u062a\u062c\u0648\u064a\u0632\u062a\u0648\u0633\u0637 \u0645\u062a\u062e\u0635\u0635",
            u"\u0628\u064a\u0645\u0627\u0631\u0633\u062a\u0627\u0646\u064a \u0648\u0628\u0627\u062a\u062c\u0648\u064a\u0632\u0645\u062a\u062e\u0635\u0635",
            u"\u062a\u062c\u0648\u064a\u0632\u062a\u0648\u0633\u0637 \u0645\u062a\u062e\u0635\u0635 \u0628\u0627\u062a\u0627\u0626\u064a\u062f\u0628\u064a\u0645\u0647",
            u"\u062a\u062c\u0648\u064a\u0632\u062a\u0648\u0633\u0637 \u0645\u062a\u062e\u0635\u0635 \u067e\u0633 \u0627\u0632\u062a\u0627\u064a\u064a\u062f",
            u"\u062a\u062c\u0648\u064a\u0632\u062a\u0648\u0633\u0637 \u0645\u062a\u062e\u0635\u0635 \u0686\u0634\u0645",
            u"\u062a\u062c\u0648\u064a\u0632\u062a\u0648\u0633\u0637 \u0645\u062a\u062e\u0635\u0635 \u062f\u0631\u0645\u0648\u0627\u0631\u062f\u063a\u064a\u0631\u0646\u0627\u0632\u0627\u064a\u064a \u067e\u0633 \u0627\u0632\u062a\u0627\u064a\u064a\u062f",
            u"\u0628\u064a\u0645\u0627\u0631\u0633\u062a\u0627\u0646-\u062f\u064a\u06a9\u0644\u064a\u0646\u06a9-\u062f\u0631\u0645\u0627\u0646\u06af\u0627\u0647",
            u"\u062a\u062c\u0648\u064a\u0632\u062a\u0648\u0633\u0637 \u0645\u062a\u062e\u0635\u0635 \u0648\u0628\u0627\u062a\u0634\u06a9\u064a\u0644 \u067e\u0631\u0648\u0646\u062f\u0647",
            u"\u0645\u062a\u062e\u0635\u0635 \u0631\u0648\u0627\u0646\u067e\u0632\u0634\u06a9\u064a",
            u"\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635 \u0648\u0628\u0627\u062a\u0634\u06a9\u064a\u0644 \u067e\u0631\u0648\u0646\u062f\u0647",
            u"\u0628\u064a\u0645\u0627\u0631\u0633\u062a\u0627\u0646\u064a \u0648\u0628\u0634\u0631\u0637 \u062a\u0648\u0644\u064a\u062f",
            u"\u062f\u0631\u0645\u0648\u0627\u0631\u062f\u062f\u0631\u0645\u0627\u0646\u064a \u0648\u0628\u0627\u062a\u062c\u0648\u064a\u0632\u0645\u062a\u062e\u0635\u0635",
            u"\u0645\u062a\u062e\u0635\u0635 \u0645\u063a\u0632\u0648\u0627\u0639\u0635\u0627\u0628",
            u"\u0627\u0646\u06a9\u0648\u0644\u0648\u0698\u064a\u0633\u062a",
            u"\u062a\u062c\u0648\u064a\u0632\u062a\u0648\u0633\u0637 \u0645\u062a\u062e\u0635\u0635 \u0627\u0646\u06a9\u0648\u0644\u0648\u0698\u064a",
            u"\u062a\u062c\u0648\u064a\u0632\u062a\u0648\u0633\u0637 \u0645\u062a\u062e\u0635\u0635 \u0648\u0628\u0631\u0627\u064a \u0645\u0628\u062a\u0644\u0627\u064a\u0627\u0646 \u0628\u0647 \u0647\u067e\u0627\u062a\u064a\u062a \u0628",
            u"\u0627\u0646\u06a9\u0648\u0644\u0648\u0698\u064a\u0633\u062a \u0648\u0631\u0648\u0645\u0627\u062a\u0648\u0644\u0648\u0698\u064a\u0633\u062a \u0648\u0641\u0648\u0642 \u062a\u062e\u0635\u0635 \u063a\u062f\u062f",
            u"\u0628\u064a\u0645\u0627\u0631\u0633\u062a\u0627\u0646\u064a \u0648\u0628\u0627\u062a\u062c\u0648\u064a\u0632 \u0686\u0634\u0645 \u067e\u0632\u0634\u06a9",
            u"\u0645\u062a\u062e\u0635\u0635 \u0645\u063a\u0632\u0648\u0627\u0639\u0635\u0627\u0628 \u0648\u0631\u0648\u0627\u0646\u067e\u0632\u0634\u06a9\u064a \u0641\u0642\u0637 \u0628\u0631\u0627\u064a \u062f\u0631\u0645\u0627\u0646 \u0627\u0644\u0632\u0627\u064a\u0645\u0631",
            u"\u062a\u062c\u0648\u064a\u0632\u062a\u0648\u0633\u0637 \u0645\u062a\u062e\u0635\u0635 \u0628\u0627 \u0630\u06a9\u0631\u0627\u0646\u062f\u064a\u06a9\u0627\u064a\u0633\u0648",
            u"\u062a\u062c\u0648\u064a\u0632\u062a\u0648\u0633\u0637 \u0645\u062a\u062e\u0635\u0635 \u0642\u0644\u0628 \u0648\u0639\u0631\u0648\u0642 \u064a\u0627\u062f\u0627\u062e\u0644\u064a",
            u"\u0628\u064a\u0645\u0627\u0631\u0633\u062a\u0627\u0646\u064a-\u0641\u0648\u0642 \u062a\u062e\u0635\u0635 \u0646\u0648\u0632\u0627\u062f\u0627\u0646",
            u"\u0645\u062a\u062e\u0635\u0635 \u062e\u0648\u0646 \u0648\u0627\u0646\u0643\u0648\u0644\u0648\u0698\u0649",
            u"\u0645\u062a\u062e\u0635\u0635 \u0648\u067e\u0633 \u0627\u0632\u062a\u0627\u064a\u064a\u062f",
            u"\u0628\u064a\u0645\u0627\u0631\u0633\u062a\u0627\u0646\u064a \u0648\u0645\u062a\u062e\u0635\u0635",
            u"\u0641\u0648\u0642 \u062a\u062e\u0635\u0635 \u063a\u062f\u062f",
            u"\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u067e\u064a\u0648\u0646\u062f\u064a \u0648\u0645\u062a\u062e\u0635\u0635",
            u"-",
        };
        QCOMPARE(plan_names::CommitmentConditions.size(), conditions.size());
        for (int i = 0; i < conditions.size(); ++i)
            QCOMPARE(plan_names::CommitmentConditions.at(i), QString::fromUtf16(conditions.at(i)));
    }

    void registration_data() { test::addEngineRows(); }
    void registration()
    {
        DbFixture fixture(test::engineFromData());
        // The first plan of an empty table gets 5, the next the highest plus one.
        NewPlan bare = fullPlan(QStringLiteral("A"), QStringLiteral("100"));
        RegisterResult r = registerPlan(bare);
        QCOMPARE(r.outcome, RegisterResult::Outcome::Registered);
        QCOMPARE(r.codakh, 5);
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"S\", \"S1\", \"CODBAR\", \"CODBET\", \"MRDP\", \"MRPMM\", "
                                              "\"MRPOMO\", \"MRPMTK\" FROM \"CNOEFR\" WHERE \"NOF\" = 'A'"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 100);
        QCOMPARE(q.value(1).toInt(), 0);
        QCOMPARE(q.value(2).toString(), QStringLiteral("T00N00"));
        for (int c = 3; c <= 7; ++c)
            QVERIFY2(q.value(c).isNull(), qPrintable(QString::number(c)));

        NewPlan full = fullPlan(QStringLiteral("B"));
        full.codbet = QStringLiteral(" 122 ");
        full.mrdp = QStringLiteral("1500000");
        full.mrpmtk = QStringLiteral("9");
        insertPlan(40, 11, QStringLiteral("OLD"));
        r = registerPlan(full);
        QCOMPARE(r.codakh, 12);
        q = db::exec(QStringLiteral("SELECT \"CODBET\", \"MRDP\", \"MRPMTK\", \"S1\", \"CODBAR\" FROM \"CNOEFR\" "
                                    "WHERE \"NOF\" = 'B'"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral(" 122 "));
        QCOMPARE(q.value(1).toString(), QStringLiteral("1500000"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("9"));
        QCOMPARE(q.value(3).toInt(), 30);
        QCOMPARE(q.value(4).toString(), QStringLiteral("T00N00"));

        // A required box left empty is refused with a message naming that box (the insured
        // share follows from the organisation's); a share above 100 or a cap that is not whole
        // rials is refused.
        const auto count = [] { return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"CNOEFR\"")).toInt(); };
        const std::pair<QString NewPlan::*, PlanField> requiredBoxes[] = {
            {&NewPlan::nof, PlanField::Name},           {&NewPlan::s, PlanField::Share},
            {&NewPlan::s1, PlanField::Share},           {&NewPlan::codb, PlanField::IdentificationCode},
            {&NewPlan::numeb, PlanField::ClaimFileName}, {&NewPlan::prdahk, PlanField::FeePayer}};
        for (const auto &[field, box] : requiredBoxes) {
            NewPlan missing = fullPlan(QStringLiteral("C"));
            missing.*field = QString();
            const RegisterResult refused = registerPlan(missing);
            QCOMPARE(refused.outcome, RegisterResult::Outcome::MissingInput);
            QCOMPARE(refused.missing, box);
            QVERIFY(refused.message.contains(QStringLiteral(u"«") + planFieldCaption(box) + QStringLiteral(u"»")));
        }
        // With several empty, the first in the page's order is named.
        NewPlan twoEmpty = fullPlan(QStringLiteral("C"));
        twoEmpty.codb.clear();
        twoEmpty.prdahk.clear();
        QCOMPARE(registerPlan(twoEmpty).missing, PlanField::IdentificationCode);
        QCOMPARE(registerPlan(fullPlan(QStringLiteral("C"), QStringLiteral("101"))).outcome,
                 RegisterResult::Outcome::Refused);
        NewPlan badCap = fullPlan(QStringLiteral("C"));
        badCap.mrpmm = QStringLiteral("12345678");
        QCOMPARE(registerPlan(badCap).outcome, RegisterResult::Outcome::Refused);
        QCOMPARE(count(), 3);
    }

    // A new database can sell at the counter at once: the four sale types without an insurer
    // are there, with the order codes the page keeps from being edited and contract codes
    // that printing reads as whole numbers. Beside them stand the plans the e-prescription
    // windows hand over to (quick codes 5 and 11), editable; the pharmacy's next plan gets 12.
    void freshDatabaseHoldsTheSaleTypesWithoutAnInsurer_data() { test::addEngineRows(); }
    void freshDatabaseHoldsTheSaleTypesWithoutAnInsurer()
    {
        DbFixture fixture(test::engineFromData(), DbFixture::Plans::Fresh);
        QList<PlanRow> plans = listPlans();
        QStringList handOffPlans;
        for (const PlanRow &p : plans)
            if (p.codakh.toInt() > 4) {
                handOffPlans << p.codakh + u' ' + p.nof;
                QCOMPARE(p.s, QStringLiteral("70"));
                QCOMPARE(p.s1, QStringLiteral("30"));
                QVERIFY2(planEditable(p), qPrintable(p.nof));
            }
        QCOMPARE(handOffPlans, (QStringList{QStringLiteral(u"5 تامين اجتماعي-بيماران عادي"),
                                            QStringLiteral(u"11 خدمات درماني-سايراقشار")}));
        plans.erase(std::remove_if(plans.begin(), plans.end(), [](const PlanRow &p) { return p.codakh.toInt() > 4; }),
                    plans.end());
        QStringList names;
        for (const PlanRow &p : plans) {
            names << p.nof;
            QCOMPARE(p.s, QStringLiteral("0"));
            QCOMPARE(p.s1, QStringLiteral("100"));
            QCOMPARE(p.codbet, p.codakh);
            QVERIFY2(!planEditable(p), qPrintable(p.nof));
        }
        QCOMPARE(names, (QStringList{saletypes::otc(), saletypes::freePrescription(),
                                     saletypes::cosmeticWithoutPrescription(), saletypes::cosmeticWithPrescription()}));
        QCOMPARE(plans.first().codakh, QStringLiteral("1"));
        QCOMPARE(plans.last().codakh, QStringLiteral("4"));
        QCOMPARE(registerPlan(fullPlan(QStringLiteral("FIRST"))).codakh, 12);
    }

    // Printing reads a typed contract code as a whole number: the page refuses any other
    // code when a plan is saved, with a message, instead of a print refused later. The code
    // stays optional.
    void contractCodeIsEmptyOrAWholeNumber_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("blank") << QStringLiteral("  ") << true;
        QTest::newRow("letters") << QStringLiteral("CB1") << false;
        QTest::newRow("decimal") << QStringLiteral("1.5") << false;
        QTest::newRow("negative") << QStringLiteral("-3") << false;
        QTest::newRow("counter sale") << QStringLiteral("2") << true;
        QTest::newRow("social security") << QStringLiteral("103") << true;
        QTest::newRow("padded") << QStringLiteral(" 22222 ") << true;
    }
    void contractCodeIsEmptyOrAWholeNumber()
    {
        QFETCH(QString, code);
        QFETCH(bool, accepted);
        DbFixture fixture;
        NewPlan plan = fullPlan(QStringLiteral("NEW"));
        plan.codbet = code;
        const RegisterResult r = registerPlan(plan);
        QCOMPARE(r.outcome, accepted ? RegisterResult::Outcome::Registered : RegisterResult::Outcome::Refused);
        QCOMPARE(r.message.isEmpty(), accepted);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"CNOEFR\" WHERE \"NOF\" = 'NEW'")).toInt(), accepted ? 1 : 0);

        // The edit and the grid edit of a stored plan hold to the same rule.
        insertPlan(60, 7, QStringLiteral("STORED"));
        PlanRow edited = *planByRow(60);
        edited.s = QStringLiteral("60");
        edited.codbet = code;
        const ChangeResult viaEdit = savePlanEdit(edited);
        QCOMPARE(viaEdit.ok, accepted);
        QCOMPARE(viaEdit.message.isEmpty(), accepted);
        const ChangeResult viaGrid = saveGridEdit(edited);
        QCOMPARE(viaGrid.ok, accepted);
        if (!accepted)
            QCOMPARE(planColumns(60).at(2).toInt(), 70);
    }

    void sharesFollowTheOrganisationShare()
    {
        QCOMPARE(insuredShareFor(QStringLiteral("100")), std::optional<int>(0));
        QCOMPARE(insuredShareFor(QStringLiteral("0")), std::optional<int>(100));
        QCOMPARE(insuredShareFor(QStringLiteral("70")), std::optional<int>(30));
        for (const char *refused : {"101", "120", "-1", "", "7a", "1.5"})
            QVERIFY2(!insuredShareFor(QLatin1String(refused)), refused);
    }

    void concurrentRegistrationsGetDistinctCodes_data() { test::addEngineRows(); }
    void concurrentRegistrationsGetDistinctCodes()
    {
        DbFixture fixture(test::engineFromData());
        const int workstations = 3;
        const QList<int> codes = test::runChildren(QStringLiteral("register-plans"), fixture.childArguments(), workstations);
        for (int rc : codes)
            QCOMPARE(rc, 0);
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"CODAKH\" FROM \"CNOEFR\" ORDER BY \"CODAKH\""));
        QList<int> got;
        while (q.next())
            got << q.value(0).toInt();
        QList<int> expected;
        for (int c = 5; c < 5 + workstations * PlansEach; ++c)
            expected << c;
        QCOMPARE(got, expected);
    }

    void deleteKeepsShippedAndCoveredPlans_data() { test::addEngineRows(); }
    void deleteKeepsShippedAndCoveredPlans()
    {
        DbFixture fixture(test::engineFromData());
        insertPlan(55, 20, QStringLiteral("SHIPPED"));
        insertPlan(56, 21, QStringLiteral("OURS"));
        insertPlan(57, 22, QStringLiteral("COVERED"));
        db::exec(QStringLiteral("INSERT INTO \"CKHARG\" (\"NUMEBE\") VALUES ('COVERED')"));

        QCOMPARE(deletePlan(55).outcome, DeleteResult::Outcome::Kept);
        QCOMPARE(deletePlan(57).outcome, DeleteResult::Outcome::HasCoverageRows);
        QVERIFY(planHasCoverageRows(QStringLiteral("COVERED")));
        QVERIFY(!planHasCoverageRows(QStringLiteral("OURS")));
        QCOMPARE(deletePlan(56).outcome, DeleteResult::Outcome::Deleted);
        QVERIFY(planByRow(55));
        QVERIFY(!planByRow(56));
        QVERIFY(planByRow(57));
    }

    void editAppliesTheShareRule_data() { test::addEngineRows(); }
    void editAppliesTheShareRule()
    {
        DbFixture fixture(test::engineFromData());
        insertPlan(60, 4, plan_names::OilCompany);
        insertPlan(61, 5, plan_names::OilCompany);
        insertPlan(62, 6, QStringLiteral("X"));

        // Order code 4 or less cannot be edited.
        QVERIFY(!planEditable(*planByRow(60)));
        PlanRow fixed = *planByRow(60);
        fixed.s = QStringLiteral("10");
        QVERIFY(!savePlanEdit(fixed).ok);
        QCOMPARE(planColumns(60).at(2).toInt(), 70);

        PlanRow oil = *planByRow(61);
        QVERIFY(planEditable(oil));
        QVERIFY(nameEditable(oil));
        oil.nof = QStringLiteral("NEW NAME");
        oil.s = QStringLiteral("120");
        const ChangeResult refused = savePlanEdit(oil);
        QVERIFY(!refused.ok);
        QVERIFY(!refused.message.isEmpty());
        QCOMPARE(planColumns(61).at(2).toInt(), 70);

        oil.s = QStringLiteral("90");
        oil.s1 = QStringLiteral("55"); // the insured share follows the organisation's
        oil.mrdp = QStringLiteral("777");
        QVERIFY(savePlanEdit(oil).ok);
        QCOMPARE(planColumns(61), (QVariantList{QStringLiteral("NEW NAME"), 5, 90, 10, QStringLiteral("777")}));

        // Only the oil company's plan takes a new name.
        PlanRow other = *planByRow(62);
        QVERIFY(!nameEditable(other));
        other.nof = QStringLiteral("RENAMED");
        QVERIFY(savePlanEdit(other).ok);
        QCOMPARE(planColumns(62).at(0).toString(), QStringLiteral("X"));
    }

    void gridEditRefusesTakenCodesAndBadShares_data() { test::addEngineRows(); }
    void gridEditRefusesTakenCodesAndBadShares()
    {
        DbFixture fixture(test::engineFromData());
        insertPlan(60, 5, QStringLiteral("A*"));
        insertPlan(61, 6, QStringLiteral("B"));
        const QVariantList stored = planColumns(60);

        PlanRow row = *planByRow(60);
        row.codakh = QStringLiteral("6");
        QVERIFY(!saveGridEdit(row).message.isEmpty());
        row.codakh = QStringLiteral("5");
        row.s = QStringLiteral("120");
        QVERIFY(!saveGridEdit(row).ok);
        row.s = QStringLiteral("40");
        row.codakh = QStringLiteral("x");
        QVERIFY(!saveGridEdit(row).ok);
        QCOMPARE(planColumns(60), stored);

        row.codakh = QStringLiteral("9");
        row.nof = QStringLiteral("A2");
        QVERIFY(saveGridEdit(row).ok);
        const QVariantList saved = planColumns(60);
        QCOMPARE(saved.mid(0, 4), (QVariantList{QStringLiteral("A2"), 9, 40, 60}));
        QVERIFY(saved.at(4).isNull());

        // The unique index holds even for a writer that skips the check.
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 db::exec(QStringLiteral("UPDATE \"CNOEFR\" SET \"CODAKH\" = 9 WHERE \"COD\" = 61")));
    }

    void nameMarkIsAppendedOnce_data() { test::addEngineRows(); }
    void nameMarkIsAppendedOnce()
    {
        DbFixture fixture(test::engineFromData());
        insertPlan(60, 5, QStringLiteral("PLAN"));
        db::exec(QStringLiteral("INSERT INTO \"CNOEFR\" (\"COD\", \"CODAKH\") VALUES (61, 6)"));
        QVERIFY(appendNameMark(60));
        QVERIFY(!appendNameMark(60));
        QCOMPARE(planByRow(60)->nof, QStringLiteral("PLAN*"));
        QVERIFY(appendNameMark(61)); // an empty name gets the mark too
        QCOMPARE(planByRow(61)->nof, QStringLiteral("*"));
    }
};

TARVAN_TEST(PlanEditorTest)

} // namespace plan_editor_test
} // namespace

#include "plan_editor_test.moc"
