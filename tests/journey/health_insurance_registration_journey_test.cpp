// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the health-insurance road from the program's start: F1, the quick code "77",
// the sample prescription fetched by its print code and checked ("F5"), registered by F1,
// the result panel's "ادامه"; then "ليست نسخ" with its fetch, the registered prescription
// viewed into the lines, its PDF opened from the list through the desktop, and the list
// closed; last a paper registration the service refuses, which says so in Persian and hands
// nothing over. The stand-in answers from the repository's sample file.
#include "db/database.h"
#include "health_insurance_journey_steps.h"
#include "journey_support.h"
#include "platform/health_insurance_service.h"
#include "platform/settings.h"
#include "platform/shell_open.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_insurance_registration_journey_test {

using namespace tarvan;
using namespace tarvan::test;

QString text(QWidget *window, const char *name)
{
    auto *box = qobject_cast<QLineEdit *>(control(window, QString::fromLatin1(name)));
    return box ? box->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

int lineCount()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"CINTERNET\"")).toInt();
}

void runRegistrationJourney(Engine engine)
{
    const QString name = engine == Engine::SQLite ? QStringLiteral("sqlite") : QStringLiteral("postgresql");
    const auto started = startAsFirstManager(engine, QStringLiteral("health-registration-") + name);
    if (!started)
        return;
    ProgramRun &run = *started;
    run.messages().takeTexts(); // the sign-in's own question
    useHealthInsuranceSample();
    QTemporaryDir pdfRoot;
    const QString pdfFolder = pdfRoot.filePath(QStringLiteral("pdf"));
    Settings::setValue(QString::fromLatin1(health_insurance::keys::PdfFolder), pdfFolder);
    QList<QUrl> opened;
    setShellOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    const auto restore = qScopeGuard([] {
        setShellOpener({});
        Settings::setValue(QString::fromLatin1(health_insurance::keys::PdfFolder), QString());
    });

    QWidget *health = nullptr;
    QAbstractItemView *grid = nullptr;
    openWithSamplePrescription(run, health, grid);
    if (!grid)
        return;
    QVERIFY(clickRow(grid, 0));
    QVERIFY(pressKey(Qt::Key_F5));
    QTRY_COMPARE(text(health, "DBEdit9"), QStringLiteral("30000"));
    QVERIFY(waitActive(health));
    // The sample's second line has no IRC: the check says it passed that line over.
    const QStringList checked = run.messages().takeTexts();
    QCOMPARE(checked.size(), 1);
    QVERIFY2(checked.first().contains(QStringLiteral("AMOXICILLIN")) && checked.first().contains(QStringLiteral("IRC")),
             qPrintable(checked.first()));

    // F1 registers the checked prescription; the result panel shows the answer.
    QVERIFY(pressKey(Qt::Key_F1));
    QWidget *result = control(health, QStringLiteral("Panel6"));
    QTRY_VERIFY(result->isVisible());
    QCOMPARE(text(health, "Edit69"), QStringLiteral("4711"));
    QCOMPARE(text(health, "Edit48"), QStringLiteral("DLV-123456"));
    QCOMPARE(text(health, "Edit26"), QStringLiteral("123456"));
    QVERIFY(run.check(onScreen(result), QStringLiteral("the result panel falls off the screen")));
    run.step(QStringLiteral("registered"));
    QVERIFY(clickReaches(control(health, QStringLiteral("ContinueButton"))));
    QTRY_VERIFY(result->isHidden());

    // The delivered list: fetched, the registered prescription viewed, then its PDF.
    QWidget *list = control(health, QStringLiteral("Panel14"));
    QWidget *listGrid = control(health, QStringLiteral("DBGrid5"));
    const auto fetchList = [&] {
        QVERIFY(clickReaches(control(health, QStringLiteral("Button20"))));
        QTRY_VERIFY(list->isVisible());
        QVERIFY(waitFocus(control(health, QStringLiteral("Edit50"))));
        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(typeText(QStringLiteral("14030101")));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(waitFocus(control(health, QStringLiteral("Edit49"))));
        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(typeText(QStringLiteral("14031229")));
        QVERIFY(clickReaches(control(health, QStringLiteral("Button52"))));
        QTRY_COMPARE(qobject_cast<QAbstractItemView *>(listGrid)->model()->rowCount(), 2);
        QVERIFY(waitActive(health));
    };
    fetchList();
    QVERIFY(run.check(onScreen(list), QStringLiteral("the list of delivered prescriptions falls off the screen")));
    run.step(QStringLiteral("list"));
    QVERIFY(clickRow(qobject_cast<QAbstractItemView *>(listGrid), 0));
    QVERIFY(clickReaches(control(health, QStringLiteral("Button58"))));
    QTRY_VERIFY(list->isHidden());
    QTRY_COMPARE(grid->model()->rowCount(), 1);
    QVERIFY(control(health, QStringLiteral("Button44"))->isVisible());
    QVERIFY(control(health, QStringLiteral("Button56"))->isHidden());
    QCOMPARE(text(health, "Edit27"), QStringLiteral("0012345678"));
    run.step(QStringLiteral("viewed"));

    fetchList();
    QVERIFY(clickRow(qobject_cast<QAbstractItemView *>(listGrid), 0));
    QVERIFY(clickReaches(control(health, QStringLiteral("Button54"))));
    QTRY_COMPARE(opened.size(), 1);
    QCOMPARE(opened.first(), QUrl::fromLocalFile(QDir(pdfFolder).filePath(QStringLiteral("DLV-123456.pdf"))));
    QVERIFY(waitActive(health));
    QCOMPARE(run.messages().takeTexts(), QStringList());
    run.step(QStringLiteral("pdf"));
    // Closing the list after the view empties the lines it wrote.
    QVERIFY(clickReaches(control(health, QStringLiteral("Button38"))));
    QTRY_VERIFY(list->isHidden());
    QCOMPARE(lineCount(), 0);

    // The paper road the view left: a Samad code the service does not know is refused, in
    // Persian, with no result panel; F1 then hands nothing over.
    QVERIFY(waitActive(health));
    QVERIFY(pressKey(Qt::Key_F1));
    QStringList told;
    QTRY_VERIFY(!(told += run.messages().takeTexts()).isEmpty());
    QCOMPARE(told, QStringList{QStringLiteral(u"کد سماد نسخه نامعتبر است")});
    QVERIFY(result->isHidden());
    QVERIFY(health->isVisible());
    QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"PADRES\"")).toInt(), 0);
    QVERIFY(waitActive(health));
    run.step(QStringLiteral("refused"));

    const QStringList offences = run.offences();
    QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
}

class HealthInsuranceRegistrationJourney : public QObject
{
    Q_OBJECT
private slots:
    void registerViewAndPrint() { runRegistrationJourney(Engine::SQLite); }
};

class HealthInsuranceRegistrationJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void registerViewAndPrint()
    {
        if (!journeyPostgresNamed())
            return;
        runRegistrationJourney(Engine::PostgreSQL);
    }
};

TARVAN_TEST(HealthInsuranceRegistrationJourney)
TARVAN_TEST(HealthInsuranceRegistrationJourneyPostgres)

} // namespace health_insurance_registration_journey_test
} // namespace

#include "health_insurance_registration_journey_test.moc"
