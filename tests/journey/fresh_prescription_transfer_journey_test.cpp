// SPDX-License-Identifier: GPL-3.0-or-later
// A new pharmacy's first day sent to the national health information exchange, from a fresh
// database through the windows alone. The installation names the key of the identifier
// stand-in, its own hidden-settings code and the file of its exchange's certificate in its
// settings file, as the README says; the rest a person does: a drug with its generic code in
// the catalogue (F10), a social-security prescription sold and saved (F1) in the dispensing
// window, then the browser's claims page and "HIX": the pharmacy's codes and, behind the code,
// the sender identifier typed in the settings, a day without prescriptions retrieved (the
// window says that nothing was found), the day of the sale retrieved and sent before the
// exchange's address is set (the window says so, and nothing else opens), sent to a server
// whose certificate nobody trusts (the window says why, in Persian, at once), then to the
// exchange, and what the exchange received checked.
#include "db/database.h"
#include "fake_http_server.h"
#include "health_record_journey_steps.h"
#include "journey_support.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace fresh_prescription_transfer_journey_test {

using namespace tarvan;
using namespace tarvan::test;

const QString InstallationCode = QStringLiteral("62817354");
const QString Amoxicillin = QStringLiteral("AMOXICILLIN 500MG CAP");
const QString GenericCode = QStringLiteral("10010");
const QString SocialNormal = QStringLiteral(u"تامين اجتماعي-بيماران عادي");

// Whatever the box holds replaced by the text, as a person selects it and types over it.
bool retype(QWidget *field, const QString &text)
{
    return clickReaches(field) && pressKey(Qt::Key_End) && pressKey(Qt::Key_Home, Qt::ShiftModifier)
        && pressKey(Qt::Key_Delete) && typeText(text);
}

// The insured header as the dispenser goes through it from the national code: each box the
// cursor lands in gets its value and Enter takes it on, until the item strip opens.
bool fillHeader(ProgramRun &run, QWidget *dispensing)
{
    const QHash<QString, QString> values{
        {QStringLiteral("MaskEdit18"), QStringLiteral("0012345679")},
        {QStringLiteral("Edit9"), QStringLiteral(u"مريم")},
        {QStringLiteral("Edit54"), QStringLiteral(u"کريمي")},
        {QStringLiteral("MaskEdit19"), QStringLiteral("1")},
        {QStringLiteral("MaskEdit20"), QStringLiteral("54321")},
        {QStringLiteral("DBEdit45"), QStringLiteral(u"نادري")},
    };
    QWidget *strip = control(dispensing, QStringLiteral("Panel1"));
    QStringList passed;
    for (int i = 0; i < 30 && !strip->isEnabled(); ++i) {
        QWidget *at = QApplication::focusWidget();
        passed << (at ? at->objectName() : QStringLiteral("-"));
        if (auto *field = qobject_cast<QLineEdit *>(at); field && field->text().isEmpty() && values.contains(field->objectName()))
            typeText(values.value(field->objectName()));
        pressKey(qobject_cast<QAbstractButton *>(at) ? Qt::Key_Space : Qt::Key_Return);
        settle(100);
    }
    run.step(QStringLiteral("header"));
    return run.check(strip->isEnabled(),
                     QStringLiteral("the header does not lead to the item strip: ") + passed.join(QLatin1Char(' ')));
}

