// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_helpers.h"
#include "db/database.h"
#include "db/schema.h"
#include "data_fixture.h"
#include "db/cp1256.h"
#include "db_fixture.h"
#include "markup_reader.h"
#include "insurers/card_scheme_xml.h"
#include "insurers/claim_forms.h"
#include "insurers/doctor_statistics.h"
#include "insurers/monthly_list.h"
#include "insurers/plan_names.h"
#include "test_registry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace claim_reports_test {

using namespace Qt::StringLiterals;
using namespace tarvan;
using namespace tarvan::insurers;
using tarvan::test::DbFixture;

qint64 g_number = 0;

// A saved prescription of the period "14020101".."14020131"; returns its number.
qint64 prescription(const QString &plan, const QVariant &firstName, const QString &visitDate, qint64 insurerShare,
                    QVariantMap more = {})
{
    const qint64 number = ++g_number;
    more.insert(u"NUMFA"_s, number);
    more.insert(u"SHOMAR"_s, number);
    more.insert(u"NOEFRO"_s, plan);
    more.insert(u"NUMEBK"_s, firstName);
    more.insert(u"TARIWW"_s, visitDate);
    more.insert(u"SAHMSA"_s, insurerShare);
    if (!more.contains(u"SAHMBE"_s))
        more.insert(u"SAHMBE"_s, 100);
    if (!more.contains(u"JAMBEM"_s))
        more.insert(u"JAMBEM"_s, insurerShare + 100);
    test::insertRow(u"C2"_s, more);
    return number;
}

void line(qint64 number, int row, const QString &name, qint64 total, const QString &quantity = u"1"_s)
{
    test::insertRow(u"C22"_s, {{u"NUMFA"_s, number}, {u"RADEF"_s, row}, {u"NAME1"_s, name}, {u"SALTOT"_s, total},
                          {u"NAMBER"_s, quantity}});
}

ClaimChoice choice(const QString &plan = {}, const QString &mark = {})
{
    ClaimChoice c;
    c.periodStart = u"14020101"_s;
    c.periodEnd = u"14020131"_s;
    c.planName = plan;
    c.insurerCode = u"CODE7"_s;
    c.claimFileName = u"FILE7"_s;
    c.programCode = u"P1"_s;
    c.pharmacyName = u"داروخانه"_s;
    c.mark = mark;
    return c;
}

QString cell(const QVariantMap &row, const char *column)
{
    return row.value(QString::fromLatin1(column)).toString();
}

