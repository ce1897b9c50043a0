// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_helpers.h"
#include "catalogue/panel_texts.h"
#include "catalogue/price_lists.h"
#include "catalogue/windows/service_price_list_window.h"
#include "catalogue/windows/workbook_chooser.h"
#include "db/database.h"
#include "db_fixture.h"
#include "shell/messages.h"
#include "test_registry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace workbook_reader_test {

using namespace tarvan;
using namespace tarvan::catalogue;
using tarvan::test::DbFixture;
namespace T = tarvan::catalogue::paneltexts;

QByteArray fixtureBytes(const char *name)
{
    QFile f(tarvan::test::sourceFile(QStringLiteral("tests/catalogue/fixtures/") + QLatin1String(name)));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", name);
    return f.readAll();
}

// The health-services fixture with one byte of its sheet records changed: the .xls library
// dies with a segmentation fault while opening it.
QByteArray crashingWorkbook()
{
    QByteArray b = fixtureBytes("health.xls");
    b[2042] = 0x41;
    return b;
}

// The same workbook whose sheet claims the largest area the format allows (65,536 rows of
// 256 columns) although it holds a few cells; the library allocates the whole area.
QByteArray oversizedWorkbook()
{
    QByteArray b = fixtureBytes("health.xls");
    const qsizetype at = b.indexOf(QByteArray::fromHex("00020e00")); // the DIMENSIONS record
    if (at < 0)
        qFatal("no DIMENSIONS record");
    qToLittleEndian<quint32>(65536, b.data() + at + 8);
    qToLittleEndian<quint16>(256, b.data() + at + 14);
    return b;
}

QString written(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", name);
    return path;
}

QStringList priceListNames()
{
    QStringList names;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NAME1\" FROM \"AA\" ORDER BY \"NAME1\""));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

class WorkbookReaderTest : public QObject
{
    Q_OBJECT
private slots:
    void healthyWorkbookKeepsItsRows()
    {
        const Sheet sheet = readSheet(tarvan::test::sourceFile(QStringLiteral("tests/catalogue/fixtures/health.xls")), QStringLiteral("KH$"));
        QVERIFY2(sheet.ok(), qPrintable(sheet.error));
        QCOMPARE(sheet.rows.size(), 5);
        QCOMPARE(sheet.rows.first().size(), 9);
        QCOMPARE(sheet.rows.at(1).at(2), u"Amoxicillin"_qs);
        const Sheet wrong = readSheet(tarvan::test::sourceFile(QStringLiteral("tests/catalogue/fixtures/health.xls")), QStringLiteral("Sheet1$"));
        QCOMPARE(wrong.error, T::sheetMissing().arg(u"Sheet1"_qs));
    }

    void damagedOrOversizedWorkbookIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("crashes the library") << crashingWorkbook();
        QTest::newRow("claims the largest sheet") << oversizedWorkbook();
    }
    void damagedOrOversizedWorkbookIsRefused()
    {
        QFETCH(QByteArray, bytes);
        DbFixture fx;
        db::exec(QStringLiteral("INSERT INTO \"AA\" (\"NAME3\", \"NAME1\", \"SALE\", \"SALTOT\") VALUES ('11111', 'old', 5, 5)"));
        QTemporaryDir dir;
        const QString path = written(dir, "tarvan1.XLS", bytes);

        // The program's own timers keep running while the workbook is read.
        int ticks = 0;
        QTimer clock;
        connect(&clock, &QTimer::timeout, this, [&] { ++ticks; });
        clock.start(5);
        const LoadResult r = loadHealthServicesWorkbook(path);
        clock.stop();
        QVERIFY(!r.ok());
        QVERIFY2(r.error.contains(path), qPrintable(r.error));
        QVERIFY(ticks > 0);
        QCOMPARE(priceListNames(), QStringList{u"old"_qs});
    }

    void windowRefusesTheCrashingWorkbookAndGoesOn()
    {
        DbFixture fx;
        QStringList told;
        Messages::setHandler([&](const Messages::Request &r) { told << r.text; return true; });
        QTemporaryDir dir;
        QString chosen = written(dir, "tarvan1.XLS", crashingWorkbook());
        setWorkbookChooser([&](QWidget *, const QString &) { return chosen; });
        TForm124 w;
        w.resize(1200, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *load = w.findChild<QPushButton *>(u"Button2"_qs);
        QVERIFY(load);

        QTest::mouseClick(load, Qt::LeftButton);
        QCOMPARE(told.size(), 1);
        QVERIFY(told.first().contains(chosen));
        QVERIFY(priceListNames().isEmpty());

        // The same window then loads a sound workbook and searches it.
        told.clear();
        chosen = tarvan::test::sourceFile(QStringLiteral("tests/catalogue/fixtures/health.xls"));
        QTest::mouseClick(load, Qt::LeftButton);
        QCOMPARE(told, QStringList{T::listLoaded().arg(4)});
        auto *name = w.findChild<QLineEdit *>(u"Edit3"_qs);
        QVERIFY(name);
        QTest::keyClicks(name, u"cef"_qs);
        QCOMPARE(w.listModel()->rowCount(), 1);

        Messages::setHandler({});
        setWorkbookChooser({});
    }
};

TARVAN_TEST(WorkbookReaderTest)

} // namespace workbook_reader_test
} // namespace

#include "workbook_reader_test.moc"
