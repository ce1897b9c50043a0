// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the three main insurers (social security, health services, armed forces) cover one
// item: the values of the coverage strip, which the line amounts read back.
#include "catalogue/item_reader.h"

#include <QString>

namespace tarvan::dispensing {

struct CoverageStripValues {
    QString socialCondition, socialPrice, socialShare, socialSubsidy; // the social-security insurer's terms
    QString healthCondition, healthPrice, healthShare, healthSubsidy; // the health insurer's terms
    QString healthPercent;                                            // the health insurer's percentage
    QString armedCondition, armedPrice, armedShare;                   // the armed forces insurer's terms
    QString genericCode, group;                                       // the item's generic code and group
};

// The values of the strip for one item, as the fields hold them (the display rules for
// "-" and the armed-forces share of 70 applied). Throws DbError.
CoverageStripValues readCoverageStrip(qint64 itemKey);
// The same for an item already read (its line view), without reading it again.
CoverageStripValues readCoverageStrip(const catalogue::Item &item);

// What the dispensing window shows of an item made current: its line view (the line fields
// and the prescribing ceiling) and the coverage strip, in three statements. No item for a
// key of 0 or an unknown item. Throws DbError.
struct CurrentItemDetails {
    std::optional<catalogue::Item> item;
    CoverageStripValues strip;
};
CurrentItemDetails currentItemDetails(qint64 itemKey);

} // namespace tarvan::dispensing
