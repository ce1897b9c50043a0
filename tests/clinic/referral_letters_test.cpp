// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/referral_letters.h"
#include "db/database.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace referral_letters_test {

using namespace tarvan;
using namespace tarvan::clinic;
using tarvan::test::DbFixture;

const QString Day = QStringLiteral("1402/12/15");
const QString Kind = QStringLiteral(u"معرفي به متخصص");

QSqlRecord letterRow(qint64 key)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM \"PZ4\" WHERE \"PRIMAR\" = ?"), {key});
    return q.next() ? q.record() : QSqlRecord();
}

qint64 registered(const QString &date, const QString &booklet = {})
{
    ReferralLetter l;
    l.kind = Kind;
    l.booklet = booklet;
    const LetterRegistration r = registerLetter(l, date, QStringLiteral("10:00:00"));
    if (r.outcome != LetterOutcome::Registered)
        qFatal("letter not registered");
    return r.key;
}

QList<qint64> keysOf(const QList<QSqlRecord> &rows)
{
    QList<qint64> keys;
    for (const QSqlRecord &r : rows)
        keys << r.value(QStringLiteral("PRIMAR")).toLongLong();
    return keys;
}

class ReferralLettersTest : public QObject
{
    Q_OBJECT

private slots:
    void aLetterWithOnlyAKind_data() { test::addEngineRows(); }
    void aLetterWithOnlyAKind()
    {
        DbFixture fixture(test::engineFromData());
        ReferralLetter nothing;
        QCOMPARE(registerLetter(nothing, Day, QStringLiteral("10:00:00")).outcome, LetterOutcome::NoKind);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"PZ4\"")).toInt(), 0);

        ReferralLetter l;
        l.kind = Kind;
        const LetterRegistration r = registerLetter(l, Day, QStringLiteral("10:20:30"));
        QCOMPARE(r.outcome, LetterOutcome::Registered);
        const QSqlRecord row = letterRow(r.key);
        QCOMPARE(row.value(QStringLiteral("MOAREFE")).toString(), Kind);
        QCOMPARE(row.value(QStringLiteral("TRIKHA")).toString(), Day);
        QCOMPARE(row.value(QStringLiteral("SAATA")).toString(), QStringLiteral("10:20:30"));
        for (int i = 0; i < row.count(); ++i) {
            const QString column = row.fieldName(i);
            if (column != QLatin1String("MOAREFE") && column != QLatin1String("TRIKHA")
                && column != QLatin1String("SAATA") && column != QLatin1String("PRIMAR"))
                QVERIFY2(row.isNull(i), qPrintable(column));
        }

        // Texts longer than their columns keep what fits; the numbers are stored as numbers.
        l.specialty = QString(60, QChar(u'ت'));
        l.centre = QString(150, QChar(u'م'));
        l.age = QStringLiteral("۴۲");
        l.queueNumber = QStringLiteral("7");
        const QSqlRecord cut = letterRow(registerLetter(l, Day, QStringLiteral("10:21:00")).key);
        QCOMPARE(cut.value(QStringLiteral("TAKASOSMOAREF")).toString(), QString(50, QChar(u'ت')));
        QCOMPARE(cut.value(QStringLiteral("MARAKZTARAF")).toString(), QString(100, QChar(u'م')));
        QCOMPARE(cut.value(QStringLiteral("CN")).toInt(), 42);
        QCOMPARE(cut.value(QStringLiteral("NUMBERPZ")).toLongLong(), 7);
        QCOMPARE(keysOf(lettersOn(Day)).size(), 2);
    }

    void numbersThatAreNotWhole_data()
    {
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("queue");
        QTest::addColumn<int>("outcome");
        QTest::newRow("age with a letter") << "12a" << "" << int(LetterOutcome::BadAge);
        QTest::newRow("age with a fraction") << "3.5" << "" << int(LetterOutcome::BadAge);
        QTest::newRow("age beyond the column") << "99999999999" << "" << int(LetterOutcome::BadAge);
        QTest::newRow("queue with a letter") << "12" << "x1" << int(LetterOutcome::BadQueueNumber);
        QTest::newRow("both empty") << "" << "" << int(LetterOutcome::Registered);
    }
    void numbersThatAreNotWhole()
    {
        QFETCH(QString, age);
        QFETCH(QString, queue);
        QFETCH(int, outcome);
        DbFixture fixture;
        ReferralLetter l;
        l.kind = Kind;
        l.age = age;
        l.queueNumber = queue;
        const LetterRegistration r = registerLetter(l, Day, QStringLiteral("10:00:00"));
        QCOMPARE(int(r.outcome), outcome);
        const bool stored = r.outcome == LetterOutcome::Registered;
        QCOMPARE(r.message.isEmpty(), stored);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"PZ4\"")).toInt(), stored ? 1 : 0);
    }

    void searches_data() { test::addEngineRows(); }
    void searches()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 before = registered(QStringLiteral("1402/12/14"), QStringLiteral("7788"));
        const qint64 first = registered(Day, QStringLiteral("7788"));
        const qint64 other = registered(Day, QStringLiteral("778"));
        const qint64 after = registered(QStringLiteral("1402/12/16"), QStringLiteral("7788"));
        QCOMPARE(keysOf(lettersBetween(Day, Day, {})), QList<qint64>({first, other}));
        QCOMPARE(keysOf(lettersBetween(QStringLiteral("1402/12/14"), QStringLiteral("1402/12/16"), {})),
                 QList<qint64>({before, first, other, after}));
        QCOMPARE(keysOf(lettersBetween(QStringLiteral("1402/12/14"), QStringLiteral("1402/12/16"), QStringLiteral("7788"))),
                 QList<qint64>({before, first, after}));
        QCOMPARE(keysOf(lettersBetween(QStringLiteral("1402/12/14"), QStringLiteral("1402/12/16"), QStringLiteral("778%"))),
                 QList<qint64>());
        const QString blank = QStringLiteral("    /  /  ");
        QVERIFY(lettersBetween(blank, blank, {}).isEmpty());
        QCOMPARE(keysOf(lettersOn(Day)), QList<qint64>({first, other}));
    }

    void correctingTheDateAndNotes_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("stored");
        QTest::newRow("a valid date") << "1402/12/20" << true;
        QTest::newRow("a partial date") << "1402/12/  " << false;
        QTest::newRow("a blank date") << "    /  /  " << false;
        QTest::newRow("no such day") << "1402/13/01" << false;
        QTest::newRow("no slashes") << "14021220" << false;
    }
    void correctingTheDateAndNotes()
    {
        QFETCH(QString, date);
        QFETCH(bool, stored);
        DbFixture fixture;
        const qint64 key = registered(Day);
        QCOMPARE(correctLetter(key, QStringLiteral(u"يادداشت"), date), stored);
        const QSqlRecord row = letterRow(key);
        QCOMPARE(row.value(QStringLiteral("TRIKHA")).toString(), stored ? date : Day);
        QCOMPARE(row.isNull(QStringLiteral("TOZIHAT")), !stored);
        if (stored)
            QCOMPARE(keysOf(lettersBetween(date, date, {})), QList<qint64>{key});
        deleteLetter(key);
        QVERIFY(letterRow(key).isEmpty());
    }

    void reportHeaderPerOperator_data() { test::addEngineRows(); }
    void reportHeaderPerOperator()
    {
        DbFixture fixture(test::engineFromData());
        const QString ali = QStringLiteral(u"احمدي علي");
        const QString zahra = QStringLiteral(u"کريمي زهرا");
        QVERIFY(!reportHeaderOf(ali));
        writeReportHeader(ali, {QStringLiteral(u"درمانگاه"), Day, QStringLiteral("1402/12/01"), Day, ali});
        writeReportHeader(zahra, {QStringLiteral(u"درمانگاه"), Day, QStringLiteral("1402/11/01"), Day, zahra});
        writeReportHeader(ali, {QStringLiteral(u"درمانگاه"), Day, QStringLiteral("1402/12/10"), Day, ali});
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"PZPRIN1\"")).toInt(), 2);
        QCOMPARE(reportHeaderOf(ali)->from, QStringLiteral("1402/12/10"));
        QCOMPARE(reportHeaderOf(zahra)->from, QStringLiteral("1402/11/01"));
        QCOMPARE(reportHeaderOf(zahra)->receptionist, zahra);
    }

    void pickLists()
    {
        DbFixture fixture;
        const qint64 kind = savePickRow(PickList::Kinds, {0, Kind});
        savePickRow(PickList::Centres, {0, QStringLiteral(u"بيمارستان")});
        savePickRow(PickList::Kinds, {kind, QStringLiteral(u"معرفي به آزمايشگاه")});
        QCOMPARE(pickRows(PickList::Kinds).size(), 1);
        QCOMPARE(pickRows(PickList::Kinds).first().text, QStringLiteral(u"معرفي به آزمايشگاه"));
        QCOMPARE(pickRows(PickList::Centres).size(), 1);
        QVERIFY(pickRows(PickList::Specialties).isEmpty());
        deletePickRow(PickList::Kinds, kind);
        QVERIFY(pickRows(PickList::Kinds).isEmpty());
    }
};

TARVAN_TEST(ReferralLettersTest)

} // namespace referral_letters_test
} // namespace

#include "referral_letters_test.moc"
