// SPDX-License-Identifier: GPL-3.0-or-later
// The reception's lists over a fixture of admissions across dates, doctors and plans, the
// report choices with their templates, the per-operator header rows and the direct prints'
// data, on SQLite and PostgreSQL.
#include "clinic/reception_reports.h"
#include "db/database.h"
#include "db_fixture.h"
#include "reporting/report_template.h"
#include "reporting/windows/report_output.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace reception_reports_test {

using namespace tarvan;
using namespace tarvan::clinic;
using tarvan::test::DbFixture;

struct Doctor {
    QString first;
    QString last;
};
const Doctor DoctorA{QStringLiteral(u"احمد"), QStringLiteral(u"کريمي")};
const Doctor DoctorB{QStringLiteral(u"مينا"), QStringLiteral(u"صالحي")};
const QString Social = QStringLiteral(u"تامين اجتماعي");
// The oil company's plan with the Persian kaf, and a plan of the same words with the Arabic kaf.
const QString OilPlan = QStringLiteral(u"\u0634\u0631\u06A9\u062A \u0646\u0641\u062A \u062C\u0646\u0648\u0628");
const QString ArabicKafPlan = QStringLiteral(u"\u0634\u0631\u0643\u062A \u0646\u0641\u062A");

const QString From = QStringLiteral("1402/12/01");
const QString To = QStringLiteral("1402/12/15");

qint64 admit(const QString &date, const Doctor &doctor, const QString &plan, const QString &first = QStringLiteral(u"علي"),
             const QString &last = QStringLiteral(u"رضايي"), const QString &booklet = QStringLiteral("1001"))
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"PPDARMANGAH\" (\"TRIKHP\", \"NAMEPZ\", \"NAMEPZB\", \"NOF\", \"NAMEBEMAR\", "
                       "\"NAMEBEMARB\", \"NUMBARDAFTAR\", \"MABLAGHKOL\") VALUES (?, ?, ?, ?, ?, ?, ?, 50000)"),
        QStringLiteral("PRIMAR"), {date, doctor.first, doctor.last, plan, first, last, booklet});
}

qint64 prescription(const QString &date, const QString &number)
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"C2\" (\"TARIKS\", \"SHOMAR\", \"NUMEBK\", \"JAMTOT\") VALUES (?, ?, ?, 120000)"),
        QStringLiteral("PRIMAR"), {date, number.toLongLong(), QStringLiteral(u"پريسا")});
}

qint64 feeRow(qint64 admission, const QString &group, qint64 amount)
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"PDARMANGAH\" (\"PRIMAR\", \"grohcar\", \"MABLAG\", \"MABLAGKOL\") VALUES (?, ?, ?, ?)"),
        QStringLiteral("PRIM"), {admission, group, amount, amount});
}

// The admissions fixture; keys by name.
struct Fixture {
    qint64 before, first, literal, nearLiteral, oil, arabicKaf, last, after;
    qint64 pharmacyIn, pharmacyLast, pharmacyOut;
};

Fixture addFixture()
{
    Fixture f;
    f.before = admit(QStringLiteral("1402/11/30"), DoctorA, Social);
    f.first = admit(From, DoctorA, Social);
    // A quote, "%" and "_" in the patient's boxes, and names they would match as wildcards.
    f.literal = admit(QStringLiteral("1402/12/05"), DoctorB, Social, QStringLiteral("x'y"), QStringLiteral("100%"),
                      QStringLiteral("12_34"));
    f.nearLiteral = admit(QStringLiteral("1402/12/05"), DoctorB, Social, QStringLiteral("x'yz"), QStringLiteral("1000"),
                          QStringLiteral("12934"));
    f.oil = admit(QStringLiteral("1402/12/10"), DoctorB, OilPlan);
    f.arabicKaf = admit(QStringLiteral("1402/12/10"), DoctorA, ArabicKafPlan);
    f.last = admit(To, DoctorA, Social);
    f.after = admit(QStringLiteral("1402/12/16"), DoctorA, Social);
    f.pharmacyIn = prescription(From, QStringLiteral("501"));
    f.pharmacyLast = prescription(To, QStringLiteral("502"));
    f.pharmacyOut = prescription(QStringLiteral("1402/12/16"), QStringLiteral("503"));
    return f;
}

QList<qint64> keysOf(const QList<QSqlRecord> &rows)
{
    QList<qint64> keys;
    for (const QSqlRecord &r : rows)
        keys << r.value(QStringLiteral("PRIMAR")).toLongLong();
    return keys;
}

