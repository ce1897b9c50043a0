// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_fixture.h"
#include "db/database.h"
#include "db_fixture.h"
#include "insurers/social_security_paper.h"
#include "test_registry.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace social_security_paper_test {

using namespace tarvan;
using namespace tarvan::insurers;
using namespace tarvan::social_security;
using tarvan::test::DbFixture;

const QString Mine = QStringLiteral("a b");
const QString Other = QStringLiteral("a bc");

qint64 addLine(const QString &op, const QString &code, const QVariant &count, const QVariantList &usage = {})
{
    db::exec(QStringLiteral("INSERT INTO \"taminc2\" (\"COD5\", \"RequestedCount\", \"PhaDrugPrice\", \"DOZ1\", "
                            "\"NAME3\", \"FGH\", \"FORM1\", \"OPRATO\") VALUES (?, ?, 4321, ?, ?, ?, ?, ?)"),
             {code, count, usage.value(0), usage.value(1), usage.value(2), usage.value(3), op});
    return db::scalar(QStringLiteral("SELECT MAX(\"PRIMAR\") FROM \"taminc2\"")).toLongLong();
}

QVariantMap line(qint64 key)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM \"taminc2\" WHERE \"PRIMAR\" = ?"), {key});
    QVariantMap row;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            row.insert(q.record().fieldName(i), q.value(i));
    return row;
}

TPrescLine answerLine(const QString &code, const QString &available, const QString &price = QStringLiteral("1000.5"))
{
    TPrescLine l;
    l.HeadId = QStringLiteral("HEAD");
    l.DrugInfo.DrugCode = code;
    l.DrugInfo.DrugForm = QStringLiteral("TAB");
    l.DrugInfo.MaxDrugPrice = price;
    l.DrugInfo.InsuranceStatus = QStringLiteral("1");
    l.DrugInfo.IsInDoctorSpecialty = QStringLiteral("1");
    l.DrugInfo.RequiresBarcodeInquiry = QStringLiteral("0");
    l.DrugInfo.MaxCount = QStringLiteral("3");
    l.TotalNumber = QStringLiteral("4");
    l.AvailableCount = available;
    l.DrugInstruction = QStringLiteral("after meals");
    return l;
}

// The paper prescription's request and answer, the usage fields and the accessories, on
// both engines.
class SocialSecurityPaperTest : public QObject
{
    Q_OBJECT

private slots:
    void requestFromTheLines_data() { test::addEngineRows(); }
    void requestFromTheLines()
    {
        DbFixture fixture(test::engineFromData());
        bool tooMany = true;
        QVERIFY(!paperRequest(Mine, {}, tooMany));
        QVERIFY(!tooMany);
        addLine(Mine, QStringLiteral("11111"), 2);
        addLine(Mine, QStringLiteral("22222"), 0);                  // count 0: not sent
        addLine(Mine, QStringLiteral("970095"), 1);                 // never sent
        addLine(Mine, QStringLiteral("33333"), 1.5, {QStringLiteral("3"), QStringLiteral("half"), 2, QStringLiteral("12")});
        addLine(Other, QStringLiteral("44444"), 1);

        PaperHead head{QStringLiteral("0012345678"), QStringLiteral("0000056789"), QStringLiteral("0912"),
                       QStringLiteral("001234567812345678"), QStringLiteral("14030301")};
        std::optional<TPostNonElectronicPrescIN> r = paperRequest(Mine, head, tooMany);
        QVERIFY(r);
        QCOMPARE(r->BookletSerial, head.serial);
        QCOMPARE(r->NationalCode, head.nationalCode);
        QCOMPARE(r->DocId, head.doctorId);
        QCOMPARE(r->Mobile, head.mobile);
        QCOMPARE(r->PrescDate, head.prescDate);
        QCOMPARE(r->Lines.size(), 2);
        const auto fields = [](const TNonElectronicLine &l) {
            return QStringList{l.DrugCode, l.SrvQty, l.TimesAday, l.Dose, l.Repeat, l.DrugInstId};
        };
        QCOMPARE(fields(r->Lines.at(0)), (QStringList{QStringLiteral("11111"), QStringLiteral("2"), QStringLiteral("170"),
                                                      QString(), QStringLiteral("1"), QStringLiteral("77")}));
        QCOMPARE(fields(r->Lines.at(1)), (QStringList{QStringLiteral("33333"), QStringLiteral("1.5"), QStringLiteral("3"),
                                                      QStringLiteral("half"), QStringLiteral("2"), QStringLiteral("12")}));

        // A national code of ten digits is no booklet serial.
        head.serial = QStringLiteral("0012345678");
        QCOMPARE(paperRequest(Mine, head, tooMany)->BookletSerial, QString());

        // 101 lines are refused before any call.
        for (int i = 0; i < 99; ++i)
            addLine(Mine, QStringLiteral("5%1").arg(i, 4, 10, QLatin1Char('0')), 1);
        QVERIFY(!paperRequest(Mine, head, tooMany));
        QVERIFY(tooMany);
    }

