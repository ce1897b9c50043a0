// SPDX-License-Identifier: GPL-3.0-or-later
#include "journey_support.h"

#include "db/database.h"
#include "hospital/name_lists.h"
#include "hospital/sheet_lines.h"
#include "hospital/sheet_posting.h"
#include "insurers/health_insurance_settings.h"
#include "platform/health_insurance_service.h"
#include "platform/settings.h"
#include "test_helpers.h"
#include "geometry_check.h"
#include "screen_texts.h"
#include "shell/session.h"
#include "shell/users.h"
#include "shell/windows/message_box.h"
#include "app/windows/startup.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

namespace tarvan::test {

ProgramRun::ProgramRun(Engine engine, const QString &shotPrefix, const QVariantMap &extraSettings)
    : m_engine(engine), m_prefix(shotPrefix)
{
    // The fixture makes the database (for PostgreSQL a schema of its own) and then lets go
    // of it: the program opens it itself from its settings file, as on a real start. A
    // PostgreSQL schema keeps what a new database holds (its sale types), as a new SQLite
    // file made by the program does.
    m_db = std::make_unique<DbFixture>(engine, DbFixture::Plans::Fresh);
    const db::ConnectionSettings settings = m_db->settings();
    db::Database::close();
    if (engine == Engine::SQLite) {
        // First start: no database file at all.
        QFile::remove(settings.sqlitePath);
        QFile::remove(settings.sqlitePath + QStringLiteral("-wal"));
        QFile::remove(settings.sqlitePath + QStringLiteral("-shm"));
    }
    {
        QSettings file(qEnvironmentVariable("TARVAN_SETTINGS"), QSettings::IniFormat);
        if (engine == Engine::SQLite) {
            file.setValue(QStringLiteral("database/driver"), QStringLiteral("sqlite"));
            file.setValue(QStringLiteral("database/path"), settings.sqlitePath);
        } else {
            file.setValue(QStringLiteral("database/driver"), QStringLiteral("postgresql"));
            file.setValue(QStringLiteral("database/host"), settings.host);
            file.setValue(QStringLiteral("database/port"), settings.port);
            file.setValue(QStringLiteral("database/name"), settings.databaseName);
            file.setValue(QStringLiteral("database/user"), settings.user);
            file.setValue(QStringLiteral("database/schema"), settings.schema);
        }
        file.setValue(QStringLiteral("site/pharmacyName"), QStringLiteral("داروخانه شفا"));
        for (auto it = extraSettings.cbegin(); it != extraSettings.cend(); ++it)
            file.setValue(it.key(), it.value());
    }
    m_messages = std::make_unique<MessageAnswerer>();
    m_messages->setShotPrefix(m_prefix + QStringLiteral("-message"));
    // As runProgram() does, without its event loop: the test drives the loop itself.
    windows::installMessageBoxes();
    m_started = windows::startProgram();
    settle(200);
}

ProgramRun::~ProgramRun()
{
    if (QTest::currentTestFailed())
        saveScreenshot(m_prefix + QStringLiteral("-failed"));
    // What the message windows did since the last step counts too.
    if (m_messages)
        note(m_prefix + QStringLiteral("-end"), QStringLiteral("message window"), m_messages->takeFaults());
    if (m_started)
        windows::finishProgram();
    m_messages.reset();
    // The fixture closes a connection of its own making; reopen one so that it can.
    if (!db::Database::connection().isValid())
        db::Database::open(m_db->settings());
    m_db.reset();
    if (!m_offences.isEmpty() && !QTest::currentTestFailed())
        QTest::qFail(qPrintable(QStringLiteral("what a person would find wrong:\n") + m_offences.join(QLatin1Char('\n'))),
                     __FILE__, __LINE__);
}

void ProgramRun::note(const QString &label, const QString &kind, const QStringList &found)
{
    for (const QString &offence : found) {
        if (m_seen.contains(kind + offence))
            continue;
        m_seen.insert(kind + offence);
        m_offences << label + QStringLiteral(": ") + kind + QStringLiteral(": ") + offence;
        qWarning("%s: %s: %s", qPrintable(label), qPrintable(kind), qPrintable(offence));
    }
}

void ProgramRun::step(const QString &name)
{
    settle(100);
    const QString label = QStringLiteral("%1-%2-%3").arg(m_prefix).arg(++m_step, 2, 10, QLatin1Char('0')).arg(name);
    saveScreenshot(label);
    note(label, QStringLiteral("geometry"), geometryOffencesOfShownWindows());
    note(label, QStringLiteral("text"), foreignTextOffencesOfShownWindows());
    note(label, QStringLiteral("message window"), m_messages->takeFaults());
}

bool ProgramRun::restart()
{
    if (m_started)
        windows::finishProgram();
    Session::instance().resetLogin();
    m_started = windows::startProgram();
    settle(200);
    return m_started;
}

bool ProgramRun::check(bool holds, const QString &fault)
{
    if (!holds) {
        m_failed << fault;
        saveScreenshot(QStringLiteral("%1-failed-%2").arg(m_prefix).arg(m_failed.size()));
        QTest::qFail(qPrintable(fault), __FILE__, __LINE__);
    }
    return holds;
}

bool ProgramRun::activate(QWidget *window, const QString &fault)
{
    return check(waitActive(window, 3000), fault);
}

bool ProgramRun::fitsOnScreen(QWidget *window, const QString &fault)
{
    const QRect area = usableScreenArea();
    // As the geometry check: a maximised window's frame is the window manager's to report.
    const QRect frame = window->isMaximized() ? window->geometry() : window->frameGeometry();
    return check(area.contains(frame), fault + QStringLiteral(" (%1x%2)").arg(frame.width()).arg(frame.height()));
}

bool journeyOnScreen()
{
    // Windows are placed, maximised and activated by a window manager; without one the
    // journey would test the platform rather than the program.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return true;
    QTest::qFail("the journey needs an X screen with a window manager (Xvfb and openbox): run it through "
                 "tests/journey/on_screen.sh",
                 __FILE__, __LINE__);
    return false;
}

bool journeyPostgresNamed()
{
    if (DbFixture::postgresAvailable())
        return true;
    QTest::qFail("no PostgreSQL server is named by TARVAN_TEST_PG: run the journeys through scripts/with-postgres.sh",
                 __FILE__, __LINE__);
    return false;
}

QWidget *topWindow(const char *className)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(className) || w->inherits(className))
            return w;
    return nullptr;
}

