// SPDX-License-Identifier: GPL-3.0-or-later
// The prescription-names panel, the yearly chart and the dispensed-goods list of the shown
// hospital window, by real keys and clicks: templates and their lines added and refused,
// a template applied with its multiplier, merges, the ceiling and a missing item; the chart
// drawn twice, printed and left; the goods list filtered, coloured and opened again empty.
#include "db/database.h"
#include "hospital/sales_chart.h"
#include "hospital/name_lists.h"
#include "hospital/sheet_posting.h"
#include "hospital/sheet_templates.h"
#include "hospital/windows/hospital_window.h"
#include "hospital/windows/sheet_messages.h"
#include "screen_driver.h"
#include "sheet_fixture.h"
#include "test_registry.h"
#include "window_driver.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace templates_window_test {

using namespace tarvan;
using namespace tarvan::test::sheets;

// The operator's working lines as "code:quantity" in line order.
QStringList working()
{
    QStringList out;
    for (const SheetLine &l : sheetLines(Me))
        out << QStringLiteral("%1:%2").arg(l.item).arg(l.quantity.toDisplayString());
    return out;
}

class HospitalTemplatesWindowTest : public test::HospitalWindowDriver
{
    Q_OBJECT

    qint64 m_stay = 0;
    qint64 m_a = 0;
    qint64 m_b = 0;

