// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db/schema.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "insurers/coverage_decision.h"
#include "dispensing/row_edits.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/working_line_edits.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "test_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace row_edits_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using namespace tarvan::dispensing::coverage_texts;
using tarvan::test::DbFixture;

const QString Me = QStringLiteral(u"احمدي علي");
const QString Other = QStringLiteral("OTHER OPERATOR");

QString plan()
{
    return ArmedForcesPlans.at(0);
}

// A line of C with the figures the totals read; returns its key.
qint64 addLine(const QString &op, int radef, const QString &name, qint64 total, qint64 item = 0,
               const QString &quantity = QStringLiteral("1"))
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"C\" (\"OPRATO\", \"RADEF\", \"NAME1\", \"SALTOT\", \"SAHMSA\", \"SAHMBE\", \"AKHTEL\", "
                       "\"SATOTM\", \"GROHKA\", \"COD1\", \"NAMBER\", \"NOEFRO\") VALUES (?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?)"),
        QStringLiteral("PRIMAR"),
        {op, radef, name, total, total * 9 / 10, total / 10, GroupDrug, item, quantity, plan()});
}

// The operator's line names in line-number order, with their numbers.
QStringList namesInOrder(const QString &op = Me)
{
    QStringList names;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"RADEF\", \"NAME1\" FROM \"C\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\""), {op});
    while (q.next())
        names << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
    return names;
}

QVariantMap lineRow(qint64 primar)
{
    QVariantMap row;
    QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM \"C\" WHERE \"PRIMAR\" = ?"), {primar});
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            row.insert(q.record().fieldName(i).toUpper(), q.value(i));
    return row;
}

QString number(const QVariant &v)
{
    return Quantity::fromVariant(v).value_or(Quantity::fromHundredths(-1)).toDisplayString();
}

// Fee settings and a plan under which the totals run to the end.
void seedTotals()
{
    test::addPlan({.name = plan(), .organisationShare = 90, .insuredShare = 10, .feePayer = test::insuredPays()});
    db::exec(QStringLiteral("UPDATE \"CHAGHF\" SET \"MEGHDA\" = 10000, \"KAMTAR\" = 3000, \"BESHTA\" = 20000, "
                            "\"HAGHT\" = 12000, \"CAHGFN\" = 0"));
    db::exec(QStringLiteral("UPDATE \"insurers_AAA\" SET \"DR1\" = 500000, \"DR2\" = 500000"));
    db::exec(QStringLiteral("UPDATE \"BARCOD1\" SET \"B39\" = '0'"));
}

// The edits as functions over the working table.
class RowEditsTest : public QObject
{
    Q_OBJECT

private slots:
    void deletionRenumbersOnlyThisOperator_data() { test::addEngineRows(); }
    void deletionRenumbersOnlyThisOperator()
    {
        DbFixture fixture(test::engineFromData());
        addLine(Me, 1, QStringLiteral("A"), 1000);
        const qint64 b = addLine(Me, 2, QStringLiteral("B"), 2000);
        addLine(Me, 3, QStringLiteral("C"), 3000);
        const qint64 others = addLine(Other, 2, QStringLiteral("X"), 5000);

        QVERIFY(deleteWorkingLine(Me, b));
        QCOMPARE(namesInOrder(), (QStringList{QStringLiteral("1:A"), QStringLiteral("2:C")}));
        // Another operator's line is neither deleted by its key nor renumbered.
        QVERIFY(!deleteWorkingLine(Me, others));
        QCOMPARE(namesInOrder(Other), QStringList{QStringLiteral("2:X")});
        QVERIFY(!deleteWorkingLine(Me, b));
    }

