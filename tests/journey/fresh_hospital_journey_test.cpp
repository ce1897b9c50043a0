// SPDX-License-Identifier: GPL-3.0-or-later
// A hospital's first day on a fresh installation, by keys and clicks only: the manager signs
// in, sets the management access code and enters two items, opens the hospital window (F9)
// and learns at the first admission that no file number is free and that the insurer list is
// empty and where it is kept. The file numbers are put into the pool as the README tells an
// installation; then an insurer is contracted (F5, Ins, Ctrl+Del), a ward listed ("#" and the
// code), a patient admitted (Shift+F4) and told so, a ward sheet of two lines posted with its
// numbers said (Shift+F3), one of its lines corrected in the sheet's edit (F5, F7) and the
// save said, its invoice reviewed (F8) and printed in Persian (F2), the
// patient discharged with the bill's total said, and the prescriptions report printed in
// Persian with no word or amount broken across lines.
#include "db/database.h"
#include "hospital/sheet_changes.h"
#include "hospital/sheet_posting.h"
#include "hospital/stays.h"
#include "fresh_clinic_steps.h"
#include "journey_support.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "told_path.h"
#include "unsaved_lines_question.h"
#include "tests/hospital/printed_lines.h"
#include "printed_headings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace fresh_hospital_journey_test {

using namespace tarvan;
using namespace tarvan::test;

const QString Code = QStringLiteral("4321");
const QString Insurer = QStringLiteral(u"بيمه ايران");
const QString Ward = QStringLiteral(u"بخش جراحي");

QString cell(const QString &sql, const QVariantList &params = {})
{
    return db::scalar(sql, params).toString();
}

qint64 rows(const char *table)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::quoted(QLatin1String(table)))).toLongLong();
}

// The text of the PDF whose path the last message told, read with pdftotext; empty when no
// message told one.
QString toldPdfText(ProgramRun &run)
{
    if (!QTest::qWaitFor([&run] { return !run.messages().texts().isEmpty(); }))
        return {};
    const QString pdf = pathToldIn(run.messages().texts().last());
    return QFile::exists(pdf) ? programOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}) : QString();
}

