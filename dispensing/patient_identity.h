// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The patient row of the prescription header: the serial or national code, the booklet
// page and the names found in earlier prescriptions.
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::dispensing {

namespace patient_texts {
inline const QString WrongNationalCode = QStringLiteral(u"\u06a9\u062f \u0645\u0644\u064a \u0627\u0634\u062a\u0628\u0627\u0647 \u0627\u0633\u062a");
inline const QString WrongSerial = QStringLiteral(u"\u0634\u0645\u0627\u0631\u0647 \u0633\u0631\u064a\u0627\u0644 \u0635\u062d\u064a\u062d \u0646\u0645\u064a \u0628\u0627\u0634\u062f");
inline const QString SerialMissing = QStringLiteral(u"\u0634\u0645\u0627\u0631\u0647 \u0633\u0631\u064a\u0627\u0644 \u062f\u0641\u062a\u0631\u0686\u0647 \u0628\u064a\u0645\u0647 \u062b\u0628\u062a \u0646\u06af\u0631\u062f\u064a\u062f\u0647");
} // namespace patient_texts

// True for the two social-security plans whose serial is the national code.
bool isNationalCodePlan(const QString &saleType);

// The notices for a serial confirmed with Enter. They only inform: the serial stays as
// typed and the header goes on, so nothing here refuses the prescription.
QStringList serialWarnings(const QString &saleType, const QString &serial);

// The length limit box: exactly "1" .. "20" cuts the serial to that many characters; any
// other text sets no limit.
QString applySerialLimit(const QString &serial, const QString &limitText);

// A scanned booklet code of 18 characters or more carries the page in its 17th and 18th.
std::optional<QString> pageFromSerial(const QString &serial);

// The page box holds up to five digits (its mask pads with blanks, which do not count).
// Empty, longer or non-digit text gives nothing; the box then keeps the focus.
std::optional<QString> checkPage(const QString &text);

struct PatientNames {
    QString firstName;  // C2.NUMEBK
    QString familyName; // C2.NUMEBB
};

// The names of the latest saved prescription (highest key) for this serial. For the two
// national-code plans the first ten characters are matched as a prefix, for the others
// the serial must match exactly. Empty serial or no match: nothing.
std::optional<PatientNames> latestPatientNames(const QString &saleType, const QString &serial);

} // namespace tarvan::dispensing
