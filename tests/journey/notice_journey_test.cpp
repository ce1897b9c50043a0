// SPDX-License-Identifier: GPL-3.0-or-later
// Every message, question and notice window a day at the counter can raise, over the window
// that raises it: it comes up in front, titled in Persian, with the keyboard on its default
// button; Enter answers it (Esc closes it, where it has a "no" or a single button), and the
// window that raised it has the keyboard again where it was.
#include "cashdesk/windows/cash_box_window.h"
#include "catalogue/windows/catalogue_window.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/header/insurance_exit_dialog.h"
#include "dispensing/windows/saving/negative_payable_dialog.h"
#include "dispensing/windows/header/missing_serial_dialog.h"
#include "dispensing/windows/lines/free_price_dialog.h"
#include "dispensing/windows/header/sale_type_delete_dialog.h"
#include "dispensing/windows/lines/insured_or_free_dialog.h"
#include "dispensing/windows/lines/item_already_listed_dialog.h"
#include "dispensing/windows/header/doctor_code_taken_dialog.h"
#include "dispensing/windows/lines/save_typed_price_dialog.h"
#include "dispensing/windows/saving/all_lines_uninsured_dialog.h"
#include "dispensing/windows/lines/save_optional_code_dialog.h"
#include "dispensing/windows/lines/no_sale_price_dialog.h"
#include "dispensing/windows/header/header_notice.h"
#include "dispensing/windows/lines/line_dialogs.h"
#include "insurers/windows/duplicate_coverage_dialog.h"
#include "insurers/windows/plan_in_use_dialog.h"
#include "journey_support.h"
#include "purchasing/windows/transfer_delete_window.h"
#include "purchasing/windows/transfer_duplicate_window.h"
#include "purchasing/windows/transfer_window.h"
#include "screen_texts.h"
#include "shell/messages.h"
#include "shell/windows/main_window.h"
#include "shell/windows/notice_window.h"
#include "test_registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace notice_journey_test {

using namespace tarvan;
using namespace tarvan::test;

struct Notice {
    const char *name;
    // The key of the main window that opens the window raising the notice; none: the main
    // window raises it itself.
    Qt::Key openerKey;
    const char *opener;
    // Raises the notice over the opener, as the program does.
    std::function<void(QWidget *opener)> raise;
    // Esc closes it (its one button, or its "no"); a notice whose buttons are all decisions
    // keeps Esc.
    bool escapeCloses = true;
};

// A message of the message service waits for its answer: raised from the event loop.
void later(std::function<void()> step)
{
    QTimer::singleShot(0, qApp, std::move(step));
}

