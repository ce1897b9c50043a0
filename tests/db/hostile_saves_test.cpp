// SPDX-License-Identifier: GPL-3.0-or-later
// Texts no keyboard should give but a paste, a scanner or a broken file can: every save of
// typed text stores them folded, or refuses them in Persian, on both engines; none reaches
// the database as a NUL, a control character, a lone surrogate or more than the column holds.
#include "db/database.h"
#include "db/saved_text.h"
#include "db/text_fold.h"
#include "db_fixture.h"
#include "hostile_texts.h"
#include "log_capture.h"
#include "dispensing/doctors.h"
#include "dispensing/patient_registry.h"
#include "purchasing/suppliers.h"
#include "shell/attendance.h"
#include "shell/phone_book.h"
#include "test_registry.h"

#include <QTest>
#include <functional>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace hostile_saves_test {

using namespace tarvan;
using namespace tarvan::test;

// One save of typed text into one column: stores `typed` and returns what the column holds.
struct Save {
    const char *name;
    QString table;
    QString column;
    std::function<QString(const QString &typed)> run;
};

QString stored(const QString &sql, const QVariantList &params)
{
    return db::scalar(sql, params).toString();
}

QList<Save> saves()
{
    return {
        {"patient register, family name", "AAA", "KHAREJ",
         [](const QString &t) {
             dispensing::PatientRow row;
             row[dispensing::PatientField::KHAREJ] = t;
             const qint64 key = dispensing::registerPatient(row);
             return stored(QStringLiteral("SELECT \"KHAREJ\" FROM \"AAA\" WHERE \"PRIMAR\" = ?"), {key});
         }},
        {"patient register, edited address", "AAA", "NAME1",
         [](const QString &t) {
             dispensing::PatientRow row;
             row.key = dispensing::registerPatient(row);
             row[dispensing::PatientField::NAME1] = t;
             dispensing::updatePatient(row);
             return stored(QStringLiteral("SELECT \"NAME1\" FROM \"AAA\" WHERE \"PRIMAR\" = ?"), {row.key});
         }},
        {"doctor registration, name", "CNEZAM", "NAMEPE",
         [](const QString &t) {
             const dispensing::DoctorSave s = dispensing::registerDoctor({QStringLiteral("1234"), {}, t, QStringLiteral("1")});
             if (s.outcome != dispensing::DoctorSaveOutcome::Saved)
                 return QStringLiteral("<not saved>");
             return stored(QStringLiteral("SELECT \"NAMEPE\" FROM \"CNEZAM\" WHERE \"CODNEZ\" = '1234'"), {});
         }},
        {"supplier, name", "FROSHA", "FROSHA",
         [](const QString &t) {
             const qint64 key = purchasing::addSupplier(QStringLiteral("7"), t);
             return stored(QStringLiteral("SELECT \"FROSHA\" FROM \"FROSHA\" WHERE \"PRIMAR\" = ?"), {key});
         }},
        {"supplier, changed code", "FROSHA", "COD",
         [](const QString &t) {
             const qint64 key = purchasing::addSupplier(QStringLiteral("7"), QStringLiteral("s"));
             purchasing::changeSupplier(key, t, QStringLiteral("s"));
             return stored(QStringLiteral("SELECT \"COD\" FROM \"FROSHA\" WHERE \"PRIMAR\" = ?"), {key});
         }},
        {"phone book, name", "T", "N",
         [](const QString &t) {
             const qint64 key = addPhoneBookRow({t});
             return stored(QStringLiteral("SELECT \"N\" FROM \"T\" WHERE \"PRIMAR\" = ?"), {key});
         }},
        {"phone book, edited address", "T", "NSH",
         [](const QString &t) {
             const qint64 key = addPhoneBookRow({QStringLiteral("a")});
             updatePhoneBookRow(key, {QStringLiteral("a"), {}, t});
             return stored(QStringLiteral("SELECT \"NSH\" FROM \"T\" WHERE \"PRIMAR\" = ?"), {key});
         }},
        {"staff, national code", "SANDOG1", "GROH2",
         [](const QString &t) {
             const qint64 key = addStaff(QStringLiteral("a"), t, QStringLiteral("1111"), QStringLiteral("0"));
             return stored(QStringLiteral("SELECT \"GROH2\" FROM \"SANDOG1\" WHERE \"PRIMAR\" = ?"), {key});
         }},
        {"staff, edited name", "SANDOG1", "GROH1",
         [](const QString &t) {
             const qint64 key = addStaff(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("2222"), QStringLiteral("0"));
             updateStaff(key, t, QStringLiteral("1"), QStringLiteral("0"));
             return stored(QStringLiteral("SELECT \"GROH1\" FROM \"SANDOG1\" WHERE \"PRIMAR\" = ?"), {key});
         }},
    };
}

