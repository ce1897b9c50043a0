// SPDX-License-Identifier: GPL-3.0-or-later
// The doctor's rial cap warning, the quantity edit of a line and the prescription templates,
// driven through the dispensing window's keys and clicks.
#include "db/database.h"
#include "db/quantity.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "insurers/coverage_decision.h"
#include "dispensing/doctor_caps.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/insured_or_free_dialog.h"
#include "dispensing/windows/lines/item_already_listed_dialog.h"
#include "dispensing/windows/lines/coverage_cap_dialog.h"
#include "dispensing/windows/lines/no_sale_price_dialog.h"
#include "dispensing/windows/lines/line_dialogs.h"
#include "dispensing/windows/lines/line_entry.h"
#include "shell/messages.h"
#include "test_registry.h"
#include "ui_insured_or_free_dialog.h"
#include "ui_no_sale_price_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace cap_and_template_window_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using namespace tarvan::dispensing::coverage_texts;
using tarvan::test::DbFixture;

const QString Operator = QStringLiteral("SMITH JOHN");
const QString SpecialistOnly = SpecialistTexts.at(2);

QString plan()
{
    return ArmedForcesPlans.at(0);
}

void forEachEngine(const std::function<void(const QString &, test::Engine)> &row)
{
    for (const auto &[tag, engine] : {std::pair{"sqlite", test::Engine::SQLite}, std::pair{"postgresql", test::Engine::PostgreSQL}}) {
        if (engine == test::Engine::PostgreSQL && !DbFixture::postgresAvailable())
            continue;
        row(QLatin1String(tag), engine);
    }
}

// An item at `price` rials with stock in the pharmacy.
qint64 addItem(const QString &name, qint64 price, const QString &condition = QStringLiteral("-"))
{
    const qint64 key = test::insertItem(name, QStringLiteral("TAB"), QStringLiteral("10"), price);
    test::setItem(key, QStringLiteral("\"SALE\" = ?, \"ARTICL\" = ?, \"SUPDRU\" = 50, \"STODRU\" = 50, \"SUPPLY\" = 50"),
                  {QString::number(price), condition});
    return key;
}

void setCap(const char *column, const QString &value)
{
    db::exec(QStringLiteral("UPDATE \"CNOEFR\" SET \"%1\" = ?").arg(QLatin1String(column)), {value});
}

struct Line {
    qint64 primar = 0;
    qint64 item = 0;
    int number = 0;
    QString quantity;
    QString condition;
    qint64 organisation = 0;
};

QList<Line> lines()
{
    QList<Line> out;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"PRIMAR\", \"COD1\", \"RADEF\", \"NAMBER\", \"ARTICL\", \"SAHMSA\" FROM \"C\" "
                                          "WHERE \"OPRATO\" = ? ORDER BY \"RADEF\", \"PRIMAR\""),
                           {Operator});
    while (q.next())
        out << Line{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toInt(),
                    Quantity::fromVariant(q.value(3)).value_or(Quantity()).toDisplayString(), q.value(4).toString(),
                    q.value(5).toLongLong()};
    return out;
}

// "item:quantity" of each line in line-number order.
QStringList itemsAndQuantities()
{
    QStringList out;
    for (const Line &l : lines())
        out << QStringLiteral("%1:%2").arg(l.item).arg(l.quantity);
    return out;
}

// A fresh database and dispensing window with a prescription under the plan, written by a
// general practitioner; caps, items and lines are each test's own.
class EntryWindow
{
public:
    std::unique_ptr<DbFixture> db;
    std::unique_ptr<TForm29> window;
    QStringList told;

    void open(test::Engine engine, const QString &saleType = plan())
    {
        window.reset();
        db.reset();
        db = std::make_unique<DbFixture>(engine);
        test::addPlan({.name = saleType, .organisationShare = 90, .insuredShare = 10, .feePayer = test::organisationPays()});
        window = std::make_unique<TForm29>();
        for (const char *panel : {"Panel1", "Panel3", "Panel4"})
            control(panel)->setEnabled(true);
        box("Edit47")->setText(saleType);
        box("Edit44")->setText(GeneralPractitioner);
        box("Edit45")->setText(QStringLiteral("GENERAL"));
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        box("Edit8")->setText(Operator);
        told.clear();
    }

