// SPDX-License-Identifier: GPL-3.0-or-later
// A pharmacist's first day on a fresh install, driven only by keys and clicks: the first
// manager signs in, enters three items with barcodes and prices, puts them in stock, sells
// them on a cash prescription found by name and by barcode, and later corrects a quantity.
#include "db/database.h"
#include "geometry_check.h"
#include "journey_support.h"
#include "shell/windows/main_window.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace sale_journey_test {

using namespace tarvan;
using namespace tarvan::test;

struct Item {
    QString name;
    QString barcode;
    QString price;
};

const QList<Item> &items()
{
    static const QList<Item> list{
        {QStringLiteral("AMOXICILLIN"), QStringLiteral("6260001000011"), QStringLiteral("12000")},
        {QStringLiteral("CETIRIZINE"), QStringLiteral("6260001000028"), QStringLiteral("8500")},
        {QStringLiteral("IBUPROFEN"), QStringLiteral("6260001000035"), QStringLiteral("15000")},
    };
    return list;
}

// Titles of shown grid columns that are a table's column names (Latin capitals and digits)
// rather than Persian titles.
QStringList columnNamesShown(QAbstractItemView *grid)
{
    QStringList names;
    auto *table = qobject_cast<QTableView *>(grid);
    if (!table)
        return names;
    static const QRegularExpression columnName(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    for (int c = 0; c < table->model()->columnCount(); ++c) {
        const QString title = table->model()->headerData(c, Qt::Horizontal).toString();
        if (!table->isColumnHidden(c) && columnName.match(title).hasMatch())
            names << title;
    }
    return names;
}

QString cell(const QString &sql, const QVariantList &params = {})
{
    return db::scalar(sql, params).toString();
}

// The general practitioner's specialty, which is also its group's text.
const QString GeneralPractice = QStringLiteral(u"عمومي");

const QString NotActivated = QStringLiteral("a window opened from the main window is not activated");

QString text(QWidget *window, const char *name)
{
    if (auto *edit = window->findChild<QLineEdit *>(QLatin1String(name)))
        return edit->text();
    return {};
}

// The quantity typed (when given) into the quantity box that has the focus, and Enter: the
// line joins the working prescription without any error, and the keys stay in the window.
// False, with the fault noted, when the line is not registered.
bool registerQuantity(ProgramRun &run, QWidget *dispensing, const QString &quantity, int linesAfter)
{
    if (!run.check(QApplication::focusWidget() == control(dispensing, QStringLiteral("MaskEdit3")),
                          QStringLiteral("Enter does not bring the quantity box")))
        return false;
    if (!quantity.isEmpty())
        typeText(quantity);
    run.messages().takeTexts();
    pressKey(Qt::Key_Return);
    settle(300);
    run.step(QStringLiteral("line-%1").arg(linesAfter));
    const QStringList told = run.messages().takeTexts();
    run.check(told.filter(QStringLiteral(u"عدد صحيح نيست")).isEmpty(),
                     QStringLiteral("a conversion message follows a registered line"));
    run.check(QApplication::activeWindow() == dispensing,
                     QStringLiteral("after a message window the keys leave the dispensing window"));
    return run.check(cell(QStringLiteral("SELECT COUNT(*) FROM \"C\"")) == QString::number(linesAfter),
                            QStringLiteral("Enter in the quantity does not register the line"));
}

// The first day's preparation on a fresh database: the first manager signs in, sets the
// access code that unlocks stock counters (management, F7), enters the three items with
// their barcodes and prices in the catalogue (F10) and puts 100 of each in stock.
static void setUpPharmacy(ProgramRun &run)
{
    signInFirstManager(run, QStringLiteral("modir"), QStringLiteral("ramz1403"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(cell(QStringLiteral("SELECT \"user_type\" FROM \"u\"")), QStringLiteral("1"));

    // The manager sets the access code that unlocks stock counters (management, F7).
    QVERIFY(pressKey(Qt::Key_F7));
    QWidget *management = topWindow("TForm54");
    QVERIFY(run.activate(management, NotActivated));
    QVERIFY(run.fitsOnScreen(management, QStringLiteral("the management window is larger than the screen")));
    run.step(QStringLiteral("management"));
    QVERIFY(clickReaches(control(management, QStringLiteral("Button10"))));
    run.step(QStringLiteral("access-code-panel"));
    QVERIFY(clickAndType(control(management, QStringLiteral("Edit6")), QStringLiteral("4321")));
    QVERIFY(clickReaches(control(management, QStringLiteral("Button7"))));
    // The save says what it saved, never the code itself.
    auto *codeNote = qobject_cast<QLabel *>(control(management, QStringLiteral("Label10")));
    QVERIFY(codeNote && codeNote->isVisible());
    QCOMPARE(codeNote->text(), QStringLiteral("کد دسترسي تازه ثبت شد."));
    QVERIFY(!codeNote->text().contains(QStringLiteral("4321")));
    run.step(QStringLiteral("access-code-set"));
    QVERIFY(!cell(QStringLiteral("SELECT \"DASTRE\" FROM \"ADASTR\"")).isEmpty());
    QVERIFY(clickReaches(control(management, QStringLiteral("Button9"))));  // back from the code panel
    QVERIFY(clickReaches(control(management, QStringLiteral("Button1"))));  // back to the main window
    QVERIFY(!management->isVisible());
    QVERIFY(activateAfterClose(Form1()));

    // The catalogue (F10): three new items, each with its barcode and price.
    QVERIFY(pressKey(Qt::Key_F10));
    QWidget *catalogue = topWindow("TForm2");
    QVERIFY(run.activate(catalogue, NotActivated));
    QVERIFY(run.fitsOnScreen(catalogue, QStringLiteral("the catalogue is larger than the screen")));
    run.step(QStringLiteral("catalogue"));
    for (const Item &item : items()) {
        QVERIFY(clickAndType(control(catalogue, QStringLiteral("Edit1")), item.name));
        QVERIFY(chooseInComboBox(catalogue->findChild<QComboBox *>(QStringLiteral("ComboBox1")), QStringLiteral("دارو")));
        auto *condition = catalogue->findChild<QComboBox *>(QStringLiteral("ComboBox2"));
        QVERIFY(chooseInComboBox(condition, condition->itemText(0)));
        // In use ("دارد"): only items in use are offered by the prescription and purchase windows.
        QVERIFY(chooseInComboBox(catalogue->findChild<QComboBox *>(QStringLiteral("ComboBox3")), QStringLiteral("دارد")));
        QVERIFY(clickAndType(control(catalogue, QStringLiteral("MaskEdit7")), item.price));
        QVERIFY(clickReaches(control(catalogue, QStringLiteral("Button34"))));
        QVERIFY(clickAndType(control(catalogue, QStringLiteral("Edit28")), item.barcode));
        run.step(QStringLiteral("new-item-") + item.name.toLower());
        QVERIFY(pressKey(Qt::Key_F1));
        QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"D\" WHERE \"NAME1\" = ?"), {item.name}), QStringLiteral("1"));
        // The confirmation was a message window: the keys come back to the catalogue, so
        // that the next F-key is the catalogue's and never the main window's.
        settle(200);
        run.check(QApplication::activeWindow() == catalogue && catalogue->isAncestorOf(QApplication::focusWidget()),
                         QStringLiteral("after a message window the focus leaves the window that asked"));
    }
    run.step(QStringLiteral("items-entered"));
    QCOMPARE(cell(QStringLiteral("SELECT \"BARCOD1\" FROM \"D\" WHERE \"NAME1\" = ?"), {items().at(1).name}), items().at(1).barcode);
    QCOMPARE(cell(QStringLiteral("SELECT \"SALE1\" FROM \"D\" WHERE \"NAME1\" = ?"), {items().at(2).name}), items().at(2).price);

    // Stock in: the first item's row, its stock panel (F4), the access code, then the
    // pharmacy's count of each item, moving on with F10.
    auto *grid = catalogue->findChild<QAbstractItemView *>(QStringLiteral("DBGrid1"));
    QCOMPARE(grid->model()->rowCount(), 3);
    run.check(columnNamesShown(grid).isEmpty(),
                     QStringLiteral("the catalogue grid shows column names as titles: ") + columnNamesShown(grid).join(QLatin1Char(' ')));
    QVERIFY(clickRow(grid, 0));
    QVERIFY(pressKey(Qt::Key_F4));
    run.step(QStringLiteral("stock-panel"));
    QVERIFY(run.check(reachable(control(catalogue, QStringLiteral("Edit24"))),
                      QStringLiteral("the stock panel's access-code box lies off the screen")));
    QVERIFY(clickAndType(control(catalogue, QStringLiteral("Edit24")), QStringLiteral("4321")));
    QVERIFY(pressKey(Qt::Key_Return));
    for (int i = 0; i < items().size(); ++i) {
        if (i > 0)
            QVERIFY(pressKey(Qt::Key_F10));
        QVERIFY(clickAndType(control(catalogue, QStringLiteral("StockSUPDRU")), QStringLiteral("100")));
        QVERIFY(pressKey(Qt::Key_Return));
        run.step(QStringLiteral("stock-") + QString::number(i + 1));
    }
    for (const Item &item : items())
        QCOMPARE(cell(QStringLiteral("SELECT \"SUPDRU\" FROM \"D\" WHERE \"NAME1\" = ?"), {item.name}).toDouble(), 100.0);
    QVERIFY(pressKey(Qt::Key_F9)); // the stock panel
    QVERIFY(pressKey(Qt::Key_F9)); // the catalogue
    QVERIFY(!catalogue->isVisible());
    QVERIFY(activateAfterClose(Form1()));
}

