// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "purchasing/document_tables.h"
#include "purchasing/windows/document_lookup_part.h"
#include "purchasing/windows/purchase_window.h"
#include "purchasing/windows/return_window.h"
#include "purchasing_fixture.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_registry.h"
#include "window_steps.h"

#include <QCheckBox>
#include <QPushButton>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace row_strip_window_test {

using namespace tarvan;
using namespace tarvan::test::steps;
using tarvan::test::DbFixture;
using tarvan::purchasing::Family;

const QString NonInsured = QStringLiteral("غيربيمه اي");

// Finds the item by its trade name; the focus ends in the quantity box.
void findItem(DocumentWindow *w, const QString &name)
{
    QTest::mouseClick(box(w, "Edit2"), Qt::LeftButton);
    box(w, "Edit2")->selectAll();
    type(w, name);
    QTRY_COMPARE(w->lookupPart()->itemModel()->rowCount(), 1);
    key(w, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), box(w, "MaskEdit2"));
}

void clickAndType(DocumentWindow *w, const char *name, const QString &text)
{
    QTest::mouseClick(box(w, name), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), box(w, name));
    box(w, name)->selectAll();
    type(w, text);
}

QVariantMap lastRow(const char *table = "FA")
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NAMBER\", \"BUYUNI\", \"BUYTOT\", %1 FROM \"%2\" "
                                          "ORDER BY \"RADEF\" DESC")
                               .arg(QString::fromLatin1(table) == QLatin1String("FA")
                                        ? QStringLiteral("\"SALEUNI\", \"DATAAN\"")
                                        : QStringLiteral("NULL, NULL"),
                                    QString::fromLatin1(table)));
    QVariantMap r;
    if (!q.next())
        return r;
    r[QStringLiteral("BUYUNI")] = q.value(1).toString();
    r[QStringLiteral("BUYTOT")] = q.value(2).toString();
    r[QStringLiteral("SALEUNI")] = q.value(3).isNull() ? QString() : q.value(3).toString();
    r[QStringLiteral("DATAAN")] = q.value(4).isNull() ? QString() : q.value(4).toString();
    return r;
}

class RowStripWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("u"),
                                   QStringLiteral("1"));
        Messages::setHandler([](const Messages::Request &) { return true; });
    }

    // The amounts as the boxes are left, in the order the keys reach them.
    void amounts_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("total"); // typed when the unit price is left empty
        QTest::addColumn<QString>("sale");  // typed over whatever the sale box holds
        QTest::addColumn<QString>("shownUnit");
        QTest::addColumn<QString>("shownTotal");
        QTest::addColumn<QString>("shownSale");
        QTest::addColumn<QString>("shownMarkup");
        QTest::addColumn<QString>("markupAfterRow");
        QTest::newRow("3 x 1250") << "" << "3" << "1250" << "" << "" << "1250" << "3750" << "" << "" << "";
        QTest::newRow("0.5 x 1001 half to even") << "" << "0.5" << "1001" << "" << "" << "1001" << "500" << ""
                                                 << "" << "";
        QTest::newRow("1.5 x 1001") << "" << "1.5" << "1001" << "" << "" << "1001" << "1502" << "" << "" << "";
        QTest::newRow("typed total kept") << "" << "3" << "" << "1000" << "" << "333" << "1000" << "" << "" << "";
        QTest::newRow("markup 12") << "12" << "1" << "1000" << "" << "" << "1000" << "1000" << "1120" << "12"
                                   << "12";
        QTest::newRow("markup 10 on 1005") << "10" << "2" << "1005" << "" << "" << "1005" << "2010" << "1105"
                                           << "10" << "10";
        QTest::newRow("sale derives the markup") << "" << "1" << "1000" << "" << "1200" << "1000" << "1000"
                                                 << "1200" << "20" << "";
        QTest::newRow("sale equal to the unit emptied") << "" << "1" << "1000" << "" << "1000" << "1000" << "1000"
                                                        << "" << "" << "";
        QTest::newRow("typed markup kept over a typed sale") << "15" << "1" << "1000" << "" << "1300" << "1000"
                                                             << "1000" << "1300" << "15" << "15";
    }
    void amounts()
    {
        QFETCH(QString, markup);
        QFETCH(QString, quantity);
        QFETCH(QString, unit);
        QFETCH(QString, total);
        QFETCH(QString, sale);
        QFETCH(QString, shownUnit);
        QFETCH(QString, shownTotal);
        QFETCH(QString, shownSale);
        QFETCH(QString, shownMarkup);
        QFETCH(QString, markupAfterRow);
        DbFixture fixture;
        test::lookupItem({{QStringLiteral("NAME1"), QStringLiteral("TONIC")}, {QStringLiteral("ARTICL"), NonInsured}});
        TForm5 w;
        startDocument(&w, true);
        findItem(&w, QStringLiteral("ton"));
        if (!markup.isEmpty()) {
            clickAndType(&w, "MaskEdit12", markup);
            key(&w, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), box(&w, "MaskEdit2"));
        }
        type(&w, quantity);
        key(&w, Qt::Key_Return);
        type(&w, unit);
        key(&w, Qt::Key_Return);
        if (unit.isEmpty()) {
            QCOMPARE(QApplication::focusWidget(), box(&w, "Edit19"));
            type(&w, total);
            key(&w, Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), box(&w, "MaskEdit4"));
        if (!sale.isEmpty()) {
            box(&w, "MaskEdit4")->selectAll();
            type(&w, sale);
        }
        key(&w, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.panels().row->ComboBox1());
        QCOMPARE(box(&w, "MaskEdit3")->text(), shownUnit);
        QCOMPARE(box(&w, "Edit19")->text(), shownTotal);
        QCOMPARE(box(&w, "MaskEdit4")->text(), shownSale);
        QCOMPARE(box(&w, "MaskEdit12")->text(), shownMarkup);
        key(&w, Qt::Key_Return); // adds the row
        const QVariantMap row = lastRow();
        QCOMPARE(row.value(QStringLiteral("BUYUNI")).toString(), shownUnit);
        QCOMPARE(row.value(QStringLiteral("BUYTOT")).toString(), shownTotal);
        QCOMPARE(row.value(QStringLiteral("SALEUNI")).toString(), shownSale);
        QCOMPARE(box(&w, "MaskEdit12")->text(), markupAfterRow);
        QCOMPARE(box(&w, "Edit20")->text(), QStringLiteral("1"));
    }

    // The unit price computed from the item's sale price less a percentage.
    void unitFromTheSalePrice_data()
    {
        QTest::addColumn<QString>("itemSale");
        QTest::addColumn<QString>("unit");
        QTest::newRow("second sale price 0: the main one") << "0" << "1800";
        QTest::newRow("second sale price set") << "3000" << "2700";
    }
    void unitFromTheSalePrice()
    {
        QFETCH(QString, itemSale);
        QFETCH(QString, unit);
        DbFixture fixture;
        test::lookupItem({{QStringLiteral("NAME1"), QStringLiteral("TONIC")},
                          {QStringLiteral("SALE1"), 2000},
                          {QStringLiteral("SALE"), itemSale}});
        TForm5 w;
        startDocument(&w, true);
        findItem(&w, QStringLiteral("ton"));
        auto *fromSale = w.findChild<QCheckBox *>(QStringLiteral("CheckBox5"));
        QVERIFY(box(&w, "Edit67")->isHidden());
        QTest::mouseClick(fromSale, Qt::LeftButton, {}, QPoint(fromSale->width() - 8, fromSale->height() / 2));
        QVERIFY(fromSale->isChecked());
        QVERIFY(!box(&w, "Edit67")->isHidden());
        clickAndType(&w, "Edit67", QStringLiteral("10"));
        key(&w, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(&w, "MaskEdit2"));
        type(&w, QStringLiteral("2"));
        key(&w, Qt::Key_Return);
        QCOMPARE(box(&w, "MaskEdit3")->text(), unit);
        key(&w, Qt::Key_Return);
        QCOMPARE(box(&w, "Edit19")->text(), QString::number(2 * unit.toLongLong()));
    }

    // What the row strip keeps of what is typed or chosen.
    void returnUnitPriceZeroEmptied()
    {
        DbFixture fixture;
        test::insertLookupItems();
        TForm19 w;
        startDocument(&w, false);
        findItem(&w, QStringLiteral("cou"));
        type(&w, QStringLiteral("2"));
        key(&w, Qt::Key_Return);
        QTest::mouseClick(box(&w, "MaskEdit3"), Qt::LeftButton);
        type(&w, QStringLiteral("0"));
        key(&w, Qt::Key_Return);
        QCOMPARE(box(&w, "MaskEdit3")->text(), QString());
        QCOMPARE(QApplication::focusWidget(), box(&w, "Edit19"));
    }

    void expiryDate_data()
    {
        QTest::addColumn<bool>("gregorian");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<QString>("dataan");
        QTest::newRow("year, month and day") << false << true << "14050101";
        QTest::newRow("a Gregorian date") << true << true << "14050101";
        QTest::newRow("no expiry") << false << false << "";
    }
    void expiryDate()
    {
        QFETCH(bool, gregorian);
        QFETCH(bool, choose);
        QFETCH(QString, dataan);
        DbFixture fixture;
        test::insertLookupItems();
        TForm5 w;
        startDocument(&w, true);
        auto *expiry = w.findChild<QCheckBox *>(QStringLiteral("CheckBox1"));
        if (choose) {
            QTest::mouseClick(expiry, Qt::LeftButton, {}, QPoint(expiry->width() - 8, expiry->height() / 2));
            QVERIFY(expiry->isChecked());
            QCOMPARE(QApplication::focusWidget(), box(&w, "Edit7"));
        }
        findItem(&w, QStringLiteral("cou"));
        type(&w, QStringLiteral("1"));
        key(&w, Qt::Key_Return);
        type(&w, QStringLiteral("1000"));
        key(&w, Qt::Key_Return);
        key(&w, Qt::Key_Return); // the sale price
        if (choose) {
            auto *year = w.findChild<QComboBox *>(QStringLiteral("ComboBox2"));
            QCOMPARE(QApplication::focusWidget(), year);
            if (gregorian) {
                QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("Button35")), Qt::LeftButton);
                auto *gYear = w.findChild<QComboBox *>(QStringLiteral("ComboBox5"));
                QCOMPARE(QApplication::focusWidget(), gYear);
                for (int i = 0; i < 10; ++i) // 2017 .. 2026
                    key(&w, Qt::Key_Down);
                QCOMPARE(gYear->currentText(), QStringLiteral("2026"));
                key(&w, Qt::Key_Return);
                for (int i = 0; i < 3; ++i) // March
                    key(&w, Qt::Key_Down);
                key(&w, Qt::Key_Return);
                for (int i = 0; i < 21; ++i) // the 21st
                    key(&w, Qt::Key_Down);
                key(&w, Qt::Key_Return);
                QVERIFY(gYear->isHidden());
                QCOMPARE(year->currentText(), QStringLiteral("1405"));
                QCOMPARE(QApplication::focusWidget(), w.findChild<QComboBox *>(QStringLiteral("ComboBox4")));
            } else {
                type(&w, QStringLiteral("9")); // typed text is no choice
                QCOMPARE(year->currentText(), QString());
                for (int i = 0; i < 9; ++i) // 1397 .. 1405
                    key(&w, Qt::Key_Down);
                key(&w, Qt::Key_Return);
                key(&w, Qt::Key_Down);
                key(&w, Qt::Key_Return);
                key(&w, Qt::Key_Down);
            }
            key(&w, Qt::Key_Return); // Enter in the Persian day: composed, on to the location
        }
        QCOMPARE(QApplication::focusWidget(), w.panels().row->ComboBox1());
        QCOMPARE(box(&w, "MaskEdit1")->text(), dataan);
        key(&w, Qt::Key_Return);
        QCOMPARE(lastRow().value(QStringLiteral("DATAAN")).toString(), dataan);
    }

    // Quantity 10 at 1000 with a bonus of 2: a second row at 0, without expiry or log.
    void bonusRow()
    {
        DbFixture fixture;
        test::lookupItem({{QStringLiteral("NAME1"), QStringLiteral("TONIC")}, {QStringLiteral("ARTICL"), NonInsured},
                          {QStringLiteral("SALE1"), 1000}});
        TForm5 w;
        startDocument(&w, true);
        auto *expiry = w.findChild<QCheckBox *>(QStringLiteral("CheckBox1"));
        QTest::mouseClick(expiry, Qt::LeftButton, {}, QPoint(expiry->width() - 8, expiry->height() / 2));
        findItem(&w, QStringLiteral("ton"));
        clickAndType(&w, "MaskEdit12", QStringLiteral("15"));
        key(&w, Qt::Key_Return);
        clickAndType(&w, "Edit65", QStringLiteral("2"));
        key(&w, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(&w, "MaskEdit2"));
        type(&w, QStringLiteral("10"));
        key(&w, Qt::Key_Return);
        type(&w, QStringLiteral("1000"));
        key(&w, Qt::Key_Return);
        QCOMPARE(box(&w, "MaskEdit4")->text(), QStringLiteral("1150"));
        key(&w, Qt::Key_Return);
        for (int i = 0; i < 9; ++i)
            key(&w, Qt::Key_Down);
        key(&w, Qt::Key_Return);
        key(&w, Qt::Key_Down);
        key(&w, Qt::Key_Return);
        key(&w, Qt::Key_Down);
        key(&w, Qt::Key_Return);
        key(&w, Qt::Key_Return); // adds the row and its bonus
        QSqlQuery rows = db::exec(QStringLiteral(
            "SELECT \"RADEF\", \"NAMBER\", \"BUYUNI\", \"BUYTOT\", \"SALEUNI\", \"DATAAN\" FROM \"FA\" ORDER BY \"RADEF\""));
        QVERIFY(rows.next());
        QCOMPARE(rows.value(3).toLongLong(), qint64(10000));
        QCOMPARE(rows.value(4).toLongLong(), qint64(1150));
        QCOMPARE(rows.value(5).toString(), QStringLiteral("14050101"));
        QVERIFY(rows.next());
        QCOMPARE(rows.value(0).toInt(), 2);
        QCOMPARE(Quantity::fromVariant(rows.value(1)), std::optional<Quantity>(Quantity::fromUnits(2)));
        QCOMPARE(rows.value(2).toLongLong(), qint64(0));
        QCOMPARE(rows.value(3).toLongLong(), qint64(0));
        QCOMPARE(rows.value(5).toString(), QString());
        QVERIFY(!rows.next());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"APRIN2\"")).toInt(), 1);
        QVERIFY(box(&w, "Edit65")->text().isEmpty());
        QCOMPARE(box(&w, "MaskEdit12")->text(), QStringLiteral("15"));
        QCOMPARE(box(&w, "DBEdit9")->text(), QStringLiteral("10000"));
    }

    // The notice of a price above the last purchase price, only on Enter in the unit price.
    void priceRiseNotice_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("lastPrice"); // taken through the last-price option
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QString>("told");
        QTest::newRow("1100 over 1000") << "1100" << false << true << QStringLiteral("1000 - 1100 = 100");
        QTest::newRow("900") << "900" << false << true << "";
        QTest::newRow("left with the mouse") << "1100" << false << false << "";
        QTest::newRow("last price taken") << "" << true << true << "";
    }
    void priceRiseNotice()
    {
        QFETCH(QString, unit);
        QFETCH(bool, lastPrice);
        QFETCH(bool, byEnter);
        QFETCH(QString, told);
        DbFixture fixture;
        test::lookupItem({{QStringLiteral("NAME1"), QStringLiteral("TONIC")}, {QStringLiteral("BUY"), 1000},
                          {QStringLiteral("SALE1"), 1500}});
        QStringList messages;
        Messages::setHandler([&messages](const Messages::Request &r) {
            QStringList values;
            for (const Messages::Box &b : r.boxes)
                values << b.value << b.after;
            messages << r.window + QLatin1Char(' ') + r.text + QLatin1Char(' ') + r.yesText + QLatin1Char(' ')
                    + values.join(QLatin1Char(' ')).trimmed();
            return true;
        });
        TForm5 w;
        startDocument(&w, true);
        if (lastPrice) {
            auto *option = w.findChild<QCheckBox *>(QStringLiteral("CheckBox2"));
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(option->width() - 8, option->height() / 2));
        }
        findItem(&w, QStringLiteral("ton"));
        type(&w, QStringLiteral("2"));
        key(&w, Qt::Key_Return);
        if (lastPrice) {
            QCOMPARE(QApplication::focusWidget(), w.panels().row->ComboBox1());
            QCOMPARE(box(&w, "MaskEdit3")->text(), QStringLiteral("1000"));
            QCOMPARE(box(&w, "Edit19")->text(), QStringLiteral("2000"));
        } else {
            type(&w, unit);
            if (byEnter)
                key(&w, Qt::Key_Return);
            else
                QTest::mouseClick(box(&w, "Edit19"), Qt::LeftButton);
        }
        if (told.isEmpty()) {
            QCOMPARE(messages, QStringList());
        } else {
            QCOMPARE(messages, QStringList{QStringLiteral("TForm79 قيمت كالا نسبت به آخرين خريد افزايش دارد. ادامه ")
                                           + told});
        }
    }

    // The card's price boxes write the item's price at once, with its log row.
    void itemCardPrices_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("logged");
        QTest::addColumn<bool>("refused");
        QTest::newRow("main price 1500 to 1600") << "DBEdit24" << "1600" << "1600" << 1 << false;
        QTest::newRow("second price") << "DBEdit23" << "700" << "700" << 1 << false;
        QTest::newRow("unchanged") << "DBEdit24" << "1500" << "1500" << 0 << false;
        QTest::newRow("blank between digits") << "DBEdit24" << "16 00" << "1500" << 0 << true;
    }
    void itemCardPrices()
    {
        QFETCH(QString, boxName);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(int, logged);
        QFETCH(bool, refused);
        DbFixture fixture;
        const qint64 code = test::lookupItem({{QStringLiteral("NAME1"), QStringLiteral("TONIC")},
                                              {QStringLiteral("SALE1"), 1500},
                                              {QStringLiteral("SALE"), 500}});
        QStringList messages;
        Messages::setHandler([&messages](const Messages::Request &r) {
            messages << r.text;
            return true;
        });
        TForm5 w;
        startDocument(&w, true);
        findItem(&w, QStringLiteral("ton"));
        QCOMPARE(box(&w, "DBEdit24")->text(), QStringLiteral("1500"));
        clickAndType(&w, qPrintable(boxName), typed);
        key(&w, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(&w, "MaskEdit2"));
        const bool main = boxName == QLatin1String("DBEdit24");
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"%1\" FROM \"D\" WHERE \"COD1\" = ?")
                                .arg(main ? QStringLiteral("SALE1") : QStringLiteral("SALE")),
                            {code})
                     .toString(),
                 main ? stored : typed);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"APRIN2\"")).toInt(), logged);
        QCOMPARE(!messages.isEmpty(), refused);
        if (logged) {
            QSqlQuery log = db::exec(QStringLiteral("SELECT \"JANEBE\", \"MARJOO\", \"TNOSKH\", \"TARIKH\" FROM \"APRIN2\""));
            QVERIFY(log.next());
            QCOMPARE(log.value(0).toString(), main ? QStringLiteral("1500") : QStringLiteral("500"));
            QCOMPARE(log.value(1).toString(), typed);
            QCOMPARE(log.value(2).toString(), main ? QStringLiteral("قيمت اول") : QStringLiteral("قيمت دوم"));
            QCOMPARE(log.value(3).toString(), QStringLiteral("فاکتور خريد"));
        }
    }
};

TARVAN_TEST(RowStripWindowTest)

} // namespace row_strip_window_test
} // namespace

#include "row_strip_window_test.moc"
