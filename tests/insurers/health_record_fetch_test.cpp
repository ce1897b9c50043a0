// SPDX-License-Identifier: GPL-3.0-or-later
// The fetch of a prescription by health identifier: the received head and the operator's
// list of prescribed items, on SQLite and PostgreSQL.
#include "db/database.h"
#include "db_fixture.h"
#include "insurers/health_record_fetch.h"
#include "insurers/health_record_texts.h"
#include "platform/health_record_stand_in.h"
#include "health_record_answers.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_record_fetch_test {

using namespace tarvan;
using namespace tarvan::health;
using namespace tarvan::test;
using Question = LocalHealthRecordLibrary::Question;

QJsonObject item(const QString &ownName, const QString &productCode, const QString &productName, double amount,
                 const QJsonArray &ingredients = {})
{
    return {{QStringLiteral("Description"), QStringLiteral("desc-") + productCode},
            {QStringLiteral("SecondQuantity"), quantityAnswer(1.5, QStringLiteral("Box"))},
            {QStringLiteral("OwnName"), ownName},
            {QStringLiteral("Frequency"), codedAnswer(QStringLiteral("f1"), QStringLiteral("f2"), QStringLiteral("f3"))},
            {QStringLiteral("Ingredients"), ingredients},
            {QStringLiteral("Method"), QStringLiteral("method")},
            {QStringLiteral("PatientInstruction"), QStringLiteral("instr")},
            {QStringLiteral("Priority"), QStringLiteral("prio")},
            {QStringLiteral("Product"), codedAnswer(productCode, QStringLiteral("IRC"), productName)},
            {QStringLiteral("Route"), codedAnswer(QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3"))},
            {QStringLiteral("Shape"), codedAnswer(QStringLiteral("s1"), QStringLiteral("s2"), QStringLiteral("s3"))},
            {QStringLiteral("PrescribedAmount"), quantityAnswer(amount, QStringLiteral("Tablet"))}};
}

QJsonObject ingredient(double amount, const QString &code)
{
    return {{QStringLiteral("Amount"), quantityAnswer(amount, QStringLiteral("g"))},
            {QStringLiteral("Maximum"), quantityAnswer(amount * 2, QStringLiteral("mg"))},
            {QStringLiteral("Code"), codedAnswer(code, QStringLiteral("SNOMEDCT"), QStringLiteral("val"))},
            {QStringLiteral("Text"), QStringLiteral("t")},
            {QStringLiteral("Role"), codedAnswer(QStringLiteral("ro1"), QStringLiteral("ro2"), QStringLiteral("ro3"))}};
}

QJsonObject message(const QJsonArray &items)
{
    return {{QStringLiteral("Patient"), QJsonObject{{QStringLiteral("FirstName"), QStringLiteral("Sara")},
                                                    {QStringLiteral("NationalCode"), QStringLiteral("0012345678")},
                                                    {QStringLiteral("BirthDate"), QStringLiteral("1360/2/3")}}},
            {QStringLiteral("Insurance"), QJsonObject{{QStringLiteral("Insurer"), codedAnswer(QStringLiteral("1"), QStringLiteral("ins"), QStringLiteral("Tamin"))}}},
            {QStringLiteral("Prescription"), QJsonObject{{QStringLiteral("Items"), items},
                                                         {QStringLiteral("Repetitions"), 2},
                                                         {QStringLiteral("PrescriptionTime"), QStringLiteral("7:5:9")}}}};
}

class HealthRecordFetchTest : public QObject
{
    Q_OBJECT

private slots:
    void itemsBecomeTheOperatorsRows_data() { test::addEngineRows(); }
    void itemsBecomeTheOperatorsRows()
    {
        test::DbFixture fixture(test::engineFromData());
        LocalHealthRecordLibrary library;
        library.script(Question::Prescription, QStringLiteral("H1"),
                       message({item(QStringLiteral("Cold cream"), QStringLiteral("RX-1"), QStringLiteral("Product one"), 2.5),
                                item(QStringLiteral("   "), QStringLiteral("RX-2"), QStringLiteral("Product two"), 0.1 + 0.2,
                                     {ingredient(1.5, QStringLiteral("c1")), ingredient(0.126, QStringLiteral("c2"))}),
                                item(QString(), QStringLiteral("RX-3"), QStringLiteral("Product three"), 3)}));
        // Another operator's list, whose key begins like this one's, stays.
        const FetchAnswer other = [&] {
            library.script(Question::Prescription, QStringLiteral("H0"), message({item({}, QStringLiteral("RX-9"), QStringLiteral("x"), 1)}));
            return fetchPrescription(library, QStringLiteral("TAMIN"), QStringLiteral("H0"), QStringLiteral("a bc"));
        }();
        QVERIFY(other.ok);

        const FetchAnswer a = fetchPrescription(library, QStringLiteral("IHIO"), QStringLiteral("H1"), QStringLiteral("a b"));
        QVERIFY2(a.ok, qPrintable(a.message));
        QCOMPARE(a.itemCount, 3);
        const QList<PrescribedItemRow> rows = prescribedItems(QStringLiteral("a b"));
        QCOMPARE(rows.size(), 3);
        // Its own name wins over the product code: no code for the drug-list look-up.
        QCOMPARE(rows[0].NUMEOP, QStringLiteral("Cold cream"));
        QCOMPARE(rows[0].SAATSA, QStringLiteral("Cold cream"));
        QCOMPARE(rows[0].TARIKS, QString());
        QCOMPARE(rows[0].NBKHSH, QString());
        QCOMPARE(rows[0].TB, QStringLiteral("2.5"));
        QCOMPARE(rows[0].NB, QStringLiteral("Tablet"));
        QCOMPARE(rows[0].TARIKV, QStringLiteral("1.5 Box"));
        // A name of blanks is none: the product's text and code.
        QCOMPARE(rows[1].NUMEOP, QString());
        QCOMPARE(rows[1].SAATSA, QStringLiteral("Product two"));
        QCOMPARE(rows[1].TARIKS, QStringLiteral("RX-2"));
        QCOMPARE(rows[1].NBKHSH, QStringLiteral("IRC"));
        QCOMPARE(rows[1].TB, QStringLiteral("0.3"));
        QCOMPARE(rows[2].TB, QStringLiteral("3"));
        const PrescribedItemRow &r = rows[2];
        QCOMPARE(QStringList({r.MAHASE, r.VRAISH, r.N, r.TAKNOS, r.P, r.SAATSV, r.MARJOO, r.NK, r.RNOSHK, r.BB, r.SB, r.LEISTJ, r.TOZHAT}),
                 QStringList({QStringLiteral("f3"), QStringLiteral("f2"), QStringLiteral("f1"), QStringLiteral("r3"),
                              QStringLiteral("r2"), QStringLiteral("r1"), QStringLiteral("s3"), QStringLiteral("s2"),
                              QStringLiteral("s1"), QStringLiteral("method"), QStringLiteral("instr"),
                              QStringLiteral("prio"), QStringLiteral("desc-RX-3")}));

        QVERIFY(a.hasIngredients);
        QCOMPARE(a.ingredientLines,
                 QStringList({QStringLiteral(u"ماده: val (کد c1، فهرست SNOMEDCT)؛ مقدار: 1.50 g؛ حداکثر: 3.00 mg؛ "
                                             u"نقش: ro3 (کد ro1، فهرست ro2)؛ توضيح: t"),
                              QStringLiteral(u"ماده: val (کد c2، فهرست SNOMEDCT)؛ مقدار: 0.13 g؛ حداکثر: 0.25 mg؛ "
                                             u"نقش: ro3 (کد ro1، فهرست ro2)؛ توضيح: t"),
                              QStringLiteral("*****************")}));

        QVERIFY(a.received);
        QCOMPARE(a.received->firstName, QStringLiteral("Sara"));
        QCOMPARE(a.received->birthDate, QStringLiteral("1360/02/03"));
        QCOMPARE(a.received->prescriptionTime, QStringLiteral("07:05:09"));
        QCOMPARE(a.received->repetitions, QStringLiteral("2"));
        QCOMPARE(a.received->insurer.code, QStringLiteral("1"));
        QCOMPARE(library.calls(QStringLiteral("Make_DO_IDENTIFIER")).last().arguments,
                 QStringList({QStringLiteral("IHIO"), QStringLiteral("IHIO"), QStringLiteral("H1"), QStringLiteral("HID")}));

        QCOMPARE(prescribedItems(QStringLiteral("a bc")).size(), 1);

        // The list under its captions, in the order written.
        PrescribedItemsModel model;
        model.load(QStringLiteral("a b"));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral(u"نام دارو"));
        QCOMPARE(model.columnCount(), 18);
        QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("Product two"));
    }

    void emptyRefusedAndOverLongMessages_data() { test::addEngineRows(); }
    void emptyRefusedAndOverLongMessages()
    {
        test::DbFixture fixture(test::engineFromData());
        LocalHealthRecordLibrary library;
        library.script(Question::Prescription, QStringLiteral("H1"),
                       message({item({}, QStringLiteral("RX-1"), QStringLiteral("one"), 1)}));
        QVERIFY(fetchPrescription(library, QStringLiteral("TAMIN"), QStringLiteral("H1"), QStringLiteral("op")).ok);

        // A refusal keeps the list.
        library.scriptFailure(Question::Prescription, QStringLiteral("H2"), QStringLiteral(u"نسخه اي يافت نشد"));
        FetchAnswer a = fetchPrescription(library, QStringLiteral("TAMIN"), QStringLiteral("H2"), QStringLiteral("op"));
        QVERIFY(!a.ok);
        QCOMPARE(a.message, QStringLiteral(u"نسخه اي يافت نشد"));
        QVERIFY(!a.received);
        QCOMPARE(prescribedItems(QStringLiteral("op")).size(), 1);

        // No item: the list is emptied, the head still comes.
        library.script(Question::Prescription, QStringLiteral("H3"), message({}));
        a = fetchPrescription(library, QStringLiteral("TAMIN"), QStringLiteral("H3"), QStringLiteral("op"));
        QVERIFY(a.ok);
        QVERIFY(a.received);
        QVERIFY(!a.hasIngredients);
        QCOMPARE(prescribedItems(QStringLiteral("op")).size(), 0);

        // 25 items, one of 25 ingredients: 20 rows, 20 ingredient lines and the separator.
        QJsonArray many;
        QJsonArray ingredients;
        for (int i = 0; i < 25; ++i)
            ingredients << ingredient(i, QStringLiteral("c%1").arg(i));
        for (int i = 0; i < 25; ++i)
            many << item({}, QStringLiteral("RX-%1").arg(i), QStringLiteral("p%1").arg(i), 1, i == 0 ? ingredients : QJsonArray{});
        library.script(Question::Prescription, QStringLiteral("H4"), message(many));
        a = fetchPrescription(library, QStringLiteral("TAMIN"), QStringLiteral("H4"), QStringLiteral("op"));
        QCOMPARE(a.itemCount, 20);
        const auto rows = prescribedItems(QStringLiteral("op"));
        QCOMPARE(rows.size(), 20);
        QCOMPARE(rows.last().TARIKS, QStringLiteral("RX-19"));
        QCOMPARE(a.ingredientLines.size(), 21);
    }
};

TARVAN_TEST(HealthRecordFetchTest)

} // namespace health_record_fetch_test
} // namespace

#include "health_record_fetch_test.moc"
