// SPDX-License-Identifier: GPL-3.0-or-later
// A new pharmacy's first card payments, from a fresh database through the windows alone. The
// installation names the card terminal's stand-in file in its settings file, as the README
// says (first its refusing example, then its approving one); the rest a person does: a drug
// in the catalogue (F10), a counter sale saved in the dispensing window (F1), the cash box
// (F6) sending its payable to the card terminal ("Esc  ارسال به پوز"), the terminal chosen
// through the card window's "تنظيم پوز", a refusal read in Persian, then the payment approved
// and the sale marked paid by card. The paid prescription is then edited (a line added): the
// window says what is left to collect, the cash box charges only that, and the cash report
// shows the amount the card paid beside the new payable.
#include "db/database.h"
#include "db/money.h"
#include "reporting/windows/report_viewer.h"
#include "card_terminal_steps.h"
#include "health_record_journey_steps.h"
#include "journey_support.h"
#include "platform/card_terminal.h"
#include "platform/settings.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace fresh_card_payment_journey_test {

using namespace tarvan;
using namespace tarvan::test;

const QString Aspirin = QStringLiteral("ASPIRIN 100MG TAB");
const QString Zinc = QStringLiteral("ZINC 50MG TAB");
const QString CardLetter = QStringLiteral("N");

void useStandInFile(const QString &name)
{
    // What the README tells an installation to write into its settings file.
    Settings::setValue(QString::fromLatin1(card_terminal_keys::DataFile), sourceFile(QStringLiteral("resources/") + name));
}

QStringList resultLines(QWidget *card)
{
    QStringList out;
    if (auto *list = qobject_cast<QListWidget *>(control(card, QStringLiteral("lsbResult"))))
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
    return out;
}

QString letterOf(qint64 numfa)
{
    return db::scalar(QStringLiteral("SELECT \"DRYFT\" FROM \"C2\" WHERE \"NUMFA\" = ?"), {numfa}).toString();
}

// The dispensing window's print panel ("F4") and its "تنظيم پوز": the terminal registered
// and chosen for this computer; back in the dispensing window.
bool chooseTerminal(ProgramRun &run, QWidget *dispensing)
{
    if (!run.check(clickReaches(control(dispensing, QStringLiteral("Button40")))
                       && clickReaches(control(dispensing, QStringLiteral("Button138"))),
                   QStringLiteral("the print panel's \"تنظيم پوز\" is out of reach")))
        return false;
    QWidget *settings = topWindow("TForm142");
    if (!run.activate(settings, QStringLiteral("\"تنظيم پوز\" does not bring the terminal settings")))
        return false;
    if (!registerAndChooseTerminal(run, settings))
        return false;
    return run.check(waitActive(dispensing), QStringLiteral("leaving the terminal settings does not bring the dispensing window back"));
}

// F1 in the card window and the answer waited for: the window hides itself on an approval.
bool sendAgain(QWidget *card, int linesBefore)
{
    if (!pressKey(Qt::Key_F1))
        return false;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 15000 && card->isVisible() && resultLines(card).size() <= linesBefore)
        settle(100);
    return !card->isVisible() || resultLines(card).size() > linesBefore;
}

