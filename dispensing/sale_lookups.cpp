// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/sale_lookups.h"

#include "db/database.h"
#include "db/schema.h"
#include "dispensing/prescription_save.h"

namespace tarvan::dispensing {

QString planPayer(const QString &saleType)
{
    const QVariant payer =
        db::scalar(QStringLiteral("SELECT \"PRDAHK\" FROM \"CNOEFR\" WHERE \"NOF\" = ? ORDER BY \"COD\""), {saleType});
    return payer.isNull() ? QString() : payer.toString();
}

bool similarDrugSwitchOff()
{
    if (!db::Schema::instance().table(QStringLiteral("CMOSHA")))
        return false;
    try {
        return db::scalar(QStringLiteral("SELECT \"MOSHBH\" FROM \"CMOSHA\"")).toString() == save_texts::StockSwitchOff;
    } catch (const db::DbError &) {
        return false;
    }
}

} // namespace tarvan::dispensing
