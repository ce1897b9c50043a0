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
// Clicks `target` and tells whether the click reached it (or a control inside it).
bool clickReaches(QWidget *target);

// The folder screenshots go to; created on first use.
QString screenshotFolder();
// Saves a picture of the whole screen as <folder>/<name>.png and returns its path.
QString saveScreenshot(const QString &name);

// Answers every message window that opens: a click on "yes" (or the one button) unless a
// "no" is queued. Keeps the texts seen, in order. Any other modal window that stays open
// for seconds (a print preview, a file chooser) is noted as "<window ClassName>" and
// closed, so that a test never waits on it.
class MessageAnswerer : public QObject
{
    Q_OBJECT
public:
    explicit MessageAnswerer(QObject *parent = nullptr);
    // The next question(s) are answered with these, in order; afterwards "yes" again.
    void queueAnswers(const QList<bool> &answers) { m_answers += answers; }
    QStringList texts() const { return m_texts; }
    QStringList takeTexts();
    // Name prefix of the pictures taken of each message window.
    void setShotPrefix(const QString &prefix) { m_prefix = prefix; }

private:
    void poll();
    QTimer m_timer;
    QPointer<QMessageBox> m_answering;
    QPointer<QWidget> m_otherModal;
    QElapsedTimer m_otherSince;
    QList<bool> m_answers;
    QStringList m_texts;
    QString m_prefix = QStringLiteral("message");
    int m_count = 0;
};

} // namespace tarvan::test
