// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the three main insurers (social security, health services, armed forces) cover one
// item: the values of the coverage strip, which the line amounts read back.
#include <QString>

namespace tarvan::dispensing {

struct CoverageStripValues {
    QString socialCondition, socialPrice, socialShare, socialSubsidy; // Edit345, Edit346, Edit351, Label303
    QString healthCondition, healthPrice, healthShare, healthSubsidy; // Edit347, Edit348, Edit352, Label299
    QString healthPercent;                                            // Edit379
    QString armedCondition, armedPrice, armedShare;                   // Edit349, Edit350, Edit353
    QString genericCode, group;                                       // Edit359, Edit360
};

// The values of the strip for one item, as the fields hold them (the display rules for
// "-" and the armed-forces share of 70 applied). Throws DbError.
CoverageStripValues readCoverageStrip(qint64 itemKey);

} // namespace tarvan::dispensing
