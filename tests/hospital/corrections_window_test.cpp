// SPDX-License-Identifier: GPL-3.0-or-later
// The corrections of the sheet entry screen on the shown hospital window by real keys and
// clicks: the sale price kept with "بله" and put back with "خير", the management lock, the
// second price, the optional code, and a line's quantity corrected through its panel with
// the ceiling warning and the return refusal.
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/name_lists.h"
#include "hospital/sheet_lines.h"
#include "hospital/windows/correction_messages.h"
#include "hospital/windows/hospital_window.h"
#include "hospital/windows/sheet_messages.h"
#include "screen_driver.h"
#include "shell/options.h"
#include "stay_fixture.h"
#include "test_registry.h"
#include "window_driver.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace corrections_window_test {

using namespace tarvan;
using namespace tarvan::test::stays;

qint64 item(qint64 code, const QString &name, qint64 price, const QString &ceiling = QStringLiteral("100"))
{
    const qint64 made = test::insertItem(name, QStringLiteral("TAB"), QStringLiteral("10MG"), price);
    db::exec(QStringLiteral("UPDATE \"D\" SET \"COD1\" = ?, \"MASRAF\" = ?, \"GROHKA\" = ? WHERE \"COD1\" = ?"),
             {code, ceiling, QStringLiteral(u"دارو"), made});
    return code;
}

QVariant itemColumn(qint64 code, const char *column)
{
    return db::scalar(QStringLiteral("SELECT %1 FROM \"D\" WHERE \"COD1\" = ?").arg(db::quoted(QLatin1String(column))), {code});
}

QVariant lineColumn(qint64 code, const char *column)
{
    return db::scalar(QStringLiteral("SELECT %1 FROM \"hospital_AA\" WHERE \"COD1\" = ?").arg(db::quoted(QLatin1String(column))),
                      {code});
}

class HospitalCorrectionsWindowTest : public test::HospitalWindowDriver
{
    Q_OBJECT

    qint64 m_stay = 0;

    void startSheet()
    {
        press(Qt::Key_F3, Qt::ShiftModifier);
        press(Qt::Key_Return);
        type(QStringLiteral("4"));
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("Edit7"));
    }
    void findItem(const QString &name)
    {
        control<QLineEdit>("Edit2")->clear();
        QVERIFY(test::clickAt(control("Edit2")));
        type(name);
    }
    void answer(StayMessage *dialog, int button)
    {
        QTRY_VERIFY(dialog->isVisible());
        test::clickAt(dialog->buttons().at(button));
        QTRY_VERIFY(!dialog->isVisible());
    }

