// SPDX-License-Identifier: GPL-3.0-or-later
// The health-record window's work rows, head operations, archive, hand-off and save, driven by
// clicks and keys on a 1366x768 screen; the dispensing window is stood in for by a recorded
// side.
#include "db/database.h"
#include "db_fixture.h"
#include "geometry_check.h"
#include "insurers/health_record_work_rows.h"
#include "insurers/windows/health_record_dispensing_side.h"
#include "insurers/windows/health_record_window.h"
#include "platform/health_record_stand_in.h"
#include "screen_driver.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_record_work_window_test {

using namespace tarvan;
using namespace tarvan::health;
using namespace tarvan::test;
using Question = LocalHealthRecordLibrary::Question;

const QString Op = QStringLiteral("a b");

// The dispensing window's side as the health-record window sees it, every call recorded.
class RecordedSide : public insurers::HealthRecordDispensingSide
{
public:
    RecordedSide() { insurers::setHealthRecordDispensingSide(this); }
    ~RecordedSide() override { insurers::setHealthRecordDispensingSide(nullptr); }
    QString operatorKey() const override { return Op; }
    QString prescriptionDate() const override { return QStringLiteral("1403/07/10"); }
    LineBoxes lineBoxes() const override { return boxes; }
    void setLineBoxes(const LineBoxes &b) override { boxes = b; }
    void searchGenericCode(const QString &code) override
    {
        calls << QStringLiteral("code:") + code;
        found = knownCodes.contains(code);
    }
    void searchBrandName(const QString &name) override { calls << QStringLiteral("name:") + name; }
    bool itemSearchHasRow() const override { return found; }
    void setInsuredNumber(const QString &number) override
    {
        calls << QStringLiteral("insured:") + number;
        insured = number;
    }
    void focusQuickCode() override { calls << QStringLiteral("focus"); }
    void enterQuickCode(const QString &code) override
    {
        calls << QStringLiteral("quick:") + code + QStringLiteral(" seeing ") + insured;
    }

    LineBoxes boxes;
    QStringList calls;
    QStringList knownCodes;
    QString insured;
    bool found = false;
};

bool onWorkScreen(const char *function)
{
    if (QGuiApplication::primaryScreen()->size() == QSize(1366, 768))
        return true;
    [&] { QCOMPARE(rerunOnScreen(QStringLiteral("HealthRecordWorkWindowTest"), QString::fromLatin1(function), 1366, 768), 0); }();
    return false;
}

void insertDrug(const QString &rx, const QString &name, const QString &generic)
{
    db::exec(QStringLiteral("INSERT INTO \"IRX\" (\"RxCode\",\"FullEnBrandName\",\"GenericCode\",\"IRC\","
                            "\"PackageCount\",\"b4\") VALUES (?,?,?,?,?,?)"),
             {rx, name, generic, QStringLiteral("IRC-") + rx, QStringLiteral("10"), QStringLiteral("IRC")});
}

void insertPrescribed(const QString &name, const QString &rx)
{
    db::exec(QStringLiteral("INSERT INTO \"APRIN4\" (\"SAATSA\",\"TARIKS\",\"NB\",\"MAHASE\",\"N\",\"SAATSV\",\"TAKNOS\","
                            "\"OPRATO\") VALUES (?,?,?,?,?,?,?,?)"),
             {name, rx, QStringLiteral("Box"), QStringLiteral("Daily"), QStringLiteral("F1"), QStringLiteral("R1"),
              QStringLiteral("Oral"), Op});
}

