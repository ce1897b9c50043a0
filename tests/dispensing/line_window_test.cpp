// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db/quantity.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "insurers/coverage_decision.h"
#include "dispensing/windows/lines/coverage_strip.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/insured_or_free_dialog.h"
#include "dispensing/windows/lines/item_already_listed_dialog.h"
#include "dispensing/windows/lines/no_sale_price_dialog.h"
#include "dispensing/windows/lines/line_dialogs.h"
#include "ui_cap_exceeded_dialog.h"
#include "ui_stock_warning_dialog.h"
#include "dispensing/windows/lines/line_entry.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/session.h"
#include "shell/tariff_rules.h"
#include "db/statement_cache.h"
#include "test_registry.h"
#include "window_steps.h"
#include "ui_insured_or_free_dialog.h"
#include "ui_item_already_listed_dialog.h"
#include "ui_no_sale_price_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace line_window_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using namespace tarvan::dispensing::coverage_texts;
using tarvan::test::DbFixture;

const QString Operator = QStringLiteral("SMITH JOHN");
const QString SpecialistOnly = SpecialistTexts.at(2); // "with a specialist's prescription"

QString armedForces()
{
    return ArmedForcesPlans.at(0);
}

// An insured drug at 1000 rials with stock in the pharmacy.
qint64 addItem(const QString &name, const QString &condition = QStringLiteral("-"))
{
    const qint64 key = test::insertItem(name, QStringLiteral("TAB"), QStringLiteral("10"), 1000);
    test::setItem(key, QStringLiteral("\"SALE\" = '1000', \"ARTICL\" = ?, \"SUPDRU\" = 50, \"STODRU\" = 50, \"SUPPLY\" = 50"),
                  {condition});
    return key;
}

// Fee settings without a fee, so that the totals run to the end.
void noFee()
{
    db::exec(QStringLiteral("UPDATE \"CHAGHF\" SET \"MEGHDA\" = 0, \"KAMTAR\" = 0, \"BESHTA\" = 0, \"HAGHT\" = 0, \"CAHGFN\" = 0, "
                            "\"CAFOTC\" = 0, \"OTC\" = 0, \"KAMTARKHAS\" = 0, \"BESHTAKHAS\" = 0, \"1KAMTAKHAS\" = 0"));
    db::exec(QStringLiteral("UPDATE \"insurers_AAA\" SET \"DR1\" = 500000, \"DR2\" = 500000"));
    db::exec(QStringLiteral("UPDATE \"BARCOD1\" SET \"B39\" = '0'"));
}

struct Line {
    qint64 primar = 0;
    qint64 item = 0;
    QString quantity;
    QString condition;
    qint64 total = 0;
    qint64 organisation = 0;
    qint64 insured = 0;
};

QList<Line> lines()
{
    QList<Line> out;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"PRIMAR\", \"COD1\", \"NAMBER\", \"ARTICL\", \"SALTOT\", \"SAHMSA\", \"SAHMBE\" "
                                          "FROM \"C\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\""),
                           {Operator});
    while (q.next())
        out << Line{q.value(0).toLongLong(), q.value(1).toLongLong(),
                    Quantity::fromVariant(q.value(2)).value_or(Quantity()).toDisplayString(), q.value(3).toString(),
                    q.value(4).toLongLong(), q.value(5).toLongLong(), q.value(6).toLongLong()};
    return out;
}

class LineWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<TForm29> m_window;
    QStringList m_told;

    TForm29 *w() const { return m_window.get(); }
    LineEntry *part() const { return w()->part<LineEntry>(); }
    template<typename T>
    T *ctl(const char *name) const
    {
        return w()->findChild<T *>(QLatin1String(name));
    }
    QLineEdit *box(const char *name) const { return w()->findChild<QLineEdit *>(QLatin1String(name)); }
    QString text(const char *name) const { return box(name)->text(); }

    // A fresh database and window for one case, with a prescription under `saleType`.
    void open(const QString &saleType = armedForces(), int organisation = 90)
    {
        m_window.reset();
        m_db.reset();
        m_db = std::make_unique<DbFixture>(test::engineFromData());
        test::addPlan({.name = saleType, .organisationShare = organisation, .insuredShare = 100 - organisation,
                       .feePayer = test::organisationPays()});
        m_window = std::make_unique<TForm29>();
        for (QWidget *panel : {ctl<QWidget>("Panel1"), ctl<QWidget>("Panel3"), ctl<QWidget>("Panel4")})
            panel->setEnabled(true);
        ctl<QLineEdit>("Edit47")->setText(saleType);
        w()->show();
        w()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w()));
        // The paint step fills the operator key from the signed-in user; the tests use their own.
        box("Edit8")->setText(Operator);
        m_told.clear();
    }

    // The search strip makes the item current; the quantity is typed and Enter pressed.
    void typeLine(qint64 item, const QString &quantity)
    {
        w()->setCurrentItem(item);
        ctl<QLineEdit>("MaskEdit3")->setFocus();
        QTest::keyClicks(ctl<QLineEdit>("MaskEdit3"), quantity);
        QTest::keyClick(ctl<QLineEdit>("MaskEdit3"), Qt::Key_Return);
    }

    // The box the search starts in when the barcode panel is closed.
    QWidget *searchStart() const
    {
        const auto *brand = w()->findChild<QCheckBox *>(QStringLiteral("CheckBox5"));
        const auto *persian = w()->findChild<QCheckBox *>(QStringLiteral("CheckBox6"));
        return box(brand && brand->isChecked() ? "Edit2" : persian && persian->isChecked() ? "Edit6" : "Edit7");
    }

    int gridRows() const
    {
        const QAbstractItemModel *model = ctl<QTableView>("DBGrid2")->model();
        return model ? model->rowCount() : -1;
    }

