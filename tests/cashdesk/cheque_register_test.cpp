// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/cheque_register.h"
#include "cashdesk/ledger_payments.h"
#include "db_fixture.h"
#include "ledger_fixture.h"
#include "reporting/report_dispatch.h"
#include "reporting/report_template.h"
#include "reporting/windows/report_output.h"
#include "test_registry.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace cheque_register_test {

using namespace Qt::StringLiterals;
using namespace tarvan;
using namespace tarvan::cashdesk;
using namespace tarvan::test;
using namespace tarvan::test::ledger_fixture;

QStringList dueDatesOf(const QList<Cheque> &list)
{
    QStringList dates;
    for (const Cheque &c : list)
        dates << c.dueDate;
    return dates;
}

// Cheques due in January, February and March and one cash part, on two invoices.
void chequesOfThreeMonths()
{
    const qint64 a = addInvoice({ledger::Purchase, u"البرز"_s, u"1399/01/05"_s, 900, {}, 900, 12});
    const qint64 b = addInvoice({ledger::Purchase, u"پخش"_s, u"1399/01/06"_s, 900, {}, 900, 13});
    registerPayment({a, {}, u"300"_s, u"1399/03/01"_s, u"سوم"_s});
    registerPayment({b, {}, u"200"_s, u"1399/01/05"_s, {}});
    registerPayment({a, u"100"_s, {}, u"1399/01/20"_s, {}});
    registerPayment({b, {}, u"150"_s, u"1399/02/01"_s, {}});
}

// The year 1390 in words, as a cheque writes it.
const QString Year1390 = u"يک"_s + u" هزار و  "_s + u"سيصد و "_s + u"نود"_s;
const QString Guard = u"*************************************/"_s;

class ChequeRegisterTest : public QObject
{
    Q_OBJECT
private slots:
    void listsByDueDate_data() { addEngineRows(); }
    void listsByDueDate()
    {
        DbFixture fixture(engineFromData());
        chequesOfThreeMonths();
        QCOMPARE(dueDatesOf(cheques()), (QStringList{u"1399/01/05"_s, u"1399/02/01"_s, u"1399/03/01"_s}));
        // Both ends included; one end alone filters nothing; a reversed range finds none.
        QCOMPARE(dueDatesOf(cheques(u"1399/01/05"_s, u"1399/02/01"_s)), (QStringList{u"1399/01/05"_s, u"1399/02/01"_s}));
        QCOMPARE(cheques(u"1399/01/06"_s, {}).size(), 3);
        QVERIFY(cheques(u"1399/03/01"_s, u"1399/01/01"_s).isEmpty());
    }

    void reportKeepsOneHeaderPerOperator()
    {
        DbFixture fixture;
        chequesOfThreeMonths();
        writeChequeReport({}, {u"1399/05/05"_s, u"داروخانه"_s, u"B A"_s});
        writeChequeReport(cheques(), {u"1399/05/05"_s, u"داروخانه"_s, u"A B"_s});
        const reporting::ReportData data =
            writeChequeReport(cheques(u"1399/02/01"_s, u"1399/03/01"_s), {u"1399/05/06"_s, u"داروخانه"_s, u"A B"_s});
        QCOMPARE(countOf(u"SELECT COUNT(*) FROM \"HPRIN3\" WHERE \"OPRATO\" = 'A B'"_s), 1);
        QCOMPARE(countOf(u"SELECT COUNT(*) FROM \"HPRIN3\""_s), 2);
        QCOMPARE(db::scalar(u"SELECT \"TARIKH\" FROM \"HPRIN3\" WHERE \"OPRATO\" = 'A B'"_s).toString(), u"1399/05/06"_s);

        const auto row = reporting::dispatch(chequeReportRequest());
        QVERIFY(row.has_value());
        QString error;
        const auto rendered = reporting::renderReport(row->templateName, data, &error);
        QVERIFY2(rendered.has_value(), qPrintable(error));
        for (const QString &text : {u"1399/05/06"_s, u"داروخانه"_s, u"1399/02/01"_s, u"1399/03/01"_s, u"سوم"_s})
            QVERIFY2(rendered->html.contains(text), qPrintable(text));
        QVERIFY(!rendered->html.contains(u"1399/01/05"_s));
        QTemporaryDir dir;
        QVERIFY(reporting::writeReportPdf(*rendered, dir.filePath(u"cheques.pdf"_s)));
        QVERIFY(QFile(dir.filePath(u"cheques.pdf"_s)).size() > 0);
    }

