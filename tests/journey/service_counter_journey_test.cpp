// SPDX-License-Identifier: GPL-3.0-or-later
// The clinic's service and dental counter from the program's start in site mode, signed in
// with job code "22": the physiotherapy and dentist buttons of the main window open the
// counter on today's admissions of the group; a patient picked by Enter, a quantity that is
// no number refused, two lines added by keys, the save by F1, the browser opened and the
// prescription deleted with "بله", by keys and clicks only.
#include "clinic/service_texts.h"
#include "db/database.h"
#include "geometry_check.h"
#include "journey_support.h"
#include "shell/session.h"
#include "shell/users.h"
#include "test_registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace service_counter_journey_test {

using namespace tarvan;
using namespace tarvan::test;

const QString Dentist = service_texts::DentistGroup;
const QString Physio = QStringLiteral(u"فيزيوتراپي");
const QString Plan = QStringLiteral(u"طرح نود");

// What the clinic holds before the day: the user filed under the two groups, a plan, the
// price list, and today's admissions of both groups.
void addClinicData()
{
    const QString today = Session::instance().persianDate();
    for (const auto &[group, code] : {std::pair{Dentist, QStringLiteral("D-77")}, std::pair{Physio, QStringLiteral("P-12")}})
        db::exec(QStringLiteral("INSERT INTO \"pgroh\" (\"grohkari\", \"name\", \"nameb\", \"cod1\") VALUES (?, ?, ?, ?)"),
                 {group, QStringLiteral(u"احمدي"), QStringLiteral(u"علي"), code});
    db::exec(QStringLiteral("INSERT INTO \"CNOEFR\" (\"NOF\", \"S\", \"S1\") VALUES (?, 90, 10)"), {Plan});
    for (const auto &[name, price, code] : {std::tuple{QStringLiteral(u"جرم گيري"), 500, QStringLiteral("12")},
                                            std::tuple{QStringLiteral(u"ترميم"), 1000, QStringLiteral("31")}})
        db::exec(QStringLiteral("INSERT INTO \"PPSAYRKALA\" (\"NAME\", \"BAHAUONIT\", \"b1\", \"COD2\", \"GROHKAREI\") "
                                "VALUES (?, ?, ?, ?, ?)"),
                 {name, price, price, code, Dentist});
    int queue = 0;
    for (const auto &[group, code] : {std::pair{Dentist, QStringLiteral("D-77")}, std::pair{Physio, QStringLiteral("P-12")},
                                      std::pair{Physio, QStringLiteral("P-12")}})
        db::exec(QStringLiteral("INSERT INTO \"PPDARMANGAH\" (\"NAMEBEMAR\", \"NAMEBEMARB\", \"NUMBARDAFTAR\", \"TRIKHP\", "
                                "\"paziresh\", \"grohcar\", \"medical_id\", \"NOF\", \"NUMBERPZ\") "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {QStringLiteral(u"سارا"), QStringLiteral(u"محمدي"), QStringLiteral("778899"), today,
                  QStringLiteral(u"پذيرش"), group, code, Plan, ++queue});
}

qint64 count(const char *table)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QLatin1String(table))).toLongLong();
}

// Clicks a department button of the main window; the counter must come up inside the screen.
QWidget *openCounter(ProgramRun &run, const char *button, const QString &shot)
{
    QWidget *main = topWindow("TForm1");
    QWidget *b = control(main, QString::fromLatin1(button));
    if (!run.check(reachable(b) && b->isEnabled(), QStringLiteral("the department button cannot be reached")))
        return nullptr;
    if (!run.check(clickReaches(b), QStringLiteral("the department button does not take the click")))
        return nullptr;
    QWidget *counter = topWindow("TForm98");
    if (!counter || !run.activate(counter, QStringLiteral("the counter is not activated when opened")))
        return nullptr;
    run.step(shot);
    const QRect frame = counter->frameGeometry();
    if (!run.check(usableScreenArea().contains(frame),
                   QStringLiteral("the counter (%1,%2 %3x%4) leaves the screen")
                       .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())))
        return nullptr;
    return counter;
}

// Clicks "بله" of the question that opens, as a person reading it would.
void answerYesWhenAsked()
{
    QTimer::singleShot(300, [] {
        QWidget *question = QApplication::activeModalWidget();
        if (!question)
            return;
        for (QPushButton *b : question->findChildren<QPushButton *>())
            if (b->text() == service_texts::DeleteYes)
                clickAt(b);
    });
}

