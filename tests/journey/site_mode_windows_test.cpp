// SPDX-License-Identifier: GPL-3.0-or-later
// A workstation in clinic site mode, with the influenza triage on: every window of the
// program, opened as the program opens it, and every panel, list and mode of the clinic's
// windows (window_states_clinic.cpp), fits the screen with no control off it or over another,
// and speaks Persian. The main window, with its clinic panel, is on screen behind each.
#include "journey_support.h"
#include "shell/access_code.h"
#include "test_registry.h"
#include "window_states.h"

#include <QSet>
#include <QTest>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace site_mode_windows_test {

using namespace tarvan;
using namespace tarvan::test;

class SiteModeWindowGeometryTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramRun> m_run;

private slots:
    void initTestCase()
    {
        m_run = std::make_unique<ProgramRun>(Engine::SQLite, QStringLiteral("site-windows"),
                                             QVariantMap{{QStringLiteral("site/siteMode"), true},
                                                         {QStringLiteral("clinic/influenzaTriage"), true}});
        QVERIFY(m_run->started());
        // The user the reception shows its booklet-notes button for.
        signInFirstManager(*m_run, QStringLiteral("qzx"), QStringLiteral("ramz1403"));
        // The manager set the access code under F7, F4 earlier (FreshClinicReceptionJourney
        // sets it by keys).
        setManagementAccessCode(ClinicStatesAccessCode);
    }
    void cleanupTestCase() { m_run.reset(); }

    void everyWindowFits_data()
    {
        QTest::addColumn<QString>("className");
        QSet<QString> seen;
        for (const windows::WindowCreation &creation : allWindows())
            if (!seen.contains(creation.className)) {
                seen.insert(creation.className);
                QTest::newRow(qPrintable(creation.className)) << creation.className;
            }
    }
    void everyWindowFits()
    {
        QFETCH(QString, className);
        checkWindowState({className, QStringLiteral("as opened"), {}, {}, Site::Clinic});
    }

    void everyStateFits_data()
    {
        QTest::addColumn<int>("index");
        const QList<WindowState> states = registeredWindowStates(Site::Clinic);
        for (int i = 0; i < states.size(); ++i)
            QTest::newRow(qPrintable(states.at(i).window + QLatin1Char(' ') + states.at(i).name)) << i;
    }
    void everyStateFits()
    {
        QFETCH(int, index);
        checkWindowState(registeredWindowStates(Site::Clinic).at(index));
    }
};

TARVAN_TEST(SiteModeWindowGeometryTest)

} // namespace site_mode_windows_test
} // namespace

#include "site_mode_windows_test.moc"
