// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/price_log.h"

#include "catalogue/catalogue_texts.h"
#include "db/database.h"
#include "shell/session.h"

namespace tarvan::catalogue {

void appendPriceChange(const PriceChange &change)
{
    const Session &session = Session::instance();
    db::exec(QStringLiteral("INSERT INTO \"APRIN2\" (\"NARMAF\", \"NUMBAK\", \"TNOSKH\", \"JANEBE\", "
                            "\"MARJOO\", \"TARIKH\", \"TARIH2\", \"TARIH1\", \"OPRATO\") "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {QString::number(change.code), change.name1,
              change.kind == PriceKind::Approved ? texts::firstPrice() : texts::secondPrice(),
              change.first, change.second, change.source, session.persianDate(),
              session.clockText(), session.operatorKey()});
}

} // namespace tarvan::catalogue