QWidget *signInAndOpenHospital(const QString &user, const QString &password)
{
    if (!waitActive(topWindow("TForm8")) || !typeText(user) || !pressKey(Qt::Key_Return) || !typeText(password)
        || !pressKey(Qt::Key_Return) || !waitActive(topWindow("TForm1")) || !pressKey(Qt::Key_F9))
        return nullptr;
    QWidget *hospital = topWindow("TForm38");
    return waitActive(hospital) ? hospital : nullptr;
}

void signInFirstManager(ProgramRun &run, const QString &user, const QString &password)
{
    // The sign-in window comes up first, with the cursor in the user name.
    QWidget *login = topWindow("TForm8");
    QVERIFY(waitActive(login));
    run.step(QStringLiteral("sign-in"));
    QCOMPARE(QApplication::focusWidget(), control(login, QStringLiteral("Edit1")));
    QVERIFY(typeText(user));
    QVERIFY(pressKey(Qt::Key_Return));
    QCOMPARE(QApplication::focusWidget(), control(login, QStringLiteral("Edit2")));
    QVERIFY(typeText(password));
    QVERIFY(pressKey(Qt::Key_Return));
    // A fresh database asks for the manager's names, the operator of what the session saves.
    QVERIFY(waitFocus(control(login, QStringLiteral("Edit3"))));
    QVERIFY(typeText(ManagerName) && pressKey(Qt::Key_Return));
    QVERIFY(typeText(ManagerLastName) && pressKey(Qt::Key_Return));
    // Nobody is registered yet: the program offers to make this the manager.
    QVERIFY2(run.messages().texts().size() == 1, qPrintable(run.messages().texts().join(QLatin1Char('\n'))));
    QVERIFY(waitActive(topWindow("TForm1")));
    QVERIFY(!login->isVisible());
    run.step(QStringLiteral("main-window"));
}

std::unique_ptr<ProgramRun> startAsFirstManager(Engine engine, const QString &shotPrefix,
                                                const QVariantMap &settings, const QString &user,
                                                const QString &password)
{
    if (!journeyOnScreen())
        return nullptr;
    if (engine == Engine::PostgreSQL && !journeyPostgresNamed())
        return nullptr;
    auto run = std::make_unique<ProgramRun>(engine, shotPrefix, settings);
    if (!run->started()) {
        if (!QTest::currentTestFailed())
            QTest::qFail("the program did not start", __FILE__, __LINE__);
        return nullptr;
    }
    signInFirstManager(*run, user, password);
    return QTest::currentTestFailed() ? nullptr : std::move(run);
}

