// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prescriptions of a visit-date range, headers and lines, copied into the two Paradox
// tables another installation picks up: "A1.DB" and "A2.DB" in the exchange folder.
#include <QString>
#include <QStringList>
#include <functional>

namespace tarvan::clinic {

// The columns written, each from the prescription column of the same name, in order.
const QStringList &paradoxHeaderColumns(); // 28, into A1
const QStringList &paradoxLineColumns();   // 29, into A2

// The exchange folder: the setting "paradox/folder", else the program's working folder.
QString paradoxFolder();

struct ParadoxSend {
    bool sent = false;
    int headers = 0;
    int lines = 0;
    QString message; // why nothing was sent (a missing table, no prescription, a bad value)
};

// Progress of a send: headers and lines written so far.
using ParadoxProgress = std::function<void(int headers, int lines)>;

// Writes the range ("yyyymmdd" visit dates, both included) into new tables with the
// existing tables' fields and puts them in place of the old ones only when both are
// complete: a failure leaves the old tables as they were.
ParadoxSend sendToParadox(const QString &folder, const QString &from, const QString &to,
                          const ParadoxProgress &progress = {});

// The number of rows of the headers table, or -1 with `error` set when it cannot be read.
int paradoxHeaderCount(const QString &folder, QString *error = nullptr);
// The prescription numbers the headers table holds, in its order.
QStringList paradoxHeaderNumbers(const QString &folder, QString *error = nullptr);
// The numbers of the saved prescriptions of a range of compact dates, as the send takes them.
QStringList prescriptionNumbersBetween(const QString &from, const QString &to);

} // namespace tarvan::clinic
