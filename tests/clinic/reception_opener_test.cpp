// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/reception_window.h"
#include "db_fixture.h"
#include "platform/settings.h"
#include "shell/job_rights.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/main_window_clinic_part.h"
#include "app/windows/openers.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace reception_opener_test {

using namespace tarvan;

// The main window's clinic button "درمانگاهي" and who may press it.
class ReceptionOpenerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::DbFixture> m_db;

    QPushButton *button() { return Form1()->findChild<QPushButton *>(QStringLiteral("Button12")); }

    void showMain(bool siteMode, const QString &jobCode)
    {
        Settings::setValue(QStringLiteral("site/siteMode"), siteMode);
        Session::instance().loadInstallationSettings();
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("M"), QStringLiteral("A"), QStringLiteral("ma"),
                                   jobCode);
        Form1()->show();
        Form1()->FormShow();
        Form1()->applyJobCodeRights(rightsForJobCode(jobCode).enabledEntries);
    }

private slots:
    void initTestCase()
    {
        m_db = std::make_unique<test::DbFixture>(test::Engine::SQLite);
        Messages::setHandler([](const Messages::Request &) { return true; });
        windows::installOpeners();
    }

    void cleanupTestCase()
    {
        delete Form97();
        delete Form1();
        Session::instance().resetLogin();
        Settings::setValue(QStringLiteral("site/siteMode"), false);
        Session::instance().loadInstallationSettings();
    }

    void enabledForManagementAndTheClinicCashDesk_data()
    {
        QTest::addColumn<QString>("jobCode");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("1 management") << "1" << true;
        QTest::newRow("24 clinic cash desk") << "24" << true;
        QTest::newRow("2") << "2" << false;
        QTest::newRow("19") << "19" << false;
        QTest::newRow("23 doctor") << "23" << false;
        QTest::newRow("26") << "26" << false;
        QTest::newRow("unknown") << "99" << false;
    }
    void enabledForManagementAndTheClinicCashDesk()
    {
        QFETCH(QString, jobCode);
        QFETCH(bool, enabled);
        showMain(true, jobCode);
        QVERIFY(!button()->isHidden());
        QCOMPARE(button()->isEnabled(), enabled);
        QVERIFY(!Form1()->findChild<QWidget *>(QStringLiteral("Button34"))->isEnabled());
    }

    void clickOpensTheReceptionInSiteModeOnly()
    {
        showMain(true, QStringLiteral("24"));
        QTest::mouseClick(button(), Qt::LeftButton);
        QTRY_VERIFY(Form97()->isVisible());
        Form97()->close();

        showMain(false, QStringLiteral("1"));
        QVERIFY(button()->isHidden());
        Form1()->clinicPanel()->Button12Click(); // the handler itself does nothing without the site mode
        QVERIFY(!Form97()->isVisible());
    }
};

TARVAN_TEST(ReceptionOpenerTest)

} // namespace reception_opener_test
} // namespace

#include "reception_opener_test.moc"
