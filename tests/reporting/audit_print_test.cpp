// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/openers.h"
#include "db/database.h"
#include "db_fixture.h"
#include "reporting/windows/prescription_report_window.h"
#include "shell/attendance.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/attendance_window.h"
#include "shell/windows/management_window.h"
#include "test_registry.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace audit_print_test {

using namespace tarvan;
using namespace Qt::StringLiterals;
using tarvan::test::DbFixture;

template <typename T>
T *child(QWidget &w, const char *name)
{
    T *found = w.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

void click(QWidget &w, const char *name)
{
    auto *b = child<QPushButton>(w, name);
    if (!b->isVisible())
        qFatal("%s is not shown", name);
    QTest::mouseClick(b, Qt::LeftButton);
}

void type(QWidget &w, const char *name, const QString &text)
{
    auto *edit = child<QLineEdit>(w, name);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The prints of the attendance and management windows open their own sheets with the rows
// the window prepared.
class AuditPrintTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The report viewer is handed to the shell windows by the program's assembly.
        windows::installOpeners();
        Messages::setHandler([this](const Messages::Request &r) { told << r.text; return true; });
        told.clear();
        // The manager opens the attendance panels without the access code.
        Session::instance().signIn(u"1"_s, u"Karimi"_s, u"Sara"_s, u"sara"_s, u"1"_s);
    }
    void cleanup()
    {
        Form69()->close();
        Messages::setHandler({});
        Session::instance().setNowFunction({});
    }

    void attendanceSheet_data() { test::addEngineRows(); }
    void attendanceSheet()
    {
        DbFixture fixture(test::engineFromData());
        Session::instance().setNowFunction([] { return QDateTime(QDate(2023, 8, 8), QTime(17, 0, 0)); });
        Session::instance().refreshDate();
        addStaff(u"علي"_s, u"0012345678"_s, u"1111"_s, u"0"_s);
        const auto punch = [](const QString &day, const QString &time, const char *marker) {
            db::exec(u"INSERT INTO \"SANDOG\" (\"TAREKH\", \"GHRO1\", \"GHRO2\", \"GHRO3\", \"B\", \"C\") "
                     "VALUES (?, ?, ?, ?, ?, ?)"_s,
                     {day, time, u"علي"_s, u"0012345678"_s, u"0"_s, QString::fromLatin1(marker)});
        };
        punch(u"1402/05/16"_s, u"08:00:00"_s, EntryMarker);
        punch(u"1402/05/16"_s, u"16:30:15"_s, ExitMarker);
        punch(u"1402/04/30"_s, u"09:00:00"_s, EntryMarker);
        punch(u"1402/04/30"_s, u"10:00:00"_s, ExitMarker);

        TForm141 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        type(window, "Edit1", u"1111"_s);
        QTest::keyClick(window.focusWidget(), Qt::Key_Return);
        click(window, "Button1"); // the manager's panels hold the period and the print
        type(window, "Edit5", u"1402/05"_s);
        click(window, "Button5");
        QVERIFY2(told.isEmpty(), qPrintable(told.join(u"; "_s)));
        const auto &report = Form69()->currentReport();
        QVERIFY(report.has_value());
        QCOMPARE(report->templateName, u"C\\HOZOR"_s);
        QVERIFY(report->html.contains(u"16:30:15"_s));
        QVERIFY2(!report->html.contains(u"1402/04/30"_s), "only the chosen period");
        QVERIFY2(report->html.contains(u"8:30:15"_s), qPrintable(report->html));
    }

    void priceChangesByOperator()
    {
        DbFixture fixture;
        db::exec(u"INSERT INTO \"APRIN2\" (\"NARMAF\", \"NUMBAK\", \"TNOSKH\", \"JANEBE\", \"MARJOO\", \"TARIKH\", "
                 "\"TARIH2\", \"TARIH1\", \"OPRATO\") VALUES ('101', 'ASPIRIN', 'x', '1000', '1200', 'y', "
                 "'1402/05/17', '10:00:00', 'Karimi Sara')"_s);
        TForm54 window;
        window.openFromMain();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        click(window, "Button16");
        click(window, "Button29");
        QVERIFY2(told.isEmpty(), qPrintable(told.join(u"; "_s)));
        const auto &report = Form69()->currentReport();
        QVERIFY(report.has_value());
        QCOMPARE(report->templateName, u"Z\\ZBA3"_s);
        QVERIFY(report->html.contains(u"ASPIRIN"_s));
        QVERIFY(report->html.contains(u"Karimi Sara"_s));
        QVERIFY(child<QLineEdit>(window, "Edit7")->text().isEmpty());
    }

private:
    QStringList told;
};

TARVAN_TEST(AuditPrintTest)

} // namespace audit_print_test
} // namespace

#include "audit_print_test.moc"
