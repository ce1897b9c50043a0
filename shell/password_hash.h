// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace tarvan {

// Passwords and access codes are kept only as salted Argon2id hashes (libsodium's encoded
// form, "$argon2id$v=19$m=...,t=...,p=...$salt$hash"), which carries its own salt and cost,
// so a value hashed with any cost verifies later.
//
// The cost is libsodium's "interactive" level. Tests lower it with useLowestHashCost; the
// program never calls that, so nothing in its environment can weaken the hashes it stores.

// The hash of the text's UTF-8 bytes; a new random salt each call. Empty only when hashing
// itself failed (libsodium could not start or get memory).
QString hashSecret(const QString &plain);

// True when `plain` matches `stored`. An empty or malformed stored value never matches, nor
// does one whose cost is beyond hashCostBounded. Never throws.
bool verifySecret(const QString &plain, const QString &stored);

// True when the value has the form of a stored Argon2 hash (not whether it verifies).
bool looksHashed(const QString &value);

// The most a hash may ask of one check: 256 MiB of memory, and memory times passes no more
// than libsodium's "moderate" level of either variant (256 MiB three times for argon2id, 128 MiB
// six times for argon2i). Every level a program sets hashes at passes; a hash copied
// into the settings file that asks for gigabytes or many passes would stall every code check
// on every workstation, and is refused instead.
inline constexpr unsigned long long MaxHashMemoryKiB = 256 * 1024;
inline constexpr unsigned long long MaxHashWorkKiB = 6 * 128 * 1024; // memory (KiB) times passes
inline constexpr unsigned long long MaxHashLanes = 16;

// True when `value` looks hashed and the cost it names (its "m=", "t=" and "p=") is within
// the bounds above.
bool hashCostBounded(const QString &value);

// An access code as it is hashed and compared: Persian and Arabic-Indic digits as ASCII
// digits, so that "۴۴۵۵" and "4455" are one code however each was typed.
QString codeText(const QString &typed);

// Whether `typed` is the code hashed in `stored`, its digits compared as codeText gives them.
// A hash made before codes were folded may hold the Persian or Arabic-Indic spelling of the
// digits: it opens with either spelling too, as `OldSpelling`, which tells the caller to store
// the hash of codeText(typed) in its place.
enum class CodeMatch { No, Yes, OldSpelling };
CodeMatch verifyCode(const QString &typed, const QString &stored);

// For tests only: new hashes use the lowest cost (true) or the normal one (false).
void useLowestHashCost(bool lowest);

} // namespace tarvan
