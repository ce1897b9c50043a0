// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clinic price list: its listings by work group, the eight-box search, the grid edits,
// the manager's registration and the recompute of a group's insured tariffs.
#include "shell/grid_column.h"

#include <QList>
#include <QSqlRecord>
#include <QString>

namespace tarvan::clinic {

// The columns of the list grid in their order, and their titles (empty title: hidden).
const QList<GridColumn> &priceListColumns();

// Rows whose work group equals `group`, by key. Throws DbError.
QList<QSqlRecord> priceListOfGroup(const QString &group);
// Rows whose work group begins with `group`, by key. Throws DbError.
QList<QSqlRecord> priceListByGroupPrefix(const QString &group);

// The eight search boxes as typed. An empty box passes every row, one without a value too.
struct PriceSearch {
    QString name, insuredTariff, freeTariff, tooth, jaw, side, shortKey, code;
    // The change came from the insured-tariff or code box: the name must then begin with the
    // name box's text instead of containing it.
    bool nameFromStart = false;
};
QList<QSqlRecord> searchPriceList(const QString &group, const PriceSearch &search);

// A grid edit of the four columns that may change there. Throws DbError.
void updatePriceRow(qint64 key, const QString &name, const QString &insuredTariff, const QString &freeTariff,
                    const QString &code);
void deletePriceRow(qint64 key);

struct NewPriceRow {
    QString name, insuredTariff, code, helperCode, organisationCode, insuranceCode;
    QString group; // the group the registration panel shows
};
enum class PriceRegistration { Registered, Ignored, NotManager, TariffNotWhole };
// Stores a new row for a user of `jobCode`: refused unless the job code is the manager's,
// ignored without a name or a window work group.
PriceRegistration registerPriceRow(const QString &jobCode, const QString &windowGroup, const NewPriceRow &row);

enum class Recompute { Done, Ignored, UnitValueNotWhole, TooLarge };
// Sets the insured tariff of every row of `group` with a coefficient to coefficient times
// the unit value, in one transaction; nothing changes unless every product fits.
Recompute recomputeTariffs(const QString &group, const QString &unitValue);

} // namespace tarvan::clinic
