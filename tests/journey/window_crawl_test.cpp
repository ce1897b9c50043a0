// SPDX-License-Identifier: GPL-3.0-or-later
// From a fresh database with the manager signed in, every window the main window opens, and
// the windows those open, are crawled: each enabled button and each function key, Esc, Enter
// and each key the window's captions name is pressed once, questions answered with their
// default, and the crawl fails on a press after which nothing visible happened, on keys left
// in a window behind another, on Latin words newly on screen, on a window past the screen
// and on a Qt warning or database error in the log. The groups run apart, one program start
// each, on both engines.
#include "db/database.h"
#include "fresh_clinic_steps.h"
#include "health_record_journey_steps.h"
#include "journey_support.h"
#include "test_registry.h"
#include "window_crawl.h"

#include <QHash>
#include <functional>
#include <QTest>

namespace {
namespace window_crawl_test {

using namespace tarvan;
using namespace tarvan::test;

// Controls left unpressed: pressing them ends the program or its session, after which
// nothing is left to crawl.
const QSet<QString> &neverPressed()
{
    static const QSet<QString> controls{
        QStringLiteral("TForm1/StaticText12"), // exit
        QStringLiteral("TForm1/Button11"),     // exit
    };
    return controls;
}

// Controls that do nothing by design, by "window|control", and why.
const QHash<QString, QString> &exceptions()
{
    static const QHash<QString, QString> list{
        {QStringLiteral("TForm1|centralwidget/Panel3/Button17"),
         QStringLiteral("a spare department button: its visibility carries the site's direct-reception mode, its click has no action")},
        {QStringLiteral("TForm1|centralwidget/Panel3/Button18"),
         QStringLiteral("a spare department button, created enabled and left without an action")},
        {QStringLiteral("TForm110|ScrollBox/deskContent/Panel1/HealthCardButton"),
         QStringLiteral("the doctor's desk's \"مشاهده نسخ درکارت سلامت\": shown and without an action, what it would show is not defined")},
        {QStringLiteral("TForm1|centralwidget/Panel3/Button21"),
         QStringLiteral("a spare department button: its visibility carries the digital-prescription flag, its click has no action")},
    };
    return list;
}

// Faults the crawl finds that are still open, by "window|control|fault": what happens.
// Each one is to be mended in its window and then taken off this list.
const QHash<QString, QString> &openFindings()
{
    static const QHash<QString, QString> list{
        // The health-insurance window the dispensing window opens: its list panel, opened
        // beside the side panels opened before it, stacks the window past the screen.
        {QStringLiteral("TForm131|Panel12/Button20|off-screen"), QStringLiteral("the window grows to 1360x927")},
        // Stock control.
        {QStringLiteral("TForm15|key:F8|off-screen"), QStringLiteral("F8 (after the keys before it) leaves the review 1368x764 with its frame, past the screen's edge")},
        // The dispensing window with a counter sale's line: "!" makes the chosen line a free
        // one, which on a counter sale it already is, and says nothing.
        {QStringLiteral("TForm29|workArea/Panel1/Button145|silence"), QStringLiteral("the line is free already: nothing changes (not on every run)")},
    };
    return list;
}

// The windows the main window's function keys open: each group crawls its own.
QSet<QString> mainKeyWindows()
{
    QSet<QString> classes{QStringLiteral("TForm1"), QStringLiteral("TForm38")};
    for (auto it = mainWindowKeys().cbegin(); it != mainWindowKeys().cend(); ++it)
        classes.insert(it.key());
    return classes;
}

// Before the crawl of a filled state: what the windows are given to show (an item on the
// catalogue, typed in through its window), and what each window is given as it is reached.
struct Filling {
    QString state = QStringLiteral("empty");
    std::function<void()> before;
    std::function<void(QWidget *window)> each;
    // How deep the windows the filled windows open are crawled.
    int depth = 1;
};

void crawlGroup(Engine engine, const QString &group, const QList<CrawlPath> &paths, bool mainWindow,
                const QVariantMap &settings = {}, bool mainWindowOpened = false, const Filling &filling = {})
{
    if (!journeyOnScreen())
        return;
    if (engine == Engine::PostgreSQL && !journeyPostgresNamed())
        return;
    const auto started = startAsFirstManager(
        engine, QStringLiteral("crawl-%1-%2").arg(group, engine == Engine::SQLite ? QStringLiteral("sqlite") : QStringLiteral("postgresql")),
        settings);
    if (!started)
        return;
    if (filling.before) {
        filling.before();
        if (QTest::currentTestFailed())
            return;
    }
    WindowCrawl crawl(*started, filling.state);
    if (filling.each)
        crawl.setFill(filling.each);
    // A filled state is the windows' own: the windows they open had their crawl empty.
    if (filling.before)
        crawl.setDepth(filling.depth);
    crawl.setNeverPressed(neverPressed());
    crawl.setCrawledElsewhere(mainKeyWindows());
    if (mainWindow)
        crawl.crawlMainWindow(mainWindowOpened);
    for (const CrawlPath &path : paths)
        crawl.crawl(path);
    const QList<CrawlRow> rows = crawl.rows();
    qInfo().noquote() << "\n" << crawlTable(rows);
    int faults = 0;
    for (const CrawlRow &r : rows)
        faults += r.faults.isEmpty() ? 0 : 1;
    QStringList stale;
    const QStringList unlisted = unlistedFaults(rows, openFindings(), exceptions(), &stale);
    qInfo().noquote() << QStringLiteral("crawled %1 windows (%2), %3 presses, %4 with faults, %5 not on the open findings")
                             .arg(crawl.windowsCrawled().size())
                             .arg(crawl.windowsCrawled().join(QLatin1Char(' ')))
                             .arg(rows.size())
                             .arg(faults)
                             .arg(unlisted.size());
    // The open findings still seen are said each run, so that none is forgotten.
    for (const CrawlRow &r : rows)
        for (const QString &fault : r.faults)
            if (const auto it = openFindings().constFind(r.window + QLatin1Char('|') + r.control + QLatin1Char('|') + fault);
                it != openFindings().constEnd())
                qInfo().noquote() << QStringLiteral("open finding: %1 %2 %3: %4").arg(r.window, r.control, fault, *it);
    for (const QString &line : unlisted)
        qInfo().noquote() << QStringLiteral("new fault: ") + line;
    Q_UNUSED(stale); // a group sees only its own windows' findings
    QVERIFY2(unlisted.isEmpty(), qPrintable(QStringLiteral("new faults:\n") + unlisted.join(QLatin1Char('\n'))));
    // The message windows' own faults were taken press by press.
}

CrawlPath key(const char *name)
{
    return {QStringLiteral("key:") + QLatin1String(name)};
}

class WindowCrawlMainJourney : public QObject
{
    Q_OBJECT
private slots:
    void everyPressShows() { crawlGroup(Engine::SQLite, QStringLiteral("main"), {}, true); }
};

class WindowCrawlMainPostgresJourney : public QObject
{
    Q_OBJECT
private slots:
    void everyPressShows() { crawlGroup(Engine::PostgreSQL, QStringLiteral("main"), {}, true); }
};

class WindowCrawlSaleJourney : public QObject
{
    Q_OBJECT
private slots:
    void everyPressShows() { crawlGroup(Engine::SQLite, QStringLiteral("sale"), {key("F1"), key("F2")}, false); }
};

class WindowCrawlSalePostgresJourney : public QObject
{
    Q_OBJECT
private slots:
    void everyPressShows() { crawlGroup(Engine::PostgreSQL, QStringLiteral("sale"), {key("F1"), key("F2")}, false); }
};

class WindowCrawlPurchaseJourney : public QObject
{
    Q_OBJECT
private slots:
    void everyPressShows() { crawlGroup(Engine::SQLite, QStringLiteral("purchase"), {key("F3"), key("F4")}, false); }
};

class WindowCrawlPurchasePostgresJourney : public QObject
{
    Q_OBJECT
private slots:
    void everyPressShows() { crawlGroup(Engine::PostgreSQL, QStringLiteral("purchase"), {key("F3"), key("F4")}, false); }
};

class WindowCrawlStockJourney : public QObject
{
    Q_OBJECT
private slots:
    void everyPressShows() { crawlGroup(Engine::SQLite, QStringLiteral("stock"), {key("F5"), key("F6"), key("F7"), key("F8")}, false); }
};

class WindowCrawlStockPostgresJourney : public QObject
{
    Q_OBJECT
private slots:
    void everyPressShows() { crawlGroup(Engine::PostgreSQL, QStringLiteral("stock"), {key("F5"), key("F6"), key("F7"), key("F8")}, false); }
};

class WindowCrawlCatalogueJourney : public QObject
{
    Q_OBJECT
private slots:
    void everyPressShows() { crawlGroup(Engine::SQLite, QStringLiteral("catalogue"), {key("F10"), key("F11"), key("F12")}, false); }
};

class WindowCrawlCataloguePostgresJourney : public QObject
{
    Q_OBJECT
private slots:
    void everyPressShows() { crawlGroup(Engine::PostgreSQL, QStringLiteral("catalogue"), {key("F10"), key("F11"), key("F12")}, false); }
};

// A clinic workstation in site mode taking triage calls: the main window's clinic buttons and
// the windows they open.
const QVariantMap ClinicSite{{QStringLiteral("site/siteMode"), true}, {QStringLiteral("clinic/influenzaTriage"), true}};

class WindowCrawlClinicJourney : public QObject
{
    Q_OBJECT
private slots:
    void everyPressShows() { crawlGroup(Engine::SQLite, QStringLiteral("clinic"), {}, true, ClinicSite, true); }
};

class WindowCrawlClinicPostgresJourney : public QObject
{
    Q_OBJECT
private slots:
    void everyPressShows() { crawlGroup(Engine::PostgreSQL, QStringLiteral("clinic"), {}, true, ClinicSite, true); }
};

// One item on the catalogue, typed in through the catalogue window: the catalogue, purchase
// and stock windows crawled with a row to show.
const QString FilledItem = QStringLiteral("ASPIRIN");
Filling oneRow()
{
    return {QStringLiteral("one row"), [] { enterCatalogueItems({FilledItem}); }, {}};
}

class WindowCrawlFilledJourney : public QObject
{
    Q_OBJECT
private slots:
    void everyPressShows() { crawlGroup(Engine::SQLite, QStringLiteral("filled"), {key("F10"), key("F3"), key("F5")}, false, {}, false, oneRow()); }
};

class WindowCrawlFilledPostgresJourney : public QObject
{
    Q_OBJECT
private slots:
    void everyPressShows() { crawlGroup(Engine::PostgreSQL, QStringLiteral("filled"), {key("F10"), key("F3"), key("F5")}, false, {}, false, oneRow()); }
};

// The dispensing window with one line sold on it: the item typed into the catalogue first,
// the line entered whenever the window is reached without one.
Filling oneLine()
{
    return {QStringLiteral("one line"), [] { enterCatalogueItems({FilledItem}); },
            [](QWidget *window) {
                if (window->objectName() != QLatin1String("TForm29")
                    || db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C\"")).toInt() > 0)
                    return;
                QVERIFY2(chooseCounterSale(window), "the counter sale is not chosen");
                QVERIFY2(sellLine(window, FilledItem, QStringLiteral("1"), 1), "the line is not entered");
            }};
}