    void moveLastLine_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("outcome"); // 0 moved, 1 nothing to do, 2 refused
        QTest::newRow("to 2") << "2" << "AEBCD" << 0;
        QTest::newRow("to 1") << "1" << "EABCD" << 0;
        QTest::newRow("to 0") << "0" << "EABCD" << 0;
        QTest::newRow("to last") << "5" << "ABCDE" << 0;
        QTest::newRow("beyond") << "6" << "ABCDE" << 1;
        QTest::newRow("empty") << "" << "ABCDE" << 1;
        QTest::newRow("persian digit") << QStringLiteral(u"۳") << "ABECD" << 0;
        QTest::newRow("letters") << "x2" << "ABCDE" << 2;
    }
    void moveLastLine()
    {
        QFETCH(QString, target);
        QFETCH(QString, order);
        QFETCH(int, outcome);
        for (const test::Engine engine : {test::Engine::SQLite, test::Engine::PostgreSQL}) {
            if (engine == test::Engine::PostgreSQL && !DbFixture::postgresAvailable())
                continue;
            DbFixture fixture(engine);
            // Five lines, the fourth and fifth entered before the third.
            addLine(Me, 1, QStringLiteral("A"), 1);
            addLine(Me, 2, QStringLiteral("B"), 1);
            addLine(Me, 5, QStringLiteral("E"), 1);
            addLine(Me, 4, QStringLiteral("D"), 1);
            addLine(Me, 3, QStringLiteral("C"), 1);
            addLine(Other, 9, QStringLiteral("Z"), 1);
            const MoveResult result = dispensing::moveLastLine(Me, target);
            const MoveOutcome expected = outcome == 0   ? MoveOutcome::Moved
                                         : outcome == 1 ? MoveOutcome::NothingToDo
                                                        : MoveOutcome::InvalidTarget;
            QCOMPARE(result.outcome, expected);
            QCOMPARE(result.lastLineNumber, 5);
            if (expected == MoveOutcome::InvalidTarget)
                QVERIFY(!result.message.isEmpty());
            QStringList names;
            for (const QString &n : namesInOrder())
                names << n.section(QLatin1Char(':'), 1);
            QCOMPARE(names.join(QString()), order);
            QStringList numbers;
            for (const QString &n : namesInOrder())
                numbers << n.section(QLatin1Char(':'), 0, 0);
            QCOMPARE(numbers, (QStringList{"1", "2", "3", "4", "5"}));
            QCOMPARE(namesInOrder(Other), QStringList{QStringLiteral("9:Z")});
        }
    }

    void moveTargetKeyFilter()
    {
        QVERIFY(moveTargetKeyAccepted(QString(), QLatin1Char('a'))); // the first key goes in as typed
        QVERIFY(!moveTargetKeyAccepted(QStringLiteral("1"), QLatin1Char('a')));
        for (const QChar c : {QChar(u'7'), QChar(u'.'), QChar(u' '), QChar(8), QChar(13), QChar(27), QChar(16), QChar(18),
                              QChar(0x06F5)})
            QVERIFY2(moveTargetKeyAccepted(QStringLiteral("1"), c), qPrintable(QString::number(c.unicode())));
        QVERIFY(!moveTargetKeyAccepted(QStringLiteral("1"), QChar(19)));
        QVERIFY(!moveTargetKeyAccepted(QStringLiteral("1"), QLatin1Char('-')));
    }

    void quantityEditEntry_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("storedQuantity");
        QTest::addColumn<qlonglong>("storedPrice");
        QTest::newRow("whole") << "3" << "" << true << "3" << -1LL;
        QTest::newRow("decimal") << "2.5" << "" << true << "2.5" << -1LL;
        QTest::newRow("slash decimal and persian digits") << QStringLiteral(u"۲/۵") << "" << true << "2.5" << -1LL;
        QTest::newRow("trailing zeros") << "2.50" << "" << true << "2.5" << -1LL;
        QTest::newRow("with price") << "2" << "12,500" << true << "2" << 12500LL;
        QTest::newRow("zero price") << "2" << "0" << true << "2" << 0LL;
        QTest::newRow("letters") << "abc" << "" << false << "" << -1LL;
        QTest::newRow("zero") << "0" << "" << false << "" << -1LL;
        QTest::newRow("negative") << "-1" << "" << false << "" << -1LL;
        QTest::newRow("three decimals") << "1.255" << "" << false << "" << -1LL;
        QTest::newRow("price with decimals") << "2" << "100.5" << false << "" << -1LL;
        QTest::newRow("price letters") << "2" << "x" << false << "" << -1LL;
        QTest::newRow("negative price") << "2" << "-5" << false << "" << -1LL;
    }
    void quantityEditEntry()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(bool, ok);
        QFETCH(QString, storedQuantity);
        QFETCH(qlonglong, storedPrice);
        const QuantityEditEntry entry = readQuantityEdit(quantity, price);
        QCOMPARE(entry.ok, ok);
        QCOMPARE(entry.message.isEmpty(), ok);
        if (!ok)
            return;
        QCOMPARE(entry.quantity, storedQuantity);
        QCOMPARE(entry.insurerPrice, storedPrice < 0 ? std::optional<Rials>() : std::optional<Rials>(Rials(storedPrice)));
    }

    void rowAmounts_data() { test::addEngineRows(); }
    void rowAmounts()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 item = test::insertItem(QStringLiteral("AMOXI"));
        db::exec(QStringLiteral("UPDATE \"D\" SET \"SALE\" = '4000' WHERE \"COD1\" = ?"), {item});
        const qint64 line = addLine(Me, 1, QStringLiteral("AMOXI"), 9000, item, QStringLiteral("3"));
        const qint64 zero = addLine(Me, 2, QStringLiteral("ZERO"), 0, item, QStringLiteral("0"));

        RowAmountsEntry e;
        e.priceTotal = QStringLiteral("10,000");
        e.patientPayment = QStringLiteral("3000");
        e.organisationPayment = QStringLiteral("7000");
        e.subsidy = QStringLiteral("1200");
        e.instruction = QStringLiteral("1x3");
        RowAmountsResult r = applyRowAmounts(Me, 1, e);
        QVERIFY(r.applied);
        QVariantMap row = lineRow(line);
        QCOMPARE(row.value("SALTOT").toLongLong(), 10000);
        QCOMPARE(row.value("SALE").toLongLong(), 3334); // rounded up
        QCOMPARE(row.value("SAHMBE").toLongLong(), 3000);
        QCOMPARE(row.value("SAHMSA").toLongLong(), 7000);
        QCOMPARE(row.value("ANTGAL").toString(), QStringLiteral("1200"));
        QCOMPARE(row.value("FORM1").toString(), QStringLiteral("1x3"));
        // The unit price is below the item's second price: 3 x 4000 - 10000.
        QCOMPARE(row.value("AKHTEL").toLongLong(), 2000);

        // A unit price at or above the second price leaves no difference; empty boxes keep
        // their columns.
        RowAmountsEntry high;
        high.priceTotal = QStringLiteral("13000");
        r = applyRowAmounts(Me, 1, high);
        QVERIFY(r.applied);
        row = lineRow(line);
        QCOMPARE(row.value("AKHTEL").toLongLong(), 0);
        QCOMPARE(row.value("SAHMBE").toLongLong(), 3000);
        QCOMPARE(row.value("FORM1").toString(), QStringLiteral("1x3"));

        // Refusals write nothing.
        for (const QString &total : {QString(), QStringLiteral("abc"), QStringLiteral("10.5")}) {
            RowAmountsEntry bad;
            bad.priceTotal = total;
            bad.patientPayment = QStringLiteral("1");
            const RowAmountsResult refused = applyRowAmounts(Me, 1, bad);
            QVERIFY(!refused.applied);
            QCOMPARE(refused.message, notAnIntegerMessage(box_captions::LineTotal, total));
        }
        RowAmountsEntry badShare = high;
        badShare.patientPayment = QStringLiteral("x");
        QVERIFY(!applyRowAmounts(Me, 1, badShare).applied);
        RowAmountsEntry onZero = high;
        const RowAmountsResult zeroQuantity = applyRowAmounts(Me, 2, onZero);
        QVERIFY(!zeroQuantity.applied);
        QVERIFY(!zeroQuantity.message.isEmpty());
        QCOMPARE(lineRow(zero).value("SALTOT").toLongLong(), 0);
        QCOMPARE(lineRow(line).value("SAHMBE").toLongLong(), 3000);
        QCOMPARE(lineRow(line).value("SALTOT").toLongLong(), 13000);
    }

    void trackingCodeOnEveryLineOfTheOperator_data() { test::addEngineRows(); }
    void trackingCodeOnEveryLineOfTheOperator()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = addLine(Me, 1, QStringLiteral("A"), 1);
        const qint64 b = addLine(Me, 2, QStringLiteral("B"), 1);
        const qint64 x = addLine(Other, 1, QStringLiteral("X"), 1);
        QCOMPARE(setTrackingCode(Me, QString()), 0);
        QCOMPARE(setTrackingCode(Me, QStringLiteral("TR-778")), 2);
        QCOMPARE(lineRow(a).value("DOZ1").toString(), QStringLiteral("TR-778"));
        QCOMPARE(lineRow(b).value("DOZ1").toString(), QStringLiteral("TR-778"));
        QCOMPARE(lineRow(x).value("DOZ1").toString(), QStringLiteral("-"));
    }

    void discountByPercent_data()
    {
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<bool>("esc");
        QTest::addColumn<qlonglong>("lineTotal");
        QTest::addColumn<QString>("goods");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<bool>("error");
        QTest::newRow("esc half down to even") << "" << "10" << true << 0LL << "45" << "4" << true << false;
        QTest::newRow("esc half up to even") << "" << "10" << true << 0LL << "55" << "6" << true << false;
        QTest::newRow("esc replaces") << "900" << "10" << true << 0LL << "1000" << "100" << true << false;
        QTest::newRow("enter adds") << "100" << "10" << false << 5000LL << "0" << "600" << true << false;
        QTest::newRow("enter on empty") << "" << "10" << false << 5000LL << "0" << "500" << true << false;
        QTest::newRow("hundred") << "" << "100" << true << 0LL << "77" << "77" << true << false;
        QTest::newRow("zero") << "50" << "0" << false << 5000LL << "0" << "50" << true << false;
        QTest::newRow("above hundred") << "50" << "101" << true << 0LL << "1000" << "50" << false << false;
        QTest::newRow("negative") << "" << "-1" << true << 0LL << "1000" << "0" << false << false;
        QTest::newRow("empty percent") << "" << "" << true << 0LL << "1000" << "0" << false << true;
        QTest::newRow("not whole") << "7" << "12.5" << true << 0LL << "1000" << "7" << false << true;
        QTest::newRow("persian digits") << "" << QStringLiteral(u"۱۰") << true << 0LL << "55" << "6" << true << false;
        QTest::newRow("bad discount on enter") << "x" << "10" << false << 100LL << "0" << "x" << false << true;
        QTest::newRow("goods with separators") << "" << "10" << true << 0LL << "1,000" << "100" << true << false;
    }
    void discountByPercent()
    {
        QFETCH(QString, discount);
        QFETCH(QString, percent);
        QFETCH(bool, esc);
        QFETCH(qlonglong, lineTotal);
        QFETCH(QString, goods);
        QFETCH(QString, result);
        QFETCH(bool, applied);
        QFETCH(bool, error);
        const PercentDiscount d = dispensing::discountByPercent(discount, percent, esc ? DiscountKey::Esc : DiscountKey::Enter,
                                                                Rials(lineTotal), goods);
        QCOMPARE(d.discountText, result);
        QCOMPARE(d.applied, applied);
        QCOMPARE(!d.error.isEmpty(), error);
    }

    void lineColours_data()
    {
        QTest::addColumn<QString>("saleType");
        QTest::addColumn<QString>("articl");
        QTest::addColumn<QString>("tarkeb");
        QTest::addColumn<QString>("moshab");
        QTest::addColumn<int>("colour"); // -1: window text
        const QString insured = plan();
        QTest::newRow("plain") << insured << "-" << "-" << "-" << -1;
        QTest::newRow("non-insured") << insured << NonInsured << "-" << "-" << 170;
        QTest::newRow("compound") << insured << "-" << "T" << "-" << 8293905;
        QTest::newRow("compound non-insured") << insured << NonInsured << "T" << "-" << 170;
        QTest::newRow("similar wins") << insured << NonInsured << "T" << SimilarDrug << 16744448;
        QTest::newRow("OTC plain") << "OTC" << NonInsured << "T" << SimilarDrug << -1;
        QTest::newRow("free prescription plain") << UninsuredSaleTypes.at(2) << NonInsured << "-" << "-" << -1;
        QTest::newRow("cosmetics with prescription coloured") << UninsuredSaleTypes.at(3) << NonInsured << "-" << "-" << 170;
    }
    void lineColours()
    {
        QFETCH(QString, saleType);
        QFETCH(QString, articl);
        QFETCH(QString, tarkeb);
        QFETCH(QString, moshab);
        QFETCH(int, colour);
        QCOMPARE(lineColour(saleType, articl, tarkeb, moshab).value_or(-1), colour);
    }

    void finishingChecks_data()
    {
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("saleType");
        QTest::addColumn<QString>("cod6");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("action");
        const QString insured = plan();
        const QString conditional = QStringLiteral(u"با تجويزمتخصص");
        QTest::newRow("plain") << "A" << "100" << "-" << insured << "" << "" << int(FinishingAction::Register);
        QTest::newRow("no price") << "A" << "0" << "-" << insured << "" << "" << int(FinishingAction::NoPrice);
        QTest::newRow("empty price") << "A" << "" << "-" << insured << "" << "" << int(FinishingAction::NoPrice);
        QTest::newRow("price below zero") << "A" << "-5" << "-" << insured << "" << "" << int(FinishingAction::Nothing);
        QTest::newRow("waste skips price") << "A" << "0" << "-" << insured << "" << Waste << int(FinishingAction::Register);
        QTest::newRow("condition asks") << "A" << "100" << conditional << insured << "" << "" << int(FinishingAction::AskCondition);
        QTest::newRow("condition under OTC") << "A" << "100" << conditional << "OTC" << "" << "" << int(FinishingAction::Register);
        QTest::newRow("non-insured no question") << "A" << "100" << NonInsured << insured << "" << "" << int(FinishingAction::Register);
        QTest::newRow("code 7 insured button") << "A" << "100" << "-" << insured << "7" << "" << int(FinishingAction::PressInsured);
    }
    void finishingChecks()
    {
        QFETCH(QString, itemName);
        QFETCH(QString, price);
        QFETCH(QString, condition);
        QFETCH(QString, saleType);
        QFETCH(QString, cod6);
        QFETCH(QString, family);
        QFETCH(int, action);
        FinishingInput in;
        in.itemName = itemName;
        in.insurerPrice = parseAmount(price);
        in.itemCondition = condition;
        in.saleType = saleType;
        in.sixDigitCode = cod6;
        in.familyName = family;
        in.quantity = Quantity::fromUnits(2);
        const FinishingResult r = dispensing::finishingChecks(in);
        QCOMPARE(int(r.action), action);
        if (r.action == FinishingAction::AskCondition)
            QCOMPARE(r.promptText, condition);
    }
};

