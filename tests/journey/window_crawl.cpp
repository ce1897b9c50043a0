// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_crawl.h"

#include "geometry_check.h"
#include "screen_driver.h"
#include "screen_texts.h"
#include "shell/windows/notice_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMutex>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace tarvan::test {

namespace {

// The Qt warnings and database errors the program logs while the crawl runs.
struct LoggedWarnings {
    QMutex mutex;
    QStringList lines;
    QtMessageHandler previous = nullptr;
};
LoggedWarnings &logged()
{
    static LoggedWarnings l;
    return l;
}
void collectWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    LoggedWarnings &l = logged();
    // The message log repeats what the windows told (the crawl reads the windows), and the
    // test driver's own note on a key no control took is the silence check's to judge.
    const bool own = (context.category && qstrcmp(context.category, "tarvan.messages") == 0)
                     || message.startsWith(QLatin1String("Keyboard event not accepted"))
                     || message.startsWith(QLatin1String("Mouse event"))
                     || message.startsWith(QLatin1String("message window: "));
    if ((type == QtWarningMsg || type == QtCriticalMsg) && !own) {
        QMutexLocker lock(&l.mutex);
        l.lines << (context.category && qstrcmp(context.category, "default") != 0
                        ? QString::fromLatin1(context.category) + QStringLiteral(": ") + message
                        : message);
    }
    if (l.previous)
        l.previous(type, context, message);
}
QStringList takeWarnings()
{
    QMutexLocker lock(&logged().mutex);
    return std::exchange(logged().lines, {});
}

bool isWindowOnScreen(const QWidget *w)
{
    return w->isVisible() && !w->inherits("QMenu") && !w->inherits("QTipLabel") && w->windowType() != Qt::ToolTip
           && w->windowType() != Qt::Popup && w->windowType() != Qt::Desktop;
}

QList<QWidget *> shownTops()
{
    QList<QWidget *> tops;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (isWindowOnScreen(w))
            tops << w;
    return tops;
}