class WindowCrawlSaleFilledJourney : public QObject
{
    Q_OBJECT
private slots:
    void everyPressShows() { crawlGroup(Engine::SQLite, QStringLiteral("sale-filled"), {key("F1")}, false, {}, false, oneLine()); }
};

class WindowCrawlSaleFilledPostgresJourney : public QObject
{
    Q_OBJECT
private slots:
    void everyPressShows() { crawlGroup(Engine::PostgreSQL, QStringLiteral("sale-filled"), {key("F1")}, false, {}, false, oneLine()); }
};

TARVAN_TEST(WindowCrawlSaleFilledJourney)
TARVAN_TEST(WindowCrawlSaleFilledPostgresJourney)

// The hospital window (F9) with its file-number pool filled as the README tells an
// installation to, and the windows it opens. The window keeps the panel a press left open
// while it is put away, as a person never can (F9 goes back from each panel before the
// window closes): each press starts from its entry screen, reached back by F9.
Filling poolFilled(Engine engine)
{
    static const char *const panels[] = {"Panel22", "Panel18", "Panel8",  "Panel15", "Panel38", "Panel30", "Panel61",
                                         "Panel59", "Panel16", "Panel41", "Panel42", "Panel43", "Panel44", "Panel46",
                                         "Panel14"};
    const auto entryScreen = [](QWidget *window) {
        for (int i = 0; i < 8; ++i) {
            if (!window->isVisible()) {
                // F9 left the sheet and the window with it: the main window's F9 opens it again.
                if (QWidget *main = topWindow("TForm1"))
                    waitActive(main, 2000);
                pressKey(Qt::Key_F9);
                waitActive(window, 2000);
                continue;
            }
            bool covered = false;
            for (const char *name : panels)
                if (const QWidget *panel = window->findChild<QWidget *>(QLatin1String(name)); panel && panel->isVisible())
                    covered = true;
            // A sheet under way holds the admission and settings buttons, and a place being
            // picked shows its list; F9 gives them up.
            for (const char *name : {"Button26", "Button30"})
                if (const QWidget *button = window->findChild<QWidget *>(QLatin1String(name)); button && !button->isEnabled())
                    covered = true;
            for (const char *name : {"DBGrid6", "DBGrid13", "DBGrid16", "Edit16"})
                if (const QWidget *list = window->findChild<QWidget *>(QLatin1String(name)); list && list->isVisible())
                    covered = true;
            if (!covered)
                return;
            pressKey(Qt::Key_F9);
            settle(150);
        }
    };
    return {QStringLiteral("pool filled"),
            [engine] {
                const QString statement = readmePoolStatement(engine);
                QVERIFY2(!statement.isEmpty(), "the README gives no statement that fills the file-number pool");
                db::exec(statement);
            },
            entryScreen,
            2};
}