// The dispensing window opened from the main window with F1.
static QWidget *openDispensing(ProgramRun &run)
{
    if (!pressKey(Qt::Key_F1))
        return nullptr;
    QWidget *dispensing = topWindow("TForm29");
    if (!run.activate(dispensing, NotActivated))
        return nullptr;
    return dispensing;
}

struct PlanEntry {
    QString name;
    QString organisationShare;
    QString pharmacyCode;
    QString claimFile;
    QString feePayer; // empty: the first entry of the list, chosen with Down
    QString contractCode;
};

// Registers a sale type on the plan page ("#" has opened it, the cursor is in the name):
// name, the insurer's share, the pharmacy's code, the claim file and the contract code, the
// fee payer, no caps, then Enter on the registration button at the end of the chain.
static void registerPlan(QWidget *dispensing, const PlanEntry &plan)
{
    QVERIFY(waitFocus(control(dispensing, QStringLiteral("Edit50"))));
    for (const QString &value : {plan.name, plan.organisationShare, plan.pharmacyCode, plan.claimFile}) {
        QVERIFY(typeText(value));
        QVERIFY(pressKey(Qt::Key_Return));
    }
    QVERIFY(typeText(plan.contractCode)); // printing reads it as a whole number
    QVERIFY(pressKey(Qt::Key_Return));
    if (plan.feePayer.isEmpty())
        QVERIFY(pressKey(Qt::Key_Down)); // the payer list: its first entry
    else
        QVERIFY(chooseInComboBox(dispensing->findChild<QComboBox *>(QStringLiteral("ComboBox1")), plan.feePayer));
    // Enter on through the caps to the registration button (a list that opened on Down takes
    // one Enter more to close), then Enter presses it.
    for (int i = 0; i < 8 && !(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == QLatin1String("Button24")); ++i)
        QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(pressKey(Qt::Key_Return));
}

