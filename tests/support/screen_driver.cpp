// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_driver.h"

#include "geometry_check.h"
#include "screen_texts.h"
#include "shell/windows/notice_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace tarvan::test {

void settle(int ms)
{
    QCoreApplication::processEvents();
    QTest::qWait(ms);
}

QWidget *keyTarget()
{
    const auto current = [] {
        if (QWidget *w = QApplication::focusWidget())
            return w;
        return QApplication::activeWindow();
    };
    // A loaded window manager can leave the application without an active window for a
    // moment after a window is shown or closed; a person waits for the keyboard before
    // typing, and so does the driver (briefly: a window that never gets it is a fault).
    if (!current())
        (void)QTest::qWaitFor([&] { return current() != nullptr; }, 3000);
    return current();
}

bool pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = keyTarget();
    if (!target)
        return false;
    QTest::keyClick(target, key, modifiers);
    settle();
    return true;
}

bool typeText(const QString &text)
{
    for (const QChar c : text) {
        QWidget *target = keyTarget();
        if (!target)
            return false;
        // Latin letters and digits carry their key code, as a keyboard sends them; other
        // characters arrive as text only, as an input method delivers Persian.
        const ushort u = c.unicode();
        Qt::Key key = Qt::Key_unknown;
        if (u >= '0' && u <= '9')
            key = Qt::Key(Qt::Key_0 + (u - '0'));
        else if (u >= 'a' && u <= 'z')
            key = Qt::Key(Qt::Key_A + (u - 'a'));
        else if (u >= 'A' && u <= 'Z')
            key = Qt::Key(Qt::Key_A + (u - 'A'));
        else if (u == ' ')
            key = Qt::Key_Space;
        QTest::sendKeyEvent(QTest::Click, target, key, QString(c), Qt::NoModifier);
    }
    settle();
    return true;
}

// The part of the control a person can see and click: inside its parents and on the screen.
QRect visiblePart(const QWidget *target)
{
    QRect part = target->visibleRegion().boundingRect();
    if (const QScreen *screen = target->screen()) {
        const QRect onScreen(target->mapFromGlobal(screen->geometry().topLeft()), screen->geometry().size());
        part &= onScreen;
    }
    return part.isEmpty() ? target->rect() : part;
}

QWidget *clickAt(QWidget *target, std::optional<QPoint> offset, Qt::MouseButton button, bool doubleClick)
{
    if (!target || !target->isVisible())
        return nullptr;
    const QPoint global = target->mapToGlobal(offset.value_or(visiblePart(target).center()));
    QCursor::setPos(global);
    settle(10);
    QWidget *under = QApplication::widgetAt(global);
    if (!under)
        return nullptr;
    const QPoint at = under->mapFromGlobal(global);
    QTest::mouseMove(under, at);
    if (doubleClick) {
        // As the platform reports a person's double click: a click, then the second press as
        // a double click, then its release.
        QPointer<QWidget> hit(under);
        QTest::mouseClick(under, button, Qt::NoModifier, at);
        QTest::mouseDClick(under, button, Qt::NoModifier, at);
        if (hit)
            QTest::mouseRelease(hit, button, Qt::NoModifier, at);
    } else {
        QTest::mouseClick(under, button, Qt::NoModifier, at);
    }
    settle();
    return under;
}

bool reachable(QWidget *target)
{
    if (!target || !target->isVisible())
        return false;
    const QPoint global = target->mapToGlobal(visiblePart(target).center());
    const QScreen *screen = target->screen();
    if (!screen || !screen->geometry().contains(global))
        return false;
    QWidget *under = QApplication::widgetAt(global);
    return under && (under == target || target->isAncestorOf(under));
}

bool clickReaches(QWidget *target)
{
    QPointer<QWidget> aim(target);
    const QPoint global = target ? target->mapToGlobal(visiblePart(target).center()) : QPoint();
    QWidget *under = target && target->isVisible() ? QApplication::widgetAt(global) : nullptr;
    // A greyed-out control lies under the pointer but takes no click.
    const bool reaches = under && (under == target || target->isAncestorOf(under)) && under->isEnabled();
    if (reaches)
        clickAt(target);
    return reaches;
}

XFront xFront()
{
    XFront front;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return front;
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"),
                                          QStringLiteral("_NET_ACTIVE_WINDOW"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!xprop.waitForFinished(3000) || xprop.exitCode() != 0) {
        xprop.kill();
        xprop.waitForFinished(1000);
        return front;
    }
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const QString &line : QString::fromLatin1(xprop.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        QList<quint64> ids;
        for (auto it = id.globalMatch(line); it.hasNext();)
            ids << it.next().captured().mid(2).toULongLong(nullptr, 16);
        if (line.startsWith(QLatin1String("_NET_ACTIVE_WINDOW")) && !ids.isEmpty())
            front.active = ids.first();
        else if (line.startsWith(QLatin1String("_NET_CLIENT_LIST_STACKING")) && !ids.isEmpty())
            front.top = ids.last();
    }
    front.known = true;
    return front;
}