class ClaimFormsTest : public QObject
{
    Q_OBJECT

private slots:
    void healthServicesForm_data() { test::addEngineRows(); }
    void healthServicesForm()
    {
        DbFixture fixture(test::engineFromData());
        const QString selfEmployed = plan_names::ServicesSelfEmployed;
        prescription(selfEmployed, QVariant(QMetaType::fromType<QString>()), u"14020101"_s, 2'000'000'000);
        prescription(selfEmployed, u"علي"_s, u"14020131"_s, 2'000'000'000);
        prescription(selfEmployed, u"*رضا"_s, u"14020115"_s, 50);
        prescription(selfEmployed, u"علي"_s, u"14020201"_s, 7); // after the period
        prescription(plan_names::ServicesRural, u"/مريم"_s, u"14020110"_s, 30);

        const FormHeading heading{formMonths().at(9), u"1402"_s, formProvinces().at(4), u"داروخانه"_s};
        QCOMPARE(writeHealthServicesForm(choice(plan_names::SocialNormal), heading, u"op1"_s), u"s"_s);
        const QList<QVariantMap> rows = formRows(u"op1"_s);
        QCOMPARE(rows.size(), 7);
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(cell(rows[i], "A7"), healthServicesPlans().at(i).title);
            QCOMPARE(cell(rows[i], "A1"), u"دي "_s);
            QCOMPARE(cell(rows[i], "A3"), u"قم "_s);
            QCOMPARE(cell(rows[i], "A5"), u"CODE7"_s);
            QCOMPARE(cell(rows[i], "A6"), u"FILE7"_s);
            QCOMPARE(cell(rows[i], "B3"), QString());
        }
        // An empty mark takes every first name, a missing one too; sums pass 2^31.
        QCOMPARE(cell(rows[1], "B1"), u"3"_s);
        QCOMPARE(cell(rows[1], "B2"), u"4000000050"_s);
        QCOMPARE(cell(rows[1], "B4"), u"300"_s);
        QCOMPARE(cell(rows[1], "B5"), u"4000000350"_s);
        // A plan without prescriptions: count 0 and empty sums.
        QCOMPARE(cell(rows[0], "B1"), u"0"_s);
        QCOMPARE(cell(rows[0], "B2"), QString());
        QCOMPARE(cell(rows[0], "B4"), QString());
        QCOMPARE(cell(rows[0], "B5"), QString());

        // A mark takes only the first names that begin with it.
        writeHealthServicesForm(choice({}, u"*"_s), heading, u"op1"_s);
        QCOMPARE(cell(formRows(u"op1"_s)[1], "B1"), u"1"_s);
        writeHealthServicesForm(choice({}, u"/"_s), heading, u"op1"_s);
        QCOMPARE(cell(formRows(u"op1"_s)[1], "B1"), u"0"_s);
        QCOMPARE(cell(formRows(u"op1"_s)[3], "B2"), u"30"_s);
    }

    void socialSecurityAndOtherForms_data() { test::addEngineRows(); }
    void socialSecurityAndOtherForms()
    {
        DbFixture fixture(test::engineFromData());
        prescription(plan_names::SocialNormal, u"علي"_s, u"14020105"_s, 1000);
        prescription(plan_names::ArmedForces, u"علي"_s, u"14020105"_s, 400);
        const FormHeading heading{u"تير"_s, u"1402"_s, u"تهران"_s, u"داروخانه"_s};

        const QList<TypedFormRow> typed = {{u"نسخ تاييدي"_s, u"F1"_s, u"4"_s, u"900"_s, u"600"_s},
                                           {u"نسخ تاييدي خاص"_s, u"F2"_s, QString(), u"50"_s, u"20"_s}};
        QCOMPARE(writeSocialSecurityForm(choice(), heading, typed, u"op1"_s), u"T"_s);
        // The other operator's form, written meanwhile, leaves the first one's rows alone.
        QCOMPARE(writeOtherInsurersForm(choice(plan_names::ArmedForces), heading, u"ارتش"_s, u"op2"_s), u"Q"_s);

        QList<QVariantMap> rows = formRows(u"op1"_s);
        QCOMPARE(rows.size(), 2); // the typed row without a count is left out
        QCOMPARE(cell(rows[0], "A6"), u"NOS1"_s);
        QCOMPARE(cell(rows[0], "A7"), u"نسخ عادي و ماما"_s);
        QCOMPARE(cell(rows[0], "B2"), u"1000"_s);
        QCOMPARE(cell(rows[1], "A1"), QString());
        QCOMPARE(cell(rows[1], "A6"), u"F1"_s);
        QCOMPARE(cell(rows[1], "B1"), u"4"_s);
        QCOMPARE(cell(rows[1], "B2"), u"600"_s);
        QCOMPARE(cell(rows[1], "B3"), u"900"_s);
        QCOMPARE(cell(rows[1], "B5"), u"900"_s);

        rows = formRows(u"op2"_s);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(cell(rows[0], "A7"), u"ارتش"_s);
        QCOMPARE(cell(rows[0], "A6"), u"FILE7"_s);
        QCOMPARE(cell(rows[0], "B2"), u"400"_s);

        // A second print of any group replaces the operator's rows; the report gets them.
        writeOtherInsurersForm(choice(plan_names::ArmedForces), heading, QString(), u"op1"_s);
        const reporting::ReportData data = formReportData(u"op1"_s);
        QCOMPARE(data.headers.value(u"PCARTSALAMATpzeshk2"_s).size(), 1);
        QCOMPARE(cell(data.headers.value(u"PCARTSALAMATpzeshk2"_s)[0], "A7"), QString());
    }

    void particularsAndLists()
    {
        DbFixture fixture;
        QVERIFY(readParticulars().isEmpty());
        saveParticulars({{u"A15"_s, u"0912"_s}});
        saveParticulars({{u"A28"_s, u"خيابان اول\nپلاک ۲"_s}});
        QCOMPARE(test::rowCount(u"PCARTSALAMATpzeshk1"_s), 1);
        QCOMPARE(cell(readParticulars(), "A15"), u"0912"_s);
        QCOMPARE(cell(readParticulars(), "A28"), u"خيابان اول\nپلاک ۲"_s);

        QCOMPARE(formYears(1403), (QStringList{u"1396"_s, u"1397"_s, u"1398"_s, u"1399"_s, u"1400"_s, u"1401"_s,
                                               u"1402"_s, u"1403"_s}));
        QCOMPARE(formMonths().size(), 12);
        QCOMPARE(formProvinces().size(), 24);
    }
};

class MonthlyListTest : public QObject
{
    Q_OBJECT

private slots:
    void staging_data() { test::addEngineRows(); }
    void staging()
    {
        DbFixture fixture(test::engineFromData());
        const QString plan = plan_names::ArmedForces;
        const qint64 a = prescription(plan, u"زهرا"_s, u"14020110"_s, 10,
                                      {{u"NUMEBB"_s, u"احمدي"_s}, {u"NUMBEM"_s, u"123456789012"_s},
                                       {u"TARIK1"_s, u"14020110"_s}, {u"SAATSA"_s, u"10:20:30"_s},
                                       {u"NUMEPZ"_s, u"دکتر"_s}, {u"TARIW1"_s, u"1402/01/10"_s},
                                       {u"GHABEL"_s, 5000}});
        line(a, 1, u"A-cheap"_s, 100);
        line(a, 2, u"A-equal-1"_s, 300, u"2.5"_s);
        line(a, 3, u"A-dear"_s, 500);
        line(a, 4, u"A-equal-2"_s, 300);
        const qint64 b = prescription(plan, QVariant(QMetaType::fromType<QString>()), u"14020105"_s, 10,
                                      {{u"NUMEBB"_s, u"کريمي"_s}, {u"NUMBEM"_s, u"12345678"_s}});
        line(b, 1, u"B-only"_s, 50);
        const qint64 c = prescription(plan, u"آرش"_s, u"14020110"_s, 10, {{u"NUMEBB"_s, u"زارعي"_s}});
        prescription(plan_names::OilCompany, u"علي"_s, u"14020110"_s, 10);

        QCOMPARE(stageMonthlyList(choice(plan), u"op1"_s), 3);
        QList<QVariantMap> rows = formRows(u"op1"_s);
        QCOMPARE(rows.size(), 3);
        // Visit date, then number: b, a, c.
        QCOMPARE(cell(rows[0], "COD5"), u"1"_s);
        QCOMPARE(cell(rows[0], "A1"), u" کريمي"_s);
        QCOMPARE(cell(rows[0], "A2"), u"12345678"_s);
        QCOMPARE(cell(rows[0], "A5"), u"B-only"_s);
        QCOMPARE(cell(rows[0], "B1"), u"1"_s);
        QCOMPARE(cell(rows[0], "A7"), QString());
        QCOMPARE(cell(rows[0], "A8"), QString());
        QCOMPARE(cell(rows[1], "COD5"), u"2"_s);
        QCOMPARE(cell(rows[1], "A1"), u"زهرا احمدي"_s);
        QCOMPARE(cell(rows[1], "A2"), u"1234567890"_s);
        QCOMPARE(cell(rows[1], "A4"), plan);
        QCOMPARE(cell(rows[1], "A5"), u"A-dear"_s);
        QCOMPARE(cell(rows[1], "A7"), u"A-equal-1"_s);
        QCOMPARE(cell(rows[1], "B2"), u"2.50"_s);
        QCOMPARE(cell(rows[1], "A8"), u"A-equal-2"_s);
        QCOMPARE(cell(rows[1], "A10"), u"دکتر"_s);
        QCOMPARE(cell(rows[1], "A11"), u"1402/01/10"_s);
        QCOMPARE(cell(rows[1], "A12"), u"5000"_s);
        QCOMPARE(cell(rows[1], "A14"), u"1402011010:20:30"_s);
        QCOMPARE(cell(rows[2], "A1"), u"آرش زارعي"_s);
        QCOMPARE(cell(rows[2], "A5"), QString()); // no lines
        QCOMPARE(cell(rows[2], "B1"), QString());

        // In reception order one visit date lists by first name: آرش before زهرا.
        ClaimChoice byReception = choice(plan);
        byReception.byReception = true;
        stageMonthlyList(byReception, u"op1"_s);
        rows = formRows(u"op1"_s);
        QCOMPARE(cell(rows[1], "A1"), u"آرش زارعي"_s);
        QCOMPARE(cell(rows[2], "A1"), u"زهرا احمدي"_s);
        QCOMPARE(cell(rows[2], "COD5"), u"3"_s);
        Q_UNUSED(c);

        // An empty mark takes the patient without a first name; a mark leaves it out.
        QCOMPARE(stageMonthlyList(choice(plan, u"*"_s), u"op1"_s), 0);
        QCOMPARE(formRows(u"op1"_s).size(), 0);
    }