QString windowName(const QWidget *w)
{
    if (!w)
        return QStringLiteral("no window");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// What a person sees of a control: shown, enabled, its text, rows, page and colours.
QString stateOf(const QWidget *w)
{
    QString s = QStringLiteral("%1%2|").arg(w->isVisible() ? 'v' : '-').arg(w->isEnabled() ? 'e' : '-');
    if (!w->isVisible())
        return s;
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        s += e->text();
    else if (const auto *l = qobject_cast<const QLabel *>(w))
        s += l->text();
    else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        s += b->text() + (b->isChecked() ? QLatin1Char('1') : QLatin1Char('0'));
    else if (const auto *c = qobject_cast<const QComboBox *>(w))
        s += c->currentText() + QLatin1Char('#') + QString::number(c->count());
    else if (const auto *t = qobject_cast<const QPlainTextEdit *>(w))
        s += t->toPlainText().left(4000);
    else if (const auto *t = qobject_cast<const QTextEdit *>(w))
        s += t->toPlainText().left(4000);
    else if (const auto *v = qobject_cast<const QAbstractItemView *>(w)) {
        if (const QAbstractItemModel *m = v->model())
            s += QStringLiteral("%1x%2@%3,%4").arg(m->rowCount()).arg(m->columnCount()).arg(v->currentIndex().row()).arg(v->currentIndex().column());
    } else if (const auto *sp = qobject_cast<const QAbstractSpinBox *>(w))
        s += sp->text();
    else if (const auto *tw = qobject_cast<const QTabWidget *>(w))
        s += QString::number(tw->currentIndex());
    else if (const auto *tb = qobject_cast<const QTabBar *>(w))
        s += QString::number(tb->currentIndex());
    else if (const auto *st = qobject_cast<const QStackedWidget *>(w))
        s += QString::number(st->currentIndex());
    else if (const auto *g = qobject_cast<const QGroupBox *>(w))
        s += g->title();
    s += QLatin1Char('|') + w->palette().color(w->backgroundRole()).name() + w->palette().color(w->foregroundRole()).name()
         + w->styleSheet();
    return s;
}

struct Snapshot {
    QHash<const QWidget *, QString> controls;
    QHash<const QWidget *, QString> names;
    QList<QWidget *> tops;
    const QWidget *focus = nullptr;
    const QWidget *active = nullptr;
};

Snapshot snapshot()
{
    Snapshot s;
    s.tops = shownTops();
    for (QWidget *top : s.tops) {
        s.controls.insert(top, top->windowTitle() + QLatin1Char('|') + QString::number(top->isEnabled())
                                   + (top->isMinimized() ? QStringLiteral("|min") : QString()));
        s.names.insert(top, windowName(top));
        for (const QWidget *w : top->findChildren<QWidget *>()) {
            // The inner parts of composite controls change with their owner.
            if (w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            s.controls.insert(w, stateOf(w));
            s.names.insert(w, w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
        }
    }
    s.focus = QApplication::focusWidget();
    s.active = QApplication::activeWindow();
    return s;
}

// The controls whose state differs, by name.
QStringList changes(const Snapshot &before, const Snapshot &after, const QSet<const QWidget *> &noisy)
{
    QStringList changed;
    // A window the press opened is said as opened; its controls are not listed.
    const QSet<QWidget *> shownBefore(before.tops.cbegin(), before.tops.cend());
    for (auto it = after.controls.cbegin(); it != after.controls.cend(); ++it) {
        if (noisy.contains(it.key()) || !shownBefore.contains(it.key()->window()))
            continue;
        const auto was = before.controls.constFind(it.key());
        if (was == before.controls.cend() || *was != *it)
            changed << after.names.value(it.key());
    }
    for (auto it = before.controls.cbegin(); it != before.controls.cend(); ++it)
        if (!after.controls.contains(it.key()) && !noisy.contains(it.key()))
            changed << before.names.value(it.key());
    changed.removeDuplicates();
    return changed;
}

// The program's message windows and notices are gone (the answerer has answered them).
void waitQuiet()
{
    QElapsedTimer since;
    since.start();
    while (since.elapsed() < 9000
           && (QApplication::activeModalWidget() || !windows::shownNotices().isEmpty()))
        settle(100);
}

QWidget *findControl(const QString &path)
{
    const QString top = path.section(QLatin1Char('/'), 0, 0);
    const QString name = path.section(QLatin1Char('/'), -1);
    for (QWidget *w : shownTops()) {
        if (windowName(w) != top)
            continue;
        for (QWidget *c : w->findChildren<QWidget *>(name))
            if (controlPath(c) == path)
                return c;
    }
    return nullptr;
}

QRect screenRect()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1366, 768);
}

QList<QAbstractButton *> pressableButtons(QWidget *window)
{
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (!qobject_cast<QPushButton *>(b) && !qobject_cast<QToolButton *>(b))
            continue;
        if (b->objectName().isEmpty() || b->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (b->window() != window || !b->isVisible() || !b->isEnabled() || !reachable(b))
            continue;
        buttons << b;
    }
    return buttons;
}

void signInAgainIfAsked()
{
    QWidget *login = topWindow("TForm8");
    if (!login || !login->isVisible())
        return;
    waitActive(login, 3000);
    typeText(QStringLiteral("modir"));
    pressKey(Qt::Key_Return);
    typeText(QStringLiteral("ramz1403"));
    pressKey(Qt::Key_Return);
    settle(300);
    waitQuiet();
}

} // namespace

QStringList listedKeys(const QWidget *window)
{
    static const QRegularExpression key(
        QStringLiteral("(?<![A-Za-z0-9+])((?:(?:Ctrl|Shift|Alt)\\s*\\+\\s*)*)(F1[0-2]|F[1-9]|Esc|Enter|Del|Ins)(?![A-Za-z0-9])"
                       "|(?<![A-Za-z0-9+])((?:(?:Ctrl|Shift|Alt)\\s*\\+\\s*)+)([A-Z])(?![A-Za-z0-9])"));
    QStringList keys;
    const auto scan = [&](const QString &text) {
        for (auto it = key.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            QString modifiers = m.captured(1).isEmpty() ? m.captured(3) : m.captured(1);
            QString name = m.captured(2).isEmpty() ? m.captured(4) : m.captured(2);
            modifiers.remove(QLatin1Char(' '));
            if (name == QLatin1String("Enter"))
                name = QStringLiteral("Return");
            keys << modifiers + name;
        }
    };
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->window() != window)
            continue;
        if (const auto *b = qobject_cast<const QAbstractButton *>(w))
            scan(b->text());
        else if (const auto *l = qobject_cast<const QLabel *>(w))
            scan(l->text());
        else if (const auto *g = qobject_cast<const QGroupBox *>(w))
            scan(g->title());
    }
    keys.removeDuplicates();
    return keys;
}