bool registerHospitalDispenser()
{
    if (!registerFirstManager(QStringLiteral("modir"), QStringLiteral("ramz1403")).done) {
        QTest::qFail("the manager could not be registered", __FILE__, __LINE__);
        return false;
    }
    const UserChange added = registerUser(
        UserRow{QString(), QStringLiteral("Karimi"), QStringLiteral("Sara"), QStringLiteral("sara"), QStringLiteral("8")},
        QStringLiteral("ramz1404"));
    if (!added.done) {
        QTest::qFail(qPrintable(added.message), __FILE__, __LINE__);
        return false;
    }
    return true;
}

qint64 admitToSurgery(const QString &familyName, const QString &firstName)
{
    if (!registerHospitalDispenser())
        return 0;
    hospital::addName(hospital::NameList::Wards, SurgeryWard);
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"A\" (\"R\", \"NK\", \"N\", \"P\", \"T\", \"B\", \"NB\", \"PZ\", \"TB\", \"SB\", \"TT\", "
                       "\"ST\", \"STAR\") VALUES ('301', ?, ?, '120', '4', ?, ?, '-', '1403/02/10', '10:00:00', '-', '-', '*')"),
        QStringLiteral("COD"), {familyName, firstName, SurgeryWard, QStringLiteral(u"آزاد")});
}

qint64 postFiveOnWardSheet(qint64 stay, qint64 item, const QString &ward, const QString &date, const QString &time,
                           const QString &notes)
{
    hospital::NewSheetLine l;
    l.operatorKey = QStringLiteral("poster");
    l.item = item;
    l.quantity = *Quantity::parse(QStringLiteral("5"));
    l.price.priced = true;
    l.price.unit = Rials(1000);
    l.price.total = Rials(5000);
    l.location = QStringLiteral(u"داروخانه فرعي2");
    l.place = ward;
    l.sheetKind = QStringLiteral("A");
    l.stay = stay;
    hospital::addSheetLine(l);
    hospital::SheetPostRequest r;
    r.operatorKey = QStringLiteral("poster");
    r.sheetKind = QStringLiteral("A");
    r.place = ward;
    r.stay = stay;
    r.date = date;
    r.time = time;
    r.goods = r.payable = Rials(5000);
    r.notes = notes;
    return hospital::postHospitalSheet(r).number;
}

QWidget *control(QWidget *window, const QString &name)
{
    return window ? window->findChild<QWidget *>(name) : nullptr;
}

QLineEdit *box(QWidget *window, const char *name)
{
    return qobject_cast<QLineEdit *>(control(window, QLatin1String(name)));
}

int rows(QWidget *window, const char *grid)
{
    auto *view = qobject_cast<QAbstractItemView *>(control(window, QLatin1String(grid)));
    return view && view->model() ? view->model()->rowCount() : -1;
}

bool typeOver(const QString &text)
{
    return pressKey(Qt::Key_End) && pressKey(Qt::Key_Home, Qt::ShiftModifier) && typeText(text);
}

QStringList told(ProgramRun &run)
{
    settle(300);
    return run.messages().takeTexts();
}

QString lastMessage(ProgramRun &run)
{
    QElapsedTimer waited;
    waited.start();
    while (run.messages().texts().isEmpty() && waited.elapsed() < 5000)
        settle(50);
    const QStringList texts = run.messages().takeTexts();
    return texts.isEmpty() ? QString() : texts.last();
}

bool activateAfterClose(QWidget *window)
{
    if (waitActive(window, 1500))
        return true;
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return false;
    window->activateWindow();
    return waitActive(window);
}

bool waitActive(QWidget *window, int ms)
{
    if (!window)
        return false;
    QDeadlineTimer deadline(ms);
    while (QApplication::activeWindow() != window) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    settle();
    return true;
}

