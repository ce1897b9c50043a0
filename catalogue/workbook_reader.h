// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Price workbooks come from outside and the .xls library has crashed and run away with
// memory on malformed files, so a workbook is read by a second copy of this program: the
// child reads one sheet and writes its cells to its standard output under a memory and
// time limit, and the program itself only ever sees cells or a refusal.
#include <QString>
#include <QStringList>

namespace tarvan::catalogue {

// The argument that turns the program into the reader: "<program> --read-workbook PATH SHEET".
inline constexpr char WorkbookReaderArgument[] = "--read-workbook";

// The child's side: reads `sheetName` of `path`, writes it to standard output and returns
// the exit code.
int runWorkbookReader(const QString &path, const QString &sheetName);
// `main()` calls this first: the reader's exit code when the arguments ask for it, -1 otherwise.
int runWorkbookReaderIfAsked(int argc, char **argv);

// Which program the parent starts, and the arguments put before "PATH SHEET". By default
// this program with the reader argument; tests point it at their own child command.
void setWorkbookReaderCommand(const QString &program, const QStringList &leadingArguments);
// The wall-clock time the parent waits before it gives up on the child (milliseconds).
void setWorkbookReaderTimeout(int milliseconds);

// Limits of a sheet: a workbook whose sheet claims more cells is refused before any cell
// is read, and the reader's memory is capped.
inline constexpr qint64 WorkbookMaxCells = 4'000'000;
inline constexpr qint64 WorkbookReaderMemoryBytes = 192LL * 1024 * 1024;
inline constexpr int WorkbookReaderCpuSeconds = 20;

} // namespace tarvan::catalogue
