// SPDX-License-Identifier: GPL-3.0-or-later
// The dispensing window's side of the health-record hand-off: each line stored after a
// hand-off becomes one work row of the health-record window, a line not stored leaves none,
// and a new prescription ends the hand-off.
#include "data_fixture.h"
#include "db/database.h"
#include "db_fixture.h"
#include "insurers/coverage_decision.h"
#include "dispensing/windows/header/dispensing_header.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/item_already_listed_dialog.h"
#include "dispensing/windows/lines/line_dialogs.h"
#include "ui_stock_warning_dialog.h"
#include "insurers/health_record_work_rows.h"
#include "insurers/windows/health_record_window.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "test_registry.h"
#include "insurers/windows/health_record_work_part.h"
#include "ui_item_already_listed_dialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_record_link_test {

using namespace tarvan;
using namespace tarvan::dispensing;

const QString Operator = QStringLiteral("SMITH JOHN");

qint64 addItem(const QString &name)
{
    const qint64 key = test::insertItem(name, QStringLiteral("TAB"), QStringLiteral("10"), 1000);
    test::setItem(key, QStringLiteral("\"SALE\" = '1000', \"ARTICL\" = '-', \"SUPDRU\" = 50, \"STODRU\" = 50, \"SUPPLY\" = 50"));
    return key;
}

qint64 workingLines()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C\" WHERE \"OPRATO\" = ?"), {Operator}).toLongLong();
}

class HealthRecordLinkTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::DbFixture> m_db;
    std::unique_ptr<TForm29> m_window;

    QLineEdit *box(const char *name) const { return m_window->findChild<QLineEdit *>(QLatin1String(name)); }

    void open()
    {
        m_db = std::make_unique<test::DbFixture>(test::engineFromData());
        const QString plan = coverage_texts::ArmedForcesPlans.at(0);
        test::addPlan({.name = plan, .organisationShare = 90, .insuredShare = 10, .feePayer = test::organisationPays()});
        m_window = std::make_unique<TForm29>();
        for (const char *panel : {"Panel1", "Panel3", "Panel4"})
            m_window->findChild<QWidget *>(QLatin1String(panel))->setEnabled(true);
        box("Edit47")->setText(plan);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        box("Edit8")->setText(Operator);
        // The health-record window was shown for this operator and handed an item over.
        Form143()->FormShow(Operator, QStringLiteral("1403/07/10"));
        // The drug the line is registered as: a line without one is refused.
        db::exec(QStringLiteral("INSERT INTO \"IRX\" (\"RxCode\",\"FullEnBrandName\",\"GenericCode\",\"IRC\","
                                "\"PackageCount\",\"b4\") VALUES (?,?,?,?,?,?)"),
                 {QStringLiteral("RX-1"), QStringLiteral("Brand One"), QStringLiteral("111"), QStringLiteral("IRC-RX-1"),
                  QStringLiteral("10"), QStringLiteral("IRC")});
        auto *drugSearch = Form143()->findChild<QLineEdit *>(QStringLiteral("Edit88"));
        drugSearch->clear(); // the window outlives each case's database: its list is read again
        drugSearch->setText(QStringLiteral("Brand"));
        Form143()->workPart()->Button15Click();
        QVERIFY(Form143()->handOffActive());
        QVERIFY(Form143()->isHidden());
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void typeLine(qint64 item, const QString &quantity)
    {
        m_window->setCurrentItem(item);
        box("MaskEdit3")->setFocus();
        QTest::keyClicks(box("MaskEdit3"), quantity);
        QTest::keyClick(box("MaskEdit3"), Qt::Key_Return);
    }

    // The head of an insurer "1", fund "26.1" prescription (quick code 11) handed over by
    // the health-record window's Button62.
    static void handHeadOver()
    {
        const auto head = [](const char *name) { return Form143()->findChild<QLineEdit *>(QLatin1String(name)); };
        head("Edit67")->setText(QStringLiteral("1"));
        head("Edit68")->setText(QStringLiteral("26.1"));
        head("Edit61")->setText(QStringLiteral("7788990011"));
        Form143()->findChild<QPushButton *>(QStringLiteral("Button62"))->click();
    }

private slots:
    void initTestCase()
    {
        Messages::setHandler([](const Messages::Request &) { return true; });
    }

    void cleanup()
    {
        Form34()->hide();
        Form113()->hide();
        if (m_db)
            Options::instance().set(QStringLiteral("APRIN10"), QStringLiteral("TAR1"), false);
        Form143()->hide();
        Form143()->resetHandOff();
        m_window.reset();
        m_db.reset();
    }

    void storedLinesRegisterOnce_data() { test::addEngineRows(); }
    void storedLinesRegisterOnce()
    {
        open();
        const qint64 item = addItem(QStringLiteral("AMOXI"));
        typeLine(item, QStringLiteral("3"));
        QList<health::WorkRow> rows = health::workRows(Operator);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].CN, std::optional<qint64>(3));
        QCOMPARE(rows[0].SHOMARHDOVOM, std::optional<qint64>(3000));
        QCOMPARE(rows[0].B, std::optional<qint64>(300));
        QVERIFY(Form143()->isVisible());

        // The same item again: the duplicate notice, no line stored, no work row.
        Form143()->hide();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        typeLine(item, QStringLiteral("5"));
        QVERIFY(Form34()->isVisible());
        Form34()->ui()->BitBtn1->click();
        QCOMPARE(health::workRows(Operator).size(), 1);

        // A new prescription ends the hand-off: the flag goes back to "0" and the next line,
        // stored in the dispensing window, registers nothing.
        m_window->part<DispensingHeader>()->focusQuickSwitchBox();
        QVERIFY(!Form143()->handOffActive());
        QCOMPARE(Form143()->findChild<QLineEdit *>(QStringLiteral("Edit51"))->text(), QStringLiteral("0"));
        for (const char *panel : {"Panel1", "Panel3", "Panel4"})
            m_window->findChild<QWidget *>(QLatin1String(panel))->setEnabled(true);
        box("Edit47")->setText(coverage_texts::ArmedForcesPlans.at(0));
        const qint64 linesBefore = workingLines();
        typeLine(addItem(QStringLiteral("BROM")), QStringLiteral("2"));
        QCOMPARE(workingLines(), linesBefore + 1);
        QCOMPARE(health::workRows(Operator).size(), 1);
        QVERIFY(Form143()->isHidden());
    }

    // The stock warning refuses the line: its work row goes and the health-record window
    // stays hidden.
    void stockWarningLeavesNoRow_data() { test::addEngineRows(); }
    void stockWarningLeavesNoRow()
    {
        open();
        Options::instance().set(QStringLiteral("APRIN10"), QStringLiteral("TAR1"), true);
        const qint64 item = addItem(QStringLiteral("BROM"));
        test::setItem(item, QStringLiteral("\"SUPDRU\" = 0"));
        typeLine(item, QStringLiteral("2"));
        QVERIFY(Form113()->isVisible());
        QTest::mouseClick(Form113()->ui()->Button1, Qt::LeftButton);
        QVERIFY(Form113()->isHidden());
        QCOMPARE(workingLines(), 0);
        QVERIFY(health::workRows(Operator).isEmpty());
        QVERIFY(Form143()->isHidden());
        QVERIFY(Form143()->handOffActive()); // the hand-off goes on for the next line
    }

    // The head's plan and insured number: the dispensing window starts a prescription on the
    // plan of the quick code, and the insured number outlives the plan's switch, which
    // empties the serial box of an insurer's plan.
    void headHandOffKeepsTheInsuredNumber_data() { test::addEngineRows(); }
    void headHandOffKeepsTheInsuredNumber()
    {
        open();
        test::addPlan(test::quickPlan(QStringLiteral("PLAN-11"), 11, test::organisationPays()));
        handHeadOver();
        QTRY_COMPARE(box("Edit47")->text(), QStringLiteral("PLAN-11"));
        QCOMPARE(box("MaskEdit18")->text(), QStringLiteral("7788990011"));
        QVERIFY(!Form143()->handOffActive()); // a new prescription ends the item hand-off
    }

    // In correction mode the head's hand-off switches the plan over the working
    // prescription: its lines stay.
    void headHandOffInCorrectionModeKeepsTheLines_data() { test::addEngineRows(); }
    void headHandOffInCorrectionModeKeepsTheLines()
    {
        open();
        test::addPlan(test::quickPlan(QStringLiteral("PLAN-11"), 11, test::organisationPays()));
        typeLine(addItem(QStringLiteral("AMOXI")), QStringLiteral("3"));
        QCOMPARE(workingLines(), 1);
        m_window->findChild<QCheckBox *>(QStringLiteral("CheckBox19"))->setChecked(true);
        handHeadOver();
        QTRY_COMPARE(box("Edit47")->text(), QStringLiteral("PLAN-11"));
        QCOMPARE(box("MaskEdit18")->text(), QStringLiteral("7788990011"));
        QCOMPARE(workingLines(), 1);
        QVERIFY(Form143()->handOffActive()); // no new prescription: the item hand-off goes on
    }

    void escapeFromRegisterLeavesNoRow_data() { test::addEngineRows(); }
    void escapeFromRegisterLeavesNoRow()
    {
        open();
        const qint64 item = addItem(QStringLiteral("BROM"));
        m_window->setCurrentItem(item);
        box("MaskEdit3")->setFocus();
        QTest::keyClicks(box("MaskEdit3"), QStringLiteral("2"));
        auto *registerButton = m_window->findChild<QPushButton *>(QStringLiteral("Button4"));
        registerButton->setEnabled(true);
        registerButton->setFocus();
        QCOMPARE(health::workRows(Operator).size(), 1); // registered while the line is in hand
        QTest::keyClick(registerButton, Qt::Key_Escape);
        QVERIFY(!registerButton->hasFocus());
        QVERIFY(health::workRows(Operator).isEmpty());
    }
};

TARVAN_TEST(HealthRecordLinkTest)

} // namespace health_record_link_test
} // namespace

#include "health_record_link_test.moc"
