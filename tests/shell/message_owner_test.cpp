// SPDX-License-Identifier: GPL-3.0-or-later
// A question goes over the window the person is looking at: the one shown last, even while
// the window manager has not yet handed it the keyboard (a window shown again as the
// window it opened closes, and asking at once), never over another window behind it.
#include "shell/messages.h"
#include "shell/windows/message_box.h"
#include "shell/windows/window_fit.h"
#include "test_registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace message_owner_test {

using namespace tarvan;

// A top-level window with a box that can take the keyboard.
std::unique_ptr<QWidget> window(const QString &name)
{
    auto w = std::make_unique<QWidget>();
    w->setObjectName(name);
    w->setWindowTitle(name);
    auto *layout = new QVBoxLayout(w.get());
    layout->addWidget(new QLineEdit(w.get()));
    w->resize(300, 200);
    return w;
}

// Asks the question and returns the window the question window went over (answered "no").
QWidget *askedOver()
{
    QPointer<QWidget> parent;
    QTimer::singleShot(0, [&parent] {
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        parent = box->parentWidget();
        box->reject();
    });
    Messages::ask(QStringLiteral("پرسش"));
    return parent;
}

class MessageOwnerTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        windows::keepShownWindowsInFront();
        windows::installMessageBoxes();
        windows::setMessageBoxesOnInvisiblePlatforms(true);
    }
    void cleanupTestCase()
    {
        windows::setMessageBoxesOnInvisiblePlatforms(false);
        Messages::setHandler([](const Messages::Request &r) { return !r.isQuestion; });
    }

    void overTheWindowShownLast()
    {
        // The main window opened the dispensing window, which opened a hand-off window.
        auto main = window(QStringLiteral("main"));
        auto dispensing = window(QStringLiteral("dispensing"));
        auto handOff = window(QStringLiteral("handOff"));
        main->show();
        dispensing->show();
        handOff->show();
        handOff->activateWindow();
        QApplication::setActiveWindow(handOff.get());
        handOff->findChild<QLineEdit *>()->setFocus();
        QCOMPARE(askedOver(), handOff.get());

        // The hand-off closes and the dispensing window asks at once, before it has the
        // keyboard back: the question is over it, not over the main window.
        handOff->hide();
        QCOMPARE(askedOver(), dispensing.get());

        // The person goes to the main window: questions follow there.
        windows::bringToFront(main.get());
        QApplication::setActiveWindow(main.get());
        QCOMPARE(askedOver(), main.get());
    }
};

TARVAN_TEST(MessageOwnerTest)

} // namespace message_owner_test
} // namespace

#include "message_owner_test.moc"
