// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program, opened the way the program opens it after a sign-in, must
// fit the screen with no control off it and no two controls on top of each other; on a
// large screen the windows shown maximised must use it.
#include "geometry_check.h"
#include "journey_support.h"
#include "screen_texts.h"
#include "app/windows/window_order.h"
#include "test_registry.h"
#include "window_states.h"

#include <QApplication>
#include <QPushButton>
#include <QHash>
#include <QTest>
#include <functional>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace window_geometry_test {

using namespace tarvan;
using namespace tarvan::test;

// Windows Esc does not leave, and why: a Part gives Esc a meaning of its own there (which
// the window keeps; where one button takes it, its caption says so), the window is a
// notice whose Esc is tested where it is raised (NoticeJourneyTest), or the window only
// carries texts and values for others and is never shown.
const QHash<QString, QString> &escapeKept()
{
    static const QHash<QString, QString> windows = [] {
        QHash<QString, QString> list{
            {QStringLiteral("TForm1"), QStringLiteral("the main window itself")},
            {QStringLiteral("TForm8"), QStringLiteral("the sign-in window: leaving it ends the program")},
            {QStringLiteral("TForm53"), QStringLiteral("Esc sends the sale to the card terminal (\"Esc  ارسال به پوز\")")},
            {QStringLiteral("TForm17"), QStringLiteral("the clock warning's one button ends the program")},
            {QStringLiteral("TForm29"), QStringLiteral("Esc moves through the item strip and the header")},
            {QStringLiteral("TForm2"), QStringLiteral("Esc moves through the item card and its grid")},
            {QStringLiteral("TForm5"), QStringLiteral("Esc moves through the lookup strip, the rows and the search panel")},
            {QStringLiteral("TForm19"), QStringLiteral("Esc moves through the lookup strip, the rows and the search panel")},
            {QStringLiteral("TForm15"), QStringLiteral("Esc moves through the search boxes and the search panel")},
            {QStringLiteral("TForm38"), QStringLiteral("Esc moves the focus through the sheet's boxes and buttons")},
        };
        for (const char *notice : {"TForm22", "TForm24", "TForm30", "TForm33", "TForm34", "TForm36", "TForm77", "TForm78",
                                   "TForm81", "TForm82", "TForm84", "TForm85", "TForm87", "TForm92", "TForm103", "TForm106",
                                   "TForm107", "TForm108", "TForm112", "TForm113", "TForm120", "TForm140"})
            list.insert(QLatin1String(notice), QStringLiteral("a notice, answered where it is raised"));
        for (const char *holder : {"TForm11", "TForm20", "TForm68", "TForm72", "TForm80", "TForm101", "TForm105"})
            list.insert(QLatin1String(holder), QStringLiteral("never shown: it carries texts and values for others"));
        return list;
    }();
    return windows;
}

// A row of the test's data for each window of the program that `keep` (when given) keeps,
// named by its class, holding its place in allWindows().
void addWindowRows(const std::function<bool(const QString &className)> &keep = {})
{
    QTest::addColumn<int>("index");
    const QList<windows::WindowCreation> list = allWindows();
    for (int i = 0; i < list.size(); ++i)
        if (!keep || keep(list.at(i).className))
            QTest::newRow(qPrintable(list.at(i).className)) << i;
}

// What is on screen: each shown window and how many of its controls are shown.
QList<QPair<QWidget *, int>> onScreen()
{
    QList<QPair<QWidget *, int>> shown;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible() && !top->inherits("QMenu") && !top->inherits("QTipLabel")) {
            int controls = 0;
            for (const QWidget *w : top->findChildren<QWidget *>())
                controls += w->isVisible() ? 1 : 0;
            shown << qMakePair(top, controls);
        }
    return shown;
}

// The "back" button of the window that has the keyboard, for a window with no key to leave.
QPushButton *backButton()
{
    QWidget *active = QApplication::activeWindow();
    if (!active)
        return nullptr;
    for (QPushButton *button : active->findChildren<QPushButton *>())
        if (button->isVisible() && button->isEnabled() && button->text().trimmed() == QStringLiteral(u"بازگشت"))
            return button;
    return nullptr;
}

