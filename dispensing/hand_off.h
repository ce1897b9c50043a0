// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the hand-over of an electronic prescription left for the operator: the handed-over
// row of an item and the figures each insurer answered for it.
#include "dispensing/line_amounts.h"

#include <optional>

namespace tarvan::dispensing {

// The operator's handed-over row (PADRES) of the generic code, the first by its order.
// Throws DbError.
std::optional<HandOffRow> readHandOffRow(const QString &operatorKey, const QString &genericCode);

// The health insurer's answer (CINTERNET) and the social-security answer (taminc2) for the
// generic code and operator, the first by their order. Throw DbError.
std::optional<InsurerFigures> readHealthInsurerFigures(const QString &genericCode, const QString &operatorKey);
std::optional<InsurerFigures> readSocialInsurerFigures(const QString &genericCode, const QString &operatorKey);

} // namespace tarvan::dispensing