WindowCrawl::WindowCrawl(ProgramRun &run, const QString &state) : m_run(run), m_state(state)
{
    takeWarnings();
    logged().previous = qInstallMessageHandler(collectWarning);
    // What changes on the main window by itself (its clock) while nobody presses anything.
    const Snapshot a = snapshot();
    settle(1100);
    const Snapshot b = snapshot();
    for (auto it = b.controls.cbegin(); it != b.controls.cend(); ++it)
        if (a.controls.value(it.key()) != *it)
            m_noisy.insert(it.key());
    // The main window's clock and the date boxes it refreshes tick whether or not that was seen.
    if (QWidget *main = topWindow("TForm1"))
        for (const char *clock : {"Edit4", "Edit11"})
            if (QWidget *w = main->findChild<QWidget *>(QLatin1String(clock)))
                m_noisy.insert(w);
}

WindowCrawl::~WindowCrawl()
{
    qInstallMessageHandler(logged().previous);
    logged().previous = nullptr;
}

QWidget *WindowCrawl::reach(const CrawlPath &path)
{
    signInAgainIfAsked();
    QWidget *main = topWindow("TForm1");
    // Closed rather than hidden: a window gives its opener back what it took as it closes.
    for (QWidget *w : shownTops())
        if (w != main)
            w->close();
    waitQuiet();
    for (QWidget *w : shownTops())
        if (w != main)
            w->hide();
    // A press may have minimised the program; the next one starts from its windows shown.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isWindow() && w->windowState() & Qt::WindowMinimized)
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    if (!main->isVisible())
        main->showMaximized();
    main->setEnabled(true);
    main->raise();
    main->activateWindow();
    waitActive(main, 3000);
    QWidget *at = main;
    for (const QString &step : path) {
        if (step.startsWith(QLatin1String("key:"))) {
            const QKeyCombination k = QKeySequence::fromString(step.mid(4), QKeySequence::PortableText)[0];
            pressKey(k.key(), k.keyboardModifiers());
        } else if (QWidget *c = findControl(step)) {
            const QWidget *from = QApplication::activeWindow();
            clickReaches(c);
            (void)QTest::qWaitFor([from] { return QApplication::activeWindow() && QApplication::activeWindow() != from; }, 2000);
        } else {
            return nullptr;
        }
        settle(250);
        waitQuiet();
        at = QApplication::activeWindow();
        if (!at)
            return nullptr;
    }
    if (m_fill && at)
        m_fill(at);
    return at;
}

void WindowCrawl::crawlMainWindow(bool crawlOpened)
{
    m_seenClasses.insert(QStringLiteral("TForm1"));
    crawlWindow({}, 1, crawlOpened, {});
}

void WindowCrawl::crawl(const CrawlPath &path)
{
    crawlWindow(path, 1, true, {});
}

void WindowCrawl::crawlWindow(const CrawlPath &path, int depth, bool crawlOpened, const QString &expected)
{
    QWidget *window = reach(path);
    if (!window || (!expected.isEmpty() && windowName(window) != expected)) {
        m_rows << CrawlRow{QStringLiteral("?"), path.join(QStringLiteral(" > ")), m_state,
                           QStringLiteral("not crawled: the window cannot be reached again by its path"), {}, {}};
        return;
    }
    const QString name = windowName(window);
    m_seenClasses.insert(name);
    m_crawled << name;
    // What the window shows as it opens is the opening's to answer for.
    {
        CrawlRow opened{name, QStringLiteral("(opened)"), m_state, QStringLiteral("shown"), {}, {}};
        for (const QString &text : foreignTextOffencesOfShownWindows())
            if (!m_knownText.contains(text)) {
                m_knownText.insert(text);
                opened.faults << QStringLiteral("english");
                opened.details << text;
            }
        if (!screenRect().contains(window->isMaximized() ? window->geometry() : window->frameGeometry())) {
            opened.faults << QStringLiteral("off-screen");
            opened.details << QStringLiteral("%1x%2").arg(window->frameGeometry().width()).arg(window->frameGeometry().height());
        }
        for (const QString &w : takeWarnings()) {
            opened.faults << QStringLiteral("warning");
            opened.details << w;
        }
        opened.faults.removeDuplicates();
        m_rows << opened;
    }

    QStringList actions;
    for (QAbstractButton *b : pressableButtons(window))
        actions << controlPath(b);
    const QStringList listed = listedKeys(window);
    QStringList keys;
    for (int f = 1; f <= 12; ++f)
        keys << QStringLiteral("F%1").arg(f);
    for (const QString &k : listed)
        if (!keys.contains(k))
            keys << k;
    // Enter and Esc last: they most often leave the window.
    keys << QStringLiteral("Return") << QStringLiteral("Esc");
    keys.removeDuplicates();
    QList<QPair<CrawlPath, QString>> toCrawl;
    QStringList presses = actions;
    for (const QString &k : keys)
        presses << QStringLiteral("key:") + k;
    for (const QString &action : presses) {
        const bool isKey = action.startsWith(QLatin1String("key:"));
        if (m_neverPressed.contains(name + QLatin1Char('/') + action.section(QLatin1Char('/'), -1)))
            continue;
        const bool silent = press(window, path, action, !isKey || listed.contains(action.mid(4)), depth, crawlOpened, &toCrawl);
        // A window the press opened is crawled at once, while the path to it still holds
        // (a later press may cover or change the control that opened it).
        for (const auto &next : std::exchange(toCrawl, {}))
            crawlWindow(next.first, depth + 1, crawlOpened, next.second);
        // Each press starts from the window as its path opens it; a silent one left it so.
        QWidget *active = QApplication::activeWindow();
        if (!silent || !active || windowName(active) != name)
            window = reach(path);
        if (!window || windowName(window) != name) {
            m_rows << CrawlRow{name, QStringLiteral("(reopened)"), m_state,
                           QStringLiteral("the rest not crawled: the window cannot be reached again by its path"), {}, {}};
            return;
        }
    }
}