    void close()
    {
        for (QWidget *w : std::initializer_list<QWidget *>{Form33(), Form34(), Form36(), Form92(), Form112(), Form113()})
            w->hide();
        window.reset();
        db.reset();
    }

    QWidget *control(const char *name) const { return window->findChild<QWidget *>(QLatin1String(name)); }
    QLineEdit *box(const char *name) const { return window->findChild<QLineEdit *>(QLatin1String(name)); }
    QTableView *grid(const char *name) const { return window->findChild<QTableView *>(QLatin1String(name)); }

    // The search strip made the item current; the quantity is typed and Enter pressed.
    void typeLine(qint64 item, const QString &quantity)
    {
        window->setCurrentItem(item);
        auto *q = box("MaskEdit3");
        q->setFocus();
        QTest::keyClicks(q, quantity);
        QTest::keyClick(q, Qt::Key_Return);
    }
};

QLineEdit *form36Box(const char *name)
{
    return Form36()->findChild<QLineEdit *>(QLatin1String(name));
}

void clickForm36(const char *button)
{
    QTest::mouseClick(Form36()->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
}

// The messages are recorded; every case leaves no window behind.
class EntryWindowTest : public QObject
{
    Q_OBJECT

protected:
    EntryWindow m;

private slots:
    void initTestCase()
    {
        Messages::setHandler([this](const Messages::Request &r) {
            m.told << r.text;
            return true;
        });
    }
    void cleanup() { m.close(); }
};

class DoctorCapWindowTest : public EntryWindowTest
{
    Q_OBJECT

private slots:
    // The covered total after the line against the cap of the doctor's kind.
    void warningByDoctorKind_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("capColumn");
        QTest::addColumn<QString>("cap");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<bool>("handOff");
        QTest::addColumn<bool>("warns");
        forEachEngine([](const QString &tag, test::Engine e) {
            const auto row = [&](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(tag + QLatin1Char(' ') + QLatin1String(name))) << int(e);
            };
            row("gp above") << GeneralPractitioner << "MRPOMO" << "900" << qint64(950) << false << true;
            row("gp at the cap") << GeneralPractitioner << "MRPOMO" << "900" << qint64(900) << false << false;
            row("subspecialist") << Subspecialist << "MRPMTK" << "900" << qint64(950) << false << true;
            row("gp with blanks") << (QStringLiteral(" ") + GeneralPractitioner + QStringLiteral(" ")) << "MRPOMO" << "900"
                                  << qint64(950) << false << true;
            row("dentist, empty cap") << doctor_cap_texts::Dentist << "MRDP" << "" << qint64(950000) << false << false;
            row("hand-off") << GeneralPractitioner << "MRPOMO" << "900" << qint64(950) << true << false;
            row("beyond 32 bits") << GeneralPractitioner << "MRPOMO" << "2147483648" << qint64(2147483649LL) << false << true;
        });
    }
    void warningByDoctorKind()
    {
        QFETCH(int, engine);
        QFETCH(QString, group);
        QFETCH(QString, capColumn);
        QFETCH(QString, cap);
        QFETCH(qint64, price);
        QFETCH(bool, handOff);
        QFETCH(bool, warns);
        m.open(test::Engine(engine));
        setCap("MRPOMO", QStringLiteral("1")); // only the doctor's own cap may count
        setCap(qPrintable(capColumn), cap);
        m.box("Edit44")->setText(group);
        if (handOff)
            m.control("Panel73")->show();
        const qint64 item = addItem(QStringLiteral("AMOXI"), price);
        m.typeLine(item, QStringLiteral("1"));

        QCOMPARE(lines().size(), 1);
        QCOMPARE(Form36()->isVisible(), warns);
        QCOMPARE(m.window->isEnabled(), !warns);
        QCOMPARE(form36Box("Edit4")->text(), QString::number(price));
        QCOMPARE(form36Box("Edit1")->text(), QString::number(item));
        if (!warns)
            return;
        QCOMPARE(form36Box("Edit6")->text(), cap);
        QCOMPARE(form36Box("Edit2")->text(), QStringLiteral("1"));
        QCOMPARE(form36Box("Edit3")->text(), QString::number(price));
        QCOMPARE(form36Box("MaskEdit1")->text(), QStringLiteral("GENERAL"));
        QCOMPARE(form36Box("MaskEdit6")->text(), plan());
        QCOMPARE(Form36()->focusWidget(), Form36()->findChild<QWidget *>(QStringLiteral("BitBtn1")));
    }

    // "Continue" keeps the line; "cancel" removes the line the warning is about.
    void continueKeepsCancelRemoves_data() { test::addEngineRows(); }
    void continueKeepsCancelRemoves()
    {
        m.open(test::engineFromData());
        setCap("MRPOMO", QStringLiteral("900"));
        const qint64 first = addItem(QStringLiteral("AMOXI"), 950);
        const qint64 second = addItem(QStringLiteral("BROM"), 10);
        m.typeLine(first, QStringLiteral("1"));
        QVERIFY(Form36()->isVisible());
        QCOMPARE(m.box("MaskEdit28")->text(), QStringLiteral("900"));
        clickForm36("BitBtn1");
        QVERIFY(!Form36()->isVisible());
        QVERIFY(m.window->isEnabled());
        QCOMPARE(lines().size(), 1);
        QVERIFY(form36Box("MaskEdit1")->text().isEmpty());

        m.typeLine(second, QStringLiteral("1"));
        QVERIFY(Form36()->isVisible());
        QCOMPARE(form36Box("Edit1")->text(), QString::number(second));
        clickForm36("Button1");
        QVERIFY(!Form36()->isVisible());
        QVERIFY(m.window->isEnabled());
        QCOMPARE(itemsAndQuantities(), QStringList{QStringLiteral("%1:1").arg(first)});
        QCOMPARE(m.box("MaskEdit24")->text(), QStringLiteral("950"));
        QCOMPARE(m.grid("DBGrid2")->model()->rowCount(), 1);
        QVERIFY2(m.told.isEmpty(), qPrintable(m.told.join(QLatin1Char('\n'))));
    }

    // The units that still fit stay insured, the rest are registered as non-insured, or the
    // whole line is free when not one unit fits; the split raises no second warning.
    void excessAsNonInsured_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<qint64>("without");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("split"); // quantity:condition of the item's lines
        forEachEngine([](const QString &tag, test::Engine e) {
            QTest::newRow(qPrintable(tag + QStringLiteral(" one unit fits")))
                << int(e) << qint64(860) << "40" << "1" << QStringList{QStringLiteral("1:-"), QStringLiteral("2:") + NonInsured};
            QTest::newRow(qPrintable(tag + QStringLiteral(" none fits")))
                << int(e) << qint64(880) << "20" << "0" << QStringList{QStringLiteral("3:") + NonInsured};
        });
    }
    void excessAsNonInsured()
    {
        QFETCH(int, engine);
        QFETCH(qint64, without);
        QFETCH(QString, room);
        QFETCH(QString, units);
        QFETCH(QStringList, split);
        m.open(test::Engine(engine));
        setCap("MRPOMO", QStringLiteral("900"));
        const qint64 earlier = addItem(QStringLiteral("AMOXI"), without);
        const qint64 item = addItem(QStringLiteral("BROM"), 30);
        m.typeLine(earlier, QStringLiteral("1"));
        QVERIFY(!Form36()->isVisible());
        m.typeLine(item, QStringLiteral("3"));
        QVERIFY(Form36()->isVisible());

        clickForm36("Button2");
        QVERIFY2(m.told.isEmpty(), qPrintable(m.told.join(QLatin1Char('\n'))));
        QCOMPARE(form36Box("Edit5")->text(), QString::number(without));
        QCOMPARE(form36Box("Edit7")->text(), room);
        QCOMPARE(form36Box("Edit8")->text(), units);
        QVERIFY(!Form36()->isVisible());
        QVERIFY(m.window->isEnabled());
        QStringList got;
        const QList<Line> rows = lines();
        for (const Line &l : rows)
            if (l.item == item)
                got << l.quantity + QLatin1Char(':') + l.condition;
        QCOMPARE(got, split);
        QCOMPARE(rows.first().item, earlier);
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(rows[i].number, i + 1);
        QCOMPARE(m.box("Edit376")->text(), QStringLiteral("0"));
        QCOMPARE(m.box("MaskEdit24")->text().toLongLong(), without + (units == QLatin1String("1") ? 30 : 0));
    }

    // A line without a unit price cannot be split: the warning names the division and the
    // line stays as it was.
    void unitPriceZeroKeepsTheLine_data() { test::addEngineRows(); }
    void unitPriceZeroKeepsTheLine()
    {
        m.open(test::engineFromData());
        setCap("MRPOMO", QStringLiteral("900"));
        m.typeLine(addItem(QStringLiteral("AMOXI"), 950), QStringLiteral("1"));
        clickForm36("BitBtn1");
        // The insured button registers an item without a price as it stands.
        const qint64 unpriced = addItem(QStringLiteral("GAUZE"), 0);
        m.window->setCurrentItem(unpriced);
        m.box("MaskEdit3")->setText(QStringLiteral("2"));
        QTest::mouseClick(m.window->findChild<QPushButton *>(QStringLiteral("Button31")), Qt::LeftButton);
        QCOMPARE(lines().size(), 2);
        QVERIFY(Form36()->isVisible());
        QCOMPARE(form36Box("Edit3")->text(), QStringLiteral("0"));

        clickForm36("Button2");
        QCOMPARE(m.told, QStringList{QStringLiteral(u"قيمت واحد اين کالا صفر است؛ سقف پزشک را نمي توان به تعداد تبديل کرد.")});
        QCOMPARE(lines().size(), 2);
        QVERIFY(!Form36()->isVisible());
        QVERIFY(m.window->isEnabled());
        QCOMPARE(m.box("Edit376")->text(), QStringLiteral("0"));
    }

    // After a follow-up item the warning is about the follow-up line, and "cancel" removes it.
    void cancelAfterFollowUpRemovesTheFollowUp_data() { test::addEngineRows(); }
    void cancelAfterFollowUpRemovesTheFollowUp()
    {
        m.open(test::engineFromData());
        setCap("MRPOMO", QStringLiteral("5000"));
        const qint64 follower = addItem(QStringLiteral("SYRINGE"), 1000);
        const qint64 item = addItem(QStringLiteral("INSULIN"), 1000);
        test::setItem(item, QStringLiteral("\"K\" = ?, \"K2\" = '$'"), {QString::number(follower)});
        m.typeLine(item, QStringLiteral("2"));
        QCOMPARE(itemsAndQuantities(), (QStringList{QStringLiteral("%1:2").arg(item), QStringLiteral("%1:4").arg(follower)}));
        QVERIFY(Form36()->isVisible());
        QCOMPARE(form36Box("Edit1")->text(), QString::number(follower));
        clickForm36("Button1");
        QCOMPARE(itemsAndQuantities(), QStringList{QStringLiteral("%1:2").arg(item)});
    }

    // A quantity edit that passes the cap: "cancel" removes the edited line, not the last one.
    void cancelAfterRowEditRemovesTheEditedLine_data() { test::addEngineRows(); }
    void cancelAfterRowEditRemovesTheEditedLine()
    {
        m.open(test::engineFromData());
        setCap("MRPOMO", QStringLiteral("1000"));
        const qint64 first = addItem(QStringLiteral("AMOXI"), 100);
        const qint64 second = addItem(QStringLiteral("BROM"), 100);
        m.typeLine(first, QStringLiteral("1"));
        m.typeLine(second, QStringLiteral("1"));
        QVERIFY(!Form36()->isVisible());

        QTableView *linesGrid = m.grid("DBGrid2");
        linesGrid->setCurrentIndex(linesGrid->model()->index(0, 0));
        linesGrid->setFocus();
        QTest::keyClick(linesGrid, Qt::Key_Return);
        QVERIFY(!m.control("Panel61")->isHidden());
        m.box("Edit286")->setText(QStringLiteral("20"));
        QTest::keyClick(m.box("Edit286"), Qt::Key_Return);
        QCOMPARE(itemsAndQuantities(), (QStringList{QStringLiteral("%1:20").arg(first), QStringLiteral("%1:1").arg(second)}));
        QVERIFY(Form36()->isVisible());
        QCOMPARE(form36Box("Edit1")->text(), QString::number(first));
        QCOMPARE(form36Box("Edit2")->text(), QStringLiteral("20"));
        clickForm36("Button1");
        QCOMPARE(itemsAndQuantities(), QStringList{QStringLiteral("%1:1").arg(second)});
        QCOMPARE(lines().first().number, 1);
    }
};