void counterDay(Engine engine)
{
    if (!journeyOnScreen())
        return;
    ProgramRun run(engine, QStringLiteral("service-counter-%1").arg(engine == Engine::SQLite ? "sqlite" : "postgresql"),
                   {{QStringLiteral("site/siteMode"), true}});
    QVERIFY(run.started());
    QWidget *login = topWindow("TForm8");
    QVERIFY(waitActive(login));
    QVERIFY(registerFirstManager(QStringLiteral("modir"), QStringLiteral("ramz1403")).done);
    QVERIFY(registerUser({{}, QStringLiteral(u"احمدي"), QStringLiteral(u"علي"), QStringLiteral("dandan"), QStringLiteral("22")},
                         QStringLiteral("ramz22"))
                .done);
    QVERIFY(typeText(QStringLiteral("dandan")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(QStringLiteral("ramz22")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitActive(topWindow("TForm1")));
    addClinicData();

    // Physiotherapy: two admissions of today; F9 leaves.
    QWidget *c = openCounter(run, "Button25", QStringLiteral("physiotherapy-opened"));
    QVERIFY2(c, "the physiotherapy button does not open the counter inside the screen");
    auto *admissions = qobject_cast<QTableView *>(control(c, QStringLiteral("DBGrid11")));
    QCOMPARE(admissions->model()->rowCount(), 2);
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(!c->isVisible());

    // Dentistry: its one admission, picked by Enter.
    c = openCounter(run, "Button14", QStringLiteral("dentist-opened"));
    QVERIFY2(c, "the dentist button does not open the counter inside the screen");
    QCOMPARE(admissions->model()->rowCount(), 1);
    QCOMPARE(box(c, "Edit4")->text(), Dentist);
    QVERIFY(clickRow(admissions, 0));
    QVERIFY(pressKey(Qt::Key_Return));
    QCOMPARE(box(c, "Edit54")->text(), QStringLiteral(u"محمدي"));

    // The service list, the code "12", Enter in the list to the quantity.
    QVERIFY(clickReaches(control(c, QStringLiteral("Button14"))));
    run.step(QStringLiteral("service-list"));
    QVERIFY(typeText(QStringLiteral("12")));
    QVERIFY(pressKey(Qt::Key_F2));
    QVERIFY(pressKey(Qt::Key_Return));
    QCOMPARE(QApplication::focusWidget(), control(c, QStringLiteral("Edit5")));
    QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(typeText(QStringLiteral("2a")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_VERIFY(run.messages().texts().contains(service_texts::QuantityNotNumber));
    QCOMPARE(count("P"), 0);
    run.step(QStringLiteral("quantity-refused"));
    QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(typeText(QStringLiteral("2")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(count("P"), 1);
    // The second line: the code box emptied, Down to the other service, Enter, Enter.
    QVERIFY(clickReaches(control(c, QStringLiteral("Edit27"))));
    QVERIFY(pressKey(Qt::Key_Backspace));
    QVERIFY(pressKey(Qt::Key_Backspace));
    QVERIFY(pressKey(Qt::Key_Down));
    QVERIFY(pressKey(Qt::Key_F2));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(count("P"), 2);
    QVERIFY(pressKey(Qt::Key_Escape)); // closes the service list
    QCOMPARE(box(c, "Edit1")->text(), QStringLiteral("2000"));
    run.step(QStringLiteral("two-lines"));

    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_COMPARE(count("PP2"), 1);
    QCOMPARE(count("PP"), 2);
    QCOMPARE(count("P"), 0);
    run.step(QStringLiteral("saved"));

    // The browser lists it; "حذف نسخه" and "بله" delete it.
    QVERIFY(clickReaches(control(c, QStringLiteral("Button11"))));
    QWidget *b = topWindow("TForm100");
    QVERIFY(b && run.activate(b, QStringLiteral("the browser is not activated when opened")));
    QVERIFY(run.check(usableScreenArea().contains(b->frameGeometry()), QStringLiteral("the browser leaves the screen")));
    QCOMPARE(box(b, "Edit1")->text(), QStringLiteral("1"));
    run.step(QStringLiteral("browser"));
    run.messages().setAnswering(false);
    answerYesWhenAsked();
    QVERIFY(clickReaches(control(b, QStringLiteral("Button2"))));
    QTRY_COMPARE(count("PP2"), 0);
    run.messages().setAnswering(true);
    QCOMPARE(count("PP"), 0);
    QCOMPARE(box(b, "Edit1")->text(), QStringLiteral("0"));
    run.step(QStringLiteral("deleted"));
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(!b->isVisible());
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class ServiceCounterJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void counterDay() { service_counter_journey_test::counterDay(Engine::SQLite); }
};

class ServiceCounterPostgresJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void counterDay()
    {
        if (!journeyPostgresNamed())
            return;
        service_counter_journey_test::counterDay(Engine::PostgreSQL);
    }
};

TARVAN_TEST(ServiceCounterJourneyTest)
TARVAN_TEST(ServiceCounterPostgresJourneyTest)

} // namespace service_counter_journey_test
} // namespace

#include "service_counter_journey_test.moc"
