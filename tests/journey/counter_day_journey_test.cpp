// SPDX-License-Identifier: GPL-3.0-or-later
// A counter day on a fresh install, by keys and clicks only: a catalogue item that cannot be
// saved says why, a new item's barcode typed into the green search box is taken to the
// barcode panel and later scanned with F12, barcodes no item carries are said so; the
// sale-type list of a new database offers the counter sale, a sale is corrected (the save
// says its number, the browser keeps its list, Ctrl+P prints it) and the movement card, its
// dates typed after a click, shows the stock around the correction's own moves; the browser's
// F2 and a deletion; the doctor row with its lists; the plan page with its required boxes
// named.
#include "catalogue/item_entry.h"
#include "catalogue/item_search.h"
#include "db/database.h"
#include "db/sale_type_names.h"
#include "db/text_fold.h"
#include "dispensing/prescription_save.h"
#include "dispensing/windows/lines/strip_texts.h"
#include "insurers/plan_editor.h"
#include "journey_support.h"
#include "unsaved_lines_question.h"
#include "reporting/windows/report_viewer.h"
#include "shell/windows/main_window.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace counter_day_journey_test {

using namespace tarvan;
using namespace tarvan::test;

QString cell(const QString &sql, const QVariantList &params = {})
{
    return db::scalar(sql, params).toString();
}

QString text(QWidget *window, const char *name)
{
    auto *box = qobject_cast<QLineEdit *>(control(window, QLatin1String(name)));
    return box ? box->text() : QString();
}

bool messageSeen(ProgramRun &run, const QString &text)
{
    return run.messages().takeTexts().contains(text);
}

// The program started on a fresh database and its first manager signed in.
bool signedIn(ProgramRun &run)
{
    if (!run.started())
        return false;
    signInFirstManager(run, QStringLiteral("modir"), QStringLiteral("ramz1403"));
    return !QTest::currentTestFailed();
}

// The journey's end: no step left a control off the screen or over another, a box cutting
// its text, a Latin caption or a message window without the keyboard.
void finish(const ProgramRun &run)
{
    const QStringList offences = run.offences();
    QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
}

// F1 from the main window: the dispensing window, active.
QWidget *openDispensing(ProgramRun &run)
{
    if (!pressKey(Qt::Key_F1))
        return nullptr;
    QWidget *dispensing = topWindow("TForm29");
    if (!dispensing || !waitActive(dispensing))
        return nullptr;
    run.step(QStringLiteral("dispensing"));
    return dispensing;
}

// The sale-type list opened with its button, Down to `name`, Enter.
bool chooseSaleType(ProgramRun &run, QWidget *dispensing, const QString &name)
{
    if (!clickReaches(control(dispensing, QStringLiteral("Button22"))))
        return false;
    auto *list = dispensing->findChild<QAbstractItemView *>(QStringLiteral("DBGrid6"));
    if (!list || !list->isVisible())
        return false;
    run.step(QStringLiteral("sale-types"));
    for (int i = 0; i < 30 && list->currentIndex().siblingAtColumn(1).data().toString() != name; ++i)
        pressKey(Qt::Key_Down);
    if (list->currentIndex().siblingAtColumn(1).data().toString() != name)
        return false;
    pressKey(Qt::Key_Return);
    settle(200);
    return text(dispensing, "Edit47") == name;
}

// Replaces the text of the box that has the focus by `text`, as a person does with End,
// Shift+Home and typing.
bool retype(const QString &text)
{
    return pressKey(Qt::Key_End) && pressKey(Qt::Key_Home, Qt::ShiftModifier) && typeText(text);
}

