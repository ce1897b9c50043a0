// SPDX-License-Identifier: GPL-3.0-or-later
// The coverage exceptions page inside the dispensing window, reached from the browser and
// driven by keys and clicks.
#include "db/database.h"
#include "db_fixture.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/dispensing_window.h"
#include "geometry_check.h"
#include "insurers/access_codes.h"
#include "insurers/coverage_exceptions.h"
#include "insurers/plan_names.h"
#include "dispensing/windows/claims/coverage_exceptions_page.h"
#include "insurers/windows/duplicate_coverage_dialog.h"
#include "screen_driver.h"
#include "shell/messages.h"
#include "test_helpers.h"
#include "dispensing_steps.h"
#include "test_registry.h"
#include "window_steps.h"
#include "dispensing/windows/browser/ui_browser_page.h"
#include "dispensing/windows/claims/ui_coverage_exceptions_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "ui_continue_message.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QSqlQuery>
#include <QTest>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace coverage_pages_test {

using namespace tarvan;
using namespace tarvan::insurers;
using tarvan::test::DbFixture;
using tarvan::test::clickAt;
using tarvan::test::settle;
using tarvan::test::typeText;

// A 1366x768 screen less its task bar.
const QRect Laptop(0, 0, 1366, 740);
const QString Government = plan_names::ServicesGovernment;
const QString OtherGroups = plan_names::ServicesOtherGroups;

struct Stored {
    QString kind;
    QVariant price;
    QString condition;
    QString share;
};

QList<Stored> stored(qint64 item, const QString &plan)
{
    QList<Stored> out;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"KHAREJ\", \"SALE1\", \"TAKHAS\", \"PRODUC\" FROM \"CKHARG\" "
                                          "WHERE \"COD1\" = ? AND \"NUMEBE\" = ?"),
                           {item, plan});
    while (q.next())
        out << Stored{q.value(0).toString(), q.value(1), q.value(2).toString(), q.value(3).toString()};
    return out;
}

int rows()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"CKHARG\"")).toInt();
}

class CoveragePagesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<TForm29> m_window;
    QStringList m_told;
    QList<bool> m_answers;
    qint64 m_alfa = 0;
    qint64 m_beta = 0;

    tarvan::dispensing::DispensingPages *win() { return m_window->pages(); }
    CoverageExceptionsPage *page() { return win()->Panel49; }
    Ui::CoverageExceptionsPage *ui() { return page()->ui(); }

    void press(Qt::Key key)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, key);
        settle(0);
    }
    // Clicks the control and checks that the click reached it. On a screen smaller than the
    // laptop's (the plain offscreen platform) the click goes to the control itself.
    void click(QWidget *w)
    {
        const QRect place(w->mapToGlobal(QPoint(0, 0)), w->size());
        if (!QApplication::primaryScreen()->geometry().contains(place)) {
            QTest::mouseClick(w, Qt::LeftButton);
            settle(0);
            return;
        }
        QWidget *took = clickAt(w);
        QVERIFY2(took == w || (took && w->isAncestorOf(took)),
                 qPrintable(w->objectName() + QStringLiteral(" covered by ") + (took ? test::controlPath(took) : QString())));
    }
    // Types into the box after clicking it, replacing what it held.
    void typeInto(QLineEdit *box, const QString &text)
    {
        click(box);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        typeText(text);
    }
    // The browser, then its "خارج از تعهدوتعهدات".
    void openPage()
    {
        press(Qt::Key_F4);
        QVERIFY(win()->Panel8->isVisible());
        click(win()->Panel8->ui()->Button50);
        QVERIFY(page()->isVisible());
        QVERIFY(!win()->Panel8->isVisible());
    }
    // Picks the insurer in the picker the button opens by moving down `down` rows and Enter.
    void pickInsurer(QPushButton *button, QTableView *picker, int down)
    {
        click(button);
        QVERIFY(picker->isVisible());
        QCOMPARE(QApplication::focusWidget(), picker);
        QCOMPARE(picker->currentIndex().row(), 0);
        for (int i = 0; i < down; ++i)
            press(Qt::Key_Down);
        press(Qt::Key_Return);
        QVERIFY(!picker->isVisible());
    }
    int listed(QTableView *grid) { return grid->model()->rowCount(); }
    // What a person would see wrong on the laptop screen, and a layout that needs more room.
    QStringList misfits()
    {
        settle();
        QStringList found = test::geometryOffences(m_window.get(), Laptop);
        const QSize need = m_window->minimumSizeHint();
        if (need.width() > Laptop.width() - 8 || need.height() > Laptop.height() - 36)
            found << QStringLiteral("needs %1x%2").arg(need.width()).arg(need.height());
        return found;
    }
    qint64 currentItemOf(QTableView *grid)
    {
        const QModelIndex i = grid->currentIndex();
        const int column = grid == ui()->DBGrid14 ? 7 : 0;
        return grid->model()->index(i.row(), column).data().toLongLong();
    }