private slots:
    void initTestCase() { test::recordMessages(m_told); }

    void cleanup()
    {
        Form33()->hide();
        Form34()->hide();
        Form92()->hide();
        Form112()->hide();
        Form113()->hide();
        if (m_db)
            Options::instance().set(QStringLiteral("APRIN10"), QStringLiteral("TAR1"), false);
        m_window.reset();
        m_db.reset();
    }

    void enterRegistersTheLineAndShowsTheTotals_data() { test::addEngineRows(); }
    void enterRegistersTheLineAndShowsTheTotals()
    {
        open();
        const qint64 item = addItem(QStringLiteral("AMOXI"));
        typeLine(item, QStringLiteral("3"));

        const QList<Line> rows = lines();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].item, item);
        QCOMPARE(rows[0].quantity, QStringLiteral("3"));
        QCOMPARE(rows[0].condition, QStringLiteral("-"));
        QCOMPARE(rows[0].total, 3000);
        QCOMPARE(rows[0].organisation, 2700); // the plan's 90 percent
        QCOMPARE(rows[0].insured, 300);
        QCOMPARE(gridRows(), 1);
        QCOMPARE(ctl<QTableView>("DBGrid2")->currentIndex().row(), 0);
        QCOMPARE(text("MaskEdit1"), QStringLiteral("2700"));
        QCOMPARE(text("MaskEdit2"), QStringLiteral("300"));
        // The strip is empty for the next item and the cursor waits in the search start.
        QCOMPARE(w()->currentItem(), 0);
        QVERIFY(text("MaskEdit3").isEmpty());
        QVERIFY(text("Edit19").isEmpty());
        QCOMPARE(w()->focusWidget(), searchStart());

        // A second item gets the next line number, and the grid shows both.
        const qint64 second = addItem(QStringLiteral("BROM"));
        typeLine(second, QStringLiteral("1"));
        QCOMPARE(lines().size(), 2);
        QCOMPARE(gridRows(), 2);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"RADEF\" FROM \"C\" WHERE \"COD1\" = ?"), {second}).toInt(), 2);
    }

    // A registered line brings the save button of a new prescription on screen; F1, sent to
    // whatever has the focus, and a click on the button both save the prescription.
    void lineShowsTheSaveButtonAndF1PressesIt_data() { test::addEngineRows(); }
    void lineShowsTheSaveButtonAndF1PressesIt()
    {
        for (const bool byKey : {true, false}) {
            open();
            noFee();
            const qint64 item = addItem(QStringLiteral("AMOXI"));
            QVERIFY(ctl<QWidget>("Button3")->isHidden());
            typeLine(item, QStringLiteral("1"));
            QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(QLatin1Char('\n'))));
            QVERIFY(ctl<QWidget>("Button3")->isVisible());
            QVERIFY(ctl<QWidget>("Button3")->isEnabled());
            QVERIFY(ctl<QWidget>("Button6")->isVisible());
            QCOMPARE(test::rowCount(QStringLiteral("C2")), 0);
            if (byKey) {
                QVERIFY(QApplication::focusWidget());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            } else {
                QTest::mouseClick(ctl<QPushButton>("Button3"), Qt::LeftButton);
            }
            QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(QLatin1Char('\n'))));
            QCOMPARE(test::rowCount(QStringLiteral("C2")), 1);
        }
    }

    // The payable rounded to tens after a line is what the display shows and what is saved.
    void payableDisplayFollowsTheRoundingToTens_data() { test::addEngineRows(); }
    void payableDisplayFollowsTheRoundingToTens()
    {
        open();
        noFee();
        const qint64 item = addItem(QStringLiteral("AMOXI"));
        test::setItem(item, QStringLiteral("\"SALE\" = ?, \"SALE1\" = ?"), {QStringLiteral("9860"), 9860});
        typeLine(item, QStringLiteral("1"));
        QCOMPARE(text("MaskEdit2"), QStringLiteral("986"));
        QCOMPARE(text("MaskEdit13"), QStringLiteral("990"));
        QCOMPARE(text("Edit325"), QStringLiteral("990"));
        QVERIFY(ctl<QWidget>("Edit325")->isVisible());
    }

    // A line registered while the hand-over panel is open stores the hand-off's tracking code,
    // and the facts of the current line show that same code.
    void handOffLineKeepsTheTrackingCode_data() { test::addEngineRows(); }
    void handOffLineKeepsTheTrackingCode()
    {
        open();
        noFee();
        ctl<QWidget>("Panel73")->show();
        ctl<QLabel>("Label289")->setText(QStringLiteral("TRK-4711"));
        typeLine(addItem(QStringLiteral("AMOXI")), QStringLiteral("1"));
        typeLine(addItem(QStringLiteral("BROM")), QStringLiteral("1"));
        QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(QLatin1Char('\n'))));
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"DOZ1\" FROM \"C\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\""), {Operator});
        int rows = 0;
        while (q.next()) {
            QCOMPARE(q.value(0).toString(), QStringLiteral("TRK-4711"));
            ++rows;
        }
        QCOMPARE(rows, 2);
        QCOMPARE(ctl<QLabel>("Label296")->text(), QStringLiteral("TRK-4711"));
    }

    // The technical fee follows the pharmacy kind the session holds (the main window's copy
    // read at start), not the fee settings read again: an all-hours pharmacy whose night
    // thresholds meet has two fee bands, a normal one whose day thresholds do not has three.
    void feeFollowsTheSessionsPharmacyKind_data() { test::addEngineRows(); }
    void feeFollowsTheSessionsPharmacyKind()
    {
        open();
        noFee();
        db::exec(QStringLiteral("UPDATE \"CNOEFR\" SET \"PRDAHK\" = ?"), {test::insuredPays()});
        db::exec(QStringLiteral("UPDATE \"CHAGHF\" SET \"DRGSTO\" = ?, \"MEGHDA\" = 0, \"1MEGHD\" = 5, \"BESHTA\" = 7000, "
                                "\"HAGHT\" = 5000"),
                 {PharmacyKindAllHours});
        db::exec(QStringLiteral("UPDATE \"insurers_AAA\" SET \"DR1\" = 1000000, \"DR2\" = 5"));
        struct KindBack {
            ~KindBack() { Session::instance().setPharmacyKind(QString()); }
        } kindBack;

        Session::instance().setPharmacyKind(PharmacyKindAllHours);
        typeLine(addItem(QStringLiteral("AMOXI")), QStringLiteral("2"));
        QCOMPARE(text("MaskEdit12"), QStringLiteral("7000"));

        Session::instance().setPharmacyKind(PharmacyKindNormal);
        typeLine(addItem(QStringLiteral("BROM")), QStringLiteral("1"));
        QCOMPARE(lines().size(), 2);
        QCOMPARE(text("MaskEdit12"), QStringLiteral("5000"));
    }

    // The discount box keeps digits only, is coloured while it has the focus, and leaving it
    // runs the totals again; the fee goes over to the discount by a double click on the fee
    // and by the tick box beside it.
    void discountBoxAndFeeHandOver_data() { test::addEngineRows(); }
    void discountBoxAndFeeHandOver()
    {
        open();
        noFee();
        db::exec(QStringLiteral("UPDATE \"CHAGHF\" SET \"KAMTAR\" = 3000, \"BESHTA\" = 3000, \"KAMTARKHAS\" = 3000, "
                                "\"BESHTAKHAS\" = 3000"));
        typeLine(addItem(QStringLiteral("AMOXI")), QStringLiteral("2"));
        const qint64 fee = text("MaskEdit12").toLongLong();
        QVERIFY2(fee > 0, qPrintable(text("MaskEdit12")));
        const qint64 total = text("Edit17").toLongLong();

        auto *discount = box("MaskEdit7");
        QTest::mouseClick(discount, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), discount);
        QCOMPARE(discount->palette().color(QPalette::Base), QColor(0xF4, 0xEF, 0x8A));
        discount->selectAll();
        QTest::keyClicks(discount, QStringLiteral("1a2-3"));
        QCOMPARE(discount->text(), QStringLiteral("123"));
        QTest::keyClick(discount, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ctl<QWidget>("Button3"));
        QCOMPARE(discount->palette().color(QPalette::Base), QColor(0xE7, 0xEE, 0xF5));
        QCOMPARE(text("Edit17").toLongLong(), total - 123);

        QTest::mouseDClick(box("MaskEdit12"), Qt::LeftButton);
        QCOMPARE(discount->text(), QString::number(fee));
        QCOMPARE(QApplication::focusWidget(), box("MaskEdit12"));
        QCOMPARE(text("Edit17").toLongLong(), total - fee);

        QTest::mouseClick(discount, Qt::LeftButton);
        discount->selectAll();
        QTest::keyClicks(discount, QStringLiteral("0"));
        QCOMPARE(discount->text(), QStringLiteral("0"));
        QTest::keyClick(discount, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != discount);
        QCOMPARE(text("Edit17").toLongLong(), total);
        auto *lift = ctl<QCheckBox>("CheckBox13");
        QVERIFY(lift->isVisible());
        QTest::mouseClick(lift, Qt::LeftButton, {}, QPoint(lift->height() / 2, lift->height() / 2));
        QVERIFY(lift->isChecked());
        QCOMPARE(discount->text(), text("MaskEdit12"));
        QCOMPARE(text("Edit17").toLongLong(), total - text("MaskEdit12").toLongLong());
    }

    void conditionAsksInsuredOrFree_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<bool>("free");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<qint64>("organisation");
        for (const auto &[tag, engine] : {std::pair{"sqlite", test::Engine::SQLite}, std::pair{"postgresql", test::Engine::PostgreSQL}}) {
            if (engine == test::Engine::PostgreSQL && !DbFixture::postgresAvailable())
                continue;
            QTest::newRow(qPrintable(QStringLiteral("%1 insured").arg(QLatin1String(tag))))
                << int(engine) << false << SpecialistOnly << qint64(1800);
            QTest::newRow(qPrintable(QStringLiteral("%1 free").arg(QLatin1String(tag))))
                << int(engine) << true << NonInsured << qint64(0);
        }
    }
    void conditionAsksInsuredOrFree()
    {
        QFETCH(bool, free);
        QFETCH(QString, condition);
        QFETCH(qint64, organisation);
        open();

        // A doctor who is neither a general practitioner nor a specialist prescribes an item
        // that wants a specialist: the dispenser is asked.
        box("Edit44")->setText(QStringLiteral(u"دندانپزشك"));
        const qint64 item = addItem(QStringLiteral("NEURO"), SpecialistOnly);
        typeLine(item, QStringLiteral("2"));
        QVERIFY(Form33()->isVisible());
        QCOMPARE(Form33()->ui()->Label1->text(), SpecialistOnly);
        QVERIFY(!w()->isEnabled());
        QVERIFY(lines().isEmpty());

        (free ? Form33()->ui()->BitBtn2 : Form33()->ui()->BitBtn1)->click();
        QVERIFY(!Form33()->isVisible());
        QVERIFY(w()->isEnabled());
        const QList<Line> rows = lines();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].condition, condition);
        QCOMPARE(rows[0].organisation, organisation);
        QCOMPARE(rows[0].total, 2000);
        QCOMPARE(text("Edit254"), free ? QStringLiteral("1") : QString());
        // The letters of the free button charge only that line.
        QVERIFY(text("Edit309").isEmpty());
        QVERIFY(text("Edit207").isEmpty());
    }

    void specialistRuleNeedsNoQuestion_data() { test::addEngineRows(); }
    void specialistRuleNeedsNoQuestion()
    {
        open();
        const qint64 first = addItem(QStringLiteral("NEURO"), SpecialistOnly);
        const qint64 second = addItem(QStringLiteral("CARDIO"), SpecialistOnly);
        // A general practitioner's line is charged free, a specialist's registered as it is.
        box("Edit44")->setText(GeneralPractitioner);
        typeLine(first, QStringLiteral("1"));
        box("Edit44")->setText(Specialist);
        typeLine(second, QStringLiteral("1"));
        QVERIFY(!Form33()->isVisible());
        const QList<Line> rows = lines();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].condition, NonInsured);
        QCOMPARE(rows[0].organisation, 0);
        QCOMPARE(rows[1].condition, SpecialistOnly);
        QCOMPARE(rows[1].organisation, 900);
        QCOMPARE(text("Edit254"), QStringLiteral("1"));
        QVERIFY(text("Edit255").isEmpty());
    }

    void duplicateShowsForm34_data() { test::addEngineRows(); }
    void duplicateShowsForm34()
    {
        open();
        const qint64 item = addItem(QStringLiteral("AMOXI"));
        typeLine(item, QStringLiteral("2"));
        typeLine(item, QStringLiteral("5"));
        QVERIFY(Form34()->isVisible());
        QCOMPARE(Form34()->ui()->Label1->text(), AlreadyOnPrescription);
        QVERIFY(!w()->isEnabled());
        QCOMPARE(lines().size(), 1);
        QCOMPARE(lines()[0].quantity, QStringLiteral("2"));

        Form34()->ui()->BitBtn1->click();
        QVERIFY(w()->isEnabled());
        QCOMPARE(w()->currentItem(), 0);
        QVERIFY(text("MaskEdit3").isEmpty());
        QVERIFY(text("DBEdit64").isEmpty());
        QCOMPARE(gridRows(), 1);
        QCOMPARE(lines().size(), 1);

        // An item that may stand twice is written again.
        test::setItem(item, QStringLiteral("\"K3\" = 'T'"));
        typeLine(item, QStringLiteral("5"));
        QVERIFY(!Form34()->isVisible());
        QCOMPARE(lines().size(), 2);
    }

    void freeAgainReplacesTheLine_data() { test::addEngineRows(); }
    void freeAgainReplacesTheLine()
    {
        open();
        const qint64 item = addItem(QStringLiteral("AMOXI"));
        const qint64 other = addItem(QStringLiteral("BROM"));
        typeLine(item, QStringLiteral("3"));
        typeLine(other, QStringLiteral("1"));
        const qint64 old = lines()[0].primar;
        ctl<QTableView>("DBGrid2")->setCurrentIndex(ctl<QTableView>("DBGrid2")->model()->index(0, 0));

        part()->Button145Click();
        QList<Line> rows = lines();
        QCOMPARE(rows.size(), 2);
        const auto replaced = std::find_if(rows.cbegin(), rows.cend(), [item](const Line &l) { return l.item == item; });
        QVERIFY(replaced != rows.cend());
        QVERIFY(replaced->primar != old);
        QCOMPARE(replaced->quantity, QStringLiteral("3"));
        QCOMPARE(replaced->condition, NonInsured);
        QCOMPARE(replaced->organisation, 0);
        QCOMPARE(replaced->total, 3000);
        QCOMPARE(text("Edit371"), QStringLiteral("0"));
        QCOMPARE(gridRows(), 2);

        // When the new line is refused (the stock does not cover it), the old line stays.
        Options::instance().set(QStringLiteral("APRIN10"), QStringLiteral("TAR1"), true);
        test::setItem(other, QStringLiteral("\"SUPDRU\" = 0"));
        const qint64 kept = std::find_if(rows.cbegin(), rows.cend(), [other](const Line &l) { return l.item == other; })->primar;
        // The grid shows the lines in line-number order.
        const QList<Line> ordered = lines();
        for (int row = 0; row < ordered.size(); ++row)
            if (ordered[row].primar == kept)
                ctl<QTableView>("DBGrid2")->setCurrentIndex(ctl<QTableView>("DBGrid2")->model()->index(row, 0));
        part()->Button145Click();
        QVERIFY(Form113()->isVisible());
        QCOMPARE(Form113()->ui()->Edit1->text(), QStringLiteral("BROM"));
        rows = lines();
        QCOMPARE(rows.size(), 2);
        QVERIFY(std::any_of(rows.cbegin(), rows.cend(), [kept](const Line &l) {
            return l.primar == kept && l.condition == QLatin1String("-") && l.organisation == 900;
        }));
        Form113()->ui()->Button1->click();
        QVERIFY(w()->isEnabled());
        QVERIFY(Form113()->ui()->Edit1->text().isEmpty());
    }

    void scanRegistersOrWaitsForTheQuantity_data() { test::addEngineRows(); }
    void scanRegistersOrWaitsForTheQuantity()
    {
        open();
        ctl<QWidget>("Panel13")->show();
        const qint64 item = addItem(QStringLiteral("AMOXI"));
        // The barcode box made the item current and put 1 into the quantity box.
        w()->setCurrentItem(item);
        box("MaskEdit3")->setText(QStringLiteral("1"));
        part()->continueAfterScan();
        QCOMPARE(lines().size(), 1);
        QCOMPARE(lines()[0].quantity, QStringLiteral("1"));
        QCOMPARE(w()->focusWidget(), static_cast<QWidget *>(box("Edit194")));

        // An item without a sale price stops at the no-price window; nothing is written.
        const qint64 unpriced = addItem(QStringLiteral("NOPRICE"));
        test::setItem(unpriced, QStringLiteral("\"SALE1\" = 0"));
        w()->setCurrentItem(unpriced);
        box("MaskEdit3")->setText(QStringLiteral("1"));
        part()->continueAfterScan();
        QVERIFY(Form92()->isVisible());
        QCOMPARE(Form92()->ui()->Label1->text(), NoSalePrice);
        QVERIFY(!w()->isEnabled());
        QCOMPARE(lines().size(), 1);
        Form92()->ui()->BitBtn1->click();
        QVERIFY(w()->isEnabled());
        QCOMPARE(w()->focusWidget(), static_cast<QWidget *>(ctl<QLineEdit>("MaskEdit3")));
        QCOMPARE(text("Edit66"), QStringLiteral("-")); // the decision ran again for the item

        // An item with a condition asks before anything is written.
        const qint64 conditioned = addItem(QStringLiteral("COND"), SpecialistOnly);
        w()->setCurrentItem(conditioned);
        box("MaskEdit3")->setText(QStringLiteral("1"));
        part()->continueAfterScan();
        QVERIFY(Form33()->isVisible());
        QCOMPARE(Form33()->ui()->Label1->text(), SpecialistOnly);
        QCOMPARE(lines().size(), 1);
    }

    void scannedBarcodeRegistersAtOnce_data() { test::addEngineRows(); }
    void scannedBarcodeRegistersAtOnce()
    {
        // The whole road of a scan: the barcode box finds the item, the line takes it over.
        open();
        const qint64 item = addItem(QStringLiteral("AMOXI"));
        test::setItem(item, QStringLiteral("\"BARCOD3\" = '6260000000017'"));
        ctl<QLineEdit>("Edit21")->setText(QStringLiteral(u"دارد"));
        ctl<QWidget>("Panel13")->show();
        box("Edit194")->setText(QStringLiteral("6260000000017"));
        QTest::keyClick(box("Edit194"), Qt::Key_Return);
        const QList<Line> rows = lines();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].item, item);
        QCOMPARE(rows[0].quantity, QStringLiteral("1"));
        QCOMPARE(rows[0].organisation, 900);
        QCOMPARE(gridRows(), 1);
    }

    void capSplitsTheQuantity_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<bool>("byCapWindow");
        for (const auto &[tag, engine] : {std::pair{"sqlite", test::Engine::SQLite}, std::pair{"postgresql", test::Engine::PostgreSQL}}) {
            if (engine == test::Engine::PostgreSQL && !DbFixture::postgresAvailable())
                continue;
            QTest::newRow(qPrintable(QStringLiteral("%1 cap window").arg(QLatin1String(tag)))) << int(engine) << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 insured quantity").arg(QLatin1String(tag)))) << int(engine) << false;
        }
    }
    void capSplitsTheQuantity()
    {
        QFETCH(bool, byCapWindow);
        open(SaleTypeSocialNormal, 70);
        const qint64 item = addItem(QStringLiteral("AMOXI"));
        test::setItem(item, QStringLiteral("\"MASRAF\" = ?"), {byCapWindow ? 2 : 0});

        if (byCapWindow) {
            w()->setCurrentItem(item);
            QTest::keyClicks(ctl<QLineEdit>("MaskEdit3"), QStringLiteral("3"));
            QVERIFY(Form112()->isVisible());
            QCOMPARE(Form112()->ui()->Edit1->text(), QStringLiteral("3"));
            QCOMPARE(Form112()->ui()->Edit2->text(), QStringLiteral("2"));
            QCOMPARE(Form112()->ui()->Edit3->text(), QStringLiteral("AMOXI"));
            QVERIFY(!w()->isEnabled());
            Form112()->ui()->Button2->click();
        } else {
            w()->setCurrentItem(item);
            QTest::keyClicks(ctl<QLineEdit>("MaskEdit3"), QStringLiteral("3"));
            QVERIFY(!Form112()->isVisible());
            part()->MaskEdit3Exit();
            box("Edit218")->setText(QStringLiteral("2"));
            QTest::keyClick(box("Edit218"), Qt::Key_Return);
        }
        QVERIFY(w()->isEnabled());
        const QList<Line> rows = lines();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].quantity, QStringLiteral("2"));
        QCOMPARE(rows[0].condition, QStringLiteral("-"));
        QCOMPARE(rows[0].organisation, 1400); // 70 percent of the social-security list
        QCOMPARE(rows[1].quantity, QStringLiteral("1"));
        QCOMPARE(rows[1].condition, NonInsured);
        QCOMPARE(rows[1].organisation, 0);
        QCOMPARE(rows[1].total, 1000);
        QVERIFY(text("Edit218").isEmpty());
        QVERIFY(text("Edit219").isEmpty());
        QCOMPARE(text("Edit376"), QStringLiteral("0"));
    }

    void capWindowGoesBack_data() { test::addEngineRows(); }
    void capWindowGoesBack()
    {
        open(ArmedForcesPlans.at(0));
        const qint64 item = addItem(QStringLiteral("AMOXI"));
        // The armed forces take their cap from the third store's counter.
        test::setItem(item, QStringLiteral("\"MASRAF\" = 100, \"STO3\" = 4"));
        w()->setCurrentItem(item);
        QTest::keyClicks(ctl<QLineEdit>("MaskEdit3"), QStringLiteral("5"));
        QVERIFY(Form112()->isVisible());
        QCOMPARE(Form112()->ui()->Edit2->text(), QStringLiteral("4"));
        Form112()->ui()->Button1->click();
        QVERIFY(w()->isEnabled());
        QCOMPARE(w()->focusWidget(), static_cast<QWidget *>(ctl<QLineEdit>("MaskEdit3")));
        QVERIFY(lines().isEmpty());
    }

    void followUpItemComesWithTheLine_data() { test::addEngineRows(); }
    void followUpItemComesWithTheLine()
    {
        open();
        const qint64 follower = addItem(QStringLiteral("SYRINGE"));
        const qint64 item = addItem(QStringLiteral("INSULIN"));
        test::setItem(item, QStringLiteral("\"K\" = ?, \"K2\" = '$'"), {QString::number(follower)});
        typeLine(item, QStringLiteral("2"));
        const QList<Line> rows = lines();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].item, item);
        QCOMPARE(rows[1].item, follower);
        QCOMPARE(rows[1].quantity, QStringLiteral("4"));
        QCOMPARE(rows[1].organisation, 3600);
        QCOMPARE(gridRows(), 2);
        QCOMPARE(w()->currentItem(), 0);
    }

    void shortcutsChargeTheLine_data() { test::addEngineRows(); }
    void shortcutsChargeTheLine()
    {
        open();
        const qint64 nonInsured = addItem(QStringLiteral("VITAMIN"), NonInsured);
        const qint64 insured = addItem(QStringLiteral("AMOXI"));
        const qint64 similar = addItem(QStringLiteral("SIMILAR"));

        // The insured button charges a non-insured item to the plan.
        w()->setCurrentItem(nonInsured);
        box("MaskEdit3")->setText(QStringLiteral("2"));
        part()->Button31Click();
        // The free button charges an insured item in full to the patient.
        w()->setCurrentItem(insured);
        box("MaskEdit3")->setText(QStringLiteral("2"));
        part()->Button73Click();
        // F7 registers the line as dispensed with a similar drug.
        w()->setCurrentItem(similar);
        box("MaskEdit3")->setText(QStringLiteral("1"));
        w()->pressKey(QStringLiteral("F7"));

        const QList<Line> rows = lines();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].condition, QStringLiteral("-"));
        QCOMPARE(rows[0].organisation, 1800);
        QCOMPARE(rows[1].condition, NonInsured);
        QCOMPARE(rows[1].organisation, 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"MOSHAB\" FROM \"C\" WHERE \"COD1\" = ?"), {similar}).toString(), SimilarDrug);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"SATOTM\" FROM \"C\" WHERE \"COD1\" = ?"), {similar}).toLongLong(), 1000);
        QCOMPARE(ctl<QComboBox>("ComboBox8")->currentText(), QString());
        QCOMPARE(text("Edit339"), QStringLiteral("0"));

        // Nothing happens: the free button without a quantity, the insured button under a
        // plan that has no insured button.
        w()->setCurrentItem(insured);
        part()->Button73Click();
        ctl<QLineEdit>("Edit47")->setText(PriceListPlans.at(8));
        box("MaskEdit3")->setText(QStringLiteral("1"));
        part()->Button31Click();
        QCOMPARE(lines().size(), 3);
        QVERIFY(text("Edit309").isEmpty());
    }

    void quantityKeysAndForm_data() { test::addEngineRows(); }
    void quantityKeysAndForm()
    {
        open();
        QLineEdit *quantity = ctl<QLineEdit>("MaskEdit3");
        struct Case {
            const char *keys;
            const char *shown;
        };
        const Case cases[] = {
            {"a", ""},          // letters are dropped, also as the first character
            {"2a.5", "2.5"},
            {"40.5.2", "2"},    // the second decimal point clears the box, then 2 is typed
            {"1234567", "1234567"},
            {"12345678", ""},   // the eighth character clears it
        };
        for (const Case &c : cases) {
            quantity->clear();
            QTest::keyClicks(quantity, QString::fromLatin1(c.keys));
            QCOMPARE(quantity->text(), QString::fromLatin1(c.shown));
        }
        quantity->clear();
        // A Persian digit is taken as the digit it is.
        QKeyEvent persianThree(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral(u"۳"));
        QApplication::sendEvent(quantity, &persianThree);
        QCOMPARE(quantity->text(), QStringLiteral("3"));

        // Enter in an empty box does nothing.
        quantity->clear();
        const qint64 item = addItem(QStringLiteral("AMOXI"));
        w()->setCurrentItem(item);
        QTest::keyClick(quantity, Qt::Key_Return);
        QVERIFY(lines().isEmpty());
    }

    void coverageStripShowsTheThreeInsurers_data() { test::addEngineRows(); }
    void coverageStripShowsTheThreeInsurers()
    {
        open();
        const qint64 item = addItem(QStringLiteral("AMOXI"));
        test::setItem(item, QStringLiteral("\"COD5\" = '00077', \"STAGE\" = '350'"));
        db::exec(QStringLiteral("INSERT INTO \"AA\" (\"NAME3\", \"FORM\", \"SALTOT\", \"DR1\", \"DR2\") VALUES ('00077', '-', 900, '90', '50')"));
        db::exec(QStringLiteral("INSERT INTO \"CKHARG\" (\"COD1\", \"NUMEBE\", \"KHAREJ\", \"TAKHAS\", \"PRODUC\") VALUES (?, ?, ?, ?, '70')"),
                 {item, ArmedForcesPlans.at(1), NonInsured, NonInsured});
        db::exec(QStringLiteral("INSERT INTO \"CKHARG\" (\"COD1\", \"NUMEBE\", \"KHAREJ\", \"TAKHAS\", \"PRODUC\") VALUES (?, ?, '-', '-', '65')"),
                 {item, SaleTypeSocialNormal});

        w()->setCurrentItem(item);
        QVERIFY(!ctl<QWidget>("Panel68")->isHidden());
        const QString insuredWord = QStringLiteral(u"بيمه اي");
        QCOMPARE(text("Edit345"), insuredWord);
        QCOMPARE(text("Edit346"), QStringLiteral("1000"));
        QCOMPARE(text("Edit351"), QStringLiteral("65"));
        QCOMPARE(w()->findChild<QLabel *>(QStringLiteral("Label303"))->text(), QStringLiteral("350"));
        QCOMPARE(text("Edit347"), insuredWord);
        QCOMPARE(text("Edit348"), QStringLiteral("900"));
        QCOMPARE(text("Edit379"), QStringLiteral("90"));
        QCOMPARE(w()->findChild<QLabel *>(QStringLiteral("Label299"))->text(), QStringLiteral("50"));
        QCOMPARE(text("Edit349"), QStringLiteral(u"فقط عائله و سرپرست جانباز"));
        QVERIFY(text("Edit353").isEmpty()); // a share of 70 is shown empty

        // A shelf text is no subsidy; an item outside the list leaves its row empty; with the
        // exceptions panel open the strip stays hidden.
        const qint64 other = addItem(QStringLiteral("BROM"));
        test::setItem(other, QStringLiteral("\"COD5\" = '00099', \"STAGE\" = 'A-3'"));
        ctl<QWidget>("Panel49")->show();
        w()->setCurrentItem(other);
        QVERIFY(ctl<QWidget>("Panel68")->isHidden());
        QCOMPARE(w()->findChild<QLabel *>(QStringLiteral("Label303"))->text(), QStringLiteral("0"));
        QVERIFY(text("Edit348").isEmpty());
        QVERIFY(text("Edit379").isEmpty());
        QVERIFY(text("Edit349").isEmpty());
    }

    void currentItemDetailsInFewStatements_data() { test::addEngineRows(); }
    // An item made current shows its line fields, its prescribing ceiling and the three
    // insurers' strip from three statements (the item, its exceptions of the four plans
    // together, the health-services list): a first screen may take 10 ms on a busy server.
    // Of the armed forces' two plans the first one's row wins even when both come back at
    // once.
    void currentItemDetailsInFewStatements()
    {
        open();
        const qint64 item = addItem(QStringLiteral("AMOXI"));
        test::setItem(item, QStringLiteral("\"COD5\" = '00077', \"MASRAF\" = 6"));
        db::exec(QStringLiteral("INSERT INTO \"AA\" (\"NAME3\", \"FORM\", \"SALTOT\", \"DR1\", \"DR2\") VALUES ('00077', '-', 900, '90', '50')"));
        const QString insert = QStringLiteral("INSERT INTO \"CKHARG\" (\"COD1\", \"NUMEBE\", \"TAKHAS\", \"PRODUC\", \"SALE1\") "
                                              "VALUES (?, ?, ?, ?, ?)");
        db::exec(insert, {item, ArmedForcesPlans.at(1), QStringLiteral("-"), QStringLiteral("40"), 700});
        db::exec(insert, {item, ArmedForcesPlans.at(0), QStringLiteral("-"), QStringLiteral("60"), 800});
        db::exec(insert, {item, PriceListPlans.at(0), QStringLiteral("-"), QStringLiteral("55"), 600});

        const quint64 before = db::statementsRun();
        w()->setCurrentItem(item);
        const quint64 statements = db::statementsRun() - before;
        QVERIFY2(statements <= 3, qPrintable(QString::number(statements)));
        QCOMPARE(text("DBEdit346"), QStringLiteral("6"));
        QCOMPARE(text("Edit314"), QStringLiteral("6"));
        QCOMPARE(text("Edit350"), QStringLiteral("800"));
        QCOMPARE(text("Edit353"), QStringLiteral("60"));
        QCOMPARE(text("Edit352"), QStringLiteral("55"));
        QCOMPARE(text("Edit348"), QStringLiteral("900"));
    }
};

TARVAN_TEST(LineWindowTest)

} // namespace line_window_test
} // namespace

#include "line_window_test.moc"