// The catalogue (F10): an item saved without its commitment condition is refused with a
// message naming the box; with the ordinary condition, the first of the list, it is saved.
// The first item's barcode is typed where a newcomer looks first, the green "بارکد" box,
// which only searches: F1 says so and takes the code to the barcode panel, where the next F1
// saves it with the item. The green box then finds the item by it, and says when a code
// finds nothing.
void enterItems(ProgramRun &run, const QStringList &names, const QString &firstBarcode)
{
    QVERIFY(pressKey(Qt::Key_F10));
    QWidget *catalogue = topWindow("TForm2");
    QVERIFY(catalogue && waitActive(catalogue));
    auto *condition = catalogue->findChild<QComboBox *>(QStringLiteral("ComboBox2"));
    QVERIFY(condition);
    QCOMPARE(condition->itemText(0), QStringLiteral("-"));
    QWidget *searchBox = control(catalogue, QStringLiteral("Edit17"));
    for (const QString &name : names) {
        QVERIFY(typeCatalogueItem(catalogue, name));
        if (name == names.first()) {
            run.messages().takeTexts();
            QVERIFY(pressKey(Qt::Key_F1));
            settle(300);
            run.step(QStringLiteral("item-without-condition"));
            QVERIFY2(messageSeen(run, catalogue::missingFieldMessage(catalogue::EntryField::Condition)),
                     "an item not saved says which box is missing");
            QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"D\"")), QStringLiteral("0"));
        }
        QVERIFY(chooseInComboBox(condition, QStringLiteral("-")));
        if (name == names.first()) {
            QVERIFY(clickAndType(searchBox, firstBarcode));
            QVERIFY(pressKey(Qt::Key_F1));
            settle(300);
            run.step(QStringLiteral("barcode-in-search-box"));
            QVERIFY2(messageSeen(run, catalogue::barcodeInSearchBoxMessage()),
                     "a barcode left in the green search box is not dropped without a word");
            QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"D\"")), QStringLiteral("0"));
            QVERIFY2(reachable(control(catalogue, QStringLiteral("Edit28"))), "the barcode panel is shown");
            QCOMPARE(text(catalogue, "Edit28"), firstBarcode);
            QCOMPARE(QApplication::focusWidget(), control(catalogue, QStringLiteral("Edit28")));
        }
        QVERIFY(pressKey(Qt::Key_F1));
        settle(300);
        QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"D\" WHERE \"NAME1\" = ?"), {name}), QStringLiteral("1"));
    }
    run.step(QStringLiteral("items"));
    QCOMPARE(cell(QStringLiteral("SELECT \"BARCOD1\" FROM \"D\" WHERE \"NAME1\" = ?"), {names.first()}), firstBarcode);

    const QString unknown = QStringLiteral("6260000099999");
    QVERIFY(clickAndType(searchBox, unknown));
    QVERIFY(pressKey(Qt::Key_Return));
    settle(300);
    run.step(QStringLiteral("unknown-barcode"));
    QVERIFY2(messageSeen(run, catalogue::barcodeNotFoundMessage(unknown)), "a barcode search that finds nothing says so");
    QVERIFY(clickReaches(searchBox));
    QVERIFY(retype(firstBarcode));
    QVERIFY(pressKey(Qt::Key_Return));
    settle(300);
    auto *items = catalogue->findChild<QAbstractItemView *>(QStringLiteral("DBGrid1"));
    QVERIFY(items && items->model()->rowCount() == 1);
    run.step(QStringLiteral("barcode-found"));
    QVERIFY(pressKey(Qt::Key_F9));
    QVERIFY(!catalogue->isVisible());
    QVERIFY(activateAfterClose(Form1()));
}

QString stockOf(const QString &name)
{
    return cell(QStringLiteral("SELECT \"SUPDRU\" FROM \"D\" WHERE \"NAME1\" = ?"), {name});
}

const QString ItemA = QStringLiteral("ACETAMINOPHEN");
const QString ItemB = QStringLiteral("BROMHEXINE");
const QString BarcodeA = QStringLiteral("6260000012347");

