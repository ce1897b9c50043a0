// SPDX-License-Identifier: GPL-3.0-or-later
// A hospital dispenser (job code "8") signs in, opens the hospital window with F9 of the main
// window, opens the settings panel with "#" and the management access code, starts a ward
// sheet with Shift+F3 for a patient admitted earlier, finds an item by typing into a search
// box, enters two lines from a sub-pharmacy and posts the sheet with F1, then posts a second
// sheet from the main pharmacy after a failed posting changed nothing, by keys only.
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/sheet_posting.h"
#include "journey_support.h"
#include "shell/access_code.h"
#include "shell/users.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace hospital_sheet_journey_test {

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
    const qint64 stay = admitToSurgery(QStringLiteral(u"رضايي"), QStringLiteral(u"علي"));
    QVERIFY(stay > 0);
    setManagementAccessCode(QStringLiteral("2468"));
    const QString surgery = SurgeryWard;
    const qint64 amoxicillin = insertItem(QStringLiteral("Amoxicillin"));
    const qint64 aspirin = insertItem(QStringLiteral("Aspirin"));
    for (qint64 code : {amoxicillin, aspirin})
        db::exec(QStringLiteral("UPDATE \"D\" SET \"DR2\" = 10, \"SUPDRU\" = 20, \"STO1\" = 0, \"STO2\" = 0, "
                                "\"STO3\" = 0, \"SUPSTO\" = 0, \"STODRU\" = 20, \"DRTOTA\" = 10, \"SUPPLY\" = 30, "
                                "\"DR1\" = 0, \"DR3\" = 0, \"DR4\" = 0, \"DR5\" = 0, \"DR6\" = 0, \"DR7\" = 0 "
                                "WHERE \"COD1\" = ?"),
                 {code});
    const auto stock = [](qint64 code, const char *column) {
        return db::scalar(QStringLiteral("SELECT \"%1\" FROM \"D\" WHERE \"COD1\" = ?").arg(QLatin1String(column)), {code})
            .toString()
            .toDouble();
    };
    const auto rows = [](const char *table) {
        return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QLatin1String(table))).toLongLong();
    };
    const qint64 items = db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"D\"")).toLongLong();

    QWidget *hospital = signInAndOpenHospital(QStringLiteral("sara"), QStringLiteral("ramz1404"));
    QVERIFY(hospital);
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

    // Tab on to the location box; "2" names the second sub-pharmacy; Esc on the add button
    // goes back to the trade name, Enter on to the quantity.
    auto *location = qobject_cast<QComboBox *>(at("ComboBox8"));
    for (int i = 0; i < 6 && QApplication::focusWidget() != location && QApplication::focusWidget() != location->lineEdit(); ++i)
        QVERIFY(pressKey(Qt::Key_Tab));
    QVERIFY(QApplication::focusWidget() == location || QApplication::focusWidget() == location->lineEdit());
    QVERIFY(typeText(QStringLiteral("2")));
    QCOMPARE(location->currentText(), QStringLiteral(u"داروخانه فرعي2"));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("Button4")));
    QVERIFY(pressKey(Qt::Key_Escape));
    QVERIFY(waitFocus(at("Edit2")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("MaskEdit3")));

    // Letters pasted into the quantity: a Persian message, no line.
    QGuiApplication::clipboard()->setText(QStringLiteral("2a"));
    QVERIFY(pressKey(Qt::Key_V, Qt::ControlModifier));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_VERIFY(!run.messages().texts().isEmpty());
    run.check(run.messages().takeTexts().join(QString()).contains(QStringLiteral(u"تعداد")),
              QStringLiteral("the quantity \"2a\" was not refused with a message"));
    QCOMPARE(rows("hospital_AA"), qint64(0));
    QVERIFY(waitActive(hospital));
    qobject_cast<QLineEdit *>(at("MaskEdit3"))->selectAll();
    QVERIFY(typeText(QStringLiteral("2")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(rows("hospital_AA"), qint64(1));
    QVERIFY(waitFocus(at("Edit7")));
    QVERIFY(pressKey(Qt::Key_Return)); // empty: on to the trade name
    QVERIFY(waitFocus(at("Edit2")));
    QVERIFY(typeText(QStringLiteral("asp")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("MaskEdit3")));
    QVERIFY(typeText(QStringLiteral("3")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(rows("hospital_AA"), qint64(2));
    QCOMPARE(box("Edit68")->text(), QStringLiteral("50000"));
    QVERIFY(!box("Edit17")->text().isEmpty());
    for (const char *name : {"DBGrid2", "Panel4", "Edit68", "Edit17", "Button3", "ComboBox8", "Button4", "MaskEdit3"})
        QVERIFY2(reachable(at(name)), name);
    run.step(QStringLiteral("two-lines"));

    // A failure inside the posting leaves every table as it was.
    hospital::setAfterStockMoveHook([] { throw db::DbError(QStringLiteral("injected")); });
    QVERIFY(pressKey(Qt::Key_F1));
    hospital::setAfterStockMoveHook({});
    QTRY_VERIFY(!run.messages().texts().isEmpty());
    // The user reads that the sheet was not saved, not the bare database failure.
    QVERIFY2(run.messages().texts().first().startsWith(QStringLiteral(u"فاکتور ثبت نشد و هيچ چيز از آن ذخيره نشده است")),
             qPrintable(run.messages().texts().join(QLatin1Char('\n'))));
    run.messages().takeTexts();
    QVERIFY(waitActive(hospital));
    QCOMPARE(stock(amoxicillin, "DR2"), 10.0);
    QCOMPARE(rows("AA2"), qint64(0));
    QCOMPARE(rows("AA22"), qint64(0));
    QCOMPARE(rows("hospital_AA"), qint64(2));
    QCOMPARE(db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"AAAAA\"")).toLongLong(), qint64(0));

    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_COMPARE(rows("AA2"), qint64(1));
    QCOMPARE(rows("AA22"), qint64(2));
    QCOMPARE(stock(amoxicillin, "DR2"), 8.0);
    QCOMPARE(stock(aspirin, "DR2"), 7.0);
    QCOMPARE(stock(aspirin, "SUPPLY"), 27.0);
    QVERIFY(waitFocus(at("Edit29")));
    QCOMPARE(box("Edit178")->text(), QStringLiteral("1"));
    run.step(QStringLiteral("sheet-posted"));

    // The next sheet of the same place and patient, from the main pharmacy.
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("Edit181")));
    QVERIFY(typeText(QStringLiteral("4")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("Edit7")));
    QCOMPARE(box("Edit63")->text(), QStringLiteral("2"));
    QCOMPARE(location->currentText(), QStringLiteral(u"داروخانه فرعي2"));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("Edit2")));
    QVERIFY(typeText(QStringLiteral("amox")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("MaskEdit3")));
    for (int i = 0; i < 6 && QApplication::focusWidget() != location && QApplication::focusWidget() != location->lineEdit(); ++i)
        QVERIFY(pressKey(Qt::Key_Tab));
    QVERIFY(typeText(QStringLiteral("0")));
    QCOMPARE(location->currentText(), QStringLiteral(u"داروخانه"));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(pressKey(Qt::Key_Escape));
    QVERIFY(waitFocus(at("Edit2")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("MaskEdit3")));
    QVERIFY(typeText(QStringLiteral("1")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(rows("hospital_AA"), qint64(1));
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_COMPARE(rows("AA2"), qint64(2));
    QCOMPARE(stock(amoxicillin, "SUPDRU"), 19.0);
    QCOMPARE(stock(amoxicillin, "DR2"), 8.0);
    QCOMPARE(db::scalar(QStringLiteral("SELECT \"RNOSHK\" FROM \"AA2\" WHERE \"NUMFA\" = 2")).toString(), QStringLiteral("2"));
    run.step(QStringLiteral("second-sheet-posted"));
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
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

} // namespace hospital_sheet_journey_test
} // namespace

#include "hospital_sheet_journey_test.moc"
