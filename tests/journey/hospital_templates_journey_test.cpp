// SPDX-License-Identifier: GPL-3.0-or-later
// A hospital dispenser (job code "8") signs in, opens the hospital window with F9 of the main
// window, starts a ward sheet, applies a prescription template from F6's panel (a multiplier
// that is no number refused first), posts the sheet with F1, and from the invoice browser
// draws the yearly chart with F10, prints it with F2 and leaves it with F9, then opens the
// dispensed-goods list with Ctrl+Ins, by keys and clicks only.
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/name_lists.h"
#include "hospital/sheet_templates.h"
#include "journey_support.h"
#include "shell/users.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace hospital_templates_journey_test {

using namespace tarvan;
using namespace tarvan::test;

static void runHospitalTemplatesJourney(Engine engine)
{
    if (!journeyOnScreen())
        return;
    ProgramRun run(engine, engine == Engine::SQLite ? QStringLiteral("hospital-templates-sqlite")
                                                    : QStringLiteral("hospital-templates-postgresql"));
    QVERIFY(run.started());
    // Earlier: the dispenser was registered, a patient admitted to bed 4 of the surgery ward,
    // and the usual drugs of an angiography kept as a template.
    const QString surgery = SurgeryWard;
    admitToSurgery(QStringLiteral(u"رضايي"), QStringLiteral(u"علي"));
    const qint64 heparin = insertItem(QStringLiteral("Heparin"), QStringLiteral("AMP"), QStringLiteral("5000U"), 2000);
    const qint64 aspirin = insertItem(QStringLiteral("Aspirin"), QStringLiteral("TAB"), QStringLiteral("80MG"), 100);
    for (qint64 code : {heparin, aspirin})
        db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPDRU\" = 50, \"STO1\" = 0, \"STO2\" = 0, \"STO3\" = 0, \"SUPSTO\" = 0, "
                                "\"STODRU\" = 50, \"DRTOTA\" = 0, \"SUPPLY\" = 50, \"DR1\" = 0, \"DR2\" = 0, \"DR3\" = 0, "
                                "\"DR4\" = 0, \"DR5\" = 0, \"DR6\" = 0, \"DR7\" = 0 WHERE \"COD1\" = ?"),
                 {code});
    const qint64 angio = hospital::addPrescriptionTemplate(QStringLiteral(u"آنژيو"));
    QVERIFY(hospital::addTemplateLine(angio, QString::number(heparin), QStringLiteral("2")).isEmpty());
    QVERIFY(hospital::addTemplateLine(angio, QString::number(aspirin), QStringLiteral("1.5")).isEmpty());
    const auto rows = [](const char *table) {
        return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QLatin1String(table))).toLongLong();
    };
    const auto quantity = [](qint64 code) {
        return db::scalar(QStringLiteral("SELECT \"NAMBER\" FROM \"hospital_AA\" WHERE \"COD1\" = ?"), {code}).toString().toDouble();
    };

    QWidget *hospital = signInAndOpenHospital(QStringLiteral("sara"), QStringLiteral("ramz1404"));
    QVERIFY(hospital);
    const auto at = [hospital](const char *name) { return control(hospital, QLatin1String(name)); };
    const auto box = [&](const char *name) { return qobject_cast<QLineEdit *>(at(name)); };
    run.step(QStringLiteral("entry-screen"));

    // Shift+F3: the ward by Enter, the patient by the bed.
    QVERIFY(pressKey(Qt::Key_F3, Qt::ShiftModifier));
    QVERIFY(waitFocus(at("DBGrid6")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("Edit181")));
    QVERIFY(typeText(QStringLiteral("4")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("Edit7")));

    // F6: the templates, the multiplier "1" with the focus.
    QVERIFY(pressKey(Qt::Key_F6));
    QVERIFY(waitFocus(at("Edit180")));
    QCOMPARE(box("Edit180")->text(), QStringLiteral("1"));
    for (const char *name : {"Panel59", "DBGrid4", "DBGrid27", "Edit282", "Button107", "Edit283", "Edit284", "Button108",
                             "Button110", "Button111", "Edit180", "Button109"})
        QVERIFY2(reachable(at(name)), name);
    QCOMPARE(qobject_cast<QAbstractItemView *>(at("DBGrid27"))->model()->rowCount(), 2);
    run.step(QStringLiteral("templates"));

    // A multiplier that is no number: a Persian message, nothing entered.
    box("Edit180")->selectAll();
    QVERIFY(typeText(QStringLiteral("2x")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("DBGrid4")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_VERIFY(!run.messages().texts().isEmpty());
    run.check(run.messages().takeTexts().join(QString()).contains(QStringLiteral(u"ضريب")),
              QStringLiteral("the multiplier \"2x\" was not refused with a message"));
    QCOMPARE(rows("hospital_AA"), qint64(0));
    QVERIFY(waitActive(hospital));

    // Twice the template: 4 ampoules and 3 tablets, then the panel is gone.
    QVERIFY(clickAndType(at("Edit180"), QString()));
    box("Edit180")->selectAll();
    QVERIFY(typeText(QStringLiteral("2")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("DBGrid4")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(rows("hospital_AA"), qint64(2));
    QCOMPARE(quantity(heparin), 4.0);
    QCOMPARE(quantity(aspirin), 3.0);
    QVERIFY(at("Panel59")->isHidden());
    QCOMPARE(box("Edit68")->text(), QStringLiteral("8300"));
    QVERIFY(reachable(at("DBGrid2")));
    run.step(QStringLiteral("template-applied"));

    // F1 posts the sheet; F5 the browser, F10 the chart of this year.
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_COMPARE(rows("AA2"), qint64(1));
    QVERIFY(pressKey(Qt::Key_F5));
    QTRY_VERIFY(!at("Panel8")->isHidden());
    QVERIFY(pressKey(Qt::Key_F10));
    QTRY_VERIFY(!at("Panel15")->isHidden());
    QVERIFY(waitFocus(at("Button20")));
    for (const char *name : {"Panel15", "DBChart1", "Edit71", "Button21", "Button20"})
        QVERIFY2(reachable(at(name)), name);
    QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"ANMAH\" WHERE \"OPRATO\" = 'Karimi Sara'")).toLongLong(),
             qint64(12));
    QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"ANMAH\" WHERE \"JAMTOT\" <> ''")).toLongLong(), qint64(1));
    run.step(QStringLiteral("chart"));

    // F2 on a workstation without a printer: a landscape PDF whose path the user is told.
    QVERIFY(pressKey(Qt::Key_F2));
    QTRY_VERIFY(!run.messages().texts().isEmpty());
    const QString told = run.messages().takeTexts().join(QString());
    const QRegularExpressionMatch path = QRegularExpression(QStringLiteral("(/\\S+\\.pdf)")).match(told);
    QVERIFY2(path.hasMatch(), qPrintable(told));
    QVERIFY(QFile::exists(path.captured(1)));
    QFile::remove(path.captured(1));
    QVERIFY(waitActive(hospital));

    // F9: back to the browser, the operator's chart rows gone.
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(at("Panel15")->isHidden());
    QVERIFY(waitFocus(at("Button10")));
    QCOMPARE(rows("ANMAH"), qint64(0));
    run.step(QStringLiteral("chart-left"));

    // Ctrl+Ins: the goods dispensed to open stays, narrowed as a name is typed; F9 leaves.
    QVERIFY(pressKey(Qt::Key_Insert, Qt::ControlModifier));
    QTRY_VERIFY(!at("Panel38")->isHidden());
    QVERIFY(waitFocus(at("Edit94")));
    auto *goods = qobject_cast<QAbstractItemView *>(at("DBGrid18"));
    QCOMPARE(goods->model()->rowCount(), 2);
    for (const char *name : {"Panel38", "Panel39", "DBGrid18", "Edit94", "Edit93", "Edit92", "Edit90", "MaskEdit4",
                             "Edit91", "Button54"})
        QVERIFY2(reachable(at(name)), name);
    QVERIFY(typeText(QStringLiteral("hep")));
    QCOMPARE(goods->model()->rowCount(), 1);
    run.step(QStringLiteral("goods-list"));
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(at("Panel38")->isHidden());
    QVERIFY(pressKey(Qt::Key_Insert, Qt::ControlModifier));
    QTRY_VERIFY(!at("Panel38")->isHidden());
    QCOMPARE(box("Edit94")->text(), QString());
    QCOMPARE(goods->model()->rowCount(), 2);
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(at("Panel38")->isHidden());
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class HospitalTemplatesJourney : public QObject
{
    Q_OBJECT
private slots:
    void templateAndChartByKeys() { runHospitalTemplatesJourney(Engine::SQLite); }
};

class HospitalTemplatesJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void templateAndChartByKeys()
    {
        if (!journeyPostgresNamed())
            return;
        runHospitalTemplatesJourney(Engine::PostgreSQL);
    }
};

TARVAN_TEST(HospitalTemplatesJourney)
TARVAN_TEST(HospitalTemplatesJourneyPostgres)

} // namespace hospital_templates_journey_test
} // namespace

#include "hospital_templates_journey_test.moc"
