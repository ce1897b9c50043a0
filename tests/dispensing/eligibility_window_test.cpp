// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/header/eligibility_part.h"
#include "dispensing/windows/header/insurance_exit_dialog.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "test_registry.h"
#include "window_steps.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <optional>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace eligibility_window_test {

using namespace tarvan;
using namespace tarvan::dispensing;

const QString Retired = QStringLiteral(u"بازنشسته");
const QString Employed = QStringLiteral(u"شاغل");

// The code tables of a small register: one management, company, city, centre and employment
// type, three relations and four exit reasons of grade 1.
void addCodeTables()
{
    const auto add = [](const char *sql) { db::exec(QString::fromUtf8(sql)); };
    add("INSERT INTO \"NTbl_Relation\" (\"IDSJ\", \"Name\") VALUES (1, 'Self'), (2, 'Spouse'), (3, 'Child')");
    add("INSERT INTO \"NTbl_ManageMent\" (\"IDCo\", \"Name\") VALUES (10, 'Management')");
    add("INSERT INTO \"NTbl_Company\" (\"IDCo\", \"IDMg\", \"Name\") VALUES (10, 20, 'Company')");
    add("INSERT INTO \"NTbl_City\" (\"IDCity\", \"Name\") VALUES (30, 'City')");
    add("INSERT INTO \"NTbl_ValidCenter\" (\"IDValidCenter\", \"Name\") VALUES (40, 'Centre')");
    add("INSERT INTO \"NTbl_EmployeeType\" (\"IDGrade\", \"IDSJ\", \"Name\") VALUES (1, 5, 'Permanent')");
    add("INSERT INTO \"NTbl_ExitReason\" (\"IDGrade\", \"IDExitReason\", \"Name\") VALUES "
        "(1, 25, 'Retirement'), (1, -1, 'None'), (1, 22, 'Disability'), (1, 7, 'Dismissal')");
}

struct Member {
    QString id;
    int personnel;
    int relation;
    QString first;
    int birth = 13600101;
    std::optional<int> exitReason; // no employment row without one
    int status = 2;
};

void addMember(const Member &m)
{
    db::exec(QStringLiteral("INSERT INTO \"NPersonTbl\" (\"IDPerson\", \"PersonnelNo\", \"IDRelation\", \"Firstname\", "
                            "\"Lastname\", \"BirthDate\", \"ExpDate\", \"IDValidCenter\") VALUES (?, ?, ?, ?, 'Karimi', ?, 14051229, 40)"),
             {m.id, m.personnel, m.relation, m.first, m.birth});
    if (m.exitReason)
        db::exec(QStringLiteral("INSERT INTO \"NEmployeeInfoTbl\" (\"IDPerson\", \"IDManagement\", \"IDCompany\", "
                                "\"IDWorkCity\", \"IDGrade\", \"IDEmployeeType\", \"IDExitReason\", \"StatusCode\") "
                                "VALUES (?, 10, 20, 30, 1, 5, ?, ?)"),
                 {m.id, *m.exitReason, m.status});
}

int registerRows()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"NPersonTbl\"")).toInt()
           + db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"NEmployeeInfoTbl\"")).toInt();
}

class EligibilityWindowTest : public QObject
{
    Q_OBJECT

