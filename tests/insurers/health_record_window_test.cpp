// SPDX-License-Identifier: GPL-3.0-or-later
// The health-record window driven by clicks and typing on a 1366x768 screen, with the
// library's stand-in scripted: the look-ups, the fetch by health identifier and the copy of
// the received prescription into the head.
#include "db/database.h"
#include "db_fixture.h"
#include "geometry_check.h"
#include "insurers/health_record_fetch.h"
#include "insurers/health_record_lookups.h"
#include "insurers/health_record_texts.h"
#include "insurers/windows/health_record_window.h"
#include "platform/health_record_stand_in.h"
#include "screen_driver.h"
#include "test_helpers.h"
#include "health_record_answers.h"
#include "test_registry.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_record_window_test {

using namespace tarvan;
using namespace tarvan::health;
using namespace tarvan::test;
using Question = LocalHealthRecordLibrary::Question;

QJsonObject coverageEntry(const QString &first, const QJsonArray &extensions = {})
{
    return {{QStringLiteral("FirstName"), first},
            {QStringLiteral("LastName"), QStringLiteral("L-") + first},
            {QStringLiteral("InsuredNumber"), QStringLiteral("N-") + first},
            {QStringLiteral("BookletExpiry"), QStringLiteral("1404/01/09")},
            {QStringLiteral("BirthDate"), QStringLiteral("1360/12/05")},
            {QStringLiteral("Insurer"), codedAnswer(QStringLiteral("1"), QStringLiteral("ins"), QStringLiteral("Tamin"))},
            {QStringLiteral("Gender"), codedAnswer(QStringLiteral("2"), QStringLiteral("g"), QStringLiteral("F"))},
            {QStringLiteral("Relation"), QStringLiteral("Self")},
            {QStringLiteral("Extensions"), extensions}};
}

QJsonObject item(const QString &ownName, const QString &code, double amount, const QJsonArray &ingredients = {})
{
    return {{QStringLiteral("OwnName"), ownName},
            {QStringLiteral("Product"), codedAnswer(code, QStringLiteral("IRC"), QStringLiteral("P-") + code)},
            {QStringLiteral("Ingredients"), ingredients},
            {QStringLiteral("PrescribedAmount"), quantityAnswer(amount, QStringLiteral("mg"))}};
}

QJsonObject ingredient(const QString &code)
{
    return {{QStringLiteral("Amount"), quantityAnswer(1.5, QStringLiteral("g"))},
            {QStringLiteral("Code"), codedAnswer(code, QStringLiteral("SNOMEDCT"), QStringLiteral("v"))}};
}

// The received boxes and the head boxes they are copied into by "2".
const char *const CopyTable[][2] = {
    {"Edit23", "Edit52"},   {"Edit24", "Edit53"},   {"Edit25", "Edit54"},   {"Edit26", "Edit55"},   {"Edit100", "Edit59"},
    {"Edit92", "Edit93"},   {"Edit117", "Edit56"},  {"Edit27", "Edit57"},   {"Edit138", "Edit65"},  {"Edit137", "Edit35"},
    {"Edit50", "Edit60"},   {"Edit152", "Edit89"},  {"Edit151", "Edit40"},  {"Edit118", "Edit61"},  {"Edit30", "Edit80"},
    {"Edit34", "Edit81"},   {"Memo4", "Memo3"},     {"Edit124", "Edit62"},  {"Edit125", "Edit63"},  {"Edit127", "Edit67"},
    {"Edit128", "Edit46"},  {"Edit126", "Edit64"},  {"Edit129", "Edit68"},  {"Edit130", "Edit186"}, {"Edit49", "Edit69"},
    {"Edit142", "Edit70"},  {"Edit141", "Edit187"}, {"Edit38", "Edit79"},   {"Edit39", "Edit82"},   {"Edit45", "Edit83"},
    {"Edit97", "Edit84"},   {"Edit153", "Edit188"}, {"Edit154", "Edit189"}, {"Edit155", "Edit190"}, {"Edit98", "Edit191"},
    {"Edit157", "Edit192"}, {"Edit158", "Edit193"}, {"Edit120", "Edit71"},  {"Edit144", "Edit72"},  {"Edit143", "Edit194"},
    {"Edit121", "Edit73"},  {"Edit146", "Edit74"},  {"Edit145", "Edit196"}, {"Edit122", "Edit77"},  {"Edit148", "Edit78"},
    {"Edit147", "Edit198"}, {"Edit123", "Edit75"},  {"Edit150", "Edit76"},  {"Edit149", "Edit195"}, {"Edit134", "Edit197"},
    {"Edit136", "Edit199"}, {"Edit135", "Edit200"}, {"Edit133", "Edit201"}, {"Edit37", "Edit217"},  {"Edit48", "Edit229"},
    {"Edit119", "Edit230"}, {"Edit218", "Edit239"}, {"Edit219", "Edit243"}, {"Edit222", "Edit240"}, {"Edit221", "Edit244"},
    {"Edit223", "Edit241"}, {"Edit224", "Edit242"}, {"Edit220", "Edit245"}, {"Edit44", "Edit246"},
};