// A counter sale on a fresh database, its correction and the movement card.
void runCounterDay()
{
    if (!journeyOnScreen())
        return;
    ProgramRun run(Engine::SQLite, QStringLiteral("counter"));
    QVERIFY(signedIn(run));

    enterItems(run, {ItemA, ItemB}, BarcodeA);
    if (QTest::currentTestFailed())
        return;
    setPharmacyStock(ItemA, 47);
    setPharmacyStock(ItemB, 88);

    QWidget *dispensing = openDispensing(run);
    QVERIFY(dispensing);
    // A new database offers the counter sale first in the list; Enter takes it.
    QVERIFY2(chooseSaleType(run, dispensing, saletypes::otc()), "the counter sale from the sale-type list");
    run.step(QStringLiteral("counter-sale"));
    // No line yet: nothing is payable, whatever the fee settings say.
    QCOMPARE(text(dispensing, "MaskEdit13"), QString());
    QCOMPARE(text(dispensing, "Edit325"), QString());

    // The first line by its barcode: F12 opens the scan box; a code no item carries says so,
    // the new item's code registers it at once with the quantity 1.
    QVERIFY(pressKey(Qt::Key_F12));
    QWidget *scanBox = control(dispensing, QStringLiteral("Edit194"));
    QVERIFY2(waitFocus(scanBox), "F12 opens the scan box");
    const QString unknown = QStringLiteral("6260000088888");
    QVERIFY(typeText(unknown));
    QVERIFY(pressKey(Qt::Key_Return));
    settle(300);
    run.step(QStringLiteral("scan-unknown"));
    QVERIFY2(messageSeen(run, catalogue::barcodeNotFoundMessage(unknown)), "a scan that finds nothing says so");
    QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"C\"")), QStringLiteral("0"));
    QVERIFY(waitFocus(scanBox));
    QVERIFY(retype(BarcodeA));
    QVERIFY(pressKey(Qt::Key_Return));
    settle(300);
    run.step(QStringLiteral("scanned"));
    QCOMPARE(cell(QStringLiteral("SELECT \"NAME1\" FROM \"C\"")), ItemA);
    QCOMPARE(cell(QStringLiteral("SELECT \"NAMBER\" FROM \"C\"")).toDouble(), 1.0);
    QVERIFY(pressKey(Qt::Key_F12)); // the scan box closes
    QVERIFY2(sellLine(dispensing, ItemB, QStringLiteral("2"), 2), "second line");

    // The print panel ("F4" of the bottom bar) set to preview, then Ctrl+P: the report viewer
    // shows the prescription; nothing goes to a printer or a file.
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button40"))));
    QWidget *printPanel = control(dispensing, QStringLiteral("Panel38"));
    QVERIFY(printPanel && printPanel->isVisible());
    auto *preview = qobject_cast<QRadioButton *>(control(dispensing, QStringLiteral("RadioButton3")));
    QVERIFY(preview);
    clickAt(preview, QPoint(preview->width() - 8, preview->height() / 2)); // on its circle
    QVERIFY(preview->isChecked());
    run.step(QStringLiteral("print-panel"));
    QVERIFY(pressKey(Qt::Key_F9));
    QVERIFY(!printPanel->isVisible());
    run.messages().takeTexts();
    QVERIFY(pressKey(Qt::Key_P, Qt::ControlModifier));
    settle(800);
    auto *viewer = qobject_cast<reporting::ReportViewer *>(topWindow("TForm69"));
    QVERIFY2(viewer && viewer->isVisible(), "Ctrl+P in preview mode opens the report viewer");
    QVERIFY(viewer->currentReport().has_value());
    QCOMPARE(viewer->currentReport()->templateName, QStringLiteral("C\\A-EN1"));
    QVERIFY(viewer->currentReport()->html.contains(ItemA) && viewer->currentReport()->html.contains(ItemB));
    QVERIFY(waitActive(viewer));
    run.step(QStringLiteral("print-preview"));
    QVERIFY2(run.messages().takeTexts().filter(QStringLiteral(".pdf")).isEmpty(), "a preview writes no file");
    viewer->close(); // as its title bar's close button does
    // The window that asked for the preview should be active again; until it is, a person
    // clicks on it.
    QVERIFY(run.activate(dispensing, QStringLiteral("closing the report viewer does not give the activation back to "
                                                     "the dispensing window")));
    QVERIFY(pressKey(Qt::Key_F1));
    settle(500);
    run.step(QStringLiteral("saved"));
    QCOMPARE(cell(QStringLiteral("SELECT \"NOEFRO\" FROM \"C2\"")), saletypes::otc());
    QCOMPARE(stockOf(ItemA).toDouble(), 46.0);
    QCOMPARE(stockOf(ItemB).toDouble(), 86.0);

    // A second sale of the day, to be deleted from the browser later.
    QVERIFY(chooseSaleType(run, dispensing, saletypes::otc()));
    QVERIFY(sellLine(dispensing, ItemB, QStringLiteral("1"), 1));
    QVERIFY(pressKey(Qt::Key_F1));
    settle(500);
    QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"C2\"")), QStringLiteral("2"));
    QCOMPARE(stockOf(ItemB).toDouble(), 85.0);

    // The browser (F4): F2 opens its reports panel, as its "F2 گزارش" button does.
    QVERIFY(pressKey(Qt::Key_F4));
    QWidget *browser = control(dispensing, QStringLiteral("Panel8"));
    QVERIFY(browser && browser->isVisible());
    run.step(QStringLiteral("browser"));
    auto *list = dispensing->findChild<QAbstractItemView *>(QStringLiteral("DBGrid3"));
    QVERIFY(list);
    QCOMPARE(list->model()->rowCount(), 2);
    QVERIFY(pressKey(Qt::Key_F2));
    settle(200);
    run.step(QStringLiteral("browser-f2"));
    QVERIFY2(control(dispensing, QStringLiteral("Panel16"))->isVisible(), "F2 in the browser opens its reports panel");
    QVERIFY(pressKey(Qt::Key_F9)); // back to the browser
    QVERIFY(browser->isVisible());

    // The first prescription corrected: its first item from 1 to 4, the second unchanged.
    QVERIFY(clickRow(list, 0));
    const QString first = text(dispensing, "DBEdit75");
    QVERIFY(pressKey(Qt::Key_F7));
    settle(300);
    auto *lines = dispensing->findChild<QAbstractItemView *>(QStringLiteral("DBGrid2"));
    QVERIFY(lines);
    QCOMPARE(lines->model()->rowCount(), 2);
    QVERIFY(clickRow(lines, 0));
    QVERIFY(pressKey(Qt::Key_F11));
    QVERIFY(typeText(QStringLiteral("4")));
    QVERIFY(pressKey(Qt::Key_Return));
    run.step(QStringLiteral("quantity-changed"));
    run.messages().takeTexts();
    QVERIFY(pressKey(Qt::Key_F1));
    settle(500);
    run.step(QStringLiteral("correction-saved"));
    // The save says so with the prescription's number, and the browser keeps its whole list
    // with the saved prescription current.
    QVERIFY2(messageSeen(run, dispensing::save_texts::editSaved(first.toLongLong())), "the edit save says its number");
    QVERIFY(browser->isVisible());
    QCOMPARE(list->model()->rowCount(), 2);
    QCOMPARE(text(dispensing, "DBEdit75"), first);
    QCOMPARE(stockOf(ItemA).toDouble(), 43.0);
    QCOMPARE(stockOf(ItemB).toDouble(), 85.0);
    const auto snapshot = [](const QString &name) {
        return cell(QStringLiteral("SELECT \"SUPPLY\" FROM \"C22\" WHERE \"NAME1\" = ? AND \"NUMFA\" = (SELECT MIN(\"NUMFA\") FROM \"C2\")"), {name})
               + QStringLiteral(" -> ")
               + cell(QStringLiteral("SELECT \"1SUPPLY\" FROM \"C22\" WHERE \"NAME1\" = ? AND \"NUMFA\" = (SELECT MIN(\"NUMFA\") FROM \"C2\")"), {name});
    };
    // Each line's before and after are the stock around the correction's own move.
    QCOMPARE(snapshot(ItemA).replace(QStringLiteral(".00"), QString()), QStringLiteral("46 -> 43"));
    QCOMPARE(snapshot(ItemB).replace(QStringLiteral(".00"), QString()), QStringLiteral("85 -> 85"));

    // Ctrl+P prints the prescription just saved, as it now stands (in preview, as the print
    // panel was left), and the browser comes back with its list.
    QVERIFY(pressKey(Qt::Key_P, Qt::ControlModifier));
    settle(800);
    QVERIFY2(viewer->isVisible(), "Ctrl+P after the edit save prints the saved prescription");
    QVERIFY(viewer->currentReport().has_value());
    QVERIFY(viewer->currentReport()->html.contains(ItemA) && viewer->currentReport()->html.contains(ItemB));
    // Each printed value stands in an isolate of its own: the label and its number are read
    // without the isolates' marks.
    QVERIFY(withoutDirectionControls(viewer->currentReport()->html).contains(QStringLiteral("No: ") + first));
    QVERIFY(waitActive(viewer));
    run.step(QStringLiteral("edited-print-preview"));
    viewer->close();
    QVERIFY(run.activate(dispensing, QStringLiteral("closing the report viewer does not give the activation back to "
                                                     "the dispensing window")));
    QVERIFY2(browser->isVisible() && list->model()->rowCount() == 2, "the browser comes back with its list after the print");

    // The second prescription deleted (F3): the first stays listed.
    QVERIFY(clickRow(list, 1));
    const QString second = text(dispensing, "DBEdit75");
    QVERIFY(second != first);
    // The deletion asks first, its default keeping the prescription: "yes" is chosen by keys.
    QVERIFY(answerUnsavedLinesQuestion(run, nullptr, Qt::Key_F3, true, QStringLiteral("deleted"), QStringLiteral(u"حذف")));
    settle(300);
    QVERIFY(waitActive(dispensing));
    // The deletion says what it deleted under the list, and the keys stay with the window as
    // X sees it.
    {
        QString fault;
        QVERIFY2(waitInFrontOnX(dispensing, 3000, &fault), qPrintable(fault));
        auto *note = qobject_cast<QLabel *>(control(dispensing, QStringLiteral("DeletionNote")));
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->text(), QStringLiteral(u"نسخه شماره %1 حذف شد.").arg(second));
    }
    QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"C2\"")), QStringLiteral("1"));
    QCOMPARE(cell(QStringLiteral("SELECT \"NUMFA\" FROM \"C2\"")), first);
    QCOMPARE(list->model()->rowCount(), 1);
    QCOMPARE(stockOf(ItemA).toDouble(), 43.0);
    QCOMPARE(stockOf(ItemB).toDouble(), 86.0);

    // The movement card (F10, then F7 on the item) in Persian shows the same.
    QVERIFY(pressKey(Qt::Key_F9));
    if (dispensing->isVisible())
        QVERIFY(pressKey(Qt::Key_F9));
    QVERIFY(!dispensing->isVisible());
    QVERIFY(activateAfterClose(Form1()));
    QVERIFY(pressKey(Qt::Key_F10));
    QWidget *catalogue = topWindow("TForm2");
    QVERIFY(catalogue && waitActive(catalogue));
    QVERIFY(clickAndType(control(catalogue, QStringLiteral("Edit1")), ItemA.left(4)));
    settle(500);
    auto *items = catalogue->findChild<QAbstractItemView *>(QStringLiteral("DBGrid1"));
    QVERIFY(items && items->model()->rowCount() == 1);
    QVERIFY(clickRow(items, 0));
    QVERIFY(pressKey(Qt::Key_F7));
    settle(200);
    // Each date typed after a click into its box: the first box is empty, the second holds
    // the first's date once Enter has copied it there, and a click at its end then typing
    // gives the typed date, not the copied one.
    QVERIFY(clickAndType(control(catalogue, QStringLiteral("MaskEdit9")), QStringLiteral("1300/01/01")));
    QVERIFY(pressKey(Qt::Key_Return)); // copies the date into the second box and moves there
    auto *toDate = qobject_cast<QLineEdit *>(control(catalogue, QStringLiteral("MaskEdit10")));
    QVERIFY(toDate);
    QCOMPARE(toDate->text(), QStringLiteral("1300/01/01"));
    QVERIFY(clickAt(toDate, QPoint(toDate->width() - 4, toDate->height() / 2)) == toDate);
    QVERIFY(typeText(QStringLiteral("14991229")));
    QCOMPARE(toDate->text(), QStringLiteral("1499/12/29"));
    QWidget *persian = control(catalogue, QStringLiteral("RadioButton8"));
    clickAt(persian, QPoint(persian->width() - 8, persian->height() / 2)); // on its circle
    QVERIFY(qobject_cast<QRadioButton *>(persian)->isChecked());
    run.step(QStringLiteral("movement-card-panel"));
    QVERIFY(clickReaches(control(catalogue, QStringLiteral("Button24"))));
    settle(800);
    run.step(QStringLiteral("movement-card"));
    QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"DPRIN2\"")), QStringLiteral("1"));
    QCOMPARE(cell(QStringLiteral("SELECT \"SUPPLY\" FROM \"DPRIN2\"")).toDouble(), 46.0);
    QCOMPARE(cell(QStringLiteral("SELECT \"1SUPPLY\" FROM \"DPRIN2\"")).toDouble(), 43.0);
    QStringList shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != catalogue && w != Form1())
            shown << QString::fromLatin1(w->metaObject()->className());
    QVERIFY2(!shown.isEmpty() || !run.messages().texts().filter(QStringLiteral("<")).isEmpty(),
             "the movement card opens in the report viewer");

    finish(run);
}

