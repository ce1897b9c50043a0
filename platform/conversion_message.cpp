// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/conversion_message.h"

namespace tarvan {

QString notANumberMessage(NumberKind kind, const QString &box, const QString &text)
{
    const QString number = kind == NumberKind::Whole ? QStringLiteral(u"عدد صحيح")
                                                     : QStringLiteral(u"عدد");
    if (text.trimmed().isEmpty())
        return QStringLiteral(u"«%1» خالي است؛ در آن %2 بنويسيد.")
            .arg(box, number);
    return QStringLiteral(u"«%1» در «%2» %3 نيست؛ آن را درست کنيد.")
        .arg(text, box, number);
}

} // namespace tarvan