class HostileSavesTest : public QObject
{
    Q_OBJECT
private slots:
    void everySaveFoldsOrRefuses_data() { addHostileTextRows(); }
    void everySaveFoldsOrRefuses()
    {
        QFETCH(int, engine);
        QFETCH(QString, text);
        QFETCH(bool, overlong);
        DbFixture fixture{Engine(engine)};
        db::exec(QStringLiteral("INSERT INTO \"CNEZAG\" (\"TakhassosCode\", \"GrpDesc\") VALUES ('1', 'g')"));
        for (const Save &save : saves()) {
            const int width = db::textWidth(save.table, save.column);
            const QString typed = overlong ? QString(width > 0 ? width + 1 : 5000, QChar(0x0628)) : text;
            const QString name = QString::fromLatin1(save.name);
            try {
                const QString got = save.run(typed);
                QVERIFY2(!overlong || width == 0, qPrintable(name + QStringLiteral(": over-long text stored")));
                const QString expected = save.column == QLatin1String("GROH2") || save.column == QLatin1String("COD")
                                             ? foldDigits(typed)
                                             : foldInput(typed);
                QVERIFY2(got == expected, qPrintable(name + QStringLiteral(": stored ") + got));
            } catch (const db::DbError &e) {
                // Only a text longer than its column is refused, and in Persian.
                QVERIFY2(overlong && width > 0 && e.hasPersianMessage(),
                         qPrintable(name + QStringLiteral(": ") + e.driverText()));
                QVERIFY(e.persianMessage().contains(QString::number(width)));
            }
        }
    }

    // A failed statement is logged with its text and the driver's reason, never with the
    // values bound to it (names and codes reached the log through PostgreSQL's DETAIL and
    // CONTEXT lines and its quoting of a value it could not take).
    void failedStatementsLogNoValues_data() { addEngineRows(); }
    void failedStatementsLogNoValues()
    {
        DbFixture fixture(engineFromData());
        db::exec(QStringLiteral("CREATE TABLE \"secret_test\" (\"name\" VARCHAR(20) UNIQUE, \"n\" BIGINT NOT NULL)"));
        db::exec(QStringLiteral("INSERT INTO \"secret_test\" VALUES (?, 1)"), {QStringLiteral("Secret Patient")});
        LogCapture log("tarvan.db");
        const QList<std::pair<QString, QVariantList>> failing{
            {QStringLiteral("INSERT INTO \"secret_test\" VALUES (?, 2)"), {QStringLiteral("Secret Patient")}},
            {QStringLiteral("INSERT INTO \"secret_test\" VALUES ('x', ?)"), {QStringLiteral("Secret Supplier")}},
            {QStringLiteral("INSERT INTO \"secret_test\" VALUES (?, NULL)"), {QStringLiteral("Secret Doctor")}},
        };
        int failures = 0;
        for (const auto &[sql, values] : failing) {
            try {
                db::exec(sql, values);
            } catch (const db::DbError &e) {
                ++failures;
                QVERIFY2(!e.driverText().contains(QLatin1String("Secret")), qPrintable(e.driverText()));
                QVERIFY(!QString::fromUtf8(e.what()).contains(QLatin1String("Secret")));
            }
        }
        QVERIFY(failures >= 2); // SQLite takes a text into a BIGINT column
        QVERIFY2(log.all().contains(QLatin1String("statement failed")), qPrintable(log.all()));
        QVERIFY2(log.all().contains(QLatin1String("secret_test")), qPrintable(log.all()));
        QVERIFY2(!log.all().contains(QLatin1String("Secret")), qPrintable(log.all()));
    }

    // Two staff members cannot share an attendance code: the second is refused in Persian,
    // whether registered with it or given it later, and the first keeps the punches.
    void duplicateAttendanceCodeRefused_data() { addEngineRows(); }
    void duplicateAttendanceCodeRefused()
    {
        DbFixture fixture(engineFromData());
        const qint64 first = addStaff(QStringLiteral("Ali"), QStringLiteral("1"), QStringLiteral("1111"), QStringLiteral("0"));
        try {
            addStaff(QStringLiteral("Reza"), QStringLiteral("2"), QStringLiteral("1111"), QStringLiteral("0"));
            QFAIL("a second staff member took code 1111");
        } catch (const db::DbError &e) {
            QCOMPARE(e.persianMessage(), attendance_texts::CodeTaken);
        }
        const qint64 second = addStaff(QStringLiteral("Reza"), QStringLiteral("2"), QStringLiteral("2222"), QStringLiteral("0"));
        try {
            setStaffLoginCode(second, QStringLiteral("1111"));
            QFAIL("code 1111 given to a second staff member");
        } catch (const db::DbError &e) {
            QCOMPARE(e.persianMessage(), attendance_texts::CodeTaken);
        }
        QCOMPARE(listStaff().size(), 2);
        QCOMPARE(findStaffByCode(QStringLiteral("1111")).key, first);
        QCOMPARE(findStaffByCode(QStringLiteral("2222")).key, second);
        // A member keeps and may set again his own code.
        setStaffLoginCode(first, QStringLiteral("1111"));
        QCOMPARE(findStaffByCode(QStringLiteral("1111")).key, first);
    }
};

TARVAN_TEST(HostileSavesTest)

} // namespace hostile_saves_test
} // namespace

#include "hostile_saves_test.moc"