bool WindowCrawl::press(QWidget *window, const CrawlPath &path, const QString &action, bool listedKey, int depth,
                        bool crawlOpened, QList<QPair<CrawlPath, QString>> *toCrawl)
{
    const QString name = windowName(window);
    const bool isKey = action.startsWith(QLatin1String("key:"));
    CrawlRow row{name, isKey ? action : action.section(QLatin1Char('/'), 1), m_state, {}, {}, {}};
    // The window as the path leaves it, with the keyboard.
    if (QApplication::activeWindow() != window) {
        window->raise();
        window->activateWindow();
        waitActive(window, 2000);
    }
    QWidget *target = isKey ? nullptr : findControl(action);
    if (!isKey && (!target || !target->isVisible() || !target->isEnabled() || !reachable(target))) {
        row.happened = QStringLiteral("not pressed: hidden, disabled or covered");
        m_rows << row;
        return true;
    }
    // Controls that change by themselves (a clock) say nothing about the press.
    QSet<const QWidget *> noisy;
    {
        const Snapshot a = snapshot();
        settle(60);
        const Snapshot b = snapshot();
        for (auto it = b.controls.cbegin(); it != b.controls.cend(); ++it)
            if (a.controls.value(it.key()) != *it)
                m_noisy.insert(it.key());
        noisy = m_noisy;
    }
    takeWarnings();
    m_run.messages().takeFaults();
    const int toldBefore = m_run.messages().texts().size();
    const Snapshot before = snapshot();
    const QSet<QWidget *> topsBefore(before.tops.cbegin(), before.tops.cend());

    if (isKey) {
        const QKeyCombination k = QKeySequence::fromString(action.mid(4), QKeySequence::PortableText)[0];
        pressKey(k.key(), k.keyboardModifiers());
    } else {
        clickReaches(target);
    }
    settle(250);
    waitQuiet();
    settle(100);
    signInAgainIfAsked();

    const Snapshot after = snapshot();
    const QStringList told = m_run.messages().texts().mid(toldBefore);
    QList<QWidget *> opened;
    for (QWidget *w : after.tops)
        if (!topsBefore.contains(w))
            opened << w;
    QStringList closed;
    for (QWidget *w : before.tops)
        if (!after.tops.contains(w))
            closed << before.names.value(w);
    const QStringList changed = changes(before, after, noisy);
    // A click gives the button itself the focus: that alone is not the button doing anything.
    const bool focusMoved = before.focus != after.focus && (isKey || after.focus != target);

    QStringList happened;
    for (const QString &t : told)
        happened << QStringLiteral("told \"%1\"").arg(t.left(50).simplified());
    for (QWidget *w : opened)
        happened << QStringLiteral("opened ") + windowName(w);
    for (const QString &c : closed)
        happened << QStringLiteral("closed ") + c;
    if (!changed.isEmpty())
        happened << QStringLiteral("changed ") + changed.mid(0, 4).join(QLatin1Char(',')) + (changed.size() > 4 ? QStringLiteral("...") : QString());
    if (focusMoved)
        happened << QStringLiteral("focus to ") + (after.focus ? after.focus->objectName() : QStringLiteral("none"));
    const bool silent = told.isEmpty() && opened.isEmpty() && closed.isEmpty() && changed.isEmpty() && !focusMoved;
    row.happened = silent ? QStringLiteral("nothing") : happened.join(QStringLiteral("; "));
    if (silent && (!isKey || listedKey))
        row.faults << QStringLiteral("silence");

    // The keys are in the window that should have them, and X stacks it on top.
    QWidget *active = QApplication::activeWindow();
    QWidget *expected = nullptr;
    if (!opened.isEmpty())
        expected = opened.contains(active) ? active : opened.last();
    else if (window->isVisible())
        expected = active && before.tops.contains(active) ? active : window;
    else
        expected = active && after.tops.contains(active) ? active : topWindow("TForm1");
    bool minimised = !after.tops.isEmpty();
    for (const QWidget *w : after.tops)
        minimised = minimised && w->isMinimized();
    if (minimised)
        expected = nullptr; // the program was put away: no window of it is to have the keys
    if (expected) {
        QString fault;
        if (!waitInFrontOnX(expected, 1500, &fault)) {
            row.faults << QStringLiteral("behind");
            row.details << windowName(expected) + QStringLiteral(": ") + fault;
        }
    }
    for (const QString &f : m_run.messages().takeFaults()) {
        const bool keys = f.contains(QLatin1String("in front")) || f.contains(QLatin1String("keyboard"));
        row.faults << (keys ? QStringLiteral("behind") : QStringLiteral("english"));
        row.details << QStringLiteral("message: ") + f;
    }
    // New Latin words on screen.
    if (!silent) {
        for (const QString &text : foreignTextOffencesOfShownWindows())
            if (!m_knownText.contains(text)) {
                m_knownText.insert(text);
                row.faults << QStringLiteral("english");
                row.details << text;
            }
    }
    for (QWidget *w : after.tops) {
        if (w->isMinimized())
            continue;
        const QRect frame = w->isMaximized() ? w->geometry() : w->frameGeometry();
        const bool fits = screenRect().contains(frame);
        if (fits)
            m_offScreen.remove(w);
        if (!fits && !m_offScreen.contains(w)) {
            m_offScreen.insert(w);
            row.faults << QStringLiteral("off-screen");
            row.details << QStringLiteral("%1 %2x%3").arg(windowName(w)).arg(frame.width()).arg(frame.height());
        }
    }
    for (const QString &w : takeWarnings()) {
        row.faults << QStringLiteral("warning");
        row.details << w;
    }
    row.faults.removeDuplicates();
    m_rows << row;

    // Windows the press opened are crawled next (by their class, once) or put away.
    for (QWidget *w : opened) {
        const QString cls = windowName(w);
        if (crawlOpened && depth < m_depth && !m_seenClasses.contains(cls) && !m_elsewhere.contains(cls)
            && !w->inherits("QMessageBox")) {
            m_seenClasses.insert(cls);
            toCrawl->append({path + QStringList{action}, cls});
        }
    }
    for (QWidget *w : opened)
        if (w->isVisible() && w != topWindow("TForm1"))
            w->close();
    waitQuiet();
    settle(50);
    return silent;
}

