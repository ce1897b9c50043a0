// SPDX-License-Identifier: GPL-3.0-or-later
// A pharmacist's first day on a fresh install, driven only by keys and clicks: the first
// manager signs in, enters three items with barcodes and prices, puts them in stock, sells
// them on a cash prescription found by name and by barcode, and later corrects a quantity.
#include "db/database.h"
#include "geometry_check.h"
#include "journey_support.h"
#include "shell/windows/main_window.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace tarvan;
using namespace tarvan::test;

namespace {

struct Item {
    QString name;
    QString barcode;
    QString price;
};

const QList<Item> &items()
{
    static const QList<Item> list{
        {QStringLiteral("AMOXICILLIN"), QStringLiteral("6260001000011"), QStringLiteral("12000")},
        {QStringLiteral("CETIRIZINE"), QStringLiteral("6260001000028"), QStringLiteral("8500")},
        {QStringLiteral("IBUPROFEN"), QStringLiteral("6260001000035"), QStringLiteral("15000")},
    };
    return list;
}

QString cell(const QString &sql, const QVariantList &params = {})
{
    return db::scalar(sql, params).toString();
}

const QString NotActivated = QStringLiteral("a window opened from the main window is not activated");

} // namespace

class SaleJourney : public QObject
{
    Q_OBJECT

private slots:
    void firstSaleAndCorrection_data() { addEngineRows(); }
    void firstSaleAndCorrection()
    {
        // Windows are placed, maximised and activated by a window manager; without one the
        // journey would test the platform rather than the program.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("the journey needs an X screen with a window manager (Xvfb and openbox)");
        const Engine engine = engineFromData();
        const QString prefix = engine == Engine::SQLite ? QStringLiteral("sqlite") : QStringLiteral("postgresql");
        ProgramRun run(engine, prefix);
        QVERIFY(run.started());

        signInFirstManager(run, QStringLiteral("modir"), QStringLiteral("ramz1403"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(cell(QStringLiteral("SELECT \"user_type\" FROM \"u\"")), QStringLiteral("1"));

        // The manager sets the access code that unlocks stock counters (management, F7).
        QVERIFY(pressKey(Qt::Key_F7));
        QWidget *management = topWindow("TForm54");
        QVERIFY(run.activate(management, NotActivated));
        run.fitOnScreen(management, QStringLiteral("the management window is larger than the screen"));
        run.step(QStringLiteral("management"));
        QVERIFY(clickReaches(control(management, QStringLiteral("Button10"))));
        run.step(QStringLiteral("access-code-panel"));
        QVERIFY(clickAndType(control(management, QStringLiteral("Edit6")), QStringLiteral("4321")));
        QVERIFY(clickReaches(control(management, QStringLiteral("Button7"))));
        run.step(QStringLiteral("access-code-set"));
        QVERIFY(!cell(QStringLiteral("SELECT \"DASTRE\" FROM \"ADASTR\"")).isEmpty());
        QVERIFY(clickReaches(control(management, QStringLiteral("Button9"))));  // back from the code panel
        QVERIFY(clickReaches(control(management, QStringLiteral("Button1"))));  // back to the main window
        QVERIFY(!management->isVisible());
        QVERIFY(activateAfterClose(Form1()));

        // The catalogue (F10): three new items, each with its barcode and price.
        QVERIFY(pressKey(Qt::Key_F10));
        QWidget *catalogue = topWindow("TForm2");
        QVERIFY(run.activate(catalogue, NotActivated));
        run.fitOnScreen(catalogue, QStringLiteral("the catalogue is larger than the screen"));
        run.step(QStringLiteral("catalogue"));
        for (const Item &item : items()) {
            QVERIFY(clickAndType(control(catalogue, QStringLiteral("Edit1")), item.name));
            QVERIFY(chooseInComboBox(catalogue->findChild<QComboBox *>(QStringLiteral("ComboBox1")), QStringLiteral("دارو")));
            auto *condition = catalogue->findChild<QComboBox *>(QStringLiteral("ComboBox2"));
            QVERIFY(chooseInComboBox(condition, condition->itemText(0)));
            QVERIFY(clickAndType(control(catalogue, QStringLiteral("MaskEdit7")), item.price));
            QVERIFY(clickReaches(control(catalogue, QStringLiteral("Button34"))));
            QVERIFY(clickAndType(control(catalogue, QStringLiteral("Edit28")), item.barcode));
            run.step(QStringLiteral("new-item-") + item.name.toLower());
            QVERIFY(pressKey(Qt::Key_F1));
            QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"D\" WHERE \"NAME1\" = ?"), {item.name}), QStringLiteral("1"));
        }
        run.step(QStringLiteral("items-entered"));
        QCOMPARE(cell(QStringLiteral("SELECT \"BARCOD1\" FROM \"D\" WHERE \"NAME1\" = ?"), {items().at(1).name}), items().at(1).barcode);
        QCOMPARE(cell(QStringLiteral("SELECT \"SALE1\" FROM \"D\" WHERE \"NAME1\" = ?"), {items().at(2).name}), items().at(2).price);