// Leaves the window as a person does, by the keys of whatever has the keyboard: F9 closes
// the panel, list or window on top and, once none is left, the window; where F9 changes
// nothing, Esc; where neither does, the window's back button. So the next state starts from
// the window as the main window opens it, whatever this one left open. A window its keys
// cannot close is hidden, and said so.
void leaveAsAPersonDoes(QWidget *window)
{
    // The sign-in is left by signing in, not by a key.
    if (window == topWindow("TForm8")) {
        window->hide();
        return;
    }
    for (int press = 0; press < 16 && window->isVisible(); ++press) {
        bool changed = false;
        for (const Qt::Key key : {Qt::Key_F9, Qt::Key_Escape}) {
            const auto before = onScreen();
            pressKey(key);
            settle(150);
            if ((changed = onScreen() != before))
                break;
        }
        if (!changed) {
            QPushButton *back = backButton();
            if (!back || !clickReaches(back))
                break;
            settle(150);
        }
    }
    if (window->isVisible())
        qWarning("%s stays open after F9 and Esc", qPrintable(controlPath(window)));
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible() && top != topWindow("TForm1") && !top->inherits("QMenu")) {
            qWarning("%s left open", qPrintable(controlPath(top)));
            top->hide();
        }
}

class WindowGeometryTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramRun> m_run;

private slots:
    void initTestCase()
    {
        m_run = std::make_unique<ProgramRun>(Engine::SQLite, QStringLiteral("windows"));
        QVERIFY(m_run->started());
        signInFirstManager(*m_run, QStringLiteral("modir"), QStringLiteral("ramz1403"));
    }
    void cleanupTestCase() { m_run.reset(); }

    void everyWindowFits_data() { addWindowRows(); }
    void everyWindowFits()
    {
        QFETCH(int, index);
        const windows::WindowCreation creation = allWindows().at(index);
        QWidget *window = openAsProgramDoes(creation);
        QVERIFY(window->isVisible());
        const QStringList offences = geometryOffences(window);
        saveScreenshot(QStringLiteral("window-") + creation.className);
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
    }

    // What every window shows, its panels included, is Persian: no Latin caption, title,
    // column title or list entry outside the codes, units and key names the pharmacy
    // writes in Latin, and no control's own name shown as its caption.
    void everyWindowSpeaksPersian_data() { everyWindowFits_data(); }
    void everyWindowSpeaksPersian()
    {
        QFETCH(int, index);
        const windows::WindowCreation creation = allWindows().at(index);
        QWidget *window = openAsProgramDoes(creation);
        QVERIFY(window->isVisible());
        const QStringList offences = foreignTextOffences(window);
        for (const QString &offence : offences)
            qWarning("%s", qPrintable(offence));
        QVERIFY2(offences.isEmpty(), qPrintable(QStringLiteral("%1 texts are not Persian").arg(offences.size())));
    }

    // Esc leaves every window whose Parts give Esc no meaning of its own, the way its
    // "بازگشت" does, and the person is back at the main window with the keyboard.
    void escapeLeavesEveryWindow_data()
    {
        addWindowRows([](const QString &className) { return !escapeKept().contains(className); });
    }
    void escapeLeavesEveryWindow()
    {
        QFETCH(int, index);
        const windows::WindowCreation creation = allWindows().at(index);
        QWidget *window = openAsProgramDoes(creation);
        QVERIFY(window->isVisible());
        QVERIFY(waitActive(window, 3000));
        QVERIFY(pressKey(Qt::Key_Escape));
        // In the phone book's filter boxes Esc first goes to "F9 بازگشت", as its Part says.
        if (creation.className == QLatin1String("TForm52"))
            QVERIFY(pressKey(Qt::Key_Escape));
        QTRY_VERIFY2_WITH_TIMEOUT(!window->isVisible(), "Esc leaves the window open", 3000);
        QWidget *main = topWindow("TForm1");
        QVERIFY(main->isVisible());
        QVERIFY2(waitActive(main, 3000), qPrintable(QStringLiteral("the keyboard is in ")
                                                    + (QApplication::activeWindow() ? controlPath(QApplication::activeWindow())
                                                                                     : QStringLiteral("no window"))));
    }

    // Each window the main window opens is left with its own key ("F9 بازگشت" or its exit
    // button's key) and leaves the person at the main window, shown and with the keyboard.
    void leavingEndsAtTheMainWindow_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("leaveKey");
        // Windows without an F9 of their own are left with Esc.
        for (auto it = mainWindowKeys().constBegin(); it != mainWindowKeys().constEnd(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key()
                                                << int(it.key() == QLatin1String("TForm126") ? Qt::Key_Escape : Qt::Key_F9);
    }
    void leavingEndsAtTheMainWindow()
    {
        QFETCH(QString, className);
        QFETCH(int, leaveKey);
        const windows::WindowCreation creation = creationOf(className);
        QVERIFY(creation.create);
        QWidget *window = openAsProgramDoes(creation);
        QVERIFY(waitActive(window, 3000));
        QVERIFY(pressKey(Qt::Key(leaveKey)));
        QTRY_VERIFY2_WITH_TIMEOUT(!window->isVisible(), "the window stays on screen", 3000);
        QWidget *main = topWindow("TForm1");
        QVERIFY(main->isVisible());
        QVERIFY(waitActive(main, 3000));
        // The main window's own keys work again: F9 is its reserved key, F11 opens the phone book.
        QVERIFY(pressKey(Qt::Key_F11));
        QWidget *phoneBook = topWindow("TForm52");
        QVERIFY(waitActive(phoneBook, 3000));
    }

    // Every panel, list and mode a person can open in a window (window_states_*.cpp), each
    // reached from the freshly opened window by its keys and clicks, fits the screen like
    // the window itself and speaks Persian.
    void everyStateFits_data()
    {
        QTest::addColumn<int>("index");
        const QList<WindowState> states = registeredWindowStates(Site::Pharmacy);
        for (int i = 0; i < states.size(); ++i)
            QTest::newRow(qPrintable(states.at(i).window + QLatin1Char(' ') + states.at(i).name)) << i;
    }
    void everyStateFits()
    {
        QFETCH(int, index);
        const WindowState state = registeredWindowStates(Site::Pharmacy).at(index);
        checkWindowState(state);
        leaveAsAPersonDoes(creationOf(state.window).create());
    }

};