// The sale type chosen from the list "نوع فروش": Down to the plan's row, then Enter.
static void chooseFirstSaleType(ProgramRun &run, QWidget *dispensing, const QString &expected)
{
    JOURNEY_REACH(run, control(dispensing, QStringLiteral("Button22")), QStringLiteral("the sale-type button lies off the screen"));
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button22"))));
    run.step(QStringLiteral("sale-types"));
    auto *list = dispensing->findChild<QAbstractItemView *>(QStringLiteral("DBGrid6"));
    QVERIFY(list);
    for (int i = 0; i < 30 && list->currentIndex().siblingAtColumn(1).data().toString() != expected; ++i)
        QVERIFY(pressKey(Qt::Key_Down));
    QCOMPARE(list->currentIndex().siblingAtColumn(1).data().toString(), expected);
    QVERIFY(pressKey(Qt::Key_Return));
    run.step(QStringLiteral("sale-type-chosen"));
    QCOMPARE(text(dispensing, "Edit47"), expected);
}

// An item found by the start of its name typed into the brand-name box, Enter to the
// quantity, the quantity and Enter to register the line. False, with the fault noted,
// when the line is not registered.
static bool lineByName(ProgramRun &run, QWidget *dispensing, const Item &item, const QString &quantity, int linesAfter)
{
    if (!run.check(reachable(control(dispensing, QStringLiteral("Edit2"))),
                          QStringLiteral("the brand-name box lies off the screen")))
        return false;
    if (!clickAndType(control(dispensing, QStringLiteral("Edit2")), item.name.left(6)))
        return false;
    settle(800); // the search runs once typing pauses
    run.step(QStringLiteral("found-") + item.name.toLower());
    if (!run.check(text(dispensing, "DBEdit2") == item.name,
                          QStringLiteral("a new item is not found by its name in the dispensing strip")))
        return false;
    if (!pressKey(Qt::Key_Return))
        return false;
    return registerQuantity(run, dispensing, quantity, linesAfter);
}