QString textOf(QWidget *box)
{
    if (auto *e = qobject_cast<QLineEdit *>(box))
        return e->text();
    if (auto *m = qobject_cast<QPlainTextEdit *>(box))
        return m->toPlainText();
    return QStringLiteral("<not a box>");
}

void setTextOf(QWidget *box, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(box))
        e->setText(text);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(box))
        m->setPlainText(text);
}

// Whether this run has the screen the window is made for; otherwise the case runs again in
// a copy of the program on such a screen.
bool onWorkScreen(const char *function)
{
    if (QGuiApplication::primaryScreen()->size() == QSize(1366, 768))
        return true;
    QString name = QString::fromLatin1(function);
    if (const char *tag = QTest::currentDataTag())
        name += QLatin1Char(':') + QString::fromLatin1(tag);
    [&] { QCOMPARE(rerunOnScreen(QStringLiteral("HealthRecordWindowTest"), name, 1366, 768), 0); }();
    return false;
}

class WindowRun
{
public:
    explicit WindowRun(Engine engine = Engine::SQLite)
        : db(engine), library(std::make_shared<LocalHealthRecordLibrary>()), window(new TForm143)
    {
        setHealthRecordLibrary(library);
        window->FormShow(QStringLiteral("a b"), QStringLiteral("1403/07/10"));
        QVERIFY(QTest::qWaitForWindowExposed(window));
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
    void click(const char *name) const { QVERIFY2(clickReaches(ctl(name)), name); }
    void type(const char *box, const QString &text) const
    {
        auto *edit = ctl<QLineEdit>(box);
        QVERIFY2(clickReaches(edit), box);
        edit->selectAll();
        QVERIFY(typeText(text));
    }
    QStringList geometry() const { return geometryOffences(window); }

    DbFixture db;
    std::shared_ptr<LocalHealthRecordLibrary> library;
    TForm143 *window;
    ScriptedMessages messages;
};

class HealthRecordWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void panelsAndIdentity()
    {
        if (!onWorkScreen("panelsAndIdentity"))
            return;
        WindowRun run;
        QVERIFY(run.geometry().isEmpty());
        QVERIFY(!run.ctl("SideArea")->isVisible());
        // The stand-in answers: the window says so where a person sees it.
        auto *notice = run.ctl<QLabel>("StandInNotice");
        QVERIFY(reachable(notice));
        QCOMPARE(notice->text(), StandInNotice);

        run.click("Button3");
        QVERIFY(run.ctl("Panel1")->isVisible());
        run.click("Button4");
        QVERIFY(run.ctl("Panel2")->isVisible());
        QVERIFY(!run.ctl("Panel1")->isVisible());
        QVERIFY2(run.geometry().isEmpty(), qPrintable(run.geometry().join(QLatin1Char('\n'))));
        run.click("Button4");
        QVERIFY(!run.ctl("Panel2")->isVisible());
        QVERIFY(!run.ctl("SideArea")->isVisible());