    QTableWidget *grid(const char *name) { return control<QTableWidget>(name); }
    void clickCell(QTableWidget *g, int row, int column)
    {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, column)).center());
        test::settle();
    }
    void fill(const char *box, const QString &t)
    {
        QVERIFY(test::clickAt(control(box)));
        press(Qt::Key_A, Qt::ControlModifier);
        type(t);
    }
    // Shift+F3, the ward by Enter, the patient by bed 4.
    void startSheet()
    {
        press(Qt::Key_F3, Qt::ShiftModifier);
        press(Qt::Key_Return);
        type(QStringLiteral("4"));
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("Edit7"));
    }
    // F6, the multiplier typed, Enter to the templates, the template's row clicked, then
    // Enter applies it.
    void apply(int templateRow, const QString &multiplier)
    {
        press(Qt::Key_F6);
        QVERIFY(shown("Panel59"));
        QCOMPARE(text("Edit180"), QStringLiteral("1"));
        QCOMPARE(focus(), control("Edit180"));
        press(Qt::Key_A, Qt::ControlModifier);
        type(multiplier);
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("DBGrid4"));
        clickCell(grid("DBGrid4"), templateRow, 0);
        press(Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        startSession(QTime(10, 15, 0));
        hospital::addName(hospital::NameList::Wards, Ward);
        m_stay = openStay();
        m_a = item(QStringLiteral("Alpha"), {{"SALE1", 1000}, {"MASRAF", 10}});
        m_b = item(QStringLiteral("Beta"), {{"SALE1", 500}});
    }

    void init() { showHospitalWindow(); }

    void cleanup()
    {
        if (!control("Panel59")->isHidden())
            control<QPushButton>("Button109")->click();
        if (!control("Panel15")->isHidden())
            control<QPushButton>("Button20")->click();
        if (!control("Panel38")->isHidden())
            control<QPushButton>("Button54")->click();
        if (!control("Panel8")->isHidden())
            control<QPushButton>("Button10")->click();
        if (!control("Button2")->isHidden())
            test::clickAt(control("Button2"));
        Form38()->hide();
    }

    void templates()
    {
        startSheet();
        // An earlier line of Alpha that the template merges into.
        QVERIFY(test::clickAt(control("Edit2")));
        type(QStringLiteral("Alpha"));
        press(Qt::Key_Return);
        type(QStringLiteral("2"));
        press(Qt::Key_Return);
        QCOMPARE(working(), (QStringList{QStringLiteral("%1:2").arg(m_a)}));

        press(Qt::Key_F6);
        QVERIFY(shown("Panel59"));
        // A new template becomes the current row.
        fill("Edit282", QStringLiteral("Old"));
        QVERIFY(test::clickAt(control("Button107")));
        fill("Edit282", QStringLiteral(u"آنژيو"));
        QVERIFY(test::clickAt(control("Button107")));
        QCOMPARE(grid("DBGrid4")->rowCount(), 2);
        QCOMPARE(grid("DBGrid4")->currentRow(), 1);
        QVERIFY(text("Edit282").isEmpty());
        // Its lines: a code with a letter and a quantity that is no number are refused.
        fill("Edit283", QStringLiteral("12a"));
        fill("Edit284", QStringLiteral("3"));
        QVERIFY(test::clickAt(control("Button108")));
        QCOMPARE(m_told.takeLast(), hospital::template_texts::CodeNotANumber);
        fill("Edit283", QString::number(m_a));
        fill("Edit284", QStringLiteral("3x"));
        QVERIFY(test::clickAt(control("Button108")));
        QCOMPARE(m_told.takeLast(), hospital::template_texts::QuantityNotANumber);
        QCOMPARE(grid("DBGrid27")->rowCount(), 0);
        fill("Edit284", QStringLiteral("3"));
        QVERIFY(test::clickAt(control("Button108")));
        fill("Edit283", QString::number(m_b));
        fill("Edit284", QStringLiteral("5"));
        QVERIFY(test::clickAt(control("Button108")));
        QCOMPARE(grid("DBGrid27")->rowCount(), 2);
        QVERIFY(text("Edit283").isEmpty());
        QCOMPARE(count("ACT2"), 2);
        QVERIFY(test::clickAt(control("Button109")));
        QVERIFY(!shown("Panel59"));

        // A multiplier that is no number enters nothing.
        apply(1, QStringLiteral("x"));
        QCOMPARE(m_told.takeLast(), hospital::template_texts::MultiplierNotANumber);
        QVERIFY(shown("Panel59"));
        QCOMPARE(working().size(), 1);
        QVERIFY(test::clickAt(control("Button109")));

        // 0.5: Alpha 3 gives 1.5, to 2, merged with the 2 on the sheet; Beta 5 gives 2.5, to 2.
        // The lines grid on its second line still enters every line once, from the first.
        press(Qt::Key_F6);
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("0.5"));
        press(Qt::Key_Return);
        clickCell(grid("DBGrid4"), 1, 0);
        clickCell(grid("DBGrid27"), 1, 0);
        QCOMPARE(grid("DBGrid27")->currentRow(), 1);
        clickCell(grid("DBGrid4"), 1, 0);
        QCOMPARE(focus(), control("DBGrid4"));
        press(Qt::Key_Return);
        QVERIFY(!shown("Panel59"));
        QCOMPARE(working(), (QStringList{QStringLiteral("%1:4").arg(m_a), QStringLiteral("%1:2").arg(m_b)}));
        QCOMPARE(control<QAbstractItemView>("DBGrid2")->model()->rowCount(), 2);
        QCOMPARE(text("Edit68"), QStringLiteral("5000"));

        // With automatic add off every line is entered all the same.
        control<QCheckBox>("CheckBox4")->setChecked(false);
        apply(1, QStringLiteral("1"));
        QCOMPARE(working(), (QStringList{QStringLiteral("%1:7").arg(m_a), QStringLiteral("%1:7").arg(m_b)}));
        control<QCheckBox>("CheckBox4")->setChecked(true);

        // Alpha 7 + 6 passes its ceiling of 10: the warning, and the old line stays.
        apply(1, QStringLiteral("2"));
        TForm61 *warning = Form61();
        QTRY_VERIFY(warning->isVisible());
        QCOMPARE(warning->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), QStringLiteral("13"));
        test::clickAt(warning->findChild<QPushButton *>(QStringLiteral("BitBtn1")));
        QTRY_VERIFY(!warning->isVisible());
        QCOMPARE(working(), (QStringList{QStringLiteral("%1:7").arg(m_a), QStringLiteral("%1:7").arg(m_b)}));

        // A code missing from the item master stops at its line, the lines before entered.
        const qint64 missing = hospital::addPrescriptionTemplate(QStringLiteral("Missing"));
        hospital::addTemplateLine(missing, QString::number(m_b), QStringLiteral("1"));
        hospital::addTemplateLine(missing, QStringLiteral("999999"), QStringLiteral("1"));
        hospital::addTemplateLine(missing, QString::number(m_a), QStringLiteral("1"));
        apply(2, QStringLiteral("1"));
        QCOMPARE(working(), (QStringList{QStringLiteral("%1:7").arg(m_a), QStringLiteral("%1:8").arg(m_b)}));
        QCOMPARE(focus(), control("Edit7"));

        // Deleting a template deletes its lines, at once.
        press(Qt::Key_F6);
        clickCell(grid("DBGrid4"), 2, 0);
        QCOMPARE(grid("DBGrid27")->rowCount(), 3);
        QVERIFY(test::clickAt(control("Edit282")));
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(focus(), control("Button111"));
        press(Qt::Key_Space);
        QCOMPARE(grid("DBGrid4")->rowCount(), 2);
        QCOMPARE(count("ACT2"), 2);
        // "بازگشت" hides it.
        QVERIFY(test::clickAt(control("Button109")));
        QVERIFY(!shown("Panel59"));
    }

    void chartAndGoods()
    {
        // Two sheets of this year, one of them a return, and a line of a discharged stay.
        const QString today = Session::instance().persianDate();
        for (const QString &kind : {QString(), QStringLiteral(u"مرجوعي")}) {
            NewSheetLine l = line(m_b, "2", m_stay);
            if (!kind.isEmpty()) {
                l.lineKind = kind;
                l.quantity = qty("1");
            }
            QVERIFY(addSheetLine(l).outcome == AddOutcome::Added);
            SheetPostRequest r = request(m_stay);
            r.date = today;
            r.lineKind = kind;
            QVERIFY(postHospitalSheet(r).outcome == PostOutcome::Posted);
        }
        db::exec(QStringLiteral("INSERT INTO \"AA22\" (\"NUMFA\", \"RADEF\", \"NAME1\", \"STAR\") VALUES (99, 1, 'Gone', '-')"));
        db::exec(QStringLiteral("INSERT INTO \"ANMAH\" (\"MAH\", \"JAMTOT\", \"OPRATO\") VALUES ('01', '5', 'Other Op')"));

        press(Qt::Key_F5);
        QVERIFY(shown("Panel8"));
        press(Qt::Key_F10);
        QVERIFY(shown("Panel15"));
        QCOMPARE(focus(), control("Button20"));
        const auto mine = [] {
            return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"ANMAH\" WHERE \"OPRATO\" = ?"), {Me}).toLongLong();
        };
        QCOMPARE(mine(), 12);
        // Twelve bars in month order, named under the axis by their months, each marked with its
        // total in black; the title names the year drawn.
        QChart *chart = control<QChartView>("DBChart1")->chart();
        auto *series = qobject_cast<QBarSeries *>(chart->series().value(0));
        QVERIFY(series && series->isLabelsVisible());
        QBarSet *bars = series->barSets().value(0);
        const int month = today.mid(5, 2).toInt() - 1;
        QCOMPARE(bars->count(), 12);
        QCOMPARE(bars->at(month), 2000.0);
        QCOMPARE(bars->labelColor(), QColor(Qt::black));
        const QStringList months = qobject_cast<QBarCategoryAxis *>(chart->axes(Qt::Horizontal).value(0))->categories();
        QCOMPARE(months.first(), QStringLiteral(u"فروردين"));
        QCOMPARE(months.at(month), hospital::chartMonthName(today.mid(5, 2)));
        QCOMPARE(months.last(), QStringLiteral(u"اسفند"));
        QCOMPARE(chart->title(), QStringLiteral(u"نمودارمبلغ ماهيانه از نسخه هاي بيمارستاني سال ") + today.left(4));
        press(Qt::Key_F10);
        QCOMPARE(mine(), 12);
        // The return sheet stays out: this month holds the ordinary sheet's 2000.
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"JAMTOT\" FROM \"ANMAH\" WHERE \"OPRATO\" = ? AND \"MAH\" = ?"),
                            {Me, today.mid(5, 2)})
                     .toString(),
                 QStringLiteral("2000"));

        // F2 without a printer: a landscape PDF whose path the user is told.
        m_told.clear();
        press(Qt::Key_F2);
        QCOMPARE(m_told.size(), 1);
        const QRegularExpressionMatch path = QRegularExpression(QStringLiteral("(/\\S+\\.pdf)")).match(m_told.first());
        QVERIFY(path.hasMatch());
        QFile pdf(path.captured(1));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch box =
            QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(QString::fromLatin1(pdf.readAll()));
        QVERIFY(box.hasMatch());
        QVERIFY(box.captured(1).toDouble() > box.captured(2).toDouble());
        pdf.close();
        pdf.remove();

        press(Qt::Key_F9);
        QVERIFY(!shown("Panel15"));
        QCOMPARE(mine(), 0);
        QCOMPARE(count("ANMAH"), 1);
        QCOMPARE(focus(), control("Button10"));

        // The goods list: both posted lines, the return in its colour, the discharged one left out.
        press(Qt::Key_Insert, Qt::ControlModifier);
        QVERIFY(shown("Panel38"));
        QCOMPARE(focus(), control("Edit94"));
        QTableWidget *goods = grid("DBGrid18");
        QCOMPARE(goods->rowCount(), 2);
        int returns = 0;
        for (int r = 0; r < goods->rowCount(); ++r)
            if (goods->item(r, 10)->text() == QStringLiteral(u"مرجوعي")) {
                ++returns;
                QCOMPARE(goods->item(r, 0)->foreground().color(), QColor(176, 19, 74));
            }
        QCOMPARE(returns, 1);
        type(QStringLiteral("Be"));
        QCOMPARE(goods->rowCount(), 2);
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("Edit93"));
        type(QStringLiteral("CAP"));
        QCOMPARE(goods->rowCount(), 0);
        press(Qt::Key_Escape);
        QCOMPARE(focus(), control("Button54"));
        press(Qt::Key_F9);
        QVERIFY(!shown("Panel38"));
        press(Qt::Key_Insert, Qt::ControlModifier);
        QVERIFY(text("Edit94").isEmpty());
        QVERIFY(text("Edit93").isEmpty());
        QCOMPARE(goods->rowCount(), 2);
    }
};

TARVAN_TEST(HospitalTemplatesWindowTest)

} // namespace templates_window_test
} // namespace

#include "templates_window_test.moc"