class QuantityEditWindowTest : public EntryWindowTest
{
    Q_OBJECT

private slots:
    // Under the hand-off panel, saving a quantity edit first empties the item search strip,
    // even when the new quantity is then refused.
    void underHandOffTheStripIsEmptiedFirst_data() { test::addEngineRows(); }
    void underHandOffTheStripIsEmptiedFirst()
    {
        m.open(test::engineFromData());
        const qint64 item = addItem(QStringLiteral("AMOXI"), 100);
        m.typeLine(item, QStringLiteral("1"));
        m.control("Panel73")->show();

        QTableView *linesGrid = m.grid("DBGrid2");
        linesGrid->setCurrentIndex(linesGrid->model()->index(0, 0));
        linesGrid->setFocus();
        QTest::keyClick(linesGrid, Qt::Key_Return);
        QVERIFY(!m.control("Panel61")->isHidden());
        m.box("Edit2")->setText(QStringLiteral("AMO"));
        m.box("Edit286")->setText(QStringLiteral("0"));
        QTest::keyClick(m.box("Edit286"), Qt::Key_Return);

        QCOMPARE(m.told, QStringList{QStringLiteral(u"تعداد جديد بايد عددي بزرگتر از صفر باشد، مانند 2 يا 2.5")});
        QCOMPARE(m.box("Edit2")->text(), QString());
        QCOMPARE(m.window->currentItem(), 0);
        QCOMPARE(itemsAndQuantities(), QStringList{QStringLiteral("%1:1").arg(item)});
    }
};

