// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "insurers/health_insurance_checks.h"
#include "insurers/health_insurance_registration.h"
#include "platform/health_insurance_service.h"
#include "platform/settings.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <array>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_insurance_registration_test {

using namespace tarvan;
using namespace tarvan::insurers;
using namespace tarvan::health_insurance;
using tarvan::test::DbFixture;

const QString Mine = QStringLiteral("a b");
const QString Other = QStringLiteral("a bc");

qint64 addLine(const QString &op, const QVariant &covered, const QString &checkCode, const QString &mark = {})
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"CINTERNET\" (\"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALEINTERNET\", \"a7\", "
                       "\"a10\", \"b3\", \"OPRATO\") VALUES (1, 0, 'x', 5, 5, ?, ?, ?, ?)"),
        QStringLiteral("PRIMAR"), {covered, checkCode, mark, op});
}

qint64 addUid(const QString &op, qint64 line, const QString &code, const QString &count)
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"APRIN7\" (\"NBE\", \"TARHK1\", \"TARHK2\", \"OPRATO\") VALUES (?, ?, ?, ?)"),
        QStringLiteral("PRIMAR"), {code, count, QString::number(line), op});
}

QStringList itemTexts(const TDeliveredPrescriptions &items)
{
    QStringList out;
    for (const DeliveredItem &item : items.items) {
        QStringList uids;
        for (const DeliveredUid &u : item.uids)
            uids << u.uid + u'*' + QString::number(u.count);
        out << item.checkCode + u'|' + uids.join(u',');
    }
    return out;
}

QStringList operatorListCodes(const QString &op)
{
    QStringList codes;
    for (const DeliveredRow &row : readDeliveredList(op))
        codes << row.checkCode;
    return codes;
}

// The item lists of the registrations, the Samad code request, the delivered list with its
// view into the lines, and the check of the PDF the service saved, on both engines.
class HealthInsuranceRegistrationTest : public QObject
{
    Q_OBJECT

private slots:
    void itemListsFollowTheRoad_data() { test::addEngineRows(); }
    void itemListsFollowTheRoad()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 plain = addLine(Mine, 3, QStringLiteral(" K1 "));
        addLine(Mine, 0, QStringLiteral("K0"), QStringLiteral("true")); // nothing covered: not sent
        const qint64 lower = addLine(Mine, 2, QStringLiteral("K2"), QStringLiteral("true"));
        const qint64 title = addLine(Mine, 2, QStringLiteral("K3"), QStringLiteral("True"));
        const qint64 upper = addLine(Mine, 2, QStringLiteral("K4 "), QStringLiteral("TRUE"));
        addLine(Other, 2, QStringLiteral("THEIRS"));
        addUid(Mine, plain, QStringLiteral("NOT-ASKED"), QStringLiteral("1")); // no mark: none sent
        addUid(Mine, lower, QStringLiteral(" U1 "), QStringLiteral("2"));
        addUid(Mine, title, QStringLiteral("U2"), QStringLiteral("1"));
        addUid(Mine, upper, QStringLiteral("U3"), QStringLiteral("4"));
        addUid(Other, upper, QStringLiteral("U9"), QStringLiteral("1")); // another operator's code of the line

        const QStringList electronic{QStringLiteral("K1|"), QStringLiteral("K2|U1*2"), QStringLiteral("K3|U2*1"),
                                     QStringLiteral("K4|U3*4,U9*1")};
        const QStringList stored{QStringLiteral(" K1 |"), QStringLiteral("K2|U1*2"), QStringLiteral("K3|U2*1"),
                                 QStringLiteral("K4 |U3*4")};
        const QList<std::pair<RegistrationKind, QStringList>> cases{{RegistrationKind::Electronic, electronic},
                                                                    {RegistrationKind::Paper, stored},
                                                                    {RegistrationKind::Developer, stored}};
        for (const auto &[kind, expected] : cases) {
            const Prepared<TDeliveredPrescriptions> items = deliveredItems(Mine, kind);
            QVERIFY2(!items.refused(), qPrintable(items.refusal));
            QCOMPARE(itemTexts(items.value), expected);
        }

