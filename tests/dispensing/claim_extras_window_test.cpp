// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/paradox_exchange.h"
#include "paradox_fixtures.h"
#include "platform/outside_file.h"
#include "data_fixture.h"
#include "db/database.h"
#include "db_fixture.h"
#include "dispensing/windows/claims/claim_extras.h"
#include "dispensing/windows/claims/card_scheme_file_window.h"
#include "dispensing/windows/claims/claim_transfer_window.h"
#include "insurers/plan_names.h"
#include "insurers/monthly_list.h"
#include "reporting/report_template.h"
#include "shell/session.h"
#include "test_helpers.h"
#include "screen_driver.h"
#include "test_registry.h"
#include "ui_card_scheme_file_window.h"
#include "ui_claim_transfer_window.h"
#include "ui_insurer_names_panel.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>
extern "C" {
#include <paradox.h>
}

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace claim_extras_window_test {

using namespace Qt::StringLiterals;
using namespace tarvan;
using namespace tarvan::dispensing;
using tarvan::test::DbFixture;

void click(QWidget *w)
{
    QVERIFY(w->isVisible());
    QTest::mouseClick(w, Qt::LeftButton);
}

void quiet(pxdoc_t *, int, const char *, void *) {}

void createTable(const QString &path, const QStringList &columns)
{
    pxdoc_t *doc = PX_new();
    doc->errorhandler = quiet;
    auto *fields = static_cast<pxfield_t *>(doc->malloc(doc, sizeof(pxfield_t) * columns.size(), "fields"));
    for (int i = 0; i < columns.size(); ++i) {
        fields[i].px_fname = PX_strdup(doc, columns[i].toLatin1().constData());
        fields[i].px_ftype = pxfAlpha;
        fields[i].px_flen = 40;
        fields[i].px_fdc = 0;
    }
    PX_create_file(doc, fields, int(columns.size()), QFile::encodeName(path).constData(), pxfFileTypNonIndexDB);
    PX_set_value(doc, "codepage", 1256);
    PX_close(doc);
    PX_delete(doc);
}

class ClaimExtrasWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Session::instance().signIn(u"1"_s, u"SMITH"_s, u"JOHN"_s, u"sj"_s, u"1"_s);
    }

    void schemeWindowRefusesWithoutCentreAndWrites()
    {
        DbFixture fixture;
        test::ScriptedMessages messages;
        db::exec(u"INSERT INTO \"NTbl_ValidCenter\" (\"IDValidCenter\", \"Name\") VALUES (40, 'North'), (41, 'South')"_s);
        db::exec(u"INSERT INTO \"NPersonTbl\" (\"PersonnelNo\", \"Firstname\", \"RelationOrderNo\") VALUES (1234, ?, 1)"_s,
                 {u"علي"_s});
        db::exec(u"INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"NUMEBK\", \"NUMBEM\", \"TARIKS\", \"SAATSA\", \"JAMTOT\") "
                 "VALUES (1, 1, ?, '1234', '1402/01/10', '10:00:00', 3000000000)"_s,
                 {u"*علي"_s});

        QWidget cameFrom;
        TForm115 window;
        QStringList proposed;
        const QString target = fixture.folder() + u"/out.xml"_s;
        window.setSavePath([&](QWidget *, const QString &name) {
            proposed << name;
            return target;
        });
        window.open(&cameFrom);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!cameFrom.isEnabled());
        auto *ui = window.ui();
        QVERIFY(ui->Edit1->text().isEmpty());

        // Without a centre the build refuses and points at the centre list.
        click(ui->Button3);
        QVERIFY(proposed.isEmpty());
        QCOMPARE(QApplication::focusWidget(), ui->Button1);

        click(ui->Button1);
        QVERIFY(ui->DBGrid3->isVisible());
        QTest::keyClick(ui->DBGrid3, Qt::Key_Down);
        QTest::keyClick(ui->DBGrid3, Qt::Key_Return);
        QCOMPARE(ui->Edit1->text(), u"41"_s);
        QVERIFY(!ui->DBGrid3->isVisible());
        QCOMPARE(db::scalar(u"SELECT \"IDValidCenter\" FROM \"PCARTSALAMAT\""_s).toString(), u"41"_s);

        ui->MaskEdit1->setFocus();
        QTest::keyClick(ui->MaskEdit1, Qt::Key_Home);
        QTest::keyClicks(ui->MaskEdit1, u"14020101"_s);
        QTest::keyClick(ui->MaskEdit1, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ui->MaskEdit2);
        QTest::keyClick(ui->MaskEdit2, Qt::Key_Home);
        QTest::keyClicks(ui->MaskEdit2, u"14020131"_s);
        QCOMPARE(ui->MaskEdit2->text(), u"1402/01/31"_s);

        click(ui->Button2);
        QCOMPARE(ui->Edit3->text(), u"1"_s);
        click(ui->Button4); // before a build: whatever the totals show
        QCOMPARE(ui->Edit6->text(), u"0"_s);
        click(ui->Button3);
        QCOMPARE(proposed, QStringList{u"Tarvan.XML"_s});
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QVERIFY(bytes.contains("<ValidCenter>41</ValidCenter>"));
        QVERIFY(bytes.endsWith("</ReaderDataset>\r\n\r\n"));
        QCOMPARE(ui->Edit5->text(), u"3000000000"_s);
        click(ui->Button4);
        QCOMPARE(ui->Edit6->text(), u"3000000000"_s);

        click(ui->Button5);
        QVERIFY(cameFrom.isEnabled());
        QVERIFY(!window.isVisible());
        QVERIFY(messages.shown.isEmpty());
    }

    void paradoxWindowSendsAndShows()
    {
        DbFixture fixture;
        test::ScriptedMessages messages;
        QTemporaryDir folder;
        createTable(QDir(folder.path()).filePath(u"A1.DB"_s), clinic::paradoxHeaderColumns());
        createTable(QDir(folder.path()).filePath(u"A2.DB"_s), clinic::paradoxLineColumns());
        db::exec(u"INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIWW\") VALUES (1, 1, '14020105'), (2, 2, '14020106')"_s);
        TForm93::setPeriodSource([] { return std::pair<QString, QString>(u"14020101"_s, u"14020131"_s); });

        QWidget cameFrom;
        TForm93 window;
        window.setFolder(folder.path());
        window.open(&cameFrom);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *ui = window.ui();
        QVERIFY(!ui->Button3->isEnabled());
        QCOMPARE(ui->Edit1->text(), u"0"_s);

        click(ui->Button2);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.shown.join(u'\n')));
        QVERIFY(ui->Label1->isVisible());
        QVERIFY(!ui->ProgressBar1->isVisible());
        QCOMPARE(ui->DBGrid3->model()->rowCount(), 2);
        click(ui->Button4);
        QCOMPARE(ui->Edit1->text(), u"2"_s);

        // An empty range tells so instead of "OK".
        TForm93::setPeriodSource([] { return std::pair<QString, QString>(u"13990101"_s, u"13990131"_s); });
        click(ui->Button2);
        QCOMPARE(messages.told.size(), 1);
        QVERIFY(!ui->Label1->isVisible());
        QCOMPARE(clinic::paradoxHeaderCount(folder.path()), 2);

        QTest::keyClick(&window, Qt::Key_F9);
        QVERIFY(cameFrom.isEnabled());
        QVERIFY(!window.isVisible());
        TForm93::setPeriodSource({});
    }

    // A damaged table of the other installation: the count button tells which file could not
    // be read and the window goes on; the send refuses the same way.
    void paradoxWindowRefusesADamagedTable()
    {
        DbFixture fixture;
        test::ScriptedMessages messages;
        QTemporaryDir folder;
        const QString a1 = QDir(folder.path()).filePath(u"A1.DB"_s);
        {
            QFile f(a1);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(test::damagedParadoxTable());
        }
        createTable(QDir(folder.path()).filePath(u"A2.DB"_s), clinic::paradoxLineColumns());
        db::exec(u"INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIWW\") VALUES (1, 1, '14020105')"_s);
        TForm93::setPeriodSource([] { return std::pair<QString, QString>(u"14020101"_s, u"14020131"_s); });
        const int wait = outside::setReaderWaitMilliseconds(3000);

        QWidget cameFrom;
        TForm93 window;
        window.setFolder(folder.path());
        window.open(&cameFrom);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *ui = window.ui();
        click(ui->Button4);
        QCOMPARE(messages.told.size(), 1);
        QVERIFY2(messages.told.first().contains(a1), qPrintable(messages.told.first()));
        QCOMPARE(ui->Edit1->text(), u"0"_s);
        click(ui->Button2);
        QCOMPARE(messages.told.size(), 2);
        QVERIFY2(messages.told.last().contains(a1), qPrintable(messages.told.last()));
        QVERIFY(!ui->Label1->isVisible());

        // The window is still there for the next press, with a sound table.
        QFile::remove(a1);
        createTable(a1, clinic::paradoxHeaderColumns());
        click(ui->Button2);
        QCOMPARE(messages.told.size(), 2);
        QVERIFY(ui->Label1->isVisible());
        outside::setReaderWaitMilliseconds(wait);
        QTest::keyClick(&window, Qt::Key_F9);
        TForm93::setPeriodSource({});
    }

    void monthlyListAsksBeforeReplacing()
    {
        DbFixture fixture;
        test::ScriptedMessages messages;
        db::exec(u"INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIWW\", \"NOEFRO\", \"NUMEBK\") "
                 "VALUES (1, 1, '14020105', ?, 'x')"_s,
                 {insurers::plan_names::ArmedForces});
        insurers::ClaimChoice choice;
        choice.periodStart = u"14020101"_s;
        choice.periodEnd = u"14020131"_s;
        choice.planName = insurers::plan_names::ArmedForces;

        // A cancelled folder question writes nothing and keeps the staged lines.
        QCOMPARE(runMonthlyList(choice, [](QString &) { return false; }), 1);
        QCOMPARE(test::rowCount(u"PCARTSALAMATpzeshk2"_s), 1);

        const QString folder = fixture.folder() + u"/"_s;
        const auto pick = [&](QString &f) {
            f = folder;
            return true;
        };
        QCOMPARE(runMonthlyList(choice, pick), 1);
        const QString path = insurers::monthlyListPath(folder);
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(messages.asked.isEmpty());
        QFile::resize(path, 0);
        messages.answer = false;
        runMonthlyList(choice, pick);
        QCOMPARE(messages.asked.size(), 1);
        QCOMPARE(QFileInfo(path).size(), 0); // kept
        messages.answer = true;
        runMonthlyList(choice, pick);
        QVERIFY(QFileInfo(path).size() > 0);
    }

    void insurerNamesEditedInTheGrid()
    {
        DbFixture fixture;
        test::ScriptedMessages messages;
        db::exec(u"INSERT INTO \"PNAMEBEME\" (\"NAMEBEME\") VALUES (?)"_s, {u"شرکت نفت"_s});
        InsurerNamesPanel panel;
        panel.resize(500, 300);
        panel.show();
        panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        panel.reload();
        QCOMPARE(panel.grid()->model()->rowCount(), 1);

        click(panel.ui()->NavInsert);
        QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        QVERIFY(test::typeText(u"بيمه ايران"_s));
        QVERIFY(test::pressKey(Qt::Key_Return));
        QCOMPARE(insurers::insurerNames(), (QStringList{u"شرکت نفت"_s, u"بيمه ايران"_s}));

        click(panel.ui()->NavFirst);
        click(panel.ui()->NavDelete);
        QCOMPARE(messages.asked.size(), 1);
        QCOMPARE(insurers::insurerNames(), QStringList{u"بيمه ايران"_s});
        QCOMPARE(panel.grid()->model()->rowCount(), 1);
    }

    void statisticsAndReceptionReports()
    {
        DbFixture fixture;
        QList<reporting::ReportRequest> requests;
        QList<reporting::ReportData> data;
        const ReportShower show = [&](const reporting::ReportRequest &r, const reporting::ReportData &d) {
            requests << r;
            data << d;
            return true;
        };
        db::exec(u"INSERT INTO \"PNAMEBEME\" (\"NAMEBEME\") VALUES ('A')"_s);
        db::exec(u"INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"NUMEPZ\", \"NOEFRO\") "
                 "VALUES (1, 1, '1402/01/05', 'doc-x', 'A1')"_s);
        db::exec(u"INSERT INTO \"PPDARMANGAH\" (\"TRIKHP\", \"NAMEBEMAR\") VALUES ('1402/01/05', 'p')"_s);
        QVERIFY(runDoctorStatistics({u"1402/01/01"_s, u"1402/01/31"_s, u"ph"_s, u"1402/02/01"_s}, show));
        QCOMPARE(requests.last().selector, u"Edit305"_s);
        QCOMPARE(data.last().rows.size(), 2);
        QVERIFY(showReceptionReport(show));
        QCOMPARE(requests.last().selector, u"Edit306"_s);
        QCOMPARE(data.last().rows.size(), 1);

        // Both templates fill from that data.
        QString error;
        QVERIFY2(reporting::renderReport(u"P\\DARNANGH4"_s, data.last(), &error), qPrintable(error));
        QVERIFY2(reporting::renderReport(u"P\\DPZSHK"_s, data.first(), &error), qPrintable(error));
    }
};

TARVAN_TEST(ClaimExtrasWindowTest)

} // namespace claim_extras_window_test
} // namespace

#include "claim_extras_window_test.moc"
