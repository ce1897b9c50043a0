// SPDX-License-Identifier: GPL-3.0-or-later
// A window opened after a message has closed comes up in front of the window that opened
// it, active and on top as the X server and its window manager stack them: the card
// window the cash box's Esc opens, every time it is pressed, whatever the terminal said
// the time before. Qt's own file chooser, opened by a preview's "save as PDF", speaks
// Persian and opens in the program's folder.
#include "db/database.h"
#include "journey_support.h"
#include "platform/user_folders.h"
#include "shell/session.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QDir>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace window_front_journey_test {

using namespace tarvan;
using namespace tarvan::test;

// A sale of today waiting at the cash box, as the dispensing window leaves it.
void saleWaitingAtTheCashBox()
{
    db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"SAATSA\", \"DRYFT\", \"NOEFRO\", "
                            "\"NUMEOP\", \"GHABEL\", \"NUMEBB\", \"NUMEBK\") VALUES (1, 10001, ?, '08:00:00', '-', ?, ?, "
                            "10000, ?, ?)"),
             {Session::instance().persianDate(), QStringLiteral(u"آزاد"), QStringLiteral(u"مدير"),
              QStringLiteral(u"احمدي"), QStringLiteral(u"علي")});
}

// The program on a fresh database, the manager signed in, and F6 from the main window: the
// cash box in front, its queue (`*queue`) holding the sale. nullptr (the test has failed)
// when it does not come up so.
std::unique_ptr<ProgramRun> atTheCashBox(const QString &shots, QAbstractItemView **queue)
{
    if (!journeyOnScreen())
        return nullptr;
    auto run = startAsFirstManager(Engine::SQLite, shots);
    if (!run)
        return nullptr;
    saleWaitingAtTheCashBox();
    if (!run->check(pressKey(Qt::Key_F6), QStringLiteral("F6 reaches no window")))
        return nullptr;
    QWidget *cashBox = topWindow("TForm53");
    if (!run->activate(cashBox, QStringLiteral("the cash box does not come up from the main window")))
        return nullptr;
    *queue = qobject_cast<QAbstractItemView *>(control(cashBox, QStringLiteral("DBGrid3")));
    const bool listed = *queue && QTest::qWaitFor([&] { return (*queue)->model()->rowCount() == 1; }, 5000);
    if (!run->check(listed, QStringLiteral("the cash box does not list the sale")))
        return nullptr;
    return run;
}

void runCardWindow()
{
    QAbstractItemView *queue = nullptr;
    const auto started = atTheCashBox(QStringLiteral("window-front-card"), &queue);
    if (!started)
        return;
    ProgramRun &run = *started;
    QWidget *cashBox = queue->window();
    QVERIFY(clickRow(queue, 0));
    run.step(QStringLiteral("cash-box"));

    // No terminal is set for this workstation: each Esc opens the card window, which says so;
    // after the message the card window is the one in front, the second time as the first.
    QWidget *card = nullptr;
    for (int time = 1; time <= 2; ++time) {
        QVERIFY(waitActive(cashBox));
        QVERIFY(pressKey(Qt::Key_Escape));
        const QString said = lastMessage(run);
        QVERIFY2(!said.isEmpty(), "the card window says nothing of the missing terminal");
        // Once the message has been answered and is gone.
        QTRY_VERIFY_WITH_TIMEOUT(!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()), 5000);
        card = topWindow("TfrmPosInterface");
        QString fault;
        const bool inFront = card && waitInFrontOnX(card, 3000, &fault);
        QVERIFY(run.check(inFront, QStringLiteral("Esc number %1: the card window is not in front: %2").arg(time).arg(fault)));
        run.step(QStringLiteral("card-window-%1").arg(time));
        // F9 leaves the card window; the cash box is in front again.
        QVERIFY(pressKey(Qt::Key_F9));
        QTRY_VERIFY(!card->isVisible());
        const bool back = waitInFrontOnX(cashBox, 3000, &fault);
        QVERIFY(run.check(back, QStringLiteral("the cash box is not back: %1").arg(fault)));
    }

    const QStringList offences = run.offences();
    QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
}

void runPdfChooser()
{
    QAbstractItemView *queue = nullptr;
    const auto started = atTheCashBox(QStringLiteral("window-front-pdf"), &queue);
    if (!started)
        return;
    ProgramRun &run = *started;
    QWidget *cashBox = queue->window();
    // The receipt to the preview: F11's print options, "preview" chosen, the panel closed.
    QVERIFY(pressKey(Qt::Key_F11));
    QVERIFY(clickReaches(control(cashBox, QStringLiteral("RadioButton3"))));
    QVERIFY(clickReaches(control(cashBox, QStringLiteral("Button16"))));
    QVERIFY(clickRow(queue, 0));
    QVERIFY(pressKey(Qt::Key_F10));
    QWidget *preview = topWindow("TForm69");
    QVERIFY(run.activate(preview, QStringLiteral("the receipt's preview does not come up")));
    run.step(QStringLiteral("preview"));

    // Its "save as PDF" opens Qt's file chooser over it, in Persian, in the program's folder
    // (the message answerer reads it and closes it).
    run.messages().takeTexts();
    QVERIFY(clickReaches(control(preview, QStringLiteral("ExportButton"))));
    QVERIFY2(run.messages().takeTexts().contains(QStringLiteral("<window QFileDialog>")),
             "the preview's save as PDF opens no file chooser");
    QCOMPARE(run.messages().fileDialogFolder(), QDir(userDocumentsFolder()).absolutePath());
    QVERIFY(run.activate(preview, QStringLiteral("the preview does not have the keyboard back after the chooser")));

    const QStringList offences = run.offences() + run.messages().takeFaults();
    QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
}

class WindowFrontJourney : public QObject
{
    Q_OBJECT
private slots:
    void cardWindowAfterTheTerminalMessage() { runCardWindow(); }
};

class PdfChooserJourney : public QObject
{
    Q_OBJECT
private slots:
    void pdfChooserOfThePreview() { runPdfChooser(); }
};

TARVAN_TEST(WindowFrontJourney)
TARVAN_TEST(PdfChooserJourney)

} // namespace window_front_journey_test
} // namespace

#include "window_front_journey_test.moc"