class WindowRun
{
public:
    WindowRun() : library(std::make_shared<LocalHealthRecordLibrary>()), window(new TForm143)
    {
        setHealthRecordLibrary(library);
    }
    void show()
    {
        window->FormShow(Op, QStringLiteral("1403/07/10"));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        settle();
    }
    ~WindowRun()
    {
        setHealthRecordLibrary(nullptr);
        deleteWindowParts(window);
        delete window;
    }
    template <typename T = QWidget>
    T *ctl(const char *name) const
    {
        return window->findChild<T *>(QLatin1String(name));
    }
    QString text(const char *name) const { return ctl<QLineEdit>(name)->text(); }
    void click(const char *name) const { QVERIFY2(clickReaches(ctl(name)), name); }
    void type(const char *box, const QString &t) const
    {
        auto *edit = ctl<QLineEdit>(box);
        QVERIFY2(clickReaches(edit), box);
        edit->selectAll();
        QVERIFY(typeText(t));
    }
    void clickRow(const char *grid, int row) const
    {
        auto *view = ctl<QTableView>(grid);
        const QModelIndex index = view->model()->index(row, 0);
        view->scrollTo(index);
        settle();
        const QRect cell = view->visualRect(index);
        QVERIFY2(clickAt(view->viewport(), cell.center()), grid);
        settle();
    }

    DbFixture db;
    std::shared_ptr<LocalHealthRecordLibrary> library;
    TForm143 *window;
    RecordedSide side;
    ScriptedMessages messages;
};

class HealthRecordWorkWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void registrationAndEditing()
    {
        if (!onWorkScreen("registrationAndEditing"))
            return;
        WindowRun run;
        insertDrug(QStringLiteral("RX-1"), QStringLiteral("Brand One"), QStringLiteral("111"));
        insertDrug(QStringLiteral("RX-2"), QStringLiteral("O'Brand"), QStringLiteral("222"));
        insertPrescribed(QStringLiteral("First"), QStringLiteral("RX-1"));
        insertPrescribed(QStringLiteral("Second"), QStringLiteral("RX-9"));
        run.show();
        QVERIFY2(geometryOffences(run.window).isEmpty(), qPrintable(geometryOffences(run.window).join('\n')));

        // The drug list follows the prescribed item under the cursor.
        run.clickRow("DBGrid2", 0);
        QCOMPARE(run.text("DBEdit7"), QStringLiteral("RX-1"));
        QCOMPARE(run.text("DBEdit3"), QStringLiteral("R1"));
        run.clickRow("DBGrid2", 1);
        QCOMPARE(run.ctl<QTableView>("DBGrid3")->model()->rowCount(), 0);
        QCOMPARE(run.text("DBEdit7"), QString());
        run.clickRow("DBGrid2", 0);

        // "ثبت دارو" with a patient share of 0 on 120000.
        run.side.boxes = {QStringLiteral("0"), QStringLiteral("120000"), QString(), QStringLiteral("2")};
        run.click("Button16");
        QCOMPARE(run.side.boxes.organisationShare, QStringLiteral("120000"));
        QCOMPARE(run.text("DBEdit5"), QStringLiteral("120000"));
        QCOMPARE(run.text("DBEdit6"), QStringLiteral("120000"));
        // A share with letters: a message and no row.
        run.side.boxes = {QStringLiteral("1x"), QStringLiteral("10"), QString(), QStringLiteral("1")};
        run.click("Button16");
        QCOMPARE(run.messages.told.size(), 1);
        QCOMPARE(workRows(Op).size(), 1);
        // "کالاي جديد", then a name typed with an apostrophe in the search.
        run.click("Button53");
        run.type("Edit88", QStringLiteral("O'B"));
        QCOMPARE(run.ctl<QTableView>("DBGrid3")->model()->rowCount(), 1);
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(QApplication::focusWidget(), run.ctl("DBGrid3"));
        run.side.boxes = {QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("90"), QStringLiteral("1")};
        run.click("Button16");
        const QList<WorkRow> rows = workRows(Op);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1].NAMEKHANEVADGIBEMAR, QStringLiteral("O'Brand"));
        QCOMPARE(rows[1].NAMEKHANEVADGITAMAS, QString());
        QCOMPARE(run.text("DBEdit6"), QStringLiteral("120100"));

        // A mark typed into A1 drops the row from the sums after R; text in a number column
        // is refused.
        auto *grid = run.ctl<QTableView>("DBGrid1");
        grid->setCurrentIndex(grid->model()->index(0, 2));
        grid->setFocus();
        QVERIFY(typeText(QStringLiteral("x")));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(run.text("DBEdit6"), QStringLiteral("120100"));
        run.click("R");
        QCOMPARE(run.text("DBEdit6"), QStringLiteral("100"));
        grid->setCurrentIndex(grid->model()->index(1, 17));
        grid->setFocus();
        QVERIFY(typeText(QStringLiteral("abc")));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(run.messages.told.size(), 2);
        QCOMPARE(workRows(Op).at(1).B, std::optional<qint64>(10));

        // One row deleted, then all.
        run.clickRow("DBGrid1", 0);
        run.click("Button18");
        QCOMPARE(workRows(Op).size(), 1);
        QCOMPARE(workRows(Op).at(0).A2, QStringLiteral("1"));
        run.click("Button17");
        QVERIFY(workRows(Op).isEmpty());
        // "حذف کلي" of the prescribed items.
        run.click("Button48");
        QCOMPARE(run.ctl<QTableView>("DBGrid2")->model()->rowCount(), 0);
    }

    void handOff()
    {
        if (!onWorkScreen("handOff"))
            return;
        WindowRun run;
        insertDrug(QStringLiteral("RX-1"), QStringLiteral("Brand One"), QStringLiteral("111"));
        insertPrescribed(QStringLiteral("First"), QStringLiteral("RX-1"));
        run.show();
        run.clickRow("DBGrid2", 0);
        // The head's plan: the quick code goes in after the insured number.
        run.click("Button34");
        run.type("Edit67", QStringLiteral("1"));
        run.type("Edit68", QStringLiteral("26.1"));
        run.type("Edit61", QStringLiteral("123"));
        run.side.calls.clear();
        run.click("Button62");
        settle();
        QCOMPARE(run.side.calls, (QStringList{QStringLiteral("focus"), QStringLiteral("insured:123"),
                                              QStringLiteral("quick:11 seeing 123")}));
        // Fund "99": no code, the insured number still goes.
        run.type("Edit68", QStringLiteral("99"));
        run.side.calls.clear();
        run.click("Button62");
        settle();
        QCOMPARE(run.side.calls, (QStringList{QStringLiteral("focus"), QStringLiteral("insured:123")}));
        run.side.calls.clear();
        run.click("Button63");
        QCOMPARE(run.side.calls, QStringList{QStringLiteral("insured:123")});
        run.click("Button40");
        // A generic code the dispensing window finds: the brand name is left alone.
        run.side.knownCodes = {QStringLiteral("111")};
        run.side.calls.clear();
        run.click("Button14");
        QCOMPARE(run.side.calls, QStringList{QStringLiteral("code:111")});
        QVERIFY(run.window->isHidden());
        QVERIFY(run.window->handOffActive());
        QCOMPARE(run.text("DBEdit7"), QStringLiteral("RX-1")); // state kept
        run.window->resetHandOff();
        QVERIFY(!run.window->handOffActive());

        // Not found: the brand name is searched too.
        run.side.calls.clear();
        run.side.knownCodes.clear();
        run.show();
        run.click("Button14");
        QCOMPARE(run.side.calls, (QStringList{QStringLiteral("code:111"), QStringLiteral("name:Brand One")}));

    }

    // The identity and coverage copies, the code lists and the two clearings, each box read
    // against where its value must go.
    void headCopiesCodeListsAndClearing()
    {
        if (!onWorkScreen("headCopiesCodeListsAndClearing"))
            return;
        WindowRun run;
        run.show();
        const auto mark = [&](const char *box) { run.ctl<QLineEdit>(box)->setText(QStringLiteral("v-") + QLatin1String(box)); };
        const auto checkCopies = [&](const QList<std::pair<const char *, const char *>> &copies) {
            for (const auto &[from, to] : copies)
                QVERIFY2(run.text(to) == QStringLiteral("v-") + QLatin1String(from), to);
        };

        // The identity: the family name goes into both family-name boxes.
        run.click("Button3");
        for (const char *box : {"Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9"})
            mark(box);
        run.click("Button35");
        checkCopies({{"Edit3", "Edit52"}, {"Edit4", "Edit53"}, {"Edit5", "Edit54"}, {"Edit4", "Edit55"},
                     {"Edit9", "Edit57"}, {"Edit7", "Edit59"}, {"Edit6", "Edit56"}});
        QVERIFY(run.text("Edit60").isEmpty()); // the nationality is not copied

        // The coverage.
        const QList<std::pair<const char *, const char *>> coverage{
            {"Edit10", "Edit52"},  {"Edit11", "Edit53"},  {"Edit12", "Edit61"},  {"Edit13", "Edit62"},
            {"Edit14", "Edit56"},  {"Edit15", "Edit63"},  {"Edit215", "Edit46"}, {"Edit216", "Edit67"},
            {"Edit209", "Edit64"}, {"Edit210", "Edit187"}, {"Edit211", "Edit68"}, {"Edit205", "Edit71"},
            {"Edit206", "Edit194"}, {"Edit207", "Edit72"}, {"Edit212", "Edit57"}, {"Edit214", "Edit65"},
            {"Edit16", "Edit59"},  {"Edit208", "Edit217"}};
        run.click("Button4");
        for (const auto &[from, to] : coverage)
            mark(from);
        run.click("Button36");
        checkCopies(coverage);
        run.click("Button4");

        // Every code list applies its row: the head's lists to their two boxes, the work-row
        // lists to the current work row's two columns.
        struct List {
            const char *button, *table;
            bool fields; // Field1/Field2 rather than Code/Value
            const char *codeTarget, *textTarget;
        };
        const List lists[] = {
            {"Button28", "IRX-thritaEHR-gender", false, "Edit65", "Edit57"},
            {"Button30", "IRX-thritaEHR-insurer", false, "Edit67", "Edit63"},
            {"Button29", "IRX-thritaEHR-insuranceBox", true, "Edit68", "Edit64"},
            {"Button25", "IRX-thritaEHR-admissionType", false, "Edit70", "Edit69"},
            {"Button32", "IRX-thritaEHR-maritalStatus", false, "Edit72", "Edit71"},
            {"Button24", "IRX-SNOMEDCT_Religion", true, "Edit74", "Edit73"},
            {"Button27", "IRX-thritaEHR-educationLevel", false, "Edit76", "Edit75"},
            {"Button31", "IRX-thritaEHR-Job", true, "Edit78", "Edit77"},
            {"Button41", "IRX-ISO_3166-1", true, "Edit89", "Edit60"},
            {"Button21", "IRX-SNOMED_Frequency", true, "NAMEBEMAR", "NAMEKHANEVADGITAMAS"},
            {"Button22", "IRX-SNOMED_Route", true, "SAATTAMAS", "NESBAT"},
            {"Button23", "IRX-SNOMEDCT_DrugShape", true, "NAMETAMAS", "TRYAJ"},
            {"Button26", "IRX-thritaEHR-birthDateAccuracy", true, nullptr, nullptr},
        };
        for (const List &l : lists)
            db::exec(QStringLiteral("INSERT INTO \"%1\" (\"ID\", \"%2\", \"%3\") VALUES (1, ?, ?)")
                         .arg(QLatin1String(l.table), QLatin1String(l.fields ? "Field1" : "Code"),
                              QLatin1String(l.fields ? "Field2" : "Value")),
                     {QStringLiteral("c-") + QLatin1String(l.button), QStringLiteral("t-") + QLatin1String(l.button)});
        run.side.boxes = {QStringLiteral("0"), QStringLiteral("50"), QString(), QStringLiteral("1")};
        // A line needs its drug: the one the name search lists.
        insertDrug(QStringLiteral("RX-1"), QStringLiteral("Brand One"), QStringLiteral("111"));
        run.type("Edit88", QStringLiteral("Brand"));
        QVERIFY(run.window->registerDispensedLine());
        run.clickRow("DBGrid1", 0);
        run.click("Button34");
        run.click("Button20");
        for (const List &l : lists) {
            run.click(l.button);
            QCOMPARE(run.text("Edit66"), QLatin1String(l.table));
            const WorkRow before = workRows(Op).at(0);
            QVERIFY(pressKey(Qt::Key_Return));
            const QString code = QStringLiteral("c-") + QLatin1String(l.button);
            const QString text = QStringLiteral("t-") + QLatin1String(l.button);
            if (!l.codeTarget) {
                QCOMPARE(workRows(Op).at(0).NAMEBEMAR, before.NAMEBEMAR);
                continue;
            }
            if (QByteArray(l.codeTarget).startsWith("Edit")) {
                QVERIFY2(run.text(l.codeTarget) == code, l.table);
                QVERIFY2(run.text(l.textTarget) == text, l.table);
                continue;
            }
            const QString codeColumn = QLatin1String(l.codeTarget), textColumn = QLatin1String(l.textTarget);
            QCOMPARE(db::scalar(QStringLiteral("SELECT \"%1\" FROM \"ANFOLANZA4S\"").arg(codeColumn)).toString(), code);
            QCOMPARE(db::scalar(QStringLiteral("SELECT \"%1\" FROM \"ANFOLANZA4S\"").arg(textColumn)).toString(), text);
        }
        run.click("Button33");

        // "Reset" empties the head with its three identifiers; Button60 keeps the identifiers
        // but empties the times and the unique identifier too. Neither touches the serial,
        // the fee or the health identifier.
        const QList<const char *> resetOnly{"Edit58", "Edit110", "Edit111"};
        const QList<const char *> button60Only{"Edit227", "Edit202", "Edit229", "Edit230", "Edit228"};
        const QList<const char *> both{"Edit52", "Edit57", "Edit61", "Edit67", "Edit84", "Edit91"};
        const QList<const char *> neither{"Edit232", "Edit233", "Edit22"};
        const auto fill = [&] {
            for (const auto *list : {&resetOnly, &button60Only, &both, &neither})
                for (const char *box : *list)
                    mark(box);
        };
        const auto emptied = [&](const QList<const char *> &boxes, bool empty) {
            for (const char *box : boxes)
                QVERIFY2(run.text(box).isEmpty() == empty, box);
        };
        fill();
        run.click("Button51");
        emptied(resetOnly, true);
        emptied(both, true);
        emptied(button60Only, false);
        emptied(neither, false);
        fill();
        run.click("Button60");
        emptied(resetOnly, false);
        emptied(both, true);
        emptied(button60Only, true);
        emptied(neither, false);
    }

    void headArchiveAndSave()
    {
        if (!onWorkScreen("headArchiveAndSave"))
            return;
        WindowRun run;
        db::exec(QStringLiteral("INSERT INTO \"IRX-SNOMED_Route\" (\"ID\",\"Field1\",\"Field2\") VALUES (1,'R7','Topical')"));
        db::exec(QStringLiteral("INSERT INTO \"IRX-thritaEHR-gender\" (\"ID\",\"Code\",\"Value\") VALUES (1,'2','F')"));
        run.show();
        run.type("Edit22", QStringLiteral("HID-1"));
        run.click("Button34");
        QVERIFY2(geometryOffences(run.window).isEmpty(), qPrintable(geometryOffences(run.window).join('\n')));

        // Gender text and code.
        run.type("Edit57", QStringLiteral(u"زن"));
        QCOMPARE(run.text("Edit65"), QStringLiteral("2"));
        run.type("Edit57", QStringLiteral("other"));
        QCOMPARE(run.text("Edit65"), QStringLiteral("2"));
        // Date blanking, clock, identifier copy.
        run.type("Edit91", QStringLiteral("1399/05/07"));
        run.click("Button56");
        QCOMPARE(run.text("Edit91"), QStringLiteral("1399/ 5/ 7"));
        run.click("Button59");
        QCOMPARE(run.text("Edit202"), QStringLiteral("HID-1"));

        // Code lists: a route with no work row changes nothing; the gender list fills its boxes.
        run.click("Button20");
        run.click("Button22");
        QCOMPARE(run.text("Edit66"), QStringLiteral("IRX-SNOMED_Route"));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(workRows(Op).isEmpty());
        run.click("Button28");
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(run.text("Edit57"), QStringLiteral("F"));
        QCOMPARE(run.text("Edit65"), QStringLiteral("2"));
        run.click("Button33");
        QCOMPARE(run.text("Edit66"), QString());

        // The archive: saved, then reviewed into the boxes and the rows.
        run.side.boxes = {QStringLiteral("0"), QStringLiteral("50"), QString(), QStringLiteral("1")};
        // A line needs its drug: the one the name search lists.
        insertDrug(QStringLiteral("RX-1"), QStringLiteral("Brand One"), QStringLiteral("111"));
        // (the head panel stands over the search box here)
        run.ctl<QLineEdit>("Edit88")->setText(QStringLiteral("Brand"));
        QVERIFY(run.window->registerDispensedLine());
        run.type("Edit52", QStringLiteral("Sara"));
        run.type("Edit75", QStringLiteral("Bachelor"));
        run.type("Edit74", QStringLiteral("R-9"));
        run.click("Button19");
        run.click("Button47");
        QCOMPARE(run.ctl<QTableView>("DBGrid5")->model()->rowCount(), 1);
        QCOMPARE(run.ctl<QTableView>("DBGrid6")->model()->rowCount(), 1);
        run.click("Button42");
        run.click("Button51");
        QCOMPARE(run.text("Edit52"), QString());
        QCOMPARE(run.text("Edit22"), QStringLiteral("HID-1")); // the health identifier stays
        run.click("Button19");
        run.type("Edit113", QStringLiteral("Sa'"));
        QCOMPARE(run.ctl<QTableView>("DBGrid5")->model()->rowCount(), 0);
        run.type("Edit113", QStringLiteral("Sa"));
        run.clickRow("DBGrid5", 0);
        run.click("Button49");
        QCOMPARE(run.text("Edit52"), QStringLiteral("Sara"));
        QCOMPARE(run.text("Edit75"), QStringLiteral("Bachelor"));
        QCOMPARE(run.text("Edit74"), QStringLiteral("R-9"));
        QCOMPARE(workRows(Op).size(), 2);
        run.click("Button42");

        // The save: the answer shown, the identifiers kept in their boxes.
        run.library->script(Question::Save, QStringLiteral("HID-1"),
                            QJsonObject{{QStringLiteral("CompositionUID"), QStringLiteral("C1")},
                                        {QStringLiteral("PatientUID"), QStringLiteral("P1")},
                                        {QStringLiteral("MessageUID"), QStringLiteral("M1")}});
        run.type("Edit91", QStringLiteral("1399/05/07"));
        run.type("Edit227", QStringLiteral("10:00:00"));
        run.click("Button40");
        run.messages.told.clear();
        run.click("Button11");
        QCOMPARE(run.messages.told.size(), 1);
        QVERIFY(run.messages.told.first().startsWith(QStringLiteral(u"نسخه در پرونده سلامت ثبت شد.")));
        QVERIFY(run.messages.told.first().contains(QStringLiteral(u"شناسه سند نسخه: \u2066C1\u2069")));
        run.click("Button34");
        QCOMPARE(run.text("Edit58"), QStringLiteral("C1"));
        QCOMPARE(run.text("Edit111"), QStringLiteral("M1"));
        // Editing keeps the boxes.
        run.ctl<QCheckBox>("CheckBox1")->setChecked(true);
        run.type("Edit58", QStringLiteral("old"));
        run.click("Button40");
        run.click("Button11");
        run.click("Button34");
        QCOMPARE(run.text("Edit58"), QStringLiteral("old"));
        // A date that does not read: a message, no call.
        run.type("Edit91", QStringLiteral("1398/9/15"));
        run.library->clearCalls();
        run.click("Button40");
        run.click("Button11");
        QVERIFY(run.library->calls(QStringLiteral("SaveDispensedPrescription")).isEmpty());
    }
};

TARVAN_TEST(HealthRecordWorkWindowTest)

} // namespace health_record_work_window_test
} // namespace

#include "health_record_work_window_test.moc"
