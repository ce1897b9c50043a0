// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_fixture.h"
#include "db/database.h"
#include "db_fixture.h"
#include "insurers/coverage_decision.h"
#include "dispensing/price_changes.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/free_price_dialog.h"
#include "dispensing/windows/lines/save_typed_price_dialog.h"
#include "dispensing/windows/lines/save_optional_code_dialog.h"
#include "dispensing/windows/lines/item_search_strip.h"
#include "geometry_check.h"
#include "shell/colours.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/session.h"
#include "dispensing/windows/lines/strip_texts.h"
#include "test_registry.h"
#include "window_steps.h"
#include "ui_free_price_dialog.h"
#include "ui_save_question.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace price_changes_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using tarvan::test::DbFixture;

const QString Operator = QStringLiteral("SMITH JOHN");
const QString FreeSale = QString::fromUtf16(u"نسخه آزاد");
const QString NonInsured = QString::fromUtf16(u"غيربيمه اي");

// An item with its two prices and some stock.
qint64 addItem(const QString &name, qint64 sale1, const QString &sale, const QString &condition = QStringLiteral("-"))
{
    const qint64 key = test::insertItem(name, QStringLiteral("TAB"), QStringLiteral("10"), sale1);
    test::setItem(key, QStringLiteral("\"SALE\" = ?, \"ARTICL\" = ?, \"SUPDRU\" = 50, \"STODRU\" = 50, \"SUPPLY\" = 50"),
                  {sale, condition});
    return key;
}

struct LogRow {
    QString kind, janebe, marjoo, source;
    bool operator==(const LogRow &) const = default;
};

QList<LogRow> logOf(qint64 item)
{
    QList<LogRow> rows;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"TNOSKH\", \"JANEBE\", \"MARJOO\", \"TARIKH\" FROM \"APRIN2\" "
                                          "WHERE \"NARMAF\" = ?"),
                           {QString::number(item)});
    while (q.next())
        rows << LogRow{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
    return rows;
}

// Every column of the item's row, as text.
QMap<QString, QString> rowOf(qint64 item, const QSqlDatabase &connection = db::Database::connection())
{
    QMap<QString, QString> row;
    QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM \"D\" WHERE \"COD1\" = ?"), {item}, connection);
    if (q.next()) {
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            row.insert(r.fieldName(i).toUpper(), r.value(i).toString());
    }
    return row;
}

QString column(qint64 item, const char *name)
{
    return db::scalar(QStringLiteral("SELECT \"%1\" FROM \"D\" WHERE \"COD1\" = ?").arg(QLatin1String(name)), {item})
        .toString();
}

QString firstPrice() { return QString::fromUtf16(u"قيمت اول"); }
QString secondPrice() { return QString::fromUtf16(u"قيمت دوم"); }