        run.click("Button3");
        run.library->script(Question::Person, QStringLiteral("0012345678"),
                            {{QStringLiteral("FirstName"), QStringLiteral("Sara")},
                             {QStringLiteral("LastName"), QStringLiteral("Karimi")},
                             {QStringLiteral("FatherName"), QStringLiteral("Ali")},
                             {QStringLiteral("BirthDate"), QStringLiteral("1360/2/3")},
                             {QStringLiteral("NationalCode"), QStringLiteral("0012345678")},
                             {QStringLiteral("Nationality"), codedAnswer({}, {}, QStringLiteral("Iran"))},
                             {QStringLiteral("Gender"), codedAnswer({}, {}, QStringLiteral("F"))}});
        // Persian digits are typed as well as ASCII ones.
        run.type("Edit1", QStringLiteral(u"۰۰۱۲۳۴۵۶۷۸"));
        run.type("Edit2", QStringLiteral("13a0"));
        run.click("Button1");
        QCOMPARE(run.messages.told, QStringList{texts::birthYearNotNumber()});
        QVERIFY(run.library->calls().isEmpty());
        QCOMPARE(run.ctl<QLineEdit>("Edit3")->text(), QString());

        run.type("Edit2", QStringLiteral("1360"));
        run.click("Button1");
        QStringList boxes;
        for (const char *name : {"Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9"})
            boxes << run.ctl<QLineEdit>(name)->text();
        QCOMPARE(boxes, QStringList({QStringLiteral("Sara"), QStringLiteral("Karimi"), QStringLiteral("Ali"),
                                     QStringLiteral("1360/02/03"), QStringLiteral("0012345678"), QStringLiteral("Iran"),
                                     QStringLiteral("F")}));
        QCOMPARE(run.library->calls(QStringLiteral("GetPersonByBirth")).size(), 1);

        // A refused identity changes no box.
        run.library->scriptFailure(Question::Person, QStringLiteral("0012345678"), QStringLiteral(u"يافت نشد"));
        run.messages.told.clear();
        run.click("Button1");
        QCOMPARE(run.messages.told, QStringList{QStringLiteral(u"يافت نشد")});
        QCOMPARE(run.ctl<QLineEdit>("Edit3")->text(), QStringLiteral("Sara"));

        // A library that reaches the national record would not be announced as a stand-in.
        struct RealLibrary : LocalHealthRecordLibrary {
            bool isStandIn() const override { return false; }
        };
        setHealthRecordLibrary(std::make_shared<RealLibrary>());
        run.window->hide();
        run.window->show();
        QVERIFY(notice->isHidden());
    }

    void listsAndCatalogueQuestions()
    {
        if (!onWorkScreen("listsAndCatalogueQuestions"))
            return;
        WindowRun run;
        run.library->script(Question::ActiveByNationalCode, QStringLiteral("0012345678"), {{QStringLiteral("Items"), QJsonArray{}}});
        run.library->script(Question::ActiveByPerson, QStringLiteral("HID-7"),
                            {{QStringLiteral("Items"), QJsonArray{QStringLiteral("RX-1")}}});
        run.click("Button3");
        run.type("Edit1", QStringLiteral("0012345678"));
        run.click("Button5");
        QCOMPARE(run.messages.told, QStringList{QStringLiteral("Count: 0\n")});
        QCOMPARE(run.ctl<QPlainTextEdit>("Memo6")->toPlainText(), QStringLiteral("Count: 0\n"));
        QVERIFY(run.ctl("Panel13")->isVisible());
        QVERIFY2(run.geometry().isEmpty(), qPrintable(run.geometry().join(QLatin1Char('\n'))));

        // By the patient's identifier: a message only.
        run.click("Button58");
        QVERIFY(!run.ctl("Panel13")->isVisible());
        run.click("Button3"); // the identity panel closes and gives the lists back
        run.messages.told.clear();
        run.type("Edit22", QStringLiteral("HID-7"));
        run.click("Button6");
        QCOMPARE(run.messages.told, QStringList{QStringLiteral("Count: 1\nRX-1\n")});
        QVERIFY(!run.ctl("Panel13")->isVisible());

        // Drug, equipment and provider: the answer as the message.
        run.library->script(Question::Drug, QStringLiteral("626"),
                            {{QStringLiteral("PharmacyPrice"), quantityAnswer(2.5, QStringLiteral("Rial"))},
                             {QStringLiteral("EnFullTradeName"), QStringLiteral("EN")}});
        run.messages.told.clear();
        run.type("Edit235", QStringLiteral("626"));
        run.click("Button7");
        QCOMPARE(run.messages.told, QStringList{drugInfo(*run.library, QStringLiteral("626")).message});
        QVERIFY(run.messages.told.first().contains(QStringLiteral("PharmacyPrice: 2.5 Rial\r\n")));

        run.messages.told.clear();
        run.type("Edit236", QStringLiteral("999"));
        run.click("Button8");
        QCOMPARE(run.messages.told, QStringList{LocalHealthRecordLibrary::nothingHeld(QStringLiteral("999"))});

        run.messages.told.clear();
        run.click("Button2");
        QCOMPARE(run.messages.told.size(), 1);
        QVERIFY(!run.messages.told.first().isEmpty());
    }

