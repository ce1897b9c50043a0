// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The patient row of the prescription header: the serial or national code, the booklet
// page and the names found in earlier prescriptions.
#include "insurers/national_code.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::dispensing {

namespace patient_texts {
inline const QString &WrongNationalCode = insurers::WrongNationalCode;
inline const QString WrongSerial = QStringLiteral(u"شماره سريال صحيح نمي باشد");
inline const QString SerialMissing = QStringLiteral(u"شماره سريال دفترچه بيمه ثبت نگرديده");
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
