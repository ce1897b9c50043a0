// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "dispensing/windows/header/sale_type_delete_dialog.h"
#include "insurers/windows/fee_settings_page.h"
#include "insurers/windows/plan_in_use_dialog.h"
#include "insurers/windows/plan_editor_page.h"
#include "screen_driver.h"
#include "shell/access_code.h"
#include "shell/messages.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "ui_fee_settings_page.h"
#include "ui_item_count_fee_page.h"
#include "ui_plan_editor_page.h"
#include "ui_continue_message.h"
#include "dispensing/windows/header/ui_sale_type_delete_dialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QScreen>
#include <QProcess>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace plan_pages_test {

using namespace tarvan;
using namespace tarvan::insurers;
using tarvan::test::DbFixture;
using tarvan::test::clickAt;
using tarvan::test::pressKey;
using tarvan::test::settle;
using tarvan::test::typeText;

const QString ManagementCode = QStringLiteral("4321");

// The pages as the dispensing window holds them: in one place of one window, each fee page
// covering the editor while it is shown.
struct Pages {
    QWidget window;
    PlanEditorPage *editor = nullptr;
    FeeSettingsPage *fee = nullptr;
    ItemCountFeePage *items = nullptr;
    QStringList told;
    QList<bool> answers;

    Pages()
    {
        auto *layout = new QGridLayout(&window);
        editor = new PlanEditorPage(&window);
        askBeforePlanDeletion(editor); // as the dispensing window hands it over
        fee = new FeeSettingsPage(&window);
        items = new ItemCountFeePage(&window);
        layout->addWidget(editor, 0, 0);
        layout->addWidget(fee, 0, 0);
        layout->addWidget(items, 0, 0);
        fee->hide();
        items->hide();
        editor->setFeePage(fee);
        fee->setItemCountPage(items);
        Messages::setHandler([this](const Messages::Request &r) {
            told << r.text;
            return answers.isEmpty() ? true : answers.takeFirst();
        });
        // The whole window on the test screen, so that every click lands where it aims.
        window.setGeometry(QApplication::primaryScreen()->availableGeometry());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        editor->open();
        settle();
    }
    ~Pages() { Messages::setHandler({}); }
    Ui::PlanEditorPage *ui() const { return editor->ui(); }
    QTableView *grid() const { return ui()->DBGrid5; }

    void selectPlanRow(qint64 cod)
    {
        for (int r = 0; r < grid()->model()->rowCount(); ++r)
            if (grid()->model()->index(r, 0).data(Qt::UserRole).toLongLong() == cod) {
                clickCell(grid()->model()->index(r, 0));
                return;
            }
        QFAIL("no such plan row");
    }
    // Scrolls the grid to the cell, as a person would, and clicks it.
    void clickCell(const QModelIndex &cell)
    {
        grid()->scrollTo(cell);
        settle();
        QCOMPARE(clickAt(grid()->viewport(), grid()->visualRect(cell).center()), grid()->viewport());
    }
    void unlock()
    {
        clickAt(ui()->Edit53);
        typeText(ManagementCode);
        pressKey(Qt::Key_Return);
    }
};

void insertPlan(qint64 cod, int codakh, const QString &name, int share = 70)
{
    test::addPlan({.name = name, .row = cod, .quickCode = codakh, .organisationShare = share,
                   .insuredShare = 100 - share, .feePayer = feePayers().at(1)});
}

QString nameOf(qint64 cod)
{
    return db::scalar(QStringLiteral("SELECT \"NOF\" FROM \"CNOEFR\" WHERE \"COD\" = ?"), {cod}).toString();
}

class PlanPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        fixture = std::make_unique<DbFixture>();
        setManagementAccessCode(ManagementCode);
    }
    void cleanup() { fixture.reset(); }

    void registrationByEnterThroughTheBoxes()
    {
        Pages p;
        QCOMPARE(QApplication::focusWidget(), p.ui()->Edit50);
        typeText(QStringLiteral("PLAN ONE"));
        pressKey(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), p.ui()->MaskEdit4);
        typeText(QStringLiteral("101"));
        pressKey(Qt::Key_Return); // above 100: both share boxes blank
        QVERIFY(p.ui()->MaskEdit4->text().isEmpty());
        QVERIFY(p.ui()->Edit49->text().isEmpty());
        clickAt(p.ui()->MaskEdit4);
        typeText(QStringLiteral("100a"));
        QCOMPARE(p.ui()->MaskEdit4->text(), QStringLiteral("100"));
        pressKey(Qt::Key_Return);
        QCOMPARE(p.ui()->Edit49->text(), QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), p.ui()->Edit239);
        typeText(QStringLiteral("ID7"));
        pressKey(Qt::Key_Return);
        typeText(QStringLiteral("FILE"));
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_Return); // no contract code
        QCOMPARE(QApplication::focusWidget(), p.ui()->ComboBox1);

        // With the payer still empty the registration is refused with a message naming the
        // box, which gets the cursor.
        clickAt(p.ui()->Button24);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"CNOEFR\"")).toInt(), 0);
        QCOMPARE(p.told.size(), 1);
        QVERIFY(p.told.value(0).contains(planFieldCaption(PlanField::FeePayer)));
        QCOMPARE(QApplication::focusWidget(), p.ui()->ComboBox1);
        p.told.clear();

        clickAt(p.ui()->ComboBox1);
        settle();
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Return);
        settle();
        p.ui()->ComboBox1->setFocus();
        QVERIFY(!p.ui()->ComboBox1->currentText().isEmpty());
        pressKey(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), p.ui()->MaskEdit14);
        typeText(QStringLiteral("123456789x"));
        QCOMPARE(p.ui()->MaskEdit14->text(), QStringLiteral("1234567")); // digits only, at most 7
        for (int i = 0; i < 4; ++i)
            pressKey(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), p.ui()->Button24);
        pressKey(Qt::Key_Return);

        QSqlQuery q = db::exec(QStringLiteral("SELECT \"NOF\", \"S\", \"S1\", \"CODB\", \"NUMEB\", \"CODBET\", \"MRDP\", "
                                              "\"MRPMM\", \"CODAKH\", \"CODBAR\" FROM \"CNOEFR\""));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("PLAN ONE"));
        QCOMPARE(q.value(1).toInt(), 100);
        QCOMPARE(q.value(2).toInt(), 0);
        QCOMPARE(q.value(3).toString(), QStringLiteral("ID7"));
        QCOMPARE(q.value(4).toString(), QStringLiteral("FILE"));
        QVERIFY(q.value(5).isNull());
        QCOMPARE(q.value(6).toString(), QStringLiteral("1234567"));
        QVERIFY(q.value(7).isNull());
        QCOMPARE(q.value(8).toInt(), 5);
        QCOMPARE(q.value(9).toString(), QStringLiteral("T00N00"));
        QCOMPARE(p.told, QStringList{planRegisteredMessage(QStringLiteral("PLAN ONE"), 5)});
        QVERIFY(p.told.value(0).contains(QStringLiteral("PLAN ONE")));
        QVERIFY(p.ui()->Edit50->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), p.ui()->Edit50);
        QCOMPARE(p.grid()->model()->rowCount(), 1);
    }

    void unlockOnEnterOnly()
    {
        Pages p;
        const QList<QPushButton *> locked{p.ui()->Button28, p.ui()->Button25, p.ui()->Button51};
        clickAt(p.ui()->Edit53);
        QCOMPARE(p.ui()->Edit53->echoMode(), QLineEdit::Password);
        typeText(ManagementCode);
        for (QPushButton *b : locked)
            QVERIFY(!b->isEnabled()); // not on typing
        clickAt(p.ui()->Edit50); // leaving blanks the box
        QVERIFY(p.ui()->Edit53->text().isEmpty());

        clickAt(p.ui()->Edit53);
        typeText(QStringLiteral("9999"));
        pressKey(Qt::Key_Return);
        for (QPushButton *b : locked)
            QVERIFY(!b->isEnabled());
        QTest::qWait(AccessCodeRetryDelayMs + 100);

        p.unlock();
        for (QPushButton *b : locked)
            QVERIFY(b->isEnabled());
        QVERIFY(p.ui()->Edit53->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), p.ui()->Button28);
        // Leaving "حذف" locks it again.
        clickAt(p.ui()->Edit50);
        QVERIFY(!p.ui()->Button28->isEnabled());
    }

    void deleteAsksAndKeepsCoveredAndShippedPlans()
    {
        insertPlan(55, 20, QStringLiteral("SHIPPED"));
        insertPlan(56, 21, QStringLiteral("OURS"));
        insertPlan(57, 22, QStringLiteral("COVERED"));
        db::exec(QStringLiteral("INSERT INTO \"CKHARG\" (\"NUMEBE\") VALUES ('COVERED')"));
        Pages p;

        p.selectPlanRow(57);
        p.unlock();
        clickAt(p.ui()->Button28);
        QVERIFY(Form82()->isVisible());
        QVERIFY(!Form30()->isVisible());
        QVERIFY(!p.window.isEnabled());
        clickAt(Form82()->ui()->Button1);
        QVERIFY(p.window.isEnabled());
        QVERIFY(!Form82()->isVisible());
        QCOMPARE(nameOf(57), QStringLiteral("COVERED"));

        p.selectPlanRow(56);
        p.unlock();
        QVERIFY(p.ui()->Button28->isEnabled());
        QWidget *took = clickAt(p.ui()->Button28);
        QVERIFY2(took == p.ui()->Button28, took ? qPrintable(took->objectName()) : "nothing");
        QVERIFY(Form30()->isVisible());
        clickAt(Form30()->ui()->BitBtn2);
        QVERIFY(!Form30()->isVisible());
        QVERIFY(db::scalar(QStringLiteral("SELECT 1 FROM \"CNOEFR\" WHERE \"COD\" = 56")).isNull());
        QCOMPARE(p.grid()->model()->rowCount(), 2);
        QVERIFY(!p.ui()->Button28->isEnabled());
        QVERIFY(!p.ui()->Button25->isEnabled());
        QCOMPARE(p.window.focusWidget(), p.ui()->Button27);

        // A shipped plan stays without a word.
        p.told.clear();
        p.selectPlanRow(55);
        p.unlock();
        clickAt(p.ui()->Button28);
        clickAt(Form30()->ui()->BitBtn2);
        QCOMPARE(nameOf(55), QStringLiteral("SHIPPED"));
        QVERIFY2(p.told.isEmpty(), qPrintable(p.told.join(u'|')));
        QVERIFY(!Form30()->isVisible());
        QVERIFY(p.window.isEnabled());
    }

    void editOpensAboveCodeFourAndRefusesBadShares()
    {
        insertPlan(60, 4, QStringLiteral("FIXED"));
        insertPlan(61, 5, QStringLiteral("FREE"));
        Pages p;
        p.selectPlanRow(60);
        p.unlock();
        clickAt(p.ui()->Button51);
        QVERIFY(!p.ui()->EditBoxes->isVisible());
        QVERIFY(p.ui()->Button24->isEnabled());

        p.selectPlanRow(61);
        clickAt(p.ui()->Button51);
        QVERIFY(p.ui()->EditBoxes->isVisible());
        QVERIFY(!p.grid()->isEnabled());
        QVERIFY(!p.ui()->DBEdit262->isEnabled()); // only the oil company's name may change
        for (QPushButton *b : {p.ui()->Button24, p.ui()->Button25, p.ui()->Button27, p.ui()->Button28, p.ui()->Button51})
            QVERIFY(!b->isEnabled());
        clickAt(p.ui()->DBEdit264);
        p.ui()->DBEdit264->selectAll();
        typeText(QStringLiteral("120"));
        QCOMPARE(p.ui()->DBEdit264->text(), QStringLiteral("120"));
        clickAt(p.ui()->Button52);
        QCOMPARE(p.told.size(), 1);
        QVERIFY(p.ui()->EditBoxes->isVisible()); // the edit stays open
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"S\" FROM \"CNOEFR\" WHERE \"COD\" = 61")).toInt(), 70);

        clickAt(p.ui()->DBEdit264);
        p.ui()->DBEdit264->selectAll();
        typeText(QStringLiteral("85"));
        QCOMPARE(p.ui()->DBEdit265->text(), QStringLiteral("15"));
        // A click on the disabled name box takes the typing nowhere: not into the share box
        // the cursor was in.
        clickAt(p.ui()->DBEdit262);
        typeText(QStringLiteral("9"));
        QCOMPARE(p.ui()->DBEdit264->text(), QStringLiteral("85"));
        QCOMPARE(p.ui()->DBEdit262->text(), QStringLiteral("FREE"));
        p.told.clear();
        clickAt(p.ui()->Button52);
        QCOMPARE(p.told, QStringList{planEditSavedMessage(QStringLiteral("FREE"))});
        QVERIFY(!p.ui()->EditBoxes->isVisible());
        QVERIFY(p.grid()->isEnabled());
        QVERIFY(!p.ui()->Button51->isEnabled());
        QVERIFY(!p.ui()->Button52->isEnabled());
        QVERIFY(p.ui()->Button24->isEnabled());
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"S\", \"S1\" FROM \"CNOEFR\" WHERE \"COD\" = 61"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 85);
        QCOMPARE(q.value(1).toInt(), 15);
    }

    void gridMarkAndEditNeedTheCode()
    {
        insertPlan(60, 5, QStringLiteral("A"));
        insertPlan(61, 6, QStringLiteral("B"));
        Pages p;
        p.selectPlanRow(60);
        pressKey(Qt::Key_Escape); // without the code nothing happens
        QCOMPARE(nameOf(60), QStringLiteral("A"));

        clickAt(p.ui()->MaskEdit14);
        typeText(QStringLiteral("8697"));
        p.selectPlanRow(60);
        pressKey(Qt::Key_Escape);
        QCOMPARE(nameOf(60), QStringLiteral("A*"));
        QVERIFY(!p.editor->gridEditing());

        // A second Esc opens the row; a taken order code is refused and the row stays.
        pressKey(Qt::Key_Escape);
        QVERIFY(p.editor->gridEditing());
        const QModelIndex code = p.grid()->model()->index(p.grid()->currentIndex().row(), 7);
        p.clickCell(code);
        typeText(QStringLiteral("6"));
        pressKey(Qt::Key_Return); // closes the cell editor
        settle();
        pressKey(Qt::Key_Return); // posts the row
        QVERIFY(!p.editor->gridEditing());
        QCOMPARE(p.told.size(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"CODAKH\" FROM \"CNOEFR\" WHERE \"COD\" = 60")).toInt(), 5);
        QCOMPARE(p.grid()->model()->index(p.grid()->currentIndex().row(), 7).data().toString(), QStringLiteral("5"));

        // Share 120 is refused the same way; a good value is posted and the grid locked again.
        p.selectPlanRow(60);
        pressKey(Qt::Key_Escape);
        QVERIFY(p.editor->gridEditing());
        const QModelIndex share = p.grid()->model()->index(p.grid()->currentIndex().row(), 2);
        p.clickCell(share);
        typeText(QStringLiteral("120"));
        pressKey(Qt::Key_Return);
        settle();
        pressKey(Qt::Key_Return);
        QCOMPARE(p.told.size(), 2);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"S\" FROM \"CNOEFR\" WHERE \"COD\" = 60")).toInt(), 70);

        p.selectPlanRow(60);
        pressKey(Qt::Key_Escape);
        p.clickCell(p.grid()->model()->index(p.grid()->currentIndex().row(), 7));
        typeText(QStringLiteral("9"));
        pressKey(Qt::Key_Return);
        settle();
        pressKey(Qt::Key_Return);
        QCOMPARE(p.told.size(), 2);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"CODAKH\" FROM \"CNOEFR\" WHERE \"COD\" = 60")).toInt(), 9);
        QCOMPARE(p.grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    void feePageDefaultsBoxesAndClose()
    {
        db::exec(QStringLiteral("UPDATE \"CHAGHF\" SET \"MEGHDA\" = 100000, \"1MEGHD\" = 120000, \"TASAAT\" = '20:00:00', "
                                "\"ASSAAT\" = '08:00:00', \"DRGSTO\" = ?"),
                 {PharmacyDayAndNight});
        db::exec(QStringLiteral("UPDATE \"insurers_AAA\" SET \"DR1\" = NULL, \"DR2\" = NULL"));
        db::exec(QStringLiteral("UPDATE \"CMOSHA\" SET \"MOSHBH\" = ?"), {SwitchOff});
        Pages p;
        QList<bool> placed;
        QList<PharmacyHours> handed;
        QObject::connect(p.fee, &FeeSettingsPage::similarDrugBoxPlaced, [&](bool shown) { placed << shown; });
        QObject::connect(p.fee, &FeeSettingsPage::closed, [&](const PharmacyHours &h) { handed << h; });
        p.unlock();
        clickAt(p.ui()->Button25);
        QVERIFY(p.fee->isVisible());
        auto *f = p.fee->ui();
        QCOMPARE(QApplication::focusWidget(), f->DBEdit15);
        QCOMPARE(f->DBEdit16->text(), QStringLiteral("100000"));
        QCOMPARE(f->DBEdit33->text(), QStringLiteral("120000"));
        QCOMPARE(f->DBComboBox1->currentText(), SwitchOff);

        // Another workstation changes a fee while this one edits the lower bound.
        db::exec(QStringLiteral("UPDATE \"CHAGHF\" SET \"KAMTAR\" = 4242"));
        f->DBEdit15->selectAll();
        typeText(QStringLiteral("12a"));
        pressKey(Qt::Key_Return); // refused: the stored value comes back
        QCOMPARE(p.told.size(), 1);
        QCOMPARE(f->DBEdit15->text(), QStringLiteral("100000"));
        clickAt(f->DBEdit15);
        f->DBEdit15->selectAll();
        typeText(QStringLiteral("90000"));
        pressKey(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->DBEdit26);
        QCOMPARE(f->DBEdit26->text(), QStringLiteral("4242"));
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"MEGHDA\", \"KAMTAR\" FROM \"CHAGHF\""));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toLongLong(), 90000);
        QCOMPARE(q.value(1).toLongLong(), 4242);

        // The switches take nothing from the keyboard.
        clickAt(f->DBComboBox1);
        pressKey(Qt::Key_Down);
        QCOMPARE(f->DBComboBox1->currentText(), SwitchOff);

        clickAt(f->DBEdit219);
        f->DBEdit219->selectAll();
        typeText(QStringLiteral("23:30:00"));
        clickAt(f->Button29);
        QVERIFY(!p.fee->isVisible());
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed.first().closing, QStringLiteral("23:30:00"));
        QCOMPARE(handed.first().opening, QStringLiteral("08:00:00"));
        QCOMPARE(handed.first().kind, PharmacyDayAndNight);
        QVERIFY(!placed.isEmpty());
        QCOMPARE(placed.last(), false);
        QVERIFY(!p.ui()->Button28->isEnabled());
        QVERIFY(!p.ui()->Button25->isEnabled());
        QCOMPARE(QApplication::focusWidget(), p.ui()->Button27);
    }

    void itemCountPageShowsTheStoredRow()
    {
        Pages p;
        p.unlock();
        clickAt(p.ui()->Button25);
        db::exec(QStringLiteral("UPDATE \"BARCOD1\" SET \"B33\" = '5500'"));
        clickAt(p.fee->ui()->Button139);
        QVERIFY(p.items->isVisible());
        auto *i = p.items->ui();
        QCOMPARE(i->DBEdit375->text(), QStringLiteral("5500"));
        clickAt(i->DBEdit373);
        i->DBEdit373->selectAll();
        typeText(QStringLiteral("1"));
        clickAt(i->DBEdit363);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"B39\" FROM \"BARCOD1\"")).toString(), QStringLiteral("1"));
        clickAt(i->Button140);
        QVERIFY(!p.items->isVisible());
    }

    void wipeNeedsTheCodeAndTheQuestion()
    {
        test::NoGuessWaits noWaits;
        db::exec(QStringLiteral("INSERT INTO \"C\" (\"OPRATO\", \"RADEF\", \"COD1\") VALUES ('Someone Else', 1, 1)"));
        db::exec(QStringLiteral("INSERT INTO \"MM\" (\"OPRATO\", \"RADEF\", \"COD1\") VALUES ('Someone Else', 1, 1)"));
        Pages p;
        p.unlock();
        clickAt(p.ui()->Button25);
        auto *f = p.fee->ui();
        QCOMPARE(f->Edit304->echoMode(), QLineEdit::Password);
        clickAt(f->Edit304);
        typeText(QStringLiteral("597326"));
        QVERIFY(!f->Button112->isEnabled()); // typing alone does not unlock
        pressKey(Qt::Key_Return);
        QVERIFY(f->Button112->isEnabled());
        typeText(QStringLiteral("7"));
        QVERIFY(!f->Button112->isEnabled());
        pressKey(Qt::Key_Return);
        QVERIFY(!f->Button112->isEnabled());
        pressKey(Qt::Key_Backspace);
        pressKey(Qt::Key_Return);
        QVERIFY(f->Button112->isEnabled());

        p.answers = {false};
        clickAt(f->Button112);
        QCOMPARE(p.told.size(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C\"")).toInt(), 1);
        QVERIFY(f->Button112->isEnabled());

        clickAt(f->Button112);
        QCOMPARE(p.told.size(), 2);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C\"")).toInt(), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"MM\"")).toInt(), 0);
        QVERIFY(f->Edit304->text().isEmpty());
        QVERIFY(!f->Button112->isEnabled());
    }

private:
    std::unique_ptr<DbFixture> fixture;
};

TARVAN_TEST(PlanPagesTest)

} // namespace plan_pages_test
} // namespace

#include "plan_pages_test.moc"
