// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paradox tables as another installation may leave them, made with pxlib for tests that
// show how the program takes them.
#include <QByteArray>
#include <QString>

namespace tarvan::test {

// A sound table named A1 of the fields SHOMAR (number), NAME1 (text of 20) and STAMP
// (timestamp), holding one record: SHOMAR `number`, NAME1 "abc", STAMP a moment of 1401.
void createTimestampTable(const QString &path, int number = 41);

// The same table cut to its first 482 bytes with one header byte changed: opening it makes
// pxlib loop for ever.
QByteArray damagedParadoxTable();

} // namespace tarvan::test