class WindowCrawlHospitalJourney : public QObject
{
    Q_OBJECT
private slots:
    void everyPressShows() { crawlGroup(Engine::SQLite, QStringLiteral("hospital"), {key("F9")}, false, {}, false, poolFilled(Engine::SQLite)); }
};

class WindowCrawlHospitalPostgresJourney : public QObject
{
    Q_OBJECT
private slots:
    void everyPressShows() { crawlGroup(Engine::PostgreSQL, QStringLiteral("hospital"), {key("F9")}, false, {}, false, poolFilled(Engine::PostgreSQL)); }
};

TARVAN_TEST(WindowCrawlHospitalJourney)
TARVAN_TEST(WindowCrawlHospitalPostgresJourney)
TARVAN_TEST(WindowCrawlFilledJourney)
TARVAN_TEST(WindowCrawlFilledPostgresJourney)
TARVAN_TEST(WindowCrawlMainJourney)
TARVAN_TEST(WindowCrawlMainPostgresJourney)
TARVAN_TEST(WindowCrawlClinicJourney)
TARVAN_TEST(WindowCrawlClinicPostgresJourney)
TARVAN_TEST(WindowCrawlSaleJourney)
TARVAN_TEST(WindowCrawlSalePostgresJourney)
TARVAN_TEST(WindowCrawlPurchaseJourney)
TARVAN_TEST(WindowCrawlPurchasePostgresJourney)
TARVAN_TEST(WindowCrawlStockJourney)
TARVAN_TEST(WindowCrawlStockPostgresJourney)
TARVAN_TEST(WindowCrawlCatalogueJourney)
TARVAN_TEST(WindowCrawlCataloguePostgresJourney)

} // namespace window_crawl_test
} // namespace

#include "window_crawl_test.moc"
