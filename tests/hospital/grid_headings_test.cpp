// SPDX-License-Identifier: GPL-3.0-or-later
// Every grid of the hospital window, opened by keys and clicks over one stay, one posted
// sheet and one of each list: each column's value stands under its own heading. A grid with
// titles is read by its titles; a grid without (the lists of stays and of sheets) by the
// filter box and its label that stand above each column.
#include "db/database.h"
#include "hospital/coverage_lists.h"
#include "hospital/name_lists.h"
#include "hospital/sheet_templates.h"
#include "hospital/stays.h"
#include "shell/access_code.h"
#include "sheet_fixture.h"
#include "stay_fixture.h"
#include "test_registry.h"
#include "window_driver.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace grid_headings_test {

using namespace tarvan;
using namespace tarvan::test::sheets;

const QString Insurer = QStringLiteral(u"بيمه ايران");
const QString Surgery = QStringLiteral(u"بخش جراحي");
const QString Theatre = QStringLiteral(u"اتاق عمل يک");
const QString Store = QStringLiteral(u"انبار بخش");
const QString Doctor = QStringLiteral(u"دکتر کريمي");
const QString Family = QStringLiteral(u"رضايي");
const QString First = QStringLiteral(u"علي");
const QString Persian = QStringLiteral(u"آموکسي سيلين");
const QString Note = QStringLiteral(u"يادداشت");
const QString Template = QStringLiteral(u"نسخه سرماخوردگي");

// A column's heading and the value the first row shows under it.
struct Titled {
    QString heading;
    QString value;
};
// A grid without titles: the filter box over the column, its label, and the value.
struct UnderFilter {
    const char *box;
    QString label;
    QString value;
};

QString cell(const QTableView *grid, int row, int column)
{
    return grid->model()->index(row, column).data().toString().trimmed();
}

class HospitalGridHeadingsTest : public test::HospitalWindowDriver
{
    Q_OBJECT

    qint64 m_item = 0;
    qint64 m_stay = 0;
    QString m_today;

    QTableView *grid(const char *name) { return control<QTableView>(name); }

    // The item search's columns over the one item, as the sheet and the coverage entry show them:
    // each name under the heading the catalogue gives it.
    QList<Titled> itemColumns() const
    {
        return {{QStringLiteral(u"کداختياري"), QStringLiteral("A77")},
                {QStringLiteral(u"نام ژنريک کالا"), QStringLiteral("Amoxicillin")},
                {QStringLiteral(u"شکل کالا"), QStringLiteral("CAP")},
                {QStringLiteral(u"دوزکالا"), QStringLiteral("500MG")},
                {QStringLiteral(u"نام تجاري کالا"), QStringLiteral("Amoxil")},
                {QStringLiteral(u"نام فارسي کالا"), Persian},
                {QStringLiteral(u"کدکامپيوتر"), QString::number(m_item)}};
    }

    // Each column of the grid that a person sees has a heading of the list, and the value of
    // the list under it; every heading of the list is shown.
    void checkTitled(const char *name, const QList<Titled> &expected)
    {
        QTableView *g = grid(name);
        QVERIFY2(g->isVisible(), name);
        QVERIFY2(g->model()->rowCount() > 0, name);
        QStringList seen;
        for (int c = 0; c < g->model()->columnCount(); ++c) {
            if (g->isColumnHidden(c) || g->columnWidth(c) == 0)
                continue;
            const QString heading = g->model()->headerData(c, Qt::Horizontal).toString().trimmed();
            const auto it = std::find_if(expected.cbegin(), expected.cend(),
                                         [&](const Titled &t) { return t.heading == heading; });
            QVERIFY2(it != expected.cend(), qPrintable(QStringLiteral("%1: unknown heading \"%2\"").arg(QLatin1String(name), heading)));
            QVERIFY2(cell(g, 0, c) == it->value,
                     qPrintable(QStringLiteral("%1: \"%2\" stands under \"%3\", not \"%4\"")
                                    .arg(QLatin1String(name), cell(g, 0, c), heading, it->value)));
            seen << heading;
        }
        for (const Titled &t : expected)
            QVERIFY2(seen.contains(t.heading), qPrintable(QStringLiteral("%1: no column \"%2\"").arg(QLatin1String(name), t.heading)));
    }

