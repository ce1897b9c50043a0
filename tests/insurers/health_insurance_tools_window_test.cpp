// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "dispensing/windows/dispensing_window.h"
#include "health_insurance_check_lines.h"
#include "insurers/health_insurance_settings.h"
#include "insurers/windows/health_insurance_checks_part.h"
#include "insurers/windows/health_insurance_window.h"
#include "platform/health_insurance_service.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "health_insurance_window_steps.h"
#include "test_registry.h"
#include "window_steps.h"
#include "ui_health_insurance_checks.h"
#include "ui_health_insurance_tools.h"
#include "ui_health_insurance_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <QTest>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_insurance_tools_window_test {

using namespace tarvan;
using namespace tarvan::insurers;
using tarvan::test::DbFixture;
using tarvan::test::service;

const QString Operator = QStringLiteral("a b");
const QString OtherOperator = QStringLiteral("a bc");

const QByteArray DeliverAnswer = R"(
  "CheckSubscriptionDeliver": [{"result": {"checkCode": "NEW", "contract": "Y", "allowed": true, "maxCoveredCount": 5,
   "priceInfo": {"calculated": {"total": 5000, "insuredAmount": 1500, "orgAmount": 3300},
                 "tariffInfo": {"basePrice": 1000, "ihioBasePrice": 1100, "orgShare": 70}}}}])";

// Two products of generic code G1, and six of each ancillary code.
const QByteArray Products = R"(
  "SearchIrcProductByGenericCode": [
    {"match": {"GenericCode": "G1"}, "result": {"products": [
      {"fullName": "BRAND A", "nationalNumber": "IRCA", "basePrice": 100, "shape": "T", "isCovered": true},
      {"fullName": "BRAND B", "nationalNumber": "IRCB", "basePrice": 250, "shape": "T"}]}},
    {"match": {"GenericCode": "66661"}, "result": {"products": [
      {"fullName": "SERUM SET", "nationalNumber": "6260000000066", "shape": "Z"}, {"fullName": "S2"}]}},
    {"match": {"GenericCode": "01311"}, "result": {"products": [
      {"fullName": "W1"}, {"fullName": "W2"}, {"fullName": "W3"}, {"fullName": "W4"}, {"fullName": "W5"},
      {"fullName": "WATER 5", "nationalNumber": "6260000000013", "shape": "S"}]}},
    {"error": "search refused"}],)";

QVariant column(qint64 key, const char *name)
{
    return test::healthLineColumn(key, name);
}

int callCount(const QString &operation)
{
    int n = 0;
    for (const auto &c : service().calls())
        n += c.operation == operation ? 1 : 0;
    return n;
}

int lineCount(const QString &op = Operator)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"CINTERNET\" WHERE \"OPRATO\" = ?"), {op}).toInt();
}

qint64 lastLine()
{
    return db::scalar(QStringLiteral("SELECT MAX(\"PRIMAR\") FROM \"CINTERNET\" WHERE \"OPRATO\" = ?"), {Operator})
        .toLongLong();
}

