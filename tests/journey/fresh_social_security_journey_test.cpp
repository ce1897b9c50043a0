// SPDX-License-Identifier: GPL-3.0-or-later
// A new pharmacy's first social-security prescription, from a fresh database through the
// windows alone. The installation names the service's data file and its own hidden-settings
// code in its settings file, as the README says; the rest a person does: one of the
// prescription's drugs in the catalogue (F10) under the service's drug code, the
// social-security window opened with the quick code "99" (which says what its token
// lacks), the account entered with that code and "توکن", the sample's tracking code
// fetched, registered (F1, whose warnings are shown as warnings, then F4) and handed back,
// the drug the catalogue does not know picked by its name, and the sale saved.
#include "db/database.h"
#include "handed_over_sale_steps.h"
#include "journey_support.h"
#include "platform/social_security_service.h"
#include "social_security_journey_support.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace fresh_social_security_journey_test {

using namespace tarvan;
using namespace tarvan::test;

const QString InstallationCode = QStringLiteral("73915824");
// The sample patient's national code (a valid one: the dispensing window checks it).
const QString NationalCode = QStringLiteral("0012345679");
const QString Amoxicillin = QStringLiteral("AMOXICILLIN 500MG CAP");
const QString Zinc = QStringLiteral("ZINC 50MG TAB");

