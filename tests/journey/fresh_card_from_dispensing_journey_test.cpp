// SPDX-License-Identifier: GPL-3.0-or-later
// A card payment taken in the dispensing window before the sale is saved, from a fresh
// database through the windows alone. The installation names the card terminal's approving
// stand-in file in its settings file, as the README says; the rest a person does: a drug in
// the catalogue (F10), a counter sale entered in the dispensing window, Shift+F1 (the card
// window says no terminal is chosen; its "تنظيم پوز" chooses one and the open window shows it
// at once), Esc, Shift+F1 again and the approval, then F1: the sale is saved paid by card
// with the approved amount, and the cash box shows it so rather than waiting for payment.
// Whenever the card window goes, the keys are back on the dispensing window as X sees it.
#include "card_terminal_steps.h"
#include "db/database.h"
#include "db/money.h"
#include "health_record_journey_steps.h"
#include "journey_support.h"
#include "platform/card_terminal.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace fresh_card_from_dispensing_journey_test {

using namespace tarvan;
using namespace tarvan::test;

const QString Aspirin = QStringLiteral("ASPIRIN 100MG TAB");

// The window in front for X (active and top-most) and for Qt; the journey fails otherwise.
bool inFront(ProgramRun &run, QWidget *window, const QString &what)
{
    QString fault;
    const bool front = window && waitInFrontOnX(window, 5000, &fault);
    return run.check(front, what + QStringLiteral(": ") + fault);
}

// Waits until no message window is shown any more (the answerer has answered it).
bool messagesGone()
{
    return QTest::qWaitFor([] { return !qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }, 5000);
}