const QList<Notice> &notices()
{
    using namespace tarvan::dispensing;
    static const QList<Notice> list{
        {"message over the main window", Qt::Key_unknown, "TForm1",
         [](QWidget *) { later([] { Messages::tell(QStringLiteral(u"اطلاعات ثبت گرديد")); }); }},
        {"message over the dispensing window", Qt::Key_F1, "TForm29",
         [](QWidget *) { later([] { Messages::tell(QStringLiteral(u"اطلاعات ثبت گرديد"), Messages::Icon::Warning); }); }},
        {"question over the dispensing window", Qt::Key_F1, "TForm29",
         [](QWidget *) { later([] { Messages::ask(QStringLiteral(u"آيا براي حذف مطمئن هستيد؟")); }); }},
        {"question whose default is no", Qt::Key_F1, "TForm29",
         [](QWidget *) {
             later([] { Messages::ask(QStringLiteral(u"آيا براي حذف مطمئن هستيد؟"), QStringLiteral(u"بلي"), QStringLiteral(u"خير"), true); });
         }},
        {"notice with boxes over the catalogue", Qt::Key_F10, "TForm2",
         [](QWidget *) {
             later([] {
                 Messages::notice(QStringLiteral("TForm4"), QStringLiteral(u"کد تکراري"), QStringLiteral(u"ادامه"),
                                  {{QStringLiteral(u"کد"), QStringLiteral("12"), {}}});
             });
         }},
        {"duplicate item", Qt::Key_F1, "TForm29", [](QWidget *w) { Form34()->showFor(w, {}); }},
        {"no sale price", Qt::Key_F1, "TForm29", [](QWidget *w) { Form92()->showFor(w, {}); }},
        {"prescribing cap", Qt::Key_F1, "TForm29",
         [](QWidget *w) { Form112()->showCap(w, QStringLiteral("AMOXICILLIN"), QStringLiteral("5"), QStringLiteral("3"), {}, {}); }},
        {"stock runs out", Qt::Key_F1, "TForm29", [](QWidget *w) { Form113()->showFor(w, QStringLiteral("AMOXICILLIN")); }},
        {"insured or free", Qt::Key_F1, "TForm29",
         [](QWidget *w) { Form33()->ask(w, QStringLiteral(u"به شرط"), {}, {}); }, false},
        {"price change kept", Qt::Key_F1, "TForm29", [](QWidget *w) { Form140()->showFor(w, false, {}, {}, {}); }, false},
        {"price change saved", Qt::Key_F1, "TForm29", [](QWidget *) { Form84()->ask({}, {}); }},
        {"code change saved", Qt::Key_F1, "TForm29", [](QWidget *) { Form87()->ask({}, {}); }},
        {"all lines non-insured", Qt::Key_F1, "TForm29", [](QWidget *w) { Form85()->showFor(static_cast<TForm29 *>(w)); }},
        {"prescription not saved", Qt::Key_F1, "TForm29", [](QWidget *w) { Form106()->showFor(w); }},
        {"repeated council number", Qt::Key_F1, "TForm29", [](QWidget *w) { Form77()->showOver(w, true); }},
        {"repeated optional code", Qt::Key_F1, "TForm29", [](QWidget *w) { Form78()->showOver(w, true); }},
        {"serial missing", Qt::Key_F1, "TForm29", [](QWidget *w) { Form120()->showOver(w, true); }},
        {"plan deletion", Qt::Key_F1, "TForm29", [](QWidget *w) { Form30()->askToDelete(QStringLiteral("999"), w); }},
        {"reception exit", Qt::Key_F1, "TForm29", [](QWidget *w) { Form103()->warn(w, QStringLiteral(u"خروج"), {}); }},
        {"claim refusal", Qt::Key_F1, "TForm29", [](QWidget *w) { Form81()->showFor(w); }},
        {"claim refusal of the month", Qt::Key_F1, "TForm29", [](QWidget *w) { Form82()->showFor(w); }},
        {"repeated transfer row", Qt::Key_F5, "TForm15", [](QWidget *w) { Form22()->showOver(w, {}); }},
        {"transfer deletion", Qt::Key_F5, "TForm15", [](QWidget *w) { Form24()->ask(w, {}, {}); }},
    };
    return list;
}

QWidget *shownMessage()
{
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
        return box;
    const QList<QWidget *> shown = windows::shownNotices();
    return shown.isEmpty() ? nullptr : shown.last();
}

QPushButton *defaultButtonOf(QWidget *message)
{
    if (auto *box = qobject_cast<QMessageBox *>(message))
        return box->defaultButton();
    for (QPushButton *b : message->findChildren<QPushButton *>())
        if (b->isDefault() && b->isVisible())
            return b;
    return nullptr;
}

// What a person at the keyboard finds when a message comes up, and the key they press then.
// A message of the message service runs its own event loop until it is answered, so the
// look and the key come from a timer, inside that loop.
struct MessageSeen {
    bool done = false;
    bool found = false;
    bool active = false;
    bool onDefault = false;
    QString title;
    QPointer<QWidget> window;
};

class NoticeJourneyTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramRun> m_run;

    // The opener on screen and active, from the main window as a person opens it.
    QWidget *openOpener(const Notice &notice)
    {
        QWidget *main = Form1();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != main)
                w->hide();
        main->setEnabled(true);
        main->activateWindow();
        if (!waitActive(main))
            return nullptr;
        if (notice.openerKey == Qt::Key_unknown)
            return main;
        pressKey(notice.openerKey);
        QWidget *opener = topWindow(notice.opener);
        return waitActive(opener) ? opener : nullptr;
    }

    // Answers the next message with `key` once it has taken the keyboard (or after three
    // seconds without), noting what it looked like.
    static void answerNext(MessageSeen *seen, Qt::Key key)
    {
        auto *timer = new QTimer(qApp);
        auto *since = new QElapsedTimer;
        since->start();
        timer->setInterval(50);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, since, seen, key] {
            QWidget *message = shownMessage();
            if (!message || !message->isVisible()) {
                if (since->elapsed() > 5000) {
                    timer->deleteLater();
                    delete since;
                    seen->done = true;
                }
                return;
            }
            if (QApplication::activeWindow() != message && since->elapsed() < 3000)
                return;
            timer->stop();
            seen->found = true;
            seen->window = message; // a message box is gone (and this null) once answered
            seen->active = QApplication::activeWindow() == message;
            QPushButton *byDefault = defaultButtonOf(message);
            seen->onDefault = byDefault && QApplication::focusWidget() == byDefault;
            seen->title = message->windowTitle();
            saveScreenshot(QStringLiteral("notice-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
            if (seen->active)
                pressKey(key);
            else if (byDefault)
                byDefault->click();
            seen->done = true;
            timer->deleteLater();
            delete since;
        });
        timer->start();
    }

    void answer(bool byEscape)
    {
        QFETCH(int, index);
        const Notice &notice = notices().at(index);
        QWidget *opener = openOpener(notice);
        QVERIFY2(opener, notice.opener);
        MessageSeen seen;
        answerNext(&seen, byEscape ? Qt::Key_Escape : Qt::Key_Return);
        notice.raise(opener);
        QTRY_VERIFY_WITH_TIMEOUT(seen.done, 8000);
        QVERIFY2(seen.found, "no message came up");
        // In front with the keyboard on the default button, without a click, and titled in Persian.
        QVERIFY2(seen.active, "the message does not take the keyboard");
        QVERIFY2(seen.onDefault, "the keyboard is not on the message's default button");
        QVERIFY2(!seen.title.trimmed().isEmpty() && foreignWords(seen.title).isEmpty(), qPrintable(QStringLiteral("title: ") + seen.title));
        QTRY_VERIFY_WITH_TIMEOUT(!seen.window || !seen.window->isVisible(), 3000);
        // Back where the person was.
        QVERIFY2(waitActive(opener, 3000),
                 qPrintable(QStringLiteral("the keyboard went to ")
                            + (QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QStringLiteral("no window"))));
        QVERIFY(opener->isEnabled());
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus && focus->window() == opener, "the focus is not back in the window");
    }

private slots:
    void initTestCase()
    {
        if (!journeyOnScreen())
            return;
        m_run = std::make_unique<ProgramRun>(Engine::SQLite, QStringLiteral("notices"));
        QVERIFY(m_run->started());
        signInFirstManager(*m_run, QStringLiteral("modir"), QStringLiteral("ramz1403"));
        m_run->messages().setAnswering(false);
    }
    void cleanupTestCase() { m_run.reset(); }

    void answeredByEnter_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < notices().size(); ++i)
            QTest::newRow(notices().at(i).name) << i;
    }
    void answeredByEnter() { answer(false); }

    // A notice whose buttons are all decisions (insured or free, which price to keep) gives
    // Esc no answer.
    void closedByEscape_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < notices().size(); ++i)
            if (notices().at(i).escapeCloses)
                QTest::newRow(notices().at(i).name) << i;
    }
    void closedByEscape() { answer(true); }
};

TARVAN_TEST(NoticeJourneyTest)

} // namespace notice_journey_test
} // namespace

#include "notice_journey_test.moc"
