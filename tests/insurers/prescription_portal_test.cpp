// SPDX-License-Identifier: GPL-3.0-or-later
// The social-security portal's logic without a browser: codes, addresses, scripts, the
// steps of a registration, and the comparison of the typed record with the lines.
#include "db/database.h"
#include "db_fixture.h"
#include "insurers/health_insurance_work.h"
#include "insurers/prescription_portal.h"
#include "insurers/prescription_portal_lines.h"
#include "test_registry.h"

#include <QTest>

using namespace tarvan;
using namespace tarvan::insurers;
using namespace tarvan::insurers::portal;
using tarvan::test::DbFixture;

namespace {

using Marks = QList<std::pair<qint64, int>>;

qint64 addLine(const QVariant &op, const QString &code, double count, double timesADay, int dose, int price,
               int number = 1)
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"CINTERNET\" (\"RADEF\", \"COD1\", \"COD5\", \"NAME1\", \"NAMBER\", \"TEDADROZE\", "
                       "\"TEDADJAM\", \"SALE\", \"OPRATO\") VALUES (?, 0, ?, 'x', ?, ?, ?, ?, ?)"),
        QStringLiteral("PRIMAR"), {number, code, count, timesADay, dose, price, op});
}

QVariant column(qint64 key, const char *name)
{
    return db::scalar(QStringLiteral("SELECT \"%1\" FROM \"CINTERNET\" WHERE \"PRIMAR\" = ?").arg(QLatin1String(name)),
                      {key});
}

QStringList kinds(const QList<PortalStep> &steps)
{
    QStringList out;
    for (const PortalStep &s : steps)
        out << (s.kind == PortalStep::Kind::Script      ? s.script
                : s.kind == PortalStep::Kind::WaitField ? QStringLiteral("wait ") + s.field
                                                        : QStringLiteral("document after ") + s.script);
    return out;
}

} // namespace

Q_DECLARE_METATYPE(QList<PortalLine>)
Q_DECLARE_METATYPE(QList<TPrescriptionDetail>)
Q_DECLARE_METATYPE(Marks)

class PrescriptionPortalTest : public QObject
{
    Q_OBJECT

private slots:
    void customerTypeCodes()
    {
        const QStringList expected{QString(), QStringLiteral("3020"), QStringLiteral("3021"), QStringLiteral("3022"),
                                   QStringLiteral("3024"), QStringLiteral("3025"), QStringLiteral("3026"),
                                   QStringLiteral("3027"), QString()};
        for (int type = 0; type <= 8; ++type)
            QCOMPARE(customerTypeCode(type), expected.at(type));
        QCOMPARE(customerTypeCode(-1), QString());
    }

