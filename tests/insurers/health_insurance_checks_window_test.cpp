// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "health_insurance_check_lines.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "insurers/health_insurance_settings.h"
#include "insurers/windows/health_insurance_code_notice.h"
#include "insurers/windows/health_insurance_checks_part.h"
#include "insurers/windows/health_insurance_window.h"
#include "platform/health_insurance_service.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "health_insurance_window_steps.h"
#include "test_registry.h"
#include "window_steps.h"
#include "ui_health_insurance_checks.h"
#include "ui_health_insurance_code_notice.h"
#include "ui_health_insurance_window.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_insurance_checks_window_test {

using namespace tarvan;
using namespace tarvan::insurers;
using tarvan::test::DbFixture;
using tarvan::test::service;

const QString Operator = QStringLiteral("a b");
const QString OtherOperator = QStringLiteral("a bc");
const int PauseMs = 500;

const QByteArray DeliverAnswer = R"(
  {"result": {"checkCode": "NEW", "contract": "Y", "allowed": true, "shouldSendToEsalat": true, "maxCoveredCount": 5,
   "priceInfo": {"calculated": {"total": 5000, "insuredAmount": 1500, "orgAmount": 3300, "totalSubsidy": 100},
                 "tariffInfo": {"basePrice": 1000, "ihioBasePrice": 1100, "orgShare": 70, "unitSubsidy": 20,
                                "yaranehPart": 44}},
   "messages": ["m1"]}})";

qint64 addLine(const QVariantMap &values, const QString &op = Operator)
{
    return test::addHealthLine(op, values);
}

QVariant column(qint64 key, const char *name)
{
    return test::healthLineColumn(key, name);
}

QList<tarvan::RecordedCall> callsOf(const QString &operation)
{
    QList<tarvan::RecordedCall> found;
    for (const auto &c : service().calls())
        if (c.operation == operation)
            found << c;
    return found;
}

QString input(const tarvan::RecordedCall &call, const char *name)
{
    return call.inputs.value(QLatin1String(name)).toString();
}

// The health-insurance window's line checks, loops, totals, product search and unit codes,
// by keys and clicks on the shown window, against the local stand-in.
class HealthInsuranceChecksWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<TForm29> m_dispensing;
    QStringList m_told;

    Ui::TForm131 *h() const { return Form131()->ui(); }
    Ui::HealthInsuranceChecks *c() const { return Form131()->checksUi(); }

    // The dispensing window, then the health-insurance window by Ctrl+W, its start-up done;
    // the user may open the developer panel.
    void open(const QByteArray &operations, test::Engine engine = test::Engine::SQLite)
    {
        test::freshHealthStart(m_db, m_dispensing, engine, test::sessionScript(operations), QStringLiteral("1"));
        m_dispensing = std::make_unique<TForm29>();
        QVERIFY(test::showActive(m_dispensing.get()));
        QVERIFY(test::openedByCtrlW(m_dispensing.get()));
        Form131()->checks()->setCheckPauses(PauseMs, PauseMs);
        service().clearCalls();
        m_told.clear();
    }

    // The lines were written behind the window's back: it reads them again.
    void showLines()
    {
        Form131()->reloadLines();
    }

    void clickRow(int row)
    {
        QTableView *grid = h()->DBGrid1;
        const QModelIndex index = grid->model()->index(row, 1);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
        QCOMPARE(grid->currentIndex().row(), row);
    }

    void keyToWindow(int key)
    {
        // The wait window of the last call has given the keyboard back.
        QTRY_VERIFY(Form131()->isActiveWindow());
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused && focused->window() == Form131());
        QTest::keyClick(focused, Qt::Key(key));
    }

    void openDeveloperPanel()
    {
        QTest::keyClick(Form131(), Qt::Key_F6);
        QTRY_VERIFY(h()->Panel15->isVisible());
    }

    void usePaperRoad()
    {
        c()->Button65->hide();
        c()->Button36->show();
    }

