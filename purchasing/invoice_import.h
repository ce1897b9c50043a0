// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Import of purchase invoices that another pharmacy sends in an Access file: the invoices
// addressed to this pharmacy that are not saved yet become saved purchase invoices, each
// header with its rows in one transaction. Nothing of stock, prices, the supplier ledger or
// the invoice counter changes.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace tarvan::purchasing {

// One table of the file, every value as text (an empty or missing value as empty text).
struct FileTable {
    QStringList columns;      // as the file names them
    QList<QStringList> rows;  // in the file's order, one value per column
    int column(const QString &name) const; // by name without case; -1 when absent
    QString value(int row, const QString &name) const;
};

// Where the invoices come from. The file's backends read its two tables whole.
class InvoiceFileSource
{
public:
    virtual ~InvoiceFileSource() = default;
    // The whole table; nothing and a Persian message when the file or the table cannot be read.
    virtual std::optional<FileTable> readTable(const QString &table, QString *error) = 0;
};

// The file as the sending pharmacy writes it, an Access database. Both kinds of file are
// read by the reader process (platform/outside_file.h): only tables, at most a limited
// number of rows, and a damaged file is refused with a message naming it.
std::unique_ptr<InvoiceFileSource> accessInvoiceFile(const QString &path);
// The same two tables in an SQLite file (tests and exchanges between installations).
std::unique_ptr<InvoiceFileSource> sqliteInvoiceFile(const QString &path);

// The backend for the file at `path`: an SQLite file is read as such, anything else as an
// Access file.
std::unique_ptr<InvoiceFileSource> openInvoiceFile(const QString &path);

// "factor.accdb" in the import folder: the setting "purchasing/importFolder", else the
// program's working folder.
QString invoiceFilePath();

struct ImportResult {
    bool read = false;         // the file was read (false: nothing written, `message` says why)
    QString message;           // Persian: why nothing was read, or the invoices left out
    FileTable headers;         // every invoice header of the file, for the result grid
    QStringList imported;      // numbers saved by this run
    QStringList alreadySaved;  // numbers skipped because a saved header holds them
    QStringList leftOut;       // numbers left out for bad values
};

// Runs the import against the current database; `pharmacyText` is compared exactly with
// each invoice's NUMFAM (the table N's NAME when not given).
ImportResult importInvoices(InvoiceFileSource &source, const std::optional<QString> &pharmacyText = std::nullopt);

// This pharmacy's identifying text: NAME of the first row of N, empty when there is none.
QString receivingPharmacy();

} // namespace tarvan::purchasing