    void baseAddress_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("address"); // empty: refused
        QTest::newRow("https") << "https://portal.example.ir/" << "https://portal.example.ir";
        QTest::newRow("https with folder") << " https://portal.example.ir/app// " << "https://portal.example.ir/app";
        QTest::newRow("loopback address") << "http://127.0.0.1:8080" << "http://127.0.0.1:8080";
        QTest::newRow("loopback range") << "http://127.9.0.3" << "http://127.9.0.3";
        QTest::newRow("localhost") << "http://LocalHost:81" << "http://localhost:81";
        QTest::newRow("ipv6 loopback") << "http://[::1]:81" << "http://[::1]:81";
        QTest::newRow("plain http") << "http://portal.example.ir" << "";
        QTest::newRow("http, loopback in a name") << "http://127.0.0.1.example.ir" << "";
        QTest::newRow("empty") << "  " << "";
        QTest::newRow("other scheme") << "ftp://127.0.0.1" << "";
        QTest::newRow("no host") << "https://" << "";
        QTest::newRow("user in address") << "https://a:b@portal.example.ir" << "";
    }
    void baseAddress()
    {
        QFETCH(QString, configured);
        QFETCH(QString, address);
        const BaseAddress checked = checkBaseAddress(configured);
        QCOMPARE(checked.address, address);
        QCOMPARE(checked.ok(), !address.isEmpty());
        if (!checked.ok())
            QVERIFY(!checked.refusal.isEmpty());
    }

    // The stored password goes only into pages of the configured portal's own origin.
    void portalOrigin_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("onPortal");
        QTest::newRow("login page") << "https://portal.example.ir/app/captchaCheck.aspx?pagename=" << true;
        QTest::newRow("other letter case") << "HTTPS://Portal.Example.IR/x" << true;
        QTest::newRow("default port written") << "https://portal.example.ir:443/x" << true;
        QTest::newRow("other port") << "https://portal.example.ir:8443/x" << false;
        QTest::newRow("plain http") << "http://portal.example.ir/x" << false;
        QTest::newRow("other host") << "https://portal.example.ir.evil.example/x" << false;
        QTest::newRow("user part naming the portal") << "https://portal.example.ir@evil.example/x" << false;
        QTest::newRow("blank page") << "about:blank" << false;
        QTest::newRow("local file") << "file:///tmp/login.html" << false;
    }
    void portalOrigin()
    {
        QFETCH(QString, page);
        QFETCH(bool, onPortal);
        QCOMPARE(onPortalOrigin(QUrl(page), QStringLiteral("https://portal.example.ir/app")), onPortal);
        // A base that is itself refused has no pages at all.
        QVERIFY(!onPortalOrigin(QUrl(page), QStringLiteral("http://portal.example.ir")));
    }

    void pages()
    {
        const QString base = QStringLiteral("https://p.example.ir");
        QCOMPARE(loginPage(base), QStringLiteral("https://p.example.ir/captchaCheck.aspx?pagename="));
        QVERIFY(showsPrescriptionPage(
            QStringLiteral("https://P.example.ir//forms/drugstore/applyprescdrug_1p.aspx?pagename=hdpApplyPrescDrug_1P"),
            base));
        QVERIFY(!showsPrescriptionPage(loginPage(base), base));
    }

    void scriptsQuoteEveryValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("literal");
        QTest::newRow("plain") << "0012345678" << "\"0012345678\"";
        QTest::newRow("quote and backslash") << "a\"b\\c" << "\"a\\\"b\\\\c\"";
        QTest::newRow("apostrophe") << "x'); alert(1); ('" << "\"x'); alert(1); ('\"";
        QTest::newRow("line breaks") << "a\nb\r" << "\"a\\nb\\r\"";
        QTest::newRow("line separator") << QStringLiteral(u"a\u2028b") << "\"a\\u2028b\"";
        QTest::newRow("persian") << QStringLiteral(u"علي") << QStringLiteral(u"\"علي\"");
    }
    void scriptsQuoteEveryValue()
    {
        QFETCH(QString, value);
        QFETCH(QString, literal);
        QCOMPARE(setFieldScript(Frame::Top, QStringLiteral("f"), value),
                 QStringLiteral("document.getElementById(\"f\").value = ") + literal);
        QCOMPARE(setFieldScript(Frame::First, QStringLiteral("f"), value),
                 QStringLiteral("window.frames[0].document.getElementById(\"f\").value = ") + literal);
    }

    void scripts()
    {
        QCOMPARE(setFieldScript(Frame::First, QStringLiteral("txtdrugNum"), 12),
                 QStringLiteral("window.frames[0].document.getElementById(\"txtdrugNum\").value = \"12\""));
        QCOMPARE(pressScript(Frame::First, QStringLiteral("imgbtnAdd")),
                 QStringLiteral("window.frames[0].document.getElementById(\"imgbtnAdd\").click()"));
        QCOMPARE(closeMessageScript(), QStringLiteral("aspxPWCBClick(event, 'ctl00_msgMain_dlgMessageDialog', -1)"));
        QVERIFY(readFieldScript(Frame::Top, QStringLiteral("x")).contains(QStringLiteral("catch")));
    }

    void registrationTypesHeaderThenEveryDetail()
    {
        TPrescriptionInfo info{QStringLiteral("B1"), QStringLiteral("D1"), QStringLiteral("1403/01/02"),
                               QStringLiteral("0912"), 4, {}};
        const QString top = QStringLiteral("document.getElementById(\"ctl00_ContentPlaceHolder1_%1\").value = \"%2\"");
        const QStringList header{
            top.arg(QLatin1String("txtBletSerial"), QLatin1String("B1")),
            QStringLiteral("javascript:callGetBletInfo()"),
            QStringLiteral("wait ctl00_ContentPlaceHolder1_txtLastName"),
            top.arg(QLatin1String("txtMobile"), QLatin1String("0912")),
            top.arg(QLatin1String("txtPrescDate"), QLatin1String("1403/01/02")),
            top.arg(QLatin1String("cmbCustType"), QLatin1String("3024")),
            top.arg(QLatin1String("docid"), QLatin1String("D1")),
            QStringLiteral("javascript:callGetDoctorInfo()"),
            QStringLiteral("wait ctl00_ContentPlaceHolder1_txtSpecLastName"),
        };
        QCOMPARE(kinds(registrationSteps(info)), header);

        info.CustomerType = 8;
        info.Details = {{QStringLiteral("C1"), 2, 3, 4, 500}, {QStringLiteral("C2"), 1, 1, 1, 9}};
        const QStringList steps = kinds(registrationSteps(info));
        QCOMPARE(steps.at(5), top.arg(QLatin1String("cmbCustType"), QString()));
        const QString frame = QStringLiteral("window.frames[0].document.getElementById(\"%1\").value = \"%2\"");
        const QStringList firstDetail{
            frame.arg(QLatin1String("txtDrugCode"), QLatin1String("C1")),
            QStringLiteral("javascript:window.frames[0].callGetDrugInfo()"),
            QStringLiteral("wait txtDrugName"),
            frame.arg(QLatin1String("txtDrugPrice"), QLatin1String("500")),
            frame.arg(QLatin1String("txtdrugNum"), QLatin1String("2")),
            QStringLiteral("javascript:window.frames[0].calcSum();"),
            frame.arg(QLatin1String("txtdrugTimesADay"), QLatin1String("3")),
            frame.arg(QLatin1String("txtdrugDose"), QLatin1String("4")),
            QStringLiteral("document after window.frames[0].document.getElementById(\"imgbtnAdd\").click()"),
        };
        QCOMPARE(steps.size(), header.size() + 2 * firstDetail.size());
        QCOMPARE(steps.mid(header.size(), firstDetail.size()), firstDetail);
        QCOMPARE(steps.at(header.size() + firstDetail.size()), frame.arg(QLatin1String("txtDrugCode"), QLatin1String("C2")));
        QCOMPARE(registrationSteps(info).at(header.size() + 2).frame, Frame::First);
    }

    void comparison_data()
    {
        QTest::addColumn<QList<PortalLine>>("lines");
        QTest::addColumn<QList<TPrescriptionDetail>>("details");
        QTest::addColumn<Marks>("marks");
        QTest::addColumn<QStringList>("unused");
        const TPrescriptionDetail a{QStringLiteral("A1"), 2, 3, 4, 100};
        const PortalLine lineA{1, QStringLiteral("A1"), 2, 3, 4, 100};
        QTest::newRow("all equal") << QList<PortalLine>{lineA} << QList<TPrescriptionDetail>{a} << Marks{{1, 0}}
                                   << QStringList();
        for (int field = 0; field < 4; ++field) {
            PortalLine changed = lineA;
            (field == 0 ? changed.count : field == 1 ? changed.timesADay : field == 2 ? changed.dose : changed.price) += 1;
            QTest::addRow("value %d differs", field)
                << QList<PortalLine>{changed} << QList<TPrescriptionDetail>{a} << Marks{{1, 1}} << QStringList();
        }
        QTest::newRow("codes trimmed, case ignored")
            << QList<PortalLine>{{1, QStringLiteral(" a1 "), 2, 3, 4, 100}}
            << QList<TPrescriptionDetail>{{QStringLiteral("A1  "), 2, 3, 4, 100}} << Marks{{1, 0}} << QStringList();
        QTest::newRow("no detail") << QList<PortalLine>{lineA} << QList<TPrescriptionDetail>{} << Marks{{1, 2}}
                                   << QStringList();
        QTest::newRow("a detail serves one line")
            << QList<PortalLine>{lineA, {2, QStringLiteral("A1"), 2, 3, 4, 100}} << QList<TPrescriptionDetail>{a}
            << Marks{{1, 0}, {2, 2}} << QStringList();
        QTest::newRow("the first unused detail")
            << QList<PortalLine>{lineA, {2, QStringLiteral("A1"), 7, 3, 4, 100}}
            << QList<TPrescriptionDetail>{a, {QStringLiteral("A1"), 7, 3, 4, 100}} << Marks{{1, 0}, {2, 0}}
            << QStringList();
        QTest::newRow("unused details") << QList<PortalLine>{lineA}
                                        << QList<TPrescriptionDetail>{{QStringLiteral("Z9"), 1, 1, 1, 1}, a,
                                                                      {QStringLiteral("Y8"), 1, 1, 1, 1}}
                                        << Marks{{1, 0}} << QStringList{QStringLiteral("Z9"), QStringLiteral("Y8")};
    }
    void comparison()
    {
        QFETCH(QList<PortalLine>, lines);
        QFETCH(QList<TPrescriptionDetail>, details);
        QFETCH(Marks, marks);
        QFETCH(QStringList, unused);
        const PortalComparison c = comparePortal(lines, details);
        QCOMPARE(c.marks, marks);
        QStringList codes;
        for (const TPrescriptionDetail &d : c.unusedDetails)
            codes << d.Code;
        QCOMPARE(codes, unused);
    }

    // The record from the lines, the marks written and the unused details added as lines
    // without operator key, which the grid lists after the operator's and the return
    // removes while another workstation's keyless line stays.
    void linesMarkedAndAdded_data() { test::addEngineRows(); }
    void linesMarkedAndAdded()
    {
        DbFixture fixture(test::engineFromData());
        const QString op = QStringLiteral("a b");
        const qint64 first = addLine(op, QStringLiteral("C1"), 2, 1.5, 3, 1200, 1);
        const qint64 second = addLine(op, QStringLiteral("C2"), 1, 1, 1, 50, 2);
        addLine(QStringLiteral("a bc"), QStringLiteral("C1"), 9, 9, 9, 9);
        const qint64 foreign = addLine(QVariant(QMetaType(QMetaType::QString)), QStringLiteral("F"), 1, 1, 1, 1);

        const QList<PortalLine> lines = readPortalLines(op, {});
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).key, first);
        QCOMPARE(lines.at(0).code, QStringLiteral("C1"));
        QCOMPARE(lines.at(0).count, 2);
        QCOMPARE(lines.at(0).timesADay, 2); // 1.5 to the even neighbour
        QCOMPARE(lines.at(0).dose, 3);
        QCOMPARE(lines.at(0).price, 1200);
        const TPrescriptionInfo info = prescriptionInfo(QStringLiteral(" 0012 "), QStringLiteral("55 "),
                                                        QStringLiteral("1403/01/02"), QStringLiteral("0912"), 3, lines);
        QCOMPARE(info.BookletSerial, QStringLiteral("0012"));
        QCOMPARE(info.DoctorId, QStringLiteral("55"));
        QCOMPARE(info.CustomerType, 4);
        QCOMPARE(info.Details.size(), 2);

        QList<TPrescriptionDetail> typed = info.Details;
        typed[1].Price = 51;
        typed << TPrescriptionDetail{QStringLiteral("N1"), 4, 2, 8, 700};
        const QList<qint64> added = writePortalComparison(comparePortal(lines, typed));
        QCOMPARE(added.size(), 1);
        QCOMPARE(column(first, "CONTOROL1").toInt(), 0);
        QCOMPARE(column(second, "CONTOROL1").toInt(), 1);
        QCOMPARE(column(added.first(), "COD5").toString(), QStringLiteral("N1"));
        QCOMPARE(column(added.first(), "NAMBER").toInt(), 4);
        QCOMPARE(column(added.first(), "TEDADROZE").toInt(), 2);
        QCOMPARE(column(added.first(), "TEDADJAM").toInt(), 8);
        QCOMPARE(column(added.first(), "SALE").toInt(), 700);
        QCOMPARE(column(added.first(), "CONTOROL1").toInt(), 3);
        QVERIFY(column(added.first(), "OPRATO").isNull());

        const QList<HealthLine> shown = readHealthLines(op, added);
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.last().key, added.first());
        // Only a keyless line of this workstation's list is listed.
        QCOMPARE(readHealthLines(op, {foreign, added.first()}).size(), 4);

        // The two counts left editable: typed numbers only, into a line of the operator or
        // one the comparison added.
        QVERIFY(setPortalCount(op, added, added.first(), PortalCount::Dose, QStringLiteral(u"۱۲")));
        QCOMPARE(column(added.first(), "TEDADJAM").toInt(), 12);
        QVERIFY(setPortalCount(op, added, first, PortalCount::TimesADay, QStringLiteral("2.5")));
        QCOMPARE(column(first, "TEDADROZE").toDouble(), 2.5);
        QVERIFY(!setPortalCount(op, added, first, PortalCount::Dose, QStringLiteral("x")));
        QCOMPARE(column(first, "TEDADJAM").toInt(), 3);
        QVERIFY(setPortalCount(op, added, foreign, PortalCount::Dose, QStringLiteral("7")));
        QCOMPARE(column(foreign, "TEDADJAM").toInt(), 1);

        deleteKeylessLines(added);
        QVERIFY(!column(added.first(), "PRIMAR").isValid());
        QVERIFY(column(foreign, "PRIMAR").isValid());
    }
};

TARVAN_TEST(PrescriptionPortalTest)
#include "prescription_portal_test.moc"
