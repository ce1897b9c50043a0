// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "dispensing/windows/dispensing_window.h"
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
#include <QPushButton>
#include <QTest>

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
        QCOMPARE(window->findChild<QComboBox *>(QStringLiteral("ComboBox8"))->y(), 28);
        QCOMPARE(editor->window()->focusWidget(), editor->ui()->Button27);

        QTest::mouseClick(editor->ui()->Button27, Qt::LeftButton);
        QVERIFY(!editor->isVisible());
        Messages::setHandler({});
    }
};

TARVAN_TEST(EditorInDispensingWindowTest)
#include "editor_in_dispensing_window_test.moc"
