// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program, opened the way the program opens it after a sign-in, must
// fit the screen with no control off it and no two controls on top of each other; on a
// large screen the windows shown maximised must use it.
#include "geometry_check.h"
#include "journey_support.h"
#include "shell/windows/window_order.h"
#include "test_registry.h"

#include <QApplication>
#include <QHash>
#include <QTest>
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
        {QStringLiteral("TForm54"), Qt::Key_F7}, {QStringLiteral("TForm50"), Qt::Key_F8},
        {QStringLiteral("TForm2"), Qt::Key_F10},  {QStringLiteral("TForm52"), Qt::Key_F11},
    };
    return keys;
}

// Windows whose fitting is being mended elsewhere: while they still do not fit the check
// is skipped with what it found; once they fit they are held to it like every other.
const QHash<QString, QString> &waitingForFit()
{
    static const QHash<QString, QString> windows = [] {
        QHash<QString, QString> list;
        return list;
    }();
    return windows;
}

QList<windows::WindowCreation> allWindows()
{
    return windows::firstCreationList() + windows::secondCreationList();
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
    if (const auto key = mainWindowKeys().constFind(creation.className); key != mainWindowKeys().constEnd())
        pressKey(*key);
    else
        window->show();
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

    void everyWindowFits_data()
    {
        QTest::addColumn<int>("index");
        const QList<windows::WindowCreation> list = allWindows();
        for (int i = 0; i < list.size(); ++i)
            QTest::newRow(qPrintable(list.at(i).className)) << i;
    }
    void everyWindowFits()
    {
        QFETCH(int, index);
        const windows::WindowCreation creation = allWindows().at(index);
        QWidget *window = open(creation);
        QVERIFY(window->isVisible());
        saveScreenshot(QStringLiteral("window-") + creation.className);
        const QStringList offences = geometryOffences(window);
        if (!offences.isEmpty() && waitingForFit().contains(creation.className)) {
            qWarning("%s", qPrintable(offences.join(QLatin1Char('\n'))));
            QSKIP(qPrintable(QStringLiteral("%1 offences; waits for %2")
                                 .arg(offences.size())
                                 .arg(waitingForFit().value(creation.className))));
        }
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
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
        windows::WindowCreation creation;
        for (const windows::WindowCreation &c : allWindows())
            if (c.className == className)
                creation = c;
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
        windows::WindowCreation creation;
        for (const windows::WindowCreation &c : allWindows())
            if (c.className == className)
                creation = c;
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
        if (small) {
            if (waitingForFit().contains(className))
                QSKIP(qPrintable(size + QStringLiteral("; waits for ") + waitingForFit().value(className)));
            QFAIL(qPrintable(QStringLiteral("the window keeps a small size: ") + size));
        }
        const QStringList offences = geometryOffences(window);
        if (!offences.isEmpty() && waitingForFit().contains(className))
            QSKIP(qPrintable(QStringLiteral("%1 offences; waits for %2").arg(offences.size()).arg(waitingForFit().value(className))));
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
    }
};

TARVAN_TEST(WindowGeometryTest)
TARVAN_TEST(WideScreenTest)
#include "window_geometry_test.moc"
