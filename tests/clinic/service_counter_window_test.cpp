// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/service_texts.h"
#include "clinic/windows/service_browser_window.h"
#include "clinic/windows/service_counter_window.h"
#include "clinic/windows/service_price_panel.h"
#include "db_fixture.h"
#include "geometry_check.h"
#include "platform/settings.h"
#include "screen_driver.h"
#include "service_fixture.h"
#include "shell/session.h"
#include "shell/windows/openers.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvan;
using namespace tarvan::clinic;
using namespace tarvan::test;
using namespace tarvan::test::service;
using namespace Qt::StringLiterals;

namespace {

const QDateTime Now(QDate(2024, 4, 29), QTime(10, 20, 30)); // 1403/02/10
const QString DentistCode = u"19"_s;

bool screenTooSmall()
{
    const QSize size = QGuiApplication::primaryScreen()->size();
    return size.width() < 1366 || size.height() < 768;
}

QString currentFunction()
{
    const char *tag = QTest::currentDataTag();
    return QString::fromLatin1(QTest::currentTestFunction()) + (tag ? QLatin1Char(':') + QString::fromUtf8(tag) : QString());
}

#define ON_COUNTER_SCREEN()                                                                                    \
    do {                                                                                                       \
        if (screenTooSmall()) {                                                                                \
            QCOMPARE(rerunOnScreen(QStringLiteral("ServiceCounterWindowTest"), currentFunction(), 1366, 768), 0); \
            return;                                                                                            \
        }                                                                                                      \
    } while (false)

template <typename T = QWidget>
T *ctl(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

bool clickRow(QTableView *grid, int row, bool doubleClick = false)
{
    int column = 0;
    while (grid->isColumnHidden(column))
        ++column;
    const QModelIndex index = grid->model()->index(row, column);
    grid->scrollTo(index);
    return clickAt(grid->viewport(), grid->visualRect(index).center(), Qt::LeftButton, doubleClick) != nullptr;
}


} // namespace

class ServiceCounterWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<NoGuessWaits> m_noWaits;
    QStringList m_told;
    bool m_answer = true;

    void signIn(const QString &jobCode, const QString &group = Dentist, const QString &code = DentistCode)
    {
        static int signIns = 0;
        const QString userName = u"ali%1"_s.arg(++signIns);
        const qint64 user = db::insertReturningKey(
            u"INSERT INTO \"u\" (\"family\", \"name\", \"username\", \"user_type\") VALUES (?, ?, ?, ?)"_s, u"id"_s,
            {u"احمدي"_s, u"علي"_s, userName, jobCode});
        db::exec(u"INSERT INTO \"pgroh\" (\"grohkari\", \"name\", \"nameb\", \"cod1\") VALUES (?, ?, ?, ?)"_s,
                 {group, u"احمدي"_s, u"علي"_s, code});
        Session::instance().signIn(QString::number(user), u"احمدي"_s, u"علي"_s, userName, jobCode);
    }

    TForm98 *w() { return Form98(); }

    void openDentist()
    {
        windows::runOpener(u"Button14"_s);
        QVERIFY(QTest::qWaitForWindowActive(w()));
        settle();
    }

private slots:
    void initTestCase()
    {
        QApplication::setLayoutDirection(Qt::RightToLeft);
        windows::installOpeners();
    }

    void init()
    {
        m_db = std::make_unique<DbFixture>();
        m_noWaits = std::make_unique<NoGuessWaits>();
        Messages::setHandler([this](const Messages::Request &r) {
            m_told << r.text;
            return r.isQuestion ? m_answer : true;
        });
        m_told.clear();
        m_answer = true;
        Session::instance().setNowFunction([] { return Now; });
        Session::instance().refreshDate();
        addPlans();
        addPrice(Dentist, u"جرم گيري"_s, 400, 500, u"12"_s);
        addPrice(Dentist, u"ترميم"_s, 1000, 700, u"34"_s);
        addPrice(Physio, u"ماساژ"_s, 300, 300, u"5"_s);
    }

