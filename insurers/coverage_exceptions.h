// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Coverage exceptions and commitments kept per insurer plan: the items the insurer does not
// cover at all, and the items it covers under a commitment (an approved price, a condition
// and the organisation's share). Line entry reads them for every line; here they are
// registered, listed, changed and deleted.
#include "catalogue/item_search_model.h"

#include <QSqlQueryModel>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::insurers {

// KHAREJ of an out-of-coverage row; a commitment holds "-".
inline const QString OutOfCoverageKind = QStringLiteral(u"غيربيمه اي");
inline const QString CommitmentKind = QStringLiteral("-");
// USABLE of an item in use.
inline const QString ItemInUse = QStringLiteral(u"دارد");

// Refusals of the commitment boxes.
inline const QString CommitmentPriceRefused = QStringLiteral(u"قيمت فروش مصوبه بيمه گر بايد عدد صحيح باشد.");
inline const QString CommitmentShareRefused = QStringLiteral(u"سهم سازمان بايد عدد باشد.");

// The registration page's item search: every box that holds text is a prefix of its
// column; empty boxes do not narrow the list.
struct ItemFilter {
    QString code;          // COD1, digits
    QString tradeName;     // NAME1
    QString form;          // FORM
    QString dose;          // DOZ
    QString genericName;   // NAME2
    QString persianName;   // NAME3
    QString optionalCode;  // COD2
    QString availability;  // USABLE
};

// The item list of the registration page, read-only, in the columns the page shows. It is
// read a page at a time by statements that each run to their end: a statement left open
// under the list would keep the connection on an old snapshot of a SQLite database, and the
// page's next registration would fail at once instead of waiting for another workstation.
class CoverageItemList : public catalogue::SearchPageModel
{
public:
    using catalogue::SearchPageModel::SearchPageModel;

    // Each throws DbError; the list is then empty.
    void showInUse();
    void showAll();
    void showFiltered(const ItemFilter &filter);
    // The items of a five-digit generic code (COD5), compared whole.
    void showGenericCode(const QString &code);

    // COD1 of the row, 0 when there is none.
    qint64 itemAt(int row) const;
    // Every row is read, so that the count and a search cover the whole list.
    void readAll();

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void run(const QString &where, const QVariantList &params);
};

enum class ExceptionKind { OutOfCoverage, Commitment };

// What a commitment is registered or changed with, checked from the typed texts.
struct CommitmentTerms {
    std::optional<qint64> price; // SALE1; empty box: nothing
    QString condition;           // TAKHAS; empty: "-" at registration
    QString share;               // PRODUC; empty box: nothing
};

// The typed price (a whole number or nothing) and share (a number or nothing), folded to
// ASCII digits. The message to show when one of them is not of its form.
struct TermsCheck {
    std::optional<CommitmentTerms> terms;
    QString message;
};
TermsCheck checkTerms(const QString &price, const QString &condition, const QString &share);

// Registers the item for one plan. False, with nothing added, when the plan has the item
// already (also when another workstation registered it a moment before). Throws DbError.
bool registerException(qint64 item, const QString &plan, ExceptionKind kind, const CommitmentTerms &terms);
// Registers the item for each plan in order, in one transaction, passing over a plan that
// has it already; returns the plans it was registered for. Throws DbError.
QStringList registerForPlans(qint64 item, const QStringList &plans, ExceptionKind kind, const CommitmentTerms &terms);

// One row of a plan's list.
struct ExceptionRow {
    qint64 key = 0;  // PRIMAR
    qint64 item = 0; // COD1
    QString plan;    // NUMEBE
    QString kind;    // KHAREJ
    QString price;   // SALE1
    QString condition; // TAKHAS
    QString share;   // PRODUC
};

enum class ExceptionFilter { All, OutOfCoverage, Commitments };

// The review page's list of one plan, by trade name or, sorted, by item code. Rows of the
// out-of-coverage kind are told apart for the page to draw.
class CoverageExceptionList : public QSqlQueryModel
{
public:
    using QSqlQueryModel::QSqlQueryModel;

    // Throws DbError; the list is then empty.
    void show(const QString &plan, ExceptionFilter filter = ExceptionFilter::All, bool byItemCode = false);
    // The one item of a plan, as a group change leaves the list.
    void showItem(const QString &plan, qint64 item);
    ExceptionFilter filter() const { return m_filter; }

    std::optional<ExceptionRow> rowAt(int row) const;
    bool outOfCoverage(int row) const;
    // The first row whose item code is the text exactly; -1 when none.
    int findItem(const QString &code);
    // Columns the grid shows; the others carry the row's values.
    static int shownColumns();

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void run(const QString &where, const QVariantList &params, const QString &order);
    ExceptionFilter m_filter = ExceptionFilter::All;
};

// Writes price, condition and share to one row. Throws DbError.
void updateException(qint64 key, const CommitmentTerms &terms);
// Writes them to the item's row of each plan that has one, in one transaction; returns the
// plans changed. Throws DbError.
QStringList updateForPlans(qint64 item, const QStringList &plans, const CommitmentTerms &terms);
// Throws DbError.
void deleteException(qint64 key);
// Deletes the item's row of each plan, in one transaction; returns the plans it was
// deleted from. Throws DbError.
QStringList deleteForPlans(qint64 item, const QStringList &plans);
// Deletes the whole list of a plan in one transaction; returns the rows deleted. Throws DbError.
int deleteAllOf(const QString &plan);

// The plans an insurer picker offers: order code above 4, in the table's order. Throws DbError.
QStringList pickablePlans();

} // namespace tarvan::insurers