// The journey on one engine. The program starts once per process, so each engine has a
// test class (and a test program run) of its own.
static void runSaleJourney(Engine engine)
{
    // Windows are placed, maximised and activated by a window manager; without one the
    // journey would test the platform rather than the program.
    if (!journeyOnScreen())
        return;
    const QString prefix = engine == Engine::SQLite ? QStringLiteral("sqlite") : QStringLiteral("postgresql");
    ProgramRun run(engine, prefix);
    QVERIFY(run.started());

    setUpPharmacy(run);
    if (QTest::currentTestFailed())
        return;

    // Dispensing (F1): a cash sale.
    QWidget *dispensing = openDispensing(run);
    QVERIFY(dispensing);
    run.step(QStringLiteral("dispensing"));
    const QStringList lineColumnNames = columnNamesShown(dispensing->findChild<QAbstractItemView *>(QStringLiteral("DBGrid2")));
    run.check(lineColumnNames.isEmpty(),
                     QStringLiteral("the lines grid shows column names as titles: ") + lineColumnNames.join(QLatin1Char(' ')));

    // "#" opens the sale-type page; once the window is left with F9 and opened again,
    // nothing of that page may lie over the work area and take its clicks.
    JOURNEY_REACH(run, control(dispensing, QStringLiteral("Button26")), QStringLiteral("the \"#\" button lies off the screen"));
    // The work area's controls a person can click now.
    QList<QWidget *> workControls;
    for (const char *name : {"Button97", "Button4", "Edit2", "Edit6", "MaskEdit3", "DBGrid2"})
        if (QWidget *work = control(dispensing, QLatin1String(name)); reachable(work))
            workControls << work;
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button26"))));
    run.step(QStringLiteral("sale-type-page"));
    // A database the program created holds the counter sale; one made beforehand (the
    // PostgreSQL schema of this run) gets it on this page.
    if (cell(QStringLiteral("SELECT COUNT(*) FROM \"CNOEFR\" WHERE \"NOF\" = 'OTC'")) == QStringLiteral("0")) {
        registerPlan(dispensing, {QStringLiteral("OTC"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("OTC"), {},
                                  QStringLiteral("1")});
        if (QTest::currentTestFailed())
            return;
        run.step(QStringLiteral("sale-type-registered"));
    }
    QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"CNOEFR\" WHERE \"NOF\" = 'OTC'")), QStringLiteral("1"));
    QVERIFY(pressKey(Qt::Key_F9));
    if (dispensing->isVisible()) // the page's own F9 first, then the window's
        QVERIFY(pressKey(Qt::Key_F9));
    if (!run.check(!dispensing->isVisible(), QStringLiteral("F9 does not leave the dispensing window")))
        return;
    QVERIFY(activateAfterClose(Form1()));
    QVERIFY(pressKey(Qt::Key_F1));
    QVERIFY(run.activate(dispensing, NotActivated));
    run.step(QStringLiteral("dispensing-again"));
    QStringList covered;
    for (QWidget *work : std::as_const(workControls))
        if (!reachable(work))
            covered << controlPath(work);
    run.check(covered.isEmpty(),
                     QStringLiteral("after the sale-type page the work area does not take clicks: ") + covered.join(QLatin1Char(' ')));

    chooseFirstSaleType(run, dispensing, QStringLiteral("OTC"));
    if (QTest::currentTestFailed())
        return;

    // Two items found by their names: typed into the brand-name box, Enter to the
    // quantity, the quantity and Enter to register the line.
    const QStringList quantities{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")};
    for (int i = 0; i < 2; ++i) {
        if (!lineByName(run, dispensing, items().at(i), quantities.at(i), i + 1))
            return;
    }

    // The third by its barcode: F12 opens the barcode box; in unit-sale mode the scan
    // registers the item at once with the quantity 1.
    QVERIFY(pressKey(Qt::Key_F12));
    if (!run.check(QApplication::focusWidget() == control(dispensing, QStringLiteral("Edit194")),
                          QStringLiteral("F12 does not open the barcode box")))
        return;
    QVERIFY(typeText(items().at(2).barcode));
    QVERIFY(pressKey(Qt::Key_Return));
    settle(300);
    run.step(QStringLiteral("scanned"));
    QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"C\"")), QStringLiteral("3"));
    QCOMPARE(cell(QStringLiteral("SELECT \"NAME1\" FROM \"C\" WHERE \"RADEF\" = 3")), items().at(2).name);
    QCOMPARE(cell(QStringLiteral("SELECT \"NAMBER\" FROM \"C\" WHERE \"RADEF\" = 3")).toDouble(), 1.0);

    // F1 saves the prescription and shows its number.
    if (!run.check(reachable(control(dispensing, QStringLiteral("Button3"))),
                          QStringLiteral("the save button \"F1 ثبت نسخه\" is not on screen")))
        return;
    QVERIFY(pressKey(Qt::Key_F1));
    settle(500);
    run.step(QStringLiteral("saved"));
    QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"C2\"")), QStringLiteral("1"));
    const QString number = cell(QStringLiteral("SELECT \"SHOMAR\" FROM \"C2\""));
    QCOMPARE(text(dispensing, "Edit18"), number);
    QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"C22\"")), QStringLiteral("3"));
    QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"C\"")), QStringLiteral("0"));
    // The first manager gave names at the first start: the operator box and the saved
    // prescription name the operator by them.
    const QString operatorKey = ManagerName + QLatin1Char(' ') + ManagerLastName;
    QCOMPARE(text(dispensing, "Edit8"), operatorKey);
    QCOMPARE(cell(QStringLiteral("SELECT \"NUMEOP\" FROM \"C2\"")), operatorKey);
    const QList<double> left{98, 97, 99};
    for (int i = 0; i < items().size(); ++i)
        QCOMPARE(cell(QStringLiteral("SELECT \"SUPDRU\" FROM \"D\" WHERE \"NAME1\" = ?"), {items().at(i).name}).toDouble(),
                 left.at(i));

    // From the sale type to the saved prescription the dispensing window fitted the screen,
    // cut no text and showed no Latin caption.
    QStringList dispensingOffences = run.offences().filter(QStringLiteral("TForm29"));
    QVERIFY2(dispensingOffences.isEmpty(), qPrintable(dispensingOffences.join(QLatin1Char('\n'))));

    // The same prescription reopened for correction (F4, then F7 on it): the second
    // line's quantity becomes 5 (F11, then Enter), and F1 saves the correction.
    QVERIFY(pressKey(Qt::Key_F4));
    run.step(QStringLiteral("browser"));
    if (!run.check(reachable(control(dispensing, QStringLiteral("Panel8"))),
                          QStringLiteral("the saved-prescription browser (F4) does not open")))
        return;
    QVERIFY(pressKey(Qt::Key_F7));
    run.step(QStringLiteral("editing"));
    QVERIFY(!control(dispensing, QStringLiteral("Button12"))->isHidden());
    auto *lines = dispensing->findChild<QAbstractItemView *>(QStringLiteral("DBGrid2"));
    QCOMPARE(lines->model()->rowCount(), 3);
    QVERIFY(clickRow(lines, 1));
    QVERIFY(pressKey(Qt::Key_F11));
    QVERIFY(typeText(QStringLiteral("5")));
    QVERIFY(pressKey(Qt::Key_Return)); // the new quantity (F1 there moves the line)
    run.step(QStringLiteral("quantity-changed"));
    QVERIFY(pressKey(Qt::Key_F1)); // the edited prescription
    run.step(QStringLiteral("correction-saved"));
    QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"C2\"")), QStringLiteral("1"));
    QCOMPARE(cell(QStringLiteral("SELECT \"NAMBER\" FROM \"C22\" WHERE \"NAME1\" = ?"), {items().at(1).name}).toDouble(), 5.0);
    QCOMPARE(cell(QStringLiteral("SELECT \"SUPDRU\" FROM \"D\" WHERE \"NAME1\" = ?"), {items().at(1).name}).toDouble(), 95.0);
    QCOMPARE(cell(QStringLiteral("SELECT \"SUPDRU\" FROM \"D\" WHERE \"NAME1\" = ?"), {items().at(0).name}).toDouble(), 98.0);

    // At every step, the correction included, every window fitted the screen, spoke
    // Persian and handled its messages as a person expects.
    const QStringList offences = run.offences();
    QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
}