ListBoxes range()
{
    ListBoxes b;
    b.from = From;
    b.to = To;
    return b;
}

class ReceptionReportsTest : public QObject
{
    Q_OBJECT

private slots:
    void listsOverTheRange_data() { test::addEngineRows(); }
    void listsOverTheRange()
    {
        DbFixture fixture(test::engineFromData());
        const Fixture f = addFixture();
        const QList<qint64> inRange{f.first, f.literal, f.nearLiteral, f.oil, f.arabicKaf, f.last};

        ListBoxes patient = range();
        patient.firstName = QStringLiteral("x'y");
        patient.lastName = QStringLiteral("100%");
        patient.booklet = QStringLiteral("12_3");
        ListBoxes wildcards = range();
        wildcards.lastName = QStringLiteral("10_0");
        ListBoxes doctorA = range();
        doctorA.doctorFirstName = DoctorA.first;
        doctorA.doctorLastName = DoctorA.last;
        ListBoxes doctorAOnSocial = doctorA;
        doctorAOnSocial.plan = Social;
        ListBoxes oneDay = range();
        oneDay.from = oneDay.to = QStringLiteral("1402/12/05");
        ListBoxes untouched;
        untouched.from = untouched.to = QStringLiteral("    /  /  ");

        const struct {
            const char *name;
            ReceptionList list;
            ListBoxes boxes;
            QList<qint64> keys;
        } cases[] = {
            {"visits, both ends included", ReceptionList::Visits, range(), inRange},
            {"one day", ReceptionList::Visits, oneDay, {f.literal, f.nearLiteral}},
            {"untouched date boxes", ReceptionList::Visits, untouched, {}},
            {"doctors' visits", ReceptionList::DoctorsVisits, range(), inRange},
            {"admission costs", ReceptionList::AdmissionCosts, range(), inRange},
            {"by patient, empty boxes", ReceptionList::ByPatient, range(), inRange},
            {"by patient, taken literally", ReceptionList::ByPatient, patient, {f.literal}},
            {"by patient, no wildcards", ReceptionList::ByPatient, wildcards, {}},
            {"by doctor", ReceptionList::ByDoctor, doctorA, {f.first, f.arabicKaf, f.last}},
            {"by doctor, no doctor chosen", ReceptionList::ByDoctor, range(), {}},
            {"receipts without the oil company", ReceptionList::Receipts, range(),
             {f.first, f.literal, f.nearLiteral, f.arabicKaf, f.last}},
            {"a doctor on a plan", ReceptionList::DoctorOnPlan, doctorAOnSocial, {f.first, f.last}},
            {"pharmacy costs", ReceptionList::PharmacyCosts, range(), {f.pharmacyIn, f.pharmacyLast}},
        };
        for (const auto &c : cases)
            QVERIFY2(keysOf(receptionList(c.list, c.boxes)) == c.keys, c.name);

        // By patient the rows come by date, then as written.
        const qint64 earlier = admit(QStringLiteral("1402/12/02"), DoctorA, Social);
        QCOMPARE(keysOf(receptionList(ReceptionList::ByPatient, range())),
                 (QList<qint64>{f.first, earlier, f.literal, f.nearLiteral, f.oil, f.arabicKaf, f.last}));
    }

    void theCountingLists()
    {
        // Five lists count their rows; the doctor on a plan and the two cost lists do not.
        for (ReceptionList list : {ReceptionList::Visits, ReceptionList::ByPatient, ReceptionList::ByDoctor,
                                   ReceptionList::Receipts, ReceptionList::DoctorsVisits})
            QVERIFY(listIsCounted(list));
        for (ReceptionList list :
             {ReceptionList::DoctorOnPlan, ReceptionList::AdmissionCosts, ReceptionList::PharmacyCosts})
            QVERIFY(!listIsCounted(list));
    }

