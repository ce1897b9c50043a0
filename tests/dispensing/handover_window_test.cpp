// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_fixture.h"
#include "db/database.h"
#include "db_fixture.h"
#include "insurers/coverage_decision.h"
#include "insurers/hand_over_rows.h"
#include "dispensing/token_clock.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/links/eprescription_log_window.h"
#include "dispensing/windows/saving/handover_part.h"
#include "dispensing/windows/header/prescriber_part.h"
#include "dispensing/windows/saving/prescription_saving.h"
#include "dispensing/windows/lines/working_line_edits.h"
#include "shell/messages.h"
#include "test_registry.h"
#include "window_steps.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>
#include <QVBoxLayout>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace handover_window_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using namespace tarvan::dispensing::coverage_texts;
using tarvan::test::DbFixture;

const QString Operator = QStringLiteral("SMITH JOHN");
const QString HealthPlan = QStringLiteral(u"خدمات درماني-سايراقشار");
const QString MismatchTitle = QStringLiteral(u"داروهاي زير را حذف کنيد و دوباره ثبت کنيد");

void addHandOver(const QString &item, const QString &generic, int approved, const QString &prescribed, int price,
                 const QString &coverage, const QString &instructions = {}, const QString &op = Operator)
{
    db::exec(QStringLiteral("INSERT INTO \"PADRES\" (\"ADRES1\", \"ADRES2\", \"ADRES3\", \"ADRES4\", \"ADRES5\", \"ADRES6\", "
                            "\"ADRES7\", \"ADRES8\", \"ADRES9\", \"ADRES10\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'note')"),
             {item, QStringLiteral("name ") + item, generic, approved, price, op, coverage, instructions, prescribed});
}

qint64 addLine(qint64 item, const QString &name, const QString &quantity, int radef)
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"C\" (\"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE1\", \"SALTOT\", \"AKHTEL\", "
                       "\"SAHMSA\", \"SAHMBE\", \"SATOTM\", \"OPRATO\") VALUES (?, ?, ?, ?, 100, 1000, 0, 600, 400, 0, ?)"),
        QStringLiteral("PRIMAR"), {radef, item, name, quantity, Operator});
}