    void workbookReadsBack()
    {
        DbFixture fixture;
        const qint64 a = prescription(plan_names::ArmedForces, u"زهرا"_s, u"14020110"_s, 10,
                                      {{u"NUMEBB"_s, u"احمدي"_s}, {u"NUMBEM"_s, u"0012345678"_s}});
        line(a, 1, u"Drug"_s, 100, u"3"_s);
        stageMonthlyList(choice(plan_names::ArmedForces), u"op1"_s);
        const QString path = monthlyListPath(fixture.folder() + u"/"_s);
        QVERIFY(path.endsWith(u"/ليست ماهيانه.xlsx"_s));
        QString error;
        QVERIFY2(catalogue::writeGridWorkbook(monthlyListGrid(u"op1"_s), path, &error), qPrintable(error));

        QProcess python;
        python.start(u"/usr/bin/python3"_s,
                     {u"-c"_s, u"import json,sys,openpyxl\n"
                               "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                               "print(json.dumps([ws.title]+[[c for c in r] for r in ws.iter_rows(values_only=True)]))"_s,
                      path});
        QVERIFY(python.waitForFinished(60000));
        QCOMPARE(python.exitCode(), 0);
        const QJsonArray sheet = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
        QCOMPARE(sheet.at(0).toString(), u"Sheet 1"_s);
        const QJsonArray header = sheet.at(1).toArray();
        QCOMPARE(header.size(), 18);
        QCOMPARE(header.at(0).toString(), u"COD5"_s);
        QCOMPARE(header.at(12).toString(), u"A14"_s);
        QCOMPARE(header.at(17).toString(), u"B5"_s);
        const QJsonArray first = sheet.at(2).toArray();
        QCOMPARE(first.at(0).toString(), u"1"_s);
        QCOMPARE(first.at(1).toString(), u"زهرا احمدي"_s);
        QCOMPARE(first.at(2).toString(), u"0012345678"_s); // a code keeps its leading zeros
        QCOMPARE(first.at(5).toString(), u"Drug"_s);
        QCOMPARE(first.at(13).toString(), u"3"_s);
        QCOMPARE(sheet.size(), 3);
    }
};

class DoctorStatisticsTest : public QObject
{
    Q_OBJECT

private slots:
    void familyName_data()
    {
        QTest::addColumn<QString>("doctor");
        QTest::addColumn<QString>("family");
        QTest::newRow("dash at 4") << u"ابج-د"_s << u"اب"_s;
        QTest::newRow("dashes at 7 and 12") << u"abcdef-hijk-mnop"_s << u"abcdef-hij"_s;
        QTest::newRow("blank before dash") << u"رضايي - علي"_s << u"رضايي"_s;
        QTest::newRow("no blank before dash") << u"رضايي-علي"_s << u"رضاي"_s;
        QTest::newRow("dash at 2 ignored") << u"a-bcd"_s << QString();
        QTest::newRow("no dash") << u"رضايي علي"_s << QString();
        QTest::newRow("dash past 35 ignored") << QString(36, u'x') + u"-y"_s << QString();
        QTest::newRow("dash at 35") << QString(34, u'x') + u"-y"_s << QString(33, u'x');
    }
    void familyName()
    {
        QFETCH(QString, doctor);
        QFETCH(QString, family);
        QCOMPARE(familyNameOf(doctor), family);
    }