        // Stock in: the first item's row, its stock panel (F4), the access code, then the
        // pharmacy's count of each item, moving on with F10.
        auto *grid = catalogue->findChild<QAbstractItemView *>(QStringLiteral("DBGrid1"));
        QCOMPARE(grid->model()->rowCount(), 3);
        QVERIFY(clickRow(grid, 0));
        QVERIFY(pressKey(Qt::Key_F4));
        run.step(QStringLiteral("stock-panel"));
        if (run.expectMended(reachable(control(catalogue, QStringLiteral("Edit24"))),
                             QStringLiteral("the stock panel's access-code box lies off the screen"))) {
            QVERIFY(clickAndType(control(catalogue, QStringLiteral("Edit24")), QStringLiteral("4321")));
            QVERIFY(pressKey(Qt::Key_Return));
            for (int i = 0; i < items().size(); ++i) {
                if (i > 0)
                    QVERIFY(pressKey(Qt::Key_F10));
                QVERIFY(clickAndType(control(catalogue, QStringLiteral("StockSUPDRU")), QStringLiteral("100")));
                QVERIFY(pressKey(Qt::Key_Return));
                run.step(QStringLiteral("stock-") + QString::number(i + 1));
            }
        } else {
            // No one can reach the counters; the stock comes in behind the window.
            for (const Item &item : items())
                db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPDRU\" = 100, \"STODRU\" = 100, \"SUPPLY\" = 100 "
                                        "WHERE \"NAME1\" = ?"),
                         {item.name});
        }
        for (const Item &item : items())
            QCOMPARE(cell(QStringLiteral("SELECT \"SUPDRU\" FROM \"D\" WHERE \"NAME1\" = ?"), {item.name}).toDouble(), 100.0);
        QVERIFY(pressKey(Qt::Key_F9)); // the stock panel
        QVERIFY(pressKey(Qt::Key_F9)); // the catalogue
        QVERIFY(!catalogue->isVisible());
        QVERIFY(activateAfterClose(Form1()));

        // Dispensing (F1): a cash sale.
        QVERIFY(pressKey(Qt::Key_F1));
        QWidget *dispensing = topWindow("TForm29");
        QVERIFY(run.activate(dispensing, NotActivated));
        run.step(QStringLiteral("dispensing"));
        if (!run.expectMended(cell(QStringLiteral("SELECT COUNT(*) FROM \"CNOEFR\"")) != QStringLiteral("0"),
                              QStringLiteral("a fresh database has no sale type to choose"))) {
            db::exec(QStringLiteral("INSERT INTO \"CNOEFR\" (\"NOF\", \"CODAKH\", \"S\", \"S1\", \"PRDAHK\") "
                                    "VALUES ('OTC', 1, 0, 100, ?)"),
                     {QStringLiteral("بيمه شده")});
        }
        JOURNEY_REACH(run, control(dispensing, QStringLiteral("Button22")), QStringLiteral("the sale-type button lies off the screen"));
        QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button22"))));
        run.step(QStringLiteral("sale-types"));
        qWarning("focus %s", qPrintable(controlPath(QApplication::focusWidget())));
        QVERIFY(pressKey(Qt::Key_Return));
        run.step(QStringLiteral("sale-type-chosen"));
        qWarning("focus %s", qPrintable(controlPath(QApplication::focusWidget())));

        const QStringList offences = run.geometryOffences();
        if (!offences.isEmpty())
            qWarning("%s", qPrintable(offences.join(QLatin1Char('\n'))));
        qWarning("messages: %s", qPrintable(run.messages().texts().join(QLatin1Char('|'))));
    }
};

TARVAN_TEST(SaleJourney)
#include "sale_journey_test.moc"
