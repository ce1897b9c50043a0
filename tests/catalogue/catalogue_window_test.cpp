// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue_texts.h"
#include "catalogue/value_lists.h"
#include "catalogue/windows/catalogue_window.h"
#include "db/database.h"
#include "db_fixture.h"
#include "shell/messages.h"
#include "test_registry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>

using namespace tarvan;
using tarvan::test::DbFixture;

class CatalogueWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void searchAndRegister()
    {
        DbFixture fixture;
        const qint64 aspirin = test::insertItem(QStringLiteral("ASPIRIN"));
        test::insertItem(QStringLiteral("BISACODYL"));
        QStringList asked;
        Messages::setHandler([&](const Messages::Request &r) { asked << r.text; return true; });

        TForm2 window;
        window.openFromMain();
        auto *grid = window.findChild<QTableView *>(QStringLiteral("DBGrid1"));
        auto *name = window.findChild<QLineEdit *>(QStringLiteral("Edit1"));
        QVERIFY(grid && name);
        QCOMPARE(window.findChild<QComboBox *>(QStringLiteral("ComboBox2"))->count(), 31);

        // Typing in the name box lists the matching items.
        QTest::keyClicks(name, QStringLiteral("as"));
        QCOMPARE(window.itemModel()->rowCount(), 1);
        QCOMPARE(window.currentCode(), aspirin);

        // A complete entry is registered after the confirmation and shown as the last row.
        name->clear();
        QTest::keyClicks(name, QStringLiteral("CODEINE"));
        window.findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(0);
        window.findChild<QComboBox *>(QStringLiteral("ComboBox2"))->setCurrentIndex(2);
        window.Button1Click();
        QCOMPARE(asked.value(0), catalogue::texts::confirmSave());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"D\" WHERE \"NAME1\" = 'CODEINE'")).toInt(), 1);
        const int last = window.itemModel()->rowCount() - 1;
        QCOMPARE(window.itemModel()->record(last).value(QStringLiteral("NAME1")).toString(), QStringLiteral("CODEINE"));
        QCOMPARE(grid->currentIndex().row(), last);
        QVERIFY(name->text().isEmpty());

        // Registering the same item again is refused with the duplicate message.
        asked.clear();
        QTest::keyClicks(name, QStringLiteral("codeine"));
        window.findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(0);
        window.findChild<QComboBox *>(QStringLiteral("ComboBox2"))->setCurrentIndex(2);
        window.Button1Click();
        QCOMPARE(asked.value(1), catalogue::texts::duplicateItem());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"D\"")).toInt(), 3);

        // The barcode box looks the code up on Enter.
        db::exec(QStringLiteral("UPDATE \"D\" SET \"BARCOD3\" = '1234' WHERE \"COD1\" = ?"), {aspirin});
        auto *barcode = window.findChild<QLineEdit *>(QStringLiteral("Edit17"));
        QTest::keyClicks(barcode, QStringLiteral("1234"));
        QTest::keyClick(barcode, Qt::Key_Return);
        QCOMPARE(window.itemModel()->rowCount(), 1);
        QCOMPARE(window.currentCode(), aspirin);

        // Editing the price through the card writes the log row with the save.
        window.Button4Click();
        auto *sale1 = window.findChild<QLineEdit *>(QStringLiteral("DBEdit15"));
        QVERIFY(sale1->isVisibleTo(&window));
        sale1->setText(QStringLiteral("12500"));
        window.Button5Click();
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"SALE1\" FROM \"D\" WHERE \"COD1\" = ?"), {aspirin}).toLongLong(), 12500);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"APRIN2\"")).toInt(), 1);
        QVERIFY(!sale1->isVisibleTo(&window));
        Messages::setHandler(nullptr);
    }
};

TARVAN_TEST(CatalogueWindowTest)
#include "catalogue_window_test.moc"
