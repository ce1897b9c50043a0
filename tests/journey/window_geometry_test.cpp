// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program, opened the way the program opens it after a sign-in, must
// fit the screen with no control off it and no two controls on top of each other; on a
// large screen the windows shown maximised must use it.
#include "geometry_check.h"
#include "journey_support.h"
#include "screen_texts.h"
#include "shell/windows/window_order.h"
#include "test_registry.h"

#include <QApplication>
#include <QHash>
#include <QTest>
#include <functional>
#include <memory>

using namespace tarvan;
using namespace tarvan::test;

namespace {

// Windows the main window opens with a function key; the others are opened by other
// windows and are shown directly here.
const QHash<QString, Qt::Key> &mainWindowKeys()
{
    static const QHash<QString, Qt::Key> keys{
        {QStringLiteral("TForm29"), Qt::Key_F1}, {QStringLiteral("TForm126"), Qt::Key_F2},
        {QStringLiteral("TForm5"), Qt::Key_F3},  {QStringLiteral("TForm19"), Qt::Key_F4},
        {QStringLiteral("TForm15"), Qt::Key_F5}, {QStringLiteral("TForm53"), Qt::Key_F6},
        {QStringLiteral("TForm54"), Qt::Key_F7}, {QStringLiteral("TForm50"), Qt::Key_F8},
        {QStringLiteral("TForm2"), Qt::Key_F10},  {QStringLiteral("TForm52"), Qt::Key_F11},
        {QStringLiteral("TForm71"), Qt::Key_F12},
    };
    return keys;
}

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

QList<windows::WindowCreation> allWindows()
{
    return windows::firstCreationList() + windows::secondCreationList();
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

// How the program makes the window of the class; empty when it makes none.
windows::WindowCreation creationOf(const QString &className)
{
    windows::WindowCreation creation;
    for (const windows::WindowCreation &c : allWindows())
        if (c.className == className)
            creation = c; // the last one, as the program makes a window listed twice
    return creation;
}

// Opens the window as the program does and waits until it is on screen.
QWidget *open(const windows::WindowCreation &creation)
{
    QWidget *main = topWindow("TForm1");
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != main)
            w->hide();
    // The sign-in window hides the main window while it is shown.
    if (!main->isVisible())
        main->showMaximized();
    main->activateWindow();
    waitActive(main, 2000);
    QWidget *window = creation.create();
    if (const auto key = mainWindowKeys().constFind(creation.className); key != mainWindowKeys().constEnd()) {
        pressKey(*key);
    } else {
        // As the window that opens it does: shown in front with the keyboard.
        window->show();
        window->raise();
        window->activateWindow();
    }
    if (!QTest::qWaitForWindowExposed(window, 3000))
        qWarning("%s did not come on screen", qPrintable(creation.className));
    settle(200);
    return window;
}

} // namespace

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
        QWidget *window = open(creation);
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
        QWidget *window = open(creation);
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
        QWidget *window = open(creation);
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
        QWidget *window = open(creation);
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

    // The panels a window shows over its own controls, each opened by the clicks a person
    // makes ("dbl:" a double click), fit the screen like the window.
    void everyPanelFits_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QStringList>("clicks");
        const auto row = [](const char *name, const char *window, QStringList clicks) {
            QTest::newRow(name) << QString::fromLatin1(window) << clicks;
        };
        row("TForm2 stock counters", "TForm2", {QStringLiteral("Button11")});
        row("TForm2 stock reports", "TForm2", {QStringLiteral("Button16")});
        row("TForm2 movement card", "TForm2", {QStringLiteral("Button22")});
        row("TForm2 order planning", "TForm2", {QStringLiteral("Button31")});
        row("TForm2 barcodes", "TForm2", {QStringLiteral("Button34")});
        row("TForm2 producers", "TForm2", {QStringLiteral("Button30")});
        row("TForm2 dose texts", "TForm2", {QStringLiteral("dbl:DBEdit16Display")});
        row("TForm2 national list", "TForm2", {QStringLiteral("dbl:DBEdit16Display"), QStringLiteral("Button61")});
        row("TForm2 insurance filter", "TForm2",
            {QStringLiteral("dbl:DBEdit16Display"), QStringLiteral("Button61"), QStringLiteral("Button72")});
        row("TForm126 technical fee", "TForm126", {QStringLiteral("Button1")});
        row("TForm126 best sellers", "TForm126", {QStringLiteral("Button2")});
        row("TForm126 stock control", "TForm126", {QStringLiteral("Button4")});
        row("TForm95 hiding", "TForm95", {QStringLiteral("Button35")});
        row("TForm71 supplier picker", "TForm71", {QStringLiteral("Button22")});
        // The window stays open from row to row: the cheque print opens over the banks.
        row("TForm71 cheques and banks", "TForm71", {QStringLiteral("Button9")});
        row("TForm71 cheque print", "TForm71", {QStringLiteral("Button24")});
        row("TForm53 print options", "TForm53", {QStringLiteral("Button14")});
        row("TForm53 cash report", "TForm53", {QStringLiteral("Button15")});
        row("TForm53 cash ledger titles", "TForm53", {QStringLiteral("Button1"), QStringLiteral("Button28")});
    }
    void everyPanelFits()
    {
        QFETCH(QString, className);
        QFETCH(QStringList, clicks);
        const windows::WindowCreation creation = creationOf(className);
        QVERIFY(creation.create);
        QWidget *window = open(creation);
        QVERIFY(window->isVisible());
        for (const QString &click : clicks) {
            const bool twice = click.startsWith(QLatin1String("dbl:"));
            QWidget *target = control(window, twice ? click.mid(4) : click);
            QVERIFY2(target && target->isVisible(), qPrintable(click));
            if (twice)
                QTest::mouseDClick(target, Qt::LeftButton);
            else
                QTest::mouseClick(target, Qt::LeftButton);
            settle(200);
        }
        // A panel shown by a click can make the window manager fit the window again after
        // the click's own events, and a loaded machine can take seconds to do it: the window
        // is measured once it has done so, or failed with what is still wrong.
        (void)QTest::qWaitFor([window] { return geometryOffences(window).isEmpty(); }, 6000);
        saveScreenshot(QStringLiteral("panel-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        const QStringList offences = geometryOffences(window);
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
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
        QWidget *window = className == QLatin1String("TForm1") ? creation.create() : open(creation);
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
#include "window_geometry_test.moc"
