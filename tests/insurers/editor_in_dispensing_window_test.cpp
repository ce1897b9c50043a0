// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "dispensing/windows/dispensing_window.h"
#include "insurers/plan_editor.h"
#include "insurers/plan_names.h"
#include "insurers/fee_settings.h"
#include "insurers/windows/fee_settings_page.h"
#include "insurers/windows/plan_editor_page.h"
#include "screen_driver.h"
#include "shell/access_code.h"
#include "shell/messages.h"
#include "shell/windows/main_window.h"
#include "shell/windows/ui_main_window.h"
#include "test_registry.h"
#include "ui_fee_settings_page.h"
#include "ui_plan_editor_page.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace editor_in_dispensing_window_test {

using namespace tarvan;
using namespace tarvan::insurers;

// The pages inside the dispensing window, reached from its "#" button.
class EditorInDispensingWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void hashOpensTheEditorAndTheFeePageHandsTheHours()
    {
        test::DbFixture fixture;
        setManagementAccessCode(QStringLiteral("4321"));
        db::exec(QStringLiteral("UPDATE \"CMOSHA\" SET \"MOSHBH\" = ?"), {SwitchOff});
        db::exec(QStringLiteral("UPDATE \"CHAGHF\" SET \"ASSAAT\" = '08:00:00', \"TASAAT\" = '20:00:00', \"DRGSTO\" = ?"),
                 {PharmacyNormal});
        QStringList told;
        Messages::setHandler([&told](const Messages::Request &r) { told << r.text; return true; });

        auto window = std::make_unique<TForm29>();
        window->resetForNewPrescription();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *editor = window->findChild<PlanEditorPage *>();
        auto *fee = window->findChild<FeeSettingsPage *>();
        QVERIFY(editor && fee);

        auto *hash = window->findChild<QPushButton *>(QStringLiteral("Button26"));
        QTest::mouseClick(hash, Qt::LeftButton);
        QVERIFY(editor->isVisible());
        QCOMPARE(QApplication::focusWidget(), editor->ui()->Edit50);

        QTest::mouseClick(editor->ui()->Edit53, Qt::LeftButton);
        test::typeText(QStringLiteral("4321"));
        test::pressKey(Qt::Key_Return);
        QTest::mouseClick(editor->ui()->Button25, Qt::LeftButton);
        QVERIFY(fee->isVisible());
        QCOMPARE(fee->ui()->DBEdit219->text(), QStringLiteral("20:00:00"));

        QTest::mouseClick(fee->ui()->DBEdit219, Qt::LeftButton);
        fee->ui()->DBEdit219->selectAll();
        test::typeText(QStringLiteral("22:30:00"));
        QTest::mouseClick(fee->ui()->Button29, Qt::LeftButton);
        QVERIFY(!fee->isVisible());
        QVERIFY(told.isEmpty());

        Ui::TForm1 *main = Form1()->ui();
        QCOMPARE(main->Edit38->text(), QStringLiteral("08:00:00"));
        QCOMPARE(main->Edit39->text(), QStringLiteral("22:30:00"));
        QCOMPARE(main->Edit40->text(), PharmacyNormal);
        // "خير" takes the similar-drug box out of sight.
        auto *similar = window->findChild<QComboBox *>(QStringLiteral("ComboBox8"));
        QVERIFY(similar->isHidden());
        QCOMPARE(editor->window()->focusWidget(), editor->ui()->Button27);

        QTest::mouseClick(editor->ui()->Button27, Qt::LeftButton);
        QVERIFY(!editor->isVisible());

        // Out of sight, the box still counts for the line: F7 registers the line as a
        // similar drug, with the similar-drug amount of the line total.
        db::exec(QStringLiteral("INSERT INTO \"CNOEFR\" (\"NOF\", \"S\", \"S1\", \"PRDAHK\") VALUES (?, 90, 10, ?)"),
                 {plan_names::ArmedForces, feePayers().at(0)});
        const qint64 item = test::insertItem(QStringLiteral("SIMILAR"), QStringLiteral("TAB"), QStringLiteral("10"), 1000);
        db::exec(QStringLiteral("UPDATE \"D\" SET \"SALE\" = '1000', \"ARTICL\" = '-', \"SUPDRU\" = 50, \"STODRU\" = 50, "
                                "\"SUPPLY\" = 50 WHERE \"COD1\" = ?"),
                 {item});
        for (const char *panel : {"Panel1", "Panel3", "Panel4"})
            window->findChild<QWidget *>(QLatin1String(panel))->setEnabled(true);
        window->findChild<QLineEdit *>(QStringLiteral("Edit47"))->setText(plan_names::ArmedForces);
        window->findChild<QLineEdit *>(QStringLiteral("Edit8"))->setText(QStringLiteral("SMITH JOHN"));
        window->setCurrentItem(item);
        auto *quantity = window->findChild<QLineEdit *>(QStringLiteral("MaskEdit3"));
        QTest::mouseClick(quantity, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), quantity);
        test::typeText(QStringLiteral("1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
        QVERIFY2(told.isEmpty(), qPrintable(told.join(u'|')));
        QSqlQuery line = db::exec(QStringLiteral("SELECT \"MOSHAB\", \"SATOTM\" FROM \"C\" WHERE \"COD1\" = ?"), {item});
        QVERIFY(line.next());
        QCOMPARE(line.value(0).toString(), QStringLiteral(u"مشابه دارد"));
        QCOMPARE(line.value(1).toLongLong(), 1000);
        QVERIFY(similar->isHidden());
        Messages::setHandler({});
    }

    // A new prescription started with "نوع فروش" puts the box by the stored switch, an
    // empty switch in view.
    void saleTypeChoicePlacesTheSimilarDrugBox()
    {
        test::DbFixture fixture;
        Messages::setHandler([](const Messages::Request &) { return true; });
        auto window = std::make_unique<TForm29>();
        window->resetForNewPrescription();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *similar = window->findChild<QComboBox *>(QStringLiteral("ComboBox8"));
        auto *saleType = window->findChild<QPushButton *>(QStringLiteral("Button22"));
        const QList<std::pair<QString, bool>> cases{{SwitchOff, false}, {SwitchOn, true}, {QString(), true}};
        for (const auto &[value, inView] : cases) {
            db::exec(QStringLiteral("UPDATE \"CMOSHA\" SET \"MOSHBH\" = ?"), {value});
            QTest::mouseClick(saleType, Qt::LeftButton);
            QCOMPARE(similar->isHidden(), !inView);
        }
        Messages::setHandler({});
    }
};

TARVAN_TEST(EditorInDispensingWindowTest)

} // namespace editor_in_dispensing_window_test
} // namespace

#include "editor_in_dispensing_window_test.moc"
