// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/lines/similar_drug_box.h"

#include "db/database.h"
#include "dispensing/windows/dispensing_window.h"
#include "insurers/fee_settings.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QComboBox>

namespace tarvan::dispensing {

void placeSimilarDrugBox(TForm29 *window, std::optional<bool> inView)
{
    if (!inView) {
        // A switch that cannot be read leaves the box in view, as an empty switch does.
        QString value;
        try {
            value = insurers::similarDrugSwitch();
        } catch (const db::DbError &) {
        }
        inView = insurers::similarDrugBoxShown(value);
    }
    // The strip is laid out by its grid, which would put a moved box back: out of sight is
    // hidden here.
    window->pages()->Panel3->ComboBox8->setVisible(*inView);
}

bool similarDrugBoxVisible(const TForm29 *window)
{
    return window->isOnScreen(window->pages()->Panel3->ComboBox8->parentWidget());
}

} // namespace tarvan::dispensing
