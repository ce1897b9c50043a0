// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item that an insurer's drug code names, read by the item reader (item_reader.cpp).
#include "catalogue/item_reader.h"

namespace tarvan::catalogue {

// The first item, by code, whose generic code COD5 is this text; nothing when none has it.
// Throws db::DbError.
std::optional<Item> readItemByGenericCode(const QString &genericCode, ItemView view);
// Every item, by code, whose generic code COD5 is this text. Throws db::DbError.
QList<Item> itemsByGenericCode(const QString &genericCode, ItemView view);

} // namespace tarvan::catalogue