void runFreshCardPayment(Engine engine)
{
    const auto started = startAsFirstManager(engine, engine == Engine::SQLite ? QStringLiteral("fresh-card") : QStringLiteral("fresh-card-pg"),
                                             {{QString::fromLatin1(card_terminal_keys::DataFile),
                                               sourceFile(QStringLiteral("resources/card-terminal-refuse.json"))}},
                                             QStringLiteral(u"مدير"), QStringLiteral("ramz1403"));
    if (!started)
        return;
    ProgramRun &run = *started;
    enterCatalogueItems({Aspirin, Zinc});

    // A counter sale of one drug, saved.
    QVERIFY(pressKey(Qt::Key_F1));
    QWidget *dispensing = topWindow("TForm29");
    QVERIFY(run.activate(dispensing, QStringLiteral("the dispensing window does not open with F1")));
    QVERIFY(run.check(chooseCounterSale(dispensing), QStringLiteral("the counter sale cannot be chosen")));
    QVERIFY(run.check(sellLine(dispensing, Aspirin, QStringLiteral("1"), 1), QStringLiteral("the drug is not sold")));
    const QString payable = box(dispensing, "MaskEdit13")->text();
    const QString day = box(dispensing, "Edit12")->text();
    run.step(QStringLiteral("sold"));
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_COMPARE_WITH_TIMEOUT(box(dispensing, "Edit18")->text(), QStringLiteral("1"), 10000);
    told(run);
    run.step(QStringLiteral("saved"));
    const qint64 sale = db::scalar(QStringLiteral("SELECT MAX(\"NUMFA\") FROM \"C2\"")).toLongLong();
    const qint64 paid = db::scalar(QStringLiteral("SELECT \"GHABEL\" FROM \"C2\" WHERE \"NUMFA\" = ?"), {sale}).toLongLong();
    QVERIFY2(paid > 0, qPrintable(payable));

    // The card terminal of this computer, chosen from the dispensing window.
    if (!chooseTerminal(run, dispensing))
        return;

    // The cash box (F6) sends the sale's payable to the card terminal: the refusing file's
    // refusal, told in Persian, and nothing marked. F9 closes the print panel, then the window.
    QVERIFY(pressKey(Qt::Key_F9));
    settle(300);
    QVERIFY(pressKey(Qt::Key_F9));
    QVERIFY(activateAfterClose(topWindow("TForm1")));
    QVERIFY(pressKey(Qt::Key_F6));
    QWidget *cashBox = topWindow("TForm53");
    QVERIFY(run.activate(cashBox, QStringLiteral("the cash box does not open with F6")));
    QVERIFY(run.check(rows(cashBox, "DBGrid3") == 1, QStringLiteral("the sale is not in the cash box's queue")));
    run.step(QStringLiteral("cash-box"));
    QVERIFY(clickReaches(control(cashBox, QStringLiteral("Button25"))));
    QWidget *card = topWindow("TfrmPosInterface");
    QVERIFY(run.check(card && card->isVisible(), QStringLiteral("\"ارسال به پوز\" does not show the card window")));
    QVERIFY(run.activate(card, QStringLiteral("the card window is not in front")));
    QTRY_VERIFY_WITH_TIMEOUT(!resultLines(card).isEmpty(), 15000);
    const QStringList refused = resultLines(card);
    run.step(QStringLiteral("refused"));
    run.check(refused.size() == 1
                  && refused.first().startsWith(QStringLiteral(u"پوز پرداخت را نپذيرفت: موجودي کافي نمي باشد (کد 51)")),
              QStringLiteral("the refusal is not told in Persian: ") + refused.join(u'|'));
    QCOMPARE(box(card, "txtPaymentAmount")->text(), QString::number(paid));
    QCOMPARE(letterOf(sale), QStringLiteral("-"));

    // The approving file: F1 again, the card window leaves by itself and the sale is paid.
    useStandInFile(QStringLiteral("card-terminal-approve.json"));
    QVERIFY(run.check(sendAgain(card, 1), QStringLiteral("the terminal does not answer again")));
    QTRY_VERIFY_WITH_TIMEOUT(!card->isVisible(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(letterOf(sale), CardLetter, 5000);
    QVERIFY(run.check(waitActive(cashBox), QStringLiteral("the approval does not give the cash box back")));
    run.step(QStringLiteral("approved"));
    QCOMPARE(rows(cashBox, "DBGrid3"), 0);
    told(run);

    // The paid prescription edited: found with F4, "F7 ويرايش نسخه", a second drug added,
    // saved with F1. The save says what the card paid and what is left to collect.
    QVERIFY(pressKey(Qt::Key_F9));
    QVERIFY(activateAfterClose(topWindow("TForm1")));
    QVERIFY(pressKey(Qt::Key_F1));
    QVERIFY(run.activate(dispensing, QStringLiteral("the dispensing window does not open again with F1")));
    QVERIFY(pressKey(Qt::Key_F4));
    QWidget *browser = control(dispensing, QStringLiteral("Panel8"));
    QTRY_VERIFY(browser->isVisible());
    run.step(QStringLiteral("browser"));
    QVERIFY(run.check(clickReaches(control(browser, QStringLiteral("Button15"))),
                      QStringLiteral("\"F7 ويرايش نسخه\" is out of reach")));
    QTRY_VERIFY(control(dispensing, QStringLiteral("Button12"))->isVisible());
    run.step(QStringLiteral("editing"));
    QVERIFY(run.check(sellLine(dispensing, Zinc, QStringLiteral("1"), 2), QStringLiteral("the second drug is not added")));
    run.step(QStringLiteral("edited"));
    QVERIFY(pressKey(Qt::Key_F1));
    QStringList saidOnSave;
    QElapsedTimer saving;
    saving.start();
    while (saidOnSave.isEmpty() && saving.elapsed() < 10000) {
        settle(100);
        saidOnSave = told(run);
    }
    run.step(QStringLiteral("edit-saved"));
    const qint64 newPayable = db::scalar(QStringLiteral("SELECT \"GHABEL\" FROM \"C2\" WHERE \"NUMFA\" = ?"), {sale}).toLongLong();
    const QString left = QString::number(newPayable - paid);
    run.check(newPayable > paid && saidOnSave.size() == 1
                  && saidOnSave.first().contains(QStringLiteral(u"%1 ريال با کارت پرداخت شده است").arg(paid))
                  && saidOnSave.first().contains(QStringLiteral(u"%1 ريال باقي مانده است").arg(left)),
              QStringLiteral("the edit does not say what the card paid and what is left: ") + saidOnSave.join(u'|'));
    QCOMPARE(letterOf(sale), QStringLiteral("-"));

    // The cash box lists the sale again. Its non-cash report ("گزارش غيرنقدي", dates only)
    // shows the new payable, what the card paid and what is left.
    for (int i = 0; i < 3 && topWindow("TForm29")->isVisible(); ++i) {
        pressKey(Qt::Key_F9);
        settle(300);
    }
    QVERIFY(activateAfterClose(topWindow("TForm1")));
    QVERIFY(pressKey(Qt::Key_F6));
    QVERIFY(run.activate(cashBox, QStringLiteral("the cash box does not open again with F6")));
    QTRY_COMPARE(rows(cashBox, "DBGrid3"), 1);
    run.step(QStringLiteral("queued-again"));
    // The queue asks only for what is left, with the card's part beside it.
    auto *queue = qobject_cast<QTableWidget *>(control(cashBox, QStringLiteral("DBGrid3")));
    QVERIFY(queue);
    const auto cell = [&](int column) { return queue->item(0, column) ? queue->item(0, column)->text() : QString(); };
    run.check(cell(3) == formatRials(Rials(newPayable - paid)) && cell(13) == formatRials(Rials(paid)),
              QStringLiteral("the queue does not show what is left to collect and the card's part: ") + cell(3)
                  + QLatin1Char('|') + cell(13));
    // The card's marking stamped the cashier: each of the manager's names under its heading.
    const auto heading = [&](int column) {
        return queue->horizontalHeaderItem(column) ? queue->horizontalHeaderItem(column)->text() : QString();
    };
    const auto under = [&](const QString &title) {
        for (int c = 0; c < queue->columnCount(); ++c)
            if (heading(c) == title)
                return cell(c);
        return QStringLiteral("(no heading)");
    };
    run.check(under(QStringLiteral(u"نام صندوقدار")) == ManagerName
                  && under(QStringLiteral(u"نام خانوادگي صندوقدار")) == ManagerLastName,
              QStringLiteral("the cashier's names stand under the wrong headings: ") + under(QStringLiteral(u"نام صندوقدار"))
                  + QLatin1Char('|') + under(QStringLiteral(u"نام خانوادگي صندوقدار")));
    QVERIFY(clickReaches(control(cashBox, QStringLiteral("Button15"))));
    const QString digits = QString(day).remove(QLatin1Char('/'));
    QVERIFY(clickAndType(control(cashBox, QStringLiteral("MaskEdit42")), digits));
    QVERIFY(clickAndType(control(cashBox, QStringLiteral("MaskEdit43")), digits));
    QVERIFY(clickReaches(control(cashBox, QStringLiteral("CheckBox8"))));
    run.step(QStringLiteral("report-boxes"));
    QVERIFY(clickReaches(control(cashBox, QStringLiteral("Button23"))));
    auto *report = qobject_cast<reporting::ReportViewer *>(topWindow("TForm70"));
    QVERIFY(run.check(report && report->isVisible() && report->currentReport().has_value(),
                      QStringLiteral("\"گزارش غيرنقدي\" shows no report: ") + told(run).join(u'|')));
    QVERIFY(run.activate(report, QStringLiteral("the report is not in front")));
    run.step(QStringLiteral("cash-report"));
    const QString row = QStringLiteral("<td>%1</td><td>%2</td><td>%3 %4</td>")
                            .arg(newPayable)
                            .arg(paid)
                            .arg(left, QStringLiteral(u"دريافت نشده"));
    // Each printed value stands in its own isolate.
    run.check(QString(report->currentReport()->html).remove(QChar(0x2068)).remove(QChar(0x2069)).contains(row),
              QStringLiteral("the cash report does not show what the card paid and what is left: ")
                  + report->currentReport()->html);
    report->close(); // as its title bar's close button does
    QVERIFY(run.activate(cashBox, QStringLiteral("closing the report does not give the cash box back")));

    // The rest paid by card: the terminal is asked only for what is left.
    QVERIFY(clickReaches(control(cashBox, QStringLiteral("Button19"))));
    QTRY_COMPARE(rows(cashBox, "DBGrid3"), 1);
    QVERIFY(clickReaches(control(cashBox, QStringLiteral("Button25"))));
    QVERIFY(run.activate(card, QStringLiteral("the card window is not in front for the rest")));
    QCOMPARE(box(card, "txtPaymentAmount")->text(), left);
    QTRY_VERIFY_WITH_TIMEOUT(!card->isVisible(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(letterOf(sale), CardLetter, 5000);
    QVERIFY(run.check(waitActive(cashBox), QStringLiteral("the approval of the rest does not give the cash box back")));
    run.step(QStringLiteral("rest-paid"));
    told(run);

    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class FreshCardPaymentJourney : public QObject
{
    Q_OBJECT
private slots:
    void fromAFreshDatabaseToACardPayment() { runFreshCardPayment(Engine::SQLite); }
};

class FreshCardPaymentJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void fromAFreshDatabaseToACardPayment()
    {
        if (!journeyPostgresNamed())
            return;
        runFreshCardPayment(Engine::PostgreSQL);
    }
};

TARVAN_TEST(FreshCardPaymentJourney)
TARVAN_TEST(FreshCardPaymentJourneyPostgres)

} // namespace fresh_card_payment_journey_test
} // namespace

#include "fresh_card_payment_journey_test.moc"
