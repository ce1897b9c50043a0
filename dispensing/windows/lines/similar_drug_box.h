// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the similar-drug box of the line strip sits. The similar-drug switch puts it in view
// or out of sight; out of sight it still belongs to the strip: it keeps the choice the
// similar-drug button makes, and the line amounts treat it as there.
#include <optional>

class TForm29;

namespace tarvan::dispensing {

// Shows the box, or takes it out of sight, by the switch value `inView` gives or, without
// one, by the stored switch. The fee page, the opener, the sale-type choice and the saves
// all place it through here.
void placeSimilarDrugBox(TForm29 *window, std::optional<bool> inView = std::nullopt);

// Whether line entry counts the box as visible: whenever its strip is, wherever the switch
// has placed it.
bool similarDrugBoxVisible(const TForm29 *window);

} // namespace tarvan::dispensing