// The header of an insured prescription filled the way a dispenser goes through it: the
// cursor starts in the national code, each box it lands in gets its value and Enter takes
// it on (the dates keep today's), until the item strip opens. False, with the boxes passed
// noted, when it does not.
static bool fillInsuredHeader(ProgramRun &run, QWidget *dispensing)
{
    const QHash<QString, QString> values{
        {QStringLiteral("MaskEdit18"), QStringLiteral("0012345679")}, // a national code with its check digit
        {QStringLiteral("Edit9"), QStringLiteral(u"علي")},
        {QStringLiteral("Edit54"), QStringLiteral(u"رضايي")},
        {QStringLiteral("MaskEdit19"), QStringLiteral("1")},
        {QStringLiteral("MaskEdit20"), QStringLiteral("12345")}, // the doctor's council number
        {QStringLiteral("DBEdit45"), QStringLiteral(u"احمدي")},  // a doctor not registered yet: the name
    };
    QWidget *strip = control(dispensing, QStringLiteral("Panel1"));
    QStringList passed;
    for (int i = 0; i < 30 && !strip->isEnabled(); ++i) {
        QWidget *at = QApplication::focusWidget();
        passed << (at ? at->objectName() : QStringLiteral("-"));
        if (auto *box = qobject_cast<QLineEdit *>(at); box && box->text().isEmpty() && values.contains(box->objectName()))
            typeText(values.value(box->objectName()));
        // In the specialty list the arrow keys go down to the general practitioner's row.
        if (auto *list = qobject_cast<QAbstractItemView *>(at); list && at->objectName() == QLatin1String("DBGrid8")) {
            for (int row = 0; row < list->model()->rowCount() && list->currentIndex().data().toString() != GeneralPractice; ++row)
                pressKey(Qt::Key_Down);
            run.step(QStringLiteral("specialty-list"));
        }
        // A button is pressed with the space bar (the new doctor's specialty list), a list
        // takes its current row with Enter.
        pressKey(qobject_cast<QAbstractButton *>(at) ? Qt::Key_Space : Qt::Key_Return);
        settle(100);
    }
    qInfo("header boxes passed: %s", qPrintable(passed.join(QLatin1Char(' '))));
    run.step(QStringLiteral("header"));
    return run.check(strip->isEnabled(), QStringLiteral("the insured header does not lead to the item strip: ")
                                                    + passed.join(QLatin1Char(' ')));
}

