// SPDX-License-Identifier: GPL-3.0-or-later
// A sheet deletion whose COMMIT reached the server but whose answer was lost with the
// server's restart: the browser says the sheet was deleted, with its number, and lists it
// no more; its stock came back once.
#include "db/database.h"
#include "db_fixture.h"
#include "held_commit_server.h"
#include "hospital/name_lists.h"
#include "hospital/windows/hospital_window.h"
#include "hospital/windows/sheet_messages.h"
#include "sheet_fixture.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_registry.h"
#include "window_driver.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace sheet_delete_lost_answer_test {

using namespace tarvan;
using namespace tarvan::test::sheets;

class SheetDeleteLostAnswerTest : public test::HospitalWindowDriver
{
    Q_OBJECT

private slots:
    void deletedSheetIsToldAndNotDeletedAgain()
    {
        test::HeldCommitServer server;
        QVERIFY2(server.failure().isEmpty(), qPrintable(server.failure()));
        m_db = std::make_unique<test::DbFixture>(test::Engine::PostgreSQL);
        test::recordMessages(m_told);
        test::fixNow(QDateTime(QDate(2025, 2, 28), QTime(10, 15, 0)));
        Session::instance().signIn(QStringLiteral("5"), QStringLiteral("Karimi"), QStringLiteral("Sara"),
                                   QStringLiteral("sara"), QStringLiteral("8"));
        windows::installOpeners();
        hospital::addName(hospital::NameList::Wards, Ward);
        const qint64 stay = openStay();
        const qint64 alpha = item(QStringLiteral("Alpha"), {{"DR2", 50}, {"DRTOTA", 50}, {"SUPPLY", 50}});
        QList<qint64> sheets;
        for (int i = 0; i < 2; ++i) {
            addSheetLine(line(alpha, "5", stay, QStringLiteral(u"داروخانه فرعي2")));
            SheetPostRequest r = request(stay);
            r.operatorKey = Me;
            r.date = Session::instance().persianDate();
            sheets << postHospitalSheet(r).number;
        }
        QCOMPARE(number(itemValue(alpha, "DR2")), QStringLiteral("40"));
        showHospitalWindow();

        press(Qt::Key_F5);
        QCOMPARE(listed(), 2);
        const qint64 deleted = sheets.at(1);
        clickRow(QString::number(deleted));
        press(Qt::Key_F3);
        QTRY_VERIFY(Form45()->isVisible());
        server.holdNextCommit();
        QVERIFY(test::clickAt(Form45()->findChild<QPushButton *>(QStringLiteral("BitBtn2"))));
        QTRY_COMPARE(server.heldCommits(), 1);
        test::settle();
        QCOMPARE(m_told.size(), 1);
        QVERIFY2(m_told.first().startsWith(QStringLiteral(u"ارتباط با بانک اطلاعاتي در لحظه ثبت قطع شد"))
                     && m_told.first().endsWith(QStringLiteral(u"فاکتور شماره %1 حذف شد.").arg(deleted)),
                 qPrintable(m_told.first()));
        QCOMPARE(count("ZAA2"), 1LL);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"AA2\" WHERE \"NUMFA\" = ?"), {deleted}).toLongLong(), 0LL);
        QCOMPARE(number(itemValue(alpha, "DR2")), QStringLiteral("45"));
        // The browser lists the other sheet only, as after any deletion: the deleted one is
        // not there to be deleted again.
        QCOMPARE(listed(), 1);
        QCOMPARE(control<QAbstractItemView>("DBGrid3")->model()->index(0, 0).data().toString(),
                 QString::number(sheets.at(0)));
        Form38()->hide();
        test::releaseNow();
        Messages::setHandler([](const Messages::Request &) { return true; });
    }
};

TARVAN_TEST(SheetDeleteLostAnswerTest)

} // namespace sheet_delete_lost_answer_test
} // namespace

#include "sheet_delete_lost_answer_test.moc"
