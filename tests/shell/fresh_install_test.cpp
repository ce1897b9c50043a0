// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh install, before anyone has entered the fee settings: registering a line must work
// for every kind of sale, with no technical fee.
#include "db/database.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "dispensing/prescription_totals.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace fresh_install_test {

using namespace tarvan;
using namespace tarvan::dispensing;

class FreshInstallTest : public QObject
{
    Q_OBJECT
private slots:
    void lineTotalsNeedNoSettings_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("saleType");
        QTest::addColumn<QString>("payer");
        QTest::addColumn<QString>("pharmacyKind");
        QTest::addColumn<bool>("night");
        const QList<QString> engines = test::DbFixture::postgresAvailable()
                                           ? QList<QString>{QStringLiteral("sqlite"), QStringLiteral("pg")}
                                           : QList<QString>{QStringLiteral("sqlite")};
        for (const QString &engine : engines) {
            const QByteArray e = engine.toLatin1();
            QTest::newRow(e + " cash") << engine << QStringLiteral("نسخه آزاد") << QString() << QString() << false;
            QTest::newRow(e + " otc at night") << engine << QStringLiteral("OTC") << QString()
                                               << QStringLiteral("شبانه روزي") << true;
            QTest::newRow(e + " insured pays fee") << engine << QStringLiteral("plan") << QStringLiteral("بيمه شده")
                                                   << QStringLiteral("عادي") << false;
            QTest::newRow(e + " organisation pays fee") << engine << QStringLiteral("plan") << QStringLiteral("سازمان")
                                                        << QString() << false;
            QTest::newRow(e + " shared fee") << engine << QStringLiteral("plan") << QStringLiteral("مشترک")
                                             << QString() << false;
        }
    }
    void lineTotalsNeedNoSettings()
    {
        QFETCH(QString, engine);
        QFETCH(QString, saleType);
        QFETCH(QString, payer);
        QFETCH(QString, pharmacyKind);
        QFETCH(bool, night);
        test::DbFixture db(engine == QLatin1String("pg") ? test::Engine::PostgreSQL : test::Engine::SQLite);
        const QString me = QStringLiteral("F N");
        db::exec(QStringLiteral("INSERT INTO \"C\" (\"OPRATO\", \"RADEF\", \"SALTOT\", \"SAHMSA\", \"SAHMBE\", \"AKHTEL\", "
                                "\"SATOTM\", \"GROHKA\") VALUES (?, 1, 98600, 0, 0, 0, 0, ?)"),
                 {me, QStringLiteral("دارو")});
        if (!payer.isEmpty())
            test::addPlan({.name = saleType, .organisationShare = 70, .insuredShare = 30, .feePayer = payer});

        for (const char *mode : {"0", "1"}) {
            db::exec(QStringLiteral("UPDATE \"BARCOD1\" SET \"B39\" = ?"), {QString::fromLatin1(mode)});
            TotalsRequest request;
            request.caller = TotalsCaller::RegisterLine;
            request.operatorKey = me;
            request.saleType = saleType;
            request.pharmacyKind = pharmacyKind;
            request.nightOrHoliday = night;
            request.roundPayable = true;
            const PrescriptionTotals t = recalcPrescriptionTotals(request);
            QVERIFY2(t.error.isEmpty(), qPrintable(QStringLiteral("fee mode %1: %2").arg(QLatin1String(mode), t.error)));
            QCOMPARE(t.fee, Rials(0));
        }
    }
};

TARVAN_TEST(FreshInstallTest)

} // namespace fresh_install_test
} // namespace

#include "fresh_install_test.moc"
