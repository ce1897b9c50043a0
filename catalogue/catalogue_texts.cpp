// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue_texts.h"

namespace tarvan::catalogue::texts {

QString duplicateItem()
{
    return QString::fromUtf16(u"\u0646\u0627\u0645 \u0627\u064A\u0646 \u06A9\u0627\u0644\u0627 \u0642\u0628\u0644\u0627 \u062B\u0628\u062A \u06AF\u0631\u062F\u064A\u062F\u0647 \u0627\u0633\u062A.");
}

QString confirmSave()
{
    return QString::fromUtf16(u" \u0622\u064A\u0627\u0628\u0631\u0627\u064A \u062B\u0628\u062A \u0645\u0637\u0645\u0626\u0646 \u0647\u0633\u062A\u064A\u062F\u061F");
}

QString confirmDelete()
{
    return QString::fromUtf16(u"\u0622\u064A\u0627 \u0628\u0631\u0627\u064A \u062D\u0630\u0641 \u0645\u0637\u0645\u0626\u0646 \u0647\u0633\u062A\u064A\u062F\u061F");
}

QString yes()
{
    return QString::fromUtf16(u"\u0628\u0644\u0647");
}

QString no()
{
    return QString::fromUtf16(u"\u062E\u064A\u0631");
}

QString carryOn()
{
    return QString::fromUtf16(u"\u0627\u062F\u0627\u0645\u0647");
}

QString cataloguePriceSource()
{
    return QString::fromUtf16(u"\u062B\u0628\u062A \u0648\u0648\u064A\u0631\u0627\u064A\u0634 \u0646\u0627\u0645 \u06A9\u0627\u0644\u0627");
}

QString firstPrice()
{
    return QString::fromUtf16(u"\u0642\u064A\u0645\u062A \u0627\u0648\u0644");
}

QString secondPrice()
{
    return QString::fromUtf16(u"\u0642\u064A\u0645\u062A \u062F\u0648\u0645");
}

QString outOfUse()
{
    return QString::fromUtf16(u"\u0646\u062F\u0627\u0631\u062F");
}

QString invalidNumber()
{
    return QString::fromUtf16(u"\u0639\u062F\u062F \u0648\u0627\u0631\u062F \u0634\u062F\u0647 \u0645\u0639\u062A\u0628\u0631 \u0646\u064A\u0633\u062A.");
}

QString deleteHasStock()
{
    return QString::fromUtf16(u"\u0627\u064A\u0646 \u06A9\u0627\u0644\u0627 \u0645\u0648\u062C\u0648\u062F\u064A \u062F\u0627\u0631\u062F \u0648 \u062D\u0630\u0641 \u0646\u0645\u064A \u0634\u0648\u062F. \u0622\u064A\u0627 \u0645\u0648\u0631\u062F \u0645\u0635\u0631\u0641 \u0622\u0646 \u00AB\u0646\u062F\u0627\u0631\u062F\u00BB \u0634\u0648\u062F\u061F");
}

QString deleteHasDocuments()
{
    return QString::fromUtf16(u"\u0627\u064A\u0646 \u06A9\u0627\u0644\u0627 \u062F\u0631 \u0627\u0633\u0646\u0627\u062F \u062B\u0628\u062A \u0634\u062F\u0647 \u0628\u0647 \u06A9\u0627\u0631 \u0631\u0641\u062A\u0647 \u0627\u0633\u062A \u0648 \u062D\u0630\u0641 \u0646\u0645\u064A \u0634\u0648\u062F. \u0622\u064A\u0627 \u0645\u0648\u0631\u062F \u0645\u0635\u0631\u0641 \u0622\u0646 \u00AB\u0646\u062F\u0627\u0631\u062F\u00BB \u0634\u0648\u062F\u061F");
}

} // namespace tarvan::catalogue::texts