    void dayOrdinals_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("words");
        QTest::newRow("03") << u"03"_s << (u"سو"_s + u"م"_s);
        QTest::newRow("13") << u"13"_s << (u"سيزده"_s + u"م"_s);
        QTest::newRow("23") << u"23"_s << (u"بيست و سو"_s + u"م"_s);
        QTest::newRow("30") << u"30"_s << (u"سي ا"_s + u"م"_s);
        QTest::newRow("31") << u"31"_s << (u"سي و "_s + u"يک"_s + u"م"_s);
    }
    void dayOrdinals()
    {
        QFETCH(QString, day);
        QFETCH(QString, words);
        QCOMPARE(chequeDateWords(u"1390"_s, u"01"_s, day).toUcs4(), (words + u" "_s + u"فروردين"_s + u" "_s + Year1390).toUcs4());
        // No day, no ordinal: nothing but the blank stands before the month.
        QCOMPARE(chequeDateWords(u"1390"_s, u"01"_s, QString()).toUcs4(), (u" "_s + u"فروردين"_s + u" "_s + Year1390).toUcs4());
    }

    void chequeTexts()
    {
        DbFixture fixture;
        const ChequeAmount amount = chequeAmount(u"2500"_s, u"#"_s);
        QCOMPARE(amount.figures, (u"#"_s + u"2500"_s + u"RLS"_s));
        QCOMPARE(amount.guarded.toUcs4(), (Guard + (u"دو"_s + u" هزار و  "_s + u"پانصد"_s)).toUcs4());
        QVERIFY(amount.problem.isEmpty());
        QCOMPARE(chequeAmount(u"2500"_s, {}).figures, u"2500RLS"_s);
        // Beyond the words, or not a number: no words, and why.
        QCOMPARE(chequeAmount(u"1000000000000"_s, u"#"_s).guarded, QString());
        QCOMPARE(chequeAmount(u"1000000000000"_s, u"#"_s).problem, ledger::ChequeAmountTooLarge);
        QCOMPARE(chequeAmount(u"25.5"_s, u"#"_s).problem, ledger::BadChequeAmount);
        QVERIFY(chequeAmount({}, u"#"_s).problem.isEmpty());
        // Zero has no words: refused, so that no cheque carries figures without words.
        for (const QString &zero : {u"0"_s, u"0000"_s}) {
            QCOMPARE(chequeAmount(zero, u"#"_s).problem, ledger::ChequeAmountZero);
            QVERIFY(chequeAmount(zero, u"#"_s).guarded.isEmpty());
        }
        // Leading zeros carry no value, however many.
        const ChequeAmount padded = chequeAmount(u"000000000000000000001"_s, u"#"_s);
        QVERIFY(padded.problem.isEmpty());
        QCOMPARE(padded.figures, u"#1RLS"_s);
        QCOMPARE(padded.words, u"يک"_s);
        QCOMPARE(chequeAmount(u"0002500"_s, u"#"_s).guarded, amount.guarded);
        // The blank the amount box takes is no part of the amount.
        for (const QString &spaced : {u" 2500"_s, u"2 500"_s, u"2500 "_s}) {
            QCOMPARE(chequeAmount(spaced, u"#"_s).guarded, amount.guarded);
            QCOMPARE(chequeAmount(spaced, u"#"_s).figures, amount.figures);
        }
        QVERIFY(chequeAmount(u" "_s, u"#"_s).problem.isEmpty());

        const ChequeTexts texts{u"1390/01/03"_s, chequeDateWords(u"1390"_s, u"01"_s, u"03"_s), amount.figures,
                                amount.guarded, chequeGuard() + u"شرکت پخش"_s};
        writeChequePrint({u"x"_s, {}, {}, {}, {}}, u"B A"_s);
        writeChequePrint(texts, u"A B"_s);
        const reporting::ReportData data = writeChequePrint(texts, u"A B"_s);
        QSqlQuery q = db::exec(u"SELECT \"TARIK1\", \"TARIK2\", \"MABGA1\", \"MABGA2\", \"TOZEH\" FROM \"HCHECH\""
                               " WHERE \"OPRATO\" = 'A B'"_s);
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), u"1390/01/03"_s);
        QCOMPARE(q.value(1).toString().toUcs4(), ((u"سو"_s + u"م"_s) + u" "_s + u"فروردين"_s + u" "_s + Year1390).toUcs4());
        QCOMPARE(q.value(2).toString(), u"#2500RLS"_s);
        QCOMPARE(q.value(3).toString(), Guard + (u"دو"_s + u" هزار و  "_s + u"پانصد"_s));
        QCOMPARE(q.value(4).toString(), Guard + u"شرکت پخش"_s);
        QVERIFY(!q.next());
        QCOMPARE(countOf(u"SELECT COUNT(*) FROM \"HCHECH\""_s), 2);

        // The tenth bank's layout, rendered with the five texts.
        const auto row = reporting::dispatch(chequePrintRequest(u"RadioButton22"_s));
        QVERIFY(row.has_value());
        QCOMPARE(row->templateName, u"S\\B-CH10"_s);
        QString error;
        const auto rendered = reporting::renderReport(row->templateName, data, &error);
        QVERIFY2(rendered.has_value(), qPrintable(error));
        for (const QString &text : {texts.dateFigures, texts.dateWords, texts.amountFigures, texts.amountWords, texts.payee})
            QVERIFY2(rendered->html.contains(reporting::printable(text).toHtmlEscaped()), qPrintable(text));
        QTemporaryDir dir;
        QVERIFY(reporting::writeReportPdf(*rendered, dir.filePath(u"cheque.pdf"_s)));
    }
};

TARVAN_TEST(ChequeRegisterTest)

} // namespace cheque_register_test
} // namespace

#include "cheque_register_test.moc"