class TemplateWindowTest : public EntryWindowTest
{
    Q_OBJECT

    QPushButton *button(const char *name) const { return m.window->findChild<QPushButton *>(QLatin1String(name)); }
    void click(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Opens the panel with "پيش فرض" and enters a template of `items` (key, quantity).
    void enterTemplate(const QString &name, const QList<std::pair<qint64, int>> &items)
    {
        if (m.control("Panel59")->isHidden())
            click("Button99");
        QVERIFY(!m.control("Panel59")->isHidden());
        QTest::keyClicks(m.box("Edit282"), name);
        click("Button100");
        for (const auto &[key, quantity] : items) {
            QTest::keyClicks(m.box("Edit283"), QString::number(key));
            QTest::keyClicks(m.box("Edit284"), QString::number(quantity));
            click("Button101");
        }
    }

    int templateRows() const { return m.grid("DBGrid15")->model()->rowCount(); }
    int itemRows() const { return m.grid("DBGrid16")->model()->rowCount(); }

private slots:
    // Three items, the second already on the prescription: one line per item, the second
    // with both quantities after the first, the line numbers 1..n without gaps.
    void loadMergesAnItemAlreadyOnThePrescription_data() { test::addEngineRows(); }
    void loadMergesAnItemAlreadyOnThePrescription()
    {
        m.open(test::engineFromData());
        const qint64 earlier = addItem(QStringLiteral("EARLIER"), 100);
        const qint64 first = addItem(QStringLiteral("FIRST"), 100);
        const qint64 second = addItem(QStringLiteral("SECOND"), 100);
        const qint64 third = addItem(QStringLiteral("THIRD"), 100);
        m.typeLine(earlier, QStringLiteral("1"));
        m.typeLine(second, QStringLiteral("2"));
        const qint64 later = addItem(QStringLiteral("LATER"), 100);
        m.typeLine(later, QStringLiteral("1"));

        enterTemplate(QStringLiteral("COLD"), {{first, 1}, {second, 3}, {third, 1}});
        QCOMPARE(templateRows(), 1);
        QCOMPARE(itemRows(), 3);
        QVERIFY(m.box("Edit282")->text().isEmpty());
        QVERIFY(m.box("Edit283")->text().isEmpty());
        QTableView *templates = m.grid("DBGrid15");
        templates->setFocus();
        QTest::keyClick(templates, Qt::Key_Return);

        const QList<Line> rows = lines();
        QStringList got;
        for (const Line &l : rows)
            got << QStringLiteral("%1:%2:%3").arg(l.number).arg(l.item).arg(l.quantity);
        QCOMPARE(got, (QStringList{QStringLiteral("1:%1:1").arg(earlier), QStringLiteral("2:%1:1").arg(later),
                                   QStringLiteral("3:%1:1").arg(first), QStringLiteral("4:%1:5").arg(second),
                                   QStringLiteral("5:%1:1").arg(third)}));
        QVERIFY(m.control("Panel59")->isHidden());
        QCOMPARE(QApplication::focusWidget(), m.control("Edit7"));
        QVERIFY2(m.told.isEmpty(), qPrintable(m.told.join(QLatin1Char('\n'))));
    }

    // A double click loads as Enter does; another key loads nothing.
    void doubleClickLoadsOtherKeysDoNot_data() { test::addEngineRows(); }
    void doubleClickLoadsOtherKeysDoNot()
    {
        m.open(test::engineFromData());
        const qint64 item = addItem(QStringLiteral("AMOXI"), 100);
        enterTemplate(QStringLiteral("ONE"), {{item, 2}});
        QTableView *templates = m.grid("DBGrid15");
        QTest::keyClick(templates, Qt::Key_A);
        QTest::keyClick(templates, Qt::Key_Down);
        QVERIFY(lines().isEmpty());
        const QRect cell = templates->visualRect(templates->model()->index(0, 0));
        QTest::mouseClick(templates->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(lines().isEmpty());
        QTest::mouseDClick(templates->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(itemsAndQuantities(), QStringList{QStringLiteral("%1:2").arg(item)});
        QVERIFY(m.control("Panel59")->isHidden());
    }

    // A load stopped by the insured-or-free question at an item already on the
    // prescription: the answer registers one line with both quantities; the items after it
    // are not loaded; the panel stays on the stopping item.
    void stopAtTheQuestionAndAnswer_data() { test::addEngineRows(); }
    void stopAtTheQuestionAndAnswer()
    {
        m.open(test::engineFromData());
        m.box("Edit44")->setText(doctor_cap_texts::Dentist);
        const qint64 first = addItem(QStringLiteral("FIRST"), 100);
        const qint64 asked = addItem(QStringLiteral("NEURO"), 100, SpecialistOnly);
        const qint64 third = addItem(QStringLiteral("THIRD"), 100);
        m.typeLine(asked, QStringLiteral("2"));
        QVERIFY(Form33()->isVisible());
        QTest::mouseClick(Form33()->ui()->BitBtn1, Qt::LeftButton);
        QCOMPARE(lines().size(), 1);

        enterTemplate(QStringLiteral("NERVES"), {{first, 1}, {asked, 3}, {third, 1}});
        QTest::keyClick(m.grid("DBGrid15"), Qt::Key_Return);
        QVERIFY(Form33()->isVisible());
        QVERIFY(!m.control("Panel59")->isHidden());
        QCOMPARE(m.grid("DBGrid16")->currentIndex().row(), 1);
        QCOMPARE(m.box("MaskEdit3")->text(), QStringLiteral("5"));
        // Nothing is deleted before the merged line is registered.
        QCOMPARE(itemsAndQuantities(), (QStringList{QStringLiteral("%1:2").arg(asked), QStringLiteral("%1:1").arg(first)}));

        QTest::mouseClick(Form33()->ui()->BitBtn1, Qt::LeftButton);
        QCOMPARE(itemsAndQuantities(), (QStringList{QStringLiteral("%1:1").arg(first), QStringLiteral("%1:5").arg(asked)}));
        QCOMPARE(lines().first().number, 1);
        QCOMPARE(lines().last().number, 2);
    }

    // A load stopped at an item already on the prescription and then left: the old line
    // keeps its quantity, whether the strip is emptied with F6 or another item is searched
    // and registered.
    void stopAndLeaveKeepsTheOldLine_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<bool>("byF6");
        forEachEngine([](const QString &tag, test::Engine e) {
            QTest::newRow(qPrintable(tag + QStringLiteral(" F6"))) << int(e) << true;
            QTest::newRow(qPrintable(tag + QStringLiteral(" another item"))) << int(e) << false;
        });
    }
    void stopAndLeaveKeepsTheOldLine()
    {
        QFETCH(int, engine);
        QFETCH(bool, byF6);
        m.open(test::Engine(engine));
        const qint64 first = addItem(QStringLiteral("FIRST"), 100);
        // Registered by the quantity keys at a placeholder price; the template stops at it.
        const qint64 unpriced = addItem(QStringLiteral("GAUZE"), 0);
        const qint64 other = addItem(QStringLiteral("OTHER"), 100);
        m.typeLine(unpriced, QStringLiteral("2"));
        QCOMPARE(itemsAndQuantities(), QStringList{QStringLiteral("%1:2").arg(unpriced)});

        enterTemplate(QStringLiteral("DRESSING"), {{first, 1}, {unpriced, 3}});
        QTest::keyClick(m.grid("DBGrid15"), Qt::Key_Return);
        QVERIFY(Form92()->isVisible());
        QTest::mouseClick(Form92()->ui()->BitBtn1, Qt::LeftButton);
        click("Button102");
        QVERIFY(m.control("Panel59")->isHidden());
        QCOMPARE(m.window->currentItem(), unpriced);
        QCOMPARE(m.box("MaskEdit3")->text(), QStringLiteral("5"));

        if (byF6) {
            QVERIFY(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
            QCOMPARE(m.window->currentItem(), 0);
            QVERIFY(m.box("MaskEdit3")->text().isEmpty());
        } else {
            m.box("MaskEdit3")->clear();
            m.typeLine(other, QStringLiteral("1"));
        }
        QStringList expected{QStringLiteral("%1:2").arg(unpriced), QStringLiteral("%1:1").arg(first)};
        if (!byF6)
            expected << QStringLiteral("%1:1").arg(other);
        QCOMPARE(itemsAndQuantities(), expected);
    }

    // A load resumed at the second item row registers each remaining item once; with the
    // auto-register box unticked the items only pass through the strip.
    void resumedLoadAndUntickedBox_data() { test::addEngineRows(); }
    void resumedLoadAndUntickedBox()
    {
        m.open(test::engineFromData());
        const qint64 first = addItem(QStringLiteral("FIRST"), 100);
        const qint64 second = addItem(QStringLiteral("SECOND"), 100);
        const qint64 third = addItem(QStringLiteral("THIRD"), 100);
        enterTemplate(QStringLiteral("THREE"), {{first, 1}, {second, 2}, {third, 3}});
        QTableView *items = m.grid("DBGrid16");
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualRect(items->model()->index(1, 0)).center());
        QCOMPARE(items->currentIndex().row(), 1);
        QTest::keyClick(m.grid("DBGrid15"), Qt::Key_Return);
        QCOMPARE(itemsAndQuantities(), (QStringList{QStringLiteral("%1:2").arg(second), QStringLiteral("%1:3").arg(third)}));

        // Unticked: nothing is registered, the last item stays in the strip.
        m.window->findChild<QCheckBox *>(QStringLiteral("CheckBox10"))->setChecked(false);
        enterTemplate(QStringLiteral("AGAIN"), {{first, 4}, {second, 1}});
        QTest::keyClick(m.grid("DBGrid15"), Qt::Key_Return);
        QCOMPARE(itemsAndQuantities(), (QStringList{QStringLiteral("%1:2").arg(second), QStringLiteral("%1:3").arg(third)}));
        QCOMPARE(m.window->currentItem(), second);
        QCOMPARE(m.box("MaskEdit3")->text(), QStringLiteral("3"));
    }

    // Keeping the templates: items and templates deleted without a question, a code or
    // quantity that is no whole number refused, the panel left by "بازگشت" or the focus.
    void keepingTheTemplates_data() { test::addEngineRows(); }
    void keepingTheTemplates()
    {
        m.open(test::engineFromData());
        enterTemplate(QStringLiteral("EMPTY"), {});
        enterTemplate(QStringLiteral("FULL"), {{11, 1}, {12, 2}});
        QCOMPARE(templateRows(), 2);
        QCOMPARE(m.grid("DBGrid15")->currentIndex().row(), 1);
        QCOMPARE(itemRows(), 2);
        QCOMPARE(m.grid("DBGrid15")->model()->headerData(0, Qt::Horizontal).toString(), m.window->findChild<QLabel *>(QStringLiteral("Label_Edit282"))->text());

        // Not a whole number: the message, and nothing inserted; the boxes keep the text.
        QTest::keyClicks(m.box("Edit283"), QStringLiteral("13"));
        QTest::keyClicks(m.box("Edit284"), QStringLiteral("2x"));
        click("Button101");
        QCOMPARE(m.told, QStringList{notAWholeNumberMessage(QStringLiteral(u"تعداد"), QStringLiteral("2x"))});
        QCOMPARE(test::rowCount(QStringLiteral("CT2")), 2);
        QCOMPARE(m.box("Edit284")->text(), QStringLiteral("2x"));
        m.box("Edit283")->clear();
        click("Button101"); // an empty field: ignored
        QCOMPARE(test::rowCount(QStringLiteral("CT2")), 2);
        QCOMPARE(m.told.size(), 1);

        // The current item goes; then the whole template with its items.
        QTest::mouseClick(m.grid("DBGrid16")->viewport(), Qt::LeftButton, {},
                          m.grid("DBGrid16")->visualRect(m.grid("DBGrid16")->model()->index(1, 0)).center());
        click("Button103");
        QCOMPARE(itemRows(), 1);
        QCOMPARE(m.grid("DBGrid16")->model()->index(0, 0).data().toString(), QStringLiteral("11"));
        click("Button104");
        QCOMPARE(test::rowCount(QStringLiteral("CT2")), 0);
        QCOMPARE(templateRows(), 1);
        // A template without items: its name goes.
        click("Button104");
        QCOMPARE(test::rowCount(QStringLiteral("CT1")), 0);
        QCOMPARE(templateRows(), 0);

        click("Button102");
        QVERIFY(m.control("Panel59")->isHidden());
        QVERIFY(m.control("Panel1")->isVisible());

        // The focus moving elsewhere in the window hides the panel.
        click("Button99");
        QVERIFY(!m.control("Panel59")->isHidden());
        QTest::mouseClick(m.box("Edit282"), Qt::LeftButton);
        QVERIFY(!m.control("Panel59")->isHidden());
        QWidget *elsewhere = nullptr;
        for (QWidget *w : m.window->findChildren<QWidget *>())
            if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus && !m.control("Panel59")->isAncestorOf(w)) {
                elsewhere = w;
                break;
            }
        QVERIFY(elsewhere);
        elsewhere->setFocus();
        QVERIFY(m.control("Panel59")->isHidden());
    }
};

TARVAN_TEST(DoctorCapWindowTest)
TARVAN_TEST(TemplateWindowTest)
TARVAN_TEST(QuantityEditWindowTest)

} // namespace cap_and_template_window_test
} // namespace

#include "cap_and_template_window_test.moc"