QString crawlTable(const QList<CrawlRow> &rows)
{
    QStringList lines{QStringLiteral("window | control | state | what happened | faults")};
    for (const CrawlRow &r : rows)
        lines << QStringLiteral("%1 | %2 | %3 | %4 | %5")
                     .arg(r.window, r.control, r.state, r.happened,
                          r.faults.isEmpty() ? QStringLiteral("-") : r.faults.join(QLatin1Char(',')) + QStringLiteral(": ") + r.details.join(QStringLiteral(" / ")));
    return lines.join(QLatin1Char('\n'));
}

QStringList unlistedFaults(const QList<CrawlRow> &rows, const QHash<QString, QString> &known,
                           const QHash<QString, QString> &exceptions, QStringList *stale)
{
    QStringList unlisted;
    QSet<QString> seen;
    for (const CrawlRow &r : rows)
        for (const QString &fault : r.faults) {
            if (fault == QLatin1String("silence") && exceptions.contains(r.window + QLatin1Char('|') + r.control))
                continue;
            const QString key = r.window + QLatin1Char('|') + r.control + QLatin1Char('|') + fault;
            seen.insert(key);
            if (!known.contains(key))
                unlisted << QStringLiteral("{\"%1\", \"%2\"}, // %3").arg(key, r.happened, r.details.join(QStringLiteral(" / ")));
        }
    if (stale)
        for (auto it = known.cbegin(); it != known.cend(); ++it)
            if (!seen.contains(it.key()))
                *stale << it.key();
    unlisted.removeDuplicates();
    return unlisted;
}

} // namespace tarvan::test
