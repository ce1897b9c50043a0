// SPDX-License-Identifier: GPL-3.0-or-later
// A hospital dispenser (job code "8") signs in, opens the hospital window with F9 of the main
// window, finds its entry screen with the operator, the sheet date and the clock, admits and
// discharges a patient on the admission screen, and goes back with "F9 انصراف", by keys and
// clicks only.
#include "db/database.h"
#include "db_fixture.h"
#include "geometry_check.h"
#include "hospital/stays.h"
#include "journey_support.h"
#include "shell/persian_calendar.h"
#include "shell/users.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace hospital_journey_test {

using namespace tarvan;
using namespace tarvan::test;

static void runHospitalJourney(Engine engine)
{
    if (!journeyOnScreen())
        return;
    ProgramRun run(engine, engine == Engine::SQLite ? QStringLiteral("hospital-sqlite")
                                                    : QStringLiteral("hospital-postgresql"));
    QVERIFY(run.started());
    // The manager registered the hospital dispenser earlier.
    QVERIFY(registerHospitalDispenser());

    QWidget *login = topWindow("TForm8");
    QVERIFY(waitActive(login));
    QVERIFY(typeText(QStringLiteral("sara")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(QStringLiteral("ramz1404")));
    QVERIFY(pressKey(Qt::Key_Return));
    QWidget *main = topWindow("TForm1");
    QVERIFY(waitActive(main));
    run.step(QStringLiteral("main-window"));

    QVERIFY(pressKey(Qt::Key_F9));
    QWidget *hospital = topWindow("TForm38");
    QVERIFY(hospital);
    QVERIFY(waitActive(hospital));
    run.step(QStringLiteral("hospital-entry-screen"));
    QVERIFY(hospital->windowTitle().contains(QStringLiteral("***")));
    QCOMPARE(hospital->layoutDirection(), Qt::RightToLeft);
    const auto box = [hospital](const char *name) { return qobject_cast<QLineEdit *>(control(hospital, QLatin1String(name))); };
    QCOMPARE(box("Edit8")->text(), QStringLiteral("Karimi Sara"));
    const QDate today = QDate::currentDate();
    QCOMPARE(box("Edit12")->text(), GregorianToPersianDate(today.year(), today.month(), today.day()));
    QCOMPARE(box("Edit11")->text().size(), 8);
    for (const char *name : {"Edit8", "Edit12", "Edit11", "Button2"})
        QVERIFY2(reachable(control(hospital, QLatin1String(name))), name);
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));

    // The admission screen: a patient admitted under the pool's first free number by keys,
    // then discharged with the notes of its sheet.
    db::exec(QStringLiteral("INSERT INTO \"ATAKHT\" (\"A1\", \"A2\") VALUES ('301', '-'), ('302', '-')"));
    db::exec(QStringLiteral("INSERT INTO \"ABEMEH\" (\"NUMEBE\") VALUES (?)"), {QStringLiteral(u"آزاد")});
    QVERIFY(pressKey(Qt::Key_F4, Qt::ShiftModifier));
    QVERIFY(waitFocus(control(hospital, QStringLiteral("Edit9"))));
    QCOMPARE(box("Edit81")->text(), QStringLiteral("301"));
    const auto typePatient = [&](const QString &caseRecord) {
        QVERIFY(typeText(QStringLiteral(u"رضایی")));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(typeText(QStringLiteral(u"علي")));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(typeText(caseRecord));
        for (int i = 0; i < 5; ++i) // to the bed, the doctor, its list, the insurer, its list
            QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(waitFocus(control(hospital, QStringLiteral("DBGrid10"))));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(waitFocus(control(hospital, QStringLiteral("Edit80"))));
    };
    typePatient(QStringLiteral("12x"));
    run.step(QStringLiteral("admission-typed"));
    QVERIFY(pressKey(Qt::Key_F1)); // a number with letters: a message, nothing written
    QTRY_VERIFY(run.messages().texts().contains(hospital::stay_texts::BadCaseRecord));
    QVERIFY(waitActive(hospital));
    QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"A\"")).toLongLong(), qint64(0));
    QVERIFY(pressKey(Qt::Key_Insert, Qt::ControlModifier));
    QVERIFY(waitFocus(control(hospital, QStringLiteral("Edit9"))));
    typePatient(QStringLiteral("120"));
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_COMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"A\"")).toLongLong(), qint64(1));
    QCOMPARE(db::scalar(QStringLiteral("SELECT \"R\" FROM \"A\"")).toString(), QStringLiteral("301"));
    QCOMPARE(box("Edit81")->text(), QStringLiteral("302"));
    run.step(QStringLiteral("admitted"));
    const QString stay = db::scalar(QStringLiteral("SELECT \"COD\" FROM \"A\"")).toString();
    db::exec(QStringLiteral("INSERT INTO \"AA2\" (\"NUMFA\", \"COD\", \"BB\", \"GHABEL\", \"TOZHAT\", \"TT\") "
                            "VALUES (1, ?, 'A', 2500, ?, '-')"),
             {stay, QStringLiteral(u"يادداشت")});
    auto *stays = qobject_cast<QAbstractItemView *>(control(hospital, QStringLiteral("DBGrid8")));
    QVERIFY(clickRow(stays, 0));
    QVERIFY(pressKey(Qt::Key_Insert));
    QVERIFY(control(hospital, QStringLiteral("Button31"))->isVisible());
    run.step(QStringLiteral("discharge-mode"));
    QVERIFY(pressKey(Qt::Key_Delete, Qt::ControlModifier));
    QVERIFY(control(hospital, QStringLiteral("Panel46"))->isVisible());
    run.step(QStringLiteral("discharge-notes"));
    QVERIFY(pressKey(Qt::Key_F1));
    QVERIFY(pressKey(Qt::Key_F9));
    QVERIFY(pressKey(Qt::Key_F1)); // "F1 ثبت ترخيص"
    QTRY_COMPARE(db::scalar(QStringLiteral("SELECT \"STAR\" FROM \"A\"")).toString(), QStringLiteral("-"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT \"TOTAL\" FROM \"A\"")).toLongLong(), qint64(2500));
    QCOMPARE(db::scalar(QStringLiteral("SELECT \"A2\" FROM \"ATAKHT\" WHERE \"A1\" = '301'")).toString(),
             QStringLiteral("-"));
    run.step(QStringLiteral("discharged"));
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
    QVERIFY(pressKey(Qt::Key_F9)); // back to the entry screen
    QVERIFY(!control(hospital, QStringLiteral("Panel18"))->isVisible());

    QVERIFY(pressKey(Qt::Key_F9)); // "F9 انصراف"
    QTRY_VERIFY(!hospital->isVisible());
    QVERIFY(activateAfterClose(main));
    run.step(QStringLiteral("back-to-main-window"));
}

class HospitalJourney : public QObject
{
    Q_OBJECT
private slots:
    void openAndLeaveByKeys() { runHospitalJourney(Engine::SQLite); }
};

class HospitalJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void openAndLeaveByKeys()
    {
        if (!journeyPostgresNamed())
            return;
        runHospitalJourney(Engine::PostgreSQL);
    }
};

TARVAN_TEST(HospitalJourney)
TARVAN_TEST(HospitalJourneyPostgres)

} // namespace hospital_journey_test
} // namespace

#include "hospital_journey_test.moc"
