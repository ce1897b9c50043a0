// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/report_dispatch.h"
#include "reporting/report_template.h"
#include "test_registry.h"

#include <QTest>

Q_DECLARE_METATYPE(tarvan::reporting::ReportRequest)

using namespace tarvan;
using namespace tarvan::reporting;
using namespace Qt::StringLiterals;

namespace {

QSet<QString> opts(std::initializer_list<const char *> names)
{
    QSet<QString> s;
    for (const char *n : names)
        s.insert(QString::fromLatin1(n));
    return s;
}

ReportRequest req(Viewer v, const char *caller, const char *selector, const char *code,
                  std::initializer_list<const char *> options = {})
{
    return ReportRequest{v, QString::fromLatin1(caller), QString::fromLatin1(selector),
                         QString::fromUtf8(code), opts(options)};
}

// The request that names exactly what a row asks for.
ReportRequest requestFor(const DispatchRow &row)
{
    ReportRequest r{row.viewer, row.caller, row.selector, row.codes.value(0), {}};
    for (const QString &o : row.allOf)
        r.options.insert(o);
    if (!row.anyOf.isEmpty())
        r.options.insert(row.anyOf.first());
    return r;
}

} // namespace

class ReportDispatchTest : public QObject
{
    Q_OBJECT
private slots:
    // Each row is reached by the request it describes, unless an earlier row of the same
    // caller is meant to take that request first (the specified order).
    void everyRowIsReachableAndHasATemplateName()
    {
        for (Viewer v : {Viewer::Main, Viewer::Prescription}) {
            const QList<DispatchRow> &rows = dispatchRows(v);
            QVERIFY(!rows.isEmpty());
            for (const DispatchRow &row : rows) {
                QVERIFY2(!templatePath(row.templateName).isEmpty(), qPrintable(row.templateName));
                const std::optional<DispatchRow> got = dispatch(requestFor(row));
                QVERIFY2(got.has_value(), qPrintable(row.templateName));
                QVERIFY2(got->step <= row.step, qPrintable(row.templateName));
            }
        }
        QCOMPARE(mainViewerRows().size(), 108);
        QCOMPARE(prescriptionViewerRows().size(), 32);
    }

    // The windows already built find a template behind every row they can reach, and it fills.
    void templatesOfBuiltWindowsRender()
    {
        const QSet<QString> built{u"TForm2"_s, u"TForm54"_s, u"TForm141"_s, u"TForm100"_s};
        ReportData data;
        data.rows = {QVariantMap{{u"COD1"_s, 101}, {u"NAME1"_s, u"ASPIRIN"_s}}};
        data.headers.insert(u"DPRIN1"_s, {QVariantMap{{u"NBE"_s, u"داروخانه نمونه"_s}}});
        int rendered = 0;
        for (Viewer v : {Viewer::Main, Viewer::Prescription})
            for (const DispatchRow &row : dispatchRows(v)) {
                if (!built.contains(row.caller))
                    continue;
                QString error;
                const std::optional<RenderedReport> r = renderReport(row.templateName, data, &error);
                QVERIFY2(r.has_value(), qPrintable(row.templateName + u": "_s + error));
                QVERIFY2(r->html.contains(u"</table>"_s), qPrintable(row.templateName));
                ++rendered;
            }
        QCOMPARE(rendered, 47);
    }

    // Each stock list prints the stock of the locations its button names, in the language of
    // its name; a distinct figure in every stock column shows which ones a template prints.
    void stockListsPrintTheirLocations()
    {
        const QStringList stores{u"STO1"_s, u"STO2"_s, u"STO3"_s};
        const QStringList subs{u"DR1"_s, u"DR2"_s, u"DR3"_s, u"DR4"_s, u"DR5"_s, u"DR6"_s, u"DR7"_s};
        const QMap<QString, QStringList> printed{
            {u"A"_s, {u"SUPDRU"_s, u"SUPSTO"_s, u"DRTOTA"_s, u"SUPPLY"_s}},
            {u"B"_s, QStringList{u"SUPDRU"_s} + stores + subs + QStringList{u"SUPPLY"_s}},
            {u"C"_s, QStringList{u"SUPDRU"_s} + subs + QStringList{u"DRTOTA"_s}},
            {u"D"_s, QStringList{u"SUPDRU"_s} + stores + QStringList{u"SUPSTO"_s, u"STODRU"_s}},
        };
        const QStringList counters = QStringList{u"SUPDRU"_s, u"SUPSTO"_s, u"STODRU"_s, u"DRTOTA"_s, u"SUPPLY"_s}
                                     + stores + subs;
        QVariantMap item{{u"COD1"_s, 101}, {u"NAME1"_s, u"ASPIRIN"_s}};
        for (int i = 0; i < counters.size(); ++i)
            item.insert(counters.at(i), QString::number(9001 + i) + u".00"_s);
        ReportData data;
        data.rows = {item};
        for (auto it = printed.cbegin(); it != printed.cend(); ++it)
            for (const QString &group : {u""_s, u"D"_s, u"T"_s, u"L"_s})
                for (const QString &language : {u"-EN1"_s, u"-F1"_s}) {
                    const QString name = u"D\\"_s + it.key() + group + language;
                    const std::optional<RenderedReport> r = renderReport(name, data);
                    QVERIFY2(r.has_value(), qPrintable(name));
                    for (const QString &c : counters)
                        QVERIFY2(r->html.contains(item.value(c).toString()) == it->contains(c),
                                 qPrintable(name + u" "_s + c));
                    const bool persian = language == u"-F1"_s;
                    QVERIFY2(r->html.contains(u"<th>موجودي کل</th>"_s) == (persian && it->contains(u"SUPPLY"_s)),
                             qPrintable(name));
                    QVERIFY2(r->html.contains(u"<th>Code</th>"_s) == !persian, qPrintable(name));
                }
    }

