// SPDX-License-Identifier: GPL-3.0-or-later
// A new pharmacy's first health-insurance prescription, from a fresh database through the
// windows alone. The installation names the service's data file and its own hidden-settings
// code in its settings file, as the README says; everything else a person does: the two
// drugs of the sample prescription in the catalogue (F10), one with the prescription's
// generic code and one without, the service's account entered in the health-insurance
// window's settings with that code, the sample's print code fetched, checked (F5),
// registered (F1) and handed over (F1), the condition the insurer's list sets on the first
// drug answered "insured" in front of the dispensing window, the drug the catalogue does not
// know by its generic code picked by its name, the sale saved (F1), and the prescription found again in
// the list of delivered prescriptions with its PDF.
#include "db/database.h"
#include "geometry_check.h"
#include "handed_over_sale_steps.h"
#include "journey_support.h"
#include "platform/health_insurance_service.h"
#include "platform/shell_open.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "told_path.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace fresh_health_insurance_journey_test {

using namespace tarvan;
using namespace tarvan::test;

// The installation's own hidden-settings code, written into its settings file.
const QString InstallationCode = QStringLiteral("73915824");
const QString Acetaminophen = QStringLiteral("ACETAMINOPHEN 325MG TAB");
const QString Amoxicillin = QStringLiteral("AMOXICILLIN 250MG/5ML SUSP");

// In the catalogue (F10): a drug with its price and, when given, its generic code.
void enterDrug(ProgramRun &run, const QString &name, const QString &genericCode)
{
    QWidget *catalogue = topWindow("TForm2");
    QVERIFY(typeCatalogueItem(catalogue, name));
    if (!genericCode.isEmpty())
        QVERIFY(clickAndType(control(catalogue, QStringLiteral("MaskEdit3")), genericCode));
    QVERIFY(chooseInComboBox(catalogue->findChild<QComboBox *>(QStringLiteral("ComboBox2")), QStringLiteral("-")));
    run.step(QStringLiteral("item-") + name.section(u' ', 0, 0).toLower());
    QVERIFY(pressKey(Qt::Key_F1));
    settle(300);
}

// Answers the file chooser that opens next as a person does: the workbook's path typed into
// its name box, taken with Enter.
void answerFileChooser(const QString &path)
{
    auto *poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, path, tries] {
        auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *nameBox = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (chooser && chooser->isActiveWindow() && nameBox && chooser->isAncestorOf(nameBox)) {
            // The proposed name is replaced, not added to.
            pressKey(Qt::Key_A, Qt::ControlModifier);
            typeText(path);
            pressKey(Qt::Key_Return);
        } else if (++*tries < 50) {
            return;
        }
        poll->deleteLater();
        poll->stop();
    });
    poll->start(100);
}

// The insurer's health-services list, loaded from its workbook in the catalogue's price
// list window ("قيمت", then "بروزرساني خدمات درماني", then "انتقال قيمت"), and back to the
// catalogue.
void loadHealthServicesList(ProgramRun &run, QWidget *catalogue)
{
    QVERIFY(run.check(clickReaches(control(catalogue, QStringLiteral("Button27"))),
                      QStringLiteral("the catalogue's price list button is out of reach")));
    QWidget *prices = topWindow("TForm91");
    QVERIFY(run.activate(prices, QStringLiteral("the price list window does not open")));
    QVERIFY(clickReaches(control(prices, QStringLiteral("Button5"))));
    QWidget *services = topWindow("TForm124");
    QVERIFY(run.activate(services, QStringLiteral("the health-services list does not open")));
    told(run);
    answerFileChooser(sourceFile(QStringLiteral("tests/journey/fixtures/health_services.xls")));
    QVERIFY(clickReaches(control(services, QStringLiteral("Button2"))));
    const QStringList texts = told(run);
    run.check(texts.size() == 1 && texts.first().contains(u'2'),
              QStringLiteral("loading the workbook does not say how many rows it took: ") + texts.join(u'|'));
    QCOMPARE(rows(services, "DBGrid2"), 2);
    run.step(QStringLiteral("health-services-list"));
    QVERIFY(clickReaches(control(services, QStringLiteral("Button1"))));
    QVERIFY(activateAfterClose(prices));
    QVERIFY(clickReaches(control(prices, QStringLiteral("Button4"))));
    QVERIFY(activateAfterClose(catalogue));
    QVERIFY(catalogue->isEnabled());
}

