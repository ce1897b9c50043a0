// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The purchase invoice a return refers to: found from the return header's reference number,
// reference date and supplier, and its saved rows, from which the return rows take their
// item and unit price.
#include "purchasing/document_models.h"

#include <QSqlQuery>
#include <QString>
#include <optional>

namespace tarvan::purchasing {

struct ReferenceInvoice {
    qint64 numfa = 0;
    QString supplier;   // NUMEFR
    QString date;       // TARIKH
    QString grandTotal; // JAMTOT
};

// The purchase header whose supplier's invoice number and date begin with the typed texts
// and whose supplier begins with (`supplierWhole`: equals) the typed name; of several, the
// one with the lowest NUMFA. An empty text matches every value that is not NULL. The texts
// are bound; % and _ typed into them are plain characters.
std::optional<ReferenceInvoice> findReferenceInvoice(const QString &number, const QString &date,
                                                     const QString &supplier, bool supplierWhole);

// The saved rows of that purchase, in row order; none without an invoice.
class ReferenceRowsModel : public QSqlQueryModel
{
public:
    using QSqlQueryModel::QSqlQueryModel;
    void load(std::optional<qint64> numfa);
};

} // namespace tarvan::purchasing