private slots:
    void init()
    {
        m_told.clear();
        m_answers.clear();
        Messages::setHandler([this](const Messages::Request &r) {
            m_told << r.text;
            return m_answers.isEmpty() ? true : m_answers.takeFirst();
        });
        m_db = std::make_unique<DbFixture>();
        const QList<std::pair<QString, int>> plans{{QStringLiteral("FIXED"), 4}, {Government, 5}, {OtherGroups, 6}};
        for (const auto &[name, code] : plans)
            db::exec(QStringLiteral("INSERT INTO \"CNOEFR\" (\"NOF\", \"CODAKH\", \"S\", \"S1\") VALUES (?, ?, 70, 30)"),
                     {name, code});
        m_alfa = test::insertItem(QStringLiteral("ALFA"));
        m_beta = test::insertItem(QStringLiteral("BETA"), QStringLiteral("CAP"));
        db::exec(QStringLiteral("UPDATE \"D\" SET \"COD2\" = '' WHERE \"COD1\" = ?"), {m_beta});
        // The window as the opener leaves it on a laptop screen.
        m_window = std::make_unique<TForm29>();
        m_window->fitToScreen(Laptop, Laptop.width());
        QVERIFY(test::showActive(m_window.get()));
        test::placeOnWorkArea(m_window.get(), Laptop);
        settle();
    }

    void cleanup()
    {
        Form81()->hide();
        m_window.reset();
        m_db.reset();
        Messages::setHandler({});
    }

    // F1 registers the chosen item as out of coverage for the chosen insurer; a second time
    // shows the refusal; the group with its first and third boxes registers a commitment
    // for those two insurers only; F9 walks back to the browser.
    void registration()
    {
        openPage();
        const QStringList front = misfits();
        QVERIFY2(front.isEmpty(), qPrintable(front.join(u'\n')));
        press(Qt::Key_F1);
        QVERIFY(ui()->Panel47->isVisible());
        QVERIFY(!ui()->PageFront->isVisible());
        QCOMPARE(QApplication::focusWidget(), ui()->Edit225);
        QCOMPARE(listed(ui()->DBGrid14), 2);
        const QStringList offences = misfits();
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(u'\n')));
        test::saveScreenshot(QStringLiteral("coverage-registration"));

        // The search follows each typed letter; Enter walks on to the form box.
        typeText(QStringLiteral("bet"));
        QCOMPARE(listed(ui()->DBGrid14), 1);
        QCOMPARE(currentItemOf(ui()->DBGrid14), m_beta);
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ui()->Edit226);
        // No insurer chosen and no group box ticked: nothing is registered.
        press(Qt::Key_F1);
        QCOMPARE(rows(), 0);
        QVERIFY(m_told.isEmpty());

        pickInsurer(ui()->Button65, ui()->DBGrid19, 0);
        QCOMPARE(ui()->Edit232->text(), Government);
        QCOMPARE(QApplication::focusWidget(), ui()->Edit225);
        press(Qt::Key_F1);
        QList<Stored> got = stored(m_beta, Government);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].kind, OutOfCoverageKind);
        QVERIFY(got[0].price.isNull());
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"COD2\" FROM \"CKHARG\"")).toString(), QStringLiteral("-"));
        QVERIFY(ui()->Edit225->text().isEmpty());
        QCOMPARE(listed(ui()->DBGrid14), 2);

        // The same item again: the message, and nothing added until "ادامه".
        typeInto(ui()->Edit225, QStringLiteral("BE"));
        press(Qt::Key_F1);
        QVERIFY(Form81()->isVisible());
        QVERIFY(!m_window->isEnabled());
        QCOMPARE(rows(), 1);
        click(Form81()->ui()->Button1);
        QVERIFY(m_window->isEnabled());

        // The group: first and third boxes, a refused price first.
        click(ui()->CheckBox25);
        QVERIFY(ui()->Panel64->isVisible());
        click(ui()->CheckBox26);
        click(ui()->CheckBox28);
        typeInto(ui()->Edit225, QStringLiteral("ALF"));
        QCOMPARE(currentItemOf(ui()->DBGrid14), m_alfa);
        typeInto(ui()->Edit259, QStringLiteral("12a"));
        click(ui()->Button74);
        QCOMPARE(m_told.value(m_told.size() - 1), CommitmentPriceRefused);
        QCOMPARE(rows(), 1);
        typeInto(ui()->Edit259, QStringLiteral("12000"));
        click(ui()->ComboBox16);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        const QString condition = ui()->ComboBox16->currentText();
        QVERIFY(plan_names::CommitmentConditions.contains(condition));
        click(ui()->Button74);
        for (const QString &plan : {Government, OtherGroups}) {
            got = stored(m_alfa, plan);
            QCOMPARE(got.size(), 1);
            QCOMPARE(got[0].kind, CommitmentKind);
            QCOMPARE(got[0].price.toLongLong(), 12000);
            QCOMPARE(got[0].condition, condition);
        }
        QCOMPARE(rows(), 3);
        QVERIFY(ui()->Edit259->text().isEmpty());
        QCOMPARE(ui()->ComboBox16->currentIndex(), -1);

        // F9 leaves the sub-page and the group panel, F9 again the page.
        press(Qt::Key_F9);
        QVERIFY(!ui()->Panel47->isVisible());
        QVERIFY(!ui()->Panel64->isVisible());
        QCOMPARE(QApplication::focusWidget(), ui()->Button63);
        press(Qt::Key_F9);
        QVERIFY(!page()->isVisible());
        QVERIFY(win()->Panel8->isVisible());
        QCOMPARE(QApplication::focusWidget(), win()->Panel8->ui()->Button10);
    }

    // F8 reviews an insurer's list: kinds, colours, the find box and its code, edits and
    // deletes for one insurer and for the group, and the whole-list delete after "yes".
    void review()
    {
        test::NoGuessWaits noWaits;
        registerException(m_alfa, Government, ExceptionKind::Commitment, {500, QStringLiteral("-"), {}});
        registerException(m_beta, Government, ExceptionKind::OutOfCoverage, {});
        registerException(m_alfa, OtherGroups, ExceptionKind::Commitment, {500, QStringLiteral("-"), {}});
        openPage();
        press(Qt::Key_F8);
        QVERIFY(ui()->Panel48->isVisible());
        pickInsurer(ui()->Button67, ui()->DBGrid21, 0);
        QCOMPARE(ui()->Edit233->text(), Government);
        QTableView *grid = ui()->DBGrid20;
        QCOMPARE(listed(grid), 2);
        QCOMPARE(grid->model()->index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(170, 0, 0));
        QVERIFY(!grid->model()->index(0, 0).data(Qt::ForegroundRole).isValid());
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral(u"کدکامپيوتر"));
        QVERIFY(grid->isColumnHidden(CoverageExceptionList::shownColumns()));
        const QStringList offences = misfits();
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(u'\n')));
        test::saveScreenshot(QStringLiteral("coverage-review"));

        click(ui()->Button75);
        QCOMPARE(listed(grid), 1);
        QCOMPARE(currentItemOf(grid), m_beta);
        click(ui()->Button76);
        QCOMPARE(listed(grid), 1);
        QCOMPARE(currentItemOf(grid), m_alfa);
        click(ui()->Button85);
        QCOMPARE(listed(grid), 1);

        // The find box: an exact code moves, an unknown one leaves the row; the code shows
        // the whole-list delete after Enter only, and the next change hides it.
        pickInsurer(ui()->Button67, ui()->DBGrid21, 0);
        QCOMPARE(currentItemOf(grid), m_alfa);
        typeInto(ui()->Edit384, QString::number(m_beta));
        press(Qt::Key_Return);
        QCOMPARE(currentItemOf(grid), m_beta);
        typeInto(ui()->Edit384, QStringLiteral("99999"));
        press(Qt::Key_Return);
        QCOMPARE(currentItemOf(grid), m_beta);
        typeInto(ui()->Edit384, QStringLiteral("8697"));
        QVERIFY(!ui()->Button158->isVisible());
        press(Qt::Key_Return);
        QVERIFY(ui()->Button158->isVisible());
        typeText(QStringLiteral("1"));
        QVERIFY(!ui()->Button158->isVisible());

        // One insurer: a share that is not a number is refused, then the price is changed.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
        QCOMPARE(currentItemOf(grid), m_alfa);
        typeInto(ui()->DBEdit282, QStringLiteral("abc"));
        click(ui()->Edit384);
        QCOMPARE(m_told.value(m_told.size() - 1), CommitmentShareRefused);
        QCOMPARE(stored(m_alfa, Government)[0].share, QString());
        QCOMPARE(ui()->DBEdit282->text(), QString());
        typeInto(ui()->DBEdit72, QStringLiteral("750"));
        click(ui()->Edit384);
        QCOMPARE(stored(m_alfa, Government)[0].price.toLongLong(), 750);
        QCOMPARE(stored(m_alfa, OtherGroups)[0].price.toLongLong(), 500);

        // The group: the third box only; the edit and the delete reach that insurer alone.
        click(ui()->CheckBox31);
        click(ui()->CheckBox28);
        QVERIFY(ui()->Panel64->isVisible());
        typeInto(ui()->DBEdit282, QStringLiteral("x"));
        click(ui()->Edit384);
        QCOMPARE(m_told.last(), CommitmentShareRefused);
        QCOMPARE(stored(m_alfa, OtherGroups)[0].share, QString());
        typeInto(ui()->DBEdit282, QStringLiteral("60"));
        click(ui()->Edit384);
        QCOMPARE(stored(m_alfa, OtherGroups)[0].share, QStringLiteral("60"));
        QCOMPARE(stored(m_alfa, Government)[0].share, QString());
        QCOMPARE(ui()->Edit233->text(), OtherGroups);
        click(ui()->Button68);
        QCOMPARE(stored(m_alfa, OtherGroups).size(), 0);
        QCOMPARE(stored(m_alfa, Government).size(), 1);

        // The whole list of the chosen insurer, after "yes" only.
        click(ui()->CheckBox31);
        pickInsurer(ui()->Button67, ui()->DBGrid21, 0);
        typeInto(ui()->Edit384, QStringLiteral("8697"));
        press(Qt::Key_Return);
        m_answers = {false};
        click(ui()->Button158);
        QCOMPARE(rows(), 2);
        m_answers = {true};
        click(ui()->Button158);
        QCOMPARE(rows(), 0);
        QVERIFY(ui()->Edit384->text().isEmpty());
        QVERIFY(!ui()->Button158->isVisible());
        QCOMPARE(listed(grid), 0);

        press(Qt::Key_F9);
        QVERIFY(!ui()->Panel48->isVisible());
        QVERIFY(page()->isVisible());
    }
};

TARVAN_TEST(CoveragePagesTest)

} // namespace coverage_pages_test
} // namespace

#include "coverage_pages_test.moc"