private slots:
    void initTestCase() { test::recordMessages(m_told); }

    void cleanup()
    {
        Form144()->hide();
        Form131()->setEnabled(true);
        if (Form131()->isVisible())
            Form131()->Button4Click();
        m_dispensing.reset();
        m_db.reset();
        service().setScript({});
    }

    void paperChecksSendTheLineAndWriteTheirColumns()
    {
        open(R"(
  "CheckSubscriptionPaper": [
    {"match": {"Line.ircCode": "IRC3"}, "error": "paper refused"},
    {"result": {"isAllowed": true, "hasContract": "Y", "message": "rules ok", "checkCode": "PC",
      "shouldSendToEsalat": "True", "maxCoveredCount": 2,
      "priceInfo": {"calculated": {"total": 3000, "orgAmount": 2100, "insuredAmount": 900, "lastPrice": 1450},
                    "tariffInfo": {"ihioBasePrice": 1500, "basePrice": 1400, "orgShare": 70}}}}],
  "CheckSubscriptionPaperPrice": [
    {"result": {"isAllowed": true, "message": "price ok", "checkCode": "PP", "maxCoveredCount": 2,
      "priceInfo": {"calculated": {"total": 2800, "lastPrice": 1450},
                    "tariffInfo": {"ihioBasePrice": 1500, "basePrice": 1400}}}}])");
        const qint64 syrup = addLine({{QStringLiteral("RADEF"), 1}, {QStringLiteral("a1"), QStringLiteral("S")},
                                      {QStringLiteral("a2"), QStringLiteral("IRC1")}, {QStringLiteral("TEDADROZE"), 0},
                                      {QStringLiteral("a10"), QStringLiteral("K1")}, {QStringLiteral("SALEINTERNET"), 2},
                                      {QStringLiteral("NAMBER"), 2}});
        const qint64 tablet = addLine({{QStringLiteral("RADEF"), 2}, {QStringLiteral("a1"), QStringLiteral("T")},
                                       {QStringLiteral("a2"), QStringLiteral("IRC2")}, {QStringLiteral("a3"), QStringLiteral("5 mg")},
                                       {QStringLiteral("b5"), QStringLiteral("QD")}, {QStringLiteral("TEDADROZE"), QStringLiteral("x")},
                                       {QStringLiteral("a10"), QStringLiteral("K2")}});
        const qint64 third = addLine({{QStringLiteral("RADEF"), 3}, {QStringLiteral("a2"), QStringLiteral("IRC3")},
                                      {QStringLiteral("NAME3"), QStringLiteral("before")}, {QStringLiteral("SALE1"), 77}});
        showLines();
        openDeveloperPanel();
        for (int row = 0; row < 3; ++row) {
            clickRow(row);
            QTest::mouseClick(c()->Button33, Qt::LeftButton);
        }
        const auto sent = callsOf(QStringLiteral("CheckSubscriptionPaper"));
        QCOMPARE(sent.size(), 3);
        struct Expected {
            const char *amountPerDose;
            const char *consumption;
            double perPeriod;
            QStringList checkCodes;
        };
        const QList<Expected> expected{
            {"2.5 ml", "As directed", 1, {QString()}},
            {"", "QD", 1, {QString(), QStringLiteral("PC")}},
            {"", "As directed", 1, {QString(), QStringLiteral("PC"), QStringLiteral("PC")}},
        };
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(input(sent.at(i), "Line.amountPerDose"), QLatin1String(expected.at(i).amountPerDose));
            QCOMPARE(input(sent.at(i), "Line.consumption"), QLatin1String(expected.at(i).consumption));
            QCOMPARE(sent.at(i).inputs.value(QStringLiteral("Line.numberOfPeriod")).toDouble(), expected.at(i).perPeriod);
            QCOMPARE(sent.at(i).inputs.value(QStringLiteral("Line.checkCodes")).toStringList(), expected.at(i).checkCodes);
            QCOMPARE(input(sent.at(i), "Line.lineCount"), QStringLiteral("3"));
        }
        // The rules check: its message, the unit-code copy and the insurer's base price.
        QCOMPARE(column(syrup, "NAME3").toString(), QStringLiteral("rules ok"));
        QCOMPARE(column(syrup, "SALE1T").toString(), QStringLiteral("True"));
        QCOMPARE(column(syrup, "SALE1").toInt(), 1500);
        QCOMPARE(column(tablet, "a10").toString(), QStringLiteral("PC"));
        // A refusal: Label35, a message, the flag, and no column changed.
        QCOMPARE(h()->Label35->text(), QStringLiteral("paper refused"));
        QCOMPARE(m_told, QStringList{QStringLiteral("paper refused")});
        QCOMPARE(h()->Edit58->text(), QStringLiteral("1"));
        QCOMPARE(column(third, "NAME3").toString(), QStringLiteral("before"));
        QCOMPARE(column(third, "SALE1").toInt(), 77);

        // The price check: the last price into TEDADJAM, the base price into SALE1.
        clickRow(0);
        QTest::mouseClick(c()->Button29, Qt::LeftButton);
        const auto priced = callsOf(QStringLiteral("CheckSubscriptionPaperPrice"));
        QCOMPARE(priced.size(), 1);
        QCOMPARE(input(priced.first(), "CheckCode"), QStringLiteral("PC"));
        QCOMPARE(input(priced.first(), "Price"), QStringLiteral("1500"));
        QCOMPARE(column(syrup, "TEDADJAM").toInt(), 1450);
        QCOMPARE(column(syrup, "SALE1").toInt(), 1400);
        QCOMPARE(column(syrup, "NAME3").toString(), QStringLiteral("rules ok"));
    }

    void paperLoopStopsOnAnInvalidCodeAndOnARefusal()
    {
        open(R"(
  "CheckSubscriptionPaper": [
    {"match": {"Line.ircCode": "IRC2"}, "error": "paper refused"},
    {"result": {"isAllowed": true, "maxCoveredCount": 2, "priceInfo": {"tariffInfo": {"ihioBasePrice": 1500}}}}])");
        const qint64 empty = addLine({{QStringLiteral("RADEF"), 1}, {QStringLiteral("COD5"), QStringLiteral("99999")},
                                      {QStringLiteral("SALEINTERNET"), 0}});
        showLines();
        usePaperRoad();
        keyToWindow(Qt::Key_F5);
        QTRY_VERIFY(Form144()->isVisible());
        QCOMPARE(Form144()->ui()->Label2->text(), QStringLiteral("99999"));
        QVERIFY(!Form131()->isEnabled());
        QVERIFY(service().calls().isEmpty());
        QTest::mouseClick(Form144()->ui()->Button1, Qt::LeftButton);
        QVERIFY(Form144()->isHidden());
        QVERIFY(Form131()->isEnabled());

        db::exec(QStringLiteral("DELETE FROM \"CINTERNET\" WHERE \"PRIMAR\" = ?"), {empty});
        for (int i = 1; i <= 3; ++i)
            addLine({{QStringLiteral("RADEF"), i}, {QStringLiteral("a2"), QStringLiteral("IRC%1").arg(i)},
                     {QStringLiteral("SALEINTERNET"), 2}, {QStringLiteral("a7"), 2}});
        showLines();
        QVERIFY(QTest::qWaitForWindowActive(Form131()));
        h()->DBGrid1->setFocus();
        keyToWindow(Qt::Key_F5);
        const auto sent = callsOf(QStringLiteral("CheckSubscriptionPaper"));
        QCOMPARE(sent.size(), 2);
        QVERIFY(sent.at(1).atMs - sent.at(0).atMs >= PauseMs - 50);
        QCOMPARE(h()->Edit58->text(), QStringLiteral("0"));
        QCOMPARE(h()->DBEdit9->text(), QString()); // no totals
        QCOMPARE(m_told, QStringList{QStringLiteral("paper refused")});

        // Every line answered: a pause after each line, then the totals.
        db::exec(QStringLiteral("UPDATE \"CINTERNET\" SET \"a2\" = 'IRC5' WHERE \"a2\" = 'IRC2'"));
        service().clearCalls();
        keyToWindow(Qt::Key_F5);
        const auto all = callsOf(QStringLiteral("CheckSubscriptionPaper"));
        QCOMPARE(all.size(), 3);
        for (int i = 1; i < all.size(); ++i)
            QVERIFY(all.at(i).atMs - all.at(i - 1).atMs >= PauseMs - 50);
        QCOMPARE(h()->DBEdit9->text(), QStringLiteral("0"));
    }

    void electronicLoopPacesLooksUpAndChecksEveryLine()
    {
        open(QByteArray(R"(
  "FetchIrcCofamilyByGeneric": [
    {"match": {"GenericCode": "111"}, "result": {"products": [{"nationalNumber": "P0", "basePrice": 0},
        {"nationalNumber": "P500a", "basePrice": 500}, {"nationalNumber": "P500b", "basePrice": 500}]}},
    {"match": {"GenericCode": "222"}, "result": {"products": [{"nationalNumber": "Z1", "basePrice": 0}]}},
    {"match": {"GenericCode": "1234567"}, "result": {"products": [{"nationalNumber": "Q7", "basePrice": 300}]}},
    {"error": "no family"}],
  "CheckSubscriptionDeliver": [
    {"match": {"Line.ircCode": "REFUSE000000"}, "error": "line refused"},)")
             + DeliverAnswer + "]");
        const QStringList ircs{QStringLiteral("111"),          QStringLiteral("222"),
                               QStringLiteral("333"),          QStringLiteral("-1234567"),
                               QStringLiteral("-123456789"),   QString(),
                               QStringLiteral("REFUSE000000"), QStringLiteral("6260000000008"),
                               QStringLiteral("6260000000009"), QStringLiteral("6260000000010"),
                               QStringLiteral("6260000000011"), QStringLiteral("6260000000012"),
                               QStringLiteral("6260000000013")};
        QList<qint64> keys;
        for (int i = 0; i < ircs.size(); ++i) {
            const int prescribed = i == 7 ? 10 : 5;
            keys << addLine({{QStringLiteral("RADEF"), i + 1}, {QStringLiteral("a2"), ircs.at(i)},
                             {QStringLiteral("NAMBER"), prescribed}, {QStringLiteral("SALEINTERNET"), prescribed},
                             {QStringLiteral("a7"), prescribed}, {QStringLiteral("b6"), QStringLiteral("F%1").arg(i + 1)},
                             {QStringLiteral("a10"), QStringLiteral("K%1").arg(i + 1)}});
        }
        showLines();
        h()->DBGrid1->setFocus();
        keyToWindow(Qt::Key_F5);

        // The co-family choices; a line without an IRC is passed over.
        const QStringList chosen{QStringLiteral("P500a"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("Q7"),
                                 QStringLiteral("-123456789"), QString()};
        for (int i = 0; i < chosen.size(); ++i)
            QCOMPARE(column(keys.at(i), "a2").toString(), chosen.at(i));
        const auto lookups = callsOf(QStringLiteral("FetchIrcCofamilyByGeneric"));
        QCOMPARE(lookups.size(), 4);
        QCOMPARE(input(lookups.at(3), "GenericCode"), QStringLiteral("1234567"));

        // Checked: every line but those of IRC "0" and the one without; line 8 twice (second pass).
        const auto checks = callsOf(QStringLiteral("CheckSubscriptionDeliver"));
        QStringList checked;
        for (const auto &call : checks)
            checked << input(call, "Line.ircCode");
        QCOMPARE(checked, (QStringList{QStringLiteral("P500a"), QStringLiteral("Q7"), QStringLiteral("-123456789"),
                                       QStringLiteral("REFUSE000000"), QStringLiteral("6260000000008"),
                                       QStringLiteral("6260000000009"), QStringLiteral("6260000000010"),
                                       QStringLiteral("6260000000011"), QStringLiteral("6260000000012"),
                                       QStringLiteral("6260000000013"), QStringLiteral("6260000000008")}));
        QCOMPARE(input(checks.at(4), "Line.checkCode"), QStringLiteral("K8"));
        QCOMPARE(input(checks.last(), "Line.checkCode"), QStringLiteral("F8")); // the fetch's code
        QCOMPARE(input(checks.first(), "Line.uidCount"), QStringLiteral("13"));

        // The pauses: after lines 4, 8 and 12 only, never before the second pass.
        QList<std::pair<QString, QString>> paused;
        const QList<tarvan::RecordedCall> all = service().calls();
        const auto irc = [](const tarvan::RecordedCall &call) {
            return call.operation == QLatin1String("CheckSubscriptionDeliver") ? input(call, "Line.ircCode")
                                                                              : input(call, "GenericCode");
        };
        for (int i = 1; i < all.size(); ++i)
            if (all.at(i).atMs - all.at(i - 1).atMs >= PauseMs - 50)
                paused << std::pair{irc(all.at(i - 1)), irc(all.at(i))};
        QCOMPARE(paused, (QList<std::pair<QString, QString>>{{QStringLiteral("Q7"), QStringLiteral("-123456789")},
                                                             {QStringLiteral("6260000000008"), QStringLiteral("6260000000009")},
                                                             {QStringLiteral("6260000000012"), QStringLiteral("6260000000013")}}));

        // What a check writes; the refused line names its row and keeps its values.
        QCOMPARE(column(keys.at(0), "a9").toDouble(), 3500.0);
        QCOMPARE(column(keys.at(0), "SALE1").toInt(), 1000);
        QCOMPARE(column(keys.at(0), "SALEINTERNET").toDouble(), 5.0);
        QCOMPARE(column(keys.at(0), "NAME3").toString(), QStringLiteral(" m1"));
        // Then, at the end, the three lines passed over (IRC "0" and the one without), by row.
        QCOMPARE(m_told.size(), 2);
        QCOMPARE(m_told.first(), QStringLiteral("line refused7 'رديف"));
        QCOMPARE(m_told.last().split(u'\n').size(), 3);
        for (const QString &line : m_told.last().split(u'\n'))
            QVERIFY2(line.startsWith(QStringLiteral(u"رديف ")) && line.contains(QStringLiteral(u"بررسي نشد")), qPrintable(line));
        QCOMPARE(column(keys.at(6), "a10").toString(), QStringLiteral("K7"));
        QCOMPARE(column(keys.at(1), "a10").toString(), QStringLiteral("K2"));
        // The totals ran: every checked line of price 1000.
        QCOMPARE(h()->DBEdit9->text(), QStringLiteral("45000"));
    }

    void enterRechecksTheLineItStandsOn_data() { test::addEngineRows(); }
    void enterRechecksTheLineItStandsOn()
    {
        open(R"(
  "CheckSubscriptionPaper": [{"result": {"isAllowed": true, "message": "paper", "maxCoveredCount": 4,
      "priceInfo": {"tariffInfo": {"ihioBasePrice": 1500}}}}],
  "CheckSubscriptionDeliver": [)" + DeliverAnswer + "]",
             test::engineFromData());
        const qint64 zero = addLine({{QStringLiteral("RADEF"), 1}, {QStringLiteral("COD5"), QStringLiteral("G1")},
                                     {QStringLiteral("a2"), QStringLiteral("6260000000001")},
                                     {QStringLiteral("NAMBER"), 3}, {QStringLiteral("SALEINTERNET"), 0},
                                     {QStringLiteral("a7"), 0}, {QStringLiteral("SALE"), 900}});
        const qint64 uncovered = addLine({{QStringLiteral("RADEF"), 2}, {QStringLiteral("COD5"), QStringLiteral("G2")},
                                          {QStringLiteral("a2"), QStringLiteral("6260000000002")},
                                          {QStringLiteral("NAMBER"), 3}, {QStringLiteral("SALEINTERNET"), 3},
                                          {QStringLiteral("a7"), 0}, {QStringLiteral("SALE"), 1000},
                                          {QStringLiteral("b6"), QStringLiteral("F2")}});
        const qint64 sameCode = addLine({{QStringLiteral("RADEF"), 3}, {QStringLiteral("COD5"), QStringLiteral("G2")},
                                         {QStringLiteral("a2"), QStringLiteral("6260000000003")},
                                         {QStringLiteral("NAMBER"), 3}, {QStringLiteral("SALEINTERNET"), 2},
                                         {QStringLiteral("a7"), 2}, {QStringLiteral("SALE"), 800},
                                         {QStringLiteral("b6"), QStringLiteral("F3")}});
        showLines();

        // Nothing to deliver: the covered count goes to 0 without a call.
        clickRow(0);
        QTest::keyClick(h()->DBGrid1, Qt::Key_Return);
        QVERIFY(service().calls().isEmpty());
        QCOMPARE(column(zero, "a7").toDouble(), 0.0);

        // Not covered: its own count and price, with the fetch's check code.
        clickRow(1);
        QTest::keyClick(h()->DBGrid1, Qt::Key_Return);
        QCOMPARE(callsOf(QStringLiteral("CheckSubscriptionDeliver")).size(), 1);
        QCOMPARE(input(service().calls().last(), "Line.checkCode"), QStringLiteral("F2"));
        QCOMPARE(column(uncovered, "a7").toDouble(), 3.0);
        QCOMPARE(column(uncovered, "SALEINTERNET").toDouble(), 3.0);
        QCOMPARE(column(uncovered, "SALE1").toInt(), 1000);
        QCOMPARE(column(uncovered, "CONTOROL1").toDouble(), 3000.0);
        QCOMPARE(h()->DBEdit9->text(), QStringLiteral("3000")); // Enter recomputes the totals

        // The second line of the same generic code is the one written.
        clickRow(2);
        QTest::keyClick(h()->DBGrid1, Qt::Key_Return);
        QCOMPARE(input(service().calls().last(), "Line.ircCode"), QStringLiteral("6260000000003"));
        QCOMPARE(column(sameCode, "SALEINTERNET").toDouble(), 5.0);
        QCOMPARE(column(uncovered, "SALEINTERNET").toDouble(), 3.0);

        // Enter on the uncovered line whose count is 0 leaves no state behind: F5 gives
        // every line the service's count and price.
        db::exec(QStringLiteral("UPDATE \"CINTERNET\" SET \"SALEINTERNET\" = 0, \"a7\" = 0 WHERE \"PRIMAR\" = ?"),
                 {uncovered});
        showLines();
        clickRow(1);
        QTest::keyClick(h()->DBGrid1, Qt::Key_Return);
        db::exec(QStringLiteral("UPDATE \"CINTERNET\" SET \"SALEINTERNET\" = 3 WHERE \"OPRATO\" = ?"), {Operator});
        showLines();
        keyToWindow(Qt::Key_F5);
        for (const qint64 key : {zero, uncovered, sameCode}) {
            QCOMPARE(column(key, "SALEINTERNET").toDouble(), 5.0);
            QCOMPARE(column(key, "SALE1").toInt(), 1000);
        }

        // The paper road: the second line of the code, changed since it was clicked.
        usePaperRoad();
        service().clearCalls();
        clickRow(2);
        db::exec(QStringLiteral("UPDATE \"CINTERNET\" SET \"SALEINTERNET\" = 1 WHERE \"PRIMAR\" = ?"), {sameCode});
        QTest::keyClick(h()->DBGrid1, Qt::Key_Return);
        const auto paper = callsOf(QStringLiteral("CheckSubscriptionPaper"));
        QCOMPARE(paper.size(), 1);
        QCOMPARE(input(paper.first(), "Line.ircCode"), QStringLiteral("6260000000003"));
        QCOMPARE(column(sameCode, "NAME3").toString(), QStringLiteral("paper"));
        QCOMPARE(column(uncovered, "NAME3").toString(), QStringLiteral(" m1 m1 m1"));
    }

    void priceRecheckReplacesTheMessageAndGoesOnAfterARefusal()
    {
        open(R"(
  "CheckSubscriptionDeliverPrice": [
    {"match": {"CheckCode": "BAD"}, "error": "price refused"},
    {"result": {"isAllowed": true, "message": "price msg", "checkCode": "PC", "maxCoveredCount": 2,
      "priceInfo": {"calculated": {"total": 4000, "orgAmount": 2222, "insuredAmount": 1000},
                    "tariffInfo": {"yaranehPart": 33, "ihioBasePrice": 1700, "basePrice": 1600}}}}])");
        const qint64 refused = addLine({{QStringLiteral("RADEF"), 1}, {QStringLiteral("a10"), QStringLiteral("BAD")},
                                        {QStringLiteral("NAME3"), QStringLiteral("old")}, {QStringLiteral("SALE1"), 5}});
        const qint64 priced = addLine({{QStringLiteral("RADEF"), 2}, {QStringLiteral("a10"), QStringLiteral("A2")},
                                       {QStringLiteral("NAME3"), QStringLiteral("old")}, {QStringLiteral("SALE1"), 1200}});
        showLines();
        c()->Button68->show(); // as the archive view shows it
        QTest::mouseClick(c()->Button68, Qt::LeftButton);
        QCOMPARE(callsOf(QStringLiteral("CheckSubscriptionDeliverPrice")).size(), 2);
        QCOMPARE(input(service().calls().last(), "Price"), QStringLiteral("1200"));
        QCOMPARE(column(priced, "NAME3").toString(), QStringLiteral("price msg"));
        QCOMPARE(column(priced, "a9").toDouble(), 2222.0);
        QCOMPARE(column(priced, "b4").toInt(), 33);
        QCOMPARE(column(priced, "SALE1").toInt(), 1700);
        QCOMPARE(column(priced, "TEDADJAM").toInt(), 1600);
        QCOMPARE(column(refused, "NAME3").toString(), QStringLiteral("old"));
        QCOMPARE(column(refused, "SALE1").toInt(), 5);
        QCOMPARE(m_told, QStringList());
        QCOMPARE(h()->DBEdit9->text(), QStringLiteral("4000"));
    }

    void searchPanelKeepsTheOperatorsOwnList_data() { test::addEngineRows(); }
    void searchPanelKeepsTheOperatorsOwnList()
    {
        open(R"(
  "SearchIrcProductByGenericCode": [
    {"match": {"GenericCode": "20481"}, "result": {"products": [
      {"isDefault": true, "fullName": "AMOXI 250", "nationalNumber": "626001", "basePrice": 42000, "shape": "S",
       "isCovered": true},
      {"fullName": "AMOXI 500", "nationalNumber": "626002", "basePrice": 50000, "shape": "S"}]}},
    {"error": "search refused"}],
  "QuickSearchIRCProduct": [{"result": {"products": [{"fullName": "AMOXI", "genericCode": "20481"}]}}],
  "FetchGenericCodeByIRCCode": [{"match": {"IrcCode": "626001"}, "result": {"genericCode": "20481"}},
                                {"error": "irc refused"}])",
             test::engineFromData());
        for (const QString &op : {Operator, OtherOperator})
            db::exec(QStringLiteral("INSERT INTO \"TJ1\" (\"MADAREKFANI\", \"TAJHEZATJANBI3\") VALUES (?, ?)"),
                     {QStringLiteral("earlier ") + op, op});
        addLine({{QStringLiteral("RADEF"), 1}, {QStringLiteral("COD5"), QStringLiteral("20481")}});
        showLines();
        clickRow(0);
        keyToWindow(Qt::Key_F3);
        QVERIFY(h()->Panel11->isVisible());
        QCOMPARE(c()->Edit30->text(), QStringLiteral("20481"));
        QTRY_COMPARE(QApplication::focusWidget(), c()->Edit30);
        QCOMPARE(c()->DBGrid2->model()->rowCount(), 2);
        QCOMPARE(c()->DBGrid2->model()->index(0, 0).data().toString(), QStringLiteral("AMOXI 250"));
        QVERIFY(c()->RichEdit1->toPlainText().contains(QStringLiteral("basePrice 42000\nshape S\nisCovered True\n")));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"TJ1\" WHERE \"TAJHEZATJANBI3\" = ?"), {Operator}).toInt(), 2);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"MADAREKFANI\" FROM \"TJ1\" WHERE \"TAJHEZATJANBI3\" = ?"),
                            {OtherOperator}).toString(),
                 QStringLiteral("earlier ") + OtherOperator);

        // Enter in the code box: the quick search, which empties the product grid.
        QTest::keyClick(c()->Edit30, Qt::Key_Return);
        QCOMPARE(c()->DBGrid2->model()->rowCount(), 0);
        QVERIFY(c()->RichEdit1->toPlainText().contains(QStringLiteral("genericCode 20481")));

        // The IRC search lists the generic code; refusals stand in Label35 only.
        c()->Edit31->setText(QStringLiteral("626001"));
        QTest::mouseClick(c()->GenericOfIrcButton, Qt::LeftButton);
        QCOMPARE(c()->RichEdit1->toPlainText(), QStringLiteral("20481"));
        c()->Edit31->setText(QStringLiteral("1"));
        QTest::mouseClick(c()->GenericOfIrcButton, Qt::LeftButton);
        QCOMPARE(h()->Label35->text(), QStringLiteral("irc refused"));
        c()->Edit30->setText(QStringLiteral("x"));
        QTest::mouseClick(c()->SearchGenericButton, Qt::LeftButton);
        QCOMPARE(h()->Label35->text(), QStringLiteral("search refused"));
        QCOMPARE(m_told, QStringList());

        c()->Edit30->setFocus();
        keyToWindow(Qt::Key_F9);
        QVERIFY(h()->Panel11->isHidden());
    }

    void unitCodesAreInquiredAndKeptPerLine()
    {
        open(R"(
  "InquerySubscriptionByUid": [
    {"match": {"Uid": "ABCDEFGHIJ0123456789"}, "result": {"status": 1}},
    {"error": "uid refused"}])");
        const qint64 key = addLine({{QStringLiteral("RADEF"), 1}, {QStringLiteral("a10"), QStringLiteral(" CK ")}});
        showLines();
        clickRow(0);
        QTest::mouseClick(c()->UnitCodesButton, Qt::LeftButton);
        QVERIFY(h()->Panel13->isVisible());
        QCOMPARE(QApplication::focusWidget(), c()->Edit44);

        const auto enter = [this](const QString &scan, const QString &count) {
            QTRY_VERIFY(Form131()->isActiveWindow());
            QTRY_COMPARE(QApplication::focusWidget(), c()->Edit44);
            c()->Edit44->clear();
            c()->Edit43->clear();
            c()->Edit44->setFocus();
            QTest::keyClicks(c()->Edit44, scan);
            QTest::keyClick(c()->Edit44, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), c()->Edit43);
            QTest::keyClicks(c()->Edit43, count);
            QTest::keyClick(c()->Edit43, Qt::Key_Return);
        };
        // 19 and 21 characters: no call and no word.
        enter(QStringLiteral("ABCDEFGHIJ012345678"), QStringLiteral("1"));
        enter(QStringLiteral("ABCDEFGHIJ01234567890"), QStringLiteral("1"));
        QVERIFY(service().calls().isEmpty());
        QCOMPARE(m_told, QStringList());

        // A scanned pack of 40 characters: characters 19 to 38.
        enter(QStringLiteral("010626001234567821ABCDEFGHIJ012345678917"), QStringLiteral("2"));
        QCOMPARE(service().calls().size(), 1);
        QCOMPARE(input(service().calls().first(), "CheckCode"), QStringLiteral("CK"));
        QCOMPARE(input(service().calls().first(), "Count"), QStringLiteral("2"));
        QCOMPARE(m_told, QStringList{QStringLiteral(u"استعلام کد اصالت با موقيعت انجام شد")});
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"NBE\", \"TARHK1\", \"TARHK2\", \"OPRATO\" FROM \"APRIN7\""));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("ABCDEFGHIJ0123456789"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("2"));
        QCOMPARE(q.value(2).toString(), QString::number(key));
        QCOMPARE(q.value(3).toString(), Operator);
        QVERIFY(!q.next());
        QCOMPARE(c()->DBGrid4->model()->rowCount(), 1);
        QCOMPARE(c()->Edit44->text(), QString());

        // A refusal says so and stores nothing; a count with letters makes no call.
        m_told.clear();
        enter(QStringLiteral("ZZZZZZZZZZ0123456789"), QStringLiteral("1"));
        QCOMPARE(m_told, QStringList{QStringLiteral("uid refused")});
        enter(QStringLiteral("ZZZZZZZZZZ0123456789"), QStringLiteral("1a"));
        QCOMPARE(service().calls().size(), 2);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"APRIN7\"")).toInt(), 1);
        keyToWindow(Qt::Key_F9);
        QVERIFY(h()->Panel13->isHidden());
    }

    void developerLineCheckSendsTheLinesAbove()
    {
        open(QByteArray(R"(
  "CheckSubscriptionDeliver": [{"match": {"Line.checkCode": "BAD"}, "error": "dev refused"},)")
             + DeliverAnswer + "]");
        addLine({{QStringLiteral("RADEF"), 1}, {QStringLiteral("a10"), QStringLiteral("K1")}});
        addLine({{QStringLiteral("RADEF"), 2}, {QStringLiteral("a10"), QStringLiteral("K2")}});
        const qint64 key = addLine({{QStringLiteral("RADEF"), 3}, {QStringLiteral("a10"), QStringLiteral("K3")},
                                    {QStringLiteral("b6"), QStringLiteral("F3")}, {QStringLiteral("a4"), QStringLiteral("desc")},
                                    {QStringLiteral("b2"), 9}});
        showLines();
        clickRow(2);
        openDeveloperPanel();
        QTest::mouseClick(c()->Button87, Qt::LeftButton);
        const auto sent = callsOf(QStringLiteral("CheckSubscriptionDeliver"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(input(sent.first(), "Line.description"), QStringLiteral("F3"));
        QCOMPARE(input(sent.first(), "Line.checkCode"), QStringLiteral("K3"));
        QCOMPARE(sent.first().inputs.value(QStringLiteral("Line.uids")).toStringList(),
                 (QStringList{QStringLiteral("K1"), QStringLiteral("K2")}));
        QCOMPARE(column(key, "SALE1").toInt(), 1100);
        QCOMPARE(column(key, "a9").toDouble(), 3300.0);
        QCOMPARE(column(key, "b4").toInt(), 44);
        QCOMPARE(column(key, "b2").toInt(), 9);

        db::exec(QStringLiteral("UPDATE \"CINTERNET\" SET \"a10\" = 'BAD' WHERE \"PRIMAR\" = ?"), {key});
        showLines();
        clickRow(2);
        QTest::mouseClick(c()->Button87, Qt::LeftButton);
        QCOMPARE(h()->Label35->text(), QStringLiteral("dev refused"));
        QCOMPARE(m_told, QStringList());
    }
};

TARVAN_TEST(HealthInsuranceChecksWindowTest)

} // namespace health_insurance_checks_window_test
} // namespace

#include "health_insurance_checks_window_test.moc"
