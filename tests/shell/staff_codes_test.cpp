// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db/schema.h"
#include "db_fixture.h"
#include "shell/attendance.h"
#include "test_registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace staff_codes_test {

using namespace tarvan;
using tarvan::test::DbFixture;

class StaffCodesTest : public QObject
{
    Q_OBJECT
private slots:
    // Each workstation has its own settings file; the codes live in the shared database and
    // must be found from any of them.
    void codesRegisteredOnOneWorkstationAreFoundOnAnother_data() { test::addEngineRows(); }
    void codesRegisteredOnOneWorkstationAreFoundOnAnother()
    {
        DbFixture fixture(test::engineFromData());
        const QByteArray first = qgetenv("TARVAN_SETTINGS");
        const qint64 key = addStaff(u"A"_qs, u"1"_qs, u"4321"_qs, u"0"_qs);

        QTemporaryDir other;
        qputenv("TARVAN_SETTINGS", (other.path() + u"/tarvan.ini"_qs).toUtf8());
        QCOMPARE(findStaffByCode(u"4321"_qs).key, key);
        QVERIFY(!findStaffByCode(u"1234"_qs).isValid());
        setStaffLoginCode(key, u"77"_qs);

        qputenv("TARVAN_SETTINGS", first);
        QCOMPARE(findStaffByCode(u"77"_qs).key, key);
        // Neither settings file holds a key or a code.
        for (const QString &ini : {QString::fromUtf8(first), other.path() + u"/tarvan.ini"_qs}) {
            QFile f(ini);
            if (f.open(QIODevice::ReadOnly)) {
                const QByteArray text = f.readAll();
                QVERIFY(!text.contains("staffCodeKey"));
                QVERIFY(!text.contains("4321"));
            }
        }
        QCOMPARE(db::codeHashKey().size(), 32);
    }
};

TARVAN_TEST(StaffCodesTest)

} // namespace staff_codes_test
} // namespace

#include "staff_codes_test.moc"