// The doctor row of a free prescription: every box has its caption, the name search opens
// over the window without squeezing the header rows, and each list closes on Esc and on a
// click outside; the specialty list takes its row with Enter.
void runDoctorRow()
{
    if (!journeyOnScreen())
        return;
    ProgramRun run(Engine::SQLite, QStringLiteral("doctor-row"));
    QVERIFY(signedIn(run));
    QWidget *dispensing = openDispensing(run);
    QVERIFY(dispensing);
    QVERIFY2(chooseSaleType(run, dispensing, saletypes::freePrescription()), "the free prescription from the list");
    QWidget *doctorRow = control(dispensing, QStringLiteral("Panel19"));
    QVERIFY(doctorRow->isEnabled() && reachable(control(dispensing, QStringLiteral("MaskEdit20"))));

    // The council-number caption stands beside the council-number box.
    QWidget *council = control(dispensing, QStringLiteral("MaskEdit20"));
    QWidget *councilCaption = control(dispensing, QStringLiteral("Label_MaskEdit20"));
    const QRect a = council->geometry(), b = councilCaption->geometry();
    QVERIFY2(qMin(qAbs(a.left() - b.right()), qAbs(b.left() - a.right())) < 16, "the caption lies beside its box");

    QList<QWidget *> rows;
    QList<int> heights;
    for (const char *name : {"Panel20", "Panel19", "Panel2"}) {
        rows << control(dispensing, QLatin1String(name));
        heights << rows.last()->height();
    }
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button49"))));
    settle(200);
    run.step(QStringLiteral("name-search-open"));
    QWidget *search = control(dispensing, QStringLiteral("Panel14"));
    QVERIFY(search->isVisible());
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(rows.at(i)->height(), heights.at(i));
    QVERIFY(reachable(control(dispensing, QStringLiteral("Edit216"))));
    QVERIFY(search->findChildren<QLineEdit *>().size() >= 2);
    for (auto *box : search->findChildren<QLineEdit *>()) {
        auto *caption = dispensing->findChild<QLabel *>(QStringLiteral("Label_") + box->objectName());
        QVERIFY2(caption && caption->isVisible() && !caption->text().isEmpty(), qPrintable(box->objectName()));
    }
    QVERIFY(pressKey(Qt::Key_Escape));
    settle(100);
    QVERIFY2(!search->isVisible(), "Esc closes the name search");
    QCOMPARE(QApplication::focusWidget(), council);
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button49"))));
    QVERIFY(search->isVisible());
    clickAt(control(dispensing, QStringLiteral("Label_Edit43")));
    settle(100);
    QVERIFY2(!search->isVisible(), "a click outside closes the name search");

    // A council number the register lacks opens the new-doctor boxes, each with its caption.
    QVERIFY(clickAndType(council, QStringLiteral("12345")));
    QVERIFY(pressKey(Qt::Key_Return));
    settle(200);
    run.step(QStringLiteral("new-doctor"));
    QStringList uncaptioned;
    for (auto *box : doctorRow->findChildren<QLineEdit *>()) {
        if (!box->isVisible() || box == council)
            continue;
        auto *caption = dispensing->findChild<QLabel *>(QStringLiteral("Label_") + box->objectName());
        if (!caption || !caption->isVisible() || caption->text().isEmpty())
            uncaptioned << box->objectName();
    }
    QVERIFY2(uncaptioned.isEmpty(), qPrintable(uncaptioned.join(QLatin1Char(' '))));
    QCOMPARE(QApplication::focusWidget(), control(dispensing, QStringLiteral("DBEdit45")));
    QVERIFY(typeText(QStringLiteral(u"احمدي")));
    // Enter in the name of a doctor without a specialty opens the specialty list.
    QVERIFY(pressKey(Qt::Key_Return));
    settle(100);

    // The specialty list: Esc closes it and takes nothing; a click outside leaves it and takes
    // its current row, as do a double click and Enter.
    auto *specialties = qobject_cast<QAbstractItemView *>(control(dispensing, QStringLiteral("DBGrid8")));
    QVERIFY(specialties);
    QVERIFY(specialties->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(specialties));
    run.step(QStringLiteral("specialty-list"));
    QVERIFY(pressKey(Qt::Key_Escape));
    settle(100);
    QVERIFY2(!specialties->isVisible(), "Esc closes the specialty list");
    QCOMPARE(QApplication::focusWidget(), control(dispensing, QStringLiteral("Button48")));
    QCOMPARE(text(dispensing, "Edit209"), QString());
    QCOMPARE(text(dispensing, "DBEdit47"), QString());

    QVERIFY(pressKey(Qt::Key_Space));
    settle(100);
    QVERIFY(specialties->isVisible());
    QVERIFY(pressKey(Qt::Key_Down));
    const QString second = specialties->currentIndex().data().toString();
    clickAt(control(dispensing, QStringLiteral("Label_MaskEdit20")));
    settle(100);
    QVERIFY2(!specialties->isVisible(), "a click outside closes the specialty list");
    QCOMPARE(text(dispensing, "Edit209"), second);

    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button48"))));
    settle(100);
    QVERIFY(specialties->isVisible());
    const QString third = specialties->model()->index(2, 0).data().toString();
    QVERIFY(third != second);
    clickRow(specialties, 2, true); // the list closes on the double click: its row is read below
    settle(100);
    QVERIFY2(!specialties->isVisible(), "a double click takes the specialty and closes the list");
    QCOMPARE(text(dispensing, "Edit209"), third);

    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button48"))));
    settle(100);
    QVERIFY(specialties->isVisible());
    QVERIFY(pressKey(Qt::Key_Return));
    settle(100);
    QVERIFY2(!specialties->isVisible(), "Enter takes the specialty and closes the list");
    QCOMPARE(QApplication::focusWidget(), control(dispensing, QStringLiteral("Edit209")));
    QVERIFY(!text(dispensing, "Edit209").isEmpty());
    QVERIFY(pressKey(Qt::Key_Return)); // saves the doctor
    settle(200);
    run.step(QStringLiteral("doctor-saved"));
    QCOMPARE(cell(QStringLiteral("SELECT \"NAMEPE\" FROM \"CNEZAM\" WHERE \"CODNEZ\" = '12345'")), QStringLiteral(u"احمدي"));

    finish(run);
}