bool waitFocus(QWidget *widget, int ms)
{
    if (!widget)
        return false;
    QDeadlineTimer deadline(ms);
    while (QApplication::focusWidget() != widget) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

bool clickAndType(QWidget *box, const QString &text)
{
    QWidget *took = clickAt(box);
    if (!took || (took != box && !box->isAncestorOf(took)))
        return false;
    return typeText(text);
}

bool clickRow(QAbstractItemView *grid, int row, bool doubleClick)
{
    if (!grid || row < 0 || row >= grid->model()->rowCount())
        return false;
    const QModelIndex index = grid->model()->index(row, 0);
    grid->scrollTo(index);
    settle();
    QWidget *viewport = grid->viewport();
    const QRect visible = viewport->visibleRegion().boundingRect();
    // On the row's first cell where it shows: columns that do not fill the grid leave empty
    // space at its centre, where a click takes no row.
    const QRect cell = grid->visualRect(index).intersected(visible);
    const QPoint at(cell.isEmpty() ? visible.center().x() : cell.center().x(), grid->visualRect(index).center().y());
    QWidget *took = clickAt(viewport, at, Qt::LeftButton, doubleClick);
    return took == viewport && grid->currentIndex().row() == row;
}

bool chooseInComboBox(QComboBox *box, const QString &text)
{
    const int index = box ? box->findText(text) : -1;
    if (index < 0)
        return false;
    // An editable box opens its list from the arrow only, at its left end in right-to-left.
    const QPoint arrow(box->isRightToLeft() ? 8 : box->width() - 8, box->height() / 2);
    QWidget *took = clickAt(box, box->isEditable() ? std::optional<QPoint>(arrow) : std::nullopt);
    if (!took || (took != box && !box->isAncestorOf(took)))
        return false;
    QAbstractItemView *list = box->view();
    QDeadlineTimer deadline(3000);
    while (!list->isVisible()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    settle(100);
    const QModelIndex entry = list->model()->index(index, box->modelColumn());
    list->scrollTo(entry);
    settle();
    clickAt(list->viewport(), list->visualRect(entry).center());
    settle(100);
    return box->currentIndex() == index;
}

bool typeCatalogueItem(QWidget *catalogue, const QString &name)
{
    return clickAndType(control(catalogue, QStringLiteral("Edit1")), name)
        && chooseInComboBox(catalogue->findChild<QComboBox *>(QStringLiteral("ComboBox1")), QStringLiteral(u"دارو"))
        && chooseInComboBox(catalogue->findChild<QComboBox *>(QStringLiteral("ComboBox3")), QStringLiteral(u"دارد"))
        && clickAndType(control(catalogue, QStringLiteral("MaskEdit7")), QStringLiteral("10000"));
}

void enterCatalogueItems(const QStringList &names)
{
    QVERIFY(pressKey(Qt::Key_F10));
    QWidget *catalogue = topWindow("TForm2");
    QVERIFY(catalogue && waitActive(catalogue));
    auto *condition = catalogue->findChild<QComboBox *>(QStringLiteral("ComboBox2"));
    QVERIFY(condition);
    for (const QString &name : names) {
        QVERIFY(typeCatalogueItem(catalogue, name));
        QVERIFY(chooseInComboBox(condition, QStringLiteral("-")));
        QVERIFY(pressKey(Qt::Key_F1));
        settle(300);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"D\" WHERE \"NAME1\" = ?"), {name}).toInt(), 1);
    }
    QVERIFY(pressKey(Qt::Key_F9));
    QVERIFY(!catalogue->isVisible());
    QVERIFY(activateAfterClose(topWindow("TForm1")));
}

void setPharmacyStock(const QString &name, int quantity)
{
    // The stock counts are the starting point of the day, not what a journey checks.
    db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPDRU\" = ?, \"STODRU\" = ?, \"SUPPLY\" = ?, \"SUPSTO\" = 0, "
                            "\"DRTOTA\" = 0 WHERE \"NAME1\" = ?"),
             {quantity, quantity, quantity, name});
}

bool sellLine(QWidget *dispensing, const QString &name, const QString &quantity, int linesAfter)
{
    if (!clickAndType(control(dispensing, QStringLiteral("Edit2")), name.left(5)))
        return false;
    settle(800); // the search runs once typing pauses
    auto *brand = qobject_cast<QLineEdit *>(control(dispensing, QStringLiteral("DBEdit2")));
    if (!brand || brand->text() != name)
        return false;
    pressKey(Qt::Key_Return);
    if (!waitFocus(control(dispensing, QStringLiteral("MaskEdit3"))))
        return false;
    typeText(quantity);
    pressKey(Qt::Key_Return);
    settle(300);
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C\"")).toInt() == linesAfter;
}

void useHealthInsuranceSample()
{
    Settings::setValue(QString::fromLatin1(health_insurance::keys::DataFile),
                       sourceFile(QStringLiteral("platform/health_insurance_sample.json")));
    using insurers::HealthSetting;
    insurers::writeHealthSetting(HealthSetting::Terminal, QStringLiteral("1"));
    for (HealthSetting user : {HealthSetting::TokenUser, HealthSetting::SessionUser})
        insurers::writeHealthSetting(user, QStringLiteral("pharmacy"));
    for (HealthSetting password : {HealthSetting::TokenPassword, HealthSetting::SessionPassword})
        insurers::writeHealthSetting(password, QStringLiteral("pass"));
}

} // namespace tarvan::test
