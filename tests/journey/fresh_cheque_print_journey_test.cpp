// SPDX-License-Identifier: GPL-3.0-or-later
// A new pharmacy's first cheque, from a fresh database through the windows alone: the finance
// window (F12), its cheque and bank panel (F12) and the cheque print panel (F4); the date
// picked from the three lists, the day last, with the keyboard left on the day; the amount
// typed key by key in Latin and Persian digits with a Backspace, its words following each key
// while the keys stay in the box; the payee; F1 and the viewer's print, read back from the
// PDF: the date in figures and in words with its day, the amount in figures and in words.
#include "cashdesk/cheque_register.h"
#include "journey_support.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "told_path.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace fresh_cheque_print_journey_test {

using namespace tarvan;
using namespace tarvan::test;

const QString Year = QStringLiteral("1405");
const QString Month = QStringLiteral("09");
const QString Day = QStringLiteral("30");
const QString Payee = QStringLiteral(u"شرکت پخش البرز");

// A printed text as typed: the PDF keeps the letters in their joined shapes, direction marks
// and, in a right-to-left line, blanks of its own between the runs.
QString asTyped(const QString &printed)
{
    static const QRegularExpression marks(QStringLiteral("\\p{Cf}"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return printed.normalized(QString::NormalizationForm_KC).remove(marks).replace(blanks, QStringLiteral(" "));
}

QString withoutBlanks(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s"));
    return text.remove(blanks);
}

void freshChequePrint(Engine engine)
{
    const auto started =
        startAsFirstManager(engine, engine == Engine::SQLite ? QStringLiteral("fresh-cheque") : QStringLiteral("fresh-cheque-pg"));
    if (!started)
        return;
    ProgramRun &run = *started;

    // F12 in the main window: the finance window; F12 there: cheques and banks; F4: the print panel.
    QVERIFY(pressKey(Qt::Key_F12));
    QWidget *finance = topWindow("TForm71");
    QVERIFY(run.activate(finance, QStringLiteral("F12 does not bring the finance window")));
    run.step(QStringLiteral("finance"));
    QVERIFY(pressKey(Qt::Key_F12));
    QVERIFY(run.check(control(finance, QStringLiteral("Panel6"))->isVisible(),
                      QStringLiteral("F12 does not show the cheque and bank panel")));
    run.step(QStringLiteral("cheques-and-banks"));
    QVERIFY(pressKey(Qt::Key_F4));
    QVERIFY(run.check(control(finance, QStringLiteral("Panel12"))->isVisible(),
                      QStringLiteral("\"F4 چاپ چک\" does not show the cheque print panel")));
    QVERIFY(run.check(waitFocus(control(finance, QStringLiteral("ComboBox20"))),
                      QStringLiteral("the cheque's year does not take the keyboard")));
    run.step(QStringLiteral("print-panel"));

    // The date from the lists, the day last: its words follow at once, the day's with them,
    // though the keyboard stays on the day.
    auto *year = qobject_cast<QComboBox *>(control(finance, QStringLiteral("ComboBox20")));
    auto *month = qobject_cast<QComboBox *>(control(finance, QStringLiteral("ComboBox21")));
    auto *day = qobject_cast<QComboBox *>(control(finance, QStringLiteral("ComboBox22")));
    QVERIFY(run.check(chooseInComboBox(year, Year), QStringLiteral("the year cannot be picked")));
    QVERIFY(run.check(chooseInComboBox(month, Month), QStringLiteral("the month cannot be picked")));
    QVERIFY(run.check(chooseInComboBox(day, Day), QStringLiteral("the day cannot be picked")));
    const QString dateWords = cashdesk::chequeDateWords(Year, Month, Day);
    QVERIFY(run.check(box(finance, "Edit61")->text() == dateWords,
                      QStringLiteral("the date in words does not follow the day picked: ") + box(finance, "Edit61")->text()));
    QVERIFY(run.check(dateWords.startsWith(QStringLiteral(u"سي ام ")), QStringLiteral("the day is not in the date's words: ") + dateWords));
    QVERIFY(run.check(waitInFrontOnX(finance), QStringLiteral("the finance window is not in front after the picks")));
    run.step(QStringLiteral("date-picked"));

    // The amount key by key: Latin digits, Persian digits, a wrong key taken back with
    // Backspace. Each key shows in the box and in the words, and no message takes the keys.
    QLineEdit *amount = box(finance, "Edit54");
    QLineEdit *words = box(finance, "Edit56");
    QVERIFY(run.check(clickReaches(amount) && waitFocus(amount), QStringLiteral("the amount box does not take the keyboard")));
    const int toldBefore = int(run.messages().texts().size());
    struct Key {
        QString typed;        // a character, or empty for Backspace
        QString shown;        // the box's text after it
        QString amountDigits; // the amount it stands for
    };
    const Key keys[] = {
        {QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2")},
        {QStringLiteral("5"), QStringLiteral("25"), QStringLiteral("25")},
        {QStringLiteral(u"۰"), QStringLiteral(u"25۰"), QStringLiteral("250")},
        {QStringLiteral("7"), QStringLiteral(u"25۰7"), QStringLiteral("2507")},
        {QString(), QStringLiteral(u"25۰"), QStringLiteral("250")},
        {QStringLiteral(u"۰"), QStringLiteral(u"25۰۰"), QStringLiteral("2500")},
        {QStringLiteral("0"), QStringLiteral(u"25۰۰0"), QStringLiteral("25000")},
        {QStringLiteral(u"۰"), QStringLiteral(u"25۰۰0۰"), QStringLiteral("250000")},
        {QStringLiteral("0"), QStringLiteral(u"25۰۰0۰0"), QStringLiteral("2500000")},
    };
    for (const Key &k : keys) {
        QVERIFY(k.typed.isEmpty() ? pressKey(Qt::Key_Backspace) : typeText(k.typed));
        const QString expected = cashdesk::chequeAmount(k.amountDigits, QStringLiteral("#")).guarded;
        QVERIFY(run.check(amount->text() == k.shown && QApplication::focusWidget() == amount,
                          QStringLiteral("the amount box shows \"%1\" after \"%2\"").arg(amount->text(), k.shown)));
        QVERIFY(run.check(words->text() == expected && !expected.isEmpty(),
                          QStringLiteral("the words of %1 read \"%2\"").arg(k.amountDigits, words->text())));
    }
    settle(300);
    QVERIFY(run.check(run.messages().texts().size() == toldBefore,
                      QStringLiteral("typing the amount brings messages: ") + run.messages().texts().mid(toldBefore).join(u'|')));
    run.step(QStringLiteral("amount-typed"));

    // The payee, then F1: the cheque in the viewer, in front.
    QVERIFY(run.check(clickAndType(control(finance, QStringLiteral("Edit62")), Payee), QStringLiteral("the payee cannot be typed")));
    run.step(QStringLiteral("payee-typed"));
    QVERIFY(pressKey(Qt::Key_F1));
    QWidget *viewer = topWindow("TForm70");
    QVERIFY(run.activate(viewer, QStringLiteral("F1 does not bring the cheque to the viewer: ") + told(run).join(u'|')));
    run.step(QStringLiteral("cheque-shown"));

    // The viewer's "چاپ": without a printer a PDF, whose path is told.
    auto *print = qobject_cast<QAbstractButton *>(control(viewer, QStringLiteral("PrintButton")));
    const int toldBeforePrint = int(run.messages().texts().size());
    QVERIFY(run.check(print && clickReaches(print), QStringLiteral("the viewer's print button is out of reach")));
    QTRY_VERIFY_WITH_TIMEOUT(run.messages().texts().size() > toldBeforePrint, 10000);
    const QString pdf = pathToldIn(run.messages().texts().last());
    QVERIFY2(pdf.endsWith(QStringLiteral(".pdf")), qPrintable(run.messages().texts().last()));
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext is needed");
    const QString printed = asTyped(programOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    const QString dense = withoutBlanks(printed);
    const QString amountWords = cashdesk::chequeAmount(QStringLiteral("2500000"), QStringLiteral("#")).words;
    const QStringList wanted{Year + u'/' + Month + u'/' + Day, QStringLiteral("#2500000RLS"), withoutBlanks(dateWords),
                             withoutBlanks(amountWords), withoutBlanks(Payee), cashdesk::chequeGuard()};
    QStringList missing;
    for (const QString &w : wanted)
        if (!dense.contains(w))
            missing << w;
    QVERIFY(run.check(missing.isEmpty(), QStringLiteral("the printed cheque lacks %1 in:\n%2").arg(missing.join(u" | "), printed)));
    QFile::remove(pdf);
    run.step(QStringLiteral("cheque-printed"));
    viewer->close(); // as its title bar's close button does
    QVERIFY(run.activate(finance, QStringLiteral("closing the viewer does not give the finance window back")));

    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class FreshChequePrintJourney : public QObject
{
    Q_OBJECT
private slots:
    void fromAFreshDatabaseToAPrintedCheque() { freshChequePrint(Engine::SQLite); }
};

class FreshChequePrintJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void fromAFreshDatabaseToAPrintedCheque()
    {
        if (!journeyPostgresNamed())
            return;
        freshChequePrint(Engine::PostgreSQL);
    }
};

TARVAN_TEST(FreshChequePrintJourney)
TARVAN_TEST(FreshChequePrintJourneyPostgres)

} // namespace fresh_cheque_print_journey_test
} // namespace

#include "fresh_cheque_print_journey_test.moc"