namespace {

// The program's window of an X window id, for a fault a person can read.
QString xWindowName(quint64 id)
{
    if (!id)
        return QStringLiteral("no window");
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->internalWinId() && quint64(w->internalWinId()) == id)
            return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle());
    return QStringLiteral("X window 0x%1").arg(id, 0, 16);
}

} // namespace

bool inFrontOnX(const QWidget *window, QString *fault)
{
    if (!window)
        return false;
    const XFront front = xFront();
    if (!front.known) {
        const bool active = QApplication::activeWindow() == window;
        if (!active && fault)
            *fault = QStringLiteral("%1 is not the active window").arg(controlPath(window));
        return active;
    }
    // Both must hold: keys typed go where Qt has the focus, what is seen is what X stacks.
    const quint64 own = window->internalWinId();
    const bool qtActive = QApplication::activeWindow() == window;
    if (own && front.active == own && front.top == own && qtActive)
        return true;
    if (fault)
        *fault = QStringLiteral("%1 is not in front: X has %2 active and %3 on top, Qt has %4 active")
                     .arg(controlPath(window), xWindowName(front.active), xWindowName(front.top),
                          QApplication::activeWindow() ? controlPath(QApplication::activeWindow()) : QStringLiteral("no window"));
    return false;
}

bool waitInFrontOnX(const QWidget *window, int ms, QString *fault)
{
    // The window manager hands the focus on in steps (to a window behind as a message is
    // unmapped, then to the one asked for): the window must stay in front for a moment.
    constexpr int HeldMs = 400;
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer held;
    while (true) {
        if (inFrontOnX(window, fault)) {
            if (!held.isValid())
                held.start();
            else if (held.elapsed() >= HeldMs)
                return true;
        } else {
            held.invalidate();
        }
        if (clock.elapsed() > ms + HeldMs)
            return false;
        QTest::qWait(50);
    }
}

QString screenshotFolder()
{
    QString folder = qEnvironmentVariable("TARVAN_SHOTS");
#ifdef TARVAN_SHOTS_DIR
    if (folder.isEmpty())
        folder = QStringLiteral(TARVAN_SHOTS_DIR);
#endif
    if (folder.isEmpty())
        folder = QDir::currentPath() + QStringLiteral("/journey-shots");
    QDir().mkpath(folder);
    return folder;
}

QString saveScreenshot(const QString &name)
{
    settle(60);
    QScreen *screen = QGuiApplication::primaryScreen();
    QPixmap picture = screen ? screen->grabWindow(0) : QPixmap();
    if (picture.isNull() || picture.size().isEmpty()) {
        if (QWidget *w = QApplication::activeWindow())
            picture = w->grab();
    }
    const QString path = screenshotFolder() + QLatin1Char('/') + name + QStringLiteral(".png");
    picture.save(path);
    return path;
}

MessageAnswerer::MessageAnswerer(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, &MessageAnswerer::poll);
    m_timer.start();
}

QStringList MessageAnswerer::takeTexts()
{
    QStringList texts = m_texts;
    m_texts.clear();
    return texts;
}

QStringList MessageAnswerer::takeFaults()
{
    return std::exchange(m_faults, {});
}

void MessageAnswerer::fault(const QString &text)
{
    m_faults << text;
    qWarning("message window: %s", qPrintable(text));
}

namespace {

// The text a message window shows: a message box's text, or a notice's captions.
QString messageText(const QWidget *message)
{
    if (const auto *box = qobject_cast<const QMessageBox *>(message))
        return box->text();
    QStringList lines;
    for (const QLabel *label : message->findChildren<QLabel *>())
        if (!label->text().trimmed().isEmpty())
            lines << label->text().trimmed();
    return lines.join(QLatin1Char(' '));
}

QPushButton *defaultButtonOf(const QWidget *message)
{
    if (const auto *box = qobject_cast<const QMessageBox *>(message))
        return box->defaultButton();
    for (QPushButton *b : message->findChildren<QPushButton *>())
        if (b->isDefault() && b->isVisible())
            return b;
    return nullptr;
}

QString shortText(const QString &text)
{
    return text.size() > 60 ? text.left(60) + QStringLiteral("...") : text;
}

} // namespace

