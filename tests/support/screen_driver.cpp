// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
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
    if (QWidget *w = QApplication::focusWidget())
        return w;
    return QApplication::activeWindow();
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
    const bool reaches = under && (under == target || target->isAncestorOf(under));
    if (reaches)
        clickAt(target);
    return reaches;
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

void MessageAnswerer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && !qobject_cast<QMessageBox *>(modal)) {
        if (modal != m_otherModal) {
            m_otherModal = modal;
            m_otherSince.start();
        } else if (m_otherSince.elapsed() > 3000) {
            m_texts << QStringLiteral("<window %1>").arg(QString::fromLatin1(modal->metaObject()->className()));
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
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed())
        return;
    if (box != m_answering) {
        // A new message: note it and keep a picture of it before it is answered.
        m_answering = box;
        m_texts << box->text();
        m_timer.stop();
        saveScreenshot(QStringLiteral("%1-%2").arg(m_prefix).arg(++m_count, 2, 10, QLatin1Char('0')));
        m_timer.start();
        if (!m_answering)
            return;
        box->setProperty("tarvanAnswer", m_answers.isEmpty() ? true : m_answers.takeFirst());
    }
    const bool yes = box->property("tarvanAnswer").toBool();
    QAbstractButton *choice = nullptr;
    for (QAbstractButton *b : box->buttons()) {
        const QMessageBox::ButtonRole role = box->buttonRole(b);
        const bool isYes = role == QMessageBox::YesRole || role == QMessageBox::AcceptRole;
        if (isYes == yes || box->buttons().size() == 1)
            choice = b;
    }
    if (!choice)
        return;
    // Clicked once the box is really on top; until then the next tick tries again.
    m_timer.stop();
    if (QApplication::activeWindow() == box)
        clickReaches(choice);
    m_timer.start();
}

} // namespace tarvan::test