    void templateFor_data()
    {
        QTest::addColumn<ReportRequest>("request");
        QTest::addColumn<QString>("templateName");
        const Viewer M = Viewer::Main, P = Viewer::Prescription;
        QTest::newRow("purchase EN") << req(M, "TForm5", "Edit54", "A", {"RadioButton5"}) << u"FA\\A-EN1"_s;
        QTest::newRow("purchase FA") << req(M, "TForm5", "Edit54", "A", {"RadioButton6"}) << u"FA\\A-F1"_s;
        QTest::newRow("E1 any language") << req(M, "TForm5", "Edit54", "E1", {"RadioButton2"}) << u"FA\\A1-EN1"_s;
        QTest::newRow("claims s") << req(M, "TForm139", "Edit7", "s") << u"C\\TAKHADAMAT"_s;
        QTest::newRow("transfer F FA") << req(M, "TForm15", "Edit34", "F", {"RadioButton6"}) << u"M\\A-F1"_s;
        QTest::newRow("stock barcode") << req(M, "TForm2", "Edit8", "T", {"RadioButton5", "RadioButton4", "CheckBox1", "Form1.Panel3"}) << u"D\\MOJODIBARCOD"_s;
        QTest::newRow("stock no panel") << req(M, "TForm2", "Edit8", "T", {"RadioButton5", "RadioButton4", "CheckBox1"}) << u"D\\A-EN1"_s;
        QTest::newRow("stock K drugs FA") << req(M, "TForm2", "Edit8", "K", {"RadioButton1", "RadioButton6"}) << u"D\\CD-F1"_s;
        QTest::newRow("stock Z cosmetics EN") << req(M, "TForm2", "Edit8", "Z", {"RadioButton3", "RadioButton5"}) << u"D\\DL-EN1"_s;
        QTest::newRow("stock Y equipment FA") << req(M, "TForm2", "Edit8", "Y", {"RadioButton2", "RadioButton6"}) << u"D\\BT-F1"_s;
        QTest::newRow("stock taking") << req(M, "TForm2", "Edit8", "YYY") << u"D\\anbardari"_s;
        QTest::newRow("card FA") << req(M, "TForm2", "Edit16", "K", {"RadioButton8"}) << u"D1\\B-EN1"_s;
        QTest::newRow("insurer boxes") << req(M, "TForm29", "Edit197", "A", {"CheckBox23"}) << u"C\\Z-EN4"_s;
        QTest::newRow("insurer A") << req(M, "TForm29", "Edit197", "A") << u"C\\Z-EN1"_s;
        QTest::newRow("insurer BN1") << req(M, "TForm29", "Edit197", "BN1") << u"C\\Z-EN1NAFT"_s;
        QTest::newRow("clinic RB16") << req(M, "TForm97", "Panel6", "RadioButton16") << u"P\\DARNANGH34-1"_s;
        QTest::newRow("referral none") << req(M, "TForm104", "Edit17", "A") << u"P\\DARNANGH3"_s;
        QTest::newRow("referral RB2") << req(M, "TForm104", "Edit17", "A", {"RadioButton2"}) << u"P\\DARNANGH6"_s;
        QTest::newRow("cheque bank 10") << req(M, "TForm71", "Panel13", "RadioButton22") << u"S\\B-CH10"_s;
        QTest::newRow("equipment") << req(M, "TForm114", "Edit30", "D") << u"TJ\\TJ"_s;
        QTest::newRow("rx preview FA") << req(P, "TForm29", "Panel38", "", {"RadioButton3", "RadioButton7", "RadioButton2", "Button23"}) << u"C\\A-F1"_s;
        QTest::newRow("rx print invoice EN") << req(P, "TForm29", "Panel38", "", {"RadioButton4", "RadioButton8", "RadioButton1"}) << u"C\\AA-EN1"_s;
        QTest::newRow("sales Q RB14") << req(P, "TForm29", "Edit193", "Q", {"RadioButton14"}) << u"C\\I-EN1"_s;
        QTest::newRow("H barcode") << req(P, "TForm29", "Edit193", "H", {"CheckBox20", "Form1.Panel3", "RadioButton9"}) << u"C\\D-EN2BARCOD"_s;
        QTest::newRow("H panel hidden FA") << req(P, "TForm29", "Edit193", "H", {"CheckBox20", "RadioButton10"}) << u"C\\D-F2"_s;
        QTest::newRow("cash preview") << req(P, "TForm53", "Button12", "", {"RadioButton3", "RadioButton2"}) << u"S\\A-F1"_s;
        QTest::newRow("audit F") << req(P, "TForm54", "Edit7", "F") << u"Z\\ZBA3"_s;
        QTest::newRow("attendance") << req(P, "TForm141", "Edit14", "14") << u"C\\HOZOR"_s;
        QTest::newRow("service visits") << req(P, "TForm100", "RadioButton1", "RadioButton1") << u"P\\VIZIT"_s;
        QTest::newRow("service period") << req(P, "TForm100", "RadioButton2", "RadioButton2") << u"P\\DOREH"_s;
    }
    void templateFor()
    {
        QFETCH(ReportRequest, request);
        QFETCH(QString, templateName);
        const std::optional<DispatchRow> row = dispatch(request);
        QVERIFY(row.has_value());
        QCOMPARE(row->templateName, templateName);
    }