void MessageAnswerer::poll()
{
    if (!m_on)
        return;
    checkReturn();
    QWidget *modal = QApplication::activeModalWidget();
    // A modal window shown again later is timed afresh.
    if (!modal)
        m_otherModal = nullptr;
    QWidget *message = qobject_cast<QMessageBox *>(modal);
    if (!message && !modal) {
        const QList<QWidget *> notices = windows::shownNotices();
        if (!notices.isEmpty())
            message = notices.last();
    }
    if (modal && !message) {
        if (modal != m_otherModal) {
            m_otherModal = modal;
            m_otherSince.start();
        } else if (m_otherSince.elapsed() > 3000) {
            m_texts << QStringLiteral("<window %1>").arg(QString::fromLatin1(modal->metaObject()->className()));
            // Qt's own windows (a file chooser) are read as the program's: Persian, in front.
            if (auto *files = qobject_cast<QFileDialog *>(modal))
                m_fileDialogFolder = files->directory().absolutePath();
            for (const QString &offence : foreignTextOffences(modal))
                fault(offence);
            if (QString notInFront; !inFrontOnX(modal, &notInFront))
                fault(notInFront);
            m_timer.stop();
            saveScreenshot(QStringLiteral("%1-%2").arg(m_prefix).arg(++m_count, 2, 10, QLatin1Char('0')));
            m_timer.start();
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        }
        return;
    }
    if (!message) {
        if (QWidget *active = QApplication::activeWindow())
            m_lastActive = active;
        return;
    }
    if (!message->isVisible() || !message->windowHandle() || !message->windowHandle()->isExposed())
        return;
    if (message != m_answering) {
        // A new message: note it, check what a person sees first, and keep a picture of it.
        m_answering = message;
        m_answered = false;
        m_since.start();
        // The keyboard goes back to the window the message was told over; a message told as
        // its window takes the keyboard can come before a poll has seen that window active.
        QWidget *owner = message->parentWidget() ? message->parentWidget()->window() : nullptr;
        m_returnTo = owner ? owner : m_lastActive.data();
        m_shownBefore.clear();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != message)
                m_shownBefore << w;
        const QString text = messageText(message);
        m_texts << text;
        const QString title = message->windowTitle();
        if (title.trimmed().isEmpty() || !foreignWords(title).isEmpty())
            fault(QStringLiteral("\"%1\" is titled \"%2\", not in Persian").arg(shortText(text), title));
        if (const QStringList words = foreignWords(text); !words.isEmpty())
            fault(QStringLiteral("\"%1\" holds Latin words: %2").arg(shortText(text), words.join(QLatin1Char(' '))));
        m_timer.stop();
        saveScreenshot(QStringLiteral("%1-%2").arg(m_prefix).arg(++m_count, 2, 10, QLatin1Char('0')));
        m_timer.start();
        if (!m_answering)
            return;
        message->setProperty("tarvanAnswer", m_answers.isEmpty() || !qobject_cast<QMessageBox *>(message)
                                                 ? true
                                                 : m_answers.takeFirst());
    }
    if (!m_answered)
        answer(message);
}

void MessageAnswerer::answer(QWidget *message)
{
    const QString text = shortText(messageText(message));
    // A person waits for the window to take the keyboard; it should come at once, in front
    // of every other window as the X server stacks them.
    QString notInFront;
    const bool inFront = QApplication::activeWindow() == message && inFrontOnX(message, &notInFront);
    if (!inFront && m_since.elapsed() < 2000)
        return;
    if (QApplication::activeWindow() == message && !inFront)
        fault(QStringLiteral("\"%1\": %2").arg(text, notInFront));
    const bool yes = message->property("tarvanAnswer").toBool();
    auto *box = qobject_cast<QMessageBox *>(message);
    QPushButton *byDefault = defaultButtonOf(message);
    m_answered = true;
    m_returnSince.start();
    m_timer.stop();
    if (QApplication::activeWindow() == message && QApplication::focusWidget() == byDefault && byDefault) {
        if (yes || !box)
            pressKey(Qt::Key_Return);
        else
            pressKey(Qt::Key_Escape);
    } else {
        if (QApplication::activeWindow() != message)
            fault(QStringLiteral("\"%1\" does not take the keyboard").arg(text));
        else
            fault(QStringLiteral("\"%1\" opens without the keyboard on its default button").arg(text));
        // Answered with a click, so that the journey can go on.
        QAbstractButton *choice = byDefault;
        if (box) {
            for (QAbstractButton *b : box->buttons()) {
                const QMessageBox::ButtonRole role = box->buttonRole(b);
                const bool isYes = role == QMessageBox::YesRole || role == QMessageBox::AcceptRole;
                if (isYes == yes || box->buttons().size() == 1)
                    choice = b;
            }
        }
        if (choice)
            QTest::mouseClick(choice, Qt::LeftButton);
    }
    m_timer.start();
}

void MessageAnswerer::checkReturn()
{
    if (!m_answered || (m_answering && m_answering->isVisible()))
        return;
    // The message is gone; a window shown again later is a new message.
    m_answering = nullptr;
    QWidget *expected = m_returnTo;
    if (!expected || !expected->isVisible() || !expected->isEnabled()) {
        m_answered = false;
        return;
    }
    QWidget *active = QApplication::activeWindow();
    // The answer may open a window of its own (or another message): that one has the keyboard.
    const bool opened = active && !m_shownBefore.contains(active);
    if (active == expected || opened) {
        // Qt's active window is the one it was given the keyboard for; the X server must
        // agree and stack it on top, or the person looks at another window over it.
        QString notInFront;
        if (inFrontOnX(active, &notInFront)) {
            m_answered = false;
            return;
        }
        if (m_returnSince.elapsed() < 2000)
            return;
        m_answered = false;
        fault(QStringLiteral("after a message %1").arg(notInFront));
        return;
    }
    if (m_returnSince.elapsed() < 2000)
        return;
    m_answered = false;
    fault(QStringLiteral("after a message the keyboard is in %1, not back in %2")
              .arg(active ? controlPath(active) : QStringLiteral("no window"), controlPath(expected)));
}

} // namespace tarvan::test
