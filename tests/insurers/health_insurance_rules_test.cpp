// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/typed_number.h"
#include "insurers/health_insurance_rules.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_insurance_rules_test {

using namespace tarvan;
using namespace tarvan::insurers;
using health_insurance::TCitizenSession;

// The spoken words are checked against the stored literals the summary must use.
const QString Covered = QStringLiteral(u"تحت پوشش بيمه:     مي باشد");
const QString NotCovered = QStringLiteral(u"تحت پوشش بيمه:     نمي باشد");
const QString FundLabel = QStringLiteral(u"شناسه صندوق: ");

// The patient summary, the prescriber-group words, the grid's drawing and flag words.
class HealthInsuranceRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void summaryWords_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char *tag, int line, const char *field, const QString &value, const QString &shown) {
            QTest::newRow(tag) << line << QString::fromLatin1(field) << value << shown;
        };
        row("covered", 0, "coverage", QStringLiteral("x"), Covered);
        row("not covered", 0, "coverage", QString(), NotCovered);
        const QString insurer = QStringLiteral(u"بيمه صادر کننده:");
        row("insurer I", 1, "insurer", QStringLiteral("I"), insurer + QStringLiteral(u"بيمه سلامت"));
        row("insurer T", 1, "insurer", QStringLiteral("T"), insurer + QStringLiteral(u"تامين اجتماعي"));
        row("insurer B", 1, "insurer", QStringLiteral("B"), insurer + QStringLiteral(u"بيتسا(آزاد)"));
        row("insurer M", 1, "insurer", QStringLiteral("M"), insurer + QStringLiteral(u"نا مشخص"));
        row("insurer other", 1, "insurer", QStringLiteral("Q"), insurer + QStringLiteral("Q"));
        row("fund 1", 3, "fundId", QStringLiteral("1"), FundLabel + QStringLiteral(u"بيمه سلامت همگاني"));
        row("fund 1646", 3, "fundId", QStringLiteral("1646"), FundLabel + QStringLiteral(u"معرفينامه بستري صندوق روستاييان"));
        row("fund 999", 3, "fundId", QStringLiteral("999"), FundLabel);
        const QString referral = QStringLiteral(u"پذيرش بيمار از مسير ارجاع وجود ");
        row("referral true", 5, "referral", QStringLiteral("true"), referral + QStringLiteral(u"دارد"));
        row("referral false", 5, "referral", QStringLiteral("false"), referral + QStringLiteral(u"ندارد"));
        row("referral other", 5, "referral", QStringLiteral("maybe"), referral + QStringLiteral("maybe"));
        const QString relation = QStringLiteral(u"نسبت با سرپرست:  ");
        const QList<std::pair<const char *, QString>> relations{
            {"R", QStringLiteral(u"سرپرست")}, {"C", QStringLiteral(u"فرزند")}, {"S", QStringLiteral(u"همسر")},
            {"T", QStringLiteral(u"خواهر")},  {"B", QStringLiteral(u"برادر")}, {"F", QStringLiteral(u"پدر")},
            {"M", QStringLiteral(u"مادر")},   {"O", QStringLiteral(u"متفرقه")}, {"X", QStringLiteral("X")}};
        for (const auto &[letter, word] : relations)
            row(QByteArray("relation ").append(letter).constData(), 11, "relation", QString::fromLatin1(letter),
                relation + word);
        const QString gender = QStringLiteral(u"جنسيت:   ");
        row("gender M", 12, "gender", QStringLiteral("M"), gender + QStringLiteral(u"مرد"));
        row("gender F", 12, "gender", QStringLiteral("F"), gender + QStringLiteral(u"زن"));
        row("gender other", 12, "gender", QStringLiteral("?"), gender + QStringLiteral("?"));
    }

    void summaryWords()
    {
        QFETCH(int, line);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        TCitizenSession s;
        if (field == QLatin1String("coverage"))
            s.coverage = value;
        else if (field == QLatin1String("insurer"))
            s.insurer = value;
        else if (field == QLatin1String("fundId"))
            s.fundId = value.toInt();
        else if (field == QLatin1String("referral"))
            s.referral = value;
        else if (field == QLatin1String("relation"))
            s.relation = value;
        else if (field == QLatin1String("gender"))
            s.gender = value;
        const QStringList summary = patientSummary(s);
        QCOMPARE(summary.size(), 19);
        QCOMPARE(summary.at(line), shown);
        if (field == QLatin1String("fundId"))
            QCOMPARE(fundLine(s.fundId), shown);
    }

    void summaryCarriesThePatient()
    {
        TCitizenSession s;
        s.firstName = QStringLiteral("Ali");
        s.lastName = QStringLiteral("Ahmadi");
        s.age = 42;
        s.message = QStringLiteral("hello");
        const QStringList summary = patientSummary(s);
        QCOMPARE(summary.at(6), QStringLiteral(u"نام:   Ali"));
        QCOMPARE(summary.at(7), QStringLiteral(u"نام خانوادگي:  Ahmadi"));
        QCOMPARE(summary.at(9), QStringLiteral(u"سن:   42"));
        QCOMPARE(summary.at(18), QStringLiteral(u"پيام:   hello"));
    }

    void validityAndVisitDates()
    {
        const ValidityParts empty = validityParts({});
        QCOMPARE((QStringList{empty.whole, empty.year, empty.month, empty.day}),
                 (QStringList{QStringLiteral("14201111"), QStringLiteral("1420"), QStringLiteral("11"), QStringLiteral("11")}));
        const ValidityParts given = validityParts(QStringLiteral("14051229"));
        QCOMPARE((QStringList{given.year, given.month, given.day}),
                 (QStringList{QStringLiteral("1405"), QStringLiteral("12"), QStringLiteral("29")}));
        QCOMPARE(visitDigits(QStringLiteral("1403/02/15")), QStringLiteral("14030215"));
    }

    void partnerWords_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("word");
        QTest::newRow("midwife") << QStringLiteral(u"ماما") << QStringLiteral("midwife");
        QTest::newRow("doctor") << QStringLiteral(u"پزشک") << QStringLiteral("doctor");
        QTest::newRow("expert") << QStringLiteral(u"متخصص") << QStringLiteral("expert");
        QTest::newRow("specialty") << QStringLiteral(u"فوق تخصص") << QStringLiteral("specialty");
        QTest::newRow("expert fellowship") << QStringLiteral(u"فلو شيپ متخصص") << QStringLiteral("expert fellowship");
        QTest::newRow("subspecialty fellowship") << QStringLiteral(u"فلوشيپ فوق تخصص")
                                                 << QStringLiteral("subspecialty fellowship");
        QTest::newRow("other") << QStringLiteral("doctor") << QString();
    }

    void partnerWords()
    {
        QFETCH(QString, group);
        QFETCH(QString, word);
        QCOMPARE(partnerWord(group).value_or(QString()), word);
    }

    // The service inputs (terminal, council number, visit date) are 32-bit whole numbers.
    void wholeNumbers()
    {
        QCOMPARE(parseInt32(QStringLiteral(" 1234 ")), std::optional<qint32>(1234));
        QCOMPARE(parseInt32(QStringLiteral(u"۱۲۳")), std::optional<qint32>(123));
        QVERIFY(!parseInt32(QStringLiteral("12a")));
        QVERIFY(!parseInt32(QString()));
        QVERIFY(!parseInt32(QStringLiteral("99999999999")));
    }

    void cellDrawing_data()
    {
        QTest::addColumn<double>("prescribed");
        QTest::addColumn<double>("covered");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<qint64>("site");
        QTest::addColumn<QString>("b3");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("background");
        QTest::addColumn<int>("text");
        const int plain = 16777190, black = 0, red = 0x0000FF, blue = 0xFF0000;
        const auto c = [](LineColumn k) { return int(k); };
        QTest::newRow("zero a7 red whatever else") << 3.0 << 0.0 << qint64(5) << qint64(9) << QStringLiteral("TRUE")
                                                   << c(LineColumn::Counts) << plain << red;
        QTest::newRow("zero a7 prices plain") << 3.0 << 0.0 << qint64(5) << qint64(9) << QString()
                                              << c(LineColumn::Prices) << plain << red;
        QTest::newRow("count differs") << 3.0 << 2.0 << qint64(5) << qint64(5) << QString() << c(LineColumn::Counts)
                                       << 65021 << black;
        QTest::newRow("count against a7 rounded") << 3.0 << 2.6 << qint64(5) << qint64(5) << QString()
                                                  << c(LineColumn::Counts) << plain << black;
        QTest::newRow("price differs") << 2.0 << 2.0 << qint64(5) << qint64(6) << QString() << c(LineColumn::Prices)
                                       << 16747263 << black;
        QTest::newRow("price differs other column") << 2.0 << 2.0 << qint64(5) << qint64(6) << QString()
                                                    << c(LineColumn::Other) << plain << black;
        QTest::newRow("b3 TRUE blue") << 2.0 << 2.0 << qint64(5) << qint64(5) << QStringLiteral("TRUE")
                                      << c(LineColumn::Other) << plain << blue;
        QTest::newRow("b3 other black") << 2.0 << 2.0 << qint64(5) << qint64(5) << QStringLiteral("yes")
                                        << c(LineColumn::Other) << plain << black;
    }

    void cellDrawing()
    {
        QFETCH(double, prescribed);
        QFETCH(double, covered);
        QFETCH(qint64, price);
        QFETCH(qint64, site);
        QFETCH(QString, b3);
        QFETCH(int, column);
        QFETCH(int, background);
        QFETCH(int, text);
        const CellLook look = cellLook({prescribed, covered, Rials(price), Rials(site), b3}, LineColumn(column));
        QCOMPARE(look.background, background);
        QCOMPARE(look.text, text);
    }

    void flagWords()
    {
        for (const QString &yes : {QStringLiteral("True"), QStringLiteral("TRUE"), QStringLiteral("true")}) {
            QCOMPARE(uniqueCodesWord(yes), QStringLiteral(u"نيازمند"));
            QCOMPARE(coveredWord(yes), QStringLiteral(u"است"));
        }
        QCOMPARE(uniqueCodesWord(QStringLiteral("1")), QString());
        QCOMPARE(coveredWord(QStringLiteral("False")), QStringLiteral(u"نيست"));
        QCOMPARE(contractWord(QStringLiteral("y")), QStringLiteral(u"دارد"));
        QCOMPARE(contractWord(QStringLiteral("Y")), QStringLiteral(u"دارد"));
        QCOMPARE(contractWord(QStringLiteral("N")), QStringLiteral(u"ندارد"));
    }

    void shapeLetters()
    {
        const QStringList items = shapeItems();
        QCOMPARE(items.size(), 10);
        QString letters;
        for (const QString &item : items)
            letters += shapeLetter(item);
        QCOMPARE(letters, QStringLiteral("TACGSIRZDO"));
        QCOMPARE(shapeLetter(QStringLiteral("typed")), QStringLiteral("typed"));
        QCOMPARE(instructionChoices().size(), 28 + 16);
        QCOMPARE(drugMessage(QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a       b"));
    }

    // The instruction box shows Persian and writes the line's value: the three abbreviated
    // choices keep the service's English words, the others their own text, trimmed.
    void instructionValues()
    {
        const QList<InstructionChoice> choices = instructionChoices();
        QStringList written;
        for (const InstructionChoice &choice : choices)
            if (!choice.shown.isEmpty())
                written << instructionValue(choice.shown);
        QCOMPARE(written.mid(25), (QStringList{QStringLiteral("BID Twice a day"), QStringLiteral("TDS Three times a day"),
                                               QStringLiteral("QD Four times a day")}));
        QCOMPARE(written.at(16), choices.at(16).shown.trimmed()); // the item with a trailing blank
        QCOMPARE(written.at(0), choices.at(0).shown);
        QCOMPARE(instructionValue(QStringLiteral(" typed ")), QStringLiteral("typed"));
    }
};

TARVAN_TEST(HealthInsuranceRulesTest)

} // namespace health_insurance_rules_test
} // namespace

#include "health_insurance_rules_test.moc"