// The two prices changed from the line strip, for the line or for good, the lock that keeps
// them to the managers, and the optional code and follow-up settings of an item.
class PriceChangesWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<TForm29> m_window;
    QStringList m_told;

    TForm29 *w() const { return m_window.get(); }
    QLineEdit *box(const char *name) const
    {
        auto *found = w()->findChild<QLineEdit *>(QLatin1String(name));
        if (!found)
            qFatal("no box %s", name);
        return found;
    }
    QPushButton *button(const char *name) const
    {
        auto *found = w()->findChild<QPushButton *>(QLatin1String(name));
        if (!found)
            qFatal("no button %s", name);
        return found;
    }
    QString focused() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    void open(const QString &saleType = FreeSale)
    {
        m_window.reset();
        m_db.reset();
        m_db = std::make_unique<DbFixture>(test::engineFromData());
        test::addPlan({.name = saleType, .organisationShare = 0, .insuredShare = 100, .feePayer = test::insuredPays()});
        Session::instance().signIn(QString(), QStringLiteral("SMITH"), QStringLiteral("JOHN"), QStringLiteral("smith"),
                                   QStringLiteral("2"));
        m_window = std::make_unique<TForm29>();
        for (const char *panel : {"Panel1", "Panel3", "Panel4"})
            w()->findChild<QWidget *>(QLatin1String(panel))->setEnabled(true);
        box("Edit47")->setText(saleType);
        w()->show();
        w()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w()));
        box("Edit8")->setText(Operator);
        m_told.clear();
    }

    // Replaces what a box holds by typing, as a person does (the keys that select type nothing).
    void retype(QLineEdit *target, const QString &text)
    {
        QTest::keyClick(target, Qt::Key_End);
        QTest::keyClick(target, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(target, text);
    }

    void setJob(const QString &job)
    {
        Session::instance().signIn(QString(), QStringLiteral("SMITH"), QStringLiteral("JOHN"), QStringLiteral("smith"), job);
        box("Edit8")->setText(Operator);
    }

    // Waits until the dispensing window has the keys again after a question window.
    void backInWindow()
    {
        QTRY_VERIFY(w()->isActiveWindow());
    }

    // "V" and the price typed (or left as shown) over the price box, then Enter: the save question.
    void permanentFirstPrice(const QString &typed)
    {
        backInWindow();
        QTest::mouseClick(button("Button70"), Qt::LeftButton);
        QCOMPARE(focused(), QStringLiteral("Edit238"));
        if (!typed.isEmpty())
            retype(box("Edit238"), typed);
        QTest::keyClick(box("Edit238"), Qt::Key_Return);
        QVERIFY(Form84()->isVisible());
    }

    // The free price typed over its display, then Enter: the window of the two changes.
    void freePrice(const QString &typed)
    {
        backInWindow();
        QTest::mouseClick(box("DBEdit266"), Qt::LeftButton);
        QVERIFY(box("Edit258")->isVisible());
        QCOMPARE(focused(), QStringLiteral("Edit258"));
        retype(box("Edit258"), typed);
        QTest::keyClick(box("Edit258"), Qt::Key_Return);
        QVERIFY(Form140()->isVisible());
        QVERIFY(!w()->isEnabled());
    }

private slots:
    void initTestCase() { test::recordMessages(m_told); }

    void cleanup()
    {
        Form84()->hide();
        Form87()->hide();
        Form140()->hide();
        if (m_db)
            Options::instance().set(QStringLiteral("APRIN10"), QStringLiteral("TAR2"), false);
        Session::instance().resetLogin();
        m_window.reset();
        m_db.reset();
    }

    void priceCases_data() { test::addEngineRows(); }
    void priceCases()
    {
        open();
        const QString temporary = price_texts::temporaryFirstPrice();
        const QString permanent = price_texts::permanentFirstPrice();
        const QString free = price_texts::freePrice();

        // The same price typed again: no row, nothing stored.
        qint64 item = addItem(QStringLiteral("ASPIRIN"), 12000, QStringLiteral("20000"));
        w()->setCurrentItem(item);
        backInWindow();
        QTest::mouseClick(box("DBEdit64"), Qt::LeftButton);
        retype(box("DBEdit64"), QStringLiteral("12000"));
        QTest::keyClick(box("DBEdit64"), Qt::Key_Return);
        QCOMPARE(focused(), QStringLiteral("MaskEdit3"));
        QCOMPARE(logOf(item), QList<LogRow>{});

        // The first price 12000 made permanent as 15000.
        item = addItem(QStringLiteral("CODEINE"), 12000, QStringLiteral("20000"));
        w()->setCurrentItem(item);
        permanentFirstPrice(QStringLiteral("15000"));
        QTest::mouseClick(Form84()->ui()->BitBtn1, Qt::LeftButton);
        QVERIFY(!Form84()->isVisible());
        QCOMPARE(column(item, "SALE1"), QStringLiteral("15000"));
        QCOMPARE(logOf(item), (QList<LogRow>{{firstPrice(), QStringLiteral("15000"), QStringLiteral("12000"), permanent}}));
        QVERIFY(box("Edit238")->isHidden());
        QCOMPARE(box("DBEdit64")->text(), QStringLiteral("15000"));
        QTRY_COMPARE(focused(), QStringLiteral("MaskEdit3"));

        // "خير" keeps everything.
        permanentFirstPrice(QStringLiteral("17000"));
        QTest::mouseClick(Form84()->ui()->BitBtn2, Qt::LeftButton);
        QCOMPARE(column(item, "SALE1"), QStringLiteral("15000"));
        QCOMPARE(logOf(item).size(), 1);
        QVERIFY(box("Edit238")->isHidden());

        // The free price 20000 changed to 18000 for the line: the line is charged 18000, D keeps 20000.
        item = addItem(QStringLiteral("DIAZEPAM"), 12000, QStringLiteral("20000"));
        w()->setCurrentItem(item);
        freePrice(QStringLiteral("18000"));
        QTest::mouseClick(Form140()->ui()->Button1, Qt::LeftButton);
        QVERIFY(!Form140()->isVisible());
        QVERIFY(w()->isEnabled());
        QCOMPARE(column(item, "SALE"), QStringLiteral("20000"));
        QCOMPARE(logOf(item), (QList<LogRow>{{secondPrice(), QStringLiteral("20000"), QStringLiteral("18000"), free}}));
        QCOMPARE(box("DBEdit266")->text(), QStringLiteral("18000"));
        QVERIFY(box("Edit258")->isHidden());
        QTRY_COMPARE(focused(), QStringLiteral("MaskEdit3"));
        QTest::keyClicks(box("MaskEdit3"), QStringLiteral("2"));
        QTest::keyClick(box("MaskEdit3"), Qt::Key_Tab);
        QCOMPARE(box("Edit70")->text(), QStringLiteral("18000"));
        QCOMPARE(box("Edit19")->text(), QStringLiteral("36000"));
        // The next search drops the price of the line.
        w()->setCurrentItem(0);
        w()->setCurrentItem(item);
        QCOMPARE(box("DBEdit266")->text(), QStringLiteral("20000"));

        // ... and for good.
        item = addItem(QStringLiteral("EPHEDRINE"), 12000, QStringLiteral("20000"));
        w()->setCurrentItem(item);
        freePrice(QStringLiteral("18000"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Form140()->ui()->Button2));
        QTest::keyClick(Form140()->ui()->Button2, Qt::Key_Return);
        QCOMPARE(column(item, "SALE"), QStringLiteral("18000"));
        QCOMPARE(logOf(item), (QList<LogRow>{{secondPrice(), QStringLiteral("20000"), QStringLiteral("18000"), free}}));

        // A first price for the line, then "V" and "بله" without retyping: the stored price is
        // the one before, so the change is logged as it becomes permanent.
        item = addItem(QStringLiteral("FENTANYL"), 12000, QStringLiteral("20000"));
        w()->setCurrentItem(item);
        backInWindow();
        QTest::mouseClick(box("DBEdit64"), Qt::LeftButton);
        retype(box("DBEdit64"), QStringLiteral("13000"));
        permanentFirstPrice(QString());
        QCOMPARE(box("Edit238")->text(), QStringLiteral("13000"));
        QTest::mouseClick(Form84()->ui()->BitBtn1, Qt::LeftButton);
        QCOMPARE(column(item, "SALE1"), QStringLiteral("13000"));
        QCOMPARE(logOf(item), (QList<LogRow>{{firstPrice(), QStringLiteral("12000"), QStringLiteral("13000"), temporary},
                                             {firstPrice(), QStringLiteral("13000"), QStringLiteral("12000"), permanent}}));

        // A price that is not a whole number stops with the platform's message and writes nothing.
        item = addItem(QStringLiteral("GLUCAGON"), 12000, QStringLiteral("20000"));
        w()->setCurrentItem(item);
        permanentFirstPrice(QStringLiteral("12 3"));
        QTest::mouseClick(Form84()->ui()->BitBtn1, Qt::LeftButton);
        QCOMPARE(m_told, QStringList{notAnIntegerMessage(box_captions::Price, QStringLiteral("12 3"))});
        QCOMPARE(column(item, "SALE1"), QStringLiteral("12000"));
        QCOMPARE(logOf(item), QList<LogRow>{});
        QCOMPARE(m_told.size(), 1);

        // Each row carries the item, the day, the time and the user.
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"NUMBAK\", \"TARIH2\", \"TARIH1\", \"OPRATO\" FROM \"APRIN2\" "
                                              "WHERE \"NARMAF\" = ?"),
                               {QString::number(item - 1)});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("FENTANYL"));
        QCOMPARE(q.value(1).toString(), Session::instance().persianDate());
        QCOMPARE(q.value(3).toString(), Operator);
    }

    void lockTable_data() { test::addEngineRows(); }
    void lockTable()
    {
        open();
        struct Case {
            bool option;
            const char *job;
            const char *name;
            bool editable, writes, permanentFree;
        };
        const Case cases[] = {
            {false, "1", "ASPIRIN", true, true, true},   {false, "25", "ASPIRIN", true, true, true},
            {false, "2", "ASPIRIN", true, true, true},   {false, "2", "FREE1", true, true, true},
            {true, "1", "ASPIRIN", true, true, true},    {true, "25", "ASPIRIN", true, true, true},
            {true, "1", "FREE1", true, true, true},      {true, "2", "ASPIRIN", false, false, false},
            {true, "2", "FREE1", true, true, true},      {true, "25", "FREE1", true, true, true},
        };
        for (const Case &c : cases) {
            const QString label = QStringLiteral("option %1 job %2 %3").arg(c.option).arg(QLatin1String(c.job), QLatin1String(c.name));
            Options::instance().set(QStringLiteral("APRIN10"), QStringLiteral("TAR2"), c.option);
            setJob(QLatin1String(c.job));
            const qint64 item = addItem(QLatin1String(c.name), 12000, QStringLiteral("20000"));
            w()->setCurrentItem(item);
            backInWindow();
            // A price typed for the line first: the box over the price box holds a copy of it.
            QTest::mouseClick(box("DBEdit64"), Qt::LeftButton);
            retype(box("DBEdit64"), QStringLiteral("13000"));
            permanentFirstPrice(QString());
            QVERIFY2(box("Edit238")->isReadOnly() == !c.editable, qPrintable(label));
            QTest::mouseClick(Form84()->ui()->BitBtn1, Qt::LeftButton);
            QVERIFY2((column(item, "SALE1") == QStringLiteral("13000")) == c.writes, qPrintable(label));

            freePrice(QStringLiteral("18000"));
            QVERIFY2(Form140()->ui()->Button2->isEnabled() == c.permanentFree, qPrintable(label));
            QTRY_COMPARE(QApplication::focusWidget(),
                         static_cast<QWidget *>(c.permanentFree ? Form140()->ui()->Button2 : Form140()->ui()->Button1));
            QTest::mouseClick(Form140()->ui()->Button2, Qt::LeftButton);
            QVERIFY2(Form140()->isVisible() == !c.permanentFree, qPrintable(label));
            if (Form140()->isVisible())
                QTest::mouseClick(Form140()->ui()->Button1, Qt::LeftButton);
            QVERIFY2((column(item, "SALE") == QStringLiteral("18000")) == c.permanentFree, qPrintable(label));
        }
        QCOMPARE(m_told, QStringList{});
    }

    // Price, code and follow-up changes write only their own columns of the item, by its key:
    // a stock move posted by another workstation after the search stays.
    void changesWriteOnlyTheirColumns_data() { test::addEngineRows(); }
    void changesWriteOnlyTheirColumns()
    {
        open();
        const qint64 item = addItem(QStringLiteral("ASPIRIN"), 12000, QStringLiteral("20000"));
        const qint64 follower = addItem(QStringLiteral("SYRINGE"), 500, QStringLiteral("500"));
        QMap<QString, QString> expected = rowOf(item);
        w()->setCurrentItem(item);

        {
            db::Database::open(m_db->settings(), QStringLiteral("other"));
            db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPDRU\" = 44 WHERE \"COD1\" = ?"), {item},
                     db::Database::connection(QStringLiteral("other")));
            expected = rowOf(item, db::Database::connection(QStringLiteral("other")));
            db::Database::close(QStringLiteral("other"));
        }

        // A first price for the line only, then the free price for good.
        QTest::mouseClick(box("DBEdit64"), Qt::LeftButton);
        retype(box("DBEdit64"), QStringLiteral("13000"));
        freePrice(QStringLiteral("18000"));
        QTest::mouseClick(Form140()->ui()->Button2, Qt::LeftButton);
        expected[QStringLiteral("SALE")] = QStringLiteral("18000");
        QCOMPARE(rowOf(item), expected);

        // The optional code.
        QTest::mouseClick(button("Button71"), Qt::LeftButton);
        QCOMPARE(focused(), QStringLiteral("Edit242"));
        retype(box("Edit242"), QStringLiteral("7788"));
        QTest::keyClick(box("Edit242"), Qt::Key_Return);
        QVERIFY(Form87()->isVisible());
        QTest::mouseClick(Form87()->ui()->BitBtn1, Qt::LeftButton);
        expected[QStringLiteral("COD2")] = QStringLiteral("7788");
        QCOMPARE(rowOf(item), expected);
        QCOMPARE(w()->currentItem(), item);

        // The follow-up settings.
        QTest::mouseClick(button("Button77"), Qt::LeftButton);
        QCOMPARE(focused(), QStringLiteral("DBEdit275"));
        QTest::keyClicks(box("DBEdit275"), QString::number(follower));
        QTest::mouseClick(button("Button79"), Qt::LeftButton);
        QTest::mouseClick(button("Button80"), Qt::LeftButton);
        expected[QStringLiteral("K")] = QString::number(follower);
        expected[QStringLiteral("K2")] = QStringLiteral("$");
        QCOMPARE(rowOf(item), expected);
        QCOMPARE(m_told, QStringList{});
    }

    void optionalCodeAndFollowUp_data() { test::addEngineRows(); }
    void optionalCodeAndFollowUp()
    {
        open(QString::fromUtf16(u"نيروهاي مسلح"));
        const qint64 follower = addItem(QStringLiteral("SYRINGE"), 1000, QStringLiteral("1000"));
        const qint64 item = addItem(QStringLiteral("INSULIN"), 1000, QStringLiteral("1000"));

        // "V" without a current item opens nothing; the price and follow-up buttons say why.
        m_told.clear();
        for (const char *v : {"Button71", "Button70", "Button77"})
            QTest::mouseClick(button(v), Qt::LeftButton);
        QVERIFY(box("Edit242")->isHidden());
        QVERIFY(box("Edit238")->isHidden());
        QVERIFY(w()->findChild<QWidget *>(QStringLiteral("Panel51"))->isHidden());
        QCOMPARE(m_told, (QStringList{strip_texts::noItemChosen(), strip_texts::noItemChosen()}));
        m_told.clear();

        // A new optional code, Enter and "بله": the strip finds the item by it at once. Typed
        // in Persian digits, it is kept in the digits the strip searches by.
        w()->setCurrentItem(item);
        QTest::mouseClick(button("Button71"), Qt::LeftButton);
        QTest::keyClick(box("Edit242"), Qt::Key_End);
        QTest::keyClick(box("Edit242"), Qt::Key_Home, Qt::ShiftModifier);
        for (const QChar digit : QString::fromUtf16(u"۹۹۱۱"))
            QTest::sendKeyEvent(QTest::Click, box("Edit242"), Qt::Key_unknown, QString(digit), Qt::NoModifier);
        QTest::keyClick(box("Edit242"), Qt::Key_Return);
        QTest::mouseClick(Form87()->ui()->BitBtn1, Qt::LeftButton);
        QCOMPARE(column(item, "COD2"), QStringLiteral("9911"));
        QVERIFY(box("Edit242")->isHidden());
        QCOMPARE(box("Edit7")->text(), QStringLiteral("9911"));
        QTRY_COMPARE(focused(), QStringLiteral("Edit7"));
        ItemSearchStrip *strip = w()->part<ItemSearchStrip>();
        QCOMPARE(strip->currentValue(QStringLiteral("COD1")).toLongLong(), item);

        // "پيرو" and a click elsewhere: the page closes, nothing is saved.
        QWidget *page = w()->findChild<QWidget *>(QStringLiteral("Panel51"));
        QTest::mouseClick(button("Button77"), Qt::LeftButton);
        QVERIFY(page->isVisible());
        QTest::keyClicks(box("DBEdit275"), QString::number(follower));
        QTest::mouseClick(button("Button79"), Qt::LeftButton);
        QCOMPARE(box("DBEdit274")->text(), QStringLiteral("$"));
        QTest::mouseClick(box("Edit47"), Qt::LeftButton);
        QVERIFY(page->isHidden());
        QCOMPARE(column(item, "K"), QString());
        QCOMPARE(column(item, "K2"), QString());

        // "پيرو", "دوبرابر ثبت گردد", "ثبت": stored, and the next line brings the follow-up item twice over.
        QTest::mouseClick(button("Button77"), Qt::LeftButton);
        QCOMPARE(box("DBEdit274")->text(), QString());
        QTest::keyClicks(box("DBEdit275"), QString::number(follower));
        QTest::mouseClick(button("Button78"), Qt::LeftButton);
        QTest::mouseClick(button("Button79"), Qt::LeftButton);
        QTest::mouseClick(button("Button80"), Qt::LeftButton);
        QVERIFY(page->isHidden());
        QCOMPARE(column(item, "K"), QString::number(follower));
        QCOMPARE(column(item, "K1"), QStringLiteral("*"));
        QCOMPARE(column(item, "K2"), QStringLiteral("$"));
        QCOMPARE(w()->currentItem(), 0);

        w()->setCurrentItem(item);
        box("MaskEdit3")->setFocus();
        QTest::keyClicks(box("MaskEdit3"), QStringLiteral("2"));
        QTest::keyClick(box("MaskEdit3"), Qt::Key_Return);
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"COD1\", \"NAMBER\" FROM \"C\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\""),
                               {Operator});
        QList<std::pair<qint64, double>> lines;
        while (q.next())
            lines.append({q.value(0).toLongLong(), q.value(1).toDouble()});
        QCOMPARE(lines, (QList<std::pair<qint64, double>>{{item, 2.0}, {follower, 4.0}}));
    }

    // On a laptop's screen, from the state the opener leaves: the sale type chosen in its
    // picker, the item found by its name, then each change made with the clicks and keys a
    // person uses; the boxes and the list that open fit beside what they belong to.
    void reachedAfterTheSaleType()
    {
        m_db = std::make_unique<DbFixture>(test::Engine::SQLite);
        Session::instance().signIn(QString(), QStringLiteral("SMITH"), QStringLiteral("JOHN"), QStringLiteral("sj"),
                                   QStringLiteral("7"));
        test::addPlan({.name = QStringLiteral("OTC"), .quickCode = 1, .organisationShare = 0, .insuredShare = 100,
                       .feePayer = test::insuredPays()});
        const qint64 item = addItem(QStringLiteral("AMOXICILLIN"), 12000, QStringLiteral("20000"));
        const QRect available(0, 0, 1366, 740);
        m_window = std::make_unique<TForm29>();
        w()->fitToScreen(available, 1366);
        w()->resetForNewPrescription();
        w()->show();
        w()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w()));
        w()->resize(available.width() - 8, available.height() - 36);
        w()->move(0, 0);
        const auto fits = [&](const char *step) {
            QTest::qWait(50);
            const QStringList faults = test::geometryOffences(w(), available);
            return faults.isEmpty() ? QString() : QLatin1String(step) + QStringLiteral(": ") + faults.join(QLatin1Char('\n'));
        };

        QTest::mouseClick(button("Button22"), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(box("Edit47")->text(), QStringLiteral("OTC"));
        QTest::mouseClick(box("Edit2"), Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("AMOX"));
        QTRY_COMPARE(w()->currentItem(), item);

        freePrice(QStringLiteral("21000"));
        QTest::mouseClick(Form140()->ui()->Button2, Qt::LeftButton);
        QCOMPARE(column(item, "SALE"), QStringLiteral("21000"));

        backInWindow();
        QTest::mouseClick(button("Button70"), Qt::LeftButton);
        QCOMPARE(focused(), QStringLiteral("Edit238"));
        QCOMPARE(fits("first price box"), QString());
        retype(box("Edit238"), QStringLiteral("14000"));
        QTest::keyClick(box("Edit238"), Qt::Key_Return);
        QTest::mouseClick(Form84()->ui()->BitBtn1, Qt::LeftButton);
        QCOMPARE(column(item, "SALE1"), QStringLiteral("14000"));

        backInWindow();
        QTest::mouseClick(button("Button71"), Qt::LeftButton);
        QCOMPARE(fits("optional code box"), QString());
        QTest::keyClick(box("Edit242"), Qt::Key_Return);
        QTest::mouseClick(Form87()->ui()->BitBtn2, Qt::LeftButton);
        QVERIFY(box("Edit242")->isHidden());
        backInWindow();
        QTest::mouseClick(button("Button84"), Qt::LeftButton);
        QVERIFY(w()->findChild<QWidget *>(QStringLiteral("DBGrid9"))->isVisible());
        QCOMPARE(fits("cash-status list"), QString());
        QTest::mouseClick(button("Button77"), Qt::LeftButton);
        QVERIFY(w()->findChild<QWidget *>(QStringLiteral("Panel51"))->isVisible());
        QCOMPARE(fits("follow-up page"), QString());
        QCOMPARE(m_told, QStringList{});
    }
};

