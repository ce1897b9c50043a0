// SPDX-License-Identifier: GPL-3.0-or-later
// The service browser's two reports: the visits the boxes find, line by line, and the same
// lines summed per service, filled into their templates.
#include "clinic/service_lines.h"
#include "clinic/service_prescription.h"
#include "db_fixture.h"
#include "reporting/report_template.h"
#include "service_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace service_reports_test {

using namespace tarvan;
using namespace tarvan::clinic;
using namespace tarvan::test::service;
using tarvan::test::DbFixture;
using namespace Qt::StringLiterals;

const QString Scaling = u"جرم گيري"_s;
const QString Filling = u"ترميم دندان"_s;

struct Line {
    QString name;
    QString quantity;
};

// A prescription of the dentist group's admission `a`, saved on `date` for `first`.
qint64 saveWith(qint64 a, const QString &first, const QString &date, const QList<Line> &lines,
                const QString &group = Dentist)
{
    for (const Line &l : lines) {
        LineEntry e = entry(false, group);
        e.name = l.name;
        if (addLine(e, l.quantity, u"1000"_s, {}, 9) != LineAdded::Added)
            qFatal("fixture line refused");
    }
    ServiceHeader h = header(a);
    h.firstName = first;
    h.today = date;
    h.group = group;
    return saveServicePrescription(h).number;
}

class ServiceReportsTest : public QObject
{
    Q_OBJECT

private slots:
    void visitsAndPeriodOfWhatTheBoxesFind_data() { test::addEngineRows(); }
    void visitsAndPeriodOfWhatTheBoxesFind()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = admit(Dentist, u"19"_s, 7);
        const qint64 first = saveWith(a, u"سارا"_s, u"1403/02/03"_s, {{Scaling, u"2"_s}, {Filling, u"1"_s}});
        const qint64 second = saveWith(a, u"مينا"_s, u"1403/02/01"_s, {{Scaling, u"1"_s}});
        saveWith(a, u"سارا"_s, u"1403/02/02"_s, {{Scaling, u"5"_s}}, Physio);

        BrowserFilter f;
        f.group = Dentist;
        const QList<QVariantMap> visits = visitReportRows(f);
        // By registration date, then as saved; the other group's prescription is not there.
        QCOMPARE(visits.size(), 3);
        QCOMPARE(visits.at(0).value(u"SHOMAR"_s).toLongLong(), second);
        QCOMPARE(visits.at(0).value(u"NAMEBEMAR"_s).toString(), u"مينا"_s);
        QCOMPARE(visits.at(1).value(u"NAME"_s).toString(), Scaling);
        QCOMPARE(visits.at(2).value(u"NAME"_s).toString(), Filling);
        QCOMPARE(visits.at(2).value(u"SHOMAR"_s).toLongLong(), first);
        QCOMPARE(visits.at(2).value(u"TARIKH"_s).toString(), u"1403/02/03"_s);
        QCOMPARE(visits.at(1).value(u"BAHATOTAL"_s).toLongLong(), 2000);

        // The period: one row per service, the prescriptions counted once each.
        const QList<QVariantMap> period = periodReportRows(visits);
        QCOMPARE(period.size(), 2);
        const QVariantMap scaling = period.at(0).value(u"NAME"_s) == Scaling ? period.at(0) : period.at(1);
        const QVariantMap filling = period.at(0).value(u"NAME"_s) == Scaling ? period.at(1) : period.at(0);
        QCOMPARE(scaling.value(u"LINES"_s).toLongLong(), 2);
        QCOMPARE(scaling.value(u"NAMBER"_s).toLongLong(), 3);
        QCOMPARE(scaling.value(u"BAHATOTAL"_s).toLongLong(), 3000);
        QCOMPARE(filling.value(u"NAMBER"_s).toLongLong(), 1);
        const QVariantMap totals = reportTotals(visits);
        QCOMPARE(totals.value(u"LINES"_s).toLongLong(), 2);
        QCOMPARE(totals.value(u"BAHATOTAL"_s).toLongLong(), 4000);
        QCOMPARE(totals.value(u"SAHMSAZMAN"_s).toLongLong() + totals.value(u"SAHMBEMHSHODE"_s).toLongLong(), 4000);

        // Both date boxes narrow the reports as they narrow the list; a reversed range finds nothing.
        f.fromDate = u"1403/02/02"_s;
        f.toDate = u"1403/02/03"_s;
        QCOMPARE(visitReportRows(f).size(), 2);
        f.fromDate = u"1403/02/04"_s;
        QVERIFY(visitReportRows(f).isEmpty());
        QVERIFY(periodReportRows({}).isEmpty());
    }

    // Each template prints the rows, their totals and the boxes it covered.
    void templatesPrintRowsAndTotals_data() { test::addEngineRows(); }
    void templatesPrintRowsAndTotals()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = admit(Dentist, u"19"_s, 7);
        saveWith(a, u"سارا"_s, u"1403/02/03"_s, {{Scaling, u"2"_s}, {Filling, u"1"_s}});
        const QList<QVariantMap> visits = visitReportRows({});
        for (const auto &[name, rows] : {std::pair{u"P\\VIZIT"_s, visits}, std::pair{u"P\\DOREH"_s, periodReportRows(visits)}}) {
            reporting::ReportData data;
            data.rows = rows;
            data.headers.insert(u"TOTALS"_s, {reportTotals(visits)});
            data.headers.insert(u"FILTER"_s, {QVariantMap{{u"GROUP"_s, Dentist}, {u"FROM"_s, u"1403/02/01"_s}, {u"TO"_s, u"1403/02/30"_s}}});
            QString error;
            const std::optional<reporting::RenderedReport> r = reporting::renderReport(name, data, &error);
            QVERIFY2(r, qPrintable(error));
            for (const QString &printed : {Scaling, Filling, Dentist, u"1403/02/30"_s, u"3000"_s, u"2000"_s})
                QVERIFY2(r->html.contains(printed), qPrintable(name + u": "_s + printed));
            QVERIFY(r->html.contains(u"dir=\"rtl\""_s));
        }
    }
};

TARVAN_TEST(ServiceReportsTest)

} // namespace service_reports_test
} // namespace

#include "service_reports_test.moc"