    void linesPerPrescriptionTexts()
    {
        QCOMPARE(linesPerPrescription(7, 3, u"/"_s), u"2/33333333333333"_s);
        QCOMPARE(linesPerPrescription(6, 3, u"/"_s), u"2"_s);
        QCOMPARE(linesPerPrescription(0, 0, u"/"_s), u"0"_s);
        QCOMPARE(linesPerPrescription(7, 3, u"."_s), u"2.33333333333333"_s);
    }

    void statistics_data() { test::addEngineRows(); }
    void statistics()
    {
        DbFixture fixture(test::engineFromData());
        const QString oil = plan_names::OilCompany;
        const QString other = u"بيمه د'انا"_s; // a quote in the name must not break anything
        test::insertRow(u"PNAMEBEME"_s, {{u"NAMEBEME"_s, oil}});
        test::insertRow(u"PNAMEBEME"_s, {{u"NAMEBEME"_s, other}});
        const QString known = u"کريمي - حسن"_s;
        const QString unknown = u"O'Neil-Tom"_s;
        test::insertRow(u"CNEZAM"_s, {{u"NAMEPE"_s, known}, {u"CODNEZ"_s, u"555"_s}});

        const auto sale = [](const QString &doctor, const QString &plan, const QVariant &first, const QString &date) {
            return prescription(plan, first, u"14020101"_s, 0, {{u"NUMEPZ"_s, doctor}, {u"TARIKS"_s, date}});
        };
        const auto priced = [](qint64 number, qint64 price) {
            test::insertRow(u"C22"_s, {{u"NUMFA"_s, number}, {u"SALE1"_s, price}});
        };
        // Known doctor, oil company: three marked prescriptions on two days, seven lines.
        const qint64 m1 = sale(known, oil, u"*علي"_s, u"1402/01/02"_s);
        const qint64 m2 = sale(known, oil, u"*رضا"_s, u"1402/01/02"_s);
        const qint64 m3 = sale(known, oil + u" خاص"_s, u"*حسين"_s, u"1402/01/03"_s);
        for (qint64 p : {10, 15, 0})
            priced(m1, p);
        for (qint64 p : {20, 0})
            priced(m2, p);
        for (qint64 p : {1, 2})
            priced(m3, p);
        // Unmarked: one with no first name at all.
        const qint64 u1 = sale(known, oil, QVariant(QMetaType::fromType<QString>()), u"1402/01/04"_s);
        priced(u1, 7);
        sale(known, oil, u"مريم"_s, u"1402/01/09"_s); // outside the period
        sale(unknown, other, u"سارا"_s, u"1402/01/05"_s);

        // Admissions: the known doctor's council number; one without a council number.
        test::insertRow(u"PPDARMANGAH"_s, {{u"TRIKHP"_s, u"1402/01/02"_s}, {u"medical_id"_s, u"555"_s},
                                      {u"NAMEBEMAR"_s, u"*علي"_s}, {u"NOF"_s, oil}, {u"SHIFT"_s, u"12"_s}});
        test::insertRow(u"PPDARMANGAH"_s, {{u"TRIKHP"_s, u"1402/01/03"_s}, {u"medical_id"_s, u"555"_s},
                                      {u"NAMEBEMAR"_s, u"*زهرا"_s}, {u"NOF"_s, oil}, {u"SHIFT"_s, u"13"_s}});
        test::insertRow(u"PPDARMANGAH"_s, {{u"TRIKHP"_s, u"1402/01/03"_s}, {u"medical_id"_s, QString()},
                                      {u"NAMEBEMAR"_s, u"سارا"_s}, {u"NOF"_s, other}, {u"SHIFT"_s, u"14"_s}});
        // Letters: by family-name prefix.
        test::insertRow(u"PZ4"_s, {{u"TRIKHA"_s, u"1402/01/02"_s}, {u"NAMEPZB"_s, u"کريمي"_s},
                              {u"NAMEBEMAR"_s, u"*علي"_s}, {u"NOF"_s, oil}, {u"MOAREFE"_s, u"معرفي نامه"_s}});
        test::insertRow(u"PZ4"_s, {{u"TRIKHA"_s, u"1402/01/02"_s}, {u"NAMEPZB"_s, u"کريمي"_s},
                              {u"NAMEBEMAR"_s, u"علي"_s}, {u"NOF"_s, oil},
                              {u"MOAREFE"_s, u"اعزام به بيمارستان"_s}});

        const StatisticsChoice period{u"1402/01/01"_s, u"1402/01/08"_s, u"داروخانه"_s, u"1402/01/10"_s};
        QCOMPARE(buildDoctorStatistics(period, u"op1"_s), 8);
        buildDoctorStatistics(period, u"op2"_s);
        QCOMPARE(buildDoctorStatistics(period, u"op1"_s), 8); // a rerun replaces, the other operator keeps
        QCOMPARE(statisticsRows(u"op2"_s).size(), 8);

        QList<QVariantMap> rows = statisticsRows(u"op1"_s);
        QList<QVariantMap> knownRows;
        QList<QVariantMap> unknownRows;
        for (const QVariantMap &r : rows)
            (cell(r, "NAMEPZ") == known ? knownRows : unknownRows) << r;
        QCOMPARE(knownRows.size(), 4);
        QCOMPARE(unknownRows.size(), 4);

        const QVariantMap &oilMarked = knownRows[0];
        QCOMPARE(cell(oilMarked, "NOF"), oil + u" بازنشسته"_s);
        QCOMPARE(cell(oilMarked, "TEDADNOS"), u"3"_s);
        QCOMPARE(cell(oilMarked, "AVGDURG"), u"2/33333333333333"_s);
        QCOMPARE(cell(oilMarked, "AVGDURGBAHA"), u"6"_s); // 48 / 7, the fraction cut off
        QCOMPARE(cell(oilMarked, "ROZCARI"), u"2"_s);
        QCOMPARE(cell(oilMarked, "NISAGHALM"), u"2"_s);
        QCOMPARE(cell(oilMarked, "TEDADVIZIT"), u"2"_s);
        QCOMPARE(cell(oilMarked, "SHIFT"), u"12"_s);
        QCOMPARE(cell(oilMarked, "MOAREFI"), u"1"_s);
        QCOMPARE(cell(oilMarked, "EZAMBBEMARESTAN"), u"0"_s);
        QCOMPARE(cell(oilMarked, "TARIKH1"), u"1402/01/01"_s);
        QCOMPARE(cell(oilMarked, "NAB"), u"داروخانه"_s);
        QCOMPARE(cell(oilMarked, "TARIKGOZARESH"), u"1402/01/10"_s);

        const QVariantMap &oilPlain = knownRows[1];
        QCOMPARE(cell(oilPlain, "NOF"), oil);
        QCOMPARE(cell(oilPlain, "TEDADNOS"), u"1"_s); // the missing first name counts here
        QCOMPARE(cell(oilPlain, "AVGDURG"), u"1"_s);
        QCOMPARE(cell(oilPlain, "AVGDURGBAHA"), u"7"_s);
        QCOMPARE(cell(oilPlain, "TEDADVIZIT"), u"0"_s);
        QCOMPARE(cell(oilPlain, "SHIFT"), QString());
        QCOMPARE(cell(oilPlain, "EZAMBBEMARESTAN"), u"1"_s);

        QCOMPARE(cell(knownRows[2], "NOF"), other + u" شرکتي"_s);
        QCOMPARE(cell(knownRows[3], "NOF"), other);
        for (const char *column : {"TEDADNOS", "AVGDURG", "AVGDURGBAHA", "ROZCARI", "NISAGHALM", "TEDADVIZIT",
                                   "MOAREFI", "EZAMBBEMARESTAN"})
            QCOMPARE(cell(knownRows[2], column), u"0"_s);

        // A doctor missing from the doctors table counts no admissions, not those without
        // a council number.
        QCOMPARE(cell(unknownRows[3], "TEDADNOS"), u"1"_s);
        QCOMPARE(cell(unknownRows[3], "TEDADVIZIT"), u"0"_s);
    }