    QDateTime m_now = QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)); // 1402/12/15
    QStringList m_told;
    std::unique_ptr<TForm29> m_window;

    template<typename T = QWidget>
    T *control(const char *name) { return m_window->findChild<T *>(QLatin1String(name)); }
    QLineEdit *box(const char *name) { return control<QLineEdit>(name); }
    QWidget *focused() { return QApplication::focusWidget(); }
    QTableView *family() { return control<QTableView>("DBGrid13"); }

    bool openWindow()
    {
        Session::instance().refreshDate();
        m_window = std::make_unique<TForm29>();
        if (!test::showDispensingHeader(m_window.get(), QStringLiteral("Tester One")))
            return false;
        control<QCheckBox>("CheckBox15")->setChecked(false);
        m_told.clear();
        return true;
    }

    // Double click in the national-code box, then the personnel number and Enter.
    void lookUp(const QString &number)
    {
        openPanel();
        auto *edit = box("Edit269");
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, number);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    void openPanel()
    {
        if (control("Panel54")->isHidden()) {
            QWidget *serial = box("MaskEdit18");
            QTest::mouseDClick(serial, Qt::LeftButton, {}, serial->rect().center());
            QCOMPARE(focused(), box("Edit269"));
        }
        QVERIFY(!control("Panel54")->isHidden());
    }

    void clickRow(int row)
    {
        const QRect cell = family()->visualRect(family()->model()->index(row, 0));
        QTest::mouseClick(family()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Takes the member of the row as the dispenser does: a click on it and Enter.
    void take(int row)
    {
        openPanel();
        clickRow(row);
        QCOMPARE(family()->currentIndex().row(), row);
        QTest::keyClick(family(), Qt::Key_Return);
    }

    void resetPatient()
    {
        for (const char *name : {"Edit9", "Edit54", "MaskEdit18", "Edit313"})
            box(name)->clear();
    }

private slots:
    void initTestCase()
    {
        test::recordMessages(m_told);
        Session::instance().setNowFunction([this] { return m_now; });
    }

    void cleanupTestCase()
    {
        Session::instance().setNowFunction([] { return QDateTime::currentDateTime(); });
    }

    void init() { Form1()->findChild<QWidget *>(QStringLiteral("Button17"))->setVisible(true); }

    void cleanup()
    {
        Form103()->close();
        m_window.reset();
        Form1()->findChild<QWidget *>(QStringLiteral("Button17"))->setVisible(false);
    }

    // The panel opens only in the direct-reception site and not while the patient's name is chosen first.
    void openingNeedsTheDirectReceptionSite()
    {
        test::DbFixture fixture;
        QVERIFY(openWindow());
        QWidget *serial = box("MaskEdit18");
        Form1()->findChild<QWidget *>(QStringLiteral("Button17"))->setVisible(false);
        QTest::mouseDClick(serial, Qt::LeftButton, {}, serial->rect().center());
        QVERIFY(control("Panel54")->isHidden());
        Form1()->findChild<QWidget *>(QStringLiteral("Button17"))->setVisible(true);
        control<QCheckBox>("CheckBox1")->setChecked(true);
        QTest::mouseDClick(serial, Qt::LeftButton, {}, serial->rect().center());
        QVERIFY(control("Panel54")->isHidden());
        control<QCheckBox>("CheckBox1")->setChecked(false);
        QTest::mouseDClick(serial, Qt::LeftButton, {}, serial->rect().center());
        QVERIFY(!control("Panel54")->isHidden());
        QCOMPARE(focused(), box("Edit269"));
    }

    // A retired employee's family of three, listed by relation: the service data of the
    // employee, the relation, age and validity of the current member, and every member
    // taken with "*", the spouse without employment data judged by the employee's reason.
    void retiredFamily_data() { test::addEngineRows(); }
    void retiredFamily()
    {
        test::DbFixture fixture(test::engineFromData());
        addCodeTables();
        addMember({QStringLiteral("P3"), 1001, 3, QStringLiteral("Reza"), 13850101, 7, 1});
        addMember({QStringLiteral("P1"), 1001, 1, QStringLiteral("Ali"), 13600512, 25});
        addMember({QStringLiteral("P2"), 1001, 2, QStringLiteral("Zahra"), 13651010, std::nullopt});
        addMember({QStringLiteral("X1"), 2002, 1, QStringLiteral("Other"), 13500101, 25});
        QVERIFY(openWindow());
        lookUp(QStringLiteral("1001"));

        QCOMPARE(family()->model()->rowCount(), 3);
        QCOMPARE(family()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral(u"نام "));
        QCOMPARE(family()->model()->index(0, 0).data().toString(), QStringLiteral("Ali"));
        QCOMPARE(family()->model()->index(1, 0).data().toString(), QStringLiteral("Zahra"));
        QCOMPARE(family()->model()->index(2, 0).data().toString(), QStringLiteral("Reza"));
        QCOMPARE(focused(), family());
        QCOMPARE(box("Edit273")->text(), Retired);
        QCOMPARE(box("DBEdit350")->text(), QStringLiteral("Management"));
        QCOMPARE(box("DBEdit352")->text(), QStringLiteral("Company"));
        QCOMPARE(box("DBEdit353")->text(), QStringLiteral("City"));
        QCOMPARE(box("DBEdit351")->text(), QStringLiteral("Centre"));
        QCOMPARE(box("DBEdit303")->text(), QStringLiteral("Permanent"));
        QCOMPARE(box("DBEdit304")->text(), QStringLiteral("Retirement"));
        QCOMPARE(box("DBEdit302")->text(), QStringLiteral("Self"));
        QCOMPARE(box("Edit277")->text(), QStringLiteral("42")); // born 1360, prescribed 1402
        QCOMPARE(box("DBEdit354")->text(), QStringLiteral("14051229"));
        QCOMPARE(box("Edit321")->text(), QStringLiteral("25"));

        // Moving on shows the member's relation and age; the service data stay the employee's.
        clickRow(1);
        QCOMPARE(box("DBEdit302")->text(), QStringLiteral("Spouse"));
        QCOMPARE(box("Edit277")->text(), QStringLiteral("37"));
        QCOMPARE(box("DBEdit303")->text(), QStringLiteral("Permanent"));

        const QStringList names = {QStringLiteral("*Ali"), QStringLiteral("*Zahra"), QStringLiteral("*Reza")};
        for (int row = 0; row < 3; ++row) {
            resetPatient();
            take(row);
            QVERIFY(Form103()->isHidden());
            QVERIFY(control("Panel54")->isHidden());
            QCOMPARE(box("Edit9")->text(), names.at(row));
            QCOMPARE(box("Edit54")->text(), QStringLiteral("Karimi"));
            QCOMPARE(box("MaskEdit18")->text(), QStringLiteral("1001"));
            QCOMPARE(box("Edit313")->text(), QStringLiteral("Company"));
            QCOMPARE(focused(), box("MaskEdit19"));
        }
        QVERIFY(m_told.isEmpty());
    }

    void exitReasons_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<bool>("goOn");
        QTest::newRow("25") << 25 << false << false;
        QTest::newRow("-1") << -1 << false << false;
        QTest::newRow("22") << 22 << false << false;
        QTest::newRow("other reason, cancelled") << 7 << true << false;
        QTest::newRow("other reason, continued") << 7 << true << true;
    }
    void exitReasons()
    {
        QFETCH(int, reason);
        QFETCH(bool, warned);
        QFETCH(bool, goOn);
        test::DbFixture fixture;
        addCodeTables();
        addMember({QStringLiteral("P1"), 1001, 1, QStringLiteral("Ali"), 13600101, reason, 3});
        addMember({QStringLiteral("P2"), 1001, 2, QStringLiteral("Zahra"), 13650101, std::nullopt});
        QVERIFY(openWindow());
        box("Edit9")->setText(QStringLiteral("Typed"));
        lookUp(QStringLiteral("1001"));
        QCOMPARE(box("Edit273")->text(), QStringLiteral(u"ساير"));
        take(1);

        QCOMPARE(Form103()->isVisible(), warned);
        QCOMPARE(box("Edit313")->text(), QStringLiteral("Company"));
        if (warned) {
            QVERIFY(!m_window->isEnabled());
            QCOMPARE(Form103()->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), QStringLiteral("Dismissal"));
            QTest::mouseClick(goOn ? Form103()->findChild<QPushButton *>(QStringLiteral("Button2")) : Form103()->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
            QVERIFY(Form103()->isHidden());
            QVERIFY(Form103()->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text().isEmpty());
            QVERIFY(m_window->isEnabled());
        }
        const bool taken = !warned || goOn;
        QCOMPARE(box("Edit9")->text(), taken ? QStringLiteral("Zahra") : QStringLiteral("Typed"));
        QCOMPARE(box("MaskEdit18")->text(), taken ? QStringLiteral("1001") : QString());
        QCOMPARE(control("Panel54")->isHidden(), taken);
    }

    // A key other than Enter in the number box copies the current member's exit reason, which
    // the take-over then judges.
    void exitReasonCopiedByAKeyInTheNumberBox()
    {
        test::DbFixture fixture;
        addCodeTables();
        addMember({QStringLiteral("P1"), 1001, 1, QStringLiteral("Ali"), 13600101, 25, 2});
        addMember({QStringLiteral("P2"), 1001, 2, QStringLiteral("Zahra"), 13650101, 7, 2});
        QVERIFY(openWindow());
        lookUp(QStringLiteral("1001"));
        QCOMPARE(box("Edit321")->text(), QStringLiteral("25"));
        clickRow(1);
        QCOMPARE(box("Edit321")->text(), QStringLiteral("25"));
        box("Edit269")->setFocus();
        QTest::keyClick(box("Edit269"), Qt::Key_End);
        QCOMPARE(box("Edit321")->text(), QStringLiteral("25"));
        QTest::keyClicks(box("Edit269"), QStringLiteral("1"));
        QCOMPARE(box("Edit321")->text(), QStringLiteral("7"));

        // The grid gets the focus back on the first row; the second member is taken by a click.
        clickRow(1);
        QTest::keyClick(family(), Qt::Key_Return);
        QVERIFY(Form103()->isVisible());
        QTest::mouseClick(Form103()->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    }

    // Rows take the font colour of their relation; other codes keep the grid's own.
    void relationColours()
    {
        test::DbFixture fixture;
        for (int relation = 0; relation <= 9; ++relation)
            addMember({QStringLiteral("P%1").arg(relation), 1001, relation, QStringLiteral("M%1").arg(relation), 13600101,
                       std::nullopt});
        QVERIFY(openWindow());
        lookUp(QStringLiteral("1001"));
        QCOMPARE(family()->model()->rowCount(), 10);
        const QList<std::optional<QColor>> expected = {
            QColor(255, 0, 128), QColor(184, 168, 56), QColor(215, 138, 152), QColor(12, 182, 211),
            QColor(57, 176, 61), QColor(57, 176, 61), QColor(57, 176, 61), QColor(57, 176, 61),
            QColor(255, 0, 128), std::nullopt};
        for (int row = 0; row < 10; ++row) {
            for (int column : {0, 5}) {
                const QVariant brush = family()->model()->index(row, column).data(Qt::ForegroundRole);
                if (expected.at(row))
                    QCOMPARE(brush.value<QBrush>().color(), *expected.at(row));
                else
                    QVERIFY(!brush.isValid());
            }
        }
    }

    // A number that finds nobody (letters, a quote, an unknown number) empties the grid and
    // keeps the family's service data and the focus in the number box.
    void numberThatFindsNobody_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("number");
        const QStringList engines = {QStringLiteral("sqlite"), QStringLiteral("postgresql")};
        for (int e = 0; e < 2; ++e) {
            if (e == 1 && !test::DbFixture::postgresAvailable())
                continue;
            const QByteArray tag = engines.at(e).toLatin1();
            QTest::newRow(tag + " letters") << e << "10a1";
            QTest::newRow(tag + " quote") << e << "1001' OR '1'='1";
            QTest::newRow(tag + " unknown") << e << "999";
        }
    }
    void numberThatFindsNobody()
    {
        QFETCH(int, engine);
        QFETCH(QString, number);
        test::DbFixture fixture(engine == 0 ? test::Engine::SQLite : test::Engine::PostgreSQL);
        addCodeTables();
        addMember({QStringLiteral("P1"), 1001, 1, QStringLiteral("Ali"), 13600101, 25, 2});
        const int rows = registerRows();
        QVERIFY(openWindow());
        lookUp(QStringLiteral("1001"));
        QCOMPARE(family()->model()->rowCount(), 1);
        openPanel();
        box("Edit269")->setFocus();
        box("Edit269")->clear();
        QTest::keyClicks(box("Edit269"), number);
        QTest::keyClick(box("Edit269"), Qt::Key_Return);

        QCOMPARE(family()->model()->rowCount(), 0);
        QCOMPARE(box("Edit273")->text(), Retired);
        QCOMPARE(box("DBEdit352")->text(), QStringLiteral("Company"));
        QCOMPARE(focused(), box("Edit269"));
        QVERIFY(m_told.isEmpty());
        QCOMPARE(registerRows(), rows);

        // Enter in an empty box looks nothing up.
        box("Edit269")->clear();
        QTest::keyClick(box("Edit269"), Qt::Key_Return);
        QCOMPARE(focused(), box("Edit269"));
    }

    // A length-limit box holding just "*" marks the patient's first name.
    void starInTheLimitBoxMarksTheName()
    {
        test::DbFixture fixture;
        QVERIFY(openWindow());
        box("Edit9")->setText(QStringLiteral("Ali"));
        box("Edit48")->setText(QStringLiteral("*"));
        QCOMPARE(box("Edit9")->text(), QStringLiteral("*Ali"));
    }
};

TARVAN_TEST(EligibilityWindowTest)

} // namespace eligibility_window_test
} // namespace

#include "eligibility_window_test.moc"
