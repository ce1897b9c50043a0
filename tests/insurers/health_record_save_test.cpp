// SPDX-License-Identifier: GPL-3.0-or-later
// The save of a dispensed prescription: the record built from the head and the operator's
// work rows, field by field, and the calls made to the stand-in.
#include "db/database.h"
#include "db_fixture.h"
#include "insurers/health_record_save.h"
#include "insurers/health_record_work_rows.h"
#include "platform/health_record_stand_in.h"
#include "test_registry.h"

#include <QJsonObject>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_record_save_test {

using namespace tarvan;
using namespace tarvan::health;
using Question = LocalHealthRecordLibrary::Question;

const QString Op = QStringLiteral("a b");
const QString Hid = QStringLiteral("H-1");

HealthRecordSettings settings()
{
    HealthRecordSettings s;
    s.organisationKey = QStringLiteral("B54C08E3-1F92-4D7B-9E61-0C3A8F5D2B17");
    s.saveSystemKey = QStringLiteral("2d8e5c71-9b04-4f6a-8c13-b7e90a4f2d58");
    s.pharmacyName = QStringLiteral("Dr Pharmacy");
    return s;
}

SaveHead baseHead()
{
    SaveHead h;
    h.Edit22 = Hid;
    h.ComboBox1 = QStringLiteral("TAMIN");
    h.Edit91 = QStringLiteral("1399/05/07");
    h.Edit227 = QStringLiteral("10:20:30");
    h.Edit238 = QStringLiteral("Rial");
    return h;
}

struct RowSpec {
    QString name, irc, code, shape, frequency, route, package, remarks;
    QString patient, total, organisation;
};

qint64 addRow(const RowSpec &s, const QString &op = Op)
{
    Registration r;
    r.operatorKey = op;
    r.drug = DrugListRow{QStringLiteral("RX"), s.name, QStringLiteral("1"), s.code, s.package, s.irc};
    PrescribedItemRow p;
    p.MAHASE = s.frequency;
    p.N = QStringLiteral("F");
    p.TAKNOS = s.route;
    p.SAATSV = QStringLiteral("R");
    p.MARJOO = s.shape;
    p.RNOSHK = QStringLiteral("S");
    p.TOZHAT = s.remarks;
    p.NB = QStringLiteral("Box");
    r.prescribed = p;
    const RegistrationResult result =
        registerWorkRow(r, LineBoxes{s.patient, s.total, s.organisation, QStringLiteral("3")});
    if (!result.ok)
        qFatal("row not registered");
    return result.primar;
}

QString str(const SdkText &t) { return sdkString(t); }
QStringList coded(const DO_CODED_TEXT &c) { return {str(c.Value), str(c.Coded_string), str(c.Terminology_id)}; }
QStringList ident(const DO_IDENTIFIER &i) { return {str(i.Assigner), str(i.Issuer), str(i.ID), str(i.Type_)}; }
QString quantity(const DO_QUANTITY &q) { return QString::number(q.Amount, 'g', 15) + QLatin1Char(' ') + str(q.Unit); }

std::unique_ptr<DispensedPrescription> build(LocalHealthRecordLibrary &library, const SaveHead &h)
{
    BuiltPrescription b = buildDispensedPrescription(library, h, Op, settings());
    if (!b.record)
        qWarning() << b.message;
    return std::move(b.record);
}

class HealthRecordSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void linesAndSubstitutes_data() { test::addEngineRows(); }
    void linesAndSubstitutes()
    {
        test::DbFixture fixture(test::engineFromData());
        // A compound line, its substitute; a drug; a piece of equipment; a row of another
        // operator; a substitute matching no line.
        const qint64 compound = addRow({QStringLiteral("Mix"), QStringLiteral("IRC"), QString(), QStringLiteral("Cream"),
                                        QStringLiteral("Daily"), QStringLiteral("Oral"), QStringLiteral("2"),
                                        QStringLiteral("rem"), QStringLiteral("20"), QStringLiteral("100"),
                                        QStringLiteral("80")});
        addRow({QStringLiteral("Drug"), QStringLiteral("IRC"), QStringLiteral("P-1"), QStringLiteral("Tablet"),
                QStringLiteral(" "), QStringLiteral("Oral"), QStringLiteral(" "), QStringLiteral("note"),
                QStringLiteral("0"), QStringLiteral("50"), QString()});
        addRow({QStringLiteral("Gauze"), QStringLiteral("Imed-ir"), QStringLiteral("E-1"), QStringLiteral("Roll"),
                QStringLiteral("Daily"), QStringLiteral("Topical"), QStringLiteral("1"), QString(),
                QStringLiteral("0"), QStringLiteral("10"), QString()});
        const qint64 sub = addRow({QStringLiteral("SubDrug"), QStringLiteral("IRC"), QStringLiteral("P-9"),
                                   QStringLiteral("Tab"), QStringLiteral("Hourly"), QStringLiteral("Oral"),
                                   QStringLiteral("5"), QStringLiteral("subrem"), QStringLiteral("1"),
                                   QStringLiteral("9"), QStringLiteral("8")});
        const qint64 stray = addRow({QStringLiteral("Stray"), QStringLiteral("IRC"), QStringLiteral("P-8"), {}, {}, {},
                                     {}, {}, QStringLiteral("0"), QStringLiteral("1"), {}});
        QVERIFY(!setWorkRowCell(Op, sub, QStringLiteral("A1"), QString::number(compound)));
        QVERIFY(!setWorkRowCell(Op, stray, QStringLiteral("A1"), QStringLiteral("99999")));
        addRow({QStringLiteral("Other"), QStringLiteral("IRC"), QStringLiteral("P-7"), {}, {}, {}, {}, {},
                QStringLiteral("0"), QStringLiteral("1000"), {}},
               QStringLiteral("a bc"));

        LocalHealthRecordLibrary library;
        SaveHead h = baseHead();
        h.Edit233 = QStringLiteral("15");
        const auto p = build(library, h);
        QVERIFY(p);
        const DispensingPart &d = p->Dispensing;
        QCOMPARE(d.LineCount, 3);

        const DispensedLine &c = d.Lines[0];
        QCOMPARE(coded(c.CompoundProduct), (QStringList{"Mix", "0", "SNOMEDCT"}));
        QCOMPARE(coded(c.Shape), (QStringList{"Cream", "S", "SNOMEDCT"}));
        QCOMPARE(coded(c.Product), (QStringList{"", "", ""}));
        QCOMPARE(coded(c.Frequency), (QStringList{"", "", ""}));
        QCOMPARE(coded(c.Route), (QStringList{"", "", ""}));
        QCOMPARE(quantity(c.Quantity), QStringLiteral("0 "));
        QCOMPARE(str(c.PackageCount), QString());
        QCOMPARE(str(c.Remarks), QString());
        QCOMPARE(quantity(c.LineTotal), QStringLiteral("100 Rial"));
        QCOMPARE(quantity(c.InsuredShare), QStringLiteral("20 Rial"));
        QCOMPARE(quantity(c.InsurerShare), QStringLiteral("80 Rial"));
        // Its substitute, in full; frequency and route decided by the line's IRC.
        const SubstituteLine &s = c.Substitute;
        QCOMPARE(coded(s.Product), (QStringList{"SubDrug", "P-9", "IRC"}));
        QCOMPARE(coded(s.Frequency), (QStringList{"Hourly", "F", "SNOMEDCT"}));
        QCOMPARE(coded(s.Route), (QStringList{"Oral", "R", "SNOMEDCT"}));
        QCOMPARE(quantity(s.Quantity), QStringLiteral("3 Box"));
        QCOMPARE(str(s.PackageCount), QStringLiteral("5"));
        QCOMPARE(str(s.Remarks), QStringLiteral("subrem"));
        QCOMPARE(quantity(s.LineTotal), QStringLiteral("9 Rial"));
        QCOMPARE(coded(s.Shape), (QStringList{"", "", ""}));

        const DispensedLine &drug = d.Lines[1];
        QCOMPARE(coded(drug.Product), (QStringList{"Drug", "P-1", "IRC"}));
        QCOMPARE(coded(drug.Shape), (QStringList{"", "", ""})); // never with a product code
        QCOMPARE(coded(drug.Frequency), (QStringList{"", "", ""})); // one blank: not sent
        QCOMPARE(coded(drug.Route), (QStringList{"Oral", "R", "SNOMEDCT"}));
        QCOMPARE(str(drug.PackageCount), QString()); // one blank
        QCOMPARE(str(drug.Remarks), QStringLiteral("note"));
        QCOMPARE(quantity(drug.Quantity), QStringLiteral("3 Box"));
        QCOMPARE(quantity(drug.InsurerShare), QStringLiteral("50 Rial"));
        QCOMPARE(coded(drug.Substitute.Product), (QStringList{"", "", ""})); // the stray substitute goes nowhere

        const DispensedLine &gauze = d.Lines[2];
        QCOMPARE(coded(gauze.Product), (QStringList{"Gauze", "E-1", "Imed-ir"}));
        QCOMPARE(coded(gauze.Frequency), (QStringList{"", "", ""}));
        QCOMPARE(coded(gauze.Route), (QStringList{"", "", ""}));
        QCOMPARE(coded(gauze.Shape), (QStringList{"", "", ""}));

        QCOMPARE(quantity(d.TechnicalFee), QStringLiteral("15 Rial"));
        QCOMPARE(quantity(d.Total), QStringLiteral("175 Rial"));
        QCOMPARE((QList<int>{d.DispensingDate.Year, d.DispensingDate.Month, d.DispensingDate.Day}),
                 (QList<int>{1399, 5, 7}));
        QCOMPARE((QList<int>{d.DispensingTime.Hour, d.DispensingTime.Minute, d.DispensingTime.Second}),
                 (QList<int>{10, 20, 30}));
    }

    void totalsAndNames_data() { test::addEngineRows(); }
    void totalsAndNames()
    {
        test::DbFixture fixture(test::engineFromData());
        addRow({QStringLiteral("Drug"), QStringLiteral("IRC"), QStringLiteral("P-1"), {}, {}, {}, {}, {},
                QStringLiteral("20"), QStringLiteral("100"), QStringLiteral("80")});
        LocalHealthRecordLibrary library;
        SaveHead h = baseHead();
        h.Edit233 = QStringLiteral("15");
        h.Edit52 = QStringLiteral("name");
        h.Edit82 = QStringLiteral("Doc");
        h.Edit85 = QStringLiteral("Tech");
        h.Edit86 = QStringLiteral("Man");
        h.Edit59 = QStringLiteral("0012345678");
        h.Edit197 = QStringLiteral("SH");
        h.Edit199 = QStringLiteral("HID");
        h.Edit200 = QStringLiteral("TAMIN-I");
        h.Edit201 = QStringLiteral("TAMIN-A");
        h.Edit64 = QStringLiteral("Box");
        h.Edit68 = QStringLiteral("26.1");
        h.Edit110 = QStringLiteral("old-patient");
        h.Edit58 = QStringLiteral("old-composition");
        auto p = build(library, h);
        QVERIFY(p);
        QCOMPARE(quantity(p->Dispensing.Total), QStringLiteral("115 Rial"));
        QCOMPARE(str(p->Patient.FullName), QStringLiteral("name "));
        QCOMPARE(str(p->Admission.AttendingDoctor.FirstName), QStringLiteral("Doc"));
        QCOMPARE(str(p->Admission.AttendingDoctor.FullName), QString());
        QCOMPARE(str(p->Dispensing.TechnicalManager.FullName), QStringLiteral("Tech Man"));
        QCOMPARE(str(p->Patient.NationalCode), QStringLiteral("0012345678"));
        QCOMPARE(p->Patient.ForeignMark, 0);
        QCOMPARE(ident(p->Insurance.SHEBAD), (QStringList{"TAMIN-A", "TAMIN-I", "SH", "HID"}));
        QCOMPARE(coded(p->Insurance.InsuranceBox), (QStringList{"Box", "26.1", "thritaEHR.insuranceBox"}));
        QCOMPARE(ident(p->Admission.PatientHID), (QStringList{"TAMIN", "TAMIN", Hid, "HID"}));
        QCOMPARE(ident(p->Admission.OrganisationId),
                 (QStringList{"MOHME_IT", "MOHME_IT", settings().organisationKey, "System_ID"}));
        QCOMPARE(str(p->Admission.OrganisationName), QStringLiteral("Dr Pharmacy"));
        QCOMPARE(ident(p->Identifiers.OrganisationIdentifier),
                 (QStringList{"MOHME_IT", "MOHME_IT", settings().organisationKey, "Org_ID"}));
        QCOMPARE(ident(p->Identifiers.SystemIdentifier),
                 (QStringList{"MOHME_IT", "MOHME_IT", settings().saveSystemKey, "System_ID"}));
        // Not editing: the earlier identifiers are not sent.
        QCOMPARE(str(p->Identifiers.EarlierPatientId), QString());
        QCOMPARE(coded(p->Patient.Gender), (QStringList{"", "", ""}));

        // Letters in the fee: 0 with its unit; a foreign national; editing.
        h.Edit233 = QStringLiteral("abc");
        h.foreigner = true;
        h.editing = true;
        p = build(library, h);
        QVERIFY(p);
        QCOMPARE(quantity(p->Dispensing.TechnicalFee), QStringLiteral("0 Rial"));
        QCOMPARE(quantity(p->Dispensing.Total), QStringLiteral("100 Rial"));
        QCOMPARE(str(p->Patient.NationalCode), QString());
        QCOMPARE(ident(p->Patient.ForeignId), (QStringList{"MOI_BAFIA", "MOI_BAFIA", "0012345678", "BAFIA_ID"}));
        QCOMPARE(p->Patient.ForeignMark, 1);
        QCOMPARE(str(p->Identifiers.EarlierPatientId), QStringLiteral("old-patient"));
        QCOMPARE(str(p->Identifiers.EarlierCompositionId), QStringLiteral("old-composition"));
    }

    void callsAndRefusals_data() { test::addEngineRows(); }
    void callsAndRefusals()
    {
        test::DbFixture fixture(test::engineFromData());
        addRow({QStringLiteral("Drug"), QStringLiteral("IRC"), QStringLiteral("P-1"), {}, {}, {}, {}, {},
                QStringLiteral("0"), QStringLiteral("10"), {}});
        LocalHealthRecordLibrary library;
        library.script(Question::Validation, Hid, QJsonObject{{QStringLiteral("ErrorMessage"), QStringLiteral("minor")}});
        library.script(Question::Save, Hid,
                       QJsonObject{{QStringLiteral("CompositionUID"), QStringLiteral("C1")},
                                   {QStringLiteral("PatientUID"), QStringLiteral("P1")},
                                   {QStringLiteral("MessageUID"), QStringLiteral("M1")},
                                   {QStringLiteral("ErrorMessage"), QStringLiteral("none")}});
        SaveHead h = baseHead();
        h.validate = true;
        SaveOutcome o = saveDispensedPrescription(library, h, Op, settings());
        QVERIFY(o.saved);
        QCOMPARE(library.calls(QStringLiteral("SepasValidator")).size(), 1);
        QCOMPARE(library.calls(QStringLiteral("SaveDispensedPrescription")).size(), 1);
        // Said in Persian, each identifier under its box's label, the record's remark last.
        QCOMPARE(o.message, QStringLiteral(u"نسخه در پرونده سلامت ثبت شد.\nشناسه سند نسخه: \u2066C1\u2069\n"
                                           u"شناسه بيمار در پرونده: \u2066P1\u2069\nشناسه پيام: \u2066M1\u2069\n"
                                           u"پيام سامانه: none"));
        QCOMPARE(o.compositionUid, QStringLiteral("C1"));

        // A critical error: shown in its form, nothing saved.
        library.clearCalls();
        QJsonObject critical;
        for (const char *f : {"ErrorCategoryCritical", "ErrorCategorySource", "ErrorCategoryType", "ErrorDescription",
                              "ErrorMessage", "ErrorSolution", "MessageID", "NormalizedErrorMessage"})
            critical.insert(QLatin1String(f), QString::fromLatin1(f).left(3));
        library.script(Question::Validation, Hid, critical);
        o = saveDispensedPrescription(library, h, Op, settings());
        QVERIFY(!o.saved);
        QCOMPARE(o.message, QStringLiteral(u"سامانه نسخه را نپذيرفت؛ چيزي ثبت نشد.\nخطاي بحراني: Err\nمنبع خطا: Err\n"
                                           u"نوع خطا: Err\nشرح خطا: Err\nپيام خطا: Err\nراه حل: Err\n"
                                           u"شناسه پيام: Mes\nپيام استاندارد خطا: Nor"));
        QCOMPARE(library.calls(QStringLiteral("SaveDispensedPrescription")).size(), 0);

        // A validation answer other than OK is shown unchanged.
        library.scriptFailure(Question::Validation, Hid, QStringLiteral("service down"));
        QCOMPARE(saveDispensedPrescription(library, h, Op, settings()).message, QStringLiteral("service down"));

        // Dates: a blanked date reads; "1398/9/15" stops the save before any call.
        h.validate = false;
        h.Edit91 = QStringLiteral("1399/ 5/ 7");
        library.clearCalls();
        QVERIFY(saveDispensedPrescription(library, h, Op, settings()).saved);
        h.Edit91 = QStringLiteral("1398/9/15");
        library.clearCalls();
        o = saveDispensedPrescription(library, h, Op, settings());
        QVERIFY(!o.saved);
        QCOMPARE(o.message, QStringLiteral(u"«1398/9/15» در «تاريخ نسخه پيچي» تاريخ يا ساعت درستي نيست؛ چيزي فرستاده نشد."));
        QVERIFY(library.calls().isEmpty());
        // An empty dispensing time beside a dispensing date is named, not shown as "«»".
        h.Edit91 = QStringLiteral("1399/05/07");
        h.Edit227.clear();
        o = saveDispensedPrescription(library, h, Op, settings());
        QVERIFY(!o.saved);
        QCOMPARE(o.message, QStringLiteral(u"«ساعت نسخه پيچي» خالي است؛ تاريخ يا ساعت را در آن بنويسيد. چيزي فرستاده نشد."));
        QVERIFY(library.calls().isEmpty());
        h.Edit227 = QStringLiteral("10:20:30");

        // More than twenty lines are refused before any call.
        for (int i = 0; i < 20; ++i)
            addRow({QStringLiteral("D"), QStringLiteral("IRC"), QStringLiteral("P"), {}, {}, {}, {}, {},
                    QStringLiteral("0"), QStringLiteral("1"), {}});
        library.clearCalls();
        o = saveDispensedPrescription(library, h, Op, settings());
        QVERIFY(!o.saved);
        QVERIFY(o.message.contains(QStringLiteral("21")));
        QVERIFY(library.calls().isEmpty());
    }
};

TARVAN_TEST(HealthRecordSaveTest)

} // namespace health_record_save_test
} // namespace

#include "health_record_save_test.moc"