    void coverage()
    {
        if (!onWorkScreen("coverage"))
            return;
        WindowRun run;
        run.click("Button4");
        run.type("Edit20", QStringLiteral("0012345678"));

        // No entry: the boxes keep what they held, the memo is emptied.
        run.ctl<QLineEdit>("Edit10")->setText(QStringLiteral("before"));
        run.library->script(Question::CoverageByNationalCode, QStringLiteral("0012345678"), {{QStringLiteral("Entries"), QJsonArray{}}});
        run.click("Button12");
        QVERIFY(run.messages.told.isEmpty());
        QCOMPARE(run.ctl<QLineEdit>("Edit10")->text(), QStringLiteral("before"));

        run.library->script(Question::CoverageByNationalCode, QStringLiteral("0012345678"),
                            {{QStringLiteral("Entries"),
                              QJsonArray{coverageEntry(QStringLiteral("A"),
                                                       {QJsonObject{{QStringLiteral("Name"), QStringLiteral("covered")},
                                                                    {QStringLiteral("Value"), QStringLiteral("yes")}},
                                                        QJsonObject{{QStringLiteral("Name"), QStringLiteral("RelationTypeofResponsible")},
                                                                    {QStringLiteral("Value"), QStringLiteral("Child")}}}),
                                         coverageEntry(QStringLiteral("B")), coverageEntry(QStringLiteral("C"))}}});
        run.click("Button12");
        QVERIFY(run.messages.told.isEmpty());
        QCOMPARE(run.ctl<QLineEdit>("Edit10")->text(), QStringLiteral("A"));
        QCOMPARE(run.ctl<QLineEdit>("Edit13")->text(), QStringLiteral("1404/01/09"));
        QCOMPARE(run.ctl<QLineEdit>("Edit15")->text(), QStringLiteral("Tamin"));
        QCOMPARE(run.ctl<QLineEdit>("Edit215")->text(), QStringLiteral("ins"));
        QCOMPARE(run.ctl<QLineEdit>("Edit216")->text(), QStringLiteral("1"));
        QCOMPARE(run.ctl<QLineEdit>("Edit28")->text(), QStringLiteral("yes"));
        QCOMPARE(run.ctl<QLineEdit>("Edit17")->text(), QStringLiteral("Child"));
        const QString memo = run.ctl<QPlainTextEdit>("Memo2")->toPlainText();
        QVERIFY(memo.startsWith(QStringLiteral("A\nL-A\nN-A\n1404/1/9\n1360/12/5\n")));
        QVERIFY(memo.contains(QStringLiteral("\nB\nL-B\n")) && memo.contains(QStringLiteral("\nC\nL-C\n")));

        // The first call refused, the second answers: no message, boxes from the second.
        run.library->scriptFailure(Question::CoverageByNationalCode, QStringLiteral("0012345678"), QStringLiteral("one"));
        run.library->script(Question::CoverageByPerson, QStringLiteral("0012345678"),
                            {{QStringLiteral("Entries"), QJsonArray{coverageEntry(QStringLiteral("Second"))}}});
        run.click("Button12");
        QVERIFY(run.messages.told.isEmpty());
        QCOMPARE(run.ctl<QLineEdit>("Edit10")->text(), QStringLiteral("Second"));

        // Both refused: one message of both answers, nothing changes.
        run.library->scriptFailure(Question::CoverageByPerson, QStringLiteral("0012345678"), QStringLiteral("two"));
        run.click("Button12");
        QCOMPARE(run.messages.told, QStringList{QStringLiteral("one\ntwo")});
        QCOMPARE(run.ctl<QLineEdit>("Edit10")->text(), QStringLiteral("Second"));
        QVERIFY2(run.geometry().isEmpty(), qPrintable(run.geometry().join(QLatin1Char('\n'))));
    }

