// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Presses every enabled button and every function key, Esc, Enter and each key a window's
// captions name, one at a time, in every window the main window and its windows open, and
// notes what a person would find wrong after each press: nothing visible happened, the keys
// were left in a window behind another, Latin words came on screen, a window reached past
// the screen, or the program logged a Qt warning or a database error.
#include "journey_support.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace tarvan::test {

// One press and what came of it.
struct CrawlRow {
    QString window;  // the class of the window pressed in
    QString control; // the control's path inside it, or "key:F5"
    QString state;   // "empty" or the filled state's name
    QString happened;
    // What a person would find wrong, one word each: "silence", "behind", "english",
    // "off-screen", "warning"; empty when nothing.
    QStringList faults;
    QStringList details;
};

// How a window is reached from the main window: the presses, in order. A press is "key:F5"
// (sent to what has the keyboard) or the path of a control to click inside the window open
// at that point ("TForm1/Panel2/Button6").
using CrawlPath = QStringList;

class WindowCrawl
{
public:
    explicit WindowCrawl(ProgramRun &run, const QString &state = QStringLiteral("empty"));
    ~WindowCrawl();
    WindowCrawl(const WindowCrawl &) = delete;
    WindowCrawl &operator=(const WindowCrawl &) = delete;

    // Controls never pressed (they end the program or its session), by "Window/Control".
    void setNeverPressed(const QSet<QString> &controls) { m_neverPressed = controls; }
    // Windows a press may open that are not crawled here (another group crawls them).
    void setCrawledElsewhere(const QSet<QString> &classes) { m_elsewhere = classes; }
    // How deep windows opened by windows are crawled (1: only the window the path reaches).
    void setDepth(int depth) { m_depth = depth; }
    // Brought about after the window is reached and before each press (a filled state).
    void setFill(std::function<void(QWidget *window)> fill) { m_fill = std::move(fill); }

    // Crawls the window the path reaches from the main window, and the windows its presses
    // open, to the depth set.
    void crawl(const CrawlPath &path);
    // Presses the main window's own buttons and keys; the windows they open are checked, and
    // crawled when `crawlOpened` (those another group crawls apart).
    void crawlMainWindow(bool crawlOpened = false);

    QList<CrawlRow> rows() const { return m_rows; }
    QStringList windowsCrawled() const { return m_crawled; }

private:
    QWidget *reach(const CrawlPath &path);
    void crawlWindow(const CrawlPath &path, int depth, bool crawlOpened, const QString &expected);
    // True when nothing visible came of the press.
    bool press(QWidget *window, const CrawlPath &path, const QString &action, bool listedKey, int depth,
               bool crawlOpened, QList<QPair<CrawlPath, QString>> *toCrawl);

    ProgramRun &m_run;
    QString m_state;
    QSet<QString> m_neverPressed;
    QSet<QString> m_elsewhere;
    QSet<QString> m_seenClasses;
    QSet<QString> m_knownText;
    // Controls seen changing with no press (a clock), and windows already found past the screen.
    QSet<const QWidget *> m_noisy;
    QSet<const QWidget *> m_offScreen;
    QStringList m_crawled;
    QList<CrawlRow> m_rows;
    int m_depth = 2;
    std::function<void(QWidget *)> m_fill;
};

// The keys a window's shown captions name ("F9 بازگشت", "Ctrl+P"), as QKeySequence text.
QStringList listedKeys(const QWidget *window);

// The crawl's table: window, control, state, what happened, one line each.
QString crawlTable(const QList<CrawlRow> &rows);

// Compares the faults found with the known open findings and exceptions:
// `known` by "window|control|fault" (what still happens), `exceptions` by "window|control"
// (a control that does nothing by design; its silence is no fault). Returns the faults
// found that neither list holds, one line each, and, in `stale`, the listed findings the
// crawl did not see again.
QStringList unlistedFaults(const QList<CrawlRow> &rows, const QHash<QString, QString> &known,
                           const QHash<QString, QString> &exceptions, QStringList *stale = nullptr);

} // namespace tarvan::test
