// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the three main insurers (social security, health services, armed forces) cover the
// current item, shown in the strip above the search boxes. The line amounts read the
// health-services list price, percent and subsidy and the social-security percent and
// subsidy from the same fields.
#include <QString>

class TForm29;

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

// Creates the strip's fields in Panel68 when the window lacks them.
void buildCoverageStrip(TForm29 *window);
// Fills the strip for the window's current item and shows it, unless a full-window panel
// (fee settings, coverage exceptions, the cover panel) is on screen.
void fillCoverageStrip(TForm29 *window);

} // namespace tarvan::dispensing