    void theSixteenChoices()
    {
        using L = ReceptionList;
        const QList<std::tuple<const char *, L, const char *>> expected{
            {"RadioButton1", L::Visits, "P\\DARNANGH2"},          {"RadioButton7", L::Visits, "P\\DARNANGH22"},
            {"RadioButton3", L::ByDoctor, "P\\DARNANGH8"},        {"RadioButton2", L::ByPatient, "P\\DARNANGH8"},
            {"RadioButton5", L::Receipts, "P\\DARNANGH1"},        {"RadioButton13", L::Receipts, "P\\DARNANGH1-1"},
            {"RadioButton4", L::DoctorsVisits, "P\\DARNANGH88"},  {"RadioButton14", L::DoctorsVisits, "P\\DARNANGH8"},
            {"RadioButton8", L::DoctorsVisits, "P\\DARNANGH8-1"}, {"RadioButton6", L::DoctorOnPlan, "P\\DARNANGH7"},
            {"RadioButton9", L::DoctorsVisits, "P\\DARNANGH11"},  {"RadioButton10", L::DoctorsVisits, "P\\DARNANGH12"},
            {"RadioButton11", L::DoctorsVisits, "P\\DARNANGH13"}, {"RadioButton12", L::DoctorsVisits, "P\\DARNANGH14"},
            {"RadioButton15", L::AdmissionCosts, "P\\DARNANGH34"},
            {"RadioButton16", L::PharmacyCosts, "P\\DARNANGH34-1"}};
        QCOMPARE(reportChoices().size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const auto &[radio, list, templateName] = expected.at(i);
            const ReportChoice &c = reportChoices().at(i);
            QCOMPARE(c.viewerValue, QString::fromLatin1(radio));
            QCOMPARE(c.list, list);
            QCOMPARE(c.templateName, QString::fromLatin1(templateName));
        }
    }

    void everyTemplateShowsItsHeaderAndRows()
    {
        reporting::ReportData list;
        list.headers.insert(QStringLiteral("PPRIN1"), {{{QStringLiteral("NBE"), QStringLiteral("CENTRE-N")},
                                                         {QStringLiteral("TAREKH1"), From},
                                                         {QStringLiteral("TAREKH2"), To}}});
        // Every list template shows the row's date.
        list.rows = {{{QStringLiteral("TRIKHP"), QStringLiteral("ROW-DATE")}, {QStringLiteral("TARIKS"), QStringLiteral("ROW-DATE")}}};
        QStringList names;
        for (const ReportChoice &c : reportChoices())
            names << c.templateName;
        for (const QString &name : names) {
            QString error;
            const auto report = reporting::renderReport(name, list, &error);
            QVERIFY2(report, qPrintable(name + QLatin1Char(' ') + error));
            for (const QString &text : {QStringLiteral("CENTRE-N"), From, To, QStringLiteral("ROW-DATE")})
                QVERIFY2(report->html.contains(text), qPrintable(name + QStringLiteral(" lacks ") + text));
        }
        reporting::ReportData print;
        print.headers.insert(QStringLiteral("PPRIN2"), {{{QStringLiteral("NBE"), QStringLiteral("CENTRE-N")},
                                                          {QStringLiteral("TAREKGZ"), To}}});
        print.rows = {{{QStringLiteral("NUMBERPZ"), 17}, {QStringLiteral("grohcar"), QStringLiteral("GROUP-G")}}};
        for (DirectPrint p : {DirectPrint::QueueNumber, DirectPrint::FeeReceipt, DirectPrint::AdmissionFees}) {
            const auto report = reporting::renderReport(directPrintTemplate(p), print);
            QVERIFY2(report, qPrintable(directPrintTemplate(p)));
            QVERIFY(report->html.contains(QStringLiteral("CENTRE-N")));
            QVERIFY(report->html.contains(To));
            QVERIFY(report->html.contains(p == DirectPrint::QueueNumber ? QStringLiteral("17") : QStringLiteral("GROUP-G")));
        }
    }

    void reportsPrintTheirHeaderAndRows_data() { test::addEngineRows(); }
    void reportsPrintTheirHeaderAndRows()
    {
        DbFixture fixture(test::engineFromData());
        addFixture();
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext is needed");
        writeListHeader(QStringLiteral("op-1"), {QStringLiteral("CENTRE-N"), To, From, To, QStringLiteral("RECEPTION-R")});
        QTemporaryDir dir;
        for (const auto &[templateName, list, expected] :
             {std::tuple{QStringLiteral("P\\DARNANGH2"), ReceptionList::Visits, QStringLiteral("1001")},
              std::tuple{QStringLiteral("P\\DARNANGH34-1"), ReceptionList::PharmacyCosts, QStringLiteral("502")}}) {
            reporting::ReportData data;
            data.headers.insert(QStringLiteral("PPRIN1"), listHeaderRows(QStringLiteral("op-1")));
            data.rows = reportRows(receptionList(list, range()));
            const auto report = reporting::renderReport(templateName, data);
            QVERIFY(report);
            const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
            QVERIFY(reporting::writeReportPdf(*report, pdf));
            const QString printed = test::programOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            for (const QString &text : {QStringLiteral("CENTRE-N"), QStringLiteral("RECEPTION-R"), From, To, expected})
                QVERIFY2(printed.contains(text), qPrintable(templateName + QStringLiteral(" lacks ") + text));
            // Rows out of the range are not printed.
            QVERIFY(!printed.contains(QStringLiteral("1402/12/16")));
        }
    }

