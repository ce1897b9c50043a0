// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's coverage overlay on the shown hospital window by real keys and clicks: the
// insurers with their refusals and their guarded navigator, an item registered outside
// coverage with the price box and the insurer picker, the second registration refused with
// its message, and the review's colours, price and delete.
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/coverage_lists.h"
#include "hospital/windows/correction_messages.h"
#include "hospital/windows/hospital_window.h"
#include "screen_driver.h"
#include "sheet_fixture.h"
#include "test_registry.h"
#include "window_driver.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace coverage_window_test {

using namespace tarvan;
using namespace tarvan::test::sheets;

const QString Iran = QStringLiteral(u"بيمه ايران");
const QString Asia = QStringLiteral(u"بيمه آسيا");

class HospitalCoverageWindowTest : public test::HospitalWindowDriver
{
    Q_OBJECT

    qint64 m_alpha = 0;

    QAbstractItemModel *model(const char *grid) { return control<QAbstractItemView>(grid)->model(); }
    // The browser and its overlay: F5, then Insert.
    void openOverlay()
    {
        press(Qt::Key_F5);
        QVERIFY(shown("Panel8"));
        press(Qt::Key_Insert);
        QVERIFY(shown("Panel41"));
        QVERIFY(test::reachable(control("Button62")));
    }

private slots:
    void initTestCase()
    {
        startSession(QTime(10, 15, 0));
        addInsurer(Asia);
        addInsurer(Iran);
        m_alpha = item(QStringLiteral("Alpha"), {{QStringLiteral("USABLE"), QStringLiteral(u"دارد")},
                                                 {QStringLiteral("NAME2"), QString::fromLatin1("")}});
        item(QStringLiteral("Alnico"), {{QStringLiteral("USABLE"), QStringLiteral(u"دارد")}});
        item(QStringLiteral("Beta"), {{QStringLiteral("USABLE"), QStringLiteral(u"ندارد")}});
    }

    void init() { showHospitalWindow(); }

    void cleanup()
    {
        for (const char *back : {"Button64", "Button60", "Button66", "Button63", "Button10"})
            if (Form38()->isVisible() && control(back)->isVisibleTo(Form38()))
                control<QPushButton>(back)->click();
        Form38()->hide();
    }

    // Entry: filters, the picker by keys, "12a" refused, a price stored, every item listed
    // afterwards; the same item again with the other button brings TForm60.
    void registration()
    {
        openOverlay();
        press(Qt::Key_F1);
        QVERIFY(shown("Panel42"));
        QCOMPARE(focus(), control("Edit100"));
        QCOMPARE(text("Edit105"), QStringLiteral(u"دارد"));
        QCOMPARE(model("DBGrid14")->rowCount(), 2);
        type(QStringLiteral("Alp"));
        QCOMPARE(model("DBGrid14")->rowCount(), 1);
        QVERIFY(test::reachable(control("DBGrid14")));

        // Without an insurer nothing is registered.
        press(Qt::Key_F1);
        QCOMPARE(count("AKHARG"), qint64(0));

        press(Qt::Key_Insert, Qt::ControlModifier);
        QVERIFY(shown("DBGrid19"));
        QCOMPARE(focus(), control("DBGrid19"));
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QVERIFY(!shown("DBGrid19"));
        QCOMPARE(text("Edit107"), Iran);
        QCOMPARE(focus(), control("Edit106"));

        QVERIFY(test::clickAt(control("Edit177")));
        type(QStringLiteral("12a"));
        press(Qt::Key_F1);
        QCOMPARE(m_told.size(), 1);
        QCOMPARE(count("AKHARG"), qint64(0));
        control<QLineEdit>("Edit177")->selectAll();
        type(QStringLiteral("2500"));
        press(Qt::Key_F1);
        QCOMPARE(count("AKHARG"), qint64(1));
        QCOMPARE(coverageRows(Iran).first().sal, Rials(2500));
        QCOMPARE(coverageRows(Iran).first().name2, QStringLiteral("-"));
        QCOMPARE(text("Edit100"), QString());
        QCOMPARE(text("Edit177"), QString());
        QCOMPARE(model("DBGrid14")->rowCount(), 3); // the unusable item too

        // Alpha again, inside coverage: refused with the message, nothing written.
        QVERIFY(test::clickAt(control("Edit100")));
        type(QStringLiteral("Alph"));
        QCOMPARE(model("DBGrid14")->rowCount(), 1);
        QVERIFY(test::clickAt(control("Button105")));
        TForm60 *message = Form60();
        QTRY_VERIFY(message->isVisible());
        QVERIFY(!Form38()->isEnabled() || message->isModal());
        test::clickAt(message->findChild<QPushButton *>(QStringLiteral("BitBtn1")));
        QTRY_VERIFY(!message->isVisible());
        QCOMPARE(count("AKHARG"), qint64(1));
        QCOMPARE(text("Edit100"), QStringLiteral("Alph"));
        test::saveScreenshot(QStringLiteral("coverage-entry"));
    }

