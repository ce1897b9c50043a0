// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the program the way a person does: keys go to whatever has the keyboard focus,
// clicks to whatever lies under the pointer, and message windows are answered with a click
// on their buttons once they are on screen. Pictures of the screen go to a folder that the
// build names (TARVAN_SHOTS_DIR) or that the environment overrides (TARVAN_SHOTS).
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QElapsedTimer>
#include <QTimer>
#include <Qt>
#include <optional>

class QWidget;
class QMessageBox;

namespace tarvan::test {

// Lets queued events (window mapping, activation, layout) happen.
void settle(int ms = 40);

// The widget that has the keyboard focus, else the active window; nullptr when neither.
QWidget *keyTarget();
// One key press and release sent to keyTarget(); false when nothing could take it.
bool pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types the text character by character into keyTarget().
bool typeText(const QString &text);

// Moves the pointer over `target` (its centre, or `offset` inside it) and clicks what lies
// there. Returns the widget that took the click, which is not `target` when something
// covers it.
QWidget *clickAt(QWidget *target, std::optional<QPoint> offset = std::nullopt,
                 Qt::MouseButton button = Qt::LeftButton, bool doubleClick = false);
// Whether a person can click `target`: shown, on the screen and not covered.
bool reachable(QWidget *target);
// Clicks `target` and tells whether the click reached it (or a control inside it) and it was
// enabled to take it.
bool clickReaches(QWidget *target);

// What the X server and its window manager say of the program's windows: which one is
// active (_NET_ACTIVE_WINDOW) and which stands on top of the others (the last of
// _NET_CLIENT_LIST_STACKING). Qt's own idea of the active window follows the focus it is
// given, not the stacking, so a window mapped under another passes every Qt check.
struct XFront {
    bool known = false; // false off X, or when the X server could not be asked
    quint64 active = 0;
    quint64 top = 0;
};
XFront xFront();
// Whether `window` is, for the X server, the active and the top-most window, and for Qt the
// active one (where the keys go); off X, whether Qt has it active. `fault` says what stands in its place when it is not.
bool inFrontOnX(const QWidget *window, QString *fault = nullptr);
// Waits up to `ms` for inFrontOnX(window).
bool waitInFrontOnX(const QWidget *window, int ms = 3000, QString *fault = nullptr);

// The folder screenshots go to; created on first use.
QString screenshotFolder();
// Saves a picture of the whole screen as <folder>/<name>.png and returns its path.
QString saveScreenshot(const QString &name);

// Answers every message, question and notice window that opens the way a person at the
// keyboard does: the window must come up in front with the keyboard on its default button
// and a Persian title; Enter then answers "yes" (or the one button), Esc "no" when a "no"
// is queued; afterwards the window that showed it must have the keyboard again. What goes
// wrong is noted in faults() (and the answer is given with a click, so that the journey
// can go on to its end). Keeps the texts seen, in order. Any other modal window that stays
// open for seconds (a print preview, a file chooser) is noted as "<window ClassName>" and
// closed, so that a test never waits on it; its captions are read as a message's are (a
// Latin word is a fault) and it must be in front.
class MessageAnswerer : public QObject
{
    Q_OBJECT
public:
    explicit MessageAnswerer(QObject *parent = nullptr);
    // The next question(s) are answered with these, in order; afterwards "yes" again.
    void queueAnswers(const QList<bool> &answers) { m_answers += answers; }
    QStringList texts() const { return m_texts; }
    QStringList takeTexts();
    // What a person would have found wrong with the message windows, since the last call.
    QStringList takeFaults();
    // Name prefix of the pictures taken of each message window.
    void setShotPrefix(const QString &prefix) { m_prefix = prefix; }
    // Off: message windows are left to the test, which answers them itself.
    void setAnswering(bool on) { m_on = on; }
    // The folder the last file chooser closed this way showed; empty before one.
    QString fileDialogFolder() const { return m_fileDialogFolder; }

private:
    void poll();
    void answer(QWidget *message);
    void checkReturn();
    void fault(const QString &text);
    QTimer m_timer;
    QPointer<QWidget> m_answering;
    bool m_answered = false;
    QElapsedTimer m_since;
    QPointer<QWidget> m_otherModal;
    QElapsedTimer m_otherSince;
    // The window that had the keyboard before the message, which must get it back.
    QPointer<QWidget> m_lastActive;
    QPointer<QWidget> m_returnTo;
    QList<QPointer<QWidget>> m_shownBefore;
    QElapsedTimer m_returnSince;
    QList<bool> m_answers;
    QStringList m_texts;
    QStringList m_faults;
    QString m_prefix = QStringLiteral("message");
    QString m_fileDialogFolder;
    int m_count = 0;
    bool m_on = true;
};

} // namespace tarvan::test
