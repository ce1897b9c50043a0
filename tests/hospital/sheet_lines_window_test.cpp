// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of a hospital sheet entered, refused, removed and posted on the shown window by
// real keys and clicks: the quantity box and its warning, the location box, the duplicate
// refusal, the removal mode and the posting.
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/name_lists.h"
#include "hospital/sheet_posting.h"
#include "hospital/windows/hospital_window.h"
#include "hospital/windows/sheet_messages.h"
#include "screen_driver.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "app/windows/openers.h"
#include "stay_fixture.h"
#include "test_registry.h"
#include "window_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <tuple>


// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace sheet_lines_window_test {

using namespace tarvan;
using namespace tarvan::test::stays;

const QString Me = QStringLiteral("Karimi Sara");

qint64 item(qint64 code, const QString &name, qint64 price, const QString &ceiling = QStringLiteral("100"))
{
    const qint64 made = test::insertItem(name, QStringLiteral("TAB"), QStringLiteral("10MG"), price);
    db::exec(QStringLiteral("UPDATE \"D\" SET \"COD1\" = ?, \"MASRAF\" = ?, \"GROHKA\" = ? WHERE \"COD1\" = ?"),
             {code, ceiling, QStringLiteral(u"دارو"), made});
    return code;
}

qint64 countOf(const char *table)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::quoted(QLatin1String(table)))).toLongLong();
}

class HospitalSheetLinesWindowTest : public test::HospitalWindowDriver
{
    Q_OBJECT

    qint64 m_stay = 0;

