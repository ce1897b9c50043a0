// SPDX-License-Identifier: GPL-3.0-or-later
// The clinic reception from the program's start in site mode: the main window's clinic button
// "درمانگاهي", an admission typed into the entry strip and registered with F1, its queue
// number in the day's list, an amount added for another work group and marked received, by
// keys and clicks only; a tariff that is no whole number refused with a message; and the
// clinic cash desk's way in, with the controls it may not use disabled.
#include "clinic/admission_registration.h"
#include "clinic/clinic_staff.h"
#include "dispensing/reception_texts.h"
#include "db/database.h"
#include "geometry_check.h"
#include "journey_support.h"
#include "shell/users.h"
#include "test_registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace clinic_reception_journey_test {

using namespace tarvan;
using namespace tarvan::test;

const QString Plan = QStringLiteral(u"خدمات درماني");
const QString Emergency = reception_texts::EmergencyGroup;

void addReceptionData()
{
    db::exec(QStringLiteral("INSERT INTO \"CNOEFR\" (\"NOF\", \"CODAKH\") VALUES (?, 7)"), {Plan});
    clinic::saveStaffRow({0, QStringLiteral(u"كريم"), QStringLiteral(u"رضايي"), QStringLiteral(u"عمومي"),
                          QStringLiteral("45000"), QStringLiteral(u"پزشک عمومي"), QStringLiteral("12"), QStringLiteral("M-1")},
                         QStringLiteral("4711"));
    clinic::saveStaffRow({0, QStringLiteral(u"مريم"), QStringLiteral(u"حسيني"), QStringLiteral(u"اطفال"),
                          QStringLiteral("12a"), QStringLiteral(u"اطفال"), {}, {}},
                         QStringLiteral("5150"));
    clinic::saveWorkGroup({0, QStringLiteral(u"آزمايشگاه")});
    clinic::saveWorkGroup({0, Emergency});
}

qint64 count(const char *table)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QLatin1String(table))).toLongLong();
}

QWidget *openReception(ProgramRun &run)
{
    QWidget *main = topWindow("TForm1");
    QWidget *button = control(main, QStringLiteral("Button12"));
    if (!reachable(button) || !button->isEnabled() || !clickReaches(button))
        return nullptr;
    QWidget *reception = topWindow("TForm97");
    if (!reception || !run.activate(reception, QStringLiteral("the reception is not activated when opened")))
        return nullptr;
    run.step(QStringLiteral("reception-opened"));
    if (!usableScreenArea().contains(reception->frameGeometry())) {
        qWarning("reception frame %d,%d %dx%d", reception->frameGeometry().x(), reception->frameGeometry().y(),
                 reception->frameGeometry().width(), reception->frameGeometry().height());
        return nullptr;
    }
    return reception;
}

// Selects what a box holds and types over it.
bool replaceText(QWidget *box, const QString &text)
{
    return clickReaches(box) && pressKey(Qt::Key_A, Qt::ControlModifier) && typeText(text);
}

// The patient's boxes by the Enter chain, the plan by its code, the doctor by a personal code.
void typePatient(QWidget *r, const QString &doctorCode)
{
    QVERIFY(replaceText(control(r, QStringLiteral("Edit19")), QStringLiteral("0012")));
    for (const QString &value : {QStringLiteral("778899"), QStringLiteral(u"سارا"), QStringLiteral(u"محمدي"),
                                 QStringLiteral(u"ه")}) {
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(typeText(value));
    }
    QVERIFY(pressKey(Qt::Key_Return));
    QCOMPARE(QApplication::focusWidget(), control(r, QStringLiteral("Edit29")));
    // The code stays from the last admission, whose plan name went with it: typed again.
    QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(pressKey(Qt::Key_Backspace));
    QVERIFY(typeText(QStringLiteral("7")));
    QCOMPARE(qobject_cast<QLineEdit *>(control(r, QStringLiteral("Edit28")))->text(), Plan);
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(QStringLiteral("34")));
    QVERIFY(replaceText(control(r, QStringLiteral("Edit34")), doctorCode));
    QVERIFY(pressKey(Qt::Key_Return));
}

QString cell(QTableView *grid, int row, int column)
{
    return grid->model()->index(row, column).data().toString();
}

