// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed value lists of the item boxes, exactly as the stored data spells them.
#include "catalogue/value_lists.h"

namespace tarvan::catalogue {

const QStringList &groups()
{
    static const QStringList values = {
        QString::fromUtf16(u"\u062F\u0627\u0631\u0648"),
        QString::fromUtf16(u"\u0644\u0648\u0627\u0632\u0645 \u0622\u0631\u0627\u064A\u0634\u064A-\u0628\u0647\u062F\u0627\u0634\u062A\u064A"),
        QString::fromUtf16(u"\u062A\u062C\u0647\u064A\u0632\u0627\u062A \u067E\u0632\u0634\u06A9\u064A")
    };
    return values;
}

const QStringList &usableValues()
{
    static const QStringList values = {
        QString::fromUtf16(u"\u062F\u0627\u0631\u062F"),
        QString::fromUtf16(u"\u0646\u062F\u0627\u0631\u062F")
    };
    return values;
}

const QStringList &commitmentConditions()
{
    static const QStringList values = {
        QString::fromUtf16(u"\u0628\u0647 \u0634\u0631\u0637 \u062A\u0648\u0644\u064A\u062F"),
        QString::fromUtf16(u"\u0628\u064A\u0645\u0627\u0631\u0633\u062A\u0627\u0646\u064A"),
        QString::fromUtf16(u"\u063A\u064A\u0631\u0628\u064A\u0645\u0647 \u0627\u064A"),
        QString::fromUtf16(u"\u062A\u062C\u0648\u064A\u0632\u062A\u0648\u0633\u0637 \u0645\u062A\u062E\u0635\u0635"),
        QString::fromUtf16(u"\u0628\u064A\u0645\u0627\u0631\u0633\u062A\u0627\u0646\u064A \u0648\u0628\u0627\u062A\u062C\u0648\u064A\u0632\u0645\u062A\u062E\u0635\u0635"),
        QString::fromUtf16(u"\u062A\u062C\u0648\u064A\u0632\u062A\u0648\u0633\u0637 \u0645\u062A\u062E\u0635\u0635 \u0628\u0627\u062A\u0627\u0626\u064A\u062F\u0628\u064A\u0645\u0647"),
        QString::fromUtf16(u"\u062A\u062C\u0648\u064A\u0632\u062A\u0648\u0633\u0637 \u0645\u062A\u062E\u0635\u0635 \u067E\u0633 \u0627\u0632\u062A\u0627\u064A\u064A\u062F"),
        QString::fromUtf16(u"\u062A\u062C\u0648\u064A\u0632\u062A\u0648\u0633\u0637 \u0645\u062A\u062E\u0635\u0635 \u0686\u0634\u0645"),
        QString::fromUtf16(u"\u062A\u062C\u0648\u064A\u0632\u062A\u0648\u0633\u0637 \u0645\u062A\u062E\u0635\u0635 \u062F\u0631\u0645\u0648\u0627\u0631\u062F\u063A\u064A\u0631\u0646\u0627\u0632\u0627\u064A\u064A \u067E\u0633 \u0627\u0632\u062A\u0627\u064A\u064A\u062F"),
        QString::fromUtf16(u"\u0628\u064A\u0645\u0627\u0631\u0633\u062A\u0627\u0646-\u062F\u064A\u06A9\u0644\u064A\u0646\u06A9-\u062F\u0631\u0645\u0627\u0646\u06AF\u0627\u0647"),
        QString::fromUtf16(u"\u062A\u062C\u0648\u064A\u0632\u062A\u0648\u0633\u0637 \u0645\u062A\u062E\u0635\u0635 \u0648\u0628\u0627\u062A\u0634\u06A9\u064A\u0644 \u067E\u0631\u0648\u0646\u062F\u0647"),
        QString::fromUtf16(u"\u0645\u062A\u062E\u0635\u0635 \u0631\u0648\u0627\u0646\u067E\u0632\u0634\u06A9\u064A"),
        QString::fromUtf16(u"\u0628\u064A\u0645\u0627\u0631\u0627\u0646 \u062E\u0627\u0635 \u0648\u0628\u0627\u062A\u0634\u06A9\u064A\u0644 \u067E\u0631\u0648\u0646\u062F\u0647"),
        QString::fromUtf16(u"\u0628\u064A\u0645\u0627\u0631\u0633\u062A\u0627\u0646\u064A \u0648\u0628\u0634\u0631\u0637 \u062A\u0648\u0644\u064A\u062F"),
        QString::fromUtf16(u"\u062F\u0631\u0645\u0648\u0627\u0631\u062F\u062F\u0631\u0645\u0627\u0646\u064A \u0648\u0628\u0627\u062A\u062C\u0648\u064A\u0632\u0645\u062A\u062E\u0635\u0635"),
        QString::fromUtf16(u"\u0645\u062A\u062E\u0635\u0635 \u0645\u063A\u0632\u0648\u0627\u0639\u0635\u0627\u0628"),
        QString::fromUtf16(u"\u0627\u0646\u06A9\u0648\u0644\u0648\u0698\u064A\u0633\u062A"),
        QString::fromUtf16(u"\u062A\u062C\u0648\u064A\u0632\u062A\u0648\u0633\u0637 \u0645\u062A\u062E\u0635\u0635 \u0627\u0646\u06A9\u0648\u0644\u0648\u0698\u064A"),
        QString::fromUtf16(u"\u062A\u062C\u0648\u064A\u0632\u062A\u0648\u0633\u0637 \u0645\u062A\u062E\u0635\u0635 \u0648\u0628\u0631\u0627\u064A \u0645\u0628\u062A\u0644\u0627\u064A\u0627\u0646 \u0628\u0647 \u0647\u067E\u0627\u062A\u064A\u062A \u0628"),
        QString::fromUtf16(u"\u0627\u0646\u06A9\u0648\u0644\u0648\u0698\u064A\u0633\u062A \u0648\u0631\u0648\u0645\u0627\u062A\u0648\u0644\u0648\u0698\u064A\u0633\u062A \u0648\u0641\u0648\u0642 \u062A\u062E\u0635\u0635 \u063A\u062F\u062F"),
        QString::fromUtf16(u"\u0628\u064A\u0645\u0627\u0631\u0633\u062A\u0627\u0646\u064A \u0648\u0628\u0627\u062A\u062C\u0648\u064A\u0632 \u0686\u0634\u0645 \u067E\u0632\u0634\u06A9"),
        QString::fromUtf16(u"\u0645\u062A\u062E\u0635\u0635 \u0645\u063A\u0632\u0648\u0627\u0639\u0635\u0627\u0628 \u0648\u0631\u0648\u0627\u0646\u067E\u0632\u0634\u06A9\u064A \u0641\u0642\u0637 \u0628\u0631\u0627\u064A \u062F\u0631\u0645\u0627\u0646 \u0627\u0644\u0632\u0627\u064A\u0645\u0631"),
        QString::fromUtf16(u"\u062A\u062C\u0648\u064A\u0632\u062A\u0648\u0633\u0637 \u0645\u062A\u062E\u0635\u0635 \u0628\u0627 \u0630\u06A9\u0631\u0627\u0646\u062F\u064A\u06A9\u0627\u064A\u0633\u0648"),
        QString::fromUtf16(u"\u062A\u062C\u0648\u064A\u0632\u062A\u0648\u0633\u0637 \u0645\u062A\u062E\u0635\u0635 \u0642\u0644\u0628 \u0648\u0639\u0631\u0648\u0642 \u064A\u0627\u062F\u0627\u062E\u0644\u064A"),
        QString::fromUtf16(u"\u0628\u064A\u0645\u0627\u0631\u0633\u062A\u0627\u0646\u064A-\u0641\u0648\u0642 \u062A\u062E\u0635\u0635 \u0646\u0648\u0632\u0627\u062F\u0627\u0646"),
        QString::fromUtf16(u"\u0645\u062A\u062E\u0635\u0635 \u062E\u0648\u0646 \u0648\u0627\u0646\u0643\u0648\u0644\u0648\u0698\u200D\u0649\u200D\u200D\u200D\u200D"),
        QString::fromUtf16(u"\u0645\u062A\u062E\u0635\u0635 \u0648\u067E\u0633 \u0627\u0632\u062A\u0627\u064A\u064A\u062F"),
        QString::fromUtf16(u"\u0628\u064A\u0645\u0627\u0631\u0633\u062A\u0627\u0646\u064A \u0648\u0645\u062A\u062E\u0635\u0635"),
        QString::fromUtf16(u"\u0641\u0648\u0642 \u062A\u062E\u0635\u0635 \u063A\u062F\u062F"),
        QString::fromUtf16(u"\u0628\u064A\u0645\u0627\u0631\u0627\u0646 \u067E\u064A\u0648\u0646\u062F\u064A \u0648\u0645\u062A\u062E\u0635\u0635"),
        QString::fromUtf16(u"-")
    };
    return values;
}

const QStringList &latinForms()
{
    static const QStringList values = {
        QString::fromUtf16(u"-"),
        QString::fromUtf16(u"AMP"),
        QString::fromUtf16(u"BULK"),
        QString::fromUtf16(u"CAP"),
        QString::fromUtf16(u"CREAM"),
        QString::fromUtf16(u"DROPS"),
        QString::fromUtf16(u"EFF TAB"),
        QString::fromUtf16(u"ELIXIR"),
        QString::fromUtf16(u"GEL"),
        QString::fromUtf16(u"INHAL CAP"),
        QString::fromUtf16(u"LOTION"),
        QString::fromUtf16(u"MOUTHWASH"),
        QString::fromUtf16(u"NASAL DROPS"),
        QString::fromUtf16(u"NASAL OINT"),
        QString::fromUtf16(u"NASAL SOL"),
        QString::fromUtf16(u"NASAL SPRAY"),
        QString::fromUtf16(u"OINT MENT"),
        QString::fromUtf16(u"OPHTH.OINT"),
        QString::fromUtf16(u"ORAL SOL"),
        QString::fromUtf16(u"ORAL SUSP"),
        QString::fromUtf16(u"PED SUPP"),
        QString::fromUtf16(u"PED-DROPS"),
        QString::fromUtf16(u"POWDER"),
        QString::fromUtf16(u"SEROM"),
        QString::fromUtf16(u"SHAMPOO"),
        QString::fromUtf16(u"SOAP"),
        QString::fromUtf16(u"SPRAY"),
        QString::fromUtf16(u"STERILE EYE DROPS"),
        QString::fromUtf16(u"SUPP"),
        QString::fromUtf16(u"SUSP"),
        QString::fromUtf16(u"SYRUP"),
        QString::fromUtf16(u"TAB"),
        QString::fromUtf16(u"TOP GEL"),
        QString::fromUtf16(u"TUBE"),
        QString::fromUtf16(u"VAG CREAM"),
        QString::fromUtf16(u"VAG DOUCHE"),
        QString::fromUtf16(u"VAG GEL"),
        QString::fromUtf16(u"VAG TAB"),
        QString::fromUtf16(u"VIAL")
    };
    return values;
}

const QStringList &persianForms()
{
    static const QStringList values = {
        QString::fromUtf16(u"-"),
        QString::fromUtf16(u"\u0627\u0633\u067E\u0631\u064A"),
        QString::fromUtf16(u"\u0627\u0633\u067E\u0631\u064A \u0628\u064A\u0646\u064A"),
        QString::fromUtf16(u"\u0627\u0644\u06AF\u0632\u064A\u0631"),
        QString::fromUtf16(u"\u0622\u0645\u067E\u0648\u0644"),
        QString::fromUtf16(u"\u0628\u0648\u0644\u06A9"),
        QString::fromUtf16(u"\u067E\u0645\u0627\u062F"),
        QString::fromUtf16(u"\u067E\u0645\u0627\u062F\u0628\u064A\u0646\u064A"),
        QString::fromUtf16(u"\u067E\u0645\u0627\u062F\u0686\u0634\u0645\u064A"),
        QString::fromUtf16(u"\u067E\u0648\u062F\u0631"),
        QString::fromUtf16(u"\u062F\u0648\u0634 \u0648\u0627\u0698\u064A\u0646\u0627\u0644"),
        QString::fromUtf16(u"\u062F\u0647\u0627\u0646\u0634\u0648\u064A\u0647"),
        QString::fromUtf16(u"\u0698\u0644"),
        QString::fromUtf16(u"\u0698\u0644 \u0645\u0648\u0636\u0639\u064A"),
        QString::fromUtf16(u"\u0698\u0644 \u0648\u0627\u0698\u064A\u0646\u0627\u0644"),
        QString::fromUtf16(u"\u0633\u0631\u0645"),
        QString::fromUtf16(u"\u0633\u0648\u0633\u067E\u0627\u0646\u0633\u064A\u0648\u0646"),
        QString::fromUtf16(u"\u0633\u0648\u0633\u067E\u0627\u0646\u0633\u064A\u0648\u0646 \u062E\u0648\u0631\u0627\u06A9\u064A"),
        QString::fromUtf16(u"\u0634\u0627\u0645\u067E\u0648"),
        QString::fromUtf16(u"\u0634\u0631\u0628\u062A"),
        QString::fromUtf16(u"\u0634\u064A\u0627\u0641"),
        QString::fromUtf16(u"\u0634\u064A\u0627\u0641 \u0627\u0637\u0641\u0627\u0644"),
        QString::fromUtf16(u"\u0635\u0627\u0628\u0648\u0646"),
        QString::fromUtf16(u"\u0642\u0631\u0635"),
        QString::fromUtf16(u"\u0642\u0631\u0635 \u062C\u0648\u0634\u0627\u0646"),
        QString::fromUtf16(u"\u0642\u0631\u0635 \u0648\u0627\u0698\u064A\u0646\u0627\u0644"),
        QString::fromUtf16(u"\u0642\u0637\u0631\u0647"),
        QString::fromUtf16(u"\u0642\u0637\u0631\u0647 \u0627\u0633\u062A\u0631\u064A\u0644 \u0686\u0634\u0645\u064A"),
        QString::fromUtf16(u"\u0642\u0637\u0631\u0647 \u0627\u0637\u0641\u0627\u0644"),
        QString::fromUtf16(u"\u0642\u0637\u0631\u0647 \u0628\u064A\u0646\u064A"),
        QString::fromUtf16(u"\u06A9\u067E\u0633\u0648\u0644"),
        QString::fromUtf16(u"\u06A9\u067E\u0633\u0648\u0644 \u0627\u0633\u062A\u0646\u0634\u0627\u0642\u064A"),
        QString::fromUtf16(u"\u06A9\u0631\u0645"),
        QString::fromUtf16(u"\u06A9\u0631\u0645 \u0648\u0627\u0698\u064A\u0646\u0627\u0644"),
        QString::fromUtf16(u"\u0644\u0648\u0633\u064A\u0648\u0646"),
        QString::fromUtf16(u"\u0644\u0648\u0644\u0647"),
        QString::fromUtf16(u"\u0645\u062D\u0644\u0648\u0644 \u0628\u064A\u0646\u064A"),
        QString::fromUtf16(u"\u0645\u062D\u0644\u0648\u0644 \u062E\u0648\u0631\u0627\u06A9\u064A"),
        QString::fromUtf16(u"\u0648\u064A\u0627\u0644")
    };
    return values;
}

const QStringList &entryLatinForms()
{
    // The entry panel has always stored this one form with its letters swapped.
    static const QStringList values = [] {
        QStringList list = latinForms();
        list[13] = QString::fromUtf16(u"NASAL ONIT");
        return list;
    }();
    return values;
}

} // namespace tarvan::catalogue
