// SPDX-License-Identifier: GPL-3.0-or-later
// A regular patient joins the pharmacy's register from the dispensing window, driven only by
// keys: F1, Ctrl+A for the register, the patient's boxes, Ctrl+D; later Ctrl+A again finds
// the patient by the subscription number, and Ctrl+A goes back.
#include "db/database.h"
#include "journey_support.h"
#include "test_registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace patient_register_journey_test {

using namespace tarvan;
using namespace tarvan::test;

class PatientRegisterJourneyTest : public QObject
{
    Q_OBJECT
private slots:
    void registerAndFindAPatient()
    {
        const auto started = startAsFirstManager(Engine::SQLite, QStringLiteral("patient-register"));
        if (!started)
            return;
        ProgramRun &run = *started;

        QVERIFY(pressKey(Qt::Key_F1));
        QWidget *dispensing = topWindow("TForm29");
        QVERIFY(run.activate(dispensing, QStringLiteral("a window opened from the main window is not activated")));

        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QWidget *reg = topWindow("TForm138");
        QVERIFY(reg);
        QVERIFY(waitActive(reg));
        auto *subscription = qobject_cast<QLineEdit *>(control(reg, QStringLiteral("Edit2")));
        QVERIFY(waitFocus(subscription));
        run.step(QStringLiteral("register-opened"));

        // Subscription, first name, family name, mobile, then Ctrl+D.
        for (const QString &value : {QStringLiteral("A-100"), QStringLiteral("Sara"), QStringLiteral("Karimi"),
                                     QStringLiteral("09121234567")}) {
            QVERIFY(typeText(value));
            QVERIFY(pressKey(Qt::Key_Return));
        }
        QVERIFY(pressKey(Qt::Key_D, Qt::ControlModifier));
        QTRY_VERIFY(!reg->isVisible());
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"TARKEB\" FROM \"AAA\" WHERE \"FORM1\" = 'A-100'")).toString(),
                 QStringLiteral("09121234567"));

        // The work goes on in the dispensing window; later the register again, the patient
        // found by the subscription number.
        QVERIFY(waitActive(dispensing));
        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(waitActive(reg));
        QVERIFY(clickAndType(control(reg, QStringLiteral("Edit7")), QStringLiteral("A-100")));
        QVERIFY(pressKey(Qt::Key_Return));
        auto *grid = qobject_cast<QTableView *>(control(reg, QStringLiteral("DBGrid1")));
        QTRY_VERIFY(grid->isVisible());
        QCOMPARE(grid->model()->rowCount(), 1);
        run.step(QStringLiteral("register-found"));
        QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));

        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QTRY_VERIFY(!reg->isVisible());
        QVERIFY(waitActive(dispensing));
    }
};

TARVAN_TEST(PatientRegisterJourneyTest)

} // namespace patient_register_journey_test
} // namespace

#include "patient_register_journey_test.moc"