    void emptyPeriodAndEmptyList()
    {
        DbFixture fixture;
        const StatisticsChoice period{u"1402/01/01"_s, u"1402/01/08"_s, {}, {}};
        prescription(plan_names::OilCompany, u"علي"_s, u"14020101"_s, 0,
                     {{u"NUMEPZ"_s, u"a-b"_s}, {u"TARIKS"_s, u"1402/01/02"_s}});
        QCOMPARE(buildDoctorStatistics(period, u"op1"_s), 0); // no insurer names
        test::insertRow(u"PNAMEBEME"_s, {{u"NAMEBEME"_s, u"x"_s}});
        QCOMPARE(buildDoctorStatistics({u"1403/01/01"_s, u"1403/01/08"_s, {}, {}}, u"op1"_s), 0);
    }
};

class CardSchemeXmlTest : public QObject
{
    Q_OBJECT

    static QByteArray expected(const char *name)
    {
        QFile file(tarvan::test::sourceFile(QStringLiteral("tests/insurers/") + QString::fromLatin1(name)));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

private slots:
    void shifts_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("shift");
        QTest::newRow("after midnight") << u"00:30:00"_s << u"3"_s;
        QTest::newRow("six") << u"06:00:00"_s << u"1"_s;
        QTest::newRow("13:59") << u"13:59:00"_s << u"1"_s;
        QTest::newRow("14:00") << u"14:00:00"_s << u"2"_s;
        QTest::newRow("21:59") << u"21:59:00"_s << u"2"_s;
        QTest::newRow("22:00") << u"22:00:00"_s << u"3"_s;
        QTest::newRow("05:59") << u"05:59:00"_s << u"3"_s;
        QTest::newRow("hour 24") << u"24:00:00"_s << QString();
        QTest::newRow("one digit") << u"9:30"_s << QString();
        QTest::newRow("Persian digits") << u"۱۰:۳۰"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void shifts()
    {
        QFETCH(QString, time);
        QFETCH(QString, shift);
        QCOMPARE(shiftOfTime(time), shift);
    }

    void file_data() { test::addEngineRows(); }
    void file()
    {
        DbFixture fixture(test::engineFromData());
        const auto person = [](int number, const QString &first, int relation) {
            test::insertRow(u"NPersonTbl"_s, {{u"PersonnelNo"_s, number}, {u"Firstname"_s, first},
                                         {u"RelationOrderNo"_s, relation}});
        };
        person(1234, u"علي"_s, 1);
        person(12345, u"رضا"_s, 2);
        person(555, u"مريم"_s, 0);
        person(777, u"سارا"_s, 3);
        const auto visit = [](const QString &name, const QString &number, const QString &date, const QString &time,
                              const QString &service, const QVariant &fee) {
            test::insertRow(u"PPDARMANGAH"_s, {{u"NAMEBEMAR"_s, name}, {u"NUMBARDAFTAR"_s, number}, {u"TRIKHP"_s, date},
                                          {u"SAATP"_s, time}, {u"SHIFT"_s, service}, {u"TAREFE"_s, fee}});
        };
        visit(u"*مريم"_s, u"555"_s, u"1402/01/06"_s, u"06:00:00"_s, u"101"_s, 1'500'000'000);
        visit(u"*علي"_s, u"1234"_s, u"1402/01/05"_s, u"00:30:00"_s, u"A&B"_s, 2'000'000'000);
        visit(u"*سارا"_s, u"777"_s, u"1402/01/07"_s, u"21:59:00"_s, QString(), 10); // no service code
        visit(u"*علي"_s, u"123"_s, u"1402/01/07"_s, u"10:00:00"_s, u"5"_s, 10);     // only begins 1234
        visit(u"*نادر"_s, u"999"_s, u"1402/01/07"_s, u"10:00:00"_s, u"5"_s, 10);    // not a member
        visit(u"*علي"_s, u"1234"_s, u"1402/01/08"_s, u"10:00:00"_s, u"-"_s, 10);    // waiting
        visit(u"*علي"_s, u"1234"_s, u"1402/01/08"_s, u"10:00:00"_s, u"5"_s, 0);     // no fee
        visit(u"علي"_s, u"1234"_s, u"1402/01/08"_s, u"10:00:00"_s, u"5"_s, 10);     // not in the scheme
        visit(u"*علي"_s, u"1234"_s, u"1402/02/01"_s, u"10:00:00"_s, u"5"_s, 10);    // after the period
        const auto sale = [](const QString &first, const QString &number, const QString &date, const QString &time,
                             qint64 total) {
            prescription(u"x"_s, first, u"14020101"_s, 0, {{u"NUMBEM"_s, number}, {u"TARIKS"_s, date},
                                                         {u"SAATSA"_s, time}, {u"JAMTOT"_s, total}});
        };
        sale(u"*رضا"_s, u"12345"_s, u"1402/01/10"_s, u"14:00:00"_s, 800'000'000);
        sale(u"*علي"_s, u"1234"_s, u"1402/01/11"_s, u"bad"_s, 5);
        sale(u"رضا"_s, u"12345"_s, u"1402/01/11"_s, u"10:00:00"_s, 7);
        sale(u"*رضا"_s, u"1234"_s, u"1402/01/11"_s, u"10:00:00"_s, 7); // first name of another member

        const SchemeFile f = buildSchemeFile(u"1402/01/01"_s, u"1402/01/31"_s, u"40"_s);
        QVERIFY2(f.error.isEmpty(), qPrintable(f.error));
        QCOMPARE(f.bytes, expected("data/scheme_period.xml"));
        QCOMPARE(f.visits, 2);
        QCOMPARE(f.visitTotal, Rials(3'500'000'000LL));
        QCOMPARE(f.sales, 2);
        QCOMPARE(f.saleTotal, Rials(800'000'005LL));

        const SchemeFile empty = buildSchemeFile(u"1403/01/01"_s, u"1403/01/31"_s, u"40"_s);
        QCOMPARE(empty.bytes, expected("data/scheme_empty.xml"));
        QCOMPARE(empty.visits + empty.sales, 0);

        // The centre chosen from the list is kept in the one settings row.
        QCOMPARE(schemeCentreCode(), QString());
        storeSchemeCentreCode(u"40"_s);
        storeSchemeCentreCode(u"41"_s);
        QCOMPARE(schemeCentreCode(), u"41"_s);
        QCOMPARE(test::rowCount(u"PCARTSALAMAT"_s), 1);
    }

    // Markup in a service code or the centre stays a value: the file parses and reads back
    // to what is stored.
    void markupInValuesReadsBack()
    {
        DbFixture fixture;
        test::insertRow(u"NPersonTbl"_s, {{u"PersonnelNo"_s, 1}, {u"Firstname"_s, u"علي"_s}, {u"RelationOrderNo"_s, 1}});
        const QString service = u"<b>\"5\"&amp;</MedicalService><PayMent>9"_s;
        test::insertRow(u"PPDARMANGAH"_s, {{u"NAMEBEMAR"_s, u"*علي"_s}, {u"NUMBARDAFTAR"_s, u"1"_s},
                                      {u"TRIKHP"_s, u"1402/01/05"_s}, {u"SAATP"_s, u"10:00:00"_s},
                                      {u"SHIFT"_s, service}, {u"TAREFE"_s, 5}});
        const QString centre = u"4<0>&"_s;
        const SchemeFile f = buildSchemeFile(u"1402/01/01"_s, u"1402/01/31"_s, centre);
        QVERIFY2(f.error.isEmpty(), qPrintable(f.error));
        QString error;
        const test::LeafElements read = test::leafElements(decodeCp1256(f.bytes), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(test::valuesOf(read, u"MedicalService"_s), QStringList{service});
        QCOMPARE(test::valuesOf(read, u"ValidCenter"_s), QStringList{centre});
        QCOMPARE(test::valuesOf(read, u"PayMent"_s), QStringList{u"5"_s});
    }

    void characterWithoutByteStops()
    {
        DbFixture fixture;
        test::insertRow(u"NPersonTbl"_s, {{u"PersonnelNo"_s, 1}, {u"Firstname"_s, u"علي"_s}, {u"RelationOrderNo"_s, 1}});
        test::insertRow(u"PPDARMANGAH"_s, {{u"NAMEBEMAR"_s, u"*علي"_s}, {u"NUMBARDAFTAR"_s, u"1"_s},
                                      {u"TRIKHP"_s, u"1402/01/05"_s}, {u"SAATP"_s, u"10:00:00"_s},
                                      {u"SHIFT"_s, u"\u4e2d"_s}, {u"TAREFE"_s, 5}});
        const SchemeFile f = buildSchemeFile(u"1402/01/01"_s, u"1402/01/31"_s, u"40"_s);
        QVERIFY(f.bytes.isEmpty());
        QVERIFY(!f.error.isEmpty());
    }
};

TARVAN_TEST(ClaimFormsTest)
TARVAN_TEST(MonthlyListTest)
TARVAN_TEST(DoctorStatisticsTest)
TARVAN_TEST(CardSchemeXmlTest)

} // namespace claim_reports_test
} // namespace

#include "claim_reports_test.moc"
