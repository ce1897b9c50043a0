// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hospital's contracted insurers (ABEMEH, keyed by name) and, per insurer, the items
// whose coverage it sets apart (AKHARG): "KH" outside its coverage, "-" inside, each with
// an optional contracted price. One row per item and insurer.
#include "catalogue/item_search.h"
#include "db/money.h"

#include <QList>
#include <QString>
#include <optional>

namespace tarvan::hospital {

namespace coverage_texts {
inline const QString InsurerTaken = QStringLiteral(u"اين نام بيمه قبلا ثبت شده است؛ تغييري ثبت نشد.");
inline const QString InsurerEmpty = QStringLiteral(u"نام بيمه خالي است؛ تغييري ثبت نشد.");
inline const QString InsurerInUse = QStringLiteral(u"براي اين بيمه کالاي خارج ازتعهد ثبت شده است؛ تغييري ثبت نشد.");
} // namespace coverage_texts

// The marks a registration writes into KHAREJ.
inline const QString OutsideCoverage = QStringLiteral("KH");
inline const QString InsideCoverage = QStringLiteral("-");

// ---- Contracted insurers ---------------------------------------------------------------

// Whether the insurer has any row in AKHARG: its name is then kept as it is.
bool insurerHasCoverageRows(const QString &insurer);

enum class InsurerOutcome { Done, Taken, Empty, InUse };
// The message for a refusal, empty for Done.
QString insurerMessage(InsurerOutcome outcome);

// A new insurer: refused when the name is empty or already listed. Throws db::DbError.
InsurerOutcome addInsurer(const QString &typed);
// The name changed: refused when the new name is empty or another insurer's, and while the
// insurer has coverage rows. Throws db::DbError.
InsurerOutcome renameInsurer(const QString &current, const QString &typed);
// Refused while the insurer has coverage rows. Throws db::DbError.
InsurerOutcome deleteInsurer(const QString &name);

// ---- Registration ----------------------------------------------------------------------

// The entry panel's filter boxes, each a prefix of its column; `everyItem` lists the whole
// item master (after a registration) whatever the boxes hold.
struct CoverageItemFilter {
    QString cod1, name1, form, doz, name2, name3, cod2, usable;
    bool everyItem = false;
};
catalogue::Search coverageItemSearch(const CoverageItemFilter &filter);

enum class RegisterOutcome { Registered, AlreadyListed, NoInsurer, NoItem, PriceNotWhole };
// Registers the item for the insurer with the mark, the item's names copied ("-" for an
// empty one) and the typed price (empty: 0), checked and inserted in one transaction; a
// second row for the item and insurer, also one inserted meanwhile by another workstation,
// is AlreadyListed and nothing is written. Throws db::DbError.
RegisterOutcome registerCoverage(std::optional<qint64> item, const QString &insurer, const QString &mark,
                                 const QString &typedPrice);

// ---- Review ----------------------------------------------------------------------------

struct CoverageRow {
    qint64 key = 0; // PRIMAR
    qint64 cod1 = 0;
    QString cod2, name1, form, doz, name2, name3, kharej, numebe;
    Rials sal;
};
// The insurer's rows by brand name. Throws db::DbError.
QList<CoverageRow> coverageRows(const QString &insurer);

// The contracted price of a row changed in place; a text that is not a whole number is
// refused (false) and nothing is written. Throws db::DbError.
bool setContractedPrice(qint64 key, const QString &typedPrice);
// Deletes the row. Throws db::DbError.
void deleteCoverageRow(qint64 key);

} // namespace tarvan::hospital