// With no sale type at all the list says how to add one and leads to "#"; the plan page says
// which names make a sale without an insurer, refuses a contract code that printing could not
// read and saves a plan without one.
void runPlanPage()
{
    if (!journeyOnScreen())
        return;
    ProgramRun run(Engine::SQLite, QStringLiteral("plans"));
    QVERIFY(signedIn(run));
    QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"CNOEFR\"")), QStringLiteral("6"));
    db::exec(QStringLiteral("DELETE FROM \"CNOEFR\"")); // a pharmacy that removed every sale type
    QWidget *dispensing = openDispensing(run);
    QVERIFY(dispensing);
    run.messages().takeTexts();
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button22"))));
    settle(300);
    QVERIFY2(messageSeen(run, dispensing::strip_texts::noSaleTypes()), "the empty list says how to add a plan");
    QVERIFY(!control(dispensing, QStringLiteral("DBGrid6"))->isVisible());
    QCOMPARE(QApplication::focusWidget(), control(dispensing, QStringLiteral("Button26")));
    QVERIFY(pressKey(Qt::Key_Space)); // "#"
    settle(200);
    run.step(QStringLiteral("plan-page"));
    auto *note = qobject_cast<QLabel *>(control(dispensing, QStringLiteral("FreeSaleNote")));
    QVERIFY(note && reachable(note));
    QVERIFY(note->text().contains(saletypes::freePrescription()) && note->text().contains(saletypes::otc()));

    // "ثبت" with a required box empty names the box and puts the cursor there: first the
    // name, then, with the name and the share typed, the pharmacy's identification code.
    QVERIFY(waitFocus(control(dispensing, QStringLiteral("Edit50"))));
    run.messages().takeTexts();
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button24"))));
    settle(300);
    run.step(QStringLiteral("plan-without-name"));
    QVERIFY2(!run.messages().takeTexts().filter(insurers::planFieldCaption(insurers::PlanField::Name)).isEmpty(),
             "an empty plan name is named");
    QVERIFY(waitFocus(control(dispensing, QStringLiteral("Edit50"))));
    QVERIFY(typeText(QStringLiteral(u"آتيه")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(QStringLiteral("70")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button24"))));
    settle(300);
    run.step(QStringLiteral("plan-without-code"));
    QVERIFY2(!run.messages().takeTexts().filter(insurers::planFieldCaption(insurers::PlanField::IdentificationCode)).isEmpty(),
             "an empty identification code is named");
    QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"CNOEFR\"")), QStringLiteral("0"));
    QVERIFY2(waitFocus(control(dispensing, QStringLiteral("Edit239"))), "the cursor goes to the empty box");

    // A contract code that printing could not read is refused with a message; without one
    // (the code is optional) the plan is saved.
    for (const QString &value : {QStringLiteral("1"), QStringLiteral("ATIYEH"), QStringLiteral("CB1")}) {
        QVERIFY(typeText(value));
        QVERIFY(pressKey(Qt::Key_Return));
    }
    QVERIFY(chooseInComboBox(dispensing->findChild<QComboBox *>(QStringLiteral("ComboBox1")), QStringLiteral(u"بيمه شده")));
    run.messages().takeTexts();
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button24"))));
    settle(300);
    run.step(QStringLiteral("plan-with-unreadable-code"));
    QVERIFY2(!run.messages().takeTexts().filter(QStringLiteral(u"کدبيمه طرف قرارداد")).isEmpty(),
             "a contract code that is not a number is refused with a message");
    QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"CNOEFR\"")), QStringLiteral("0"));
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Edit184"))));
    QVERIFY(pressKey(Qt::Key_End));
    QVERIFY(pressKey(Qt::Key_Home, Qt::ShiftModifier));
    QVERIFY(pressKey(Qt::Key_Delete));
    QCOMPARE(text(dispensing, "Edit184"), QString());
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button24"))));
    settle(300);
    run.step(QStringLiteral("plan-saved"));
    // The save says which plan it saved.
    const QStringList saved = run.messages().takeTexts();
    QVERIFY2(saved.size() == 1 && saved.first().contains(QStringLiteral(u"آتيه"))
                 && saved.first().endsWith(QStringLiteral(u"ثبت شد.")),
             qPrintable(saved.join(u'|')));
    QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"CNOEFR\" WHERE \"NOF\" = ?"), {QStringLiteral(u"آتيه")}),
             QStringLiteral("1"));
    QCOMPARE(cell(QStringLiteral("SELECT COALESCE(\"CODBET\", '') FROM \"CNOEFR\"")), QString());
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button27")))); // back

    // The list now offers the plan; Esc closes it without a choice.
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button22"))));
    QWidget *list = control(dispensing, QStringLiteral("DBGrid6"));
    QVERIFY(list->isVisible());
    QVERIFY(pressKey(Qt::Key_Escape));
    settle(100);
    QVERIFY2(!list->isVisible(), "Esc closes the sale-type list");
    QCOMPARE(text(dispensing, "Edit47"), QString());

    finish(run);
}

// The program starts once per process: each journey is a class (and a test run) of its own.
class CounterDayJourney : public QObject
{
    Q_OBJECT
private slots:
    void counterSaleCorrectionAndMovementCard() { runCounterDay(); }
};

class DoctorRowJourney : public QObject
{
    Q_OBJECT
private slots:
    void doctorRowWithItsLists() { runDoctorRow(); }
};

class PlanPageJourney : public QObject
{
    Q_OBJECT
private slots:
    void emptySaleTypesAndThePlanPage() { runPlanPage(); }
};

TARVAN_TEST(CounterDayJourney)
TARVAN_TEST(DoctorRowJourney)
TARVAN_TEST(PlanPageJourney)

} // namespace counter_day_journey_test
} // namespace

#include "counter_day_journey_test.moc"