    void headerRowsPerOperator_data() { test::addEngineRows(); }
    void headerRowsPerOperator()
    {
        DbFixture fixture(test::engineFromData());
        writeListHeader(QStringLiteral("op-a"), {QStringLiteral("C"), To, From, To, QStringLiteral("A1")});
        writeListHeader(QStringLiteral("op-b"), {QStringLiteral("C"), To, QStringLiteral("1402/01/01"), To,
                                                 QStringLiteral("B1")});
        writeListHeader(QStringLiteral("op-a"), {QStringLiteral("C"), To, QStringLiteral("1402/12/10"), To,
                                                 QStringLiteral("A2")});
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"PPRIN1\"")).toInt(), 2);
        const QList<QVariantMap> a = listHeaderRows(QStringLiteral("op-a"));
        QCOMPARE(a.size(), 1);
        QCOMPARE(a.first().value(QStringLiteral("OPERATOR")).toString(), QStringLiteral("A2"));
        QCOMPARE(a.first().value(QStringLiteral("TAREKH1")).toString(), QStringLiteral("1402/12/10"));
        const QList<QVariantMap> b = listHeaderRows(QStringLiteral("op-b"));
        QCOMPARE(b.first().value(QStringLiteral("OPERATOR")).toString(), QStringLiteral("B1"));
        QCOMPARE(b.first().value(QStringLiteral("TAREKH1")).toString(), QStringLiteral("1402/01/01"));
    }

    void directPrintsOfOneAdmission_data() { test::addEngineRows(); }
    void directPrintsOfOneAdmission()
    {
        DbFixture fixture(test::engineFromData());
        const Fixture f = addFixture();
        const qint64 visit = feeRow(f.first, QStringLiteral(u"ويزيت"), 50000);
        const qint64 lab = feeRow(f.first, QStringLiteral(u"آزمايشگاه"), 30000);
        feeRow(f.last, QStringLiteral(u"ويزيت"), 70000);
        const PrintHeader header{QStringLiteral("C"), To, QStringLiteral("R1")};
        const auto keys = [](const QList<QVariantMap> &rows, const char *column) {
            QList<qint64> out;
            for (const QVariantMap &r : rows)
                out << r.value(QString::fromLatin1(column)).toLongLong();
            return out;
        };
        reporting::ReportData sheet = directPrintData(DirectPrint::QueueNumber, f.literal, QStringLiteral("op-a"), header);
        QCOMPARE(keys(sheet.rows, "PRIMAR"), QList<qint64>{f.literal});
        QCOMPARE(sheet.headers.value(QStringLiteral("PPRIN2")).size(), 1);
        QCOMPARE(sheet.headers.value(QStringLiteral("PPRIN2")).first().value(QStringLiteral("OPERATOR")).toString(),
                 QStringLiteral("R1"));
        QCOMPARE(keys(directPrintData(DirectPrint::FeeReceipt, lab, QStringLiteral("op-a"), header).rows, "PRIM"),
                 QList<qint64>{lab});
        QCOMPARE(keys(directPrintData(DirectPrint::AdmissionFees, f.first, QStringLiteral("op-a"), header).rows, "PRIM"),
                 (QList<qint64>{visit, lab}));
        // Another operator's print keeps the first one's header.
        directPrintData(DirectPrint::QueueNumber, f.first, QStringLiteral("op-b"),
                        {QStringLiteral("C"), To, QStringLiteral("R2")});
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"PPRIN2\"")).toInt(), 2);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"OPERATOR\" FROM \"PPRIN2\" WHERE \"OPRATO\" = 'op-a'")).toString(),
                 QStringLiteral("R1"));
    }
};

TARVAN_TEST(ReceptionReportsTest)

} // namespace reception_reports_test
} // namespace

#include "reception_reports_test.moc"