void runFreshCardFromDispensing(Engine engine)
{
    const auto started = startAsFirstManager(
        engine, engine == Engine::SQLite ? QStringLiteral("fresh-card-disp") : QStringLiteral("fresh-card-disp-pg"),
        {{QString::fromLatin1(card_terminal_keys::DataFile), sourceFile(QStringLiteral("resources/card-terminal-approve.json"))}},
        QStringLiteral(u"مدير"), QStringLiteral("ramz1403"));
    if (!started)
        return;
    ProgramRun &run = *started;
    enterCatalogueItems({Aspirin});

    // A counter sale of one drug entered, not saved.
    QVERIFY(pressKey(Qt::Key_F1));
    QWidget *dispensing = topWindow("TForm29");
    QVERIFY(inFront(run, dispensing, QStringLiteral("the dispensing window does not come up with F1")));
    QVERIFY(run.check(chooseCounterSale(dispensing), QStringLiteral("the counter sale cannot be chosen")));
    QVERIFY(run.check(sellLine(dispensing, Aspirin, QStringLiteral("1"), 1), QStringLiteral("the drug is not sold")));
    const QString payable = box(dispensing, "MaskEdit13")->text();
    QVERIFY2(payable.toLongLong() > 0, qPrintable(payable));
    told(run);
    run.step(QStringLiteral("sold"));

    // Shift+F1: the card window, in front; no terminal is chosen yet, and it says so.
    QVERIFY(pressKey(Qt::Key_F1, Qt::ShiftModifier));
    QWidget *card = topWindow("TfrmPosInterface");
    QVERIFY(run.check(card && QTest::qWaitFor([card] { return card->isVisible(); }, 3000),
                      QStringLiteral("Shift+F1 does not show the card window")));
    const QString noTerminal = lastMessage(run);
    QVERIFY(run.check(noTerminal.contains(QStringLiteral(u"تنظيم پوز")),
                      QStringLiteral("the card window does not say that no terminal is chosen: ") + noTerminal));
    QVERIFY(messagesGone());
    QVERIFY(inFront(run, card, QStringLiteral("the card window is not in front after Shift+F1")));
    QCOMPARE(box(card, "txtPaymentAmount")->text(), payable);
    run.step(QStringLiteral("card-no-terminal"));

    // Its "تنظيم پوز": the terminal registered and chosen; back in the card window, which
    // shows the chosen terminal without being opened again.
    QVERIFY(run.check(clickReaches(control(card, QStringLiteral("Button2"))), QStringLiteral("\"تنظيم پوز\" is out of reach")));
    QWidget *settings = topWindow("TForm142");
    QVERIFY(inFront(run, settings, QStringLiteral("\"تنظيم پوز\" does not bring the terminal settings to the front")));
    if (!registerAndChooseTerminal(run, settings))
        return;
    QVERIFY(inFront(run, card, QStringLiteral("leaving the terminal settings does not give the card window back")));
    QVERIFY(run.check(box(card, "Edit1")->text() == TerminalCompany && box(card, "Edit2")->text() == TerminalBank
                          && box(card, "txtIPAddress")->text() == TerminalAddress,
                      QStringLiteral("the open card window does not show the terminal just chosen: ")
                          + box(card, "Edit1")->text() + QLatin1Char('|') + box(card, "Edit2")->text()));
    run.step(QStringLiteral("card-terminal-shown"));

    // Esc: the card window goes and the dispensing window has the keys again.
    QVERIFY(pressKey(Qt::Key_Escape));
    QVERIFY(run.check(QTest::qWaitFor([card] { return !card->isVisible(); }, 3000), QStringLiteral("Esc leaves the card window open")));
    QVERIFY(inFront(run, dispensing, QStringLiteral("after Esc in the card window the dispensing window is not in front")));
    run.step(QStringLiteral("card-left"));

    // Shift+F1 again: the payable goes out by itself and the stand-in approves it. The card
    // window goes, the dispensing window has the keys and says what was approved.
    QVERIFY(pressKey(Qt::Key_F1, Qt::ShiftModifier));
    QVERIFY(run.check(QTest::qWaitFor([card] { return card->isVisible(); }, 3000),
                      QStringLiteral("Shift+F1 does not show the card window again")));
    QVERIFY(inFront(run, card, QStringLiteral("the card window is not in front for the payment")));
    run.step(QStringLiteral("card-sending"));
    QVERIFY(run.check(QTest::qWaitFor([card] { return !card->isVisible(); }, 15000),
                      QStringLiteral("the approval does not close the card window")));
    const QString approved = lastMessage(run);
    QVERIFY(run.check(approved.contains(payable) && approved.contains(QStringLiteral("F1")),
                      QStringLiteral("the dispensing window does not say what the card paid: ") + approved));
    QVERIFY(messagesGone());
    QVERIFY(inFront(run, dispensing, QStringLiteral("after the approval the dispensing window is not in front")));
    run.step(QStringLiteral("approved"));

    // F1 saves the sale, which says it kept the card payment.
    QVERIFY(pressKey(Qt::Key_F1));
    const QString saved = lastMessage(run);
    QVERIFY(run.check(saved.contains(QStringLiteral(u"ثبت شد")) && saved.contains(payable),
                      QStringLiteral("the save does not say it kept the card payment: ") + saved));
    QVERIFY(messagesGone());
    QVERIFY(inFront(run, dispensing, QStringLiteral("after the save the dispensing window is not in front")));
    run.step(QStringLiteral("saved"));
    const qint64 sale = db::scalar(QStringLiteral("SELECT MAX(\"NUMFA\") FROM \"C2\"")).toLongLong();
    QCOMPARE(db::scalar(QStringLiteral("SELECT \"DRYFT\" FROM \"C2\" WHERE \"NUMFA\" = ?"), {sale}).toString(), QStringLiteral("N"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT SUM(\"MABLAGH\") FROM \"cashdesk_card_paid\" WHERE \"NUMFA\" = ?"), {sale})
                 .toLongLong(),
             payable.toLongLong());

    // The cash box: nothing waits for payment; the letter box "N" lists the sale paid by card
    // with the approved amount.
    for (int i = 0; i < 3 && dispensing->isVisible(); ++i) {
        pressKey(Qt::Key_F9);
        settle(300);
    }
    QWidget *main = topWindow("TForm1");
    QVERIFY(inFront(run, main, QStringLiteral("leaving the dispensing window does not bring the main window")));
    QVERIFY(pressKey(Qt::Key_F6));
    QWidget *cashBox = topWindow("TForm53");
    QVERIFY(inFront(run, cashBox, QStringLiteral("the cash box does not come up with F6")));
    QVERIFY(run.check(rows(cashBox, "DBGrid3") == 0, QStringLiteral("the card-paid sale waits in the cash box's queue")));
    run.step(QStringLiteral("cash-box-queue"));
    QVERIFY(clickAndType(control(cashBox, QStringLiteral("Edit10")), QStringLiteral("N")));
    QVERIFY(run.check(QTest::qWaitFor([cashBox] { return rows(cashBox, "DBGrid3") == 1; }, 5000),
                      QStringLiteral("the letter \"N\" does not list the sale paid by card")));
    auto *queue = qobject_cast<QTableWidget *>(control(cashBox, QStringLiteral("DBGrid3")));
    QVERIFY(queue);
    const auto cell = [&](int column) { return queue->item(0, column) ? queue->item(0, column)->text() : QString(); };
    QVERIFY(run.check(cell(6) == QStringLiteral("N") && cell(13) == formatRials(Rials(payable.toLongLong())),
                      QStringLiteral("the sale does not stand paid by card with the approved amount: ") + cell(6)
                          + QLatin1Char('|') + cell(13)));
    QVERIFY(inFront(run, cashBox, QStringLiteral("the cash box is not in front with the listed sale")));
    run.step(QStringLiteral("cash-box-paid-by-card"));

    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class FreshCardFromDispensingJourney : public QObject
{
    Q_OBJECT
private slots:
    void cardApprovalBeforeTheSave() { runFreshCardFromDispensing(Engine::SQLite); }
};

class FreshCardFromDispensingJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void cardApprovalBeforeTheSave()
    {
        if (!journeyPostgresNamed())
            return;
        runFreshCardFromDispensing(Engine::PostgreSQL);
    }
};

TARVAN_TEST(FreshCardFromDispensingJourney)
TARVAN_TEST(FreshCardFromDispensingJourneyPostgres)

} // namespace fresh_card_from_dispensing_journey_test
} // namespace

#include "fresh_card_from_dispensing_journey_test.moc"