// One program start per process: each engine and the cash desk are classes of their own.
void admitAndTakeFees(Engine engine)
{
    const auto started = startAsFirstManager(engine, QStringLiteral("clinic-reception-%1").arg(engine == Engine::SQLite ? "sqlite" : "postgresql"),
                                             {{QStringLiteral("site/siteMode"), true}});
    if (!started)
        return;
    ProgramRun &run = *started;
    addReceptionData();
    QWidget *r = openReception(run);
    QVERIFY2(r, "the reception does not open inside the screen from the main window's clinic button");

    typePatient(r, QStringLiteral("4711"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(qobject_cast<QLineEdit *>(control(r, QStringLiteral("Edit23")))->text(), QStringLiteral(u"رضايي"));
    QVERIFY(replaceText(control(r, QStringLiteral("Edit15")), QStringLiteral("5000")));
    run.step(QStringLiteral("strip-filled"));
    QVERIFY(pressKey(Qt::Key_F1));
    auto *list = qobject_cast<QTableView *>(control(r, QStringLiteral("DBGrid4")));
    QTRY_COMPARE(list->model()->rowCount(), 1);
    QCOMPARE(cell(list, 0, 0), QStringLiteral("1"));
    QCOMPARE(cell(list, 0, 2), QStringLiteral("5000"));
    run.step(QStringLiteral("registered"));

    // F7, F6, the amount, Enter into the work groups, the emergency group, Enter.
    QVERIFY(pressKey(Qt::Key_F7));
    QVERIFY(pressKey(Qt::Key_F6));
    QVERIFY(typeText(QStringLiteral("2000")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(pressKey(Qt::Key_Down));
    QVERIFY(pressKey(Qt::Key_Return));
    auto *fees = qobject_cast<QTableView *>(control(r, QStringLiteral("DBGrid7")));
    QTRY_COMPARE(fees->model()->rowCount(), 2);
    QCOMPARE(cell(list, 0, 2), QStringLiteral("7000"));
    QVERIFY(clickRow(fees, 1));
    QVERIFY(pressKey(Qt::Key_F1));
    QCOMPARE(db::scalar(QStringLiteral("SELECT \"DARYAFT\" FROM \"PDARMANGAH\" WHERE \"grohcar\" = ?"), {Emergency}).toString(),
             reception_texts::Paid);
    run.step(QStringLiteral("fee-received"));
    QVERIFY(pressKey(Qt::Key_F7));

    // A tariff that is no whole number: a message, and neither row is written.
    typePatient(r, QStringLiteral("5150"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_VERIFY(run.messages().texts().contains(clinic::registration_texts::TariffNotWhole));
    QCOMPARE(count("PPDARMANGAH"), 1);
    QCOMPARE(count("PDARMANGAH"), 2);
    run.step(QStringLiteral("tariff-refused"));
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class ClinicReceptionJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void admitAndTakeFees() { clinic_reception_journey_test::admitAndTakeFees(Engine::SQLite); }
};

class ClinicReceptionPostgresJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void admitAndTakeFees()
    {
        if (!journeyPostgresNamed())
            return;
        clinic_reception_journey_test::admitAndTakeFees(Engine::PostgreSQL);
    }
};

class ClinicCashDeskJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void clinicCashDeskReachesTheReception()
    {
        ProgramRun run(Engine::SQLite, QStringLiteral("clinic-cash-desk"), {{QStringLiteral("site/siteMode"), true}});
        QVERIFY(run.started());
        QWidget *login = topWindow("TForm8");
        QVERIFY(waitActive(login));
        // The manager registered the clinic cash desk earlier.
        QVERIFY(registerFirstManager(QStringLiteral("modir"), QStringLiteral("ramz1403")).done);
        QVERIFY(registerUser({{}, QStringLiteral(u"صادقي"), QStringLiteral(u"مينا"), QStringLiteral("sandogh"),
                              QStringLiteral("24")},
                             QStringLiteral("ramz24"))
                    .done);
        QVERIFY(typeText(QStringLiteral("sandogh")));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(typeText(QStringLiteral("ramz24")));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(waitActive(topWindow("TForm1")));
        QWidget *r = openReception(run);
        QVERIFY2(r, "the clinic cash desk cannot open the reception");
        for (const char *name : {"Button20", "Button13", "Button9", "Edit17", "Edit27", "Edit29", "Button21", "Button35"})
            QVERIFY2(!control(r, QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY(pressKey(Qt::Key_F6));
        QVERIFY(control(r, QStringLiteral("DBGrid6"))->isHidden());
        QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
    }
};

TARVAN_TEST(ClinicReceptionJourneyTest)
TARVAN_TEST(ClinicReceptionPostgresJourneyTest)
TARVAN_TEST(ClinicCashDeskJourneyTest)

} // namespace clinic_reception_journey_test
} // namespace

#include "clinic_reception_journey_test.moc"
