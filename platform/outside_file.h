// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files that come from outside (price workbooks, another installation's Paradox tables,
// a supplier's invoice file) are read by the libraries of their formats, and those have
// crashed, looped for ever and run away with memory on damaged files. So none of them is
// opened in the program's own process: a second copy of the program, started as the
// reader, opens the file under a memory and processor-time limit and writes one table of
// it to its standard output. The program only ever sees that table or a refusal that
// names the file; a reader that dies, hangs or answers nonsense is a refusal too.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace tarvan::outside {

enum class Format : quint8 {
    Workbook = 1, // an .xls workbook; the table is a sheet
    Paradox = 2,  // a Paradox table (.DB); the file is the table, the name is not used
    Access = 3,   // an Access database; the table by its name
    Sqlite = 4,   // an SQLite database; the table by its name, never a view
};

// One column: its name and, where the format has them, its type code, length and decimals
// (Paradox: the field's type, length and decimal count).
struct Field {
    QString name;
    int type = 0;
    int length = 0;
    int decimals = 0;
};

// One table of the file, every value as text: an empty or missing value is "".
struct Table {
    QList<Field> fields;      // empty for a workbook sheet, whose columns have no names
    QList<QStringList> rows;  // in the file's order
    QVariantMap facts;        // what the format tells of the whole table (see the readers)
    int column(const QString &name) const; // by name without case; -1 when absent
};

enum class Refusal : quint8 {
    None,
    Missing,     // no such file
    Unreadable,  // not a file of the format
    NoSuchTable, // the file has no table (or sheet) of that name
    NotATable,   // the name is a view or another kind of object
    TooLarge,    // more rows or cells than the limit
    Damaged,     // the reader died, ran out of time or memory, or answered nonsense
};

struct Reading {
    Table table;
    Refusal refusal = Refusal::None;
    QString message; // Persian, naming the file; empty when read
    bool ok() const { return refusal == Refusal::None; }
};

struct Request {
    Format format = Format::Workbook;
    QString path;
    QString table;       // the sheet or table name
    qint64 maxRows = 0;  // more rows are refused as too large; 0 for the format's default
    bool fieldsOnly = false; // the fields and facts without the rows
};

// The program's side: starts the reader on the file and waits for it, keeping the window's
// painting and timers running (typed input waits until the answer is in). Every refusal
// comes with a Persian message that names the file.
Reading readOutsideFile(const Request &request);

// Limits of the reader. The row cap applies when a request gives none.
inline constexpr qint64 DefaultMaxRows = 200'000;
inline constexpr qint64 MaxWorkbookCells = 4'000'000;
inline constexpr qint64 ReaderMemoryBytes = 192LL * 1024 * 1024;
inline constexpr int ReaderCpuSeconds = 20;
inline constexpr int ReaderWaitMilliseconds = 30'000;

// How long the program waits for the reader before it gives up (tests shorten it); returns
// the previous value.
int setReaderWaitMilliseconds(int milliseconds);

// `main()` calls this first: when the arguments ask for the reader, reads and returns its
// exit code; -1 otherwise.
int runReaderIfAsked(int argc, char **argv);

// The code page name ICU knows for a Paradox table's DOS code page number.
QString paradoxCharset(int codePage);

} // namespace tarvan::outside