// The hand-over panel, the prescriber panel, the eligibility panel, the token clock, the
// day row number and the log viewer, driven through the window's controls.
class HandOverWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<TForm29> m_window;
    QStringList m_told;

    TForm29 *w() const { return m_window.get(); }
    template<typename T = QWidget>
    T *ctl(const char *name) const
    {
        T *c = w()->findChild<T *>(QLatin1String(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    QLineEdit *box(const char *name) const { return ctl<QLineEdit>(name); }
    HandOverPart *handOver() const { return w()->part<HandOverPart>(); }
    PrescriberPart *prescriber() const { return w()->part<PrescriberPart>(); }

    void open(test::Engine engine = test::Engine::SQLite, const QString &plan = HealthPlan)
    {
        m_window.reset();
        m_db.reset();
        m_db = std::make_unique<DbFixture>(engine);
        test::addPlan({.name = plan, .quickCode = 11, .organisationShare = 70, .insuredShare = 30,
                       .feePayer = test::organisationPays()});
        m_window = std::make_unique<TForm29>();
        for (const char *panel : {"Panel1", "Panel3", "Panel4", "Panel18", "Panel19", "Panel20"})
            ctl(panel)->setEnabled(true);
        box("Edit47")->setText(plan);
        w()->show();
        w()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w()));
        box("Edit8")->setText(Operator);
        m_told.clear();
    }

    void clickRow(QTableView *grid, int row, int column = 1)
    {
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

private slots:
    void initTestCase() { test::recordMessages(m_told); }

    void cleanup()
    {
        Form153()->hide();
        m_window.reset();
        m_db.reset();
    }

    // Rows as a table, taken by a click (generic code) and by "انتخاب" (pharmacy code).
    void takingRows()
    {
        open();
        const qint64 item = test::insertItem(QStringLiteral("AMOX"), QStringLiteral("CAP"), QStringLiteral("500"), 1500);
        test::setItem(item, QStringLiteral("\"COD5\" = '12345'"));
        const QString code = QString::number(item);
        addHandOver(code, QStringLiteral("12345"), 0, QStringLiteral("2"), 0, QStringLiteral("0"));
        addHandOver(code, QStringLiteral("12345"), 0, QStringLiteral("2"), 900, QStringLiteral("1"));
        addHandOver(QStringLiteral("77"), QStringLiteral("77777"), 3, QStringLiteral("3"), 800, QStringLiteral("2"));
        addHandOver(QStringLiteral("78"), QStringLiteral("78888"), 1, QStringLiteral("1"), 800, QStringLiteral("0"), {},
                    QStringLiteral("SMITH JOHNNY"));
        handOver()->showHandOver();
        auto *grid = ctl<QTableView>("DBGrid27");
        QCOMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral(u"5رقمي"));
        QVERIFY(grid->isColumnHidden(0));
        // Excluded rows in red, all on the pale background.
        const auto colour = [grid](int row, int role) { return grid->model()->index(row, 3).data(role).value<QBrush>().color(); };
        QCOMPARE(colour(0, Qt::ForegroundRole), QColor(Qt::black));
        QCOMPARE(colour(1, Qt::ForegroundRole), QColor(Qt::red));
        QCOMPARE(colour(2, Qt::ForegroundRole), QColor(Qt::red));
        QCOMPARE(colour(0, Qt::BackgroundRole), QColor(0xE6, 0xFF, 0xFF));

        // A click on a row with nothing approved and price 0: the prescribed count, the
        // price the search found.
        clickRow(grid, 0);
        QCOMPARE(box("Edit7")->text(), QStringLiteral("12345"));
        QCOMPARE(box("MaskEdit3")->text(), QStringLiteral("2"));
        QCOMPARE(ctl<QLabel>("DBText7")->text(), QStringLiteral("name ") + code);
        QCOMPARE(ctl<QLabel>("DBText8")->text(), QStringLiteral("note"));
        const QString searched = box("DBEdit64")->text();
        QVERIFY(searched != QLatin1String("0"));
        QCOMPARE(QApplication::focusWidget(), box("Edit7"));
        // "انتخاب" on the same row: the pharmacy code, the approved 0 and the price 0.
        QTest::mouseClick(ctl<QPushButton>("Button144"), Qt::LeftButton);
        QCOMPARE(box("Edit1")->text(), code);
        QCOMPARE(box("MaskEdit3")->text(), QStringLiteral("0"));
        QCOMPARE(box("DBEdit64")->text(), QStringLiteral("0"));
        // A row with a price: its price, as a price of this line only.
        clickRow(grid, 1);
        QCOMPARE(box("DBEdit64")->text(), QStringLiteral("900"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"SALE1\" FROM \"D\" WHERE \"COD1\" = ?"), {item}).toLongLong(), 1500);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"APRIN2\"")).toInt(), 0);
        // Flag "2" cannot be taken, by click or by "انتخاب".
        box("Edit7")->setText(QStringLiteral("x"));
        box("Edit1")->setText(QStringLiteral("y"));
        clickRow(grid, 2);
        QTest::mouseClick(ctl<QPushButton>("Button144"), Qt::LeftButton);
        QCOMPARE(box("Edit7")->text(), QStringLiteral("x"));
        QCOMPARE(box("Edit1")->text(), QStringLiteral("y"));
    }

    // The health insurer hands its lines over with item code 0: the list shows the item the
    // catalogue holds under the generic code, "انتخاب" takes it and Enter enters it. A drug
    // the insurer covered but the pharmacy's health-services list does not price is sold
    // non-insured, and the dispenser is told why; once the list prices it, the line is insured.
    void handedGenericCodeTakenByChoose_data() { test::addEngineRows(); }
    void handedGenericCodeTakenByChoose()
    {
        open(test::engineFromData());
        const qint64 item = test::insertItem(QStringLiteral("ACETAMINOPHEN"), QStringLiteral("TAB"), QStringLiteral("325"), 1500);
        test::setItem(item, QStringLiteral("\"COD5\" = '10234'"));
        addHandOver(QStringLiteral("0"), QStringLiteral("10234"), 20, QStringLiteral("20"), 1500, QStringLiteral("0"));
        addHandOver(QStringLiteral("0"), QStringLiteral("20481"), 1, QStringLiteral("1"), 900, QStringLiteral("0"));
        box("Edit381")->setText(QStringLiteral("K"));
        handOver()->showHandOver();
        auto *grid = ctl<QTableView>("DBGrid27");
        QCOMPARE(grid->model()->index(0, 2).data().toString(), QString::number(item));
        QCOMPARE(grid->model()->index(1, 2).data().toString(), QStringLiteral("0"));

        const auto chooseFirstAndEnter = [&] {
            m_told.clear();
            clickRow(grid, 0);
            QTest::mouseClick(ctl<QPushButton>("Button144"), Qt::LeftButton);
            QCOMPARE(box("Edit1")->text(), QString::number(item));
            QCOMPARE(box("MaskEdit3")->text(), QStringLiteral("20"));
            QCOMPARE(QApplication::focusWidget(), box("Edit1"));
            QTest::keyClick(box("Edit1"), Qt::Key_Return);
            QTRY_COMPARE(QApplication::focusWidget(), box("MaskEdit3"));
        };
        chooseFirstAndEnter();
        QCOMPARE(m_told, QStringList{insurers::notOnInsurerListText(QStringLiteral("ACETAMINOPHEN"), QStringLiteral("10234"))});
        QCOMPARE(box("Edit66")->text(), NonInsured);

        // With the list's price the same row goes insured, without a word.
        db::exec(QStringLiteral("INSERT INTO \"AA\" (\"NAME3\", \"SALTOT\", \"FORM\", \"DR1\") VALUES ('10234', 1500, '-', '70')"));
        chooseFirstAndEnter();
        QCOMPARE(m_told, QStringList());
        QVERIFY(box("Edit66")->text() != NonInsured);
        QTest::keyClick(box("MaskEdit3"), Qt::Key_Return);
        const auto organisationShare = [] {
            return db::scalar(QStringLiteral("SELECT \"SAHMSA\" FROM \"C\" WHERE \"OPRATO\" = ?"), {Operator}).toString();
        };
        QTRY_COMPARE(organisationShare(), QStringLiteral("21000"));
        QCOMPARE(m_told, QStringList());

        // The row no item carries says so, and puts no 0 into the item code box.
        box("Edit1")->clear();
        m_told.clear();
        clickRow(grid, 1);
        m_told.clear();
        QTest::mouseClick(ctl<QPushButton>("Button144"), Qt::LeftButton);
        QCOMPARE(m_told.size(), 1);
        QVERIFY(m_told.first().contains(QStringLiteral("20481")));
        QCOMPARE(box("Edit1")->text(), QString());
    }

    // A handed drug the health-services list does not price is sold non-insured: its line
    // keeps the stored coverage and, pointed at, says why; the line the list prices says
    // nothing, and neither does any line under a plan the list does not price.
    void lineOffServicesListSaysWhy_data() { test::addEngineRows(); }
    void lineOffServicesListSaysWhy()
    {
        open(test::engineFromData());
        const qint64 off = test::insertItem(QStringLiteral("ACETAMINOPHEN"), QStringLiteral("TAB"), QStringLiteral("325"), 1500);
        test::setItem(off, QStringLiteral("\"COD5\" = '10234'"));
        const qint64 on = test::insertItem(QStringLiteral("IBUPROFEN"), QStringLiteral("TAB"), QStringLiteral("400"), 2000);
        test::setItem(on, QStringLiteral("\"COD5\" = '20481'"));
        // A row of the off-list drug's code without a price does not price it.
        db::exec(QStringLiteral("INSERT INTO \"AA\" (\"NAME3\", \"SALTOT\", \"FORM\", \"DR1\") VALUES ('10234', 0, '-', '70')"));
        db::exec(QStringLiteral("INSERT INTO \"AA\" (\"NAME3\", \"SALTOT\", \"FORM\", \"DR1\") VALUES ('20481', 2000, '-', '70')"));
        addHandOver(QStringLiteral("0"), QStringLiteral("10234"), 20, QStringLiteral("20"), 1500, QStringLiteral("0"));
        addHandOver(QStringLiteral("0"), QStringLiteral("20481"), 10, QStringLiteral("10"), 2000, QStringLiteral("0"));
        box("Edit381")->setText(QStringLiteral("K"));
        handOver()->showHandOver();
        auto *handed = ctl<QTableView>("DBGrid27");
        auto *lines = ctl<QTableView>("DBGrid2");
        for (int row = 0; row < 2; ++row) {
            clickRow(handed, row);
            QTest::mouseClick(ctl<QPushButton>("Button144"), Qt::LeftButton);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_COMPARE(QApplication::focusWidget(), box("MaskEdit3"));
            QTest::keyClick(box("MaskEdit3"), Qt::Key_Return);
            QTRY_COMPARE(lines->model()->rowCount(), row + 1);
        }
        const auto stored = [](qint64 item) {
            return db::scalar(QStringLiteral("SELECT \"ARTICL\" FROM \"C\" WHERE \"COD1\" = ?"), {item}).toString();
        };
        QCOMPARE(stored(off), NonInsured);
        QVERIFY(stored(on) != NonInsured);
        const QModelIndex offCoverage = lines->model()->index(0, WorkingLinesModel::Articl);
        QCOMPARE(offCoverage.data().toString(), NonInsured);

        // The pointer resting on a line shows what that line says.
        const auto tipOver = [&](int row) {
            QToolTip::hideText();
            QElapsedTimer waited;
            waited.start();
            while (QToolTip::isVisible() && waited.elapsed() < 2000)
                QTest::qWait(50);
            const QRect cell = lines->visualRect(lines->model()->index(row, WorkingLinesModel::Name1));
            QTest::mouseMove(lines->viewport(), cell.center() + QPoint(1, 0));
            QTest::mouseMove(lines->viewport(), cell.center());
            waited.restart();
            while (!QToolTip::isVisible() && waited.elapsed() < 2000)
                QTest::qWait(50);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(tipOver(1), QString());
        QCOMPARE(tipOver(0), NotOnServicesList);
        QToolTip::hideText();

        box("Edit47")->setText(QStringLiteral("OTC"));
        QVERIFY(!offCoverage.data(Qt::ToolTipRole).isValid());
    }

    void panelButtonsAndLabels()
    {
        open();
        ctl<QLabel>("Label286")->setText(QStringLiteral("0013542419"));
        ctl<QLabel>("Label288")->setText(QStringLiteral("12345"));
        handOver()->showHandOver();
        auto *side = qobject_cast<QVBoxLayout *>(ctl("sideArea")->layout());
        auto *panel = ctl("Panel73");
        const int first = side->indexOf(panel);
        QTest::mouseClick(ctl<QPushButton>("Button146"), Qt::LeftButton);
        QCOMPARE(box("Edit370")->text(), QStringLiteral("2"));
        QCOMPARE(side->indexOf(panel), 0);
        QVERIFY(first != 0);
        QTest::mouseClick(ctl<QPushButton>("Button146"), Qt::LeftButton);
        QCOMPARE(box("Edit370")->text(), QStringLiteral("1"));
        QCOMPARE(side->indexOf(panel), first);

        QTest::mouseClick(ctl("Label286"), Qt::LeftButton);
        QCOMPARE(box("MaskEdit18")->text(), QStringLiteral("0013542419"));
        QTest::mouseClick(ctl("Label288"), Qt::LeftButton);
        QCOMPARE(box("MaskEdit20")->text(), QStringLiteral("12345"));

        QTest::mouseClick(ctl<QPushButton>("Button143"), Qt::LeftButton);
        QVERIFY(panel->isHidden());
    }

    void instructions_data() { test::addEngineRows(); }
    void instructions()
    {
        open(test::engineFromData());
        const QString text = QString(80, QChar(u'د'));
        addHandOver(QStringLiteral("5"), QStringLiteral("55555"), 1, QStringLiteral("1"), 0, QStringLiteral("0"), text);
        handOver()->showHandOver();
        // Without a working line nothing happens.
        QTest::mouseClick(ctl<QPushButton>("Button149"), Qt::LeftButton);
        QVERIFY(m_told.isEmpty());
        const qint64 first = addLine(5, QStringLiteral("five"), QStringLiteral("1"), 1);
        const qint64 second = addLine(6, QStringLiteral("six"), QStringLiteral("1"), 2);
        auto *lines = w()->part<WorkingLineEdits>();
        lines->reloadLines();
        auto *grid = ctl<QTableView>("DBGrid2");
        clickRow(grid, 0);
        QCOMPARE(lines->currentLine(), std::optional<qint64>(first));
        QTest::mouseClick(ctl<QPushButton>("Button149"), Qt::LeftButton);
        QVERIFY(m_told.isEmpty());
        const auto form1 = [](qint64 line) {
            return db::scalar(QStringLiteral("SELECT \"FORM1\" FROM \"C\" WHERE \"PRIMAR\" = ?"), {line}).toString();
        };
        QCOMPARE(form1(first), text.left(50));
        QVERIFY(form1(second) != text.left(50));
    }

    // The check from the panel's button: the message, the totals strip and all rows shown.
    void paperCheckButton()
    {
        open();
        addHandOver(QStringLiteral("2"), QStringLiteral("20000"), 3, QStringLiteral("3"), 0, QStringLiteral("0"));
        addHandOver(QStringLiteral("3"), QStringLiteral("30000"), 2, QStringLiteral("2"), 0, QStringLiteral("0"));
        addHandOver(QStringLiteral("4"), QStringLiteral("40000"), 0, QStringLiteral("2"), 0, QStringLiteral("0"));
        addLine(2, QStringLiteral("second item"), QStringLiteral("1"), 1);
        addLine(3, QStringLiteral("third item"), QStringLiteral("2.00"), 2);
        addLine(4, QStringLiteral("fourth item"), QStringLiteral("1"), 3);
        db::exec(QStringLiteral("INSERT INTO \"CINTERNET\" (\"COD1\", \"a9\", \"CONTOROL2\", \"SALE1\", \"CONTOROL1\", \"OPRATO\") "
                                "VALUES (3, 700, 300, 500, 1400, ?)"),
                 {Operator});
        box("Edit381")->setText(QStringLiteral("K"));
        handOver()->showHandOver();
        QTest::mouseClick(ctl<QPushButton>("Button157"), Qt::LeftButton);
        QCOMPARE(m_told, QStringList{MismatchTitle + QStringLiteral("\nsecond item")});
        QCOMPARE(box("Edit68")->text(), QStringLiteral("3400"));
        QCOMPARE(box("MaskEdit1")->text(), QStringLiteral("1900"));
        QCOMPARE(box("MaskEdit2")->text(), QStringLiteral("1100"));
        QCOMPARE(box("Edit20")->text(), QStringLiteral("3"));
        QCOMPARE(ctl<QTableView>("DBGrid27")->model()->rowCount(), 3);

        // Without a hand-off source no amount changes.
        m_told.clear();
        box("Edit381")->clear();
        db::exec(QStringLiteral("UPDATE \"CINTERNET\" SET \"a9\" = 1"));
        QTest::mouseClick(ctl<QPushButton>("Button157"), Qt::LeftButton);
        QCOMPARE(box("MaskEdit1")->text(), QStringLiteral("1900"));
        QCOMPARE(m_told.size(), 1);
    }

    // Esc in the council number makes the values ready; the list takes the focus and a
    // prescriber is taken by Enter.
    void prescriberLookUp()
    {
        open();
        for (const char *taknos : {"T1", "T2"})
            db::exec(QStringLiteral("INSERT INTO \"APRIN3\" (\"NOESAN\", \"NBE\", \"NOEB\", \"NOER\", \"TAKNOS\", \"OPRATO\") "
                                    "VALUES ('Dr', 'GP', '123', 'addr', ?, ?)"),
                     {QLatin1String(taknos), Operator});
        box("MaskEdit18")->setText(QStringLiteral("0013542419"));
        box("MaskEdit22")->setText(QStringLiteral("1402/12/05"));
        box("MaskEdit20")->setText(QStringLiteral(u"م-4567"));
        ctl<QComboBox>("ComboBox17")->setCurrentIndex(2);
        ctl("Panel71")->show(); // as the service's answer shows it
        ctl("DBGrid26")->show();
        box("MaskEdit20")->setFocus();
        QTest::keyClick(box("MaskEdit20"), Qt::Key_Escape);
        const auto &v = prescriber()->handoff();
        QVERIFY(v.has_value());
        QCOMPARE(v->councilNumber, QStringLiteral("4567"));
        QCOMPARE(v->prescriberWord, QStringLiteral("midwife"));
        QCOMPARE(v->visitDate, QStringLiteral("14021205"));
        QCOMPARE(v->serial, QStringLiteral("0013542419"));
        QCOMPARE(ctl<QComboBox>("ComboBox17")->currentIndex(), -1);
        // The service's refusal (none is configured) has been told; the window that asked
        // is active again once the wait window has gone.
        QTRY_COMPARE(QApplication::focusWidget(), ctl("DBGrid26"));
        QCOMPARE(box("MaskEdit20")->text(), QStringLiteral(u"م-4567")); // the box keeps no Esc

        QTest::keyClick(ctl("DBGrid26"), Qt::Key_Down);
        QTest::keyClick(ctl("DBGrid26"), Qt::Key_Return);
        QCOMPARE(prescriber()->handoff()->contractingParty, QStringLiteral("T2"));
        QVERIFY(ctl("Panel71")->isHidden());
    }

    void noLookUpUnderSocialSecurity()
    {
        open(test::Engine::SQLite, SocialSecurityPlans.first());
        box("MaskEdit20")->setText(QStringLiteral("4567"));
        box("MaskEdit20")->setFocus();
        QTest::keyClick(box("MaskEdit20"), Qt::Key_Escape);
        QVERIFY(!prescriber()->handoff().has_value());
    }

    void eligibilityPanel()
    {
        open();
        const QString serial = QStringLiteral("0013542419");
        box("MaskEdit18")->setText(serial);
        ctl("Panel74")->show();
        ctl<QTextEdit>("RichEdit1")->setPlainText(QStringLiteral("report"));
        QTest::mouseClick(ctl<QPushButton>("Button148"), Qt::LeftButton);
        QVERIFY(ctl("Panel74")->isHidden());
        QVERIFY(ctl<QTextEdit>("RichEdit1")->toPlainText().isEmpty());
        QCOMPARE(QApplication::focusWidget(), box("MaskEdit19"));

        // "جستجو در خدمات": a new prescription on the plan of quick code 11, the serial kept.
        box("Edit47")->clear();
        ctl("Panel20")->setEnabled(false);
        ctl("Panel74")->show();
        QTest::mouseClick(ctl<QPushButton>("Button150"), Qt::LeftButton);
        QCOMPARE(box("Edit47")->text(), HealthPlan);
        QCOMPARE(box("MaskEdit18")->text(), serial);
        QVERIFY(ctl("Panel20")->isEnabled());
        QVERIFY(ctl("Panel74")->isHidden());
    }

    // The window offers the clock to the social-security windows: started with a token,
    // fresh up to 6999 counts, stopped with "0" shown at 7000.
    void tokenClock()
    {
        open();
        qint64 now = 0;
        prescriber()->setTokenClock(TokenClock([&now] { return now; }));
        w()->hide();
        w()->show(); // each show sets the age to 1
        QCOMPARE(w()->tokenElapsed(), 1);
        QVERIFY(!w()->tokenFresh()); // no token fetched yet
        w()->startTokenClock();
        QCOMPARE(ctl<QLabel>("Label293")->text(), QStringLiteral("0"));
        now = 6998 * TokenClock::CountMs;
        QVERIFY(w()->tokenFresh());
        QCOMPARE(ctl<QLabel>("Label293")->text(), QStringLiteral("6999"));
        QCOMPARE(w()->tokenElapsed(), 6999);
        now = 6999 * TokenClock::CountMs;
        QVERIFY(!w()->tokenFresh());
        QCOMPARE(ctl<QLabel>("Label293")->text(), QStringLiteral("0"));
        QCOMPARE(w()->tokenElapsed(), 0);
    }

    void dayRowNumber()
    {
        open();
        for (int i = 1; i <= 3; ++i)
            db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"NOEFRO\", \"TARIWW\") VALUES (?, ?, '14021205')"),
                     {i, HealthPlan});
        db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"NOEFRO\", \"TARIWW\") VALUES (9, 'OTC', '14021205')"));
        ctl<QComboBox>("ComboBox2")->setEditText(QStringLiteral("1402"));
        ctl<QComboBox>("ComboBox3")->setEditText(QStringLiteral("12"));
        ctl<QComboBox>("ComboBox4")->setEditText(QStringLiteral("05"));
        ctl<QPushButton>("Button72")->click();
        QCOMPARE(box("Edit245")->text(), QStringLiteral("4"));
        QCOMPARE(box("Edit288")->text(), QStringLiteral("14021205"));
        QCOMPARE(box("Edit246")->text(), QStringLiteral("14021201"));
        QCOMPARE(box("Edit247")->text(), QStringLiteral("14021229"));

        // Enter or a double click in the row number opens the tracking code.
        QVERIFY(box("Edit245")->isVisible());
        box("Edit245")->setFocus();
        QTest::keyClick(box("Edit245"), Qt::Key_Return);
        QVERIFY(!ctl("Panel75")->isHidden());
        QCOMPARE(QApplication::focusWidget(), box("Edit385"));
        ctl("Panel75")->hide();
        QTest::mouseDClick(box("Edit245"), Qt::LeftButton);
        QVERIFY(!ctl("Panel75")->isHidden());
        QCOMPARE(QApplication::focusWidget(), box("Edit385"));
    }

    // The row number is counted apart from the browser's list: changing the visit day, in
    // a new prescription and in an edit, leaves the prescription's own date for the save.
    void visitDayChangeKeepsTheSavedDate()
    {
        const QString plan = ArmedForcesPlans.at(0);
        open(test::Engine::SQLite, plan);
        const qint64 item = test::stockedItem(QStringLiteral("A"), {.pharmacy = 10});
        db::exec(QStringLiteral("INSERT INTO \"C\" (\"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE\", \"SALTOT\", \"ARTICL\", "
                                "\"NOEFRO\", \"OPRATO\") VALUES (1, ?, 'ITEM', 2, 1000, 2000, '-', ?, ?)"),
                 {item, plan, Operator});
        // Another prescription of the plan, saved on another day, visited on the new day.
        db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"NOEFRO\", \"TARIKS\", \"TARIK1\", \"TARIWW\") "
                                "VALUES (900, ?, '1403/11/01', 14031101, '14031203')"),
                 {plan});
        const auto setText = [this](const char *name, const QString &value) { box(name)->setText(value); };
        setText("Edit12", QStringLiteral("1403/12/05"));
        setText("Edit11", QStringLiteral("09:30:05"));
        setText("Edit146", QStringLiteral("14031205"));
        setText("Edit9", QStringLiteral("ALI"));
        setText("Edit54", QStringLiteral("REZAEI"));
        setText("MaskEdit18", QStringLiteral("0012345679"));
        setText("MaskEdit20", QStringLiteral("12345"));
        setText("MaskEdit13", QStringLiteral("45000"));
        setText("Edit68", QStringLiteral("4000"));
        const auto changeVisitDay = [this](const QString &day) {
            ctl<QComboBox>("ComboBox2")->setEditText(QStringLiteral("1403"));
            ctl<QComboBox>("ComboBox3")->setEditText(QStringLiteral("12"));
            auto *dayBox = ctl<QComboBox>("ComboBox4");
            dayBox->setFocus();
            dayBox->setEditText(day);
            box("MaskEdit18")->setFocus(); // leaving the day box presses the row button
        };
        changeVisitDay(QStringLiteral("03"));
        QCOMPARE(box("Edit245")->text(), QStringLiteral("2"));
        QCOMPARE(box("Edit146")->text(), QStringLiteral("14031205"));
        w()->part<PrescriptionSaving>()->saveNew();
        const auto savedDate = [] {
            return db::scalar(QStringLiteral("SELECT \"TARIK1\" FROM \"C2\" WHERE \"NUMFA\" <> 900")).toLongLong();
        };
        QCOMPARE(savedDate(), 14031205);

        // The edit of that prescription, its visit day changed again.
        const qint64 number = db::scalar(QStringLiteral("SELECT \"NUMFA\" FROM \"C2\" WHERE \"NUMFA\" <> 900")).toLongLong();
        box("Edit8")->setText(Operator);
        auto *saving = w()->part<PrescriptionSaving>();
        QVERIFY(saving->loadForEdit(number));
        changeVisitDay(QStringLiteral("03"));
        QCOMPARE(box("Edit146")->text(), QStringLiteral("14031205"));
        m_told.clear();
        saving->saveEdit();
        QCOMPARE(savedDate(), 14031205);
        QCOMPARE(db::scalar(QStringLiteral("SELECT MIN(\"TARIK1\") FROM \"C22\"")).toLongLong(), 14031205);
    }

    void logViewer()
    {
        open();
        QTest::mouseClick(ctl<QPushButton>("Button161"), Qt::LeftButton);
        QVERIFY(Form153()->isVisible());
        QVERIFY(Form153()->findChild<QPlainTextEdit *>(QStringLiteral("DBMemo1"))->toPlainText().isEmpty());
        for (int i = 1; i <= 101; ++i)
            db::exec(QStringLiteral("INSERT INTO \"ANFOLANZA8\" (\"a1\") VALUES (?)"), {QStringLiteral("entry %1").arg(i)});
        QTest::mouseClick(Form153()->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
        auto *memo = Form153()->findChild<QPlainTextEdit *>(QStringLiteral("DBMemo1"));
        QCOMPARE(memo->toPlainText(), QStringLiteral("entry 101"));
        QCOMPARE(Form153()->entryCount(), 51);
        QTest::mouseClick(Form153()->findChild<QWidget *>(QStringLiteral("NavFirst")), Qt::LeftButton);
        QCOMPARE(memo->toPlainText(), QStringLiteral("entry 51"));
        QTest::mouseClick(Form153()->findChild<QWidget *>(QStringLiteral("NavNext")), Qt::LeftButton);
        QCOMPARE(memo->toPlainText(), QStringLiteral("entry 52"));
        QTest::mouseClick(Form153()->findChild<QPushButton *>(QStringLiteral("Button2")), Qt::LeftButton);
        QVERIFY(!Form153()->isVisible());
    }
};
TARVAN_TEST(HandOverWindowTest)

} // namespace handover_window_test
} // namespace

#include "handover_window_test.moc"
