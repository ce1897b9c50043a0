// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db/stock_document_posting.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "geometry_check.h"
#include "dispensing/prescription_browser.h"
#include "insurers/coverage_decision.h"
#include "dispensing/windows/browser/browser_page.h"
#include "platform/keyboard_layout.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_registry.h"
#include "ui_browser_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace browser_page_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using tarvan::test::DbFixture;

// Inserts a saved header; returns its number.
void insertHeader(qint64 number, const QString &date, const QString &time, const QString &family = QStringLiteral("REZAEI"))
{
    db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"SAATSA\", \"TARIK1\", \"GHABEL\", \"JAMTOT\", "
                            "\"NUMEOP\", \"NOEFRO\", \"DRYFT\", \"NUMEBK\", \"NUMEBB\", \"KASRMOJODI\", \"ROWVER\") "
                            "VALUES (?, ?, ?, ?, ?, 100, 500, 'OP', 'OTC', '-', 'ALI', ?, 1, 1)"),
             {number, number, date, time, QString(date).remove(QLatin1Char('/')), family});
}

class BrowserPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    // The page lies on a window as in the program: hiding it leaves the window active.
    std::unique_ptr<QWidget> m_host;
    BrowserPage *m_page = nullptr;
    QStringList m_asked;
    bool m_answer = true;
    QString m_today;
    QString m_yesterday;

    Ui::BrowserPage *ui() { return m_page->ui(); }

    void press(Qt::Key key)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QVERIFY(m_page->isAncestorOf(target) || target == m_page);
        QTest::keyClick(target, key);
    }

    void signIn(const QString &job)
    {
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("SMITH"), QStringLiteral("JOHN"), QStringLiteral("sj"), job);
    }

    void setOption(bool on)
    {
        db::exec(QStringLiteral("DELETE FROM \"APRIN1\""));
        db::exec(QStringLiteral("INSERT INTO \"APRIN1\" (\"NK\") VALUES (?)"), {on ? QStringLiteral("true") : QStringLiteral("false")});
    }

    // The page opened from the entry page (the window's search button) with today's list.
    void openPage()
    {
        m_host->show();
        m_host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
        m_page->open();
    }

    QString states()
    {
        QString s;
        for (QWidget *b : {ui()->Button11, ui()->Button15, ui()->Button19, ui()->Button32})
            s += b->isEnabled() ? QLatin1Char('+') : QLatin1Char('-');
        return s;
    }

    void clickRow(int row)
    {
        QTableView *grid = ui()->DBGrid3;
        const QRect cell = grid->visualRect(grid->model()->index(row, 2));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

private slots:
    void initTestCase()
    {
        Messages::setHandler([this](const Messages::Request &r) {
            m_asked << r.text;
            return m_answer;
        });
        Session::instance().setNowFunction([] { return QDateTime(QDate(2024, 5, 4), QTime(10, 0)); });
        Session::instance().refreshDate();
        m_today = Session::instance().persianDate();
        m_yesterday = m_today.left(8) + QStringLiteral("%1").arg(m_today.mid(8).toInt() - 1, 2, 10, QLatin1Char('0'));
    }

    void init()
    {
        m_db = std::make_unique<DbFixture>();
        m_host = std::make_unique<QWidget>();
        m_host->resize(1300, 700);
        auto *layout = new QVBoxLayout(m_host.get());
        auto *entry = new QLineEdit(m_host.get()); // the entry page under it
        layout->addWidget(entry);
        m_page = new BrowserPage(m_host.get());
        layout->addWidget(m_page);
        m_page->hide();
        m_asked.clear();
        m_answer = true;
        signIn(QStringLiteral("1"));
        insertHeader(1, m_today, QStringLiteral("12:00:00"), QStringLiteral("NOON"));
        insertHeader(2, m_yesterday, QStringLiteral("19:00:00"));
        insertHeader(3, m_today, QStringLiteral("18:30:00"), QStringLiteral("EVENING"));
        insertHeader(4, m_today, QStringLiteral("09:15:00"), QStringLiteral("MORNING"));
        for (const char *op : {"SMITH JOHN", "DOE JANE"})
            db::exec(QStringLiteral("INSERT INTO \"C\" (\"RADEF\", \"OPRATO\", \"NAME1\") VALUES (1, ?, 'X')"), {QString::fromLatin1(op)});
    }

    void cleanup()
    {
        m_host.reset();
        m_page = nullptr;
        m_db.reset();
    }

    // F4 lists today's prescriptions in time order with the latest current and drops only
    // this operator's working lines; the arrow keys move the current row; F4 again starts
    // over with the filters emptied.
    void openingListsTodayWithLatestCurrent()
    {
        openPage();
        QCOMPARE(m_page->list()->rowCount(), 3);
        QCOMPARE(m_page->list()->numberAt(0), 4);
        QCOMPARE(m_page->list()->numberAt(2), 3);
        QCOMPARE(ui()->DBEdit75->text(), QStringLiteral("3"));
        QCOMPARE(ui()->Label263->text(), QStringLiteral("EVENING"));
        QCOMPARE(ui()->Edit23->text(), QStringLiteral("3"));
        QCOMPARE(ui()->MaskEdit41->text(), m_today);
        QCOMPARE(test::rowCount(QStringLiteral("C")), 1);
        QCOMPARE(ui()->DBGrid3->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral(u"جمع کل"));
        QVERIFY(ui()->DBGrid3->isColumnHidden(8));
        QVERIFY(!ui()->DBGrid3->isColumnHidden(7));

        QCOMPARE(QApplication::focusWidget(), ui()->DBGrid3);
        press(Qt::Key_Up);
        QCOMPARE(ui()->DBEdit75->text(), QStringLiteral("1"));
        QCOMPARE(ui()->Label263->text(), QStringLiteral("NOON"));
        QCOMPARE(ui()->DBEdit68->text(), m_today);
        QTest::mouseClick(ui()->NavigatorFirst, Qt::LeftButton);
        QCOMPARE(ui()->DBEdit75->text(), QStringLiteral("4"));
        QTest::mouseClick(ui()->NavigatorLast, Qt::LeftButton);
        QCOMPARE(ui()->DBEdit75->text(), QStringLiteral("3"));

        insertHeader(5, m_today, QStringLiteral("20:00:00"));
        ui()->Edit13->setFocus();
        QTest::keyClicks(ui()->Edit13, QStringLiteral("ALI"));
        press(Qt::Key_F4);
        QCOMPARE(ui()->Edit13->text(), QString());
        QCOMPARE(m_page->list()->rowCount(), 4);
        QCOMPARE(ui()->DBEdit75->text(), QStringLiteral("5"));
    }

    // A day without prescriptions leaves the grid and the date box empty, and review, edit
    // and delete find no prescription.
    void emptyDayListsNothing()
    {
        db::exec(QStringLiteral("DELETE FROM \"C2\" WHERE \"TARIKS\" = ?"), {m_today});
        QSignalSpy review(m_page, &BrowserPage::reviewRequested);
        QSignalSpy edit(m_page, &BrowserPage::editRequested);
        openPage();
        QCOMPARE(ui()->DBGrid3->model()->rowCount(), 0);
        QCOMPARE(ui()->MaskEdit41->text(), QString());
        QCOMPARE(ui()->DBEdit75->text(), QString());
        for (Qt::Key key : {Qt::Key_F8, Qt::Key_F7, Qt::Key_F3})
            press(key);
        QCOMPARE(review.size() + edit.size(), 0);
        QVERIFY(m_asked.isEmpty());
        QCOMPARE(test::rowCount(QStringLiteral("C2")), 1);
    }

    // The rights rule over delete, edit, chart and payable sums, at the opening and on every
    // row change; the return from review enables delete, edit and chart while there is a row,
    // until the next row change.
    void rightsRuleOnThePage_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("returned");
        QTest::newRow("option, 1") << true << "1" << "++++" << "++++";
        QTest::newRow("option, 25") << true << "25" << "++++" << "++++";
        QTest::newRow("option, 2") << true << "2" << "++--" << "+++-";
        QTest::newRow("option, 7") << true << "7" << "----" << "+++-";
        QTest::newRow("no option, 1") << false << "1" << "-+-+" << "++++";
        QTest::newRow("no option, 7") << false << "7" << "-+--" << "+++-";
    }
    void rightsRuleOnThePage()
    {
        QFETCH(bool, option);
        QFETCH(QString, job);
        QFETCH(QString, opened);
        QFETCH(QString, returned);
        setOption(option);
        signIn(job);
        // States left by earlier use: without the option the rule keeps them.
        ui()->Button11->setEnabled(false);
        ui()->Button19->setEnabled(false);
        openPage();
        QCOMPARE(states(), opened);

        QSignalSpy review(m_page, &BrowserPage::reviewRequested);
        press(Qt::Key_F8);
        QCOMPARE(review.size(), 1);
        m_page->hide();
        m_page->returnFromPrescription(0);
        QCOMPARE(states(), returned);
        QVERIFY(ui()->Button13->isEnabled());
        press(Qt::Key_Up);
        QCOMPARE(states(), option ? opened : returned);
    }

    // Review and edit-load ask for the current row's prescription; the return shows the page
    // with its list and current row as they were. F7 does nothing while edit is disabled.
    void reviewAndEditActOnCurrentRow()
    {
        QSignalSpy review(m_page, &BrowserPage::reviewRequested);
        QSignalSpy edit(m_page, &BrowserPage::editRequested);
        openPage();
        clickRow(1);
        QCOMPARE(ui()->DBEdit75->text(), QStringLiteral("1"));
        press(Qt::Key_F8);
        QCOMPARE(review.size(), 1);
        QCOMPARE(review.at(0).at(0).toLongLong(), 1);
        m_page->hide();
        m_page->returnFromPrescription(0);
        QVERIFY(m_page->isVisible());
        QCOMPARE(ui()->DBEdit75->text(), QStringLiteral("1"));
        QCOMPARE(m_page->list()->rowCount(), 3);
        QCOMPARE(ui()->Edit23->text(), QStringLiteral("3"));

        QTest::mouseClick(ui()->Button15, Qt::LeftButton);
        QCOMPARE(edit.size(), 1);
        QCOMPARE(edit.at(0).at(0).toLongLong(), 1);
        // After an edit save the list keeps its rows, read again, with the saved prescription
        // current as it now stands.
        m_page->hide();
        db::exec(QStringLiteral("UPDATE \"C2\" SET \"GHABEL\" = 777 WHERE \"NUMFA\" = 4"));
        m_page->returnFromPrescription(4);
        QCOMPARE(m_page->list()->rowCount(), 3);
        QCOMPARE(ui()->Edit23->text(), QStringLiteral("3"));
        QCOMPARE(ui()->DBEdit75->text(), QStringLiteral("4"));
        QCOMPARE(m_page->list()->valueAt(m_page->list()->rowOf(4), QStringLiteral("GHABEL")), QStringLiteral("777"));
        // Shown for one prescription (the control window's edit), the list holds that one alone.
        m_page->showPrescription(2);
        QCOMPARE(m_page->list()->rowCount(), 1);
        QCOMPARE(ui()->DBEdit75->text(), QStringLiteral("2"));

        setOption(true);
        signIn(QStringLiteral("7"));
        m_page->applyRights();
        QVERIFY(!ui()->Button15->isEnabled());
        ui()->DBGrid3->setFocus();
        press(Qt::Key_F7);
        QCOMPARE(edit.size(), 1);
    }

    // F3 asks first; "no" deletes nothing and puts the cursor in the sale-type filter; "yes"
    // deletes the current prescription, which leaves the list. With the option, job code 2
    // deletes today's prescription but yesterday's asks nothing and stays.
    void deletionFromThePage()
    {
        m_answer = false;
        openPage();
        press(Qt::Key_F3);
        QCOMPARE(m_asked, QStringList{browser_texts::ConfirmDeletion});
        QCOMPARE(test::rowCount(QStringLiteral("C2")), 4);
        QCOMPARE(QApplication::focusWidget(), ui()->Edit15);

        // Registered at the insurer's system (its lines carry the tracking code): the question
        // and what is said after the deletion tell that the registration there stays.
        db::exec(QStringLiteral("INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAMBER\", \"MOSHAB\", \"DOZ1\") "
                                "VALUES (3, 1, 1, 1, ?, 'R-9000123')"),
                 {coverage_texts::SimilarDrug});
        const QString plan = db::scalar(QStringLiteral("SELECT \"NOEFRO\" FROM \"C2\" WHERE \"NUMFA\" = 3")).toString();
        m_answer = true;
        ui()->DBGrid3->setFocus();
        const int listed = ui()->DBGrid3->model()->rowCount();
        QVERIFY(ui()->DeletionNote->text().isEmpty());
        press(Qt::Key_F3);
        QCOMPARE(m_asked.last(), browser_texts::confirmRegisteredDeletion(QStringLiteral("R-9000123"), plan));
        QVERIFY(m_asked.last().contains(QStringLiteral("R-9000123")));
        QCOMPARE(ui()->DeletionNote->text(), browser_texts::deletedRegistered(3, QStringLiteral("R-9000123")));
        QCOMPARE(test::rowCount(QStringLiteral("C2")), 3);
        QVERIFY(!db::scalar(QStringLiteral("SELECT 1 FROM \"C2\" WHERE \"NUMFA\" = 3")).isValid());
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"OPRATO\" FROM \"ZC2\"")).toString(), QStringLiteral("SMITH JOHN"));
        // The prescriptions that remain stay listed, the deleted one gone, and the cursor is
        // on one of them.
        QCOMPARE(ui()->DBGrid3->model()->rowCount(), listed - 1);
        QCOMPARE(m_page->list()->rowOf(3), -1);
        QCOMPARE(ui()->Edit23->text(), QString::number(listed - 1));
        if (listed > 1)
            QVERIFY(!ui()->DBEdit75->text().isEmpty() && ui()->DBEdit75->text() != QStringLiteral("3"));

        setOption(true);
        signIn(QStringLiteral("2"));
        m_asked.clear();
        ui()->MaskEdit41->setText(m_yesterday);
        m_page->list()->listDay(m_yesterday);
        clickRow(0);
        QCOMPARE(ui()->DBEdit75->text(), QStringLiteral("2"));
        QVERIFY(ui()->Button11->isEnabled());
        press(Qt::Key_F3);
        QVERIFY(m_asked.isEmpty());
        QCOMPARE(test::rowCount(QStringLiteral("C2")), 3);
        press(Qt::Key_F4);
        const qint64 today = ui()->DBEdit75->text().toLongLong();
        press(Qt::Key_F3);
        QCOMPARE(m_asked, QStringList{browser_texts::ConfirmDeletion});
        QCOMPARE(test::rowCount(QStringLiteral("C2")), 2);
        QCOMPARE(ui()->DeletionNote->text(), browser_texts::deleted(today));
    }

    // F9 hides the page, empties the filters and closes the list.
    void leavingThePage()
    {
        QSignalSpy left(m_page, &BrowserPage::left);
        openPage();
        ui()->Edit15->setFocus();
        QTest::keyClicks(ui()->Edit15, QStringLiteral("OTC"));
        ui()->ComboBox10->setEditText(QStringLiteral("X"));
        press(Qt::Key_F9);
        QCOMPARE(left.size(), 1);
        QVERIFY(m_page->isHidden());
        QCOMPARE(ui()->Edit15->text(), QString());
        QCOMPARE(ui()->ComboBox10->currentText(), QString());
        QVERIFY(!m_page->list()->isOpen());
    }

    // On a 1366x768 screen every control of the page shows whole, none over another.
    void fitsTheScreen()
    {
        // The work area of a laptop's screen, whatever screen the test itself runs on.
        const QRect area(0, 0, 1366, 740);
        QString widths;
        for (int i = 0; i < m_page->layout()->count(); ++i) {
            QLayoutItem *item = m_page->layout()->itemAt(i);
            const QString name = item->widget() ? item->widget()->objectName()
                                                : item->layout() ? item->layout()->objectName() : QString();
            widths += QStringLiteral("%1 %2x%3; ").arg(name).arg(item->minimumSize().width()).arg(item->minimumSize().height());
        }
        QVERIFY2(m_page->minimumSizeHint().width() <= area.width(), qPrintable(widths));
        QVERIFY2(m_page->minimumSizeHint().height() <= area.height(), qPrintable(widths));
        m_host->setGeometry(area.adjusted(4, 4, -4, -4)); // room for the frame
        openPage();
        const QStringList offences = test::geometryOffences(m_host.get(), area);
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
    }

    // Each shown filter box is named by a Persian caption (a label made for it, or the tick
    // box's own text), and each sort button says in Persian which column it sorts by.
    void filtersAndSortButtonsAreCaptioned()
    {
        openPage();
        static const QRegularExpression persian(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
        static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
        QHash<const QWidget *, QString> captions;
        for (const QLabel *label : m_page->findChildren<QLabel *>())
            if (label->buddy() && label->isVisible())
                captions[label->buddy()] += label->text();
        QStringList missing;
        for (QWidget *strip : {static_cast<QWidget *>(ui()->Panel21), static_cast<QWidget *>(ui()->Panel31),
                               static_cast<QWidget *>(ui()->Panel32)}) {
            for (QWidget *box : strip->findChildren<QWidget *>()) {
                if (!box->isVisible() || !(qobject_cast<QLineEdit *>(box) || qobject_cast<QComboBox *>(box)
                                           || qobject_cast<QCheckBox *>(box)))
                    continue;
                if (qobject_cast<QLineEdit *>(box) && qobject_cast<QComboBox *>(box->parentWidget()))
                    continue; // the editable combo box's own line
                const QString caption = qobject_cast<QCheckBox *>(box) ? qobject_cast<QCheckBox *>(box)->text()
                                                                        : captions.value(box);
                if (!caption.contains(persian))
                    missing << box->objectName();
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
        for (QPushButton *sort : {ui()->Button53, ui()->Button54, ui()->Button55, ui()->Button56, ui()->Button61,
                                  ui()->Button64, ui()->Button69}) {
            QVERIFY2(sort->isVisible(), qPrintable(sort->objectName()));
            QVERIFY2(sort->text().contains(persian) && !sort->text().contains(latin), qPrintable(sort->text()));
        }
        // The hidden specialty-group box is never shown.
        QVERIFY(!ui()->MaskEdit36->isVisible());
    }

    // The operator and sale-type filters take the focus colour and ask for the Persian layout
    // while they have the focus.
    void filterBoxesFocusLook()
    {
        openPage();
        KeyboardLayout::instance().clearHistory();
        QTest::mouseClick(ui()->Edit14, Qt::LeftButton);
        QCOMPARE(ui()->Edit14->palette().color(QPalette::Base), QColor(244, 239, 138));
        QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::Persian);
        QTest::mouseClick(ui()->Edit13, Qt::LeftButton);
        QCOMPARE(ui()->Edit14->palette().color(QPalette::Base), QColor(231, 238, 245));
        QCOMPARE(ui()->Edit13->palette().color(QPalette::Base), QColor(244, 239, 138));
        QCOMPARE(KeyboardLayout::instance().requestedHistory(),
                 (QStringList{KeyboardLayout::Persian, KeyboardLayout::English}));
    }
};

TARVAN_TEST(BrowserPageTest)

} // namespace browser_page_test
} // namespace

#include "browser_page_test.moc"