// The same edits driven through the dispensing window's controls.
class RowEditsWindowTest : public QObject
{
    Q_OBJECT

    QStringList m_told;
    bool m_answer = true;
    std::unique_ptr<TForm29> m_window;

    TForm29 *window() { return m_window.get(); }
    WorkingLineEdits *part() { return m_window->part<WorkingLineEdits>(); }
    QLineEdit *box(const char *name) { return m_window->findChild<QLineEdit *>(QLatin1String(name)); }
    QWidget *control(const char *name) { return m_window->findChild<QWidget *>(QLatin1String(name)); }
    QTableView *grid() { return m_window->findChild<QTableView *>(QStringLiteral("DBGrid2")); }

    // A fresh window for the operator with the sale type chosen and its lines shown.
    void openWindow()
    {
        m_window = std::make_unique<TForm29>();
        for (const char *name : {"Panel8", "Panel13", "Panel15", "Panel16", "Panel22", "Panel24", "Panel36", "Panel38",
                                 "Panel47", "Panel48", "Panel49", "Panel52", "Panel61", "Button12", "Button14", "Button23"})
            control(name)->hide();
        box("Edit8")->setText(Me);
        box("Edit47")->setText(plan());
        control("Button3")->show();
        control("Button2")->show();
        control("Button6")->show();
        control("Button7")->hide();
        control("Button8")->hide();
        part()->reloadLines();
        m_told.clear();
    }

