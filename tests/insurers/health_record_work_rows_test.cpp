// SPDX-License-Identifier: GPL-3.0-or-later
// The operator's work rows of the health-record window: registration from the dispensing
// window's line, sums, renumbering, deletion and in-place edits, on SQLite and PostgreSQL.
#include "db/database.h"
#include "db_fixture.h"
#include "insurers/health_record_texts.h"
#include "insurers/health_record_work_rows.h"
#include "test_registry.h"

#include <QSignalSpy>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_record_work_rows_test {

using namespace tarvan;
using namespace tarvan::health;

const QString Op = QStringLiteral("a b");

PrescribedItemRow prescribed()
{
    PrescribedItemRow p;
    p.SAATSA = QStringLiteral("Compound cream");
    p.NB = QStringLiteral("Tube");
    p.TOZHAT = QStringLiteral("twice");
    p.MAHASE = QStringLiteral("Daily");
    p.N = QStringLiteral("F1");
    p.MARJOO = QStringLiteral("Tablet");
    p.RNOSHK = QStringLiteral("S1");
    p.TAKNOS = QStringLiteral("Oral");
    p.SAATSV = QStringLiteral("R1");
    p.TARIKS = QStringLiteral("RX-1");
    return p;
}

DrugListRow drug()
{
    return {QStringLiteral("RX-1"), QStringLiteral("Brand One"), QStringLiteral("12345"), QStringLiteral("IRC-1"),
            QStringLiteral("30"), QStringLiteral("IRC")};
}

Registration registration(const QString &op = Op)
{
    Registration r;
    r.operatorKey = op;
    r.prescribed = prescribed();
    r.drug = drug();
    return r;
}

RegistrationResult registerLine(const QString &patient, const QString &total, const QString &organisation,
                                const QString &op = Op, const QString &quantity = QStringLiteral("2"))
{
    return registerWorkRow(registration(op), LineBoxes{patient, total, organisation, quantity});
}

void insertDrug(const DrugListRow &d)
{
    db::exec(QStringLiteral("INSERT INTO \"IRX\" (\"RxCode\",\"FullEnBrandName\",\"GenericCode\",\"IRC\","
                            "\"PackageCount\",\"b4\") VALUES (?,?,?,?,?,?)"),
             {d.RxCode, d.FullEnBrandName, d.GenericCode, d.IRC, d.PackageCount, d.b4});
}

