// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/coverage_rule.h"

#include "hospital/hospital_markers.h"

namespace tarvan::hospital {

namespace {
const QString Inside = QString::fromUtf8(markers::EmptyText);
const QString EntryOutside = QStringLiteral("KH");
} // namespace

QString coverageMark(const QString &articl, const std::optional<QString> &entry, const QString &insurer)
{
    QString mark = articl == QString::fromUtf8(markers::NotInsured) ? OutsideCoverageMark : Inside;
    // The insurer's own entry overrides the item's mark; an entry with another value leaves it.
    if (entry) {
        if (*entry == EntryOutside)
            mark = OutsideCoverageMark;
        else if (*entry == Inside)
            mark = Inside;
    }
    if (insurer == QString::fromUtf8(markers::Free))
        mark = OutsideCoverageMark;
    return mark;
}

std::optional<QString> insurerEntry(qint64 itemCode, const QString &insurer, const QSqlDatabase &db)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"KHAREJ\" FROM \"AKHARG\" WHERE \"COD1\" = ? AND \"NUMEBE\" = ? "
                                          "ORDER BY \"PRIMAR\""),
                           {itemCode, insurer}, db);
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

} // namespace tarvan::hospital
