// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/document_tables.h"
#include "purchasing/windows/document_lookup_part.h"
#include "purchasing/windows/purchase_window.h"
#include "purchasing/windows/return_window.h"
#include "purchasing_fixture.h"
#include "window_steps.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace row_window_test {

using namespace tarvan;
using tarvan::test::DbFixture;
using tarvan::purchasing::Family;
using namespace tarvan::test::steps;


class RowWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("u"),
                                   QStringLiteral("1"));
    }

    // Rows typed with the keys, a duplicate refused with its notice, F1 registers.
    void typeRowsAndRegister_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::newRow("purchase") << true;
        QTest::newRow("return") << false;
    }
    void typeRowsAndRegister()
    {
        QFETCH(bool, purchase);
        DbFixture fixture;
        test::insertLookupItems();
        QStringList told;
        Messages::setHandler([&told](const Messages::Request &r) {
            told << r.text;
            return true;
        });
        std::unique_ptr<DocumentWindow> w(purchase ? static_cast<DocumentWindow *>(new TForm5)
                                                   : static_cast<DocumentWindow *>(new TForm19));
        startDocument(w.get(), purchase);
        const QString op = Session::instance().operatorKey();
        const Family family = purchase ? Family::Purchase : Family::Return;

        typeRow(w.get(), "cou", "3", "1250");
        QCOMPARE(purchasing::workingRowCount(family, op), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"BUYTOT\" FROM %1").arg(purchase ? "\"FA\"" : "\"BA\"")).toLongLong(),
                 qint64(3750));
        QVERIFY(box(w.get(), "MaskEdit2")->text().isEmpty());
        QVERIFY(!w->findChild<QPushButton *>(QStringLiteral("Button3"))->isHidden());

        typeRow(w.get(), "cou", "2", "1000");
        QCOMPARE(told, QStringList{QStringLiteral("نام اين کالا قبلا ثبت گرديده است.")});
        QCOMPARE(purchasing::workingRowCount(family, op), 1);

        told.clear();
        key(w.get(), Qt::Key_F1);
        QCOMPARE(purchasing::workingRowCount(family, op), 0);
        const QString header = purchase ? QStringLiteral("\"FA2\"") : QStringLiteral("\"BA2\"");
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"JAMBAH\" FROM %1").arg(header)).toLongLong(), qint64(3750));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"SHOMAR\" FROM %1").arg(header)).toLongLong(),
                 purchase ? qint64(1) : qint64(1000));
        // The window is ready for the next document; the saved one's number is told.
        QCOMPARE(told, QStringList{purchase ? QStringLiteral("فاکتور خريد به شماره 1 ثبت شد.")
                                            : QStringLiteral("برگشت از خريد به شماره 1000 ثبت شد.")});
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit10"));
        QVERIFY(w->findChild<QPushButton *>(QStringLiteral("Button3"))->isHidden());
    }

    // A return starts at the pharmacy, the location its list offers; Enter on a row that
    // misses a box says which one and keeps what was typed, so the row can be completed.
    void returnStartsAtThePharmacyAndSaysWhyARowWaits()
    {
        DbFixture fixture;
        test::insertLookupItems();
        test::ScriptedMessages messages;
        TForm19 w;
        startDocument(&w, false);
        QCOMPARE(w.panels().row->ComboBox1()->currentText(), QStringLiteral("داروخانه"));
        typeRowToLocation(&w, "cou", "3", "1250");
        box(&w, "Edit19")->clear(); // the row total gone
        key(&w, Qt::Key_Return);
        QCOMPARE(messages.told, QStringList{QStringLiteral("رديف اضافه نشد: «بهاءخريدکل» خالي است.")});
        QCOMPARE(purchasing::workingRowCount(Family::Return, Session::instance().operatorKey()), 0);
        QCOMPARE(box(&w, "MaskEdit2")->text(), QStringLiteral("3"));
        box(&w, "Edit19")->setText(QStringLiteral("3750"));
        w.panels().row->ComboBox1()->setFocus();
        key(&w, Qt::Key_Return);
        QCOMPARE(purchasing::workingRowCount(Family::Return, Session::instance().operatorKey()), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"ANTGAL\" FROM \"BA\"")).toString(), QStringLiteral("داروخانه"));
    }

    // What the quantity and unit price boxes keep of what is typed into them.
    void rowBoxKeyFilters_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("purchase quantity of 8") << true << "MaskEdit2" << "12345678" << "12345678";
        QTest::newRow("purchase quantity of 9 emptied") << true << "MaskEdit2" << "123456789" << "";
        QTest::newRow("two decimal points emptied") << true << "MaskEdit2" << "1.5." << "";
        QTest::newRow("letters dropped") << true << "MaskEdit2" << "1a2-b.5" << "12.5";
        QTest::newRow("return quantity of 8 emptied") << false << "MaskEdit2" << "12345678" << "";
        QTest::newRow("return quantity of 7") << false << "MaskEdit2" << "1234567" << "1234567";
        QTest::newRow("unit price takes no point") << true << "MaskEdit3" << "12.5" << "125";
        QTest::newRow("purchase unit price of 10 emptied") << true << "MaskEdit3" << "1234567890" << "";
        QTest::newRow("return unit price of 9 emptied") << false << "MaskEdit3" << "123456789" << "";
    }
    void rowBoxKeyFilters()
    {
        QFETCH(bool, purchase);
        QFETCH(QString, boxName);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        DbFixture fixture;
        test::insertLookupItems();
        Messages::setHandler([](const Messages::Request &) { return true; });
        std::unique_ptr<DocumentWindow> w(purchase ? static_cast<DocumentWindow *>(new TForm5)
                                                   : static_cast<DocumentWindow *>(new TForm19));
        startDocument(w.get(), purchase);
        QTest::mouseClick(box(w.get(), "Edit2"), Qt::LeftButton);
        type(w.get(), QStringLiteral("cou"));
        QTRY_COMPARE(w->lookupPart()->itemModel()->rowCount(), 1);
        key(w.get(), Qt::Key_Return);
        if (boxName == QLatin1String("MaskEdit3")) {
            type(w.get(), QStringLiteral("1"));
            key(w.get(), Qt::Key_Return);
            if (!purchase)
                QTest::mouseClick(box(w.get(), "MaskEdit3"), Qt::LeftButton);
        }
        QCOMPARE(QApplication::focusWidget(), box(w.get(), qPrintable(boxName)));
        type(w.get(), typed);
        QCOMPARE(box(w.get(), qPrintable(boxName))->text(), kept);
    }

    void locationDigits_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << true << "0" << "داروخانه";
        QTest::newRow("1") << true << "1" << "انبار1";
        QTest::newRow("2") << true << "2" << "انبار2";
        QTest::newRow("3 in a return") << false << "3" << "انبار3";
        QTest::newRow("5 emptied") << true << "5" << "";
        QTest::newRow("letter emptied") << true << "x" << "";
    }
    void locationDigits()
    {
        QFETCH(bool, purchase);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        DbFixture fixture;
        Messages::setHandler([](const Messages::Request &) { return true; });
        std::unique_ptr<DocumentWindow> w(purchase ? static_cast<DocumentWindow *>(new TForm5)
                                                   : static_cast<DocumentWindow *>(new TForm19));
        startDocument(w.get(), purchase);
        QComboBox *location = w->panels().row->ComboBox1();
        location->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), location);
        type(w.get(), typed);
        QCOMPARE(location->currentText(), shown);
    }

    // A location typed while an item is on the card closes the card, so Enter adds nothing;
    // the purchase window also empties the name box, whose search stays quiet.
    void typedLocationClosesTheItem_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::newRow("purchase") << true;
        QTest::newRow("return") << false;
    }
    void typedLocationClosesTheItem()
    {
        QFETCH(bool, purchase);
        DbFixture fixture;
        test::insertLookupItems();
        Messages::setHandler([](const Messages::Request &) { return true; });
        std::unique_ptr<DocumentWindow> w(purchase ? static_cast<DocumentWindow *>(new TForm5)
                                                   : static_cast<DocumentWindow *>(new TForm19));
        startDocument(w.get(), purchase);
        typeRowToLocation(w.get(), "cou", "3", "1250");
        QVERIFY(!box(w.get(), "DBEdit2")->text().isEmpty());
        type(w.get(), QStringLiteral("2"));
        QCOMPARE(w->panels().row->ComboBox1()->currentText(), QStringLiteral("انبار2"));
        for (const char *name : {"DBEdit1", "DBEdit2", "DBEdit3", "DBEdit4"})
            QVERIFY2(box(w.get(), name)->text().isEmpty(), name);
        QCOMPARE(w->lookupPart()->itemModel()->rowCount(), 0);
        QCOMPARE(box(w.get(), "Edit2")->text(), purchase ? QString() : QStringLiteral("cou"));
        QVERIFY(w->panels().row->Panel3()->isVisible());
        QTest::qWait(400); // longer than the name box's search delay
        QVERIFY(box(w.get(), "DBEdit2")->text().isEmpty());
        key(w.get(), Qt::Key_Return);
        const Family family = purchase ? Family::Purchase : Family::Return;
        QCOMPARE(purchasing::workingRowCount(family, Session::instance().operatorKey()), 0);
        QCOMPARE(w->panels().row->ComboBox1()->currentText(), QStringLiteral("انبار2"));
    }

    // Without a reference panel, the return's location left by a click goes back to the search.
    void returnLocationLeftGoesBackToTheSearch()
    {
        DbFixture fixture;
        test::insertLookupItems();
        Messages::setHandler([](const Messages::Request &) { return true; });
        TForm19 w;
        startDocument(&w, false);
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("Button28")), Qt::LeftButton);
        QVERIFY(w.panels().referenceRows->isHidden());
        QTest::mouseClick(box(&w, "Edit2"), Qt::LeftButton);
        type(&w, QStringLiteral("cou"));
        QTRY_COMPARE(w.lookupPart()->itemModel()->rowCount(), 1);
        key(&w, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(&w, "MaskEdit2"));
        type(&w, QStringLiteral("3"));
        key(&w, Qt::Key_Return);
        if (QApplication::focusWidget() == box(&w, "Edit19")) {
            type(&w, QStringLiteral("3750"));
            key(&w, Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), w.panels().row->ComboBox1());
        QTest::mouseClick(box(&w, "MaskEdit2"), Qt::LeftButton);
        QWidget *now = QApplication::focusWidget();
        QVERIFY(now != box(&w, "MaskEdit2"));
        QVERIFY(now == box(&w, "Edit55") || w.panels().lookup->Panel1()->isAncestorOf(now));
    }

    void abandonWithF9_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::newRow("purchase") << true;
        QTest::newRow("return") << false;
    }
    void abandonWithF9()
    {
        QFETCH(bool, purchase);
        DbFixture fixture;
        test::insertLookupItems();
        Messages::setHandler([](const Messages::Request &) { return true; });
        std::unique_ptr<DocumentWindow> w(purchase ? static_cast<DocumentWindow *>(new TForm5)
                                                   : static_cast<DocumentWindow *>(new TForm19));
        const Family family = purchase ? Family::Purchase : Family::Return;
        Form1()->hide();
        startDocument(w.get(), purchase);
        typeRow(w.get(), "cou", "3", "1250");
        QCOMPARE(purchasing::workingRowCount(family, Session::instance().operatorKey()), 1);
        key(w.get(), Qt::Key_F9);
        QCOMPARE(purchasing::workingRowCount(family, Session::instance().operatorKey()), 0);
        QVERIFY(w->isHidden());
        QVERIFY(Form1()->isVisible());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(purchase ? "\"FA2\"" : "\"BA2\"")).toInt(), 0);
        for (const char *name : {"Edit10", "Edit9", "MaskEdit2", "Edit19", "DBEdit9", "Edit17"})
            QCOMPARE(box(w.get(), name)->text(), QString());
        Form1()->hide();
    }
};

TARVAN_TEST(RowWindowTest)

} // namespace row_window_test
} // namespace

#include "row_window_test.moc"