    // The label standing directly above the box, in the same panel.
    QString labelAbove(QWidget *box)
    {
        const QRect boxRect(box->mapTo(Form38(), QPoint(0, 0)), box->size());
        QString best;
        int bestGap = INT_MAX;
        for (QWidget *w : box->parentWidget()->findChildren<QWidget *>()) {
            QString text;
            if (auto *l = qobject_cast<QLabel *>(w))
                text = l->text();
            else if (auto *b = qobject_cast<QPushButton *>(w))
                text = b->text();
            if (text.isEmpty() || !w->isVisible())
                continue;
            const QRect r(w->mapTo(Form38(), QPoint(0, 0)), w->size());
            const int gap = boxRect.top() - r.bottom();
            if (gap < 0 || gap > 40 || r.center().x() < boxRect.left() || r.center().x() > boxRect.right())
                continue;
            if (gap < bestGap) {
                bestGap = gap;
                best = text.trimmed();
            }
        }
        return best;
    }

    // The column under each filter box shows the value of the box's column.
    void checkUnderFilters(const char *name, const QList<UnderFilter> &expected)
    {
        QTableView *g = grid(name);
        QVERIFY2(g->isVisible(), name);
        QVERIFY2(g->model()->rowCount() > 0, name);
        for (const UnderFilter &f : expected) {
            QWidget *box = control(f.box);
            QVERIFY2(box->isVisible(), f.box);
            QVERIFY2(labelAbove(box).contains(f.label),
                     qPrintable(QStringLiteral("%1: the label over %2 is \"%3\"").arg(QLatin1String(name), QLatin1String(f.box), labelAbove(box))));
            const int x = g->viewport()->mapFromGlobal(box->mapToGlobal(box->rect().center())).x();
            const int column = g->columnAt(x);
            QVERIFY2(column >= 0, qPrintable(QStringLiteral("%1: no column under %2").arg(QLatin1String(name), QLatin1String(f.box))));
            QVERIFY2(cell(g, 0, column) == f.value,
                     qPrintable(QStringLiteral("%1: \"%2\" stands under \"%3\", not \"%4\"")
                                    .arg(QLatin1String(name), cell(g, 0, column), f.label, f.value)));
        }
    }

    void click(const char *name) { QVERIFY2(test::clickReaches(control(name)), name); }

private slots:
    void initTestCase()
    {
        startSession(QTime(10, 15, 0));
        m_today = Session::instance().persianDate();
        hospital::addName(hospital::NameList::Wards, Surgery);
        hospital::addName(hospital::NameList::OperatingRooms, Theatre);
        hospital::addName(hospital::NameList::Consumables, Store);
        hospital::addDoctor(Doctor);
        QCOMPARE(hospital::addInsurer(Insurer), hospital::InsurerOutcome::Done);
        setManagementAccessCode(QStringLiteral("1234"));
        m_item = item(QStringLiteral("Amoxicillin"),
                      {{QStringLiteral("USABLE"), QStringLiteral(u"دارد")}, {QStringLiteral("COD2"), QStringLiteral("A77")},
                       {QStringLiteral("FORM"), QStringLiteral("CAP")}, {QStringLiteral("DOZ"), QStringLiteral("500MG")},
                       {QStringLiteral("NAME2"), QStringLiteral("Amoxil")}, {QStringLiteral("NAME3"), Persian},
                       {QStringLiteral("SALE1"), 1000}});
        QCOMPARE(hospital::registerCoverage(m_item, Insurer, hospital::OutsideCoverage, QStringLiteral("900")),
                 hospital::RegisterOutcome::Registered);
        // The stay: file 301, case record 120, bed 4.
        test::stays::addPool({QStringLiteral("301")});
        hospital::StayEntry e = test::stays::patient(Family, First, QStringLiteral("120"), Insurer);
        e.bed = QStringLiteral("4");
        e.doctor = Doctor;
        e.ward = Surgery;
        e.operatorName = Me;
        m_stay = hospital::admitStay(e).cod;
        QVERIFY(m_stay > 0);
        // Its sheet, numbered 41, posted today with a note.
        db::exec(QStringLiteral("UPDATE \"AAAAA\" SET \"PRIMAR\" = 40"));
        QCOMPARE(addSheetLine(line(m_item, "2", m_stay)).outcome, AddOutcome::Added);
        SheetPostRequest r = request(m_stay);
        r.date = m_today;
        r.notes = Note;
        QCOMPARE(postHospitalSheet(r).number, qint64(41));
        const qint64 templ = hospital::addPrescriptionTemplate(Template);
        QCOMPARE(hospital::addTemplateLine(templ, QString::number(m_item), QStringLiteral("3")), QString());
    }

    void init() { showHospitalWindow(); }
    void cleanup() { Form38()->hide(); }

