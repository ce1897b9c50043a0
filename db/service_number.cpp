// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/service_number.h"

#include <QLocale>
#include <QRegularExpression>

namespace tarvan {

OptionalTyped<double> parseServiceNumber(const QString &text)
{
    OptionalTyped<double> out;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return out;
    out.blank = false;
    static const QRegularExpression shape(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (!shape.match(t).hasMatch())
        return out;
    bool ok = false;
    const double d = QLocale::c().toDouble(t, &ok);
    if (ok)
        out.value = d;
    return out;
}

} // namespace tarvan