static void runFreshHospitalJourney(Engine engine)
{
    const auto started = startAsFirstManager(engine, engine == Engine::SQLite ? QStringLiteral("fresh-hospital-sqlite")
                                                                              : QStringLiteral("fresh-hospital-postgresql"));
    if (!started)
        return;
    ProgramRun &run = *started;

    // Management (F7): the access code that unlocks the hospital's lists editor.
    QVERIFY(pressKey(Qt::Key_F7));
    QWidget *management = topWindow("TForm54");
    QVERIFY(run.activate(management, QStringLiteral("the management window did not come to the front")));
    QVERIFY(clickReaches(control(management, QStringLiteral("Button10"))));
    QVERIFY(clickAndType(control(management, QStringLiteral("Edit6")), Code));
    QVERIFY(clickReaches(control(management, QStringLiteral("Button7"))));
    QVERIFY(clickReaches(control(management, QStringLiteral("Button9"))));
    QVERIFY(clickReaches(control(management, QStringLiteral("Button1"))));
    QVERIFY(activateAfterClose(topWindow("TForm1")));
    // The catalogue (F10): the two items the wards are given.
    enterCatalogueItems({QStringLiteral("Amoxicillin"), QStringLiteral("Aspirin")});
    if (QTest::currentTestFailed())
        return;

    QVERIFY(pressKey(Qt::Key_F9));
    QWidget *hospital = topWindow("TForm38");
    QVERIFY(run.activate(hospital, QStringLiteral("F9 does not bring the hospital window")));
    const auto at = [hospital](const char *name) { return control(hospital, QLatin1String(name)); };
    const auto box = [&](const char *name) { return qobject_cast<QLineEdit *>(at(name)); };
    const auto grid = [&](const char *name) { return qobject_cast<QAbstractItemView *>(at(name)); };
    run.step(QStringLiteral("hospital-window"));

    // The first admission: no file number is free, and F1 says so and what fills the pool.
    QVERIFY(pressKey(Qt::Key_F4, Qt::ShiftModifier));
    QVERIFY(waitFocus(at("Edit9")));
    run.check(box("Edit81")->text().isEmpty(), QStringLiteral("an empty pool shows a file number"));
    run.messages().takeTexts();
    QVERIFY(pressKey(Qt::Key_F1));
    QVERIFY(run.check(run.messages().takeTexts() == QStringList{hospital::stay_texts::PoolEmpty},
                      QStringLiteral("F1 with an empty file-number pool does not say so")));
    QVERIFY(waitActive(hospital));
    // The empty insurer list says where insurers are contracted; Esc closes it.
    QVERIFY(clickReaches(at("Button22")));
    QVERIFY(waitFocus(at("DBGrid10")));
    JOURNEY_REACH(run, at("PickerHint"), QStringLiteral("the empty insurer list says nothing"));
    QCOMPARE(qobject_cast<QLabel *>(at("PickerHint"))->text(), hospital::stay_texts::NoInsurers);
    run.step(QStringLiteral("empty-insurer-list"));
    QVERIFY(pressKey(Qt::Key_Escape));
    QVERIFY(run.check(at("DBGrid10")->isHidden() && at("PickerHint")->isHidden(),
                      QStringLiteral("Esc does not close the empty insurer list")));
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(at("Panel18")->isHidden());

    // The installation fills the pool as its README says.
    const QString statement = readmePoolStatement(engine);
    QVERIFY2(!statement.isEmpty(), "the README gives no statement that fills the file-number pool");
    db::exec(statement);
    QCOMPARE(rows("ATAKHT"), qint64(500));

    // An insurer: F5, Ins, Ctrl+Del, the navigator's "+", its name and Enter.
    QVERIFY(pressKey(Qt::Key_F5));
    QVERIFY(waitFocus(at("Edit15")));
    QVERIFY(pressKey(Qt::Key_Insert));
    QTRY_VERIFY(!at("Panel41")->isHidden());
    QVERIFY(pressKey(Qt::Key_Delete, Qt::ControlModifier));
    QVERIFY(waitFocus(at("DBGrid17")));
    QVERIFY(clickReaches(at("NavInsert8")));
    QVERIFY(typeText(Insurer));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(rows("ABEMEH"), qint64(1));
    run.step(QStringLiteral("insurer-contracted"));
    for (int i = 0; i < 3; ++i) // the insurers, the overlay, the browser
        QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(at("Panel8")->isHidden());

    // A ward: "#", the access code, the lists editor, its "+", the name and Enter.
    QVERIFY(clickReaches(at("Button26")));
    QVERIFY(waitFocus(at("Edit53")));
    QVERIFY(typeText(Code));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(clickReaches(at("Button43")));
    QVERIFY(waitFocus(at("DBGrid9")));
    QVERIFY(clickReaches(at("DBNavigator4Insert")));
    QVERIFY(typeText(Ward));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(rows("ABKHSH"), qint64(1));
    run.step(QStringLiteral("ward-listed"));
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(at("Panel22")->isHidden());

    // The admission, typed with the Persian keyboard's yeh; the insurer and ward from their lists.
    QVERIFY(pressKey(Qt::Key_F4, Qt::ShiftModifier));
    QVERIFY(waitFocus(at("Edit9")));
    QCOMPARE(box("Edit81")->text(), QStringLiteral("1001"));
    QVERIFY(typeText(QStringLiteral(u"رضایی")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(QStringLiteral(u"علی")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(QStringLiteral("120")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(QStringLiteral("4")));
    for (int i = 0; i < 4; ++i) // to the doctor, its (empty) list, the insurer, its list
        QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("DBGrid10")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("Edit80")));
    QVERIFY(pressKey(Qt::Key_Return)); // the ward's list
    QVERIFY(waitFocus(at("DBGrid11")));
    QVERIFY(pressKey(Qt::Key_Return));
    QCOMPARE(box("Edit47")->text(), Insurer);
    QCOMPARE(box("Edit80")->text(), Ward);
    run.step(QStringLiteral("admission-typed"));
    run.messages().takeTexts();
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_COMPARE(rows("A"), qint64(1));
    QVERIFY(run.check(run.messages().takeTexts()
                          == QStringList{hospital::stay_texts::Admitted.arg(QStringLiteral(u"علي رضايي"), QStringLiteral("1001"))},
                      QStringLiteral("the admission is not said")));
    QCOMPARE(cell(QStringLiteral("SELECT \"NK\" FROM \"A\"")), QStringLiteral(u"رضايي"));
    QCOMPARE(box("Edit81")->text(), QStringLiteral("1002"));
    run.step(QStringLiteral("admitted"));
    QVERIFY(pressKey(Qt::Key_F9));
    QVERIFY(waitFocus(at("Button33")));

    // A ward sheet (Shift+F3): the open stay listed at once, two lines, F1.
    QVERIFY(pressKey(Qt::Key_F3, Qt::ShiftModifier));
    QVERIFY(waitFocus(at("DBGrid6")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("Edit181")));
    QVERIFY(run.check(grid("DBGrid7")->model()->rowCount() == 1, QStringLiteral("the open stays are not listed")));
    run.step(QStringLiteral("open-stays"));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("Edit7")));
    QCOMPARE(box("Edit63")->text(), QStringLiteral("1"));
    const auto addLine = [&](const QString &name, const QString &quantity, qint64 linesAfter) {
        QVERIFY(pressKey(Qt::Key_Return)); // the empty optional code: on to the trade name
        QVERIFY(waitFocus(at("Edit2")));
        QVERIFY(typeText(name));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(waitFocus(at("MaskEdit3")));
        QVERIFY(typeText(quantity));
        QVERIFY(pressKey(Qt::Key_Return));
        QTRY_COMPARE(rows("hospital_AA"), linesAfter);
        QVERIFY(waitFocus(at("Edit7")));
    };
    addLine(QStringLiteral("amox"), QStringLiteral("2"), 1);
    addLine(QStringLiteral("asp"), QStringLiteral("3"), 2);
    QCOMPARE(box("Edit68")->text(), QStringLiteral("50000"));
    run.step(QStringLiteral("two-lines"));
    // F9 ("انصراف") asks before it drops the unposted lines; its default keeps them and the window.
    QVERIFY(answerUnsavedLinesQuestion(run, hospital, Qt::Key_F9, false, QStringLiteral("sheet-f9-kept")));
    QVERIFY(run.check(hospital->isVisible() && rows("hospital_AA") == 2 && grid("DBGrid2")->model()->rowCount() == 2,
                      QStringLiteral("Enter on F9's question drops the sheet's lines")));
    QCOMPARE(box("Edit68")->text(), QStringLiteral("50000"));
    run.messages().takeTexts();
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_COMPARE(rows("AA2"), qint64(1));
    QVERIFY(run.check(run.messages().takeTexts() == QStringList{hospital::post_texts::Posted.arg(1).arg(1)},
                      QStringLiteral("the posting does not say the sheet's numbers")));
    QCOMPARE(cell(QStringLiteral("SELECT \"RNOSHK\" FROM \"AA2\"")), QStringLiteral("1"));
    QVERIFY(waitFocus(at("Edit29")));
    run.step(QStringLiteral("sheet-posted"));

    // The sheet's edit (F5, F7): the first line's quantity corrected to 4, F1.
    QVERIFY(pressKey(Qt::Key_F5));
    QVERIFY(waitFocus(at("Edit15")));
    QVERIFY(clickRow(grid("DBGrid3"), 0));
    QVERIFY(pressKey(Qt::Key_F7));
    QTRY_VERIFY(at("Panel8")->isHidden());
    QVERIFY(clickReaches(at("Button116")));
    QVERIFY(waitFocus(at("DBGrid28")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("Edit286")));
    QVERIFY(typeText(QStringLiteral("4")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_VERIFY(at("Panel61")->isHidden());
    run.step(QStringLiteral("line-corrected"));
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_VERIFY(!at("Panel8")->isHidden());
    QCOMPARE(cell(QStringLiteral("SELECT \"NAMBER\" FROM \"AA22\" WHERE \"NAME1\" = 'Amoxicillin'")).toDouble(), 4.0);
    QCOMPARE(cell(QStringLiteral("SELECT \"GHABEL\" FROM \"AA2\"")), QStringLiteral("70000"));
    QVERIFY(run.check(run.messages().texts().contains(hospital::change_texts::Saved.arg(1)),
                      QStringLiteral("the sheet's edit save does not say what it saved")));

    // The invoice of the sheet, reviewed (F8) and printed (F2): in Persian, whole.
    QVERIFY(clickRow(grid("DBGrid3"), 0));
    QVERIFY(pressKey(Qt::Key_F8));
    QTRY_VERIFY(at("Panel8")->isHidden());
    run.messages().takeTexts();
    QVERIFY(pressKey(Qt::Key_F2));
    const QString invoice = toldPdfText(run);
    QVERIFY2(!invoice.isEmpty(), qPrintable(run.messages().texts().join(QLatin1Char('\n'))));
    // The stay's numbers, each under the heading the admission screen gives it: the file
    // number 1001 under "شماره فايل", the case record typed at the admission under "شماره پرونده".
    const QList<PrintedWord> invoiceWords = printedWords(pathToldIn(run.messages().texts().last()));
    const QStringList numberHeadings{QStringLiteral(u"شماره فايل:"), QStringLiteral(u"شماره پرونده:")};
    QVERIFY(run.check(headingsOf(invoiceWords, QStringLiteral("1001"), numberHeadings) == QStringList{numberHeadings.at(0)}
                          && headingsOf(invoiceWords, QStringLiteral("120"), numberHeadings)
                                 == QStringList{numberHeadings.at(1)},
                      QStringLiteral("the invoice prints the stay's numbers under the wrong headings:\n") + invoice));
    const QStringList invoiceBroken = brokenWords(
        printedLines(invoice), {QStringLiteral(u"فاکتوربيمارستان"), QStringLiteral(u"بيمار"), QStringLiteral(u"رضايي"),
                                QStringLiteral(u"قابلپرداخت"), QStringLiteral(u"حقفني"), QStringLiteral("Amoxicillin"),
                                QStringLiteral("Aspirin"), QStringLiteral("70000")});
    QVERIFY(run.check(invoiceBroken.isEmpty(), QStringLiteral("the printed invoice breaks or lacks: ")
                                                   + invoiceBroken.join(QLatin1String(", ")) + QLatin1Char('\n') + invoice));
    QVERIFY(run.check(!invoice.contains(QStringLiteral("Hospital invoice")) && !invoice.contains(QStringLiteral("Payable")),
                      QStringLiteral("the invoice prints in English by default:\n") + invoice));
    run.step(QStringLiteral("invoice-printed"));
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(!at("Panel8")->isHidden());
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(at("Panel8")->isHidden());

    // The discharge (Shift+F4, the stay, Ins, F1): the bill's total is said.
    QVERIFY(pressKey(Qt::Key_F4, Qt::ShiftModifier));
    QVERIFY(waitFocus(at("Edit9")));
    QVERIFY(clickRow(grid("DBGrid8"), 0));
    QVERIFY(pressKey(Qt::Key_Insert));
    QTRY_VERIFY(!at("Button31")->isHidden());
    run.step(QStringLiteral("discharge-mode"));
    run.messages().takeTexts();
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_COMPARE(cell(QStringLiteral("SELECT \"STAR\" FROM \"A\"")), QStringLiteral("-"));
    QCOMPARE(cell(QStringLiteral("SELECT \"TOTAL\" FROM \"A\"")), QStringLiteral("70000"));
    QVERIFY(run.check(run.messages().takeTexts()
                          == QStringList{hospital::stay_texts::Discharged.arg(QStringLiteral(u"علي رضايي"), QStringLiteral("70000"))},
                      QStringLiteral("the discharge does not say the bill's total")));
    run.step(QStringLiteral("discharged"));
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(at("Panel18")->isHidden());

    // The prescriptions report (F5, the discharged sheets, F2, F4), printed: Persian, whole.
    QVERIFY(pressKey(Qt::Key_F5));
    QVERIFY(clickAndType(at("MaskEdit40"), QString()));
    box("MaskEdit40")->selectAll();
    QVERIFY(pressKey(Qt::Key_Delete));
    QTRY_COMPARE(grid("DBGrid3")->model()->rowCount(), 1);
    QVERIFY(pressKey(Qt::Key_F2));
    QTRY_VERIFY(!at("Panel14")->isHidden());
    QVERIFY(pressKey(Qt::Key_F4));
    QWidget *report = topWindow("TForm66");
    QVERIFY(run.activate(report, QStringLiteral("the prescriptions report did not come to the front")));
    run.step(QStringLiteral("prescriptions-report"));
    run.messages().takeTexts();
    QVERIFY(clickReaches(control(report, QStringLiteral("PrintButton"))));
    // Without a printer the report becomes a PDF whose path is told.
    const QString printed = toldPdfText(run);
    QVERIFY2(!printed.isEmpty(), qPrintable(run.messages().texts().join(QLatin1Char('\n'))));
    const QStringList broken = brokenWords(
        printedLines(printed), {QStringLiteral(u"گزارش"), QStringLiteral(u"نسخه"), QStringLiteral(u"برگه"),
                                QStringLiteral(u"رضايي"), QStringLiteral(u"علي"), Ward.split(QLatin1Char(' ')).last(),
                                QStringLiteral("120"), QStringLiteral("70000"), QStringLiteral(u"قابل"),
                                QStringLiteral(u"پرداخت"), box("Edit12")->text()});
    QVERIFY(run.check(broken.isEmpty(), QStringLiteral("the printed report breaks or lacks: ") + broken.join(QLatin1String(", "))
                                            + QLatin1Char('\n') + printed));
    QVERIFY(pressKey(Qt::Key_Escape));
    QVERIFY(activateAfterClose(hospital));
    run.step(QStringLiteral("report-printed"));
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class FreshHospitalJourney : public QObject
{
    Q_OBJECT
private slots:
    void firstDayByKeys() { runFreshHospitalJourney(Engine::SQLite); }
};

class FreshHospitalJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void firstDayByKeys()
    {
        if (!journeyPostgresNamed())
            return;
        runFreshHospitalJourney(Engine::PostgreSQL);
    }
};

TARVAN_TEST(FreshHospitalJourney)
TARVAN_TEST(FreshHospitalJourneyPostgres)

} // namespace fresh_hospital_journey_test
} // namespace

#include "fresh_hospital_journey_test.moc"
