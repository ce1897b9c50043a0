// SPDX-License-Identifier: GPL-3.0-or-later
// A hospital dispenser (job code "8") signs in, opens the hospital window with F9 of the main
// window, opens the settings panel with "#" and the management access code, starts a ward
// sheet with Shift+F3 for a patient admitted earlier, and finds an item by typing into a
// search box, taking it with Enter, by keys only.
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/name_lists.h"
#include "journey_support.h"
#include "shell/access_code.h"
#include "shell/users.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace tarvan;
using namespace tarvan::test;

static void runHospitalSheetJourney(Engine engine)
{
    if (!journeyOnScreen())
        return;
    ProgramRun run(engine, engine == Engine::SQLite ? QStringLiteral("hospital-sheet-sqlite")
                                                    : QStringLiteral("hospital-sheet-postgresql"));
    QVERIFY(run.started());
    // Earlier: the manager registered the dispenser and set the access code, the wards were
    // listed and a patient was admitted to bed 4 of the surgery ward.
    QVERIFY(registerFirstManager(QStringLiteral("modir"), QStringLiteral("ramz1403")).done);
    const UserChange added = registerUser(
        UserRow{QString(), QStringLiteral("Karimi"), QStringLiteral("Sara"), QStringLiteral("sara"), QStringLiteral("8")},
        QStringLiteral("ramz1404"));
    QVERIFY2(added.done, qPrintable(added.message));
    setManagementAccessCode(QStringLiteral("2468"));
    const QString surgery = QStringLiteral(u"بخش جراحي");
    hospital::addName(hospital::NameList::Wards, surgery);
    const qint64 stay = db::insertReturningKey(
        QStringLiteral("INSERT INTO \"A\" (\"R\", \"NK\", \"N\", \"P\", \"T\", \"B\", \"NB\", \"PZ\", \"TB\", \"SB\", \"TT\", "
                       "\"ST\", \"STAR\") VALUES ('301', ?, ?, '120', '4', ?, ?, '-', '1403/02/10', '10:00:00', '-', '-', '*')"),
        QStringLiteral("COD"), {QStringLiteral(u"رضايي"), QStringLiteral(u"علي"), surgery, QStringLiteral(u"آزاد")});
    const qint64 amoxicillin = insertItem(QStringLiteral("Amoxicillin"));
    insertItem(QStringLiteral("Aspirin"));
    const qint64 items = db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"D\"")).toLongLong();

    QWidget *login = topWindow("TForm8");
    QVERIFY(waitActive(login));
    QVERIFY(typeText(QStringLiteral("sara")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(QStringLiteral("ramz1404")));
    QVERIFY(pressKey(Qt::Key_Return));
    QWidget *main = topWindow("TForm1");
    QVERIFY(waitActive(main));
    QVERIFY(pressKey(Qt::Key_F9));
    QWidget *hospital = topWindow("TForm38");
    QVERIFY(hospital);
    QVERIFY(waitActive(hospital));
    const auto at = [hospital](const char *name) { return control(hospital, QLatin1String(name)); };
    const auto box = [&](const char *name) { return qobject_cast<QLineEdit *>(at(name)); };
    run.step(QStringLiteral("entry-screen"));

    // The admission screen and back leave the focus on the ward button, where "#" is a key.
    QVERIFY(pressKey(Qt::Key_F4, Qt::ShiftModifier));
    QVERIFY(pressKey(Qt::Key_F9));
    QVERIFY(waitFocus(at("Button33")));
    QVERIFY(pressKey(Qt::Key_NumberSign, Qt::ShiftModifier));
    QVERIFY(waitFocus(at("Edit53")));
    QVERIFY(typeText(QStringLiteral("2468")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(at("Button43")->isEnabled());
    QVERIFY(pressKey(Qt::Key_Tab));
    QVERIFY(waitFocus(at("Button43")));
    QVERIFY(pressKey(Qt::Key_Space));
    QVERIFY(waitFocus(at("DBGrid9")));
    QCOMPARE(qobject_cast<QAbstractItemView *>(at("DBGrid9"))->model()->rowCount(), 1);
    for (const char *name : {"Panel22", "Panel28", "DBGrid9", "DBGrid12", "DBGrid15", "Button45"})
        QVERIFY2(reachable(at(name)), name);
    run.step(QStringLiteral("lists-editor"));
    QVERIFY(pressKey(Qt::Key_F9));
    QVERIFY(!at("Panel22")->isVisible());
    QVERIFY(waitFocus(at("Button33")));

    // Shift+F3: the ward by Enter, the patient by the bed.
    QVERIFY(pressKey(Qt::Key_F3, Qt::ShiftModifier));
    QVERIFY(waitFocus(at("DBGrid6")));
    QVERIFY(reachable(at("DBGrid6")));
    run.step(QStringLiteral("ward-picker"));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("Edit181")));
    QCOMPARE(box("Edit29")->text(), surgery);
    QVERIFY(typeText(QStringLiteral("4")));
    QVERIFY(reachable(at("DBGrid7")));
    run.step(QStringLiteral("patient-strip"));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("Edit7")));
    QCOMPARE(box("DBEdit42")->text(), QStringLiteral(u"رضايي"));
    QCOMPARE(box("Edit63")->text(), QStringLiteral("1"));
    Q_UNUSED(stay);

    // Text that is no code in the optional-code box finds nothing and changes nothing.
    QVERIFY(typeText(QStringLiteral("zz")));
    QCOMPARE(qobject_cast<QAbstractItemView *>(at("DBGrid1"))->model()->rowCount(), 0);
    QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"D\"")).toLongLong(), items);
    QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"hospital_AA\"")).toLongLong(), qint64(0));
    QVERIFY(pressKey(Qt::Key_Backspace));
    QVERIFY(pressKey(Qt::Key_Backspace));
    QVERIFY(pressKey(Qt::Key_Return)); // empty: on to the trade name
    QVERIFY(waitFocus(at("Edit2")));
    QVERIFY(typeText(QStringLiteral("amox")));
    QCOMPARE(qobject_cast<QAbstractItemView *>(at("DBGrid1"))->model()->rowCount(), 1);
    for (const char *name : {"Edit1", "Edit7", "DBGrid1", "Panel3", "Button55", "Button106"})
        QVERIFY2(reachable(at(name)), name);
    run.step(QStringLiteral("item-found"));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("MaskEdit3")));
    QCOMPARE(box("DBEdit1")->text(), QString::number(amoxicillin));
    run.step(QStringLiteral("item-taken"));
    QVERIFY2(run.geometryOffences().isEmpty(), qPrintable(run.geometryOffences().join(QLatin1Char('\n'))));
}

class HospitalSheetJourney : public QObject
{
    Q_OBJECT
private slots:
    void startSheetByKeys() { runHospitalSheetJourney(Engine::SQLite); }
};

class HospitalSheetJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void startSheetByKeys()
    {
        if (!journeyPostgresNamed())
            return;
        runHospitalSheetJourney(Engine::PostgreSQL);
    }
};

TARVAN_TEST(HospitalSheetJourney)
TARVAN_TEST(HospitalSheetJourneyPostgres)
#include "hospital_sheet_journey_test.moc"