        // A count that is no whole number stops every road before any call.
        addUid(Mine, title, QStringLiteral("U5"), QStringLiteral("1.5"));
        for (RegistrationKind kind : {RegistrationKind::Electronic, RegistrationKind::Paper}) {
            const Prepared<TDeliveredPrescriptions> items = deliveredItems(Mine, kind);
            QVERIFY(items.refused());
            QVERIFY(items.refusal.contains(QStringLiteral("1.5")));
        }

        // No line to deliver: an empty list goes to the service.
        const Prepared<TDeliveredPrescriptions> none = deliveredItems(QStringLiteral("nobody"), RegistrationKind::Paper);
        QVERIFY(!none.refused());
        QCOMPARE(none.value.items.size(), 0);
    }

    void listsBeyondTheRecordsAreRefused()
    {
        DbFixture fixture;
        for (int i = 0; i < 100; ++i)
            addLine(Mine, 1, QStringLiteral("K%1").arg(i));
        QVERIFY(!deliveredItems(Mine, RegistrationKind::Electronic).refused());
        addLine(Mine, 1, QStringLiteral("K100"));
        QVERIFY(deliveredItems(Mine, RegistrationKind::Electronic).refused());

        const qint64 line = addLine(Other, 1, QStringLiteral("L"), QStringLiteral("true"));
        for (int i = 0; i < 100; ++i)
            addUid(Other, line, QStringLiteral("U%1").arg(i), QStringLiteral("1"));
        QCOMPARE(deliveredItems(Other, RegistrationKind::Paper).value.items.first().uids.size(), 100);
        addUid(Other, line, QStringLiteral("U100"), QStringLiteral("1"));
        for (RegistrationKind kind : {RegistrationKind::Electronic, RegistrationKind::Paper})
            QVERIFY(deliveredItems(Other, kind).refused());
    }

    void samadRequestRefusesWhatIsNoNumber()
    {
        const Prepared<TGeneratePaperSamadCode> good =
            paperSamadCodeRequest(QStringLiteral(" 1234 "), QStringLiteral("14030215"), QStringLiteral("doctor"),
                                  QStringLiteral("5551"));
        QVERIFY(!good.refused());
        QCOMPARE(good.value.medicalCouncilNumber, 1234);
        QCOMPARE(good.value.visitDate, 14030215);
        QCOMPARE(good.value.partnerType, QStringLiteral("doctor"));
        QCOMPARE(good.value.contractingPartyId, 5551);
        const QList<std::array<QString, 4>> bad{
            {QStringLiteral("12a"), QStringLiteral("14030215"), QStringLiteral("5551"), QStringLiteral(u"نظام")},
            {QStringLiteral("1234"), QString(), QStringLiteral("5551"), QStringLiteral(u"تاريخ ويزيت")},
            {QStringLiteral("1234"), QStringLiteral("14030215"), QStringLiteral("x"), QStringLiteral(u"کد پزشک")}};
        for (const auto &[council, visit, party, named] : bad) {
            const Prepared<TGeneratePaperSamadCode> r = paperSamadCodeRequest(council, visit, {}, party);
            QVERIFY(r.refused());
            QVERIFY2(r.refusal.contains(named), qPrintable(r.refusal));
        }
    }

    void deliveredListIsTheOperatorsAlone_data() { test::addEngineRows(); }
    void deliveredListIsTheOperatorsAlone()
    {
        DbFixture fixture(test::engineFromData());
        TFetchSamadCodeListForDeliveredPrescriptionResult theirs;
        theirs.entries << DeliveredListEntry{.nationalNumber = QStringLiteral("1"), .checkCode = QStringLiteral("T1")};
        replaceDeliveredList(Other, theirs);

        TFetchSamadCodeListForDeliveredPrescriptionResult answer;
        const QList<std::pair<QString, QString>> states{{QStringLiteral("R"), QStringLiteral(u"ثبت")},
                                                        {QStringLiteral("d"), QStringLiteral(u"ارايه")},
                                                        {QStringLiteral("o"), QStringLiteral(u"تجويز")},
                                                        {QStringLiteral("X"), QString()}};
        for (const auto &[letter, word] : states) {
            DeliveredListEntry e;
            e.name = QStringLiteral(u"علي");
            e.lastName = QStringLiteral(u"احمدي");
            e.productName = QStringLiteral("P");
            e.deliveredDate = QStringLiteral("14030215");
            e.trackingCode = QStringLiteral("123456");
            e.age = 42;
            e.nationalNumber = QStringLiteral("0012345678");
            e.samadStatus = letter;
            e.sequenceNumber = 7;
            e.checkCode = QStringLiteral("C-") + letter;
            answer.entries << e;
        }
        replaceDeliveredList(Mine, answer);
        const QList<DeliveredRow> rows = readDeliveredList(Mine);
        QCOMPARE(rows.size(), 4);
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows.at(i).state, states.at(i).second);
            QCOMPARE(rows.at(i).nationalCode, QStringLiteral("0012345678"));
        }
        QCOMPARE(cellsOf(rows.first()),
                 (QStringList{QStringLiteral(u"علي"), QStringLiteral(u"احمدي"), QStringLiteral("P"),
                              QStringLiteral("1403/02/15"), QStringLiteral("123456"), QStringLiteral("42"),
                              QStringLiteral("0012345678"), QStringLiteral(u"ثبت"), QStringLiteral("7"), Mine,
                              QStringLiteral("C-R")}));
        // The national code column is a number, as declared.
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"T\" FROM \"insurers_APRIN1\" WHERE \"R\" = 'C-R'")).toLongLong(),
                 12345678);

        // The next fetch replaces this operator's rows only.
        answer.entries.resize(1);
        replaceDeliveredList(Mine, answer);
        QCOMPARE(operatorListCodes(Mine), QStringList{QStringLiteral("C-R")});
        QCOMPARE(operatorListCodes(Other), QStringList{QStringLiteral("T1")});
        deleteDeliveredList(Mine);
        QCOMPARE(operatorListCodes(Mine), QStringList());
        QCOMPARE(operatorListCodes(Other), QStringList{QStringLiteral("T1")});
    }

    void viewReplacesTheOperatorsLines_data() { test::addEngineRows(); }
    void viewReplacesTheOperatorsLines()
    {
        DbFixture fixture(test::engineFromData());
        addLine(Mine, 1, QStringLiteral("OLD"));
        addLine(Other, 1, QStringLiteral("THEIRS"));
        TFetchPrescriptionDeliveredByCheckCodeResult answer;
        answer.items << DeliveredPrescriptionItem{2.5, 3, 30000, 9000.4, QStringLiteral("AMOXI"), QStringLiteral("S"),
                                                  QStringLiteral("20481"), QStringLiteral("6260098765432")};
        answer.unreferencedIds << 11 << 12;
        replaceWithDeliveredLines(Mine, answer);
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"COD1\", \"NAME1\", \"RADEF\", \"NAMBER\", \"SALEINTERNET\", "
                                              "\"CONTOROL1\", \"CONTOROL2\", \"TEDADJAM\", \"COD5\", \"a2\", \"a1\" "
                                              "FROM \"CINTERNET\" WHERE \"OPRATO\" = ?"),
                               {Mine});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(q.value(1).toString(), QStringLiteral("AMOXI"));
        QCOMPARE(q.value(2).toInt(), 1);
        QCOMPARE(q.value(3).toDouble(), 3.0);
        QCOMPARE(q.value(4).toDouble(), 2.5);
        QCOMPARE(q.value(5).toDouble(), 30000.0);
        QCOMPARE(q.value(6).toInt(), 9000);
        QCOMPARE(q.value(7).toInt(), 0);
        QCOMPARE(q.value(8).toString(), QStringLiteral("20481"));
        QCOMPARE(q.value(9).toString(), QStringLiteral("6260098765432"));
        QCOMPARE(q.value(10).toString(), QStringLiteral("S"));
        QVERIFY(!q.next());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"CINTERNET\" WHERE \"OPRATO\" = ?"), {Other}).toInt(), 1);
        // The re-check buttons the view shows walk the lines it wrote: the check loops read
        // them, with their generic code and counts.
        const QList<CheckLine> walked = readCheckLines(Mine);
        QCOMPARE(walked.size(), 1);
        QCOMPARE(walked.first().genericCode, QStringLiteral("20481"));
        QCOMPARE(walked.first().toDeliver.toDouble(), 2.5);
        QCOMPARE(deliveredViewLog(answer),
                 (QStringList{QStringLiteral("-------------------------------------"),
                              QStringLiteral("subscriptionDeliveredInfosWithNoReference.Info[0].id: 11"),
                              QStringLiteral("subscriptionDeliveredInfosWithNoReference.Info[1].id: 12")}));

        // A count the columns cannot hold changes nothing.
        answer.items.first().deliveredCount = 1e30;
        QVERIFY_THROWS_EXCEPTION(db::DbError, replaceWithDeliveredLines(Mine, answer));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"NAME1\" FROM \"CINTERNET\" WHERE \"OPRATO\" = ?"), {Mine}).toString(),
                 QStringLiteral("AMOXI"));
    }

    void onlyAPdfSavedInTheFolderIsOpened()
    {
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("pdf"));
        QVERIFY(QDir().mkpath(folder));
        const auto make = [](const QString &path) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write("%PDF-1.4\n") > 0;
        };
        const QString saved = QDir(folder).filePath(QStringLiteral("a.pdf"));
        const QString upper = QDir(folder).filePath(QStringLiteral("B.PDF"));
        const QString program = QDir(folder).filePath(QStringLiteral("x.exe"));
        const QString outside = root.filePath(QStringLiteral("outside.pdf"));
        const QString link = QDir(folder).filePath(QStringLiteral("link.pdf"));
        for (const QString &path : {saved, upper, program, outside})
            QVERIFY(make(path));
        QVERIFY(QFile::link(outside, link));
        QVERIFY(QDir(folder).mkdir(QStringLiteral("dir.pdf")));

        QCOMPARE(pdfToOpen(saved, folder).value, QFileInfo(saved).canonicalFilePath());
        QVERIFY(!pdfToOpen(upper, folder).refused());
        const QStringList refused{QString(),
                                  QDir(folder).filePath(QStringLiteral("missing.pdf")),
                                  program,
                                  outside,
                                  link,
                                  QDir(folder).filePath(QStringLiteral("dir.pdf")),
                                  folder + QStringLiteral("/../outside.pdf")};
        for (const QString &name : refused)
            QVERIFY2(pdfToOpen(name, folder).refused(), qPrintable(name));
        // Without the folder's setting nothing opens.
        QVERIFY(pdfToOpen(saved, QString()).refused());
    }

    // The stand-in saves the file its data names into the PDF folder, and nowhere else.
    void standInSavesThePdfIntoItsFolder()
    {
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("pdf"));
        Settings::setValue(QString::fromLatin1(keys::PdfFolder), folder);
        LocalHealthInsuranceService service;
        service.setScript(R"({"PrintPrescriptionDeliveredByCheckCode": [
            {"match": {"CheckCode": "C1"}, "result": {"fileName": "C1.pdf", "content": "%PDF-1.4"}},
            {"match": {"CheckCode": "C2"}, "result": {"fileName": "../C2.pdf", "content": "x"}},
            {"match": {"CheckCode": "C3"}, "result": {"path": "/tmp/elsewhere.pdf"}}]})");
        QString error;
        QString file;
        service.PrintPrescriptionDeliveredByCheckCode({}, QStringLiteral("S"), QStringLiteral("C1"), error, true, true,
                                                      file);
        QCOMPARE(error, QString());
        QCOMPARE(file, QFileInfo(QDir(folder).filePath(QStringLiteral("C1.pdf"))).absoluteFilePath());
        QVERIFY(QFile::exists(file));
        service.PrintPrescriptionDeliveredByCheckCode({}, QStringLiteral("S"), QStringLiteral("C2"), error, true, true,
                                                      file);
        QCOMPARE(error, service_texts::BadReply);
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("C2.pdf"))));
        service.PrintPrescriptionDeliveredByCheckCode({}, QStringLiteral("S"), QStringLiteral("C3"), error, true, true,
                                                      file);
        QCOMPARE(file, QStringLiteral("/tmp/elsewhere.pdf"));
        Settings::setValue(QString::fromLatin1(keys::PdfFolder), QString());
    }
};

TARVAN_TEST(HealthInsuranceRegistrationTest)

} // namespace health_insurance_registration_test
} // namespace

#include "health_insurance_registration_test.moc"