// In the national code box: the sample's national code and print code, Enter after each,
// and the prescription's two lines fetched.
void fetchSample(QWidget *health)
{
    QVERIFY(typeText(QStringLiteral("0012345678")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(box(health, "Edit70")));
    QVERIFY(typeText(QStringLiteral("123456")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFor([] { QWidget *wait = topWindow("TForm151"); return !wait || wait->isHidden(); }));
    QTRY_COMPARE(rows(health, "DBGrid1"), 2);
}

// The health-insurance window's start-up has run to its end.
bool startedUp(QWidget *health)
{
    auto *timer = health->findChild<QTimer *>(QStringLiteral("Timer1"));
    return waitFor([&] { return timer && !timer->isActive() && control(health, QStringLiteral("Panel17"))->isHidden(); });
}

void runFreshHealthInsurance(Engine engine)
{
    QTemporaryDir pdfs;
    // No PDF viewer on this desktop.
    QList<QUrl> opened;
    setShellOpener([&](const QUrl &url) {
        opened << url;
        return false;
    });
    const auto restore = qScopeGuard([] { setShellOpener({}); });
    const auto started = startAsFirstManager(engine,
                                             engine == Engine::SQLite ? QStringLiteral("fresh-health-insurance")
                                                                      : QStringLiteral("fresh-health-insurance-pg"),
                                             {{QString::fromLatin1(health_insurance::keys::DataFile),
                                               sourceFile(QStringLiteral("platform/health_insurance_sample.json"))},
                                              {QString::fromLatin1(health_insurance::keys::PdfFolder), pdfs.path()},
                                              {QStringLiteral("security/hiddenSettingsCode"), InstallationCode}});
    if (!started)
        return;
    ProgramRun &run = *started;

    // The catalogue: the prescription's first drug under its generic code, the second
    // entered without one.
    QVERIFY(pressKey(Qt::Key_F10));
    QWidget *catalogue = topWindow("TForm2");
    QVERIFY(run.activate(catalogue, QStringLiteral("the catalogue does not open with F10")));
    enterDrug(run, Acetaminophen, QStringLiteral("10234"));
    enterDrug(run, Amoxicillin, QString());
    if (QTest::currentTestFailed())
        return;
    loadHealthServicesList(run, catalogue);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(pressKey(Qt::Key_F9));
    QVERIFY(activateAfterClose(topWindow("TForm1")));

    // The dispensing window and the quick code "77": the window says, once, what it lacks.
    told(run);
    QVERIFY(pressKey(Qt::Key_F1));
    QWidget *dispensing = topWindow("TForm29");
    QVERIFY(run.activate(dispensing, QStringLiteral("the dispensing window does not open with F1")));
    QVERIFY(clickAndType(control(dispensing, QStringLiteral("Edit214")), QStringLiteral("77")));
    QVERIFY(pressKey(Qt::Key_Return));
    QWidget *health = topWindow("TForm131");
    QVERIFY(run.activate(health, QStringLiteral("the health-insurance window does not open with \"77\"")));
    QVERIFY(startedUp(health));
    QStringList texts = told(run);
    run.check(texts.size() == 1, QStringLiteral("a fresh window says more or less than once what it lacks: ") + texts.join(u'|'));
    run.check(!texts.isEmpty() && texts.first().contains(QStringLiteral(u"کاربر توکن")) && texts.first().contains(QStringLiteral(u"مشخصات")),
              QStringLiteral("the first message does not say what is missing and how to set it"));
    run.step(QStringLiteral("settings-missing"));

    // "مشخصات", the installation's code, and the account of the sample.
    QVERIFY(clickReaches(control(health, QStringLiteral("SettingsButton"))));
    QVERIFY(waitFocus(control(health, QStringLiteral("Edit35"))));
    QVERIFY(typeText(InstallationCode));
    QVERIFY(pressKey(Qt::Key_Return));
    JOURNEY_REACH(run, control(health, QStringLiteral("Edit2")), QStringLiteral("the token's terminal box is out of reach"));
    for (const auto &[name, text] : {std::pair{"Edit2", "1"}, {"Edit3", "pharmacy"}, {"Edit34", "pass"}, {"Edit6", "pharmacy"},
                                     {"Edit7", "pass"}}) {
        QLineEdit *b = box(health, name);
        QVERIFY(b);
        run.check(!b->isReadOnly(), QStringLiteral("the access code leaves %1 closed").arg(QLatin1String(name)));
        QVERIFY(clickAndType(b, QString::fromLatin1(text)));
    }
    run.step(QStringLiteral("settings-entered"));
    QVERIFY(clickReaches(control(health, QStringLiteral("SettingsBackButton"))));
    QVERIFY(startedUp(health));
    QVERIFY(run.check(waitFocus(box(health, "Edit27")), QStringLiteral("the window does not connect once its settings are there")));
    texts = told(run);
    QVERIFY2(texts.isEmpty(), qPrintable(texts.join(u'|')));
    run.step(QStringLiteral("connected"));

    // The sample prescription by its print code.
    fetchSample(health);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(box(health, "Edit28")->text(), QStringLiteral("1403/02/15"));
    run.step(QStringLiteral("fetched"));

    // F5 checks the lines, F1 registers them, F1 again hands them over.
    QVERIFY(pressKey(Qt::Key_F5));
    QVERIFY(waitFor([&] { return !box(health, "DBEdit9")->text().isEmpty(); }, 30000));
    run.step(QStringLiteral("checked"));
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_VERIFY(control(health, QStringLiteral("Panel6"))->isVisible());
    run.step(QStringLiteral("registered"));
    told(run);
    QVERIFY(pressKey(Qt::Key_F1));
    // The drug the catalogue has no item of its generic code is named, with how to pick one.
    QVERIFY(waitFor([&] { return !health->isVisible(); }));
    texts = told(run);
    run.check(texts.size() == 1 && texts.first().contains(Amoxicillin) && !texts.first().contains(Acetaminophen),
              QStringLiteral("the hand-off does not name the drug no item matches: ") + texts.join(u'|'));
    QVERIFY(run.activate(dispensing, QStringLiteral("the dispensing window does not come back after the hand-off")));
    settle(500);
    QCOMPARE(box(dispensing, "Edit47")->text(), QStringLiteral(u"خدمات درماني-سايراقشار"));
    QCOMPARE(rows(dispensing, "DBGrid27"), 2);
    run.step(QStringLiteral("handed-off"));
    told(run);
    settle(1000);
    run.step(QStringLiteral("header-walk"));
    doctorLinesAndSave(run, dispensing, QStringLiteral(u"رضا کريمي"), Amoxicillin, FirstRowBy::ChooseButton,
                       FirstRowQuestion::ChargeInsured);
    if (QTest::currentTestFailed())
        return;
    // The sale is the insured one, and the organisation pays what the registration said:
    // 21000 for the drug the catalogue holds; the one picked by its name is not insured.
    const auto saved = [](const char *sql) { return db::scalar(QString::fromUtf8(sql)).toString(); };
    run.check(saved("SELECT \"NOEFRO\" FROM \"C2\" WHERE \"NUMFA\" = 1") == QStringLiteral(u"خدمات درماني-سايراقشار"),
              QStringLiteral("the handed-over sale is not saved under the insurer's plan"));
    run.check(saved("SELECT \"SAHMSA\" FROM \"C2\" WHERE \"NUMFA\" = 1") == QStringLiteral("21000"),
              QStringLiteral("the sale's organisation share is not the registered 21000: ")
                  + saved("SELECT \"SAHMSA\" FROM \"C2\" WHERE \"NUMFA\" = 1"));
    run.check(saved("SELECT \"SAHMSA\" FROM \"C22\" WHERE \"NUMFA\" = 1 AND \"NAME1\" LIKE 'ACETAMINOPHEN%'")
                  == QStringLiteral("21000"),
              QStringLiteral("the handed drug's line does not carry the registered share"));

    // Back in the health-insurance window: a new session starts empty, and the list of
    // delivered prescriptions finds the registered one with its PDF.
    // The quick code box still holds the sale's code: it is typed over.
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Edit214"))));
    QVERIFY(typeOver(QStringLiteral("77")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(run.activate(health, QStringLiteral("the health-insurance window does not open again with \"77\"")));
    QVERIFY(startedUp(health));
    run.check(rows(health, "DBGrid1") == 0, QStringLiteral("the new session shows the last prescription's lines"));
    for (const char *total : {"DBEdit9", "DBEdit10", "DBEdit1", "Edit42"})
        run.check(box(health, total) && box(health, total)->text().isEmpty(),
                  QStringLiteral("the new session shows the last prescription's total in %1").arg(QLatin1String(total)));
    texts = told(run);
    run.check(texts.isEmpty(), QStringLiteral("the connected window says something at start-up: ") + texts.join(u'|'));
    JOURNEY_REACH(run, control(health, QStringLiteral("Button20")), QStringLiteral("\"ليست نسخ\" is out of reach"));
    QVERIFY(clickReaches(control(health, QStringLiteral("Button20"))));
    QVERIFY(waitFocus(box(health, "Edit50")));
    QVERIFY(typeOver(QStringLiteral("1403/01/01")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(box(health, "Edit49")));
    QVERIFY(typeOver(QStringLiteral("1403/12/29")));
    JOURNEY_REACH(run, control(health, QStringLiteral("Button52")), QStringLiteral("the list's fetch is out of reach"));
    QVERIFY(clickReaches(control(health, QStringLiteral("Button52"))));
    QVERIFY(waitFor([&] { return rows(health, "DBGrid5") > 0; }));
    texts = told(run);
    run.check(texts.isEmpty(), QStringLiteral("the list's fetch says something: ") + texts.join(u'|'));
    run.step(QStringLiteral("delivered-list"));
    QVERIFY(clickGridRow(qobject_cast<QAbstractItemView *>(control(health, QStringLiteral("DBGrid5"))), 0));
    QVERIFY(clickReaches(control(health, QStringLiteral("Button54"))));
    texts = told(run);
    const QString pdf = QDir(pdfs.path()).filePath(QStringLiteral("DLV-123456.pdf"));
    run.check(QFileInfo::exists(pdf), QStringLiteral("the delivered prescription's PDF is not written"));
    {
        // The file is the service's print as it sent it.
        QFile written(pdf);
        run.check(written.open(QIODevice::ReadOnly) && written.readAll().startsWith("%PDF-1.4"),
                  QStringLiteral("the delivered prescription's PDF is not the service's print"));
    }
    run.check(texts.size() == 1 && texts.first().contains(QStringLiteral("DLV-123456.pdf")),
              QStringLiteral("without a viewer the print does not say where the PDF is: ") + texts.join(u'|'));
    run.step(QStringLiteral("delivered-pdf"));
    QVERIFY(clickReaches(control(health, QStringLiteral("Button38"))));
    settle(300);

    // The portal panel (F7) of a fetched prescription keeps the window inside the screen;
    // its F9 leaves the window.
    QVERIFY(clickReaches(box(health, "Edit27")));
    fetchSample(health);
    if (QTest::currentTestFailed())
        return;
    told(run);
    const QRect before = health->geometry();
    QVERIFY(pressKey(Qt::Key_F7));
    QTRY_VERIFY(control(health, QStringLiteral("Panel2"))->isVisible());
    settle(300);
    run.check(health->geometry().size() == before.size()
                  && health->frameGeometry().height() <= health->screen()->availableGeometry().height(),
              QStringLiteral("the portal panel makes the window grow: %1x%2")
                  .arg(health->frameGeometry().width())
                  .arg(health->frameGeometry().height()));
    run.step(QStringLiteral("portal"));
    QVERIFY(pressKey(Qt::Key_F9));
    QVERIFY(waitFor([&] { return !health->isVisible(); }));
    QVERIFY(run.activate(dispensing, QStringLiteral("F9 of the portal panel does not lead back to the dispensing window")));
    told(run);
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class FreshHealthInsuranceJourney : public QObject
{
    Q_OBJECT
private slots:
    void fromAFreshDatabaseToASavedSale() { runFreshHealthInsurance(Engine::SQLite); }
};

class FreshHealthInsuranceJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void fromAFreshDatabaseToASavedSale()
    {
        if (!journeyPostgresNamed())
            return;
        runFreshHealthInsurance(Engine::PostgreSQL);
    }
};

TARVAN_TEST(FreshHealthInsuranceJourney)
TARVAN_TEST(FreshHealthInsuranceJourneyPostgres)

} // namespace fresh_health_insurance_journey_test
} // namespace

#include "fresh_health_insurance_journey_test.moc"
