// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/markup_text.h"

#include "db/text_fold.h"

#include <algorithm>

namespace tarvan::insurers {

QString markupText(const QString &value)
{
    // Most values are numbers and dates: printable ASCII without markup, which neither the
    // fold nor the entities change, kept as they are without a copy.
    const bool plain = std::all_of(value.cbegin(), value.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u >= 0x20 && u < 0x7F && u != '&' && u != '<' && u != '>' && u != '"';
    });
    if (plain)
        return value;
    const QString folded = foldInput(value);
    QString out;
    out.reserve(folded.size());
    for (const QChar c : folded) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

} // namespace tarvan::insurers