class HealthRecordWorkRowsTest : public QObject
{
    Q_OBJECT

private slots:
    // The shares as the dispensing window holds them, the row stored and the boxes left.
    void registrationShares_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("patient");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("organisation");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<qint64>("b1");
        QTest::addColumn<qint64>("sum");
        QTest::addColumn<QStringList>("boxesAfter");
        const auto rows = [](test::Engine e, const char *name) {
            const QString tag = QLatin1String(name) + (e == test::Engine::SQLite ? "/sqlite" : "/pg");
            return std::pair(tag, int(e));
        };
        QList<test::Engine> engines{test::Engine::SQLite};
        if (test::DbFixture::postgresAvailable())
            engines << test::Engine::PostgreSQL;
        for (test::Engine e : engines) {
            auto [tag, engine] = rows(e, "patient share 0");
            QTest::newRow(qPrintable(tag)) << engine << "0" << "120000" << "" << qint64(0) << qint64(120000)
                                           << qint64(120000) << QStringList{"0", "120000", "120000"};
            std::tie(tag, engine) = rows(e, "all empty");
            QTest::newRow(qPrintable(tag)) << engine << "" << "" << "" << qint64(0) << qint64(0) << qint64(0)
                                           << QStringList{"0", "0", "0"};
            std::tie(tag, engine) = rows(e, "split");
            QTest::newRow(qPrintable(tag)) << engine << "30000" << "100000" << "70000" << qint64(30000)
                                           << qint64(70000) << qint64(100000)
                                           << QStringList{"30000", "100000", "70000"};
        }
    }
    void registrationShares()
    {
        QFETCH(int, engine);
        QFETCH(QString, patient);
        QFETCH(QString, total);
        QFETCH(QString, organisation);
        test::DbFixture fixture{test::Engine(engine)};
        const RegistrationResult r = registerLine(patient, total, organisation);
        QVERIFY2(r.ok, qPrintable(r.message));
        QFETCH(QStringList, boxesAfter);
        QCOMPARE((QStringList{r.boxes.patientShare, r.boxes.lineTotal, r.boxes.organisationShare}), boxesAfter);
        const QList<WorkRow> rows = workRows(Op);
        QCOMPARE(rows.size(), 1);
        QTEST(rows[0].B.value_or(-1), "b");
        QTEST(rows[0].B1.value_or(-1), "b1");
        QTEST(rows[0].SHOMARHDOVOM.value_or(-1), "sum");
        QCOMPARE(rows[0].CN, std::optional<qint64>(2));
        QCOMPARE(rows[0].A1, QString());
        QCOMPARE(rows[0].A2, QStringLiteral("1"));
        QCOMPARE(rows[0].AGHDAM, QString::number(rows[0].PRIMAR));
        // From the drug list and the prescribed item.
        QCOMPARE(rows[0].NAMEKHANEVADGIBEMAR, QStringLiteral("Brand One"));
        QCOMPARE(rows[0].SHOMAREPERSONELY, QStringLiteral("12345"));
        QCOMPARE(rows[0].TAREKHTAMAS, QStringLiteral("IRC-1"));
        QCOMPARE(rows[0].GENSIT, QStringLiteral("30"));
        QCOMPARE(rows[0].IRC, QStringLiteral("IRC"));
        QCOMPARE(rows[0].SHOMARHTAMAS, QStringLiteral("Tube"));
        QCOMPARE((QStringList{rows[0].NAMEKHANEVADGITAMAS, rows[0].NAMEBEMAR, rows[0].TRYAJ, rows[0].NAMETAMAS,
                              rows[0].NESBAT, rows[0].SAATTAMAS, rows[0].ADRES}),
                 (QStringList{"Daily", "F1", "Tablet", "S1", "Oral", "R1", "twice"}));
    }

    void shareNotWholeStoresNothing_data() { test::addEngineRows(); }
    void shareNotWholeStoresNothing()
    {
        test::DbFixture fixture(test::engineFromData());
        for (const LineBoxes &boxes : {LineBoxes{"12a", "100", "", "1"}, LineBoxes{"10", "100", "9.5", "1"},
                                       LineBoxes{"10", "100", "90", "1.5"}}) {
            const RegistrationResult r = registerWorkRow(registration(), boxes);
            QVERIFY(!r.ok);
            QVERIFY(!r.message.isEmpty());
        }
        QVERIFY(workRows(Op).isEmpty());
        // Persian digits are folded like any typed number.
        QVERIFY(registerWorkRow(registration(), LineBoxes{u"۱۰"_qs, u"۱۰۰"_qs, u"۹۰"_qs, u"۲"_qs}).ok);
        QCOMPARE(workRows(Op).at(0).SHOMARHDOVOM, std::optional<qint64>(100));
    }

    void compoundAndNewItem_data() { test::addEngineRows(); }
    void compoundAndNewItem()
    {
        test::DbFixture fixture(test::engineFromData());
        Registration compound = registration();
        compound.compound = true;
        QVERIFY(registerWorkRow(compound, LineBoxes{"0", "5", "", "1"}).ok);
        Registration fresh = registration();
        fresh.newItem = true;
        QVERIFY(registerWorkRow(fresh, LineBoxes{"0", "5", "", "1"}).ok);
        // With no drug chosen (or a compound without its name) no line is stored: it would be
        // sent with an empty name and IRC.
        Registration bare = registration();
        bare.drug.reset();
        bare.prescribed.reset();
        Registration unnamed = registration();
        unnamed.compound = true;
        unnamed.prescribed->SAATSA.clear();
        for (const Registration &empty : {bare, unnamed}) {
            const RegistrationResult refused = registerWorkRow(empty, LineBoxes{"0", "5", "", "1"});
            QVERIFY(!refused.ok);
            QCOMPARE(refused.message, texts::noItemChosen());
        }

        const QList<WorkRow> rows = workRows(Op);
        QCOMPARE(rows.size(), 2);
        const WorkRow &c = rows[0];
        QCOMPARE(c.NAMEKHANEVADGIBEMAR, QStringLiteral("Compound cream"));
        QCOMPARE(c.SHOMARHTAMAS, QStringLiteral("Tube"));
        QCOMPARE(c.ADRES, QStringLiteral("twice"));
        for (const QString &code : {c.SHOMAREPERSONELY, c.TAREKHTAMAS, c.GENSIT, c.IRC, c.NAMEKHANEVADGITAMAS, c.TRYAJ,
                                    c.NESBAT, c.NAMEBEMAR, c.SAATTAMAS, c.NAMETAMAS})
            QCOMPARE(code, QString());
        const WorkRow &n = rows[1];
        QCOMPARE(n.NAMEKHANEVADGIBEMAR, QStringLiteral("Brand One"));
        for (const QString &taken : {n.NAMEKHANEVADGITAMAS, n.TRYAJ, n.NESBAT, n.NAMEBEMAR, n.SAATTAMAS, n.NAMETAMAS, n.ADRES})
            QCOMPARE(taken, QString());
        QCOMPARE((QStringList{rows[0].A2, rows[1].A2}), (QStringList{"1", "2"}));
    }

    void sumsDeletionAndOperators_data() { test::addEngineRows(); }
    void sumsDeletionAndOperators()
    {
        test::DbFixture fixture(test::engineFromData());
        const QString other = QStringLiteral("a bc");
        QVERIFY(registerLine("10", "100", "90").ok);
        QVERIFY(registerLine("20", "200", "180").ok);
        QVERIFY(registerLine("30", "300", "270").ok);
        QVERIFY(registerLine("1", "1000", "999", other).ok);

        WorkSums s = workSums(Op);
        QCOMPARE((QList<qint64>{s.insured, s.organisation, s.total}), (QList<qint64>{60, 540, 600}));
        QCOMPARE(workSums(other).total, 1000);

        // A mark typed into A1 drops the row out of the sums.
        QList<WorkRow> rows = workRows(Op);
        QCOMPARE(setWorkRowCell(Op, rows[0].PRIMAR, QStringLiteral("A1"), QStringLiteral("x")), std::nullopt);
        s = workSums(Op);
        QCOMPARE((QList<qint64>{s.insured, s.organisation, s.total}), (QList<qint64>{50, 450, 500}));
        // Text into a number column is refused and changes nothing.
        QVERIFY(setWorkRowCell(Op, rows[1].PRIMAR, QStringLiteral("B"), QStringLiteral("abc")).has_value());
        QCOMPARE(workRows(Op).at(1).B, std::optional<qint64>(20));
        // Another operator's row is out of reach.
        QCOMPARE(setWorkRowCell(other, rows[1].PRIMAR, QStringLiteral("A1"), QStringLiteral("y")), std::nullopt);
        QCOMPARE(workRows(Op).at(1).A1, QString());
        deleteWorkRow(other, rows[1].PRIMAR);
        QCOMPARE(workRows(Op).size(), 3);

        // The middle row deleted: the rest are 1 and 2.
        deleteWorkRow(Op, rows[1].PRIMAR);
        rows = workRows(Op);
        QCOMPARE(rows.size(), 2);
        QCOMPARE((QStringList{rows[0].A2, rows[1].A2}), (QStringList{"1", "2"}));
        QCOMPARE(rows[1].B, std::optional<qint64>(30));

        deleteAllWorkRows(Op);
        QVERIFY(workRows(Op).isEmpty());
        QCOMPARE(workRows(other).size(), 1);
        QCOMPARE(workRows(other).at(0).A2, QStringLiteral("1"));
    }

    void gridEditsAndCodes_data() { test::addEngineRows(); }
    void gridEditsAndCodes()
    {
        test::DbFixture fixture(test::engineFromData());
        QVERIFY(registerLine("10", "100", "90").ok);
        WorkRowsModel model;
        model.load(Op);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral(u"جايگزين"));
        QCOMPARE(model.headerData(19, Qt::Horizontal).toString(), QStringLiteral(u"مبلغ کل"));
        QSignalSpy refused(&model, &WorkRowsModel::refused);
        QVERIFY(!model.setData(model.index(0, 17), QStringLiteral("ده")));
        QCOMPARE(refused.size(), 1);
        QVERIFY(model.setData(model.index(0, 17), QStringLiteral("15")));
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
        QCOMPARE(workRows(Op).at(0).B, std::optional<qint64>(15));

        const qint64 key = workRows(Op).at(0).PRIMAR;
        setWorkRowCode(Op, key, QStringLiteral("SAATTAMAS"), QStringLiteral("R9"), QStringLiteral("NESBAT"),
                       QStringLiteral("Topical"));
        QCOMPARE(workRows(Op).at(0).SAATTAMAS, QStringLiteral("R9"));
        QCOMPARE(workRows(Op).at(0).NESBAT, QStringLiteral("Topical"));

        // Re-marking the keys after a key was typed over.
        QVERIFY(!setWorkRowCell(Op, key, QStringLiteral("AGHDAM"), QStringLiteral("zz")));
        markOwnKeys(Op);
        QCOMPARE(workRows(Op).at(0).AGHDAM, QString::number(key));
    }

    void drugListLookUps_data() { test::addEngineRows(); }
    void drugListLookUps()
    {
        test::DbFixture fixture(test::engineFromData());
        insertDrug(drug());
        insertDrug({QStringLiteral("RX-0"), QStringLiteral("Brand Two"), QStringLiteral("2"), QStringLiteral("I2"),
                    QStringLiteral("10"), QStringLiteral("IRC")});
        insertDrug({QStringLiteral("RX-5"), QStringLiteral("O'Neil 5%"), QStringLiteral("3"), QStringLiteral("I3"),
                    QStringLiteral("1"), QStringLiteral("Imed-ir")});
        DrugListModel model;
        model.showCode(QStringLiteral("RX-1"));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.drugAt(0)->GenericCode, QStringLiteral("12345"));
        model.showCode(QStringLiteral("none"));
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.drugAt(0));
        // A name prefix, in RxCode order.
        model.showNamePrefix(QStringLiteral("Brand"));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.drugAt(0)->RxCode, QStringLiteral("RX-0"));
        // An apostrophe and the wildcards are text.
        model.showNamePrefix(QStringLiteral("O'Neil"));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.drugAt(0)->b4, QStringLiteral("Imed-ir"));
        model.showNamePrefix(QStringLiteral("%"));
        QCOMPARE(model.rowCount(), 0);
    }
};

TARVAN_TEST(HealthRecordWorkRowsTest)

} // namespace health_record_work_rows_test
} // namespace

#include "health_record_work_rows_test.moc"
