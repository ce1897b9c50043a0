// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue and stock windows on a 1366x768 screen: every state a user reaches through
// the window's keys and buttons fits the work area with no two visible controls overlapping,
// grids carry Persian titles, and a larger screen gives the lists the room.
#include "catalogue/item_entry.h"
#include "catalogue/windows/catalogue_window.h"
#include "catalogue/windows/service_price_list_window.h"
#include "catalogue/windows/sales_analysis_window.h"
#include "catalogue/windows/drug_price_list_window.h"
#include "db/database.h"
#include "db_fixture.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QSqlQueryModel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace catalogue_screen_window_test {

using namespace tarvan;
using tarvan::test::DbFixture;

const QSize kWorkArea(1366, 740);

bool isControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QLabel *>(w)
           || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QProgressBar *>(w)
           || qobject_cast<const QAbstractSpinBox *>(w);
}

// The visible controls of a window that do not lie inside another control.
QList<QWidget *> visibleControls(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!isControl(w) || !w->isVisibleTo(window))
            continue;
        bool inner = false;
        for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
            inner = inner || isControl(p);
        if (!inner && !(qobject_cast<QLabel *>(w) && static_cast<QLabel *>(w)->text().isEmpty()))
            out << w;
    }
    return out;
}

QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(':')
                                           + (qobject_cast<const QLabel *>(w) ? static_cast<const QLabel *>(w)->text()
                                                                              : QString())
                                     : w->objectName();
}

// Lays the window out on the work area and lists what is off it or overlapping.
QStringList fitProblems(QWidget *window, QSize area = kWorkArea)
{
    window->move(0, 0);
    window->resize(area);
    if (window->layout())
        window->layout()->activate();
    QCoreApplication::processEvents();
    QStringList problems;
    const QRect screen(QPoint(0, 0), area);
    const QList<QWidget *> controls = visibleControls(window);
    QHash<QWidget *, QRect> rects;
    for (QWidget *c : controls) {
        const QRect r(c->mapTo(window, QPoint(0, 0)), c->size());
        rects.insert(c, r);
        if (!screen.contains(r))
            problems << QStringLiteral("%1 off the screen at %2,%3 %4x%5")
                            .arg(nameOf(c))
                            .arg(r.x())
                            .arg(r.y())
                            .arg(r.width())
                            .arg(r.height());
    }
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j)
            if (rects[controls[i]].intersects(rects[controls[j]]))
                problems << QStringLiteral("%1 overlaps %2").arg(nameOf(controls[i]), nameOf(controls[j]));
    return problems;
}

void showActive(QWidget *w)
{
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

template <typename W>
W *child(QWidget *w, const char *name)
{
    W *found = w->findChild<W *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

void click(QWidget *w, const char *name)
{
    auto *button = child<QAbstractButton>(w, name);
    QVERIFY2(button->isVisible(), name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key(k), modifiers);
}

#define CHECK_FIT(window, state)                                                                  \
    do {                                                                                          \
        const QStringList problems = fitProblems(window);                                         \
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral(state ": ") + problems.join(u"; "))); \
    } while (false)

class CatalogueScreenWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        told.clear();
        Messages::setHandler([this](const Messages::Request &r) {
            told << r.text;
            return answer;
        });
        answer = true;
    }
    void cleanup() { Messages::setHandler({}); }

    // The check itself sees a control beyond the work area and two controls on one spot.
    void checkSeesOverlapAndOffScreen()
    {
        QWidget w;
        auto *a = new QPushButton(u"a"_qs, &w);
        auto *b = new QPushButton(u"b"_qs, &w);
        auto *c = new QLineEdit(&w);
        a->setObjectName(u"A"_qs);
        b->setObjectName(u"B"_qs);
        c->setObjectName(u"C"_qs);
        a->setGeometry(10, 10, 100, 30);
        b->setGeometry(60, 20, 100, 30);
        c->setGeometry(1300, 700, 100, 30);
        w.show();
        const QStringList problems = fitProblems(&w);
        QCOMPARE(problems, (QStringList{u"C off the screen at 1300,700 100x30"_qs, u"A overlaps B"_qs}));
    }

    void everyCataloguePanelFits_data() { test::addEngineRows(); }
    void everyCataloguePanelFits()
    {
        DbFixture fx(test::engineFromData());
        Session::instance().signIn(u"1"_qs, u"F"_qs, u"N"_qs, u"fn"_qs, u"1"_qs);
        test::insertItem(u"ASPIRIN"_qs);
        test::insertItem(u"ASPIRIN FORTE"_qs);
        TForm2 w;
        w.openFromMain();
        showActive(&w);
        CHECK_FIT(&w, "browse");

        QTest::keyClicks(child<QLineEdit>(&w, "Edit1"), u"asp"_qs);
        QCOMPARE(w.itemModel()->rowCount(), 2);
        CHECK_FIT(&w, "list");

        key(Qt::Key_F6);
        QVERIFY(w.editing());
        CHECK_FIT(&w, "edit mode");
        click(&w, "Button34");
        CHECK_FIT(&w, "edit mode with barcodes");
        key(Qt::Key_F9);
        QVERIFY(!w.editing());

        click(&w, "Button34");
        CHECK_FIT(&w, "barcode panel");
        click(&w, "Button35");

        key(Qt::Key_F4);
        QVERIFY(child<QWidget>(&w, "Panel2")->isVisible());
        CHECK_FIT(&w, "stock panel");
        key(Qt::Key_F9);
        QVERIFY(!child<QWidget>(&w, "Panel2")->isVisible());

        QTest::mouseDClick(child<QLineEdit>(&w, "DBEdit16Display"), Qt::LeftButton);
        QVERIFY(child<QWidget>(&w, "Panel10")->isVisible());
        CHECK_FIT(&w, "dose panel");
        click(&w, "Button61");
        CHECK_FIT(&w, "national list");
        click(&w, "Button72");
        CHECK_FIT(&w, "insurance filter");
        click(&w, "Button71");
        click(&w, "Button73");
        click(&w, "Button42");

        click(&w, "Button30");
        CHECK_FIT(&w, "producer list");
        auto *producers = child<QTableView>(&w, "DBGrid2");
        QTest::mouseClick(producers->viewport(), Qt::LeftButton);
        QTest::keyClick(producers, Qt::Key_Return);
        QVERIFY(!producers->isVisible());

        key(Qt::Key_F2);
        QVERIFY(child<QWidget>(&w, "Panel4")->isVisible());
        CHECK_FIT(&w, "stock reports");
        key(Qt::Key_F9);

        key(Qt::Key_F7);
        QVERIFY(child<QWidget>(&w, "Panel5")->isVisible());
        CHECK_FIT(&w, "movement card");
        key(Qt::Key_F9);

        click(&w, "Button31");
        QVERIFY(child<QWidget>(&w, "Panel8")->isVisible());
        CHECK_FIT(&w, "order planning");
        // The stock panels lie over the list; closing the last brings it back.
        QVERIFY(!child<QWidget>(&w, "DBGrid1")->isVisible());
        click(&w, "Button33");
        QVERIFY(child<QWidget>(&w, "DBGrid1")->isVisible());

        // A larger screen goes to the list.
        w.resize(1366, 740);
        QCoreApplication::processEvents();
        const int small = child<QWidget>(&w, "DBGrid1")->height();
        w.resize(1920, 1040);
        QCoreApplication::processEvents();
        QCOMPARE(w.size(), QSize(1920, 1040));
        QVERIFY(child<QWidget>(&w, "DBGrid1")->height() > small + 200);
    }

    void gridShowsPersianTitles()
    {
        DbFixture fx;
        test::insertItem(u"ASPIRIN"_qs);
        TForm2 w;
        w.openFromMain();
        showActive(&w);
        QTest::keyClicks(child<QLineEdit>(&w, "Edit1"), u"a"_qs);
        auto *grid = child<QTableView>(&w, "DBGrid1");
        QHeaderView *header = grid->horizontalHeader();
        QStringList titles;
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            if (!grid->isColumnHidden(logical))
                titles << w.itemModel()->headerData(logical, Qt::Horizontal).toString();
        }
        QCOMPARE(titles.size(), 40);
        QCOMPARE(titles.first(), u"کدکامپيوتر"_qs);
        QCOMPARE(titles.at(3), u"کد کنترل"_qs);
        QCOMPARE(titles.at(5), u"نام ژنريک کالا"_qs);
        QCOMPARE(titles.last(), u"گروه کالا"_qs);
        for (const QString &title : titles) {
            QVERIFY2(!title.isEmpty(), "an untitled column");
            QVERIFY2(!title.contains(QRegularExpression(u"[A-Za-z]"_qs)), qPrintable(title));
        }
        for (QLabel *label : w.findChildren<QLabel *>())
            if (label->isVisibleTo(&w))
                QVERIFY2(!label->text().contains(QRegularExpression(u"[A-Za-z]{2,}"_qs)), qPrintable(label->text()));
        QVERIFY(!w.windowTitle().contains(QRegularExpression(u"[A-Za-z]"_qs)));
    }

    // An item saved with its in-use box empty is not offered by the document windows; the
    // question before the save says so, and an item in use is saved without that note.
    void newItemWithoutUseIsExplained()
    {
        DbFixture fx;
        TForm2 w;
        w.openFromMain();
        showActive(&w);
        auto *name = child<QLineEdit>(&w, "Edit1");
        QTest::keyClicks(name, u"CODEINE"_qs);
        auto *group = child<QComboBox>(&w, "ComboBox1");
        auto *condition = child<QComboBox>(&w, "ComboBox2");
        group->setFocus();
        QTest::keyClick(group, Qt::Key_Down);
        condition->setFocus();
        QTest::keyClick(condition, Qt::Key_Down);
        QVERIFY(!group->currentText().isEmpty());
        name->setFocus();
        key(Qt::Key_F1);
        QCOMPARE(told.size(), 2); // the question, then what was saved
        QVERIFY(told.first().contains(catalogue::usableMissingNote()));
        QVERIFY(told.last().endsWith(u"ثبت شد."_qs));
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"D\""_qs).toInt(), 1);

        told.clear();
        QTest::keyClicks(child<QLineEdit>(&w, "Edit1"), u"MORPHINE"_qs);
        group->setFocus();
        QTest::keyClick(group, Qt::Key_Down);
        condition->setFocus();
        QTest::keyClick(condition, Qt::Key_Down);
        auto *usable = child<QComboBox>(&w, "ComboBox3");
        usable->setFocus();
        QTest::keyClick(usable, Qt::Key_Down);
        key(Qt::Key_F1);
        QCOMPARE(told.size(), 2);
        QVERIFY(!told.first().contains(catalogue::usableMissingNote()));
        QCOMPARE(db::scalar(u"SELECT \"USABLE\" FROM \"D\" WHERE \"NAME1\" = 'MORPHINE'"_qs).toString(), usable->itemText(0));
    }

    void stockWindowsFit_data() { test::addEngineRows(); }
    void stockWindowsFit()
    {
        DbFixture fx(test::engineFromData());
        Session::instance().signIn(u"1"_qs, u"F"_qs, u"N"_qs, u"fn"_qs, u"1"_qs);
        test::insertItem(u"ASPIRIN"_qs, u"TAB"_qs, u"1"_qs, 100);
        TForm126 control;
        control.openFromMain();
        showActive(&control);
        CHECK_FIT(&control, "control");
        for (const char *button : {"Button1", "Button2", "Button4"}) {
            click(&control, button);
            const QStringList problems = fitProblems(&control);
            QVERIFY2(problems.isEmpty(), qPrintable(QLatin1String(button) + u": "_qs + problems.join(u"; "_qs)));
        }
        control.hide();

        TForm124 services;
        services.openList();
        showActive(&services);
        CHECK_FIT(&services, "health services");
        services.hide();

        TForm91 prices;
        QWidget caller;
        prices.openFor(&caller);
        showActive(&prices);
        CHECK_FIT(&prices, "price list");
        prices.close();
    }

private:
    QStringList told;
    bool answer = true;
};

TARVAN_TEST(CatalogueScreenWindowTest)

#undef CHECK_FIT

} // namespace catalogue_screen_window_test
} // namespace

#include "catalogue_screen_window_test.moc"
