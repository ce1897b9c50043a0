// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/sale_type_names.h"
#include "dispensing/print_template_choice.h"
#include "test_registry.h"

#include <QTest>

using namespace tarvan;
using namespace tarvan::dispensing;
using namespace Qt::StringLiterals;

namespace {

// Options as letters: P print mode, C contract copy, K patient copy, O old booklet,
// S a reviewed or loaded prescription (its own print button).
TemplateChoiceInput input(const QString &options, const QString &code, const QString &file = {},
                          int nonInsured = 0, const QString &payer = {},
                          const QString &saleType = QStringLiteral(u"تامين اجتماعي"))
{
    TemplateChoiceInput in;
    in.printMode = options.contains(u'P');
    in.contractCopy = options.contains(u'C');
    in.patientCopy = options.contains(u'K');
    in.oldBooklet = options.contains(u'O');
    in.savedPrescription = options.contains(u'S');
    in.code = code;
    in.file = file;
    in.nonInsuredLines = nonInsured;
    in.payer = payer;
    in.saleType = saleType;
    return in;
}

const QString Organisation = QStringLiteral(u"سازمان");
const QString Insured = QStringLiteral(u"بيمه شده");
const QString Shared = QStringLiteral(u"مشترک");

} // namespace

Q_DECLARE_METATYPE(TemplateChoiceInput)

class PrintTemplateChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void chain_data()
    {
        QTest::addColumn<TemplateChoiceInput>("in");
        QTest::addColumn<QStringList>("printed");
        const auto row = [](const char *name, const TemplateChoiceInput &in, const QStringList &printed) {
            QTest::newRow(name) << in << printed;
        };
        const QString tk = QStringLiteral("TK22");
        const QString ret = QStringLiteral(u"مرجوعي30");

        // The social-security plan, compared as text.
        row("103 NOS1 both", input(u"PCK"_s, u"103"_s, u"NOS1"_s), {u"TJ1-F1"_s, tk});
        row("103 NOS1 contract only", input(u"PC"_s, u"103"_s, u"NOS1"_s), {u"TJ1-F1"_s});
        row("103 NOS1 old booklet, patient", input(u"PCKO"_s, u"103"_s, u"NOS1"_s), {tk});
        row("103 NOS1 patient, all insured", input(u"PK"_s, u"103"_s, u"NOS1"_s, 0), {tk});
        row("103 NOS1 patient, a non-insured line", input(u"PK"_s, u"103"_s, u"NOS1"_s, 1), {tk});
        row("103 NOS2 both", input(u"PCK"_s, u"103"_s, u"NOS2"_s), {u"TJ1-F1"_s, tk});
        row("103 NOS3 both", input(u"PCK"_s, u"103"_s, u"NOS3"_s), {u"TJ1KH-F1"_s, tk});
        row("103 NOS4 both, new", input(u"PCK"_s, u"103"_s, u"NOS4"_s), {u"TJ1KH-F1"_s});
        row("103 NOS4 both, saved", input(u"PCKS"_s, u"103"_s, u"NOS4"_s), {u"TJ1KH-F1"_s, tk});
        row("103 NOS5 both, new", input(u"PCK"_s, u"103"_s, u"NOS5"_s), {u"TJ1KH-F1"_s, tk});
        row("103 NOS5 both, saved", input(u"PCKS"_s, u"103"_s, u"NOS5"_s), {u"TJ1KH-F1"_s});
        row("103 NOS6 both", input(u"PCK"_s, u"103"_s, u"NOS6"_s), {u"TJ1KH-F1"_s});

        // The armed forces' codes.
        row("121 both", input(u"PCK"_s, u"121"_s, u"NOS1"_s), {u"KGH1-F1"_s, tk});
        row("128 contract", input(u"PC"_s, u"128"_s), {u"KGH1-F1"_s});
        row("125 NOS5 both", input(u"PCK"_s, u"125"_s, u"NOS5"_s), {u"KGH2-F1"_s});
        row("125 NOS1 both", input(u"PCK"_s, u"125"_s, u"NOS1"_s), {tk});
        row("125 NOS5 patient only skips its patient row", input(u"PK"_s, u"125"_s, u"NOS5"_s), {tk});
        row("126 patient", input(u"PK"_s, u"126"_s), {tk});
        row("104 NOS1", input(u"PCK"_s, u"104"_s, u"NOS1"_s), {u"MGH1-F1"_s, tk});
        row("104 NOS5", input(u"PC"_s, u"104"_s, u"NOS5"_s), {u"MGH2-F1"_s});
        row("104 NOS", input(u"PC"_s, u"104"_s, u"NOS"_s), {u"MGH2-F1"_s});

        // The relief committee and its services.
        row("22222 both", input(u"PCK"_s, u"22222"_s), {u"KOGH1-F1"_s, tk});
        row("22222 patient, non-insured line", input(u"PK"_s, u"22222"_s, {}, 2), {u"KOGH2-F1"_s});
        row("22222 patient, all insured", input(u"PK"_s, u"22222"_s, {}, 0), {tk});
        row("33333 both", input(u"PCK"_s, u"33333"_s), {u"KOGH1KH-F1"_s});
        row("33333 patient", input(u"PK"_s, u"33333"_s), {u"KOGH2KH-F1"_s});

        row("code 1 to 4", input(u"PCK"_s, u"3"_s), {u"OTC"_s, tk});
        row("NOS500", input(u"PCK"_s, u"50"_s, u"NOS500"_s), {u"NAFT"_s, tk});
        row("NOS500 old booklet", input(u"PCO"_s, u"50"_s, u"NOS500"_s), {});

        // The technical-fee payer.
        row("payer organisation", input(u"PCK"_s, u"50"_s, u"NOS1"_s, 0, Organisation), {u"KGH2KH-F1"_s, tk});
        row("payer insured", input(u"PCK"_s, u"50"_s, u"NOS1"_s, 0, Insured), {u"KGH2-F1"_s, tk, tk});
        row("payer insured, contract only", input(u"PC"_s, u"50"_s, u"NOS1"_s, 0, Insured), {u"KGH2-F1"_s});
        row("payer shared", input(u"PCK"_s, u"50"_s, u"NOS1"_s, 0, Shared), {u"MOSHTAREK"_s, tk});
        row("return sale type", input(u"PCK"_s, u"50"_s, u"NOS1"_s, 0, Organisation, ret), {tk});
        row("return sale type, contract only", input(u"PC"_s, u"50"_s, u"NOS1"_s, 0, Organisation, ret), {});

        // Sales without an insurer never get a patient copy from the last row.
        for (const QString &x : {saletypes::otc(), saletypes::cosmeticWithoutPrescription(),
                                 saletypes::freePrescription(), saletypes::cosmeticWithPrescription()}) {
            const QByteArray name = "no insurer " + x.toUtf8();
            QTest::newRow(name.constData()) << input(u"PCK"_s, u"50"_s, {}, 0, Insured, x) << QStringList{};
        }
        row("OTC code 2, patient only", input(u"PK"_s, u"2"_s, {}, 0, {}, saletypes::otc()), {});
        row("preview, free prescription", input(u"CK"_s, u"50"_s, {}, 0, Insured, saletypes::freePrescription()), {});
        row("preview, insured sale: patient copy", input(u"CK"_s, u"50"_s, {}, 0, Insured), {tk});
        row("preview, 103 NOS1", input(u"CK"_s, u"103"_s, u"NOS1"_s), {tk});

        // A plan saved without a contract code (the code is optional) prints by its claim file
        // and fee payer, never by a numbered row.
        row("no code, payer insured", input(u"PCK"_s, {}, u"NOS1"_s, 0, Insured), {u"KGH2-F1"_s, tk, tk});
        row("no code, NOS500", input(u"PCK"_s, u" "_s, u"NOS500"_s), {u"NAFT"_s, tk});
        row("no code, counter sale", input(u"PCK"_s, {}, {}, 0, Insured, saletypes::otc()), {});
        row("no code, file NOS5 patient only", input(u"PK"_s, {}, u"NOS5"_s), {tk});
    }

    void chain()
    {
        QFETCH(TemplateChoiceInput, in);
        QFETCH(QStringList, printed);
        const TemplateChoice choice = chooseTemplates(in);
        QVERIFY2(choice.error.isEmpty(), qPrintable(choice.error));
        QCOMPARE(choice.templates, printed);
    }

    // From the rows that read the code as a number on, a typed code that is none stops the
    // chain with a message and prints nothing; the rows before it still compare the text.
    void codeThatIsNoNumber()
    {
        for (const QString &code : {u"1O4"_s, u"12.5"_s, u"CB1"_s}) {
            const TemplateChoice choice = chooseTemplates(input(u"PCK"_s, code, u"NOS1"_s));
            QVERIFY(choice.templates.isEmpty());
            QVERIFY(choice.error.contains(code));
            QVERIFY(!choice.error.isEmpty());
        }
        // Preview mode reads it too: the armed forces' row reads the code whatever the options.
        QVERIFY(!chooseTemplates(input(u"K"_s, u"abc"_s)).error.isEmpty());
        // A matching social-security row never gets that far.
        QCOMPARE(chooseTemplates(input(u"PCK"_s, u"103"_s, u"NOS1"_s)).templates.size(), 2);
    }
};

TARVAN_TEST(PrintTemplateChoiceTest)
#include "print_template_choice_test.moc"