// On a 1920x1080 screen the windows the program maximises fill it, and none is left at a
// small fixed size with the screen unused.
class WideScreenTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramRun> m_run;

private slots:
    void initTestCase()
    {
        m_run = std::make_unique<ProgramRun>(Engine::SQLite, QStringLiteral("wide"));
        QVERIFY(m_run->started());
        signInFirstManager(*m_run, QStringLiteral("modir"), QStringLiteral("ramz1403"));
    }
    void cleanupTestCase() { m_run.reset(); }

    void mainWindowsUseTheScreen_data()
    {
        QTest::addColumn<QString>("className");
        for (const QString &name : {QStringLiteral("TForm1"), QStringLiteral("TForm29"), QStringLiteral("TForm2"),
                                    QStringLiteral("TForm54"), QStringLiteral("TForm52")})
            QTest::newRow(qPrintable(name)) << name;
    }
    void mainWindowsUseTheScreen()
    {
        QFETCH(QString, className);
        const windows::WindowCreation creation = creationOf(className);
        QVERIFY(creation.create);
        QWidget *window = className == QLatin1String("TForm1") ? creation.create() : openAsProgramDoes(creation);
        QVERIFY(window->isVisible());
        saveScreenshot(QStringLiteral("wide-") + className);
        const QRect area = usableScreenArea();
        const QRect frame = window->frameGeometry();
        const QString size = QStringLiteral("%1x%2 on %3x%4").arg(frame.width()).arg(frame.height()).arg(area.width()).arg(area.height());
        // A maximised window fills the screen; any other may be maximised by the user, so
        // nothing holds it at a size smaller than the screen.
        const QSize largest = window->maximumSize();
        const bool small = window->isMaximized()
                               ? frame.width() < area.width() * 9 / 10 || frame.height() < area.height() * 9 / 10
                               : largest.width() < area.width() || largest.height() < area.height();
        if (small)
            QFAIL(qPrintable(QStringLiteral("the window keeps a small size: ") + size));
        const QStringList offences = geometryOffences(window);
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
    }
};

TARVAN_TEST(WindowGeometryTest)
TARVAN_TEST(WideScreenTest)

} // namespace window_geometry_test
} // namespace

#include "window_geometry_test.moc"