// An insured prescription on a fresh database: the insurer's plan (a 70 % share, the
// technical fee paid by the insured person) is registered on the plan page, the technical
// fee is set on its fee page behind the access code, and two items are dispensed on that
// plan and saved with F1. The saved header carries the insurer's share, the patient's share
// and the fee.
static void runInsuredJourney(Engine engine)
{
    if (!journeyOnScreen())
        return;
    const QString prefix = engine == Engine::SQLite ? QStringLiteral("insured-sqlite") : QStringLiteral("insured-postgresql");
    ProgramRun run(engine, prefix);
    QVERIFY(run.started());
    setUpPharmacy(run);
    if (QTest::currentTestFailed())
        return;

    QWidget *dispensing = openDispensing(run);
    QVERIFY(dispensing);
    run.step(QStringLiteral("dispensing"));
    JOURNEY_REACH(run, control(dispensing, QStringLiteral("Button26")), QStringLiteral("the \"#\" button lies off the screen"));
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button26"))));
    run.step(QStringLiteral("plan-page"));
    const QString plan = QStringLiteral(u"آتيه سازان");
    registerPlan(dispensing, {plan, QStringLiteral("70"), QStringLiteral("1"), QStringLiteral("ATIYEH"), QStringLiteral(u"بيمه شده"),
                              QStringLiteral("50")});
    if (QTest::currentTestFailed())
        return;
    run.step(QStringLiteral("plan-registered"));
    QCOMPARE(cell(QStringLiteral("SELECT \"S\" FROM \"CNOEFR\" WHERE \"NOF\" = ?"), {plan}).toDouble(), 70.0);
    QCOMPARE(cell(QStringLiteral("SELECT \"S1\" FROM \"CNOEFR\" WHERE \"NOF\" = ?"), {plan}).toDouble(), 30.0);
    QCOMPARE(cell(QStringLiteral("SELECT \"PRDAHK\" FROM \"CNOEFR\" WHERE \"NOF\" = ?"), {plan}), QStringLiteral(u"بيمه شده"));

    // The fee page opens behind the access code typed into the deletion-code box. Below a
    // prescription of 1,000,000 rials the technical fee is a fixed 5,000 rials (a value over
    // 100 is an amount, not a percent).
    QVERIFY(clickAndType(control(dispensing, QStringLiteral("Edit53")), QStringLiteral("4321")));
    QVERIFY(pressKey(Qt::Key_Return));
    JOURNEY_REACH(run, control(dispensing, QStringLiteral("Button25")), QStringLiteral("the technical-fee button is not on screen"));
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button25"))));
    run.step(QStringLiteral("fee-page"));
    QCOMPARE(QApplication::focusWidget(), control(dispensing, QStringLiteral("DBEdit15")));
    for (QLineEdit *box : {qobject_cast<QLineEdit *>(control(dispensing, QStringLiteral("DBEdit15"))),
                           qobject_cast<QLineEdit *>(control(dispensing, QStringLiteral("DBEdit26")))}) {
        QVERIFY(box);
        QCOMPARE(QApplication::focusWidget(), box);
        // What the box shows is replaced; Ctrl+A is the dispensing window's register key.
        QVERIFY(pressKey(Qt::Key_End));
        QVERIFY(pressKey(Qt::Key_Home, Qt::ShiftModifier));
        QVERIFY(typeText(box == control(dispensing, QStringLiteral("DBEdit15")) ? QStringLiteral("1000000") : QStringLiteral("5000")));
        QVERIFY(pressKey(Qt::Key_Return));
    }
    run.step(QStringLiteral("fee-set"));
    QCOMPARE(cell(QStringLiteral("SELECT \"MEGHDA\" FROM \"CHAGHF\"")).toDouble(), 1000000.0);
    QCOMPARE(cell(QStringLiteral("SELECT \"KAMTAR\" FROM \"CHAGHF\"")).toDouble(), 5000.0);
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button29")))); // back to the plan page
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button27")))); // back to the work area
    run.step(QStringLiteral("work-area"));

    chooseFirstSaleType(run, dispensing, plan);
    if (QTest::currentTestFailed())
        return;

    // The new doctor is registered in the header, with a specialty from the list a fresh
    // database starts with.
    QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"CNEZAM\"")), QStringLiteral("0"));
    if (!fillInsuredHeader(run, dispensing))
        return;
    QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"CNEZAM\"")), QStringLiteral("1"));
    QCOMPARE(cell(QStringLiteral("SELECT \"NAMEPE\" FROM \"CNEZAM\" WHERE \"CODNEZ\" = '12345'")), QStringLiteral(u"احمدي"));
    QCOMPARE(cell(QStringLiteral("SELECT \"NAMEFA\" FROM \"CNEZAM\"")), GeneralPractice);
    QCOMPARE(cell(QStringLiteral("SELECT \"Desc\" FROM \"CNEZAT\" WHERE \"Spec_Code\" = (SELECT \"TakCode\" FROM \"CNEZAM\")")),
             GeneralPractice);
    QCOMPARE(text(dispensing, "Edit44"), GeneralPractice);

    // Two of AMOXICILLIN (2 x 12,000) and one of CETIRIZINE (8,500): 32,500 rials, of which
    // the insurer pays 70 %, 22,750, and the patient 9,750 and the fee of 5,000.
    if (!lineByName(run, dispensing, items().at(0), QStringLiteral("2"), 1)
        || !lineByName(run, dispensing, items().at(1), QStringLiteral("1"), 2))
        return;
    JOURNEY_REACH(run, control(dispensing, QStringLiteral("Button3")), QStringLiteral("the save button \"F1 ثبت نسخه\" is not on screen"));
    QVERIFY(pressKey(Qt::Key_F1));
    settle(500);
    run.step(QStringLiteral("saved"));
    QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM \"C2\"")), QStringLiteral("1"));
    QCOMPARE(cell(QStringLiteral("SELECT \"NOEFRO\" FROM \"C2\"")), plan);
    QCOMPARE(cell(QStringLiteral("SELECT \"JAMBAH\" FROM \"C2\"")).toDouble(), 32500.0);
    QCOMPARE(cell(QStringLiteral("SELECT \"SAHMSA\" FROM \"C2\"")).toDouble(), 22750.0);
    QCOMPARE(cell(QStringLiteral("SELECT \"SAHMBE\" FROM \"C2\"")).toDouble(), 9750.0);
    QCOMPARE(cell(QStringLiteral("SELECT \"HAGHFA\" FROM \"C2\"")).toDouble(), 5000.0);
    QCOMPARE(cell(QStringLiteral("SELECT SUM(\"SAHMSA\") FROM \"C22\"")).toDouble(), 22750.0);
    QCOMPARE(cell(QStringLiteral("SELECT \"SUPDRU\" FROM \"D\" WHERE \"NAME1\" = ?"), {items().at(0).name}).toDouble(), 98.0);

    const QStringList offences = run.offences();
    QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
}

class SaleJourney : public QObject
{
    Q_OBJECT
private slots:
    void firstSaleAndCorrection() { runSaleJourney(Engine::SQLite); }
};

class SaleJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void firstSaleAndCorrection()
    {
        if (!journeyPostgresNamed())
            return;
        runSaleJourney(Engine::PostgreSQL);
    }
};

class InsuredSaleJourney : public QObject
{
    Q_OBJECT
private slots:
    void insuredPrescriptionWithFee() { runInsuredJourney(Engine::SQLite); }
};

class InsuredSaleJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void insuredPrescriptionWithFee()
    {
        if (!journeyPostgresNamed())
            return;
        runInsuredJourney(Engine::PostgreSQL);
    }
};

TARVAN_TEST(SaleJourney)
TARVAN_TEST(SaleJourneyPostgres)
TARVAN_TEST(InsuredSaleJourney)
TARVAN_TEST(InsuredSaleJourneyPostgres)

} // namespace sale_journey_test
} // namespace

#include "sale_journey_test.moc"