// The health-insurance window's brand choice, search tools, ancillary items and line-editor
// aids, by keys and clicks on the shown window, against the local stand-in.
class HealthInsuranceToolsWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<TForm29> m_dispensing;
    QStringList m_told;

    Ui::TForm131 *h() const { return Form131()->ui(); }
    Ui::HealthInsuranceChecks *c() const { return Form131()->checksUi(); }
    Ui::HealthInsuranceTools *t() const { return Form131()->toolsUi(); }

    void open(const QByteArray &operations, test::Engine engine = test::Engine::SQLite)
    {
        test::freshHealthStart(m_db, m_dispensing, engine, test::sessionScript(operations), QStringLiteral("1"));
        m_dispensing = std::make_unique<TForm29>();
        QVERIFY(test::showActive(m_dispensing.get()));
        QVERIFY(test::openedByCtrlW(m_dispensing.get()));
        Form131()->checks()->setCheckPauses(0, 0);
        service().clearCalls();
        m_told.clear();
    }

    void clickRow(int row)
    {
        Form131()->reloadLines();
        QTableView *grid = h()->DBGrid1;
        const QModelIndex index = grid->model()->index(row, 1);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
        QCOMPARE(grid->currentIndex().row(), row);
    }

    // Selects `text` in the result text by dragging the mouse over it.
    void selectInResult(const QString &text)
    {
        QTextEdit *edit = c()->RichEdit1;
        const QString all = edit->toPlainText();
        const int at = int(all.indexOf(text));
        QVERIFY(at >= 0);
        QTextCursor cursor(edit->document());
        cursor.setPosition(at);
        const QPoint from = edit->cursorRect(cursor).center();
        cursor.setPosition(at + int(text.size()));
        const QPoint to = edit->cursorRect(cursor).center() + QPoint(1, 0);
        QTest::mousePress(edit->viewport(), Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, to, edit->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(edit->viewport(), &move);
        QTest::mouseRelease(edit->viewport(), Qt::LeftButton, {}, to);
        QCOMPARE(edit->textCursor().selectedText(), text);
    }

private slots:
    void initTestCase() { test::recordMessages(m_told); }

    void cleanup()
    {
        if (Form131()->isVisible())
            Form131()->Button4Click();
        m_dispensing.reset();
        m_db.reset();
        service().setScript({});
    }

    void brandChoiceTakesTheProductAndRechecks_data() { test::addEngineRows(); }
    void brandChoiceTakesTheProductAndRechecks()
    {
        open(Products + DeliverAnswer, test::engineFromData());
        db::exec(QStringLiteral("INSERT INTO \"D\" (\"COD1\", \"COD5\", \"NAME1\", \"SALE1\", \"SALE\") VALUES "
                                "(4, 'G1', 'OURS', 90, '120'), (5, 'G2', 'NOT THIS', 1, '1')"));
        const qint64 line = test::addHealthLine(Operator, {{QStringLiteral("RADEF"), 1}, {QStringLiteral("COD5"), QStringLiteral("G1")},
                                                           {QStringLiteral("a2"), QStringLiteral("IRCB")},
                                                           {QStringLiteral("NAMBER"), 2}, {QStringLiteral("SALEINTERNET"), 2},
                                                           {QStringLiteral("a7"), 0}, {QStringLiteral("SALE"), 10}});
        const qint64 zero = test::addHealthLine(Operator, {{QStringLiteral("RADEF"), 2}, {QStringLiteral("COD5"), QStringLiteral("G1")},
                                                           {QStringLiteral("a2"), QStringLiteral("NONE")},
                                                           {QStringLiteral("NAMBER"), 2}, {QStringLiteral("SALEINTERNET"), 0},
                                                           {QStringLiteral("a7"), 2}});
        clickRow(0);
        QTest::mouseClick(t()->Button104, Qt::LeftButton);
        QTRY_VERIFY(h()->Panel21->isVisible());
        QCOMPARE(t()->DBGrid6->model()->rowCount(), 2);
        QCOMPARE(t()->DBGrid6->currentIndex().row(), 1); // the line's own IRC
        QCOMPARE(t()->DBGrid7->model()->rowCount(), 1);
        QCOMPARE(t()->DBGrid7->model()->index(0, 1).data().toString(), QStringLiteral("OURS"));
        QTRY_COMPARE(QApplication::focusWidget(), t()->DBGrid6);

        // Up to the first product, then Enter: written, re-checked, totals, panel hidden.
        QTest::keyClick(t()->DBGrid6, Qt::Key_Up);
        QTest::keyClick(t()->DBGrid6, Qt::Key_Return);
        QCOMPARE(column(line, "a2").toString(), QStringLiteral("IRCA"));
        QCOMPARE(callCount(QStringLiteral("CheckSubscriptionDeliver")), 1);
        // Not covered: re-priced at the chosen product's price.
        QCOMPARE(column(line, "SALE").toInt(), 100);
        QCOMPARE(column(line, "SALE1").toInt(), 100);
        QVERIFY(!h()->DBEdit9->text().isEmpty());
        QTRY_VERIFY(h()->Panel21->isHidden());

        // Nothing to deliver: no call, a7 0, the panel stays; it opens on the first product.
        service().clearCalls();
        clickRow(1);
        QTest::mouseClick(t()->Button104, Qt::LeftButton);
        QCOMPARE(t()->DBGrid6->currentIndex().row(), 0);
        const QModelIndex second = t()->DBGrid6->model()->index(1, 0);
        QTest::mouseClick(t()->DBGrid6->viewport(), Qt::LeftButton, {}, t()->DBGrid6->visualRect(second).center());
        QTest::mouseDClick(t()->DBGrid6->viewport(), Qt::LeftButton, {}, t()->DBGrid6->visualRect(second).center());
        QCOMPARE(column(zero, "a2").toString(), QStringLiteral("IRCB"));
        QCOMPARE(column(zero, "a7").toDouble(), 0.0);
        QCOMPARE(callCount(QStringLiteral("CheckSubscriptionDeliver")), 0);
        QVERIFY(h()->Panel21->isVisible());
        QTest::mouseClick(t()->Button105, Qt::LeftButton);
        QVERIFY(h()->Panel21->isHidden());
    }

    void searchToolsListChooseAndTransfer_data() { test::addEngineRows(); }
    void searchToolsListChooseAndTransfer()
    {
        open(Products + R"(
  "FetchIrcCofamilyByGeneric": [
    {"match": {"GenericCode": "G1"}, "result": {"products": [
      {"isDefault": true, "fullName": "CO A", "nationalNumber": "N1", "basePrice": 7, "isCovered": true, "shape": "T"},
      {"fullName": "CO B", "nationalNumber": "N2", "isSpecialDisease": true}]}},
    {"error": "cofamily refused"}],
  "QuickSearchCombination": [
    {"match": {"Kind": "I", "PageSize": 25}, "result": {"products": [
      {"NORepeat": 3, "fullName": "COMB A", "genericCode": "G1", "isCovered": "True"},
      {"fullName": "COMB B", "isSpecialDisease": "False"}]}},
    {"error": "combination refused"}])",
             test::engineFromData());
        db::exec(QStringLiteral("INSERT INTO \"TJ1\" (\"MADAREKFANI\", \"TAJHEZATJANBI3\") VALUES ('theirs', ?)"),
                 {OtherOperator});
        test::addHealthLine(Operator, {{QStringLiteral("RADEF"), 1}, {QStringLiteral("COD5"), QStringLiteral("G0")}});
        clickRow(0);
        QTest::keyClick(h()->DBGrid1, Qt::Key_F3);
        QTRY_VERIFY(h()->Panel11->isVisible());

        c()->Edit30->setText(QStringLiteral("G1"));
        QTest::mouseClick(t()->Button72, Qt::LeftButton);
        const QStringList cofamily = c()->RichEdit1->toPlainText().split(u'\n');
        QCOMPARE(cofamily.mid(0, 10),
                 (QStringList{"isDefault : True", "fullName : CO A", "shortName : ", "nationalNumber : N1",
                              "interfaceName : ", "description : ", "basePrice : 7", "state.isCovered : True",
                              "state.isSpecialDisease : False", "state.shape : T"}));
        QCOMPARE(cofamily.at(10), QString(68, u'-'));
        QCOMPARE(cofamily.at(19), QStringLiteral("state.isSpecialDisease : True"));
        QCOMPARE(cofamily.size(), 22);
        // A refusal writes only its text.
        c()->Edit30->setText(QStringLiteral("X"));
        QTest::mouseClick(t()->Button72, Qt::LeftButton);
        QCOMPARE(h()->Label35->text(), QStringLiteral("cofamily refused"));
        QCOMPARE(c()->RichEdit1->toPlainText(), QString());

        t()->ComboBox5->setFocus();
        QTest::keyClick(t()->ComboBox5, Qt::Key_Down);
        QCOMPARE(t()->ComboBox5->currentText(), QStringLiteral("I"));
        QTest::mouseClick(t()->Button74, Qt::LeftButton);
        QCOMPARE(h()->Label35->text(), QString());
        const QStringList combination = c()->RichEdit1->toPlainText().split(u'\n');
        QCOMPARE(combination.size(), 22);
        QCOMPARE(combination.mid(0, 5), (QStringList{"NORepeat 3", "fullName COMB A", "shortName ",
                                                      "nationalNumber ", "genericCode G1"}));
        QCOMPARE(combination.at(8), QStringLiteral("isCovered True"));
        QCOMPARE(combination.at(10), QString(31, u'-'));
        QCOMPARE(combination.at(20), QStringLiteral("isSpecialDisease False"));

        // The selected code: its products, for this operator only.
        selectInResult(QStringLiteral("G1"));
        QTest::keyClick(c()->RichEdit1, Qt::Key_Return);
        QCOMPARE(t()->Label78->text(), QStringLiteral("G1"));
        QCOMPARE(c()->Edit31->text(), QStringLiteral("G1"));
        QVERIFY(t()->Memo6->toPlainText().startsWith(QStringLiteral("isDefault False\nfullName BRAND A\n")));
        QVERIFY(t()->Memo6->toPlainText().contains(QStringLiteral("isCovered True\n") + QString(31, u'-')));
        QCOMPARE(c()->DBGrid2->model()->rowCount(), 2);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"TJ1\" WHERE \"TAJHEZATJANBI3\" = ?"), {Operator}).toInt(), 2);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"TJ1\" WHERE \"TAJHEZATJANBI3\" = ?"), {OtherOperator}).toInt(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), c()->DBGrid2);

        // Letters in the count: a message and no line.
        t()->Edit65->setText(QStringLiteral("2x"));
        QTest::keyClick(c()->DBGrid2, Qt::Key_F8);
        QCOMPARE(lineCount(), 1);
        QCOMPARE(m_told.size(), 1);

        // F8 with "2" on the second product.
        t()->Edit65->setText(QStringLiteral("2"));
        const QModelIndex second = c()->DBGrid2->model()->index(1, 0);
        QTest::mouseClick(c()->DBGrid2->viewport(), Qt::LeftButton, {}, c()->DBGrid2->visualRect(second).center());
        QCOMPARE(c()->DBGrid2->currentIndex().row(), 1);
        QTest::keyClick(c()->DBGrid2, Qt::Key_F8);
        QCOMPARE(lineCount(), 2);
        const qint64 added = lastLine();
        QCOMPARE(column(added, "NAME1").toString(), QStringLiteral("BRAND B"));
        QCOMPARE(column(added, "COD5").toString(), QStringLiteral("G1"));
        QCOMPARE(column(added, "a2").toString(), QStringLiteral("IRCB"));
        QCOMPARE(column(added, "SALE").toInt(), 250);
        QCOMPARE(column(added, "NAMBER").toDouble(), 2.0);
        QCOMPARE(column(added, "SALEINTERNET").toDouble(), 2.0);
        QCOMPARE(c()->Edit30->text(), QString());
        QVERIFY(h()->Panel11->isHidden());

        // Enter in the product grid empties the count: F8 then adds nothing.
        QTest::keyClick(h()->DBGrid1, Qt::Key_F3);
        QTRY_VERIFY(h()->Panel11->isVisible());
        c()->Edit30->setText(QStringLiteral("G1"));
        QTest::mouseClick(c()->SearchGenericButton, Qt::LeftButton);
        c()->DBGrid2->setFocus();
        c()->DBGrid2->setCurrentIndex(c()->DBGrid2->model()->index(0, 0));
        QTest::keyClick(c()->DBGrid2, Qt::Key_Return);
        QCOMPARE(t()->Edit65->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), t()->Edit65);
        QTest::keyClick(t()->Edit65, Qt::Key_F8);
        QCOMPARE(lineCount(), 2);
    }

    void ancillaryItemsTakeTheirProductAndRunTheLoop_data() { test::addEngineRows(); }
    void ancillaryItemsTakeTheirProductAndRunTheLoop()
    {
        open(Products + DeliverAnswer, test::engineFromData());
        test::addHealthLine(Operator, {{QStringLiteral("RADEF"), 1}, {QStringLiteral("b5"), QStringLiteral("Twice a day")},
                                       {QStringLiteral("TEDADROZE"), 4}});
        clickRow(0);
        QTest::mouseClick(t()->Button60, Qt::LeftButton);
        QTRY_VERIFY(h()->Panel16->isVisible());

        struct Case {
            const char *button; // the preset pressed, or the code typed
            const char *name;
            const char *irc;
        };
        const QList<Case> cases{{"66661", "SERUM SET", "6260000000066"}, {"01311", "WATER 5", "6260000000013"}, {"12345", "", ""}};
        for (const Case &cs : cases) {
            service().clearCalls();
            const QString code = QString::fromLatin1(cs.button);
            if (code == QLatin1String("66661"))
                QTest::mouseClick(t()->Button70, Qt::LeftButton);
            else if (code == QLatin1String("01311"))
                QTest::mouseClick(t()->Button63, Qt::LeftButton);
            else {
                t()->Edit53->clear();
                QTest::keyClicks(t()->Edit53, code);
                QTest::keyClick(t()->Edit53, Qt::Key_Return);
            }
            QCOMPARE(t()->Edit53->text(), code);
            QTRY_COMPARE(QApplication::focusWidget(), t()->Edit55);
            t()->Edit55->clear();
            QTest::keyClicks(t()->Edit55, QStringLiteral("2"));
            QTest::keyClick(t()->Edit55, Qt::Key_Return);
            const qint64 added = lastLine();
            QCOMPARE(column(added, "COD5").toString(), code);
            QCOMPARE(column(added, "NAME1").toString(), QLatin1String(cs.name));
            QCOMPARE(column(added, "a2").toString(), QLatin1String(cs.irc));
            QCOMPARE(column(added, "NAMBER").toDouble(), 2.0);
            QCOMPARE(column(added, "b5").toString(), QStringLiteral("Twice a day"));
            QCOMPARE(column(added, "TEDADROZE").toDouble(), 4.0);
            // The electronic loop ran, the new line among those it checked.
            QStringList checked;
            for (const auto &call : service().calls())
                if (call.operation == QLatin1String("CheckSubscriptionDeliver"))
                    checked << call.inputs.value(QStringLiteral("Line.ircCode")).toString();
            QVERIFY(!checked.isEmpty());
            if (*cs.irc)
                QVERIFY(checked.contains(QLatin1String(cs.irc)));
        }
        // A count with letters: a message, no line, no call. (The loops above named the
        // lines they passed over.)
        service().clearCalls();
        m_told.clear();
        const int before = lineCount();
        t()->Edit55->setText(QStringLiteral("two"));
        QTest::keyClick(t()->Edit55, Qt::Key_Return);
        QCOMPARE(lineCount(), before);
        QVERIFY(service().calls().isEmpty());
        QCOMPARE(m_told.size(), 1);
        QTest::mouseClick(t()->Button61, Qt::LeftButton);
        QVERIFY(h()->Panel16->isHidden());
    }

    void lineEditorWordsAndAmounts()
    {
        open(R"("None": [])");
        const qint64 syrup = test::addHealthLine(Operator, {{QStringLiteral("RADEF"), 1}, {QStringLiteral("a1"), QStringLiteral("S")}});
        test::addHealthLine(Operator, {{QStringLiteral("RADEF"), 2}, {QStringLiteral("a1"), QStringLiteral("Z")}});
        clickRow(0);
        // Picking "TDS" from the frequency list writes the service's word.
        QComboBox *frequency = h()->ComboBox2;
        const int tds = frequency->findText(QStringLiteral(u"TDS سه بار در روز"));
        QVERIFY(tds >= 0);
        QTest::mouseClick(frequency, Qt::LeftButton);
        QTRY_VERIFY(frequency->view()->isVisible());
        QAbstractItemView *list = frequency->view();
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < tds; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(column(syrup, "b5").toString(), QStringLiteral("Three times a day"));
        QCOMPARE(frequency->currentText(), QString());

        // The amount list follows the line's dosage form; leaving empties the three boxes.
        clickRow(0);
        QTest::mouseClick(h()->ComboBox3, Qt::LeftButton);
        QCOMPARE(h()->ComboBox3->count(), 13);
        h()->ComboBox3->setEditText(QStringLiteral("abc"));
        clickRow(1);
        QCOMPARE(h()->ComboBox3->currentText(), QString());
        h()->ComboBox3->setFocus();
        QTRY_COMPARE(h()->ComboBox3->count(), 0);
    }
};

TARVAN_TEST(HealthInsuranceToolsWindowTest)

} // namespace health_insurance_tools_window_test
} // namespace

#include "health_insurance_tools_window_test.moc"