    // Requests without a row of their own open nothing: no fall-through to the cheque
    // layout, the attendance report or another caller's report.
    void unmatchedRequestsOpenNothing_data()
    {
        QTest::addColumn<ReportRequest>("request");
        const Viewer M = Viewer::Main, P = Viewer::Prescription;
        QTest::newRow("case differs") << req(M, "TForm139", "Edit7", "S");
        QTest::newRow("no language") << req(M, "TForm5", "Edit54", "A");
        QTest::newRow("empty selector") << req(M, "TForm5", "Edit54", "");
        QTest::newRow("unknown caller") << req(M, "TForm999", "Edit1", "A");
        QTest::newRow("boxes on other caller") << req(M, "TForm53", "Edit13", "X", {"CheckBox22"});
        QTest::newRow("audit CB") << req(P, "TForm54", "Edit7", "CB");
        QTest::newRow("audit C1") << req(P, "TForm54", "Edit7", "C1");
        QTest::newRow("TForm100") << req(P, "TForm100", "Button5", "");
        QTest::newRow("Persian invoice print") << req(P, "TForm29", "Panel38", "", {"RadioButton4", "RadioButton8", "RadioButton2"});
        QTest::newRow("cheque on rx viewer") << req(P, "TForm71", "Panel13", "RadioButton8");
        QTest::newRow("attendance on main") << req(M, "TForm141", "Edit14", "14");
        QTest::newRow("Edit193 no radio") << req(P, "TForm29", "Edit193", "A");
    }
    void unmatchedRequestsOpenNothing()
    {
        QFETCH(ReportRequest, request);
        QVERIFY(!dispatch(request).has_value());
        QVERIFY(!noReportMessage().isEmpty());
    }

    void templateNamesCannotLeaveTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << u"FA\\A-EN1"_s << true;
        QTest::newRow("dotdot") << u"..\\..\\etc\\passwd"_s << false;
        QTest::newRow("inner dotdot") << u"FA/../../x"_s << false;
        QTest::newRow("absolute") << u"/etc/passwd"_s << false;
        QTest::newRow("drive") << u"C:\\x"_s << false;
        QTest::newRow("empty") << QString() << false;
        // A NUL would cut the path where the file system reads it.
        QTest::newRow("NUL") << (u"FA\\A-EN1"_s + QChar(0) + u"../x"_s) << false;
        QTest::newRow("line break") << u"FA\\A-EN1\n"_s << false;
        QTest::newRow("escape") << u"FA\\\x1b"_s << false;
        QTest::newRow("lone surrogate") << (u"FA\\A"_s + QChar(0xD800)) << false;
    }
    void templateNamesCannotLeaveTheFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QCOMPARE(!templatePath(name).isEmpty(), accepted);
    }
};

TARVAN_TEST(ReportDispatchTest)
#include "report_dispatch_test.moc"