// The signals of the strip and the cash-status list beside the working lines.
class CashStatusWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<TForm29> m_window;
    QTime m_time;

    TForm29 *w() const { return m_window.get(); }
    QLineEdit *box(const char *name) const { return w()->findChild<QLineEdit *>(QLatin1String(name)); }
    QTableView *list() const { return w()->findChild<QTableView *>(QStringLiteral("DBGrid9")); }

    void at(const QString &time)
    {
        m_time = QTime::fromString(time, QStringLiteral("hh:mm:ss"));
        w()->Timer1Timer();
    }
    void addPrescription(qint64 number, qint64 box, const QString &payment, const QString &date)
    {
        db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"DRYFT\", \"TARIKS\") VALUES (?, ?, ?, ?)"),
                 {number, box, payment, date});
    }
    QStringList shown() const
    {
        QStringList rows;
        const QAbstractItemModel *m = list()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            rows << m->index(r, 0).data().toString() + QLatin1Char(' ') + m->index(r, 1).data().toString();
        return rows;
    }

private slots:
    void init()
    {
        Messages::setHandler([](const Messages::Request &) { return true; });
        m_time = QTime(10, 0, 0);
        Session::instance().setNowFunction([this] { return QDateTime(QDate(2026, 12, 15), m_time); });
    }
    void cleanup()
    {
        Session::instance().setNowFunction([] { return QDateTime::currentDateTime(); });
        m_window.reset();
        m_db.reset();
    }

    void conditionColours_data() { test::addEngineRows(); }
    void conditionColours()
    {
        m_db = std::make_unique<DbFixture>(test::engineFromData());
        m_window = std::make_unique<TForm29>();
        struct Case {
            QString condition;
            QColor box;
            QColor genericCode;
        };
        const QColor window = w()->palette().color(QPalette::Window);
        const QList<Case> cases{
            {QStringLiteral("-"), fromBgr(11664387), Qt::black},
            {NonInsured, fromBgr(8388863), fromBgr(4661688)},
            {QString::fromUtf16(u"به شرط توليد"), fromBgr(11664387), fromBgr(4661688)},
        };
        for (const Case &c : cases) {
            w()->setCurrentItem(addItem(QStringLiteral("ITEM"), 1000, QStringLiteral("1000"), c.condition));
            QCOMPARE(box("Edit252")->palette().color(QPalette::Base), c.box);
            QCOMPARE(box("DBEdit283")->palette().color(QPalette::Text), c.genericCode);
        }
        w()->setCurrentItem(0);
        QCOMPARE(box("Edit252")->palette().color(QPalette::Base), window);
    }

    void cashStatusList_data() { test::addEngineRows(); }
    void cashStatusList()
    {
        m_db = std::make_unique<DbFixture>(test::engineFromData());
        m_window = std::make_unique<TForm29>();
        w()->show();
        w()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w()));
        w()->findChild<QWidget *>(QStringLiteral("Panel1"))->setEnabled(true);
        const QString today = box("Edit12")->text();
        addPrescription(2, 11, QStringLiteral("N"), today);
        addPrescription(1, 10, QStringLiteral("-"), today);
        addPrescription(9, 99, QStringLiteral("N"), QStringLiteral("1300/01/01"));
        auto *dollar = w()->findChild<QPushButton *>(QStringLiteral("Button84"));
        QCOMPARE(list()->model()->headerData(0, Qt::Horizontal).toString(), QString::fromUtf16(u"صندوق"));
        QCOMPARE(list()->model()->headerData(1, Qt::Horizontal).toString(), QString::fromUtf16(u"دريافت"));

        // Shown, not focused: the clock reloads it at the seconds ending in 1, 5 or 9.
        QTest::mouseClick(dollar, Qt::LeftButton);
        QVERIFY(list()->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box("Edit7")));
        at(QStringLiteral("10:15:22"));
        QCOMPARE(shown(), QStringList{});
        at(QStringLiteral("10:15:25"));
        QCOMPARE(shown(), (QStringList{QStringLiteral("10 -"), QStringLiteral("11 N")}));
        QCOMPARE(list()->currentIndex().row(), 1);

        // Focused, the clock leaves it; a double click reloads it at 10:15:21, not at 10:15:22.
        addPrescription(3, 12, QStringLiteral("$"), today);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(list()->palette().color(QPalette::Text), fromBgr(180426));
        at(QStringLiteral("10:15:29"));
        QCOMPARE(shown().size(), 2);
        at(QStringLiteral("10:15:22"));
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::qWait(50);
        QCOMPARE(shown().size(), 2);
        at(QStringLiteral("10:15:21"));
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(shown(), (QStringList{QStringLiteral("10 -"), QStringLiteral("11 N"), QStringLiteral("12 $")}));
        QCOMPARE(list()->currentIndex().row(), 2);

        // "$" again hides it, and the clock no longer reloads it.
        QTest::mouseClick(dollar, Qt::LeftButton);
        QVERIFY(list()->isHidden());
        QCOMPARE(list()->palette().color(QPalette::Text), fromBgr(5560053));
        addPrescription(4, 13, QStringLiteral("N"), today);
        at(QStringLiteral("10:15:31"));
        QCOMPARE(shown().size(), 3);
    }
};

TARVAN_TEST(PriceChangesWindowTest)
TARVAN_TEST(CashStatusWindowTest)

} // namespace price_changes_test
} // namespace

#include "price_changes_test.moc"
