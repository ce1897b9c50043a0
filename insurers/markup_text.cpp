// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/markup_text.h"

#include "db/text_fold.h"

namespace tarvan::insurers {

QString markupText(const QString &value)
{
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
