// SPDX-License-Identifier: GPL-3.0-or-later
// A hospital dispenser (job code "8") signs in, opens the hospital window with F9 of the main
// window and its invoice browser with F5, filters it by a family name holding a quote,
// edits one sheet's notes and saves it with F1, then deletes another after its question, by keys and clicks only.
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/name_lists.h"
#include "journey_support.h"
#include "shell/users.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace hospital_browser_journey_test {

using namespace tarvan;
using namespace tarvan::test;

static void runHospitalBrowserJourney(Engine engine)
{
    if (!journeyOnScreen())
        return;
    ProgramRun run(engine, engine == Engine::SQLite ? QStringLiteral("hospital-browser-sqlite")
                                                    : QStringLiteral("hospital-browser-postgresql"));
    QVERIFY(run.started());
    // Earlier: the dispenser was registered, a patient admitted and three sheets posted today.
    const QString surgery = SurgeryWard;
    const qint64 stay = admitToSurgery(QStringLiteral("O'Neil"), QStringLiteral(u"علي"));
    const qint64 amoxicillin = insertItem(QStringLiteral("Amoxicillin"));
    db::exec(QStringLiteral("UPDATE \"D\" SET \"DR2\" = 40, \"SUPDRU\" = 0, \"STO1\" = 0, \"STO2\" = 0, \"STO3\" = 0, "
                            "\"SUPSTO\" = 0, \"STODRU\" = 0, \"DRTOTA\" = 40, \"SUPPLY\" = 40, \"DR1\" = 0, \"DR3\" = 0, "
                            "\"DR4\" = 0, \"DR5\" = 0, \"DR6\" = 0, \"DR7\" = 0 WHERE \"COD1\" = ?"),
             {amoxicillin});
    QList<qint64> sheets;
    const auto postSheet = [&](const QString &date) {
        sheets << postFiveOnWardSheet(stay, amoxicillin, surgery, date, QStringLiteral("09:00:00"),
                                      QStringLiteral("first note"));
    };
    const auto rows = [](const char *table) {
        return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QLatin1String(table))).toLongLong();
    };
    const auto stock = [&] {
        return db::scalar(QStringLiteral("SELECT \"DR2\" FROM \"D\" WHERE \"COD1\" = ?"), {amoxicillin}).toString().toDouble();
    };

    QWidget *hospital = signInAndOpenHospital(QStringLiteral("sara"), QStringLiteral("ramz1404"));
    QVERIFY(hospital);
    const auto at = [hospital](const char *name) { return control(hospital, QLatin1String(name)); };
    const auto box = [&](const char *name) { return qobject_cast<QLineEdit *>(at(name)); };
    // The sheets are posted on the day the window shows.
    for (int i = 0; i < 3; ++i)
        postSheet(box("Edit12")->text());
    QCOMPARE(stock(), 25.0);
    auto *grid = qobject_cast<QAbstractItemView *>(at("DBGrid3"));
    run.step(QStringLiteral("entry-screen"));

    // F5: today's open sheets, the focus in the file-number box.
    QVERIFY(pressKey(Qt::Key_F5));
    QVERIFY(waitFocus(at("Edit15")));
    QCOMPARE(grid->model()->rowCount(), 3);
    for (const char *name : {"Panel21", "Panel31", "Panel32", "DBGrid3", "Button10", "Button13", "Button15", "Button11",
                             "Button92", "Edit15", "Edit14", "MaskEdit40", "MaskEdit37", "ComboBox11"})
        QVERIFY2(reachable(at(name)), name);
    run.step(QStringLiteral("browser"));

    // A family name with a quote finds only what it says.
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("Edit14")));
    QVERIFY(typeText(QStringLiteral("O'N")));
    QCOMPARE(grid->model()->rowCount(), 3);
    QVERIFY(typeText(QStringLiteral("x")));
    QCOMPARE(grid->model()->rowCount(), 0);
    QVERIFY(run.messages().texts().isEmpty());
    run.step(QStringLiteral("quote-filter"));
    QVERIFY(pressKey(Qt::Key_Backspace));
    QCOMPARE(grid->model()->rowCount(), 3);

    // The first sheet by a click, F7: the edit; a second line of 2 and new notes; F1.
    QVERIFY(clickRow(grid, 0));
    QVERIFY(at("Button15")->isEnabled());
    QVERIFY(pressKey(Qt::Key_F7));
    QTRY_VERIFY(at("Panel8")->isHidden());
    QVERIFY(!at("Button12")->isHidden());
    QCOMPARE(box("Edit163")->text(), QString::number(sheets.at(0)));
    for (const char *name : {"Button12", "Button14", "Button6", "DBEdit68", "DBEdit67", "Memo1", "DBGrid2"})
        QVERIFY2(reachable(at(name)), name);
    run.step(QStringLiteral("edit-loaded"));
    QVERIFY(clickAndType(at("Memo1"), QStringLiteral(" edited")));
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_VERIFY(!at("Panel8")->isHidden());
    QCOMPARE(db::scalar(QStringLiteral("SELECT \"VRAISH\" FROM \"AA2\" WHERE \"NUMFA\" = ?"), {sheets.at(0)}).toString(),
             QStringLiteral(u"ويرايش"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT \"NUMEOV\" FROM \"AA2\" WHERE \"NUMFA\" = ?"), {sheets.at(0)}).toString(),
             QStringLiteral("Karimi Sara"));
    QVERIFY(db::scalar(QStringLiteral("SELECT \"TOZHAT\" FROM \"AA2\" WHERE \"NUMFA\" = ?"), {sheets.at(0)})
                .toString()
                .contains(QStringLiteral("edited")));
    QCOMPARE(stock(), 25.0);
    QCOMPARE(rows("hospital_AA") + rows("hospital_AAA"), qint64(0));
    QCOMPARE(box("Edit14")->text(), QString());
    QCOMPARE(box("MaskEdit40")->text(), QStringLiteral("-"));
    QVERIFY(waitFocus(at("Edit15")));
    run.step(QStringLiteral("edit-saved"));

    // Another sheet, F3, "بله": archived, its stock back.
    QVERIFY(clickRow(grid, 1));
    QVERIFY(at("Button11")->isEnabled());
    QVERIFY(pressKey(Qt::Key_F3));
    QWidget *question = topWindow("TForm45");
    QTRY_VERIFY(question->isVisible());
    run.step(QStringLiteral("delete-question"));
    QVERIFY(clickReaches(control(question, QStringLiteral("BitBtn2"))));
    QTRY_COMPARE(rows("ZAA2"), qint64(1));
    QCOMPARE(rows("AA2"), qint64(2));
    QCOMPARE(stock(), 30.0);
    QVERIFY(waitActive(hospital));
    QVERIFY(waitFocus(at("Edit15")));
    QCOMPARE(grid->model()->rowCount(), 2);
    run.step(QStringLiteral("deleted"));
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class HospitalBrowserJourney : public QObject
{
    Q_OBJECT
private slots:
    void editAndDeleteByKeys() { runHospitalBrowserJourney(Engine::SQLite); }
};

class HospitalBrowserJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void editAndDeleteByKeys()
    {
        if (!journeyPostgresNamed())
            return;
        runHospitalBrowserJourney(Engine::PostgreSQL);
    }
};

TARVAN_TEST(HospitalBrowserJourney)
TARVAN_TEST(HospitalBrowserJourneyPostgres)

} // namespace hospital_browser_journey_test
} // namespace

#include "hospital_browser_journey_test.moc"
