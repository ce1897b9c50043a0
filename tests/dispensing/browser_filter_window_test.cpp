// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's filter strips, sums, edit stamp, Escape ring and layouts, and the stepping
// buttons of the dispensing page, driven by real keys and clicks on the dispensing window.
#include "test_helpers.h"
#include "data_fixture.h"
#include "db/database.h"
#include "db_fixture.h"
#include "dispensing/prescription_browser.h"
#include "dispensing/windows/browser/browser_filters_part.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/dispensing_window.h"
#include "platform/keyboard_layout.h"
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
namespace browser_filter_window_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using namespace Qt::StringLiterals;
using tarvan::test::DbFixture;

const QString Operator = u"SMITH JOHN"_s;

struct Header {
    qint64 number;
    QString date;
    QString time;
    qint64 payable;
    qint64 total;
    QString saleType = u"OTC"_s;
    QString saver = Operator;
    QString familyName = u"REZAEI"_s;
    QString editMark;
};

void insertHeader(const Header &h, qint64 item)
{
    db::exec(u"INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"SAATSA\", \"TARIK1\", \"GHABEL\", \"JAMTOT\", "
             "\"NUMEOP\", \"NOEFRO\", \"DRYFT\", \"NUMEBK\", \"NUMEBB\", \"VRAISH\", \"SAATSV\", \"TARIKV\", \"NUMEOV\", "
             "\"KASRMOJODI\", \"ROWVER\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '-', 'ALI', ?, ?, '12:30:00', ?, 'EDITOR', 1, 1)"_s,
             {h.number, h.number, h.date, h.time, QString(h.date).remove(u'/'), h.payable, h.total, h.saver, h.saleType,
              h.familyName, h.editMark.isEmpty() ? QVariant() : QVariant(h.editMark), h.date});
    db::exec(u"INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"MOSHAB\", \"NOEFRO\") "
             "VALUES (?, 1, ?, 'ITEM', 1, '-', ?)"_s,
             {h.number, item, h.saleType});
}

class BrowserFilterWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<TForm29> m_window;
    QStringList m_told;
    QString m_today;
    QString m_yesterday;
    qint64 m_item = 0;

    tarvan::dispensing::DispensingPages *ui() { return m_window->pages(); }
    Ui::BrowserPage *page() { return ui()->Panel8->ui(); }
    PrescriptionList *list() { return ui()->Panel8->list(); }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, key, modifiers);
    }

    // Clicks into a box, replaces its text by typing, and presses Enter there.
    void typeAndEnter(QWidget *box, const QString &text)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), box);
        press(Qt::Key_End);
        press(Qt::Key_Home, Qt::ShiftModifier);
        press(Qt::Key_Delete);
        QTest::keyClicks(box, text);
        press(Qt::Key_Return);
    }

    QString listed()
    {
        QStringList numbers;
        for (int row = 0; row < list()->rowCount(); ++row)
            numbers << QString::number(list()->numberAt(row));
        return numbers.join(u',');
    }

    void setRights(bool option, const QString &job)
    {
        db::exec(u"DELETE FROM \"APRIN1\""_s);
        db::exec(u"INSERT INTO \"APRIN1\" (\"NK\") VALUES (?)"_s, {option ? u"true"_s : u"false"_s});
        Session::instance().signIn(QString(), u"SMITH"_s, u"JOHN"_s, u"sj"_s, job);
    }

    void openWindow()
    {
        m_window = std::make_unique<TForm29>();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

private slots:
    void initTestCase()
    {
        test::recordMessages(m_told);
        Session::instance().setNowFunction([] { return QDateTime(QDate(2024, 5, 4), QTime(10, 0)); });
        Session::instance().refreshDate();
        m_today = Session::instance().persianDate();
        Session::instance().setNowFunction([] { return QDateTime(QDate(2024, 5, 3), QTime(10, 0)); });
        Session::instance().refreshDate();
        m_yesterday = Session::instance().persianDate();
        Session::instance().setNowFunction([] { return QDateTime(QDate(2024, 5, 4), QTime(10, 0)); });
        Session::instance().refreshDate();
    }

    void init()
    {
        m_told.clear();
        m_db = std::make_unique<DbFixture>();
        setRights(false, u"1"_s);
        m_item = test::insertItem(u"A"_s);
    }

    void cleanup()
    {
        test::deleteWindowParts(m_window.get());
        m_window.reset();
        m_db.reset();
    }

    // Enter in a box filters by every box; the date box keeps the search on today until it
    // is emptied; the payable box compares exactly only for its own Enter; the number box
    // ignores the others; the combo filters as it changes and Enter there goes on to the
    // range; leaving the from-date presets the whole day.
    void boxesFilterOnEnter()
    {
        insertHeader({1, m_today, u"09:00:00"_s, 12000, 15000}, m_item);
        insertHeader({2, m_today, u"11:00:00"_s, 120000, 130000, u"OTC"_s, Operator, u"REZVANI"_s, u"ويرايش"_s}, m_item);
        insertHeader({3, m_yesterday, u"10:00:00"_s, 12000, 15000}, m_item);
        insertHeader({4, m_today, u"12:00:00"_s, 7000, 7000, u"OTC"_s, Operator, u"KARIMI"_s}, m_item);
        openWindow();
        press(Qt::Key_F4);
        QCOMPARE(page()->Edit23->text(), u"3"_s);

        typeAndEnter(page()->MaskEdit31, u"REZ"_s);
        QCOMPARE(listed(), u"1,2"_s);
        QCOMPARE(page()->Edit23->text(), u"2"_s);
        QCOMPARE(page()->DBEdit75->text(), u"1"_s);

        typeAndEnter(page()->MaskEdit9, u"12000"_s);
        QCOMPARE(listed(), u"1"_s);
        // Left in its box, the payable is a prefix for Enter elsewhere.
        typeAndEnter(page()->MaskEdit30, u"AL"_s);
        QCOMPARE(listed(), u"1,2"_s);

        // Emptied, the date box no longer keeps the search on today.
        typeAndEnter(page()->MaskEdit41, QString());
        QCOMPARE(listed(), u"1,2"_s); // Enter in an empty box does nothing
        typeAndEnter(page()->MaskEdit30, u"ALI"_s);
        QCOMPARE(listed(), u"1,2,3"_s);

        // The number box finds its prescription whatever the others hold.
        typeAndEnter(page()->MaskEdit8, u"4"_s);
        QCOMPARE(listed(), u"4"_s);
        QCOMPARE(page()->Edit23->text(), u"1"_s);

        // The combo lists at once.
        typeAndEnter(page()->MaskEdit8, QString());
        page()->ComboBox10->setFocus();
        press(Qt::Key_Down);
        QCOMPARE(page()->ComboBox10->currentText(), u"ويرايش"_s);
        QCOMPARE(listed(), u"2"_s);
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), page()->MaskEdit37);

        // One typed date, left, gives that whole day.
        QTest::keyClicks(page()->MaskEdit37, QString(m_today).remove(u'/'));
        QTest::mouseClick(page()->MaskEdit38, Qt::LeftButton);
        QCOMPARE(page()->MaskEdit38->text(), m_today);
        QCOMPARE(page()->MaskEdit45->text(), u"00:00:00"_s);
        QCOMPARE(page()->MaskEdit42->text(), u"23:59:59"_s);
        page()->ComboBox10->setCurrentIndex(-1);
        typeAndEnter(page()->MaskEdit42, u"11:30:00"_s);
        QCOMPARE(listed(), u"1,2"_s);
    }

    // The sort buttons order the result by their column, the current prescription kept.
    void sortButtons()
    {
        insertHeader({1, m_today, u"09:00:00"_s, 300, 900, u"ZZ"_s}, m_item);
        insertHeader({2, m_today, u"10:00:00"_s, 100, 1000, u"AA"_s}, m_item);
        insertHeader({3, m_today, u"11:00:00"_s, 200, 80, u"MM"_s}, m_item);
        openWindow();
        press(Qt::Key_F4);
        QCOMPARE(page()->DBEdit75->text(), u"3"_s);
        QTest::mouseClick(page()->Button54, Qt::LeftButton);
        QCOMPARE(listed(), u"2,3,1"_s);
        QCOMPARE(page()->DBEdit75->text(), u"3"_s);
        QTest::mouseClick(page()->Button53, Qt::LeftButton);
        QCOMPARE(listed(), u"3,1,2"_s);
        QTest::mouseClick(page()->Button69, Qt::LeftButton);
        QCOMPARE(listed(), u"2,3,1"_s);
        QTest::mouseClick(page()->Button56, Qt::LeftButton);
        QCOMPARE(listed(), u"1,2,3"_s);
    }

    // F11 sums the listed prescriptions, returns taken off; leaving the sum box empties it.
    void payableSum()
    {
        insertHeader({1, m_today, u"09:00:00"_s, 10000, 15000}, m_item);
        insertHeader({2, m_today, u"10:00:00"_s, 20000, 30000}, m_item);
        insertHeader({3, m_today, u"11:00:00"_s, 5000, 5000, u"مرجوعي100"_s}, m_item);
        openWindow();
        press(Qt::Key_F4);
        QTest::mouseClick(page()->DBGrid3->viewport(), Qt::LeftButton, {},
                          page()->DBGrid3->visualRect(list()->index(0, 0)).center());
        QCOMPARE(page()->DBEdit75->text(), u"1"_s);
        press(Qt::Key_F11);
        QCOMPARE(page()->Edit189->text(), u"25000"_s);
        QCOMPARE(page()->Label263->text(), u"40000  کل"_s);
        QCOMPARE(page()->Label264->text(), u"15000  غيربيمه اي"_s);
        QVERIFY(page()->Label263->isVisible() && page()->Label264->isVisible());
        QCOMPARE(page()->DBEdit75->text(), u"3"_s);
        QCOMPARE(page()->Edit23->text(), u"3"_s);
        QTest::mouseClick(page()->Edit189, Qt::LeftButton);
        QTest::mouseClick(page()->Edit15, Qt::LeftButton);
        QCOMPARE(page()->Edit189->text(), QString());
        QCOMPARE(page()->Edit23->text(), QString());

        // Without the right the key does nothing.
        setRights(false, u"7"_s);
        press(Qt::Key_F4);
        QVERIFY(!page()->Button32->isEnabled());
        press(Qt::Key_F11);
        QCOMPARE(page()->Edit189->text(), QString());
    }

    // F6 shows the current prescription's last edit; a click elsewhere hides it.
    void editStamp()
    {
        insertHeader({1, m_today, u"09:00:00"_s, 100, 100}, m_item);
        openWindow();
        press(Qt::Key_F4);
        press(Qt::Key_F6);
        QVERIFY(page()->Panel40->isVisible());
        QCOMPARE(QApplication::focusWidget(), page()->Panel40);
        QCOMPARE(page()->EditStampTime->text(), u"12:30:00"_s);
        QCOMPARE(page()->EditStampDate->text(), m_today);
        QCOMPARE(page()->EditStampOperator->text(), u"EDITOR"_s);
        QTest::mouseClick(page()->Panel40, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!page()->Panel40->isVisible());
        page()->DBGrid3->setFocus();
        press(Qt::Key_F6);
        QVERIFY(page()->Panel40->isVisible());
        QTest::mouseClick(page()->Edit15, Qt::LeftButton);
        QVERIFY(!page()->Panel40->isVisible());
    }

    // Escape walks the page's buttons in a ring and passes over a disabled one; the boxes
    // show the cursor in colour and ask for their keyboard layouts in order.
    void escapeRingColoursAndLayouts()
    {
        insertHeader({1, m_today, u"09:00:00"_s, 100, 100}, m_item);
        setRights(true, u"2"_s); // the chart button is disabled
        openWindow();
        press(Qt::Key_F4);
        QVERIFY(!page()->Button19->isEnabled());
        page()->Button10->setFocus();
        QList<QWidget *> visited;
        for (int i = 0; i < 6; ++i) {
            press(Qt::Key_Escape);
            visited << QApplication::focusWidget();
        }
        const QList<QWidget *> ring{page()->Button13, page()->Button15, page()->Button11, page()->Button18,
                                    page()->Button10, page()->Button13};
        QCOMPARE(visited, ring);

        KeyboardLayout &layout = KeyboardLayout::instance();
        QTest::mouseClick(page()->MaskEdit30, Qt::LeftButton);
        QCOMPARE(page()->MaskEdit30->palette().color(QPalette::Base), QColor(244, 239, 138));
        layout.clearHistory();
        QTest::mouseClick(page()->MaskEdit35, Qt::LeftButton);
        QCOMPARE(page()->MaskEdit30->palette().color(QPalette::Base), QColor(231, 238, 245));
        QTest::mouseClick(page()->MaskEdit39, Qt::LeftButton);
        QTest::mouseClick(page()->Edit267, Qt::LeftButton);
        QCOMPARE(page()->Edit267->palette().color(QPalette::Base), m_window->palette().color(QPalette::Base));
        QTRY_COMPARE(QApplication::focusWidget(), page()->Edit15);
        const QString P = KeyboardLayout::Persian, E = KeyboardLayout::English;
        QCOMPARE(layout.requestedHistory(), (QStringList{E, P, P, P, E, P}));
    }

    // "قبل" loads today's last prescription (of any operator) for editing and steps back;
    // "بعد" steps forward and, on the last one, returns to the dispensing page.
    void steppingThroughToday()
    {
        insertHeader({1, m_today, u"09:00:00"_s, 100, 100}, m_item);
        insertHeader({2, m_today, u"10:00:00"_s, 100, 100, u"OTC"_s, u"OTHER"_s}, m_item);
        insertHeader({3, m_yesterday, u"11:00:00"_s, 100, 100}, m_item);
        openWindow();
        QCOMPARE(steppingState(m_window.get()), u"0"_s);
        QTest::mouseClick(ui()->Panel5->Button134, Qt::LeftButton);
        QCOMPARE(steppingState(m_window.get()), u"1"_s);
        QVERIFY(!ui()->Panel8->isVisible());
        QVERIFY(ui()->Panel5->Button12->isVisible());
        QCOMPARE(ui()->Panel2->Edit18->text(), u"2"_s);

        QTest::mouseClick(ui()->Panel5->Button134, Qt::LeftButton);
        QCOMPARE(ui()->Panel2->Edit18->text(), u"1"_s);
        QTest::mouseClick(ui()->Panel5->Button134, Qt::LeftButton); // the first: nothing happens
        QCOMPARE(ui()->Panel2->Edit18->text(), u"1"_s);
        QVERIFY(ui()->Panel5->Button12->isVisible());

        QTest::mouseClick(ui()->Panel5->Button135, Qt::LeftButton);
        QCOMPARE(ui()->Panel2->Edit18->text(), u"2"_s);
        QTest::mouseClick(ui()->Panel5->Button135, Qt::LeftButton);
        QCOMPARE(steppingState(m_window.get()), u"0"_s);
        QVERIFY(!ui()->Panel8->isVisible());
        QVERIFY(!ui()->Panel5->Button12->isVisible());
        QVERIFY(ui()->Panel5->Button9->isEnabled());
        QCOMPARE(test::rowCount(u"CC"_s), 0);
        QVERIFY(m_told.isEmpty());
    }

    // An operator who saved nothing today only leaves the browser; a user without the edit
    // right is refused the edit load.
    void steppingRefused()
    {
        insertHeader({1, m_today, u"09:00:00"_s, 100, 100, u"OTC"_s, u"OTHER"_s}, m_item);
        openWindow();
        QTest::mouseClick(ui()->Panel5->Button134, Qt::LeftButton);
        QCOMPARE(steppingState(m_window.get()), u"0"_s);
        QVERIFY(!ui()->Panel8->isVisible());
        QVERIFY(!ui()->Panel5->Button12->isVisible());
        QTest::mouseClick(ui()->Panel5->Button135, Qt::LeftButton);
        QVERIFY(!ui()->Panel5->Button12->isVisible());

        insertHeader({2, m_today, u"10:00:00"_s, 100, 100}, m_item);
        setRights(true, u"7"_s);
        QTest::mouseClick(ui()->Panel5->Button134, Qt::LeftButton);
        QCOMPARE(m_told, QStringList{editRefusedMessage()});
        QVERIFY(!ui()->Panel5->Button12->isVisible());
        QCOMPARE(test::rowCount(u"CC"_s), 0);
    }
};

TARVAN_TEST(BrowserFilterWindowTest)

} // namespace browser_filter_window_test
} // namespace

#include "browser_filter_window_test.moc"
