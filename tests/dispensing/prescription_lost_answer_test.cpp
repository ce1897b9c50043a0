// SPDX-License-Identifier: GPL-3.0-or-later
// A prescription whose COMMIT reached the server but whose answer was lost with the
// server's restart: the window says it was saved with its number and clears its working
// lines as after any save, and F1 again saves nothing and moves no stock.
#include "data_fixture.h"
#include "dispensing_steps.h"
#include "db/database.h"
#include "db/stock_document_posting.h"
#include "db_fixture.h"
#include "dispensing/windows/dispensing_window.h"
#include "held_commit_server.h"
#include "insurers/coverage_decision.h"
#include "screen_driver.h"
#include "shell/messages.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace prescription_lost_answer_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using tarvan::test::DbFixture;

const QString Operator = QStringLiteral("SMITH JOHN");

QString plan() { return coverage_texts::ArmedForcesPlans.at(0); }

QString pharmacy(qint64 item)
{
    return db::StockDocumentPosting().counters(item).value(QStringLiteral("SUPDRU")).toDisplayString();
}

qint64 rows(const char *table)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QLatin1String(table))).toLongLong();
}

class PrescriptionLostAnswerTest : public QObject
{
    Q_OBJECT

    void set(QWidget *w, const char *name, const QString &value)
    {
        if (auto *c = w->findChild<QComboBox *>(QLatin1String(name)))
            c->setEditText(value);
        else if (auto *box = w->findChild<QLineEdit *>(QLatin1String(name)))
            box->setText(value);
        else
            QFAIL(name);
    }

private slots:
    void savedPrescriptionIsToldAndNotSavedAgain()
    {
        test::HeldCommitServer server;
        QVERIFY2(server.failure().isEmpty(), qPrintable(server.failure()));
        DbFixture fixture(test::Engine::PostgreSQL);
        QStringList told;
        Messages::setHandler([&told](const Messages::Request &r) {
            told << r.text;
            return true;
        });
        auto window = std::make_unique<TForm29>();
        TForm29 *w = window.get();
        QVERIFY(test::showNewPrescription(w));
        const qint64 item = test::stockedItem(QStringLiteral("A"), {.pharmacy = 10});
        for (int radef : {1, 2})
            db::exec(QStringLiteral("INSERT INTO \"C\" (\"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE\", \"SALTOT\", "
                                    "\"ARTICL\", \"NOEFRO\", \"OPRATO\") VALUES (?, ?, 'ITEM', 2, 1000, 2000, '-', ?, ?)"),
                     {radef, item, plan(), Operator});

        // The header as the header and totals parts leave it.
        const std::pair<const char *, QString> header[] = {
            {"Edit8", Operator},           {"Edit12", QStringLiteral("1403/12/05")},
            {"Edit11", QStringLiteral("09:30:05")}, {"Edit146", QStringLiteral("14031205")},
            {"Edit47", plan()},            {"Edit9", QStringLiteral("ALI")},
            {"Edit54", QStringLiteral("REZAEI")},   {"MaskEdit18", QStringLiteral("0012345679")},
            {"MaskEdit20", QStringLiteral("12345")}, {"MaskEdit33", QStringLiteral("14031204")},
            {"MaskEdit22", QStringLiteral("1403/12/04")}, {"MaskEdit13", QStringLiteral("45000")},
            {"Edit68", QStringLiteral("4000")}};
        for (const auto &[name, value] : header)
            set(w, name, value);
        // The save button, as the line entry leaves it, and the keys on the lines' grid.
        w->showSaveButtonOfMode();
        w->findChild<QWidget *>(QStringLiteral("DBGrid2"))->setFocus();

        server.holdNextCommit();
        QVERIFY(test::pressKey(Qt::Key_F1));
        test::settle();
        QVERIFY2(server.heldCommits() == 1, qPrintable(told.join(QLatin1Char('\n'))));
        const qint64 number = db::scalar(QStringLiteral("SELECT \"NUMFA\" FROM \"C2\"")).toLongLong();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith(QStringLiteral(u"ارتباط با بانک اطلاعاتي در لحظه ثبت قطع شد"))
                     && told.first().endsWith(QStringLiteral(u"نسخه شماره %1 ثبت شد.").arg(number)),
                 qPrintable(told.first()));
        QCOMPARE(rows("C2"), 1LL);
        QCOMPARE(rows("C22"), 2LL);
        QCOMPARE(pharmacy(item), QStringLiteral("6"));
        // The saved state: the number shown, the working lines gone, the save button hidden.
        QCOMPARE(w->findChild<QLineEdit *>(QStringLiteral("Edit18"))->text(), QString::number(number));
        QCOMPARE(rows("C"), 0LL);
        QVERIFY(w->findChild<QWidget *>(QStringLiteral("Button3"))->isHidden());

        told.clear();
        QVERIFY(test::pressKey(Qt::Key_F1));
        test::settle();
        QCOMPARE(rows("C2"), 1LL);
        QCOMPARE(pharmacy(item), QStringLiteral("6"));
        test::deleteWindowParts(w);
        window.reset();
        Messages::setHandler([](const Messages::Request &) { return true; });
    }
};

TARVAN_TEST(PrescriptionLostAnswerTest)

} // namespace prescription_lost_answer_test
} // namespace

#include "prescription_lost_answer_test.moc"