    void answerWrittenBack_data() { test::addEngineRows(); }
    void answerWrittenBack()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 first = addLine(Mine, QStringLiteral("11111"), 5);
        const qint64 fixed = addLine(Mine, QStringLiteral("970095"), 3);
        const qint64 zero = addLine(Mine, QStringLiteral("22222"), 0);
        const qint64 theirs = addLine(Other, QStringLiteral("11111"), 5);

        // A reply that cannot be read changes nothing.
        TPostNonElectronicPrescOut bad;
        bad.Lines = {answerLine(QStringLiteral("11111"), QStringLiteral("2")),
                     answerLine(QStringLiteral("22222"), QStringLiteral("1,5"))};
        bad.Count = 2;
        std::optional<QString> head;
        QVERIFY(applyPaperAnswer(Mine, bad, head));
        QVERIFY(!head);
        QCOMPARE(line(first).value(QStringLiteral("RequestedCount")).toDouble(), 5.0);
        QVERIFY(line(first).value(QStringLiteral("HeadId")).isNull());

        TPostNonElectronicPrescOut answer;
        answer.Lines = {answerLine(QStringLiteral("11111"), QStringLiteral("2")),
                        answerLine(QStringLiteral("99999"), QStringLiteral("1"))};
        answer.Lines[1].HeadId = QStringLiteral("LAST");
        answer.Count = 2;
        QCOMPARE(applyPaperAnswer(Mine, answer, head), std::nullopt);
        QCOMPARE(head, std::optional<QString>(QStringLiteral("LAST")));
        const QVariantMap a = line(first);
        QCOMPARE(a.value(QStringLiteral("RequestedCount")).toDouble(), 2.0);
        QCOMPARE(a.value(QStringLiteral("AvailableCount")).toDouble(), 2.0);
        QCOMPARE(a.value(QStringLiteral("MaxDrugPrice")).toDouble(), 1000.5);
        QCOMPARE(a.value(QStringLiteral("TotalNumber")).toDouble(), 4.0);
        QCOMPARE(a.value(QStringLiteral("MaxCount")).toDouble(), 3.0);
        QCOMPARE(a.value(QStringLiteral("HeadId")).toString(), QStringLiteral("HEAD"));
        QCOMPARE(a.value(QStringLiteral("FORM")).toString(), QStringLiteral("TAB"));
        QCOMPARE(a.value(QStringLiteral("DrugInstruction")).toString(), QStringLiteral("after meals"));
        const QVariantMap f = line(fixed);
        QCOMPARE(f.value(QStringLiteral("HeadId")).toString(), QStringLiteral("LAST"));
        QCOMPARE(f.value(QStringLiteral("RequestedCount")).toDouble(), 1.0);
        QCOMPARE(f.value(QStringLiteral("MaxDrugPrice")).toDouble(), 4321.0);
        QCOMPARE(f.value(QStringLiteral("InsuranceStatus")).toDouble(), 1.0);
        QCOMPARE(f.value(QStringLiteral("MaxCount")).toDouble(), 1.0);
        QCOMPARE(f.value(QStringLiteral("RequiresBarcodeInquiry")).toDouble(), 0.0);
        QVERIFY(line(zero).value(QStringLiteral("HeadId")).isNull());
        QVERIFY(line(theirs).value(QStringLiteral("HeadId")).isNull());
        QCOMPARE(line(theirs).value(QStringLiteral("RequestedCount")).toDouble(), 5.0);
    }

    void usageFieldsAndAccessories_data() { test::addEngineRows(); }
    void usageFieldsAndAccessories()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 l = addLine(Mine, QStringLiteral("11111"), 1);
        QCOMPARE(setSocialUsage(Mine, l, UsageField::Dose, QStringLiteral("x").repeated(600)), std::nullopt);
        QCOMPARE(line(l).value(QStringLiteral("NAME3")).toString().size(), 500);
        QCOMPARE(setSocialUsage(Mine, l, UsageField::Repeat, QStringLiteral("۲")), std::nullopt);
        QCOMPARE(line(l).value(QStringLiteral("FGH")).toDouble(), 2.0);
        QCOMPARE(setSocialUsage(Mine, l, UsageField::Repeat, QStringLiteral("two")), paper_texts::BadRepeat);
        QCOMPARE(line(l).value(QStringLiteral("FGH")).toDouble(), 2.0);
        QCOMPARE(setSocialUsage(Other, l, UsageField::TimesADay, QStringLiteral("9")), std::nullopt);
        QVERIFY(line(l).value(QStringLiteral("DOZ1")).isNull()); // another operator's key writes nothing

        const qint64 item = test::stockedItem(QStringLiteral("WATER 5ML"), {});
        test::setItem(item, QStringLiteral("\"COD5\" = '01311', \"SALE1\" = 2500"));
        QCOMPARE(addAccessoryLine(Mine, QStringLiteral("99999"), QStringLiteral("2")), paper_texts::UnknownItem);
        QCOMPARE(addAccessoryLine(Mine, QStringLiteral("01311"), QStringLiteral("a")), paper_texts::BadCount);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"taminc2\"")).toLongLong(), 1);
        QCOMPARE(addAccessoryLine(Mine, QStringLiteral("01311"), QStringLiteral("3")), std::nullopt);
        const QVariantMap added = line(db::scalar(QStringLiteral("SELECT MAX(\"PRIMAR\") FROM \"taminc2\"")).toLongLong());
        QCOMPARE(added.value(QStringLiteral("COD5")).toString(), QStringLiteral("01311"));
        QCOMPARE(added.value(QStringLiteral("COD1")).toString(), QString::number(item));
        QCOMPARE(added.value(QStringLiteral("NAME1")).toString(), QStringLiteral("WATER 5ML"));
        QCOMPARE(added.value(QStringLiteral("RequestedCount")).toDouble(), 3.0);
        QCOMPARE(added.value(QStringLiteral("TotalNumber")).toDouble(), 3.0);
        QCOMPARE(added.value(QStringLiteral("PhaDrugPrice")).toLongLong(), 2500);
        QCOMPARE(added.value(QStringLiteral("MaxDrugPrice")).toDouble(), 2500.0);
        QCOMPARE(added.value(QStringLiteral("InsuranceStatus")).toDouble(), 1.0);
        QCOMPARE(added.value(QStringLiteral("IsInDoctorSpecialty")).toDouble(), 1.0);
        QCOMPARE(added.value(QStringLiteral("OPRATO")).toString(), Mine);
    }
};

TARVAN_TEST(SocialSecurityPaperTest)

} // namespace social_security_paper_test
} // namespace

#include "social_security_paper_test.moc"
