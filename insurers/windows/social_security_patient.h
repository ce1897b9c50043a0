// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <utility>

class TForm148;

namespace tarvan::insurers {

// The patient's first and last names as the social-security window's reply filled them in,
// for the dispensing window that takes them over; the window's form stays its own.
std::pair<QString, QString> handedPatientNames(const TForm148 &window);

} // namespace tarvan::insurers
