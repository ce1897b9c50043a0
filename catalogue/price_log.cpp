// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/price_log.h"

#include "catalogue/catalogue_texts.h"
#include "db/database.h"
#include "db/insert_statement.h"
#include "shell/session.h"

namespace tarvan::catalogue {

void appendPriceChange(const PriceChange &change)
{
    const Session &session = Session::instance();
    db::exec(db::insertStatement(QStringLiteral("APRIN2"),
                                 {QStringLiteral("NARMAF"), QStringLiteral("NUMBAK"), QStringLiteral("TNOSKH"),
                                  QStringLiteral("JANEBE"), QStringLiteral("MARJOO"), QStringLiteral("TARIKH"),
                                  QStringLiteral("TARIH2"), QStringLiteral("TARIH1"), QStringLiteral("OPRATO")}),
             {QString::number(change.code), change.name1,
              change.kind == PriceKind::Approved ? texts::firstPrice() : texts::secondPrice(), change.first,
              change.second, change.source, session.persianDate(), session.clockText(), session.operatorKey()});
}

} // namespace tarvan::catalogue