void runFreshPrescriptionTransfer(Engine engine)
{
    // The exchange, whose certificate the installation names; and a server on the same
    // address whose certificate nobody named.
    QTemporaryDir certificates, otherCertificates;
    FakeHttpServer exchange, stranger;
    QString why;
    QVERIFY2(exchange.useTls(certificates.path(), &why), qPrintable(why));
    QVERIFY2(stranger.useTls(otherCertificates.path(), &why), qPrintable(why));
    exchange.script({{200, "OK", R"({"type":"ORDINARY","result":"saved"})", {}}});
    stranger.script({{200, "OK", R"({"type":"ORDINARY","result":"saved"})", {}}});

    const auto started = startAsFirstManager(engine, engine == Engine::SQLite ? QStringLiteral("fresh-hix") : QStringLiteral("fresh-hix-pg"),
                                             {{QStringLiteral("transferIdentifier/key"), QStringLiteral("pharmacy key")},
                                              {QStringLiteral("security/hiddenSettingsCode"), InstallationCode},
                                              {QStringLiteral("prescriptionTransfer/trustedCertificates"), exchange.certificateFile()}});
    if (!started)
        return;
    ProgramRun &run = *started;

    // The drug, with its generic code, in the catalogue.
    if (!enterDrugsWithGenericCodes(run, {{Amoxicillin, GenericCode}}))
        return;

    // A social-security prescription, the plan by its quick code, sold and saved.
    QVERIFY(pressKey(Qt::Key_F1));
    QWidget *dispensing = topWindow("TForm29");
    QVERIFY(run.activate(dispensing, QStringLiteral("the dispensing window does not open with F1")));
    QVERIFY(clickAndType(control(dispensing, QStringLiteral("Edit214")), QStringLiteral("5")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(box(dispensing, "Edit47")->text(), SocialNormal);
    if (!fillHeader(run, dispensing))
        return;
    QVERIFY(run.check(sellLine(dispensing, Amoxicillin, QStringLiteral("2"), 1), QStringLiteral("the drug is not sold")));
    run.step(QStringLiteral("line"));
    const QString day = box(dispensing, "Edit12")->text();
    QVERIFY(pressKey(Qt::Key_F1));
    QElapsedTimer saving;
    saving.start();
    while (box(dispensing, "Edit18")->text() != QStringLiteral("1") && saving.elapsed() < 10000)
        settle(100);
    QVERIFY(run.check(box(dispensing, "Edit18")->text() == QStringLiteral("1"),
                      QStringLiteral("the sale is not saved: ") + told(run).join(u'|')));
    told(run);
    run.step(QStringLiteral("saved"));

    // The claims page of the browser (F4), and its "HIX".
    QVERIFY(pressKey(Qt::Key_F4));
    QVERIFY(clickReaches(control(control(dispensing, QStringLiteral("Panel8")), QStringLiteral("Button18"))));
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button130"))));
    QWidget *hix = topWindow("TForm136");
    QVERIFY(run.activate(hix, QStringLiteral("\"HIX\" does not bring the transfer window")));
    QVERIFY(waitFocus(control(hix, QStringLiteral("MaskEdit1"))));
    settle(200);
    run.step(QStringLiteral("hix-opened"));

    // The settings: the pharmacy's codes, then behind the code the sender; the exchange's
    // address is not known yet.
    QVERIFY(clickReaches(control(hix, QStringLiteral("Button8"))));
    QVERIFY(retype(control(hix, QStringLiteral("DBEdit2")), QStringLiteral("12345678")));
    QVERIFY(retype(control(hix, QStringLiteral("DBEdit3")), QStringLiteral("11223")));
    QVERIFY(retype(control(hix, QStringLiteral("DBEdit4")), QStringLiteral("44556")));
    QVERIFY(clickAndType(control(hix, QStringLiteral("Edit104")), InstallationCode));
    QVERIFY(pressKey(Qt::Key_Return));
    JOURNEY_REACH(run, control(hix, QStringLiteral("DBEdit1")), QStringLiteral("the code does not open the sender identifier"));
    QVERIFY(retype(control(hix, QStringLiteral("DBEdit1")), QStringLiteral("77")));
    run.step(QStringLiteral("settings"));
    QVERIFY(clickReaches(control(hix, QStringLiteral("Button4"))));

    // A day without prescriptions: the window says that nothing was found.
    QVERIFY(retype(control(hix, QStringLiteral("MaskEdit1")), QStringLiteral("14000101")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(QStringLiteral("14000101")));
    QVERIFY(clickReaches(control(hix, QStringLiteral("Button2"))));
    QStringList texts = told(run);
    run.check(texts.size() == 1 && texts.first().contains(QStringLiteral(u"پيدا نشد")),
              QStringLiteral("an empty day does not say that nothing was found: ") + texts.join(u'|'));
    QCOMPARE(box(hix, "Edit1")->text(), QStringLiteral("0"));
    QVERIFY(!control(hix, QStringLiteral("Button3"))->isEnabled());

    // The day of the sale, retrieved.
    const QString digits = QString(day).remove(QLatin1Char('/'));
    QVERIFY(retype(control(hix, QStringLiteral("MaskEdit1")), digits));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(pressKey(Qt::Key_End));
    QVERIFY(pressKey(Qt::Key_Home, Qt::ShiftModifier));
    QVERIFY(typeText(digits));
    QVERIFY(clickReaches(control(hix, QStringLiteral("Button2"))));
    QVERIFY(run.check(box(hix, "Edit1")->text() == QStringLiteral("1"),
                      QStringLiteral("the day's prescription is not retrieved: ") + told(run).join(u'|')));
    run.step(QStringLiteral("retrieved"));

    // Sent before the address is set: the window says what is missing, and no other window
    // (no untitled progress window) stands over that message or takes its Enter.
    const auto progressShown = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QProgressDialog *>(w) && w->isVisible())
                return true;
        return false;
    };
    QVERIFY(clickReaches(control(hix, QStringLiteral("Button3"))));
    texts = told(run);
    run.check(texts.size() == 1 && texts.first().contains(QStringLiteral(u"آدرس سايت")),
              QStringLiteral("a send without the address does not say so: ") + texts.join(u'|'));
    run.check(!progressShown(), QStringLiteral("a progress window opens for a send that cannot start"));
    QVERIFY(!control(hix, QStringLiteral("Panel11"))->isVisible());
    run.step(QStringLiteral("no-address"));

    // The address typed in behind the code, as the settings panel keeps it.
    const auto setAddress = [&](const QString &address) {
        return clickReaches(control(hix, QStringLiteral("Button8")))
            && clickAndType(control(hix, QStringLiteral("Edit104")), InstallationCode) && pressKey(Qt::Key_Return)
            && retype(control(hix, QStringLiteral("DBEdit7")), address)
            && clickReaches(control(hix, QStringLiteral("Button4")));
    };

    // A server whose certificate this computer does not trust: nothing is taken, and the
    // window says at once, in Persian, which address failed and why.
    QVERIFY(run.check(setAddress(stranger.url()), QStringLiteral("the address cannot be typed in")));
    QVERIFY(clickReaches(control(hix, QStringLiteral("Button3"))));
    QTRY_VERIFY_WITH_TIMEOUT(control(hix, QStringLiteral("Panel11"))->isVisible(), 15000);
    texts = told(run);
    // Nothing taken: the failure alone, no count of none beside it.
    QVERIFY(!control(hix, QStringLiteral("Label71"))->isVisible() && !box(hix, "Edit103")->isVisible());
    run.check(texts.size() == 1 && texts.first().contains(QStringLiteral(u"مورد اعتماد اين رايانه نيست"))
                  && texts.first().contains(stranger.url()),
              QStringLiteral("an untrusted certificate is not told in Persian with the address: ") + texts.join(u'|'));
    QCOMPARE(stranger.requests().size(), 0);
    run.step(QStringLiteral("untrusted"));
    QVERIFY(clickReaches(control(hix, QStringLiteral("Button16"))));

    // The exchange, trusted by the certificate the installation named: taken.
    QVERIFY(run.check(setAddress(exchange.url()), QStringLiteral("the address cannot be typed in")));
    QVERIFY(clickReaches(control(hix, QStringLiteral("Button3"))));
    QTRY_VERIFY_WITH_TIMEOUT(control(hix, QStringLiteral("Panel11"))->isVisible(), 15000);
    QCOMPARE(box(hix, "Edit103")->text(), QStringLiteral("1"));
    QVERIFY(control(hix, QStringLiteral("Label71"))->isVisible() && box(hix, "Edit103")->isVisible());
    texts = told(run);
    run.check(texts.isEmpty(), QStringLiteral("a send the exchange took says something: ") + texts.join(u'|'));
    run.step(QStringLiteral("sent"));

    // What the exchange received: one message from the pharmacy's sender identifier, its
    // payload naming the pharmacy and the drug.
    QCOMPARE(exchange.requests().size(), 1);
    const QJsonObject message = QJsonDocument::fromJson(exchange.requests().first().body).object();
    QCOMPARE(message.value(QStringLiteral("senderId")).toString(), QStringLiteral("77"));
    const QByteArray body = exchange.requests().first().body;
    QVERIFY2(body.contains("12345678"), body.constData());
    QVERIFY2(body.contains(GenericCode.toLatin1()), body.constData());
    QVERIFY(clickReaches(control(hix, QStringLiteral("Button16"))));
    QVERIFY(clickReaches(control(hix, QStringLiteral("Button1"))));
    QVERIFY(dispensing->isEnabled());
    QVERIFY(waitActive(dispensing));
    run.step(QStringLiteral("back"));

    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class FreshPrescriptionTransferJourney : public QObject
{
    Q_OBJECT
private slots:
    void fromAFreshDatabaseToASentDay() { runFreshPrescriptionTransfer(Engine::SQLite); }
};

class FreshPrescriptionTransferJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void fromAFreshDatabaseToASentDay()
    {
        if (!journeyPostgresNamed())
            return;
        runFreshPrescriptionTransfer(Engine::PostgreSQL);
    }
};

TARVAN_TEST(FreshPrescriptionTransferJourney)
TARVAN_TEST(FreshPrescriptionTransferJourneyPostgres)

} // namespace fresh_prescription_transfer_journey_test
} // namespace

#include "fresh_prescription_transfer_journey_test.moc"
