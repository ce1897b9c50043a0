// SPDX-License-Identifier: GPL-3.0-or-later
// The health-insurance line checks from the program's start: F1, the quick code "77", the
// sample prescription fetched by its print code, then the paper rules and price checks of
// the developer panel, "F3 جستجو" and its panel, the electronic "F5 start" loop and the
// totals; then two bad answers of the service (a price that is no number, a refused line
// check) that leave the line as it was and say so in Persian. The stand-in answers from the
// repository's sample file, as an installation that names it would.
#include "db/database.h"
#include "health_insurance_journey_steps.h"
#include "journey_support.h"
#include "platform/health_insurance_service.h"
#include "platform/settings.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_insurance_checks_journey_test {

using namespace tarvan;
using namespace tarvan::test;

QVariant firstLine(const char *column)
{
    return db::scalar(QStringLiteral("SELECT \"%1\" FROM \"CINTERNET\" WHERE \"a2\" = '6260012345678'")
                          .arg(QLatin1String(column)));
}

// The sample's answers with the line check's answer replaced, as a data file of `dir`.
QString dataFileWithLineCheck(const QTemporaryDir &dir, const char *name, const QJsonArray &answers)
{
    QFile sample(sourceFile(QStringLiteral("platform/health_insurance_sample.json")));
    if (!sample.open(QIODevice::ReadOnly))
        return {};
    QJsonObject data = QJsonDocument::fromJson(sample.readAll()).object();
    data.insert(QStringLiteral("CheckSubscriptionDeliver"), answers);
    const QString path = dir.filePath(QLatin1String(name));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(QJsonDocument(data).toJson());
    return path;
}

void runChecksJourney(Engine engine)
{
    const QString name = engine == Engine::SQLite ? QStringLiteral("sqlite") : QStringLiteral("postgresql");
    const auto started = startAsFirstManager(engine, QStringLiteral("health-checks-") + name);
    if (!started)
        return;
    ProgramRun &run = *started;
    run.messages().takeTexts(); // the sign-in's own question
    useHealthInsuranceSample();

    QWidget *health = nullptr;
    QAbstractItemView *grid = nullptr;
    openWithSamplePrescription(run, health, grid);
    if (!grid)
        return;
    run.step(QStringLiteral("fetched"));

    // The paper rules check and price check of the first line, from the developer panel.
    QVERIFY(clickRow(grid, 0));
    QVERIFY(pressKey(Qt::Key_F6));
    QTRY_VERIFY(control(health, QStringLiteral("Panel15"))->isVisible());
    QVERIFY(clickReaches(control(health, QStringLiteral("Button33"))));
    QTRY_COMPARE(firstLine("NAME3").toString(), QStringLiteral(u"مجاز به تحويل"));
    QCOMPARE(firstLine("SALE1").toInt(), 1500);
    QVERIFY(waitActive(health));
    QVERIFY(clickReaches(control(health, QStringLiteral("Button29"))));
    QTRY_COMPARE(firstLine("TEDADJAM").toInt(), 1500);
    QVERIFY(waitActive(health));
    run.step(QStringLiteral("paper-checks"));
    QVERIFY(pressKey(Qt::Key_F6));
    QTRY_VERIFY(control(health, QStringLiteral("Panel15"))->isHidden());

    // "F3 جستجو": the search panel with the line's generic code and its products.
    QVERIFY(clickRow(grid, 0));
    QVERIFY(pressKey(Qt::Key_F3));
    QWidget *search = control(health, QStringLiteral("Panel11"));
    QTRY_VERIFY(search->isVisible());
    QVERIFY(waitActive(health));
    QVERIFY(waitFocus(control(health, QStringLiteral("Edit30"))));
    QCOMPARE(qobject_cast<QLineEdit *>(control(health, QStringLiteral("Edit30")))->text(), QStringLiteral("10234"));
    QCOMPARE(qobject_cast<QAbstractItemView *>(control(health, QStringLiteral("DBGrid2")))->model()->rowCount(), 1);
    QVERIFY(run.check(onScreen(search), QStringLiteral("the search panel falls off the screen")));
    run.step(QStringLiteral("search"));
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(search->isHidden());

    // "F5 start": the line with an IRC is checked, the one without is passed over, and the
    // totals follow.
    QVERIFY(clickRow(grid, 0));
    QVERIFY(pressKey(Qt::Key_F5));
    QTRY_COMPARE(qobject_cast<QLineEdit *>(control(health, QStringLiteral("DBEdit9")))->text(), QStringLiteral("30000"));
    QCOMPARE(firstLine("a10").toString(), QStringLiteral("CHK-1001-D"));
    QCOMPARE(firstLine("a9").toInt(), 21000);
    QVERIFY(waitActive(health));
    run.step(QStringLiteral("checked"));
    // The line passed over is named, with why.
    const QStringList said = run.messages().takeTexts();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains(QStringLiteral(u"بررسي نشد")) && said.first().contains(QStringLiteral("IRC")),
             qPrintable(said.first()));

    // Bad answers: a price that is no number, then a refusal; Enter re-checks the line.
    QTemporaryDir dir;
    const QVariantList before{firstLine("NAME3"), firstLine("SALE1"), firstLine("a7"), firstLine("a9")};
    const QJsonObject badPrice{
        {QStringLiteral("result"),
         QJsonObject{{QStringLiteral("maxCoveredCount"), 3},
                     {QStringLiteral("priceInfo"),
                      QJsonObject{{QStringLiteral("tariffInfo"), QJsonObject{{QStringLiteral("basePrice"), QStringLiteral("x")}}}}}}}};
    const QJsonObject refusal{{QStringLiteral("error"), QStringLiteral(u"اين دارو در تعهد بيمه نيست")}};
    const QList<std::pair<QJsonObject, QString>> bad{
        {badPrice, health_insurance::service_texts::BadReply + QStringLiteral(u"1 'رديف")},
        {refusal, QStringLiteral(u"اين دارو در تعهد بيمه نيست1 'رديف")}};
    int shot = 0;
    for (const auto &[answer, message] : bad) {
        const QString file = dataFileWithLineCheck(dir, shot ? "refused.json" : "bad-price.json", QJsonArray{answer});
        QVERIFY(!file.isEmpty());
        Settings::setValue(QString::fromLatin1(health_insurance::keys::DataFile), file);
        QVERIFY(clickRow(grid, 0));
        QVERIFY(pressKey(Qt::Key_Return));
        QStringList told;
        QTRY_VERIFY(!(told += run.messages().takeTexts()).isEmpty());
        QCOMPARE(told, QStringList{message});
        QCOMPARE((QVariantList{firstLine("NAME3"), firstLine("SALE1"), firstLine("a7"), firstLine("a9")}), before);
        QVERIFY(waitActive(health));
        run.step(shot++ ? QStringLiteral("refused") : QStringLiteral("bad-price"));
    }
    useHealthInsuranceSample();

    const QStringList offences = run.offences();
    QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
}

class HealthInsuranceChecksJourney : public QObject
{
    Q_OBJECT
private slots:
    void checkTheLinesOfAFetchedPrescription() { runChecksJourney(Engine::SQLite); }
};

class HealthInsuranceChecksJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void checkTheLinesOfAFetchedPrescription()
    {
        if (!journeyPostgresNamed())
            return;
        runChecksJourney(Engine::PostgreSQL);
    }
};

TARVAN_TEST(HealthInsuranceChecksJourney)
TARVAN_TEST(HealthInsuranceChecksJourneyPostgres)

} // namespace health_insurance_checks_journey_test
} // namespace

#include "health_insurance_checks_journey_test.moc"
