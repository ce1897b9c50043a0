// SPDX-License-Identifier: GPL-3.0-or-later
// The reports page of the browser, driven by the dispensing window's keys and the mouse:
// each report opens its own template in the viewer and writes the operator's header row.
#include "db/database.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "dispensing/prescription_browser.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/item_search_strip.h"
#include "reporting/windows/prescription_report_window.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "geometry_check.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "ui_browser_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace prescription_reports_window_test {

using namespace tarvan;
using tarvan::test::DbFixture;

QString valueOf(const QString &sql, const QVariantList &params = {})
{
    return db::scalar(sql, params).toString();
}

class ReportsPageWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<TForm29> m_window;
    std::unique_ptr<test::ScriptedMessages> m_messages;
    QString m_today;

    tarvan::dispensing::DispensingPages *ui() { return m_window->pages(); }
    Ui::BrowserPage *page() { return ui()->Panel8->ui(); }

    template <typename W>
    W *control(const char *name)
    {
        auto *w = m_window->findChild<W *>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }

    void press(Qt::Key key)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, key);
    }

    void click(QAbstractButton *button)
    {
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void activate()
    {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    // The template the viewer shows after `step`, or nothing when it was not shown.
    QString reportAfter(const std::function<void()> &step)
    {
        Form69()->hide();
        step();
        const QString shown = Form69()->isVisible() && Form69()->currentReport() ? Form69()->currentReport()->templateName
                                                                                  : QString();
        Form69()->hide();
        activate();
        return shown;
    }

    static QWidget *sitePanel() { return Form1()->findChild<QWidget *>(QStringLiteral("Panel3")); }

    void typeDate(QLineEdit *box, const char *digits)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClicks(box, QLatin1String(digits));
    }

private slots:
    void initTestCase()
    {
        Session::instance().setNowFunction([] { return QDateTime(QDate(2024, 5, 4), QTime(10, 0)); });
        Session::instance().refreshDate();
        m_today = Session::instance().persianDate();
    }

    void cleanupTestCase()
    {
        Session::instance().setNowFunction([] { return QDateTime::currentDateTime(); });
    }

    void init()
    {
        m_messages = std::make_unique<test::ScriptedMessages>();
        m_db = std::make_unique<DbFixture>();
        Session::instance().signIn(QString(), QStringLiteral("SMITH"), QStringLiteral("JOHN"), QStringLiteral("sj"),
                                   QStringLiteral("1"));
        const qint64 code = test::insertItem(QStringLiteral("A"));
        for (qint64 n : {1, 2}) {
            db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"SAATSA\", \"NOEFRO\", \"DRYFT\", "
                                    "\"KASRMOJODI\", \"ROWVER\") VALUES (?, ?, ?, ?, ?, '-', 1, 1)"),
                     {n, n, m_today, n == 1 ? QStringLiteral("09:00:00") : QStringLiteral("11:00:00"),
                      n == 1 ? QStringLiteral("OTC") : QStringLiteral(u"نسخه آزاد")});
        }
        for (const char *day : {"14021230", "14030101", "14030131", "14030201"})
            db::exec(QStringLiteral("INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAMBER\", \"TARIK1\", \"OPRATO\") "
                                    "VALUES (1, 1, ?, 1, ?, 'x')"),
                     {code, QString::fromLatin1(day).toLongLong()});
        m_window = std::make_unique<TForm29>();
        m_window->show();
        activate();
        press(Qt::Key_F4);
        QVERIFY(ui()->Panel8->isVisible());
        click(page()->Button33);
        QVERIFY(ui()->Panel16->isVisible());
    }

    void cleanup()
    {
        Form69()->hide();
        test::deleteWindowParts(m_window.get());
        m_window.reset();
        m_db.reset();
        m_messages.reset();
    }

    // F1 over the browser's list: its own template even with the print panel set to print,
    // the header of the whole list, the language choice (Persian unless English is chosen);
    // the summaries by mouse; F9 back.
    void prescriptionsReportsFromKeysAndMouse()
    {
        control<QRadioButton>("RadioButton4")->setChecked(true);
        QCOMPARE(page()->DBEdit75->text(), QStringLiteral("2"));
        QCOMPARE(reportAfter([this] { press(Qt::Key_F1); }), QStringLiteral("C\\C-F1"));
        QCOMPARE(page()->DBEdit75->text(), QStringLiteral("1"));
        const QString me = Session::instance().operatorKey();
        QCOMPARE(valueOf(QStringLiteral("SELECT \"NOESAN\" FROM \"CPRIN2\" WHERE \"OPRATO\" = ?"), {me}),
                 QStringLiteral(u"همه نسخه ها"));
        QCOMPARE(valueOf(QStringLiteral("SELECT \"NOEFRO\" FROM \"CPRIN2\" WHERE \"OPRATO\" = ?"), {me}), QStringLiteral("-"));
        QCOMPARE(valueOf(QStringLiteral("SELECT COUNT(*) FROM \"C2\" WHERE \"OPRATO\" = ?"), {me}), QStringLiteral("2"));

        // A sale type typed in the browser's box: the header carries the first listed one.
        QTest::mouseClick(page()->Edit15, Qt::LeftButton);
        QTest::keyClicks(page()->Edit15, QStringLiteral("OTC"));
        click(control<QRadioButton>("RadioButton5"));
        QCOMPARE(reportAfter([this] { press(Qt::Key_F1); }), QStringLiteral("C\\C-EN1"));
        QCOMPARE(valueOf(QStringLiteral("SELECT \"NOEFRO\" FROM \"CPRIN2\" WHERE \"OPRATO\" = ?"), {me}),
                 ui()->Panel8->list()->valueAt(0, QStringLiteral("NOEFRO")));
        QCOMPARE(valueOf(QStringLiteral("SELECT COUNT(*) FROM \"CPRIN2\"")), QStringLiteral("1"));

        QCOMPARE(reportAfter([this] { click(control<QPushButton>("Button117")); }), QStringLiteral("C\\K1-EN"));
        QCOMPARE(reportAfter([this] { click(control<QPushButton>("Button118")); }), QStringLiteral("C\\K2-EN"));
        QCOMPARE(reportAfter([this] { click(control<QPushButton>("Button119")); }), QStringLiteral("C\\K3-EN"));

        press(Qt::Key_F9);
        QVERIFY(!ui()->Panel16->isVisible());
        QVERIFY(ui()->Panel8->isVisible());
    }

    // A failing statement is told, shows no viewer, and leaves no stamp behind.
    void failedReportChangesNothing()
    {
        db::exec(QStringLiteral("UPDATE \"C2\" SET \"OPRATO\" = 'x'"));
        db::exec(QStringLiteral("DROP TABLE \"CPRIN2\""));
        QCOMPARE(reportAfter([this] { press(Qt::Key_F1); }), QString());
        QCOMPARE(m_messages->told.size(), 1);
        QCOMPARE(valueOf(QStringLiteral("SELECT COUNT(*) FROM \"C2\" WHERE \"OPRATO\" = 'x'")), QStringLiteral("2"));
    }

    // The header dates are those in the boxes when the report runs, also when F3 is pressed
    // in a date box; the barcode variant only in site mode.
    void salesReportsFromTheDateBoxes()
    {
        auto *from = control<QLineEdit>("MaskEdit46");
        auto *to = control<QLineEdit>("MaskEdit47");
        typeDate(from, "14030101");
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), to);
        QTest::keyClick(to, Qt::Key_Home);
        QTest::keyClicks(to, QStringLiteral("14030131"));
        QCOMPARE(control<QLineEdit>("Edit204")->text(), QStringLiteral("1403/01/01"));
        QCOMPARE(reportAfter([this] { press(Qt::Key_F3); }), QStringLiteral("C\\D-F1")); // Persian unless English is chosen
        const QString me = Session::instance().operatorKey();
        QCOMPARE(valueOf(QStringLiteral("SELECT \"TARKH1\" || ' ' || \"TARKH2\" FROM \"CPRIN3\" WHERE \"OPRATO\" = ?"), {me}),
                 QStringLiteral("1403/01/01 1403/01/31"));
        QCOMPARE(valueOf(QStringLiteral("SELECT COUNT(*) FROM \"C22\" WHERE \"OPRATO\" = ?"), {me}), QStringLiteral("2"));

        click(control<QCheckBox>("CheckBox20"));
        sitePanel()->hide();
        QCOMPARE(reportAfter([this] { click(control<QPushButton>("Button46")); }), QStringLiteral("C\\D-F2"));
        sitePanel()->show();
        QCOMPARE(reportAfter([this] { click(control<QPushButton>("Button46")); }), QStringLiteral("C\\D-EN2BARCOD"));
        sitePanel()->hide();
        click(control<QRadioButton>("RadioButton9"));
        QCOMPARE(reportAfter([this] { click(control<QPushButton>("Button46")); }), QStringLiteral("C\\D-EN2"));
        QCOMPARE(reportAfter([this] { press(Qt::Key_F3); }), QStringLiteral("C\\D-EN1"));
    }

    // F5 and F6 (the hidden button) and the mouse-only request; no viewer for an empty list.
    void stockReportsByChoice()
    {
        db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPPLY\" = 5, \"MINTOT\" = 5"));
        QCOMPARE(reportAfter([this] { press(Qt::Key_F5); }), QStringLiteral("C\\J-EN1"));
        QCOMPARE(reportAfter([this] { click(control<QPushButton>("Button89")); }), QStringLiteral("C\\I-EN1"));
        QCOMPARE(reportAfter([this] { press(Qt::Key_F6); }), QString());
        QCOMPARE(valueOf(QStringLiteral("SELECT COUNT(*) FROM \"APRIN12\"")), QStringLiteral("1"));

        db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPPLY\" = 0, \"MINTOT\" = 3"));
        QCOMPARE(reportAfter([this] { press(Qt::Key_F6); }), QStringLiteral("C\\K-EN1"));
        QVERIFY(!control<QWidget>("ProgressBar3")->isVisible());
        QCOMPARE(m_window->part<dispensing::ItemSearchStrip>()->list()->rowCount(), 1);
        click(control<QRadioButton>("RadioButton14"));
        QCOMPARE(reportAfter([this] { press(Qt::Key_F6); }), QStringLiteral("C\\K-F1"));
        QCOMPARE(reportAfter([this] { press(Qt::Key_F5); }), QStringLiteral("C\\I-EN1"));
        QCOMPARE(reportAfter([this] { click(control<QPushButton>("Button89")); }), QStringLiteral("C\\I-F1"));
    }


    // On a 1366x768 screen the page with its three groups shows whole, nothing overlapping.
    void fitsTheScreen()
    {
        const QRect area(0, 0, 1366, 740);
        m_window->fitToScreen(area, area.width());
        m_window->resize(area.width() - 8, area.height() - 36);
        QTest::qWait(20);
        QVERIFY(ui()->Panel16->isVisible());
        const QStringList offences = test::geometryOffences(m_window.get(), area);
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
    }
};

TARVAN_TEST(ReportsPageWindowTest)

} // namespace prescription_reports_window_test
} // namespace

#include "prescription_reports_window_test.moc"
