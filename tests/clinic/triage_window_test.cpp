// SPDX-License-Identifier: GPL-3.0-or-later
// The triage window by keys and clicks: the symptom list in its rows, the answer keys and
// their colours, groups, results, F9 back, the finish and the cancel, the header's Enter
// chain and the hand-back to the reception, the reception's opener and its setting, the
// outcome-text editor and the symptom-tables screen.
#include "app/windows/openers.h"
#include "clinic/triage_rows.h"
#include "clinic/triage_store.h"
#include "clinic/windows/reception_window.h"
#include "clinic/windows/triage_tables_part.h"
#include "clinic/windows/triage_window.h"
#include "clinic_window_support.h"
#include "db/database.h"
#include "db_fixture.h"
#include "platform/settings.h"
#include "shell/colours.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_registry.h"
#include "window_steps.h"
#include "ui_reception_window.h"
#include "ui_triage_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace triage_window_test {

using namespace tarvan;
using namespace tarvan::clinic::triage;
using namespace tarvan::test;
using namespace tarvan::test::clinic_windows;

#define ON_TRIAGE_SCREEN() ON_CLINIC_SCREEN("TriageWindowTest")

void fillSymptoms(int count)
{
    for (int k = 1; k <= count; ++k)
        db::exec(QStringLiteral("INSERT INTO \"ANFOLANZA2\" (\"COD\", \"NAMEALAEM\", \"RADEF\") VALUES (?, ?, ?)"),
                 {QStringLiteral("C%1").arg(k), QStringLiteral("symptom %1").arg(k), k});
}

int placeOf(const char *label)
{
    for (const RowDef &r : rowTable())
        if (qstrcmp(r.label, label) == 0)
            return r.place;
    return 0;
}

QColor baseOf(QWidget *box)
{
    return box->palette().color(QPalette::Base);
}

const TriageCaller Caller{QStringLiteral("1402/12/15"), QStringLiteral("778899"), QStringLiteral("Sara"),
                          QStringLiteral("Mohammadi"), QStringLiteral("R"), QStringLiteral("34"), QStringLiteral("Op")};

class TriageWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    TForm117 *w = nullptr;

    void signIn(const QString &jobCode)
    {
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("F"), QStringLiteral("N"), QStringLiteral("u"),
                                   jobCode);
    }

    void open(const TriageCaller &caller = Caller, bool manager = false)
    {
        w = Form117();
        w->openFromReception(caller, manager);
        QVERIFY(QTest::qWaitForWindowActive(w));
        settle();
    }

    QWidget *focused() const { return QApplication::focusWidget(); }

    void key(Qt::Key k)
    {
        QVERIFY(pressKey(k));
        settle(5);
    }

    void checkAnswer(int place, const QString &text, int colour)
    {
        QCOMPARE(w->answerBox(place)->text(), text);
        QCOMPARE(baseOf(w->answerBox(place)), fromBgr(colour));
    }

