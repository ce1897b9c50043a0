// SPDX-License-Identifier: GPL-3.0-or-later
// From the program's start: F1, the browser (F4), the claims page, "HIX"; the settings
// unlocked by the access code and Enter, the exchange's address and the sender identifier
// typed; a date of six digits and an http address elsewhere refused with nothing sent; then
// a day's prescriptions selected and sent to a local https server, the answer panel with
// its count, and "بازگشت" back to the claims page.
#include "db/database.h"
#include "fake_http_server.h"
#include "insurers/plan_names.h"
#include "journey_support.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "data_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace transfer_journey_test {

using namespace tarvan;
using namespace tarvan::test;

bool retype(QWidget *box, const QString &text)
{
    return clickReaches(box) && pressKey(Qt::Key_A, Qt::ControlModifier) && pressKey(Qt::Key_Delete) && typeText(text);
}

void addPrescriptions()
{
    const qint64 item = insertItem(QStringLiteral("AMOXICILLIN 500MG CAP"));
    setItem(item, QStringLiteral("\"COD5\" = '10010'"));
    for (int n : {1, 2})
        db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"TARIK1\", \"SAATSA\", \"NOEFRO\", "
                                "\"NUMBEM\", \"JAMBEM\", \"HAGHFA\", \"SAHMBE\") "
                                "VALUES (?, ?, '1403/02/10', '14030210', ?, ?, '0012345678', 100000, 20000, 30000)"),
                 {n, n, QStringLiteral("0%1:00:00").arg(8 + n), insurers::plan_names::SocialNormal});
    for (int n : {1, 2})
        db::exec(QStringLiteral("INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"GROHKA\", \"ARTICL\", \"NAMBER\", "
                                "\"SALE1T\", \"SAHMSA\", \"SAHMBE\") VALUES (?, 1, ?, ?, '-', '2.00', 100000, 70000, 30000)"),
                 {n, item, QStringLiteral(u"دارو")});
}

void runTransferJourney(Engine engine)
{
    QTemporaryDir certificates;
    FakeHttpServer server;
    QString why;
    QVERIFY2(server.useTls(certificates.path(), &why), qPrintable(why));
    server.script({{200, "OK", R"({"type":"ORDINARY","result":"saved"})", {}}});

    const QString prefix = engine == Engine::SQLite ? QStringLiteral("hix-sqlite") : QStringLiteral("hix-postgresql");
    const auto started = startAsFirstManager(engine, prefix,
                                             {{QStringLiteral("transferIdentifier/key"), QStringLiteral("journey key")},
                                              {QStringLiteral("prescriptionTransfer/exchangeHost"), QStringLiteral("hix.example.ir")},
                                              {QStringLiteral("prescriptionTransfer/trustedCertificates"), server.certificateFile()}});
    if (!started)
        return;
    ProgramRun &run = *started;
    addPrescriptions();

    QVERIFY(pressKey(Qt::Key_F1));
    QWidget *dispensing = topWindow("TForm29");
    QVERIFY(dispensing);
    QVERIFY(waitActive(dispensing));
    QVERIFY(pressKey(Qt::Key_F4));
    QVERIFY(clickReaches(control(control(dispensing, QStringLiteral("Panel8")), QStringLiteral("Button18"))));
    run.step(QStringLiteral("claims-page"));
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button130"))));
    QWidget *hix = topWindow("TForm136");
    QVERIFY(hix);
    QVERIFY(run.activate(hix, QStringLiteral("HIX does not bring the transfer window")));
    QVERIFY(run.fitsOnScreen(hix, QStringLiteral("the transfer window is larger than the screen")));
    QVERIFY(!dispensing->isEnabled());
    QVERIFY(waitFocus(control(hix, QStringLiteral("MaskEdit1"))));
    settle(200);
    run.step(QStringLiteral("opened"));

    // The settings: the access code and Enter unlock the address and the identifier.
    QVERIFY(clickReaches(control(hix, QStringLiteral("Button8"))));
    QVERIFY(clickAndType(control(hix, QStringLiteral("Edit104")), QStringLiteral("51846295")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(reachable(control(hix, QStringLiteral("DBEdit7"))));
    QVERIFY(retype(control(hix, QStringLiteral("DBEdit7")), QStringLiteral("http://hix.example.ir/dispatch")));
    QVERIFY(retype(control(hix, QStringLiteral("DBEdit1")), QStringLiteral("77")));
    run.step(QStringLiteral("settings"));
    QVERIFY(clickReaches(control(hix, QStringLiteral("Button4"))));

    // A date without eight digits: a message, nothing selected.
    QVERIFY(retype(control(hix, QStringLiteral("MaskEdit1")), QStringLiteral("140302")));
    QVERIFY(clickReaches(control(hix, QStringLiteral("Button2"))));
    QVERIFY(!lastMessage(run).isEmpty());
    QCOMPARE(box(hix, "Edit1")->text(), QStringLiteral("0"));
    QVERIFY(retype(control(hix, QStringLiteral("MaskEdit1")), QStringLiteral("14030210")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(QStringLiteral("14030210")));
    QVERIFY(clickReaches(control(hix, QStringLiteral("Button2"))));
    QCOMPARE(box(hix, "Edit1")->text(), QStringLiteral("2"));
    run.step(QStringLiteral("selected"));

    // The http address elsewhere: a message, no request.
    QVERIFY(clickReaches(control(hix, QStringLiteral("Button3"))));
    QVERIFY(!lastMessage(run).isEmpty());
    settle(200);
    QCOMPARE(server.requests().size(), 0);

    // The local https server's address, and the send.
    QVERIFY(clickReaches(control(hix, QStringLiteral("Button8"))));
    QVERIFY(clickAndType(control(hix, QStringLiteral("Edit104")), QStringLiteral("51846295")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(retype(control(hix, QStringLiteral("DBEdit7")), server.url()));
    QVERIFY(clickReaches(control(hix, QStringLiteral("Button4"))));
    QVERIFY(clickReaches(control(hix, QStringLiteral("Button3"))));
    QTRY_VERIFY_WITH_TIMEOUT(control(hix, QStringLiteral("Panel11"))->isVisible(), 15000);
    QCOMPARE(server.requests().size(), 2);
    QCOMPARE(box(hix, "Edit103")->text(), QStringLiteral("2"));
    run.step(QStringLiteral("sent"));
    QVERIFY(clickAndType(control(hix, QStringLiteral("Edit105")), QStringLiteral("51846295")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(reachable(control(hix, QStringLiteral("Memo3"))));
    run.step(QStringLiteral("answer"));
    QVERIFY(clickReaches(control(hix, QStringLiteral("Button16"))));

    // Back to the claims page.
    QVERIFY(clickReaches(control(hix, QStringLiteral("Button1"))));
    QVERIFY(!hix->isVisible());
    QVERIFY(dispensing->isEnabled());
    QVERIFY(waitActive(dispensing));
    QVERIFY(reachable(control(dispensing, QStringLiteral("Button130"))));
    run.step(QStringLiteral("back"));

    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class TransferJourney : public QObject
{
    Q_OBJECT
private slots:
    void selectAndSend() { runTransferJourney(Engine::SQLite); }
};

class TransferJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void selectAndSend()
    {
        if (!journeyPostgresNamed())
            return;
        runTransferJourney(Engine::PostgreSQL);
    }
};

TARVAN_TEST(TransferJourney)
TARVAN_TEST(TransferJourneyPostgres)

} // namespace transfer_journey_test
} // namespace

#include "transfer_journey_test.moc"