    void cleanup()
    {
        Form100()->close();
        Form98()->close();
        Session::instance().resetLogin();
        Session::instance().setNowFunction([] { return QDateTime::currentDateTime(); });
        Messages::setHandler([](const Messages::Request &) { return true; });
        m_noWaits.reset();
        m_db.reset();
    }

    void workGroupButtons()
    {
        ON_COUNTER_SCREEN();
        // Not a member of any group: the department's warning.
        Session::instance().signIn(u"1"_s, u"کسي"_s, u"ديگر"_s, u"x"_s, u"22"_s);
        windows::runOpener(u"Button14"_s);
        QCOMPARE(m_told.size(), 1);
        QVERIFY(!w()->isVisible());
        // A member whose group has no admission today: the same warning.
        signIn(u"22"_s);
        admit(Dentist, DentistCode, 3, u"1"_s, Plan90, u"1403/02/09"_s);
        windows::runOpener(u"Button14"_s);
        QCOMPARE(m_told.size(), 2);
        QVERIFY(!w()->isVisible());
        admit(Dentist, DentistCode, 7);
        admit(Physio, u"5"_s, 8);
        openDentist();
        QCOMPARE(m_told.size(), 2);
        QCOMPARE(geometryOffences(w()), QStringList());
        QCOMPARE(ctl<QLineEdit>(w(), "MaskEdit1")->text(), u"1403/02/10"_s);
        QCOMPARE(ctl<QLineEdit>(w(), "Edit8")->text(), u"علي احمدي"_s);
        QCOMPARE(ctl<QLineEdit>(w(), "Edit4")->text(), Dentist);
        QCOMPARE(ctl<QTableView>(w(), "DBGrid11")->model()->rowCount(), 1);
        QVERIFY(ctl<QWidget>(w(), "Panel52")->isVisible());
        QVERIFY(!ctl<QPushButton>(w(), "Button8")->isVisible()); // job code 22
        QCOMPARE(QApplication::focusWidget(), ctl<QLineEdit>(w(), "Edit275"));
    }

    void pickAddSaveAndBrowse()
    {
        ON_COUNTER_SCREEN();
        signIn(u"1"_s);
        const qint64 a = admit(Dentist, DentistCode, 7);
        admit(Dentist, DentistCode, 9, u"555"_s, Plan70);
        // Leftovers of this operator go, another operator's stay.
        addLineOrFail(u"1"_s, u"1"_s, {}, 10, false, u"علي احمدي"_s);
        addLineOrFail(u"1"_s, u"1"_s, {}, 10, false, OtherOperator);
        openDentist();
        QVERIFY(ctl<QPushButton>(w(), "Button8")->isVisible());
        QCOMPARE(count(u"P"_s), 1);
        QCOMPARE(geometryOffences(w()), QStringList());

        // The number search, then the patient by Enter.
        QVERIFY(typeText(u"7"_s));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(ctl<QTableView>(w(), "DBGrid11")->model()->rowCount(), 1);
        QVERIFY(ctl<QLineEdit>(w(), "Edit275")->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), ctl<QTableView>(w(), "DBGrid11"));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(ctl<QLineEdit>(w(), "Edit54")->text(), u"محمدي"_s);
        QCOMPARE(ctl<QLineEdit>(w(), "Edit47")->text(), Plan90);
        QCOMPARE(w()->coefficient(), 9);
        QVERIFY(!ctl<QWidget>(w(), "Panel52")->isVisible());

