// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/print_template_choice.h"

#include "db/sale_type_names.h"
#include "db/typed_number.h"

#include <optional>

namespace tarvan::dispensing {

namespace {

const QString ReturnWord = QStringLiteral(u"مرجوعي");
const QString PaidByOrganisation = QStringLiteral(u"سازمان");
const QString PaidByInsured = QStringLiteral(u"بيمه شده");
const QString PaidJointly = QStringLiteral(u"مشترک");

bool withoutInsurer(const QString &saleType)
{
    return saleType == saletypes::otc() || saleType == saletypes::cosmeticWithoutPrescription()
        || saleType == saletypes::freePrescription() || saleType == saletypes::cosmeticWithPrescription();
}

} // namespace

TemplateChoice chooseTemplates(const TemplateChoiceInput &in)
{
    TemplateChoice out;
    QStringList &t = out.templates;
    const QString tk22 = patientCopyTemplate();
    const bool p = in.printMode, c = in.contractCopy, k = in.patientCopy, o = in.oldBooklet;
    const bool pc = p && c;
    const auto withPatientCopy = [&](const QString &name) {
        t << name;
        if (k)
            t << tk22;
        return out;
    };

    // The social-security plan: the code compared as text, file by file.
    if (in.code == QStringLiteral("103")) {
        const QString &f = in.file;
        if (pc && !o && (f == QStringLiteral("NOS1") || f == QStringLiteral("NOS2")))
            return withPatientCopy(QStringLiteral("TJ1-F1"));
        if (in.nonInsuredLines == 0 && p && k && (f == QStringLiteral("NOS1") || f == QStringLiteral("NOS2"))) {
            t << tk22;
            return out;
        }
        if (pc && !o) {
            // A saved prescription swaps the patient copies of the NOS4 and NOS5 files.
            const bool copyOn4 = in.savedPrescription, copyOn5 = !in.savedPrescription;
            if (f == QStringLiteral("NOS3") || (f == QStringLiteral("NOS4") && copyOn4)
                || (f == QStringLiteral("NOS5") && copyOn5))
                return withPatientCopy(QStringLiteral("TJ1KH-F1"));
            if (f == QStringLiteral("NOS4") || f == QStringLiteral("NOS5") || f == QStringLiteral("NOS6")) {
                t << QStringLiteral("TJ1KH-F1");
                return out;
            }
        }
    }

    // From here on the code is read as a whole number. The code is optional on the plan page:
    // a plan without one matches none of the numbered rows (as a code of 0 would not) and
    // prints by its claim file and fee payer below. A code that is typed but not a number
    // cannot be matched and stops the print.
    const bool noCode = in.code.trimmed().isEmpty();
    const std::optional<qint64> number = noCode ? std::optional<qint64>(0) : parseWholeNumber(in.code);
    if (!number) {
        out.error = QStringLiteral(u"کد بيمه طرف قرارداد نوع فروش عدد نيست: ") + in.code;
        return out;
    }
    const qint64 n = *number;
    const bool army = n >= 121 && n <= 128;
    if (pc && army && n != 125)
        return withPatientCopy(QStringLiteral("KGH1-F1"));
    const bool armyFile5 = n == 125 && in.file == QStringLiteral("NOS5");
    if (armyFile5 && pc) {
        t << QStringLiteral("KGH2-F1");
        return out;
    }
    if (!armyFile5 && p && k && army) {
        t << tk22;
        return out;
    }
    if (pc && n == 104 && in.file == QStringLiteral("NOS1"))
        return withPatientCopy(QStringLiteral("MGH1-F1"));
    if (pc && n == 104 && (in.file == QStringLiteral("NOS5") || in.file == QStringLiteral("NOS")))
        return withPatientCopy(QStringLiteral("MGH2-F1"));
    if (pc && n == 22222)
        return withPatientCopy(QStringLiteral("KOGH1-F1"));
    if (p && k && n == 22222) {
        t << (in.nonInsuredLines > 0 ? QStringLiteral("KOGH2-F1") : tk22);
        return out;
    }
    if (pc && n == 33333) {
        t << QStringLiteral("KOGH1KH-F1");
        return out;
    }
    if (p && k && n == 33333) {
        t << QStringLiteral("KOGH2KH-F1");
        return out;
    }
    if (pc && n >= 1 && n <= 4)
        return withPatientCopy(QStringLiteral("OTC"));
    if (pc && !o && in.file == QStringLiteral("NOS500"))
        return withPatientCopy(QStringLiteral("NAFT"));

    const bool insurerSale = !in.saleType.left(6).startsWith(ReturnWord) && !withoutInsurer(in.saleType);
    if (pc && insurerSale) {
        if (in.payer == PaidByOrganisation) {
            t << QStringLiteral("KGH2KH-F1");
        } else if (in.payer == PaidByInsured) {
            withPatientCopy(QStringLiteral("KGH2-F1"));
        } else if (in.payer == PaidJointly) {
            return withPatientCopy(QStringLiteral("MOSHTAREK"));
        }
    }
    if (k && !withoutInsurer(in.saleType))
        t << tk22;
    return out;
}

} // namespace tarvan::dispensing
