// SPDX-License-Identifier: GPL-3.0-or-later
// The browser page on the dispensing window, driven by the window's keys.
#include "test_helpers.h"
#include "db/database.h"
#include "db/stock_document_posting.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/saving/prescription_saving.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_registry.h"
#include "window_steps.h"
#include "ui_browser_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace browser_window_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using tarvan::test::DbFixture;

const QString Operator = QStringLiteral("SMITH JOHN");

void insertPrescription(qint64 number, const QString &date, const QString &time, qint64 item)
{
    db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"SAATSA\", \"TARIK1\", \"GHABEL\", \"JAMTOT\", "
                            "\"NUMEOP\", \"NOEFRO\", \"DRYFT\", \"NUMEBK\", \"NUMEBB\", \"KASRMOJODI\", \"ROWVER\") "
                            "VALUES (?, ?, ?, ?, ?, 100, 500, ?, 'OTC', '-', 'ALI', 'REZAEI', 1, 1)"),
             {number, number, date, time, QString(date).remove(QLatin1Char('/')), Operator});
    db::exec(QStringLiteral("INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"MOSHAB\", \"NOEFRO\") "
                            "VALUES (?, 1, ?, 'ITEM', 2, '-', 'OTC')"),
             {number, item});
}

class BrowserWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<TForm29> m_window;
    QStringList m_told;
    QString m_today;
    qint64 m_item = 0;

    tarvan::dispensing::DispensingPages *ui() { return m_window->pages(); }
    Ui::BrowserPage *page() { return ui()->Panel8->ui(); }

    void press(Qt::Key key)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, key);
    }

    void setRights(bool option, const QString &job)
    {
        db::exec(QStringLiteral("DELETE FROM \"APRIN1\""));
        db::exec(QStringLiteral("INSERT INTO \"APRIN1\" (\"NK\") VALUES (?)"), {option ? QStringLiteral("true") : QStringLiteral("false")});
        Session::instance().signIn(QString(), QStringLiteral("SMITH"), QStringLiteral("JOHN"), QStringLiteral("sj"), job);
    }

private slots:
    void initTestCase()
    {
        test::recordMessages(m_told);
        Session::instance().setNowFunction([] { return QDateTime(QDate(2024, 5, 4), QTime(10, 0)); });
        Session::instance().refreshDate();
        m_today = Session::instance().persianDate();
    }

    void init()
    {
        m_told.clear();
        m_db = std::make_unique<DbFixture>();
        setRights(false, QStringLiteral("1"));
        m_item = test::insertItem(QStringLiteral("A"));
        insertPrescription(1, m_today, QStringLiteral("09:00:00"), m_item);
        insertPrescription(2, m_today, QStringLiteral("11:00:00"), m_item);
        m_window = std::make_unique<TForm29>();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanup()
    {
        test::deleteWindowParts(m_window.get());
        m_window.reset();
        m_db.reset();
    }

    // F4 opens the page over the work area with today's list; F8 reviews the current row's
    // prescription; F9 comes back to the page with its list and current row; F9 again leaves
    // for a new prescription with the validity date at the month's end.
    void openReviewReturnAndLeave()
    {
        db::exec(QStringLiteral("INSERT INTO \"C\" (\"RADEF\", \"OPRATO\", \"NAME1\") VALUES (1, ?, 'X')"), {Operator});
        press(Qt::Key_F4);
        QVERIFY(ui()->Panel8->isVisible());
        QVERIFY(!ui()->Panel5->Button9->isEnabled());
        QCOMPARE(page()->DBEdit75->text(), QStringLiteral("2"));
        QCOMPARE(ui()->Panel2->Edit146->text(), QString(m_today).remove(QLatin1Char('/')));
        QCOMPARE(test::rowCount(QStringLiteral("C")), 0);

        press(Qt::Key_Up);
        QCOMPARE(page()->DBEdit75->text(), QStringLiteral("1"));
        press(Qt::Key_F8);
        QVERIFY(!ui()->Panel8->isVisible());
        QVERIFY(ui()->Panel5->Button14->isVisible());
        QCOMPARE(ui()->Panel2->Edit18->text(), QStringLiteral("1"));
        QCOMPARE(test::rowCount(QStringLiteral("C")), 1);

        press(Qt::Key_F9);
        QVERIFY(ui()->Panel8->isVisible());
        QCOMPARE(page()->DBEdit75->text(), QStringLiteral("1"));
        QCOMPARE(page()->Edit23->text(), QStringLiteral("2"));
        QCOMPARE(test::rowCount(QStringLiteral("C")), 0);

        page()->DBGrid3->setFocus();
        press(Qt::Key_F9);
        QVERIFY(!ui()->Panel8->isVisible());
        QVERIFY(ui()->Panel5->Button9->isEnabled());
        const QString month = m_today.left(7);
        QCOMPARE(ui()->Panel17->MaskEdit22->text(), m_today);
        QVERIFY2(ui()->Panel17->MaskEdit23->text().startsWith(month), qPrintable(ui()->Panel17->MaskEdit23->text()));
        QCOMPARE(ui()->Panel17->ComboBox7->currentText(), ui()->Panel17->MaskEdit23->text().right(2));
    }

    // The edit-loaded lines are the rows the row edits work on: F11 opens the quantity edit
    // of the line clicked.
    void editLoadedLinesTakeRowEdits()
    {
        press(Qt::Key_F4);
        press(Qt::Key_F7);
        QVERIFY(ui()->Panel5->Button12->isVisible());
        QTableView *lines = ui()->DBGrid2;
        QCOMPARE(lines->model()->rowCount(), 1);
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, lines->visualRect(lines->model()->index(0, 1)).center());
        press(Qt::Key_F11);
        QVERIFY(ui()->Panel61->isVisible());
    }

    // With the option and job code 7 the edit is refused both from the page (silently) and
    // when the edit load is called directly (with a message); F3 with job code 1 deletes.
    void editRefusedAndDeletion()
    {
        setRights(true, QStringLiteral("7"));
        press(Qt::Key_F4);
        QVERIFY(!page()->Button15->isEnabled());
        press(Qt::Key_F7);
        QVERIFY(ui()->Panel8->isVisible());
        QVERIFY(m_told.isEmpty());
        QVERIFY(!m_window->part<PrescriptionSaving>()->loadForEdit(2));
        QCOMPARE(m_told.size(), 1);
        QCOMPARE(test::rowCount(QStringLiteral("CC")), 0);

        setRights(true, QStringLiteral("1"));
        press(Qt::Key_F4);
        press(Qt::Key_F3);
        QCOMPARE(test::rowCount(QStringLiteral("C2")), 1);
        QCOMPARE(test::rowCount(QStringLiteral("ZC2")), 1);
        QCOMPARE(db::StockDocumentPosting().counters(m_item).value(QStringLiteral("SUPDRU")).toDisplayString(), QStringLiteral("2"));
        // The other prescription of the day is still listed.
        QCOMPARE(page()->DBGrid3->model()->rowCount(), 1);
        QCOMPARE(page()->DBEdit75->text(), db::scalar(QStringLiteral("SELECT \"NUMFA\" FROM \"C2\"")).toString());
    }
};

TARVAN_TEST(BrowserWindowTest)

} // namespace browser_window_test
} // namespace

#include "browser_window_test.moc"