void runFreshSocialSecurity(Engine engine)
{
    const auto started = startAsFirstManager(engine,
                                             engine == Engine::SQLite ? QStringLiteral("fresh-social-security")
                                                                      : QStringLiteral("fresh-social-security-pg"),
                                             {{QString::fromLatin1(social_security::keys::DataFile),
                                               sourceFile(QStringLiteral("platform/social_security_sample.json"))},
                                              {QStringLiteral("security/hiddenSettingsCode"), InstallationCode}});
    if (!started)
        return;
    ProgramRun &run = *started;

    QVERIFY(pressKey(Qt::Key_F10));
    QWidget *catalogue = topWindow("TForm2");
    QVERIFY(run.activate(catalogue, QStringLiteral("the catalogue does not open with F10")));
    QVERIFY(typeCatalogueItem(catalogue, Amoxicillin));
    QVERIFY(clickAndType(control(catalogue, QStringLiteral("MaskEdit3")), QStringLiteral("12345")));
    QVERIFY(chooseInComboBox(catalogue->findChild<QComboBox *>(QStringLiteral("ComboBox2")), QStringLiteral("-")));
    QVERIFY(pressKey(Qt::Key_F1));
    settle(300);
    QVERIFY(typeCatalogueItem(catalogue, Zinc));
    QVERIFY(chooseInComboBox(catalogue->findChild<QComboBox *>(QStringLiteral("ComboBox2")), QStringLiteral("-")));
    QVERIFY(pressKey(Qt::Key_F1));
    settle(300);
    run.step(QStringLiteral("catalogue"));
    QVERIFY(pressKey(Qt::Key_F9));
    QVERIFY(activateAfterClose(topWindow("TForm1")));

    told(run);
    QVERIFY(pressKey(Qt::Key_F1));
    QWidget *dispensing = topWindow("TForm29");
    QVERIFY(run.activate(dispensing, QStringLiteral("the dispensing window does not open with F1")));
    QVERIFY(clickAndType(control(dispensing, QStringLiteral("Edit214")), QStringLiteral("99")));
    QVERIFY(pressKey(Qt::Key_Return));
    QWidget *social = topWindow("TForm148");
    QVERIFY(social);
    QVERIFY(socialStartUpDone(social));
    QVERIFY(run.activate(social, QStringLiteral("the social-security window is not activated")));
    // The window says, once, what its token lacks and where it is entered.
    QStringList texts = told(run);
    run.check(texts.size() == 1 && texts.first().contains(QStringLiteral(u"مشخصات")),
              QStringLiteral("a fresh window does not say once what its token lacks: ") + texts.join(u'|'));
    run.step(QStringLiteral("opened"));

    // "مشخصات": every box of the credentials lies in sight, the password's too.
    QVERIFY(clickReaches(control(social, QStringLiteral("Button3"))));
    QTRY_VERIFY(control(social, QStringLiteral("Panel1"))->isVisible());
    settle(300);
    for (const char *name : {"Edit1", "E_username", "E_Password", "E_SoftwareClientID", "E_SoftwareClientSecret", "Button2"})
        JOURNEY_REACH(run, control(social, QLatin1String(name)),
                      QStringLiteral("%1 of the credentials is out of sight").arg(QLatin1String(name)));
    run.step(QStringLiteral("credentials"));

    // A wrong access code is told and leaves the boxes closed; the installation's opens them.
    QVERIFY(clickAndType(control(social, QStringLiteral("Edit1")), QStringLiteral("1234")));
    QVERIFY(pressKey(Qt::Key_Return));
    texts = told(run);
    run.check(texts.size() == 1, QStringLiteral("a wrong access code is not told: ") + texts.join(u'|'));
    run.check(box(social, "E_username")->isReadOnly(), QStringLiteral("a wrong access code opens the credentials"));
    // A wrong code holds the next try back for a moment.
    settle(1500);
    QVERIFY(waitActive(social));
    QVERIFY(clickAndType(control(social, QStringLiteral("Edit1")), QString()));
    QVERIFY(typeOver(InstallationCode));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(run.check(waitFocus(box(social, "E_username")), QStringLiteral("the access code does not lead to the user name")));
    for (const auto &[name, text] : {std::pair{"E_username", "pharmacy"}, {"E_Password", "pass"}}) {
        QLineEdit *b = box(social, name);
        run.check(!b->isReadOnly(), QStringLiteral("the access code leaves %1 closed").arg(QLatin1String(name)));
        QVERIFY(clickAndType(b, QString::fromLatin1(text)));
    }
    run.step(QStringLiteral("credentials-entered"));
    QVERIFY(clickReaches(control(social, QStringLiteral("Button2"))));
    QTRY_VERIFY(control(social, QStringLiteral("Panel1"))->isHidden());
    run.check(told(run).isEmpty(), QStringLiteral("saving the credentials says something"));

    // "توکن" now fetches the token, and says so.
    QVERIFY(clickReaches(control(social, QStringLiteral("Button1"))));
    texts = told(run);
    run.check(texts.size() == 1 && texts.first().contains(QStringLiteral(u"توکن تامين اجتماعي گرفته شد")),
              QStringLiteral("the token is refused with the entered account, or taken without a word: ")
                  + texts.join(u'|'));

    // The sample's national code and tracking code fetch its two lines.
    QVERIFY(clickAndType(box(social, "Edit2"), NationalCode));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(box(social, "Edit24")));
    QVERIFY(typeText(QStringLiteral("123456")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(run.check(waitFor([&] { return rows(social, "DBGrid1") == 2; }),
                      QStringLiteral("the sample's lines are not fetched: ") + told(run).join(u'|')));
    texts = told(run);
    run.check(texts.isEmpty(), QStringLiteral("the fetch says something: ") + texts.join(u'|'));
    run.step(QStringLiteral("fetched"));

    // F1: the service's warnings are shown as warnings, with no empty error line.
    QVERIFY(waitActive(social));
    QVERIFY(pressKey(Qt::Key_F1));
    QVERIFY(waitFor([&] { return !run.messages().texts().isEmpty(); }));
    texts = told(run);
    run.check(texts.size() == 1 && texts.first().contains(QStringLiteral(u"تجويز ماهانه"))
                  && !texts.first().contains(QStringLiteral(u"ارور:")),
              QStringLiteral("the registration's warnings are not shown as warnings: ") + texts.join(u'|'));
    run.step(QStringLiteral("warnings"));

    // F4 registers despite the warnings; the result panel waits on its hand-back button.
    QVERIFY(waitActive(social));
    QVERIFY(pressKey(Qt::Key_F4));
    QVERIFY(run.check(waitFor([&] { return control(social, QStringLiteral("Panel10"))->isVisible(); }),
                      QStringLiteral("F4 does not register: ") + told(run).join(u'|')));
    QCOMPARE(box(social, "E_RequestId")->text(), QStringLiteral("R-9000123"));
    JOURNEY_REACH(run, control(social, QStringLiteral("Button43")), QStringLiteral("the hand-back button is out of reach"));
    told(run);
    run.step(QStringLiteral("registered"));

    // "انتقال به تاروان": the drug the catalogue has no item for is named, with how to pick it.
    QVERIFY(clickReaches(control(social, QStringLiteral("Button43"))));
    QVERIFY(waitFor([&] { return !social->isVisible(); }));
    texts = told(run);
    run.check(texts.size() == 1 && texts.first().contains(Zinc) && !texts.first().contains(Amoxicillin),
              QStringLiteral("the hand-back does not name the drug no item matches: ") + texts.join(u'|'));
    QVERIFY(run.activate(dispensing, QStringLiteral("the dispensing window does not come back after the hand-back")));
    settle(800);
    run.step(QStringLiteral("handed-back"));
    QCOMPARE(box(dispensing, "Edit47")->text(), QStringLiteral(u"تامين اجتماعي-بيماران عادي"));
    QCOMPARE(rows(dispensing, "DBGrid27"), 2);
    told(run);
    settle(1000);
    run.step(QStringLiteral("header-walk"));
    // The walk waits in the national code the hand-back filled; Enter takes it.
    QVERIFY(run.check(waitFocus(control(dispensing, QStringLiteral("MaskEdit18"))),
                      QStringLiteral("the header walk does not stop at the handed-back national code")));
    QVERIFY(pressKey(Qt::Key_Return));
    doctorLinesAndSave(run, dispensing, QStringLiteral(u"رضا کريمي"), Zinc);
    if (QTest::currentTestFailed())
        return;

    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class FreshSocialSecurityJourney : public QObject
{
    Q_OBJECT
private slots:
    void fromAFreshDatabaseToASavedSale() { runFreshSocialSecurity(Engine::SQLite); }
};

class FreshSocialSecurityJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void fromAFreshDatabaseToASavedSale()
    {
        if (!journeyPostgresNamed())
            return;
        runFreshSocialSecurity(Engine::PostgreSQL);
    }
};

TARVAN_TEST(FreshSocialSecurityJourney)
TARVAN_TEST(FreshSocialSecurityJourneyPostgres)

} // namespace fresh_social_security_journey_test
} // namespace

#include "fresh_social_security_journey_test.moc"