    void selectLine(int row) { grid()->setCurrentIndex(grid()->model()->index(row, 0)); }

private slots:
    void initTestCase()
    {
        Messages::setHandler([this](const Messages::Request &r) {
            m_told << r.text;
            return m_answer;
        });
    }
    void cleanup() { m_window.reset(); }

    void deletionThroughTheKeys_data() { test::addEngineRows(); }
    void deletionThroughTheKeys()
    {
        DbFixture fixture(test::engineFromData());
        seedTotals();
        addLine(Me, 1, QStringLiteral("A"), 10000);
        addLine(Me, 2, QStringLiteral("B"), 20000);
        addLine(Me, 3, QStringLiteral("C"), 30000);
        addLine(Other, 1, QStringLiteral("X"), 5000);
        openWindow();
        QCOMPARE(grid()->model()->rowCount(), 3);

        // F3 then F9: nothing deleted, colours and buttons back.
        selectLine(1);
        QCOMPARE(window()->pressKey(QStringLiteral("F3")), QStringList{QStringLiteral("Button6Click")});
        QVERIFY(!control("Button7")->isHidden());
        QVERIFY(control("Button6")->isHidden());
        QVERIFY(!control("Panel12")->isHidden());
        QVERIFY(!control("Panel3")->isEnabled());
        QCOMPARE(box("DBEdit103")->palette().color(QPalette::Base), QColor(0xF8, 0x0E, 0x0E));
        QCOMPARE(window()->pressKey(QStringLiteral("F9")), QStringList{QStringLiteral("Button8Click")});
        QVERIFY(control("Button7")->isHidden());
        QVERIFY(control("Button8")->isHidden());
        QVERIFY(!control("Button6")->isHidden());
        QVERIFY(!control("Button2")->isHidden());
        QVERIFY(control("Panel12")->isHidden());
        QVERIFY(control("Panel3")->isEnabled());
        QCOMPARE(box("DBEdit103")->palette().color(QPalette::Base), QColor(0xE4, 0xF1, 0xE0));
        QCOMPARE(namesInOrder().size(), 3);

        // F3 then F1 deletes the grid's current line; the rest are numbered 1..n and totalled.
        selectLine(1);
        window()->pressKey(QStringLiteral("F3"));
        QCOMPARE(window()->pressKey(QStringLiteral("F1")), QStringList{QStringLiteral("Button7Click")});
        QCOMPARE(namesInOrder(), (QStringList{QStringLiteral("1:A"), QStringLiteral("2:C")}));
        QCOMPARE(namesInOrder(Other), QStringList{QStringLiteral("1:X")});
        QCOMPARE(grid()->model()->rowCount(), 2);
        QCOMPARE(box("Edit68")->text(), QStringLiteral("40000"));
        QCOMPARE(box("MaskEdit2")->text(), QStringLiteral("4000"));
        QVERIFY(control("Button7")->isHidden());
        QVERIFY(!control("Button6")->isHidden());
        QCOMPARE(m_told, QStringList());
    }