private slots:
    void initTestCase() { test::useClinicWindows(); }

    void init()
    {
        m_db = std::make_unique<DbFixture>();
        Messages::setHandler([](const Messages::Request &) { return true; });
        Session::instance().setNowFunction([] { return QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)); });
        Session::instance().refreshDate();
        signIn(QStringLiteral("24"));
        fillSymptoms(200);
    }

    void cleanup()
    {
        delete Form117();
        delete Form97();
        w = nullptr;
        Settings::setValue(QStringLiteral("clinic/influenzaTriage"), false);
        Session::instance().loadInstallationSettings();
        m_db.reset();
    }

    void symptomListLoadsOnTheFirstShowingOnly()
    {
        ON_TRIAGE_SCREEN();
        open();
        QCOMPARE(w->ui()->Edit998->text(), QStringLiteral("1"));
        for (int k : {1, 11, 12, 139, 200}) {
            QCOMPARE(w->labelBox(k)->text(), QStringLiteral("symptom %1").arg(k));
            QCOMPARE(w->codeBox(k)->text(), QStringLiteral("C%1").arg(k));
            QCOMPARE(w->numberBox(k)->text(), QString::number(k));
        }
        // Past the end of a shorter list the rows stay empty, and still answer.
        for (int k : {201, 272}) {
            QCOMPARE(w->labelBox(k)->text(), QString());
            QCOMPARE(w->codeBox(k)->text(), QString());
        }
        db::exec(QStringLiteral("UPDATE \"ANFOLANZA2\" SET \"NAMEALAEM\" = 'changed'"));
        w->hide();
        open();
        QCOMPARE(w->labelBox(1)->text(), QStringLiteral("symptom 1"));
    }

    void answerKeysOnScreen()
    {
        ON_TRIAGE_SCREEN();
        open();
        w->ui()->Edit797->setText(QStringLiteral("10"));
        key(Qt::Key_F3);
        QVERIFY(w->ui()->Panel29->isVisible());
        QVERIFY(!w->ui()->Panel2->isVisible());
        QCOMPARE(w->ui()->Edit249->text(), QStringLiteral("3"));
        QVERIFY(w->ui()->Button8->isVisible());
        QCOMPARE(focused(), w->labelBox(placeOf("Edit159")));
        // The call-number rule: YES only marks on a row above the last.
        key(Qt::Key_Return);
        checkAnswer(82, QStringLiteral("YES"), 11522401);
        QCOMPARE(focused(), w->labelBox(83));
        key(Qt::Key_Backspace);
        checkAnswer(83, QStringLiteral("N0"), 15770354);
        QCOMPARE(focused(), w->labelBox(84));
        key(Qt::Key_A);
        QCOMPARE(focused(), w->labelBox(85));
        key(Qt::Key_Down);
        QCOMPARE(focused(), w->labelBox(86));
        checkAnswer(84, QStringLiteral("-"), 15263976);
        // A click answers rows in any order; Esc puts the row back and stays.
        QVERIFY(clickReaches(w->labelBox(82)));
        key(Qt::Key_Escape);
        checkAnswer(82, QStringLiteral("-"), 15263976);
        QCOMPARE(focused(), w->labelBox(82));
        // F2 to F7 do nothing while a group is open.
        key(Qt::Key_F5);
        QVERIFY(!w->ui()->Panel51->isVisible());
        QVERIFY(w->ui()->Panel29->isVisible());
        QVERIFY(!w->ui()->Button5->isEnabled());
        QVERIFY(w->ui()->Button3->isEnabled());
        // Any other call number: the YES takes the path, here result A.
        w->ui()->Edit797->setText(QStringLiteral("100"));
        key(Qt::Key_Return);
        QVERIFY(w->ui()->Panel13->isVisible());
        QCOMPARE(focused(), w->ui()->Button9);
        saveScreenshot(QStringLiteral("triage-group3-result-A"));
        // F9 back: the group reset and closed, the result still on show.
        key(Qt::Key_F9);
        QVERIFY(!w->ui()->Panel29->isVisible());
        QVERIFY(w->ui()->Panel2->isVisible());
        QCOMPARE(w->ui()->Edit249->text(), QString());
        checkAnswer(83, QStringLiteral("-"), 15263976);
        QVERIFY(w->ui()->Panel13->isVisible());
        // A later result leaves only the new panel on show.
        key(Qt::Key_F4);
        QCOMPARE(focused(), w->labelBox(140));
        QVERIFY(clickReaches(w->ui()->RadioButton31));
        QCOMPARE(focused(), w->labelBox(placeOf("Edit441")));
        // The result still on show covers the question's rows: the keys walk down to the last.
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(focused(), w->labelBox(placeOf("Edit443")));
        key(Qt::Key_Backspace);
        QVERIFY(w->ui()->Panel26->isVisible());
        QVERIFY(!w->ui()->Panel13->isVisible());
        QVERIFY(clickReaches(w->ui()->Button26));
        QVERIFY(!w->ui()->Panel26->isVisible());
        QVERIFY(w->ui()->Panel42->isVisible());
    }

    void groupThreeOnScreen()
    {
        ON_TRIAGE_SCREEN();
        open();
        QVERIFY(clickReaches(w->ui()->Button3));
        QVERIFY(w->ui()->Panel30->isVisible());
        QVERIFY(w->ui()->RadioButton17->isChecked());
        QVERIFY(w->isRightToLeft());
        const QString shot = saveScreenshot(QStringLiteral("triage-group3"));
        QVERIFY(!shot.isEmpty());
        QVERIFY(w->frameGeometry().width() <= 1366);
    }

    void finishAndCancel()
    {
        ON_TRIAGE_SCREEN();
        open();
        // F1 with no result on show does nothing.
        key(Qt::Key_F1);
        QCOMPARE(w->ui()->Edit2->text(), Caller.firstName);
        w->ui()->Edit7->setText(QStringLiteral("caller"));
        w->ui()->Edit988->setText(QStringLiteral("address"));
        w->ui()->MaskEdit1->setText(QStringLiteral("10:20:30"));
        QVERIFY(clickReaches(w->labelBox(9)));
        key(Qt::Key_Return); // picker row 9 opens group 1
        QVERIFY(w->ui()->Panel4->isVisible());
        QVERIFY(clickReaches(w->ui()->RadioButton7));
        key(Qt::Key_Return); // the single row of question 7: result C
        QVERIFY(w->ui()->Panel17->isVisible());
        // The sex is missing: the finish focuses it and changes nothing.
        key(Qt::Key_F1);
        QCOMPARE(focused(), w->ui()->ComboBox1);
        QVERIFY(w->ui()->Panel17->isVisible());
        // The sex box takes only picks from its list.
        key(Qt::Key_X);
        QCOMPARE(w->ui()->ComboBox1->currentText(), QString());
        key(Qt::Key_Down);
        QCOMPARE(w->ui()->ComboBox1->currentIndex(), 0);
        key(Qt::Key_F1);
        QVERIFY(!w->ui()->Panel17->isVisible());
        QVERIFY(!w->ui()->Panel4->isVisible());
        QCOMPARE(focused(), w->ui()->Edit1);
        for (QLineEdit *box : {w->ui()->Edit1, w->ui()->Edit2, w->ui()->Edit3, w->ui()->Edit7, w->ui()->Edit988})
            QCOMPARE(box->text(), QString());
        QCOMPARE(w->ui()->ComboBox1->currentText(), QString());
        QCOMPARE(w->ui()->MaskEdit2->text(), Caller.callDate);
        QCOMPARE(w->ui()->MaskEdit1->text(), QStringLiteral("10:20:30"));
        QCOMPARE(w->ui()->Edit9->text(), Caller.operatorName);
        checkAnswer(9, QStringLiteral("-"), 15263976);
        checkAnswer(46, QStringLiteral("-"), 15263976);

        // Finish with the first name empty focuses it.
        w->ui()->Edit3->setText(QStringLiteral("x"));
        QVERIFY(clickReaches(w->ui()->Button2));
        QVERIFY(clickReaches(w->ui()->RadioButton14));
        key(Qt::Key_Return);
        QVERIFY(w->ui()->Panel16->isVisible());
        key(Qt::Key_Return); // Enter on the focused finish button
        QCOMPARE(focused(), w->ui()->Edit2);
        QVERIFY(w->ui()->Panel16->isVisible());
        // The cancel empties the caller and the picker, and leaves the group and result.
        QVERIFY(clickReaches(w->ui()->Button15));
        key(Qt::Key_F9);
        QVERIFY(clickReaches(w->labelBox(1)));
        key(Qt::Key_Backspace);
        QVERIFY(clickReaches(w->ui()->Button43));
        checkAnswer(1, QStringLiteral("-"), 15263976);
        QCOMPARE(w->ui()->Edit3->text(), QString());
        QCOMPARE(focused(), w->ui()->Edit1);
    }

    void headerChainAndHandBack()
    {
        ON_TRIAGE_SCREEN();
        Form97()->openFromMain();
        open();
        QCOMPARE(focused(), w->ui()->Edit7);
        key(Qt::Key_Return); // Edit7 holds nothing: on to the telephone
        QCOMPARE(focused(), w->ui()->Edit547);
        QVERIFY(clickReaches(w->ui()->Edit7));
        QVERIFY(typeText(QStringLiteral("a")));
        key(Qt::Key_Return);
        QCOMPARE(focused(), w->ui()->Edit8);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(focused(), w->ui()->Edit988);
        key(Qt::Key_Return);
        QCOMPARE(focused(), w->labelBox(1));
        QVERIFY(clickReaches(w->ui()->Edit2));
        for (QWidget *next : {static_cast<QWidget *>(w->ui()->Edit3), static_cast<QWidget *>(w->ui()->Edit4),
                              static_cast<QWidget *>(w->ui()->Edit5), static_cast<QWidget *>(w->ui()->ComboBox1),
                              static_cast<QWidget *>(w->ui()->Edit7)}) {
            key(Qt::Key_Return);
            QCOMPARE(focused(), next);
        }
        // An empty personnel number moves on; a typed one goes back to the reception.
        w->ui()->Edit1->clear();
        QVERIFY(clickReaches(w->ui()->Edit1));
        key(Qt::Key_Return);
        QCOMPARE(focused(), w->ui()->Edit2);
        QVERIFY(clickReaches(w->ui()->Edit1));
        QVERIFY(typeText(QStringLiteral("\u06F1\u06F2\u06F3")));
        key(Qt::Key_Return);
        QTRY_VERIFY(!w->isVisible());
        QTRY_COMPARE(focused(), static_cast<QWidget *>(Form97()->ui()->Edit1));
        QCOMPARE(Form97()->ui()->Edit1->text(), QStringLiteral("123"));
    }

    void patientNameReadOnlyForSomeJobs_data()
    {
        QTest::addColumn<QString>("jobCode");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("12") << "12" << true;
        QTest::newRow("8") << "8" << true;
        QTest::newRow("24") << "24" << false;
        QTest::newRow("1") << "1" << false;
    }
    void patientNameReadOnlyForSomeJobs()
    {
        QFETCH(QString, jobCode);
        QFETCH(bool, readOnly);
        signIn(jobCode);
        open();
        QCOMPARE(w->ui()->Edit2->isReadOnly(), readOnly);
    }

    void receptionOpener_data()
    {
        QTest::addColumn<bool>("setting");
        QTest::addColumn<QString>("jobCode");
        QTest::newRow("off 1") << false << "1";
        QTest::newRow("off 24") << false << "24";
        QTest::newRow("on 1") << true << "1";
        QTest::newRow("on 24") << true << "24";
    }
    void receptionOpener()
    {
        ON_TRIAGE_SCREEN();
        QFETCH(bool, setting);
        QFETCH(QString, jobCode);
        Settings::setValue(QStringLiteral("clinic/influenzaTriage"), setting);
        Session::instance().loadInstallationSettings();
        signIn(jobCode);
        TForm97 *r = Form97();
        r->openFromMain();
        QVERIFY(QTest::qWaitForWindowActive(r));
        settle();
        QCOMPARE(r->ui()->Button34->isVisible(), setting);
        QCOMPARE(r->ui()->Button34->isEnabled(), setting);
        if (!setting) {
            r->Button34Click(); // the handler itself does nothing either
            QVERIFY(!Form117()->isVisible());
            return;
        }
        auto *first = r->findChild<QLineEdit *>(QStringLiteral("Edit6"));
        auto *last = r->findChild<QLineEdit *>(QStringLiteral("Edit7"));
        first->setText(QStringLiteral("Sara"));
        last->setText(QStringLiteral("M"));
        r->findChild<QLineEdit *>(QStringLiteral("Edit5"))->setText(QStringLiteral("4455"));
        r->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(1);
        // Enter in the doctor-code box presses the opener.
        QVERIFY(clickReaches(r->findChild<QLineEdit *>(QStringLiteral("Edit34"))));
        key(Qt::Key_Return);
        w = Form117();
        QTRY_VERIFY(w->isActiveWindow());
        QCOMPARE(w->ui()->Edit1->text(), QStringLiteral("4455"));
        QCOMPARE(w->ui()->Edit2->text(), QStringLiteral("Sara"));
        QCOMPARE(w->ui()->Edit3->text(), QStringLiteral("M"));
        QCOMPARE(w->ui()->MaskEdit2->text(), r->ui()->Edit2->text());
        QCOMPARE(w->ui()->ComboBox1->currentText(), QString());
        QCOMPARE(focused(), w->ui()->Edit7);
        const bool manager = jobCode == QLatin1String("1");
        QCOMPARE(w->ui()->Button21->isEnabled(), manager);
        for (QLineEdit *box : {w->ui()->DBEdit3, w->ui()->DBEdit4, w->ui()->DBEdit5, w->ui()->DBEdit6})
            QCOMPARE(box->isReadOnly(), !manager);
        // Without a first name the focus goes to it.
        QVERIFY(clickReaches(w->ui()->Button19));
        QVERIFY(!w->isVisible());
        r->activateWindow(); // the window manager's part, missing on this platform
        QVERIFY(QTest::qWaitForWindowActive(r));
        first->clear();
        QVERIFY(clickReaches(r->ui()->Button34));
        QTRY_VERIFY(w->isActiveWindow());
        QCOMPARE(focused(), w->ui()->Edit2);
    }

    void centreBoxes()
    {
        ON_TRIAGE_SCREEN();
        signIn(QStringLiteral("1"));
        open(Caller, true);
        // A manager's edit is stored when the box is left; the clinic-code box shows the same column.
        QVERIFY(clickReaches(w->ui()->DBEdit3));
        QVERIFY(typeText(QStringLiteral("North")));
        QVERIFY(clickReaches(w->ui()->DBEdit5));
        QCOMPARE(readCentre().name, QStringLiteral("North"));
        QVERIFY(typeText(QStringLiteral("Clinic")));
        QVERIFY(clickReaches(w->ui()->Edit7));
        QCOMPARE(readCentre().clinic, QStringLiteral("Clinic"));
        QCOMPARE(w->ui()->DBEdit6->text(), QStringLiteral("Clinic"));
        // For another job code the boxes stay read-only and nothing is written.
        w->hide();
        signIn(QStringLiteral("24"));
        open(Caller, false);
        QVERIFY(w->ui()->DBEdit4->isReadOnly());
        QVERIFY(clickReaches(w->ui()->DBEdit4));
        typeText(QStringLiteral("9")); // a read-only box takes no text
        QVERIFY(clickReaches(w->ui()->Edit7));
        QCOMPARE(w->ui()->DBEdit4->text(), QString());
        QCOMPARE(readCentre().code, QString());
    }

    void outcomeEditor_data()
    {
        QTest::addColumn<int>("choice");
        for (int c = 0; c < int(outcomeChoices().size()); ++c)
            QTest::addRow("%s", outcomeChoices()[c].caption) << c;
    }
    void outcomeEditor()
    {
        ON_TRIAGE_SCREEN();
        QFETCH(int, choice);
        signIn(QStringLiteral("1"));
        open(Caller, true);
        QVERIFY(clickReaches(w->ui()->Button21));
        QVERIFY(w->ui()->Panel78->isVisible());
        QVERIFY(clickReaches(w->ui()->Button20));
        const OutcomeChoiceDef &def = outcomeChoices()[choice];
        auto *radio = w->findChild<QRadioButton *>(QLatin1String(def.radio));
        QVERIFY(clickReaches(radio));
        auto *panel = w->findChild<QWidget *>(QLatin1String(def.panel));
        auto *memo = w->findChild<QPlainTextEdit *>(QLatin1String(def.memo));
        QVERIFY(panel->isVisible());
        for (const ResultDef &r : resultTable())
            if (qstrcmp(r.panel, def.panel) != 0)
                QVERIFY(!w->findChild<QWidget *>(QLatin1String(r.panel))->isVisible());
        QVERIFY(!memo->isReadOnly());
        QVERIFY(clickReaches(memo));
        QVERIFY(typeText(QStringLiteral("say %1").arg(choice)));
        QVERIFY(clickReaches(w->ui()->Edit984)); // leaving the memo stores it
        QVERIFY(memo->isReadOnly());
        const QHash<QString, QString> texts = readOutcomeTexts();
        for (const QString &column : outcomeColumns())
            QCOMPARE(texts.value(column), column == QLatin1String(def.column) ? QStringLiteral("say %1").arg(choice) : QString());
        // Leaving the memo without typing stores it unchanged; a read-only memo stores nothing.
        QVERIFY(clickReaches(radio));
        QVERIFY(clickReaches(memo));
        QVERIFY(clickReaches(w->ui()->Edit984));
        QVERIFY(memo->isReadOnly());
        QCOMPARE(readOutcomeTexts().value(QLatin1String(def.column)), QStringLiteral("say %1").arg(choice));
        // After "بازگشت" of the strip the panel stays until its own back button.
        QVERIFY(clickReaches(w->ui()->Button32));
        QVERIFY(panel->isVisible());
    }

    void outcomeTextsOfAnotherWorkstation()
    {
        ON_TRIAGE_SCREEN();
        open();
        db::exec(QStringLiteral("UPDATE \"clinic_ANFOLANZA8\" SET \"a3\" = 'new words'"));
        QCOMPARE(w->ui()->DBMemo2->toPlainText(), QString());
        QVERIFY(w->ui()->DBMemo2->isReadOnly());
        w->hide();
        open();
        QCOMPARE(w->ui()->DBMemo2->toPlainText(), QStringLiteral("new words"));
        QVERIFY(w->ui()->DBMemo2->isReadOnly());
    }

    void symptomTablesScreen()
    {
        ON_TRIAGE_SCREEN();
        signIn(QStringLiteral("1"));
        insertReference(QStringLiteral("12"), QStringLiteral("fever"));
        db::exec(QStringLiteral("UPDATE \"ANFOLANZA2\" SET \"COD\" = '' WHERE \"RADEF\" = 5"));
        open(Caller, true);
        QVERIFY(clickReaches(w->ui()->Button21));
        QVERIFY(w->ui()->Panel78->isVisible());
        QVERIFY(!w->ui()->Panel2->isVisible());
        QVERIFY(!w->findChild<QWidget *>(QStringLiteral("DBNavigator2Insert")));
        QVERIFY(!w->findChild<QWidget *>(QStringLiteral("DBNavigator2Delete")));
        auto *order = static_cast<QStandardItemModel *>(w->ui()->DBGrid2->model());
        // The list held 200 slots: the screen makes the 72 the answer rows still lack, empty.
        QCOMPARE(order->rowCount(), 272);
        QCOMPARE(order->index(271, 2).data().toString(), QStringLiteral("272"));
        QVERIFY(order->index(271, 1).data().toString().isEmpty());
        // The copy: the current slot takes the current reference row.
        QVERIFY(clickRow(w->ui()->DBGrid2, 2));
        QVERIFY(clickRow(w->ui()->DBGrid1, 0));
        QVERIFY(clickReaches(w->ui()->Button40));
        QCOMPARE(order->index(2, 0).data().toString(), QStringLiteral("12"));
        QCOMPARE(order->index(2, 1).data().toString(), QStringLiteral("fever"));
        QCOMPARE(order->index(2, 2).data().toString(), QStringLiteral("3"));
        // The code search, typed: "1", then "12", then the box emptied.
        QVERIFY(clickReaches(w->ui()->Edit984));
        QVERIFY(typeText(QStringLiteral("1")));
        QCOMPARE(order->rowCount(), 0);
        QVERIFY(typeText(QStringLiteral("2")));
        QCOMPARE(order->rowCount(), 1);
        key(Qt::Key_Backspace);
        key(Qt::Key_Backspace);
        QCOMPARE(order->rowCount(), 73);
        QCOMPARE(order->index(0, 2).data().toString(), QStringLiteral("5"));
        QVERIFY(clickReaches(w->ui()->Button39));
        QVERIFY(!w->ui()->Panel78->isVisible());
        QVERIFY(w->ui()->Panel2->isVisible());
        // Back at the questionnaire, the rows ask what was just written.
        QCOMPARE(w->codeBox(3)->text(), QStringLiteral("12"));
        QCOMPARE(w->labelBox(3)->text(), QStringLiteral("fever"));
    }
    // A new reference row is typed as a person types it: "+", a click on its code cell and
    // the code at once, a click on the text cell and the text; "✓" keeps both.
    void referenceRowTypedByClicks()
    {
        ON_TRIAGE_SCREEN();
        signIn(QStringLiteral("1"));
        open(Caller, true);
        QVERIFY(clickReaches(w->ui()->Button21));
        QTableView *grid = w->ui()->DBGrid1;
        QVERIFY(clickReaches(w->findChild<QWidget *>(QStringLiteral("DBNavigator1Insert"))));
        const int row = grid->model()->rowCount() - 1;
        const auto typeInto = [&](int column, const QString &text) {
            const QModelIndex cell = grid->model()->index(row, column);
            grid->scrollTo(cell);
            return clickAt(grid->viewport(), grid->visualRect(cell).center()) && typeText(text);
        };
        QVERIFY(typeInto(0, QStringLiteral("S9")));
        key(Qt::Key_Return);
        QVERIFY(typeInto(1, QStringLiteral(u"تب")));
        key(Qt::Key_Return);
        QVERIFY(clickReaches(w->findChild<QWidget *>(QStringLiteral("DBNavigator1Post"))));
        QCOMPARE(grid->model()->index(row, 0).data().toString(), QStringLiteral("S9"));
        QCOMPARE(grid->model()->index(row, 1).data().toString(), QStringLiteral(u"تب"));
    }
};

TARVAN_TEST(TriageWindowTest)

#undef ON_TRIAGE_SCREEN

} // namespace triage_window_test
} // namespace

#include "triage_window_test.moc"