    void fetchAndCopyIntoTheHead_data() { addEngineRows(); }
    void fetchAndCopyIntoTheHead()
    {
        if (!onWorkScreen("fetchAndCopyIntoTheHead"))
            return;
        WindowRun run(engineFromData());
        run.library->script(Question::Prescription, QStringLiteral("H1"),
                            {{QStringLiteral("Patient"), QJsonObject{{QStringLiteral("FirstName"), QStringLiteral("Sara")},
                                                                     {QStringLiteral("NationalCode"), QStringLiteral("0012345678")}}},
                             {QStringLiteral("Prescription"),
                              QJsonObject{{QStringLiteral("Items"),
                                           QJsonArray{item(QStringLiteral("Own"), QStringLiteral("RX-1"), 2.5),
                                                      item({}, QStringLiteral("RX-2"), 0.1 + 0.2,
                                                           {ingredient(QStringLiteral("c1")), ingredient(QStringLiteral("c2"))}),
                                                      item({}, QStringLiteral("RX-3"), 1)}}}}});
        run.type("Edit22", QStringLiteral("H1"));
        auto *issuer = run.ctl<QComboBox>("ComboBox1");
        QVERIFY(clickReaches(issuer));
        QVERIFY(pressKey(Qt::Key_Escape)); // the list closes; keys choose the issuer
        QVERIFY(pressKey(Qt::Key_Down));
        QCOMPARE(issuer->currentData().toString(), QStringLiteral("IHIO"));
        run.click("Button10");
        QVERIFY(run.messages.told.isEmpty());
        QCOMPARE(run.library->calls(QStringLiteral("Make_DO_IDENTIFIER")).last().arguments,
                 QStringList({QStringLiteral("IHIO"), QStringLiteral("IHIO"), QStringLiteral("H1"), QStringLiteral("HID")}));

        auto *grid = run.ctl<QTableView>("DBGrid2");
        QCOMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("Own"));
        QCOMPARE(grid->model()->index(1, 3).data().toString(), QStringLiteral("0.3"));
        QCOMPARE(run.ctl<QPlainTextEdit>("Memo5")->toPlainText().split(QLatin1Char('\n')).size(), 3);
        QVERIFY(run.ctl("Panel12")->isVisible());
        QVERIFY(run.ctl("Panel7")->isVisible());
        QCOMPARE(run.ctl<QLineEdit>("Edit23")->text(), QStringLiteral("Sara"));
        QCOMPARE(run.ctl<QLineEdit>("Edit52")->text(), QStringLiteral("Sara"));
        QCOMPARE(run.ctl<QLineEdit>("Edit59")->text(), QStringLiteral("0012345678"));
        QVERIFY2(run.geometry().isEmpty(), qPrintable(run.geometry().join(QLatin1Char('\n'))));

        // A refused fetch keeps the boxes and the list.
        run.library->scriptFailure(Question::Prescription, QStringLiteral("H2"), QStringLiteral(u"نسخه يافت نشد"));
        run.click("Button57");
        run.click("Button40");
        run.type("Edit22", QStringLiteral("H2"));
        run.click("Button10");
        QCOMPARE(run.messages.told, QStringList{QStringLiteral(u"نسخه يافت نشد")});
        QCOMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(run.ctl<QLineEdit>("Edit23")->text(), QStringLiteral("Sara"));
        QVERIFY(!run.ctl("Panel7")->isVisible());

        // Every received box reaches its head box.
        QVERIFY(reachable(grid));
        run.click("Button38");
        QVERIFY(run.ctl("Panel8")->isVisible());
        for (const auto &pair : CopyTable)
            setTextOf(run.ctl(pair[0]), QStringLiteral("v-") + QLatin1String(pair[0]));
        run.click("Button52");
        for (const auto &pair : CopyTable)
            QVERIFY2(textOf(run.ctl(pair[1])) == QStringLiteral("v-") + QLatin1String(pair[0]),
                     qPrintable(QLatin1String(pair[0]) + QStringLiteral(" -> ") + QLatin1String(pair[1])));
        run.click("Button37");
        QVERIFY(!run.ctl("Panel8")->isVisible());
    }
};

TARVAN_TEST(HealthRecordWindowTest)

} // namespace health_record_window_test
} // namespace

#include "health_record_window_test.moc"