private slots:
    void initTestCase()
    {
        startSession(QTime(10, 15, 0));
        hospital::addName(hospital::NameList::Wards, u8("بخش جراحي"));
        m_stay = db::insertReturningKey(
            QStringLiteral("INSERT INTO \"A\" (\"R\", \"NK\", \"N\", \"P\", \"T\", \"B\", \"NB\", \"PZ\", \"TB\", \"SB\", \"TT\", "
                           "\"ST\", \"STAR\") VALUES ('301', ?, ?, '120', '4', ?, 'SS', '-', '1403/02/10', '10:00:00', '-', '-', '*')"),
            QStringLiteral("COD"), {u8("رضايي"), u8("علي"), u8("بخش جراحي")});
        item(11, QStringLiteral("Alpha"), 1000);
        item(12, QStringLiteral("Beta"), 500, QStringLiteral("3"));
    }

    void init() { showHospitalWindow(); }

    void cleanup()
    {
        Options::instance().set(QStringLiteral("APRIN10"), QStringLiteral("TAR2"), false);
        if (Form38()->isVisible() && shown("Panel61"))
            test::clickAt(control("Button114"));
        if (Form38()->isVisible() && !control("Button2")->isHidden())
            test::clickAt(control("Button2"));
        Form38()->hide();
    }

    // "V" with no item does nothing; "بله" keeps the price, shows it and prices the next
    // line; "خير" leaves the item's price; under the lock "V" does nothing.
    void salePrice()
    {
        startSheet();
        QVERIFY(test::clickAt(control("Button102")));
        QVERIFY(!shown("Edit26"));

        findItem(QStringLiteral("Alpha"));
        QVERIFY(test::reachable(control("Button102")));
        QVERIFY(test::clickAt(control("Button102")));
        QVERIFY(shown("Edit26"));
        QCOMPARE(focus(), control("Edit26"));
        control<QLineEdit>("Edit26")->clear();
        type(QStringLiteral("1x5y00"));
        QCOMPARE(text("Edit26"), QStringLiteral("1500"));
        press(Qt::Key_Return);
        answer(Form86(), 1);
        QCOMPARE(itemColumn(11, "SALE1").toLongLong(), 1500LL);
        QCOMPARE(text("DBEdit64"), QStringLiteral("1500"));
        QVERIFY(!shown("Edit26"));
        QCOMPARE(focus(), control("MaskEdit3"));
        type(QStringLiteral("2"));
        press(Qt::Key_Return);
        QTRY_COMPARE(lines(), 1);
        QCOMPARE(lineColumn(11, "SALTOT").toLongLong(), 3000LL);

        findItem(QStringLiteral("Beta"));
        QVERIFY(test::clickAt(control("Button102")));
        control<QLineEdit>("Edit26")->clear();
        type(QStringLiteral("999"));
        press(Qt::Key_Return);
        answer(Form86(), 0);
        QCOMPARE(text("Edit26"), QStringLiteral("500"));
        QCOMPARE(itemColumn(12, "SALE1").toLongLong(), 500LL);
        QCOMPARE(focus(), control("MaskEdit3"));

        // The lock for job code "8".
        Options::instance().set(QStringLiteral("APRIN10"), QStringLiteral("TAR2"), true);
        findItem(QStringLiteral("Alpha"));
        QVERIFY(test::clickAt(control("Button102")));
        QVERIFY(!shown("Edit26"));
        QVERIFY(control<QLineEdit>("DBEdit344")->isReadOnly());
    }

    // The second price typed in place, "12a" refused; the optional code "0" from an empty
    // box and "بله", found again through the optional-code box.
    void secondPriceAndCode()
    {
        startSheet();
        findItem(QStringLiteral("Alpha"));
        QVERIFY(test::clickAt(control("DBEdit344")));
        control<QLineEdit>("DBEdit344")->selectAll();
        type(QStringLiteral("12a"));
        press(Qt::Key_Tab);
        QCOMPARE(m_told.size(), 1);
        QCOMPARE(itemColumn(11, "SALE").toString(), QStringLiteral("0"));
        QVERIFY(test::clickAt(control("DBEdit344")));
        control<QLineEdit>("DBEdit344")->selectAll();
        type(QStringLiteral("1800"));
        press(Qt::Key_Tab);
        QCOMPARE(itemColumn(11, "SALE").toString(), QStringLiteral("1800"));

        QVERIFY(test::clickAt(control("Button103")));
        QCOMPARE(focus(), control("Edit168"));
        press(Qt::Key_Return);
        answer(Form89(), 1);
        QCOMPARE(itemColumn(11, "COD2").toString(), QStringLiteral("0"));
        QCOMPARE(text("Edit7"), QStringLiteral("0"));
        QCOMPARE(focus(), control("Edit7"));
        QVERIFY(!shown("Edit168"));
        QCOMPARE(text("DBEdit2"), QStringLiteral("Alpha"));
    }

    // A quantity from 2 to 3 re-prices the line and the totals, keeping its number; above
    // the ceiling the warning comes before anything is saved; a return raised above what
    // the stay received is refused.
    void quantity()
    {
        startSheet();
        findItem(QStringLiteral("Alpha"));
        press(Qt::Key_Return);
        type(QStringLiteral("2"));
        press(Qt::Key_Return);
        findItem(QStringLiteral("Beta"));
        press(Qt::Key_Return);
        type(QStringLiteral("1"));
        press(Qt::Key_Return);
        QTRY_COMPARE(lines(), 2);
        const qint64 alphaTotal = lineColumn(11, "SALTOT").toLongLong();

        QVERIFY(test::clickAt(control("Button116")));
        QVERIFY(shown("Panel61"));
        QVERIFY(test::reachable(control("DBGrid28")));
        QCOMPARE(focus(), control("DBGrid28"));
        QCOMPARE(text("LineQuantity61"), QStringLiteral("2"));
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("Edit286"));
        type(QStringLiteral("3"));
        test::saveScreenshot(QStringLiteral("quantity-panel"));
        press(Qt::Key_Return);
        QTRY_VERIFY(!shown("Panel61"));
        QCOMPARE(lineColumn(11, "NAMBER").toString().toDouble(), 3.0);
        QCOMPARE(lineColumn(11, "SALTOT").toLongLong(), alphaTotal / 2 * 3);
        QCOMPARE(lineColumn(11, "RADEF").toInt(), 1);
        QCOMPARE(text("Edit68"), QString::number(alphaTotal / 2 * 3 + 500));

        QVERIFY(test::clickAt(control("Button116")));
        press(Qt::Key_Down);
        QCOMPARE(text("LineName61"), QStringLiteral("Beta"));
        press(Qt::Key_Return);
        type(QStringLiteral("5"));
        press(Qt::Key_Return);
        answer(Form61(), 0);
        QTRY_VERIFY(!shown("Panel61"));
        QCOMPARE(lineColumn(12, "NAMBER").toString().toDouble(), 5.0);
    }

    void returnRaised()
    {
        startSheet();
        db::exec(QStringLiteral("INSERT INTO \"AA22\" (\"NUMFA\", \"RADEF\", \"COD\", \"COD1\", \"NAMBER\", \"MARJOO\") "
                                "VALUES (900, 1, ?, 11, 2, ?)"),
                 {QString::number(m_stay), u8("عادي")});
        hospital::NewSheetLine back;
        back.operatorKey = Session::instance().operatorKey();
        back.item = 11;
        back.quantity = *Quantity::parse(QStringLiteral("1"));
        back.price.priced = true;
        back.price.unit = Rials(1000);
        back.price.total = Rials(1000);
        back.location = u8("داروخانه");
        back.lineKind = u8("مرجوعي");
        back.place = u8("بخش جراحي");
        back.sheetKind = QStringLiteral("A");
        back.stay = m_stay;
        QCOMPARE(hospital::addSheetLine(back).outcome, hospital::AddOutcome::Added);

        QVERIFY(test::clickAt(control("Button116")));
        press(Qt::Key_Return);
        type(QStringLiteral("3"));
        press(Qt::Key_Return);
        TForm44 *refusal = Form44();
        QTRY_VERIFY(refusal->isVisible());
        QCOMPARE(refusal->findChild<QLineEdit *>(QStringLiteral("Edit2"))->text(), QStringLiteral("2"));
        answer(refusal, 0);
        QCOMPARE(lineColumn(11, "NAMBER").toString().toDouble(), 1.0);
        QVERIFY(shown("Panel61"));
    }
};

TARVAN_TEST(HospitalCorrectionsWindowTest)

} // namespace corrections_window_test
} // namespace

#include "corrections_window_test.moc"
