// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "purchasing/document_tables.h"
#include "purchasing/windows/purchase_window.h"
#include "purchasing/windows/return_window.h"
#include "purchasing_fixture.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_registry.h"
#include "window_steps.h"

#include <QPushButton>
#include <QTableView>

using namespace tarvan;
using namespace tarvan::test::steps;
using tarvan::test::DbFixture;
using tarvan::purchasing::Family;

namespace {

void header(bool purchase, qint64 shomar, const QVariant &jamtot, const QString &date, const QString &time)
{
    QString date8 = date;
    date8.remove(QLatin1Char('/'));
    if (purchase)
        db::exec(QStringLiteral("INSERT INTO \"FA2\" (\"NUMFA\", \"SHOMAR\", \"JAMTOT\", \"TARIKH\", \"TARIK1\", \"SAAT\", "
                                "\"NUMEOP\", \"NUMEFR\", \"NUMFAM\") VALUES (?, ?, ?, ?, ?, ?, 'Reza', 'Alborz', 'R')"),
                 {shomar, shomar, jamtot, date, date8, time});
    else
        db::exec(QStringLiteral("INSERT INTO \"BA2\" (\"SHOMAR\", \"JAMTOT\", \"TARIKH\", \"TARIK1\", \"SAAT\", "
                                "\"NUMEOP\", \"NUMEFR\", \"NUMFAM\") VALUES (?, ?, ?, ?, ?, 'Reza', 'Alborz', 'R')"),
                 {shomar, jamtot, date, date8, time});
}

QPushButton *button(QWidget *w, const char *name)
{
    return w->findChild<QPushButton *>(QString::fromLatin1(name));
}

} // namespace

class SearchWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("u"),
                                   QStringLiteral("1"));
        Messages::setHandler([](const Messages::Request &) { return true; });
    }

    void searchMode_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::newRow("purchase") << true;
        QTest::newRow("return") << false;
    }
    // F5 drops the rows being typed, lists the saved documents with the newest selected,
    // filters them as the boxes change, sums them; F9 goes back to a new document.
    void searchMode()
    {
        QFETCH(bool, purchase);
        DbFixture fixture;
        test::insertLookupItems();
        header(purchase, 7, 12, QStringLiteral("1402/05/01"), QStringLiteral("09:00:00"));
        header(purchase, 8, 120, QStringLiteral("1402/05/31"), QStringLiteral("10:00:00"));
        header(purchase, 9, QVariant(), QStringLiteral("1403/01/01"), QStringLiteral("08:00:00"));
        std::unique_ptr<DocumentWindow> w(purchase ? static_cast<DocumentWindow *>(new TForm5)
                                                   : static_cast<DocumentWindow *>(new TForm19));
        startDocument(w.get(), purchase);
        typeRow(w.get(), "cou", "1", "900");
        const Family family = purchase ? Family::Purchase : Family::Return;
        QCOMPARE(purchasing::workingRowCount(family, Session::instance().operatorKey()), 1);

        key(w.get(), Qt::Key_F5);
        QCOMPARE(purchasing::workingRowCount(family, Session::instance().operatorKey()), 0);
        QVERIFY(w->findChild<QWidget *>(QStringLiteral("Panel8"))->isVisible());
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit15"));
        auto *list = w->findChild<QTableView *>(QStringLiteral("DBGrid3"));
        QCOMPARE(list->model()->rowCount(), 3);
        QCOMPARE(list->currentIndex().row(), 2); // the newest
        QVERIFY(button(w.get(), "Button13")->isEnabled());

        // The sum of the opening list: the header without a grand total adds nothing; the
        // list is walked to its last row.
        list->setCurrentIndex(list->model()->index(0, list->currentIndex().column()));
        QTest::mouseClick(button(w.get(), "Button27"), Qt::LeftButton);
        QCOMPARE(box(w.get(), "Edit56")->text(), QStringLiteral("132"));
        QCOMPARE(box(w.get(), "Edit51")->text(), QStringLiteral("3"));
        QCOMPARE(list->currentIndex().row(), 2);
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit56"));

        QTest::mouseClick(box(w.get(), "MaskEdit8"), Qt::LeftButton);
        QVERIFY(box(w.get(), "Edit56")->text().isEmpty()); // left, the sum is emptied
        type(w.get(), QStringLiteral("1402"));
        QCOMPARE(list->model()->rowCount(), 2);
        QCOMPARE(box(w.get(), "Edit51")->text(), QStringLiteral("2"));
        key(w.get(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit24"));
        type(w.get(), QStringLiteral("12"));
        QCOMPARE(list->model()->rowCount(), 2); // 12 and 120
        key(w.get(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), purchase ? box(w.get(), "Edit23") : box(w.get(), "MaskEdit37"));
        QTest::mouseClick(box(w.get(), "Edit23"), Qt::LeftButton);
        type(w.get(), QStringLiteral("9"));
        QCOMPARE(list->model()->rowCount(), 0);
        QVERIFY(!button(w.get(), "Button13")->isEnabled());
        QVERIFY(!button(w.get(), "Button11")->isEnabled());
        QTest::mouseClick(button(w.get(), "Button27"), Qt::LeftButton);
        QCOMPARE(box(w.get(), "Edit56")->text(), QStringLiteral("0"));
        QCOMPARE(box(w.get(), "Edit51")->text(), QStringLiteral("0"));

        key(w.get(), Qt::Key_F9);
        QVERIFY(w->findChild<QWidget *>(QStringLiteral("Panel8"))->isHidden());
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit10"));
        QVERIFY(w->isVisible());
        QCOMPARE(list->model()->rowCount(), 0);
    }
};

TARVAN_TEST(SearchWindowTest)
#include "search_window_test.moc"