    // The admission screen: the list of stays under its filters, the three pickers and the
    // notes of a discharge.
    void admissionGrids()
    {
        press(Qt::Key_F4, Qt::ShiftModifier);
        checkUnderFilters("DBGrid8", {{"MaskEdit23", QStringLiteral(u"کد کامپيوتر"), QString::number(m_stay)},
                                      {"MaskEdit22", QStringLiteral(u"شماره پرونده"), QStringLiteral("120")},
                                      {"MaskEdit21", QStringLiteral(u"نام خانوادگي بيمار"), Family},
                                      {"MaskEdit26", QStringLiteral(u"نام بيمار"), First},
                                      {"MaskEdit20", QStringLiteral(u"نوع بيمه"), Insurer},
                                      {"MaskEdit19", QStringLiteral(u"تاريخ بستري"), QStringLiteral("1403/02/10")},
                                      {"MaskEdit18", QStringLiteral(u"تاريخ ترخيص"), QStringLiteral("-")}});
        click("Button22");
        checkTitled("DBGrid10", {{QStringLiteral(u"نام بيمه"), Insurer}});
        press(Qt::Key_Escape);
        click("Button48");
        checkTitled("DBGrid11", {{QStringLiteral(u"نام بخش"), Surgery}});
        press(Qt::Key_Escape);
        click("Button70");
        checkTitled("DBGrid23", {{QStringLiteral(u"نام پزشک"), Doctor}});
        press(Qt::Key_Return);

        QVERIFY(test::clickAt(grid("DBGrid8"), QPoint(20, 8)));
        press(Qt::Key_Insert);
        press(Qt::Key_Delete, Qt::ControlModifier);
        checkTitled("DBGrid24", {{QStringLiteral(u"نام اپراتور"), Me},
                                 {QStringLiteral(u"تاريخ ثبت"), m_today},
                                 {QStringLiteral(u"ساعت ثبت"), QStringLiteral("10:15:00")},
                                 {QStringLiteral(u"نام بخش"), Surgery},
                                 {QStringLiteral(u"رديف"), QStringLiteral("301")},
                                 {QStringLiteral(u"توضيحات"), Note},
                                 {QStringLiteral(u"محاسبه"), QString()}});
        press(Qt::Key_F9);
        press(Qt::Key_F9);
        press(Qt::Key_F9);
        QVERIFY(!shown("Panel18"));
    }

    // The browser: the sheets under their filters, its two place lists and the
    // dispensed-goods list.
    void browserGrids()
    {
        press(Qt::Key_F5);
        checkUnderFilters("DBGrid3", {{"Edit164", QStringLiteral(u"شماره نسخه"), QStringLiteral("41")},
                                      {"MaskEdit1", QStringLiteral(u"رديف نسخه"), QStringLiteral("1")},
                                      {"Edit15", QStringLiteral(u"شماره پرونده"), QStringLiteral("120")},
                                      {"Edit14", QStringLiteral(u"نام خانوادگي بيمار"), Family},
                                      {"MaskEdit8", QStringLiteral(u"نام بيمار"), First},
                                      {"MaskEdit9", QStringLiteral(u"نام اپراتور"), Me},
                                      {"Edit13", QStringLiteral(u"بخش"), Surgery},
                                      {"MaskEdit41", QStringLiteral(u"تاريخ ثبت"), m_today},
                                      {"MaskEdit39", QStringLiteral(u"تاريخ بستري"), QStringLiteral("1403/02/10")},
                                      {"MaskEdit40", QStringLiteral(u"تاريخ ترخيص"), QStringLiteral("-")}});
        press(Qt::Key_F4);
        checkTitled("DBGrid26", {{QStringLiteral(u"نام بخش"), Surgery}});
        press(Qt::Key_Return);
        press(Qt::Key_F5);
        checkTitled("DBGrid25", {{QStringLiteral(u"اتاق عمل"), Theatre}});
        press(Qt::Key_Return);
        control<QLineEdit>("Edit13")->clear();
        QCOMPARE(focus(), control("Edit13"));

        press(Qt::Key_Insert, Qt::ControlModifier);
        checkTitled("DBGrid18", {{QStringLiteral(u"نام ژنريک کالا"), QStringLiteral("Amoxicillin")},
                                 {QStringLiteral(u"شکل کالا"), QStringLiteral("CAP")},
                                 {QStringLiteral(u"دوز کالا"), QStringLiteral("500MG")},
                                 {QStringLiteral(u"تعداد"), QStringLiteral("2")},
                                 {QStringLiteral(u"انتقال"), QStringLiteral(u"داروخانه")},
                                 {QStringLiteral(u"نام"), First},
                                 {QStringLiteral(u"نام خانوادگي"), Family},
                                 {QStringLiteral(u"شماره پرونده"), QStringLiteral("120")},
                                 {QStringLiteral(u"نام بخش"), Surgery},
                                 {QStringLiteral(u"فايل"), QStringLiteral("301")},
                                 {QStringLiteral(u"نسخه"), QStringLiteral(u"عادي")}});
        press(Qt::Key_F9);
        QVERIFY(!shown("Panel38"));
        press(Qt::Key_F9);
        QVERIFY(!shown("Panel8"));
    }

