// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/sale_lookups.h"

#include "db/database.h"

namespace tarvan::dispensing {

QString planPayer(const QString &saleType)
{
    const QVariant payer =
        db::scalar(QStringLiteral("SELECT \"PRDAHK\" FROM \"CNOEFR\" WHERE \"NOF\" = ? ORDER BY \"COD\""), {saleType});
    return payer.isNull() ? QString() : payer.toString();
}

} // namespace tarvan::dispensing
