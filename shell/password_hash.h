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

// True when `plain` matches `stored`. An empty or malformed stored value never matches.
// Never throws.
bool verifySecret(const QString &plain, const QString &stored);

// True when the value has the form of a stored Argon2 hash (not whether it verifies).
bool looksHashed(const QString &value);

// For tests only: new hashes use the lowest cost (true) or the normal one (false).
void useLowestHashCost(bool lowest);

} // namespace tarvan