    void quantityAndPriceEdit_data() { test::addEngineRows(); }
    void quantityAndPriceEdit()
    {
        DbFixture fixture(test::engineFromData());
        seedTotals();
        const qint64 item = test::insertItem(QStringLiteral("AMOXI"), QStringLiteral("CAP"), QStringLiteral("500"), 10000);
        db::exec(QStringLiteral("UPDATE \"D\" SET \"SALE\" = '12000', \"ARTICL\" = '-', \"SUPDRU\" = 40 WHERE \"COD1\" = ?"), {item});
        addLine(Me, 1, QStringLiteral("FIRST"), 1000);
        const qint64 line = addLine(Me, 2, QStringLiteral("AMOXI"), 10000, item, QStringLiteral("1"));
        addLine(Me, 3, QStringLiteral("LAST"), 1000);
        openWindow();

        // Enter in the grid opens the panel on the current line.
        selectLine(1);
        QTest::keyClick(grid(), Qt::Key_Return);
        QVERIFY(!control("Panel61")->isHidden());
        QCOMPARE(part()->openedLine(), std::optional<qint64>(line));
        QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("Label_RegisteredQuantity"))->text(), QStringLiteral("1"));

        // Bad input: a Persian message, nothing changes.
        const QVariantMap before = lineRow(line);
        for (const auto &[quantity, price] : {std::pair{"abc", ""}, std::pair{"0", ""}, std::pair{"2", "12.5"}}) {
            m_told.clear();
            box("Edit286")->setText(QLatin1String(quantity));
            box("Edit372")->setText(QLatin1String(price));
            QTest::keyClick(box("Edit286"), Qt::Key_Return);
            QCOMPARE(m_told.size(), 1);
            QVERIFY(m_told.first().contains(QChar(0x062a)) || m_told.first().contains(QChar(0x0642))); // Persian text
            QCOMPARE(lineRow(line), before);
            QVERIFY(!control("Panel61")->isHidden());
        }

        // 2.5 at a new insurer price of 5000: the line is re-priced in place; D keeps its price.
        m_told.clear();
        box("Edit286")->setText(QStringLiteral("2.5"));
        box("Edit372")->setText(QStringLiteral("5000"));
        QTest::keyClick(box("Edit372"), Qt::Key_Return);
        QCOMPARE(m_told, QStringList());
        const QVariantMap after = lineRow(line);
        QCOMPARE(after.value("RADEF").toInt(), 2);
        QCOMPARE(number(after.value("NAMBER")), QStringLiteral("2.50"));
        QCOMPARE(after.value("SALE1").toLongLong(), 5000);
        QCOMPARE(after.value("SALE1T").toLongLong(), 12500);
        QCOMPARE(after.value("SALTOT").toLongLong(), 12500);
        QCOMPARE(after.value("AKHTEL").toLongLong(), 30000 - 12500);
        QCOMPARE(after.value("SAHMSA").toLongLong(), 11250);
        QCOMPARE(after.value("SAHMBE").toLongLong(), 1250);
        QCOMPARE(after.value("NAME1").toString(), QStringLiteral("AMOXI"));
        QCOMPARE(number(after.value("1SUPDRU")), QStringLiteral("37.50"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"SALE1\" FROM \"D\" WHERE \"COD1\" = ?"), {item}).toLongLong(), 10000);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"SUPDRU\" FROM \"D\" WHERE \"COD1\" = ?"), {item}).toInt(), 40);
        QCOMPARE(namesInOrder(), (QStringList{QStringLiteral("1:FIRST"), QStringLiteral("2:AMOXI"), QStringLiteral("3:LAST")}));
        QVERIFY(control("Panel61")->isHidden());
        QCOMPARE(box("Edit68")->text(), QStringLiteral("14500"));

        // A new quantity without a price takes the item's own insurer price again.
        selectLine(1);
        window()->pressKey(QStringLiteral("F11"));
        box("Edit286")->setText(QStringLiteral("2"));
        QTest::keyClick(box("Edit286"), Qt::Key_Return);
        QCOMPARE(lineRow(line).value("SALE1").toLongLong(), 10000);
        QCOMPARE(lineRow(line).value("SALTOT").toLongLong(), 20000);
        QCOMPARE(lineRow(line).value("RADEF").toInt(), 2);

        // F9 closes the panel without writing.
        window()->pressKey(QStringLiteral("F11"));
        QVERIFY(!control("Panel61")->isHidden());
        window()->pressKey(QStringLiteral("F9"));
        QVERIFY(control("Panel61")->isHidden());
    }

    void moveThroughThePanel_data() { test::addEngineRows(); }
    void moveThroughThePanel()
    {
        DbFixture fixture(test::engineFromData());
        for (int i = 1; i <= 5; ++i)
            addLine(Me, i, QString(QLatin1Char(char('A' + i - 1))), 100);
        openWindow();
        selectLine(0);
        window()->pressKey(QStringLiteral("F11"));
        // The first key may be anything; later letters are refused.
        QTest::keyClicks(box("Edit344"), QStringLiteral("x2"));
        QCOMPARE(box("Edit344")->text(), QStringLiteral("x2"));
        box("Edit344")->clear();
        QTest::keyClicks(box("Edit344"), QStringLiteral("2b"));
        QCOMPARE(box("Edit344")->text(), QStringLiteral("2"));
        m_window->findChild<QPushButton *>(QStringLiteral("Button128"))->click();
        QCOMPARE(box("Edit343")->text(), QStringLiteral("5"));
        QCOMPARE(box("Edit344")->text(), QString());
        QVERIFY(control("Panel61")->isHidden());
        QStringList names;
        for (const QString &n : namesInOrder())
            names << n.section(QLatin1Char(':'), 1);
        QCOMPARE(names.join(QString()), QStringLiteral("AEBCD"));
        QCOMPARE(grid()->model()->index(1, WorkingLinesModel::Name1).data().toString(), QStringLiteral("E"));
    }

    void trackingCodeAndDiscount_data() { test::addEngineRows(); }
    void trackingCodeAndDiscount()
    {
        DbFixture fixture(test::engineFromData());
        seedTotals();
        addLine(Me, 1, QStringLiteral("A"), 5000);
        addLine(Me, 2, QStringLiteral("B"), 50000);
        const qint64 other = addLine(Other, 1, QStringLiteral("X"), 1);
        openWindow();

        control("Panel75")->show();
        box("Edit385")->setText(QStringLiteral("TC1"));
        m_window->findChild<QPushButton *>(QStringLiteral("Button159"))->click();
        QVERIFY(!control("Panel75")->isHidden());
        box("Edit385")->setText(QStringLiteral("TC2"));
        QTest::keyClick(box("Edit385"), Qt::Key_Return);
        QVERIFY(control("Panel75")->isHidden());
        QCOMPARE(box("Edit385")->text(), QString());
        QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("Label296"))->text(), QStringLiteral("TC2"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C\" WHERE \"OPRATO\" = ? AND \"DOZ1\" = 'TC2'"), {Me}).toInt(), 2);
        QCOMPARE(lineRow(other).value("DOZ1").toString(), QStringLiteral("-"));

        // Enter adds 10 % of the current line's total; the totals run with the new discount.
        selectLine(0);
        box("Edit383")->setText(QStringLiteral("10"));
        QTest::keyClick(box("Edit383"), Qt::Key_Return);
        QCOMPARE(box("MaskEdit7")->text(), QStringLiteral("500"));
        QCOMPARE(box("Edit383")->text(), QString());
        QCOMPARE(box("Edit17")->text().toLongLong(), 55000 - 500 + box("MaskEdit12")->text().toLongLong());
        // Esc replaces it by 10 % of the goods total.
        box("Edit383")->setText(QStringLiteral("10"));
        QTest::keyClick(box("Edit383"), Qt::Key_Escape);
        QCOMPARE(box("MaskEdit7")->text(), QStringLiteral("5500"));
        // A percent that is no whole number: the conversion message, the box keeps it.
        m_told.clear();
        box("Edit383")->setText(QStringLiteral("abc"));
        QTest::keyClick(box("Edit383"), Qt::Key_Escape);
        QCOMPARE(m_told, QStringList{notAnIntegerMessage(QStringLiteral(u"درصد تخفيف"), QStringLiteral("abc"))});
        QCOMPARE(box("MaskEdit7")->text(), QStringLiteral("5500"));
        QCOMPARE(box("Edit383")->text(), QStringLiteral("abc"));
    }

    void leavingTheWindow_data() { test::addEngineRows(); }
    void leavingTheWindow()
    {
        DbFixture fixture(test::engineFromData());
        addLine(Me, 1, QStringLiteral("A"), 5000);
        addLine(Me, 2, QStringLiteral("B"), 5000);
        addLine(Other, 1, QStringLiteral("X"), 5000);
        openWindow();
        m_window->show();
        box("Edit214")->setText(QStringLiteral("12"));
        box("Edit8")->setText(Me); // the paint on show reads the signed-in user
        QCOMPARE(window()->pressKey(QStringLiteral("F9")), QStringList{QStringLiteral("Button2Click")});
        QCOMPARE(namesInOrder(), QStringList());
        QCOMPARE(namesInOrder(Other), QStringList{QStringLiteral("1:X")});
        QVERIFY(m_window->isHidden());
        QVERIFY(Form1()->isVisible());
        QCOMPARE(box("Edit47")->text(), QString());
        QCOMPARE(box("Edit214")->text(), QString());
        QCOMPARE(grid()->model()->rowCount(), 0);
        QVERIFY(!control("Panel1")->isEnabled());
        QCOMPARE(m_told, QStringList());
    }
};

TARVAN_TEST(RowEditsTest)
TARVAN_TEST(RowEditsWindowTest)

} // namespace row_edits_test
} // namespace

#include "row_edits_test.moc"