    // The browser's coverage overlay: the contracted insurers, the item list with its
    // insurer picker, and one insurer's list with its picker.
    void coverageGrids()
    {
        press(Qt::Key_F5);
        press(Qt::Key_Insert);
        press(Qt::Key_Delete, Qt::ControlModifier);
        checkTitled("DBGrid17", {{QStringLiteral(u"نام شرکت هاي بيمه طرف قرارداد"), Insurer}});
        press(Qt::Key_F9);
        press(Qt::Key_F1);
        type(QStringLiteral("Amox"));
        checkTitled("DBGrid14", itemColumns());
        press(Qt::Key_Insert, Qt::ControlModifier);
        checkTitled("DBGrid19", {{QStringLiteral(u"نام شرکت هاي بيمه طرف قرارداد"), Insurer}});
        press(Qt::Key_Return);
        press(Qt::Key_F9);
        press(Qt::Key_F8);
        press(Qt::Key_Insert, Qt::ControlModifier);
        checkTitled("DBGrid21", {{QStringLiteral(u"نام بيمه طرف قرارداد"), Insurer}});
        press(Qt::Key_Return);
        checkTitled("DBGrid20", {{QStringLiteral(u"كدكامپيوتر"), QString::number(m_item)},
                                 {QStringLiteral(u"نام ژنريك كالا"), QStringLiteral("Amoxicillin")},
                                 {QStringLiteral(u"شكل كالا"), QStringLiteral("CAP")},
                                 {QStringLiteral(u"دوزكالا"), QStringLiteral("500MG")},
                                 {QStringLiteral(u"نام تجاري كالا"), QStringLiteral("Amoxil")},
                                 {QStringLiteral(u"نام فارسي كالا"), Persian},
                                 {QStringLiteral(u"تعهدات وخارج ازتعهدات"), QStringLiteral("KH")},
                                 {QStringLiteral(u"قيمت"), QStringLiteral("900")}});
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_F9);
        QVERIFY(!shown("Panel8"));
    }

    // A posted sheet opened for its edit: its lines and the quantity panel's list.
    void sheetLineGrids()
    {
        press(Qt::Key_F5);
        QVERIFY(test::clickAt(grid("DBGrid3"), QPoint(20, 8)));
        press(Qt::Key_F7);
        QVERIFY(!shown("Panel8"));
        checkTitled("DBGrid2", {{QStringLiteral(u"رديف"), QStringLiteral("1")},
                                {QStringLiteral(u"نام ژنريک کالا"), QStringLiteral("Amoxicillin")},
                                {QStringLiteral(u"شکل کالا"), QStringLiteral("CAP")},
                                {QStringLiteral(u"دوزکالا"), QStringLiteral("500MG")},
                                {QStringLiteral(u"تعداد"), QStringLiteral("2")},
                                {QStringLiteral(u"بهاءفروش واحد"), QStringLiteral("1000")},
                                {QStringLiteral(u"بهاءفروش کل"), QStringLiteral("2000")},
                                {QStringLiteral(u"خارج از تعهد"), QStringLiteral("K")},
                                {QStringLiteral(u"اختلاف قيمت"), QStringLiteral("-")}});
        click("Button116");
        checkTitled("DBGrid28", {{QStringLiteral(u"نام کالا"), QStringLiteral("Amoxicillin")}});
        press(Qt::Key_F9); // the quantity panel
        press(Qt::Key_F9); // the edit, back to the browser
        press(Qt::Key_F9);
        QVERIFY(!shown("Panel8"));
    }

    // A new sheet: the place pickers, the patient strip, the item list and the templates.
    void newSheetGrids()
    {
        press(Qt::Key_F3, Qt::ShiftModifier);
        checkTitled("DBGrid6", {{QStringLiteral(u"نام بخش"), Surgery}});
        press(Qt::Key_Return);
        checkTitled("DBGrid7", {{QStringLiteral(u"شماره فايل"), QStringLiteral("301")},
                                {QStringLiteral(u"تاريخ بستري"), QStringLiteral("1403/02/10")},
                                {QStringLiteral(u"نام بيمار"), First},
                                {QStringLiteral(u"نام خانوادگي بيمار"), Family},
                                {QStringLiteral(u"شماره پرونده"), QStringLiteral("120")}});
        press(Qt::Key_Return);
        press(Qt::Key_Return); // the optional code, empty: on to the trade name
        type(QStringLiteral("Amox"));
        checkTitled("DBGrid1", itemColumns());
        press(Qt::Key_F6);
        checkTitled("DBGrid4", {{QStringLiteral(u"نام نسخه"), Template}});
        checkTitled("DBGrid27", {{QStringLiteral(u"کدکامپيوتر"), QString::number(m_item)},
                                 {QStringLiteral(u"تعداد"), QStringLiteral("3")}});
        press(Qt::Key_F9); // the templates
        press(Qt::Key_F2, Qt::ShiftModifier);
        checkTitled("DBGrid13", {{QStringLiteral(u"نام اتاق عمل"), Theatre}});
        press(Qt::Key_Return);
        press(Qt::Key_F1, Qt::ShiftModifier);
        checkTitled("DBGrid16", {{QStringLiteral(u"کالاي مصرفي بخش"), Store}});
        press(Qt::Key_Return);
        press(Qt::Key_F9); // the sheet abandoned
    }

    // Each item-name search box searches the name the list shows under the same heading:
    // the catalogue's generic name (NAME1) under "نام ژنريک کالا", its trade name (NAME2)
    // under "نام تجاري کالا".
    void itemNameBoxesSearchTheirHeadingsNames()
    {
        press(Qt::Key_F3, Qt::ShiftModifier);
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        const auto boxUnder = [&](const QString &heading) -> QLineEdit * {
            for (auto *label : Form38()->findChildren<QLabel *>())
                if (label->text() == heading && label->objectName().startsWith(QLatin1String("Label"))
                    && label->isVisible())
                    return control<QLineEdit>(qPrintable(label->objectName().replace(QLatin1String("Label"), QLatin1String("Edit"))));
            return nullptr;
        };
        struct Case {
            QString heading, typed;
            int found;
        };
        const Case cases[] = {{QStringLiteral(u"نام تجاري کالا"), QStringLiteral("Amoxil"), 1},
                              {QStringLiteral(u"نام تجاري کالا"), QStringLiteral("Amoxic"), 0},
                              {QStringLiteral(u"نام ژنريک کالا"), QStringLiteral("Amoxic"), 1},
                              {QStringLiteral(u"نام ژنريک کالا"), QStringLiteral("Amoxil"), 0}};
        for (const Case &c : cases) {
            QLineEdit *box = boxUnder(c.heading);
            QVERIFY2(box, qPrintable(c.heading));
            QTest::mouseClick(box, Qt::LeftButton);
            box->selectAll();
            type(c.typed);
            QTRY_COMPARE_WITH_TIMEOUT(grid("DBGrid1")->model()->rowCount(), c.found, 3000);
            if (c.found) {
                // The name found stands under the heading it was typed under.
                QTableView *list = grid("DBGrid1");
                int column = -1;
                for (int i = 0; i < list->model()->columnCount(); ++i)
                    if (list->model()->headerData(i, Qt::Horizontal).toString().trimmed() == c.heading)
                        column = i;
                QVERIFY2(column >= 0, qPrintable(c.heading));
                QVERIFY(cell(list, 0, column).startsWith(c.typed));
            }
            box->selectAll();
            press(Qt::Key_Delete);
        }
        press(Qt::Key_F9); // the sheet abandoned
    }

    // The settings panel's three lists, behind the management code.
    void settingsGrids()
    {
        // From the ward button, where the admission screen leaves the keyboard, "#".
        press(Qt::Key_F4, Qt::ShiftModifier);
        press(Qt::Key_F9);
        QCOMPARE(focus(), control("Button33"));
        press(Qt::Key_NumberSign, Qt::ShiftModifier);
        type(QStringLiteral("1234"));
        press(Qt::Key_Return);
        press(Qt::Key_Tab);
        QCOMPARE(focus(), control("Button43"));
        press(Qt::Key_Space);
        checkTitled("DBGrid9", {{QStringLiteral(u"نام بخش"), Surgery}});
        checkTitled("DBGrid12", {{QStringLiteral(u"نام اتاق عمل"), Theatre}});
        checkTitled("DBGrid15", {{QStringLiteral(u"کالاي مصرفي بخش"), Store}});
        press(Qt::Key_F9);
        QVERIFY(!shown("Panel22"));
    }
};

TARVAN_TEST(HospitalGridHeadingsTest)

} // namespace grid_headings_test
} // namespace

#include "grid_headings_test.moc"