        // The service list, a row picked by double click, the quantity and Enter.
        QVERIFY(clickReaches(ctl<QPushButton>(w(), "Button14")));
        QVERIFY(ctl<QWidget>(w(), "Panel6")->isVisible());
        QCOMPARE(ctl<QTableView>(w(), "DBGrid9")->model()->rowCount(), 2);
        QVERIFY(clickRow(ctl<QTableView>(w(), "DBGrid9"), 0, true));
        QCOMPARE(QApplication::focusWidget(), ctl<QLineEdit>(w(), "Edit5"));
        QCOMPARE(ctl<QLineEdit>(w(), "Edit5")->text(), u"1"_s); // dentistry
        ctl<QLineEdit>(w(), "Edit5")->selectAll();
        QVERIFY(typeText(u"2a"_s));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(m_told.value(0), service_texts::QuantityNotNumber);
        QCOMPARE(count(u"P"_s), 1);
        ctl<QLineEdit>(w(), "Edit5")->selectAll();
        QVERIFY(typeText(u"2"_s));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(ctl<QTableView>(w(), "DBGrid2")->model()->rowCount(), 1);
        QCOMPARE(ctl<QLineEdit>(w(), "Edit1")->text(), u"800"_s);
        QCOMPARE(ctl<QLineEdit>(w(), "Edit2")->text(), u"720"_s);
        QCOMPARE(ctl<QLineEdit>(w(), "Edit42")->text(), u"1000"_s);
        // A free line by keys: the list again, the code box, Enter in the grid.
        QVERIFY(clickReaches(ctl<QRadioButton>(w(), "RadioButton5")));
        QVERIFY(clickReaches(ctl<QPushButton>(w(), "Button14")));
        QVERIFY(typeText(u"34"_s));
        QCOMPARE(ctl<QTableView>(w(), "DBGrid9")->model()->rowCount(), 1);
        QVERIFY(pressKey(Qt::Key_F2));
        QCOMPARE(QApplication::focusWidget(), ctl<QTableView>(w(), "DBGrid9"));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(QApplication::focusWidget(), ctl<QLineEdit>(w(), "Edit5"));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(ctl<QTableView>(w(), "DBGrid2")->model()->rowCount(), 2);
        QCOMPARE(ctl<QLineEdit>(w(), "Edit42")->text(), u"1700"_s);
        QCOMPARE(ctl<QLineEdit>(w(), "Edit43")->text(), u"980"_s);

        // Back to insured lines: the plan's share again.
        settle();
        QVERIFY(clickReaches(ctl<QRadioButton>(w(), "RadioButton4")));
        QCOMPARE(w()->coefficient(), 9);
        // The save by F1.
        QVERIFY(pressKey(Qt::Key_F1));
        QCOMPARE(count(u"PP2"_s), 1);
        QCOMPARE(count(u"PP"_s), 2);
        QVERIFY(ctl<QLineEdit>(w(), "Edit1")->text().isEmpty());
        QVERIFY(ctl<QLineEdit>(w(), "Edit54")->text().isEmpty());
        QVERIFY(ctl<QWidget>(w(), "Panel52")->isVisible());
        QCOMPARE(servedMark(a), u"ويزيت گرديد"_s);
        const QModelIndex served = ctl<QTableView>(w(), "DBGrid11")->model()->index(0, 0);
        QCOMPARE(served.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(170, 0, 0));
        QCOMPARE(count(u"P"_s), 1);