    // Insurers: a listed name refused on insert and on rename; the navigator off on an
    // insurer with rows and on again once they are deleted in the review.
    void insurersAndReview()
    {
        QCOMPARE(coverageRows(Iran).size(), 1);
        openOverlay();
        press(Qt::Key_Delete, Qt::ControlModifier);
        QVERIFY(shown("Panel43"));
        QCOMPARE(focus(), control("DBGrid17"));
        QCOMPARE(model("DBGrid17")->rowCount(), 2);
        // Asia first: no rows, the navigator on. A new insurer named Iran is refused.
        QVERIFY(control("DBNavigator8")->isEnabled());
        QVERIFY(test::clickAt(control("NavInsert8")));
        type(Iran);
        press(Qt::Key_Return);
        QTRY_COMPARE(m_told.size(), 1);
        QCOMPARE(m_told.last(), coverage_texts::InsurerTaken);
        QCOMPARE(model("DBGrid17")->rowCount(), 2);
        // Asia renamed to Iran: refused too.
        QVERIFY(test::clickAt(control("NavEdit8")));
        press(Qt::Key_End);
        press(Qt::Key_Home, Qt::ShiftModifier);
        type(Iran);
        press(Qt::Key_Return);
        QTRY_COMPARE(m_told.size(), 2);
        QCOMPARE(model("DBGrid17")->index(0, 0).data().toString(), Asia);
        // Iran has a row: off.
        QVERIFY(test::clickAt(control("Button95")));
        QCOMPARE(model("DBGrid17")->index(control<QTableView>("DBGrid17")->currentIndex().row(), 0).data().toString(), Iran);
        QVERIFY(!control("DBNavigator8")->isEnabled());
        press(Qt::Key_F9);
        QVERIFY(!shown("Panel43"));

        // Review: Iran's rows, "KH" dark red; a price "12a" refused; F3 deletes.
        press(Qt::Key_F8);
        QVERIFY(shown("Panel44"));
        QCOMPARE(focus(), control("Button67"));
        press(Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(focus(), control("DBGrid21"));
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QCOMPARE(text("Edit108"), Iran);
        QCOMPARE(model("DBGrid20")->rowCount(), 1);
        QCOMPARE(model("DBGrid20")->index(0, 6).data().toString(), QStringLiteral("KH"));
        QCOMPARE(model("DBGrid20")->index(0, 1).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0x92, 0x18, 0x24));
        QVERIFY(test::clickAt(control("DBEdit349")));
        control<QLineEdit>("DBEdit349")->selectAll();
        type(QStringLiteral("12a"));
        press(Qt::Key_Return);
        QCOMPARE(m_told.size(), 3);
        QCOMPARE(coverageRows(Iran).first().sal, Rials(2500));
        control<QLineEdit>("DBEdit349")->selectAll();
        type(QStringLiteral("3000"));
        press(Qt::Key_Return);
        QCOMPARE(coverageRows(Iran).first().sal, Rials(3000));
        test::saveScreenshot(QStringLiteral("coverage-review"));
        press(Qt::Key_F3);
        QCOMPARE(count("AKHARG"), qint64(0));
        press(Qt::Key_F9);

        // The insurer is free again.
        press(Qt::Key_Delete, Qt::ControlModifier);
        QVERIFY(test::clickAt(control("Button95")));
        QVERIFY(control("DBNavigator8")->isEnabled());
    }
};

TARVAN_TEST(HospitalCoverageWindowTest)

} // namespace coverage_window_test
} // namespace

#include "coverage_window_test.moc"
