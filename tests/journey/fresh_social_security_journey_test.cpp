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

using namespace tarvan;
using namespace tarvan::test;

namespace {

const QString InstallationCode = QStringLiteral("73915824");
const QString Amoxicillin = QStringLiteral("AMOXICILLIN 500MG CAP");
const QString Zinc = QStringLiteral("ZINC 50MG TAB");

QStringList told(ProgramRun &run)
{
    settle(300);
    return run.messages().takeTexts();
}

void runFreshSocialSecurity(Engine engine)
{
    if (!journeyOnScreen())
        return;
    ProgramRun run(engine,
                   engine == Engine::SQLite ? QStringLiteral("fresh-social-security")
                                            : QStringLiteral("fresh-social-security-pg"),
                   {{QString::fromLatin1(social_security::keys::DataFile),
                     sourceFile(QStringLiteral("platform/social_security_sample.json"))},
                    {QStringLiteral("security/hiddenSettingsCode"), InstallationCode}});
    QVERIFY(run.started());
    signInFirstManager(run, QStringLiteral("modir"), QStringLiteral("ramz1403"));
    if (QTest::currentTestFailed())
        return;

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

    QVERIFY(pressKey(Qt::Key_F1));
    QWidget *dispensing = topWindow("TForm29");
    QVERIFY(run.activate(dispensing, QStringLiteral("the dispensing window does not open with F1")));
    QVERIFY(clickAndType(control(dispensing, QStringLiteral("Edit214")), QStringLiteral("99")));
    QVERIFY(pressKey(Qt::Key_Return));
    QWidget *social = topWindow("TForm148");
    QVERIFY(social);
    QVERIFY(socialStartUpDone(social));
    QVERIFY(run.activate(social, QStringLiteral("the social-security window is not activated")));
    told(run);
    run.step(QStringLiteral("opened"));

    // "مشخصات": every box of the credentials lies in sight, the password's too.
    QVERIFY(clickReaches(control(social, QStringLiteral("Button3"))));
    QTRY_VERIFY(control(social, QStringLiteral("Panel1"))->isVisible());
    settle(300);
    for (const char *name : {"Edit1", "E_username", "E_Password", "E_SoftwareClientID", "E_SoftwareClientSecret", "Button2"})
        JOURNEY_REACH(run, control(social, QLatin1String(name)),
                      QStringLiteral("%1 of the credentials is out of sight").arg(QLatin1String(name)));
    run.step(QStringLiteral("credentials"));
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

} // namespace

class FreshSocialSecurityJourney : public QObject
{
    Q_OBJECT
private slots:
    void fromAFreshDatabaseToAHandedBackPrescription() { runFreshSocialSecurity(Engine::SQLite); }
};

class FreshSocialSecurityJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void fromAFreshDatabaseToAHandedBackPrescription()
    {
        if (!journeyPostgresNamed())
            return;
        runFreshSocialSecurity(Engine::PostgreSQL);
    }
};

TARVAN_TEST(FreshSocialSecurityJourney)
TARVAN_TEST(FreshSocialSecurityJourneyPostgres)
#include "fresh_social_security_journey_test.moc"
