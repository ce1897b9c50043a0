// SPDX-License-Identifier: GPL-3.0-or-later
// Every window runs a step of its logic the one way: a database failure is told once, in
// Persian (in the window's own words where it gives a teller), the step reports that it did
// not finish, and any other failure goes on up untold.
#include "db/database.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "test_registry.h"

#include <QTest>
#include <functional>
#include <stdexcept>

namespace {
namespace telling_errors_test {

using namespace tarvan;

struct Told
{
    QString text;
    Messages::Icon icon = Messages::Icon::None;
};

// What the user was told while `run` ran.
QList<Told> toldWhile(const std::function<void()> &run)
{
    QList<Told> told;
    Messages::setHandler([&told](const Messages::Request &r) {
        told.append({r.text, r.icon});
        return true;
    });
    run();
    Messages::setHandler([](const Messages::Request &) { return true; });
    return told;
}

const db::DbError &failure()
{
    static const db::DbError e(QStringLiteral("disk I/O error"), QStringLiteral(u"بانک اطلاعاتي پاسخ نداد."));
    return e;
}

void cashTeller(const db::DbError &e)
{
    Messages::tell(QStringLiteral(u"صف تغيير نکرد.\n") + QString::fromUtf8(e.what()), Messages::Icon::Error);
}

class TellingErrorsTest : public QObject
{
    Q_OBJECT

private slots:
    void databaseFailureIsToldOnceAndStops_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("icon");
        const db::DbError &e = failure();
        QTest::newRow("plain: its Persian message, an error") << 0 << e.persianMessage() << int(Messages::Icon::Error);
        QTest::newRow("a warning is enough") << 1 << e.persianMessage() << int(Messages::Icon::Warning);
        QTest::newRow("the window's own teller") << 2 << QStringLiteral(u"صف تغيير نکرد.\ndisk I/O error")
                                                 << int(Messages::Icon::Error);
        QTest::newRow("a document that was not saved")
            << 3 << db::documentFailureMessage(QStringLiteral(u"فاکتور"), e) << int(Messages::Icon::Error);
    }

    void databaseFailureIsToldOnceAndStops()
    {
        QFETCH(int, shape);
        QFETCH(QString, expected);
        QFETCH(int, icon);
        const auto failing = [] { throw failure(); };
        bool finished = true;
        const QList<Told> told = toldWhile([&] {
            switch (shape) {
            case 0: finished = tellingErrors(failing); break;
            case 1: finished = tellingErrors(failing, Messages::Icon::Warning); break;
            case 2: finished = tellingErrors(failing, cashTeller); break;
            case 3: finished = tellingErrors(failing, documentFailureTeller(QStringLiteral(u"فاکتور"))); break;
            }
        });
        QVERIFY(!finished);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().text, expected);
        QCOMPARE(int(told.first().icon), icon);
    }

    void finishedStepTellsNothingAndOtherFailuresGoOnUp()
    {
        int ran = 0;
        const QList<Told> told = toldWhile([&] {
            QVERIFY(tellingErrors([&] { ++ran; }));
            QVERIFY(tellingErrors([&] { ++ran; }, cashTeller));
            QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                     tellingErrors([] { throw std::logic_error("not the database"); }, cashTeller));
        });
        QCOMPARE(ran, 2);
        QVERIFY(told.isEmpty());
    }
};

TARVAN_TEST(TellingErrorsTest)

} // namespace telling_errors_test
} // namespace

#include "telling_errors_test.moc"