        // The second patient, on a plan of 70, by double click; then the browser.
        QVERIFY(clickRow(ctl<QTableView>(w(), "DBGrid11"), 1, true));
        QCOMPARE(w()->coefficient(), 7);
        QVERIFY(clickReaches(ctl<QPushButton>(w(), "Button11")));
        QVERIFY(QTest::qWaitForWindowActive(Form100()));
        QCOMPARE(geometryOffences(Form100()), QStringList());
        QVERIFY(ctl<QLineEdit>(Form100(), "Edit2")->text().isEmpty());
        QCOMPARE(ctl<QLineEdit>(Form100(), "Edit1")->text(), u"0"_s); // the second patient has none
        ctl<QLineEdit>(Form100(), "Edit10")->clear();
        ctl<QLineEdit>(Form100(), "Edit11")->clear();
        ctl<QLineEdit>(Form100(), "Edit9")->clear();
        QCOMPARE(ctl<QLineEdit>(Form100(), "Edit1")->text(), u"1"_s);
        QVERIFY(ctl<QWidget>(Form100(), "Panel2")->isVisible());
        QCOMPARE(ctl<QTableView>(Form100(), "DBGrid2")->model()->rowCount(), 2);
        // "خير" keeps it, "بله" deletes it.
        m_answer = false;
        QVERIFY(clickReaches(ctl<QPushButton>(Form100(), "Button2")));
        QCOMPARE(count(u"PP2"_s), 1);
        m_answer = true;
        QVERIFY(clickReaches(ctl<QPushButton>(Form100(), "Button2")));
        QCOMPARE(count(u"PP2"_s) + count(u"PP"_s), 0);
        QCOMPARE(ctl<QLineEdit>(Form100(), "Edit1")->text(), u"0"_s);
        // F5 leaves the browser like F9.
        QVERIFY(pressKey(Qt::Key_F5));
        QVERIFY(!Form100()->isVisible());
    }

    void priceListPanel()
    {
        ON_COUNTER_SCREEN();
        signIn(u"22"_s);
        admit(Dentist, DentistCode, 7);
        openDentist();
        QVERIFY(clickReaches(ctl<QPushButton>(w(), "Button14")));
        QVERIFY(clickReaches(ctl<QLineEdit>(w(), "Edit17")));
        QVERIFY(typeText(u"جر"_s));
        QCOMPARE(ctl<QTableView>(w(), "DBGrid9")->model()->rowCount(), 1);
        ctl<QLineEdit>(w(), "Edit17")->clear();
        // The registration needs job code 1, at each click.
        ctl<QPushButton>(w(), "Button8")->show();
        QVERIFY(clickReaches(ctl<QPushButton>(w(), "Button8")));
        QVERIFY(!ctl<QWidget>(w(), "Panel7")->isVisible());
        // The recompute.
        db::exec(u"UPDATE \"PPSAYRKALA\" SET \"b2\" = 25 WHERE \"COD2\" = '12'"_s);
        QVERIFY(clickReaches(ctl<QLineEdit>(w(), "Edit50")));
        QVERIFY(typeText(u"10a"_s));
        QVERIFY(clickReaches(ctl<QPushButton>(w(), "Button19")));
        QCOMPARE(m_told.value(0), service_texts::UnitValueNotWhole);
        ctl<QLineEdit>(w(), "Edit50")->setText(u"1000"_s);
        QVERIFY(clickReaches(ctl<QPushButton>(w(), "Button19")));
        QCOMPARE(db::scalar(u"SELECT \"BAHAUONIT\" FROM \"PPSAYRKALA\" WHERE \"COD2\" = '12'"_s).toLongLong(), 25000);
    }

    void picturesOfAPrescription()
    {
        ON_COUNTER_SCREEN();
        signIn(u"1"_s);
        const qint64 a = admit(Dentist, DentistCode, 7);
        addLineOrFail(u"1"_s, u"100"_s, {}, 9, false, u"علي احمدي"_s);
        ServiceHeader h = header(a);
        h.operatorKey = u"علي احمدي"_s;
        saveServicePrescription(h);
        QTemporaryDir dir;
        const QString folder = dir.path() + u'/';
        const QString intake = dir.filePath(u"in.jpg"_s);
        Settings::setValue(u"workstation/pictureIntakeFile"_s, intake);
        Form100()->openFromCounter(Dentist, QString(), QString(), QString(), u"علي احمدي"_s);
        QVERIFY(QTest::qWaitForWindowActive(Form100()));
        // Without a folder setting nothing opens.
        QVERIFY(clickReaches(ctl<QPushButton>(Form100(), "Button4")));
        QVERIFY(!ctl<QWidget>(Form100(), "Panel10")->isVisible());
        QCOMPARE(m_told.value(0), service_texts::NoPictureFolder);
        Settings::setValue(u"site/picturesFolder"_s, folder);
        Session::instance().loadInstallationSettings();
        QVERIFY(clickReaches(ctl<QPushButton>(Form100(), "Button4")));
        QVERIFY(ctl<QWidget>(Form100(), "Panel10")->isVisible());
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(intake, "JPG"));
        QVERIFY(clickReaches(ctl<QPushButton>(Form100(), "Button15")));
        QVERIFY(!QFile::exists(intake));
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
        QVERIFY(ctl<QLabel>(Form100(), "Image5")->pixmap().width() > 0);
        QVERIFY(clickReaches(ctl<QPushButton>(Form100(), "Button20")));
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 0);
        Settings::setValue(u"site/picturesFolder"_s, QString());
        Session::instance().loadInstallationSettings();
    }
};

TARVAN_TEST(ServiceCounterWindowTest)
#include "service_counter_window_test.moc"