    // Shift+F3, the ward by Enter, the patient by bed 4: the focus in the optional-code box.
    void startSheet()
    {
        press(Qt::Key_F3, Qt::ShiftModifier);
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("Edit181"));
        type(QStringLiteral("4"));
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("Edit7"));
    }
    // The item by its trade name, then the quantity.
    void enterLine(const QString &name, const QString &quantity, Qt::Key key = Qt::Key_Return)
    {
        QVERIFY(test::clickAt(control("Edit2")));
        type(name);
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("MaskEdit3"));
        type(quantity);
        press(key);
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
        item(13, QStringLiteral("Gamma"), 250);
        db::exec(QStringLiteral("UPDATE \"D\" SET \"DR3\" = 10, \"DRTOTA\" = 10, \"SUPPLY\" = 10 WHERE \"COD1\" = 13"));
    }

    void init() { showHospitalWindow(); }

    void cleanup()
    {
        if (Form38()->isVisible() && !control("Button2")->isHidden())
            test::clickAt(control("Button2"));
        Form38()->hide();
    }

    // Lines by keys: Enter adds at once; the ceiling warns on Enter and not on Tab; a second
    // line of an item is refused; pasted letters are refused; the totals follow.
    void linesByKeys()
    {
        startSheet();
        enterLine(QStringLiteral("Alpha"), QStringLiteral("2"));
        QCOMPARE(lines(), 1);
        QCOMPARE(text("Edit68"), QStringLiteral("2000"));
        QCOMPARE(text("Edit17"), QStringLiteral("2000"));
        QVERIFY(shown("Button3"));
        QVERIFY(shown("Button6"));
        QVERIFY(!control("ComboBox8")->isEnabled());
        QCOMPARE(focus(), control("Edit7"));

        // Above the ceiling of 3: the warning on Enter, "ادامه" adds the line.
        enterLine(QStringLiteral("Beta"), QStringLiteral("5"));
        TForm61 *warning = Form61();
        QTRY_VERIFY(warning->isVisible());
        QCOMPARE(warning->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), QStringLiteral("5"));
        QCOMPARE(warning->findChild<QLineEdit *>(QStringLiteral("Edit2"))->text(), QStringLiteral("3"));
        QCOMPARE(lines(), 1);
        test::clickAt(warning->findChild<QPushButton *>(QStringLiteral("BitBtn1")));
        QTRY_COMPARE(lines(), 2);
        QCOMPARE(text("Edit68"), QStringLiteral("4500"));

        // The same item again, whatever its quantity.
        enterLine(QStringLiteral("Alpha"), QStringLiteral("1"));
        TForm43 *duplicate = Form43();
        QTRY_VERIFY(duplicate->isVisible());
        test::clickAt(duplicate->findChild<QPushButton *>(QStringLiteral("BitBtn1")));
        QTRY_VERIFY(!duplicate->isVisible());
        QCOMPARE(lines(), 2);
        QCOMPARE(countOf("hospital_AA"), qint64(2));

        // Letters pasted into the quantity: a message and no line.
        QVERIFY(test::clickAt(control("Edit2")));
        type(QStringLiteral("Gamma"));
        press(Qt::Key_Return);
        QGuiApplication::clipboard()->setText(QStringLiteral("2a"));
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text("MaskEdit3"), QStringLiteral("2a"));
        press(Qt::Key_Return);
        QVERIFY(!m_told.isEmpty());
        QCOMPARE(lines(), 2);
        // Typed letters never enter the box; Tab past the ceiling check adds the line.
        control<QLineEdit>("MaskEdit3")->clear();
        type(QStringLiteral("1x"));
        QCOMPARE(text("MaskEdit3"), QStringLiteral("1"));
        press(Qt::Key_Tab);
        QTRY_COMPARE(lines(), 3);

        // F1 posts and says the sheet's numbers; F1 again does nothing.
        m_told.clear();
        press(Qt::Key_F1);
        QCOMPARE(countOf("AA2"), qint64(1));
        QCOMPARE(m_told, QStringList{hospital::post_texts::Posted.arg(1).arg(1)});
        QCOMPARE(countOf("AA22"), qint64(3));
        QCOMPARE(countOf("hospital_AA"), qint64(0));
        QVERIFY(!shown("Button3"));
        QCOMPARE(focus(), control("Edit29"));
        QCOMPARE(text("Edit178"), QStringLiteral("1"));
        QCOMPARE(text("Edit68"), QString());
        press(Qt::Key_F1);
        QCOMPARE(countOf("AA2"), qint64(1));
    }

    // The location box's digits; with automatic add cleared Enter stops on the add button.
    void locationAndManualAdd()
    {
        startSheet();
        auto *location = control<QComboBox>("ComboBox8");
        QVERIFY(test::clickAt(location));
        type(QStringLiteral("3"));
        QCOMPARE(location->currentText(), u8("داروخانه فرعي3"));
        type(QStringLiteral("8"));
        QCOMPARE(location->currentText(), QString());
        press(Qt::Key_Return);
        QCOMPARE(focus(), static_cast<QWidget *>(location));
        type(QStringLiteral("x"));
        QCOMPARE(location->currentText(), QString());
        type(QStringLiteral("3"));
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("Button4"));

        test::clickAt(control("CheckBox4"));
        QVERIFY(!control<QCheckBox>("CheckBox4")->isChecked());
        enterLine(QStringLiteral("Gamma"), QStringLiteral("2"));
        QCOMPARE(focus(), control("Button4"));
        QCOMPARE(lines(), 0);
        press(Qt::Key_Space);
        QCOMPARE(lines(), 1);
        test::clickAt(control("CheckBox4"));
        QVERIFY(control<QCheckBox>("CheckBox4")->isChecked());
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"1DR3\" FROM \"hospital_AA\"")).toString().toDouble(), 8.0);
    }

    // A return is measured against what the stay has left of the item: 5 received, 2
    // returned, a return of 4 is refused showing 3, a return of 3 is taken.
    void returnAboveWhatIsLeft()
    {
        db::exec(QStringLiteral("DELETE FROM \"AA22\" WHERE \"COD1\" = 11"));
        for (const auto &[numfa, quantity, kind] : {std::tuple{901, 5, u"عادي"}, std::tuple{902, 2, u"مرجوعي"}})
            db::exec(QStringLiteral("INSERT INTO \"AA22\" (\"NUMFA\", \"RADEF\", \"COD\", \"COD1\", \"NAMBER\", \"MARJOO\") "
                                    "VALUES (?, 1, ?, 11, ?, ?)"),
                     {numfa, QString::number(m_stay), quantity, QString::fromUtf16(kind)});
        startSheet();
        QVERIFY(!shown("LabelReturnTotals"));
        auto *kind = control<QComboBox>("ComboBox12");
        QVERIFY(test::clickAt(kind));
        kind->hidePopup();
        press(Qt::Key_Down);
        QCOMPARE(kind->currentText(), u8("مرجوعي"));
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("MaskEdit3"));
        enterLine(QStringLiteral("Alpha"), QStringLiteral("4"));
        TForm44 *refusal = Form44();
        QTRY_VERIFY(refusal->isVisible());
        QCOMPARE(refusal->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), QStringLiteral("4"));
        QCOMPARE(refusal->findChild<QLineEdit *>(QStringLiteral("Edit2"))->text(), QStringLiteral("3"));
        test::clickAt(refusal->findChild<QPushButton *>(QStringLiteral("BitBtn1")));
        QTRY_VERIFY(!refusal->isVisible());
        QCOMPARE(lines(), 0);
        QCOMPARE(focus(), control("Edit7"));
        enterLine(QStringLiteral("Alpha"), QStringLiteral("3"));
        QTRY_COMPARE(lines(), 1);
        QVERIFY(!kind->isEnabled());
        // The totals keep the amounts the save reads back; the mark beside them says they
        // are given back. Cancelling the sheet takes the mark away with the return kind.
        QVERIFY(shown("LabelReturnTotals"));
        QCOMPARE(text("Edit68"), QStringLiteral("3000"));
        QCOMPARE(text("Edit17"), QStringLiteral("3000"));
        QVERIFY(test::clickAt(control("Button2")));
        QTRY_VERIFY(!shown("LabelReturnTotals"));
    }

    // F3 with no line does nothing; removing line 2 of 3 renumbers; the last line's removal
    // empties the totals and unlocks the location.
    void removal()
    {
        startSheet();
        press(Qt::Key_F3);
        QVERIFY(!shown("Button7"));
        enterLine(QStringLiteral("Alpha"), QStringLiteral("1"));
        enterLine(QStringLiteral("Gamma"), QStringLiteral("1"));
        enterLine(QStringLiteral("Beta"), QStringLiteral("1"));
        QCOMPARE(lines(), 3);
        auto *grid = control<QTableView>("DBGrid2");
        test::clickAt(grid->viewport(), QPoint(30, grid->rowViewportPosition(1) + 6));
        QCOMPARE(grid->currentIndex().row(), 1);
        const qint64 posted = countOf("AA2");
        press(Qt::Key_F3);
        QVERIFY(shown("Button7"));
        QVERIFY(shown("Panel12"));
        QVERIFY(!shown("Button3"));
        QCOMPARE(focus(), control("Button8"));
        press(Qt::Key_F1);
        QCOMPARE(lines(), 2);
        QCOMPARE(countOf("AA2"), posted); // F1 removed, it did not post
        QCOMPARE(grid->model()->index(1, 0).data().toString(), QStringLiteral("2"));
        QCOMPARE(grid->model()->index(1, 1).data().toString(), QStringLiteral("Beta"));
        QCOMPARE(text("Edit68"), QStringLiteral("1500"));
        QVERIFY(shown("Button3"));
        QVERIFY(!shown("Button7"));

        // F9 leaves the mode without removing anything.
        press(Qt::Key_F3);
        press(Qt::Key_F9);
        QCOMPARE(lines(), 2);
        QVERIFY(Form38()->isVisible());

        for (int i = 0; i < 2; ++i) {
            press(Qt::Key_F3);
            press(Qt::Key_F1);
        }
        QCOMPARE(lines(), 0);
        QCOMPARE(text("Edit68"), QString());
        QCOMPARE(text("Edit17"), QString());
        QVERIFY(!shown("Button6"));
        QVERIFY(!shown("Button3"));
        QVERIFY(control("ComboBox8")->isEnabled());
    }
};

TARVAN_TEST(HospitalSheetLinesWindowTest)

} // namespace sheet_lines_window_test
} // namespace

#include "sheet_lines_window_test.moc"
