// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/shortened_texts.h"

#include "db/saved_text.h"
#include "db/text_fold.h"

namespace tarvan::clinic {

QString ShortenedTexts::keep(const QString &table, const QString &column, const QString &typed, const QString &box)
{
    const QString kept = db::cutSavedText(table, column, typed);
    if (kept.size() < foldInput(typed).size() && !m_boxes.contains(box))
        m_boxes << box;
    return kept;
}

QString shortenedMessage(const QStringList &boxes)
{
    if (boxes.isEmpty())
        return {};
    QStringList quoted;
    for (const QString &box : boxes)
        quoted << QStringLiteral(u"«%1»").arg(box);
    return QStringLiteral(u"متن %1 بلندتر از جاي آن در بانک اطلاعات بود و کوتاه شده ثبت شد؛ پايان آن را بازبيني کنيد.")
        .arg(quoted.join(QStringLiteral(u"، ")));
}

} // namespace tarvan::clinic
