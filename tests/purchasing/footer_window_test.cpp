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

#include <QPlainTextEdit>
#include <QPushButton>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace footer_window_test {

using namespace tarvan;
using namespace tarvan::test::steps;
using tarvan::test::DbFixture;
using tarvan::purchasing::Family;

// The footer's remarks box.
QPlainTextEdit *remarks(const DocumentWindow &w)
{
    return w.panels().footer->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
}

std::unique_ptr<DocumentWindow> window(bool purchase)
{
    return std::unique_ptr<DocumentWindow>(purchase ? static_cast<DocumentWindow *>(new TForm5)
                                                    : static_cast<DocumentWindow *>(new TForm19));
}

// Clicks into a footer box (they take no Tab), types and presses Enter.
void fill(DocumentWindow *w, const QString &name, const QString &text)
{
    QLineEdit *b = box(w, qPrintable(name));
    QTest::mouseClick(b, Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), b);
    b->selectAll();
    type(w, text);
    key(w, Qt::Key_Return);
}

class FooterWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("u"),
                                   QStringLiteral("1"));
    }

    // Steps "box=text" typed one after the other into the footer of a document whose goods
    // total is one row of quantity 1 at `unit`.
    void footerBoxes_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("duties");
        QTest::addColumn<QString>("grand");
        QTest::addColumn<bool>("told");
        QTest::newRow("discount, duties, services") << true << "900" << "MaskEdit7=50;MaskEdit6=20;MaskEdit5=10"
                                                    << "50" << "20" << "880" << false;
        QTest::newRow("5 % of 975 rounds up") << true << "975" << "MaskEdit13=5;MaskEdit7=" << "49" << "" << "926"
                                              << false;
        QTest::newRow("10 % of 1005: half to even") << false << "1005" << "MaskEdit1=10;MaskEdit7=" << "100" << ""
                                                    << "905" << false;
        QTest::newRow("discount equal to the goods") << true << "900" << "MaskEdit6=20;MaskEdit7=900" << "900"
                                                     << "20" << "20" << false;
        QTest::newRow("one rial more emptied") << false << "900" << "MaskEdit7=901" << "" << "" << "900" << false;
        QTest::newRow("150 % refused with the discount") << true << "900" << "MaskEdit13=150;MaskEdit7=" << ""
                                                         << "" << "900" << false;
        QTest::newRow("0 duties shown empty") << true << "900" << "MaskEdit6=0" << "" << "" << "900" << false;
        QTest::newRow("blank between digits") << true << "900" << "MaskEdit6=1 0" << "" << "1 0" << "900" << true;
        QTest::newRow("ten digits emptied") << true << "900" << "MaskEdit5=1234567890;MaskEdit6=5" << "" << "5"
                                            << "905" << false;
    }
    void footerBoxes()
    {
        QFETCH(bool, purchase);
        QFETCH(QString, unit);
        QFETCH(QString, steps);
        QFETCH(QString, discount);
        QFETCH(QString, duties);
        QFETCH(QString, grand);
        QFETCH(bool, told);
        DbFixture fixture;
        test::insertLookupItems();
        QStringList messages;
        Messages::setHandler([&messages](const Messages::Request &r) {
            messages << r.text;
            return true;
        });
        auto w = window(purchase);
        startDocument(w.get(), purchase);
        typeRow(w.get(), "cou", "1", qPrintable(unit));
        QCOMPARE(box(w.get(), "DBEdit9")->text(), unit);
        QCOMPARE(box(w.get(), "Edit17")->text(), unit);
        for (const QString &step : steps.split(QLatin1Char(';'))) {
            const QStringList parts = step.split(QLatin1Char('='));
            fill(w.get(), parts.at(0), parts.at(1));
        }
        QCOMPARE(box(w.get(), "MaskEdit7")->text(), discount);
        QCOMPARE(box(w.get(), "MaskEdit6")->text(), duties);
        QCOMPARE(box(w.get(), "Edit17")->text(), grand);
        QCOMPARE(!messages.isEmpty(), told);
    }

    // A discount stays while rows are added; its percentage does not.
    void discountKeptWhenARowIsAdded()
    {
        DbFixture fixture;
        test::insertLookupItems();
        Messages::setHandler([](const Messages::Request &) { return true; });
        TForm5 w;
        startDocument(&w, true);
        typeRow(&w, "cou", "1", "900");
        fill(&w, QStringLiteral("MaskEdit13"), QStringLiteral("10"));
        QCOMPARE(QApplication::focusWidget(), box(&w, "MaskEdit7"));
        key(&w, Qt::Key_Return);
        QCOMPARE(box(&w, "MaskEdit7")->text(), QStringLiteral("90"));
        QCOMPARE(QApplication::focusWidget(), remarks(w));
        typeRow(&w, "bra", "2", "500");
        QCOMPARE(box(&w, "MaskEdit13")->text(), QString());
        QCOMPARE(box(&w, "MaskEdit7")->text(), QStringLiteral("90"));
        QCOMPARE(box(&w, "DBEdit9")->text(), QStringLiteral("1900"));
        QCOMPARE(box(&w, "Edit17")->text(), QStringLiteral("1810"));
    }

    // The footer goes into the header and the ledger row; Enter in the remarks reaches F1.
    void registeredWithTheFooter_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::newRow("purchase") << true;
        QTest::newRow("return") << false;
    }
    void registeredWithTheFooter()
    {
        QFETCH(bool, purchase);
        DbFixture fixture;
        test::insertLookupItems();
        Messages::setHandler([](const Messages::Request &) { return true; });
        auto w = window(purchase);
        startDocument(w.get(), purchase);
        typeRow(w.get(), "cou", "2", "450");
        fill(w.get(), QStringLiteral("MaskEdit7"), QStringLiteral("50"));
        fill(w.get(), QStringLiteral("MaskEdit5"), QStringLiteral("10"));
        QCOMPARE(QApplication::focusWidget(), remarks(*w));
        type(w.get(), QStringLiteral("late delivery"));
        key(w.get(), Qt::Key_Return);
        auto *register_ = w->findChild<QPushButton *>(QStringLiteral("Button3"));
        QCOMPARE(QApplication::focusWidget(), register_);
        QCOMPARE(remarks(*w)->toPlainText(), QStringLiteral("late delivery"));
        key(w.get(), Qt::Key_Return); // presses the focused register button

        const QString header = purchase ? QStringLiteral("\"FA2\"") : QStringLiteral("\"BA2\"");
        QSqlQuery saved = db::exec(
            QStringLiteral("SELECT \"JAMBAH\", \"TAKHFI\", \"AVAREZ\", \"KHDAMA\", \"JAMTOT\", \"TOZIHT\" FROM %1")
                .arg(header));
        QVERIFY(saved.next());
        QCOMPARE(saved.value(0).toLongLong(), qint64(900));
        QCOMPARE(saved.value(1).toLongLong(), qint64(50));
        QCOMPARE(saved.value(2).toLongLong(), qint64(0));
        QCOMPARE(saved.value(3).toLongLong(), qint64(10));
        QCOMPARE(saved.value(4).toLongLong(), qint64(860));
        QCOMPARE(saved.value(5).toString(), QStringLiteral("late delivery"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT %1 FROM \"HESAAB\"")
                                .arg(purchase ? QStringLiteral("\"BESTAN\"") : QStringLiteral("\"BEDHKR\"")))
                     .toLongLong(),
                 qint64(860));
        // Ready for the next document: the footer is empty.
        for (const char *name : {"DBEdit9", "MaskEdit7", "MaskEdit5", "Edit17"})
            QCOMPARE(box(w.get(), name)->text(), QString());
        QVERIFY(remarks(*w)->toPlainText().isEmpty());
    }
};

TARVAN_TEST(FooterWindowTest)

} // namespace footer_window_test
} // namespace

#include "footer_window_test.moc"
