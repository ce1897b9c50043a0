// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/triage_rows.h"
#include "clinic/triage_store.h"
#include "db/database.h"
#include "db_fixture.h"
#include "insurers/eprescription_log.h"
#include "test_registry.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace triage_store_test {

using namespace tarvan;
using namespace tarvan::clinic::triage;
using namespace tarvan::test;

// `count` symptom slots, written in reverse slot order so that only RADEF can order them.
void fillSymptoms(int count)
{
    for (int k = count; k >= 1; --k)
        db::exec(QStringLiteral("INSERT INTO \"ANFOLANZA2\" (\"COD\", \"NAMEALAEM\", \"RADEF\") VALUES (?, ?, ?)"),
                 {QStringLiteral("C%1").arg(k), QStringLiteral("symptom %1").arg(k), k});
}

QStringList outcomeRow(const QString &table)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY \"PRIMAR\"").arg(table));
    QStringList rows;
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << q.value(i).toString();
        rows << values.join(u'|');
    }
    return rows;
}

class TriageStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void symptomList_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<int>("records");
        for (int records : {272, 200, 300, 0}) {
            QTest::addRow("sqlite %d", records) << int(Engine::SQLite) << records;
            if (DbFixture::postgresAvailable())
                QTest::addRow("postgresql %d", records) << int(Engine::PostgreSQL) << records;
        }
    }
    void symptomList()
    {
        QFETCH(int, engine);
        QFETCH(int, records);
        DbFixture fixture{Engine(engine)};
        fillSymptoms(records);
        const QList<Symptom> list = loadSymptomList();
        // Record k for row k; nothing past the answer rows; nothing repeated to fill them.
        QCOMPARE(list.size(), qMin(records, RowCount));
        for (int k = 1; k <= list.size(); ++k) {
            QCOMPARE(list[k - 1].code, QStringLiteral("C%1").arg(k));
            QCOMPARE(list[k - 1].text, QStringLiteral("symptom %1").arg(k));
        }
    }

    void outcomeTextsKeepToTheirColumns_data()
    {
        addEngineRows();
    }
    void outcomeTextsKeepToTheirColumns()
    {
        DbFixture fixture(engineFromData());
        db::exec(QStringLiteral("INSERT INTO \"ANFOLANZA8\" (\"a1\") VALUES (?)"), {QStringLiteral("log entry")});
        const QStringList log = outcomeRow(QStringLiteral("ANFOLANZA8"));
        QCOMPARE(readOutcomeTexts().value(QStringLiteral("a1")), QString());
        for (const QString &column : outcomeColumns())
            saveOutcomeText(column, QStringLiteral("text of %1\nsecond line").arg(column));
        const QHash<QString, QString> texts = readOutcomeTexts();
        for (const QString &column : outcomeColumns())
            QCOMPARE(texts.value(column), QStringLiteral("text of %1\nsecond line").arg(column));
        QCOMPARE(outcomeRow(QStringLiteral("clinic_ANFOLANZA8")).size(), 1);
        QCOMPARE(outcomeRow(QStringLiteral("ANFOLANZA8")), log);

        // The e-prescription log, written and trimmed, leaves the outcome texts alone.
        const QStringList outcomes = outcomeRow(QStringLiteral("clinic_ANFOLANZA8"));
        for (int i = 0; i < 120; ++i)
            db::exec(QStringLiteral("INSERT INTO \"ANFOLANZA8\" (\"a1\") VALUES (?)"), {QStringLiteral("entry %1").arg(i)});
        dispensing::trimEPrescriptionLog();
        QCOMPARE(outcomeRow(QStringLiteral("clinic_ANFOLANZA8")), outcomes);

        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, saveOutcomeText(QStringLiteral("PRIMAR"), QStringLiteral("x")));
    }

    void anEmptiedOutcomeTableGetsItsRowBack_data()
    {
        addEngineRows();
    }
    void anEmptiedOutcomeTableGetsItsRowBack()
    {
        DbFixture fixture(engineFromData());
        db::exec(QStringLiteral("DELETE FROM \"clinic_ANFOLANZA8\""));
        QCOMPARE(readOutcomeTexts().value(QStringLiteral("a5")), QString());
        saveOutcomeText(QStringLiteral("a5"), QStringLiteral("x"));
        saveOutcomeText(QStringLiteral("a6"), QStringLiteral("y"));
        QCOMPARE(outcomeRow(QStringLiteral("clinic_ANFOLANZA8")).size(), 1);
        QCOMPARE(readOutcomeTexts().value(QStringLiteral("a5")), QStringLiteral("x"));
    }

    void centreBoxesWriteTheirOwnColumn_data()
    {
        addEngineRows();
    }
    void centreBoxesWriteTheirOwnColumn()
    {
        DbFixture fixture(engineFromData());
        saveCentreField(CentreField::Name, QStringLiteral(u"مرکز"));
        saveCentreField(CentreField::Code, QStringLiteral("12"));
        // Another workstation's write of another column stays.
        db::exec(QStringLiteral("UPDATE \"ANFOLANZA3\" SET \"NAMEBEHDARY\" = 'other'"));
        saveCentreField(CentreField::Code, QStringLiteral("13"));
        const CentreIdentity c = readCentre();
        QCOMPARE(c.name, QStringLiteral(u"مرکز"));
        QCOMPARE(c.code, QStringLiteral("13"));
        QCOMPARE(c.clinic, QStringLiteral("other"));
        // Typed text is folded: a Persian yeh is stored as the Arabic one.
        saveCentreField(CentreField::Clinic, QStringLiteral(u"\u06CC"));
        QCOMPARE(readCentre().clinic, QStringLiteral(u"\u064A"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"ANFOLANZA3\"")).toInt(), 1);
    }

    void codeSearchAndCopy_data()
    {
        addEngineRows();
    }
    void codeSearchAndCopy()
    {
        DbFixture fixture(engineFromData());
        for (const auto &[code, slot] : {std::pair{"1", 3}, std::pair{"12", 1}, std::pair{"", 2}, std::pair{"1'; --", 4}})
            db::exec(QStringLiteral("INSERT INTO \"ANFOLANZA2\" (\"COD\", \"NAMEALAEM\", \"RADEF\") VALUES (?, ?, ?)"),
                     {QString::fromLatin1(code), QStringLiteral("s%1").arg(slot), slot});
        const auto slotsOf = [](const std::optional<QString> &code) {
            QList<int> found;
            for (const SymptomSlot &s : orderRows(code))
                found << s.slot.value_or(-1);
            return found;
        };
        QCOMPARE(slotsOf(std::nullopt), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(slotsOf(QStringLiteral("1")), (QList<int>{3}));
        QCOMPARE(slotsOf(QStringLiteral("12")), (QList<int>{1}));
        QCOMPARE(slotsOf(QString()), (QList<int>{2}));
        QCOMPARE(slotsOf(QStringLiteral("1'; --")), (QList<int>{4}));

        const qint64 reference = insertReference(QStringLiteral("77"), QStringLiteral(u"تب"));
        const qint64 slotKey = orderRows(QStringLiteral("12")).first().key;
        copyReferenceIntoSlot(slotKey, reference);
        const SymptomSlot copied = orderRows(QStringLiteral("77")).value(0);
        QCOMPARE(copied.key, slotKey);
        QCOMPARE(copied.text, QStringLiteral(u"تب"));
        QCOMPARE(copied.slot, std::optional<int>(1));
        QCOMPARE(loadSymptomList().first().code, QStringLiteral("77"));
    }
};

TARVAN_TEST(TriageStoreTest)

} // namespace triage_store_test
} // namespace

#include "triage_store_test.moc"
