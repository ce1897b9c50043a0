// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The return window's item lookup strip: the boxes the item is looked up by, the barcode
// box, and the button for a return with a reference.
#include "purchasing/windows/document_strips.h"

namespace Ui {
class ReturnLookupStrip;
}
extern template class FormPanel<Ui::ReturnLookupStrip>;
extern template class LookupStripOf<Ui::ReturnLookupStrip>;

class ReturnLookupStrip final : public LookupStripOf<Ui::ReturnLookupStrip>
{
public:
    using LookupStripOf::LookupStripOf;
    QCheckBox *nameSwitch() const override;
    QCheckBox *persianSwitch() const override;
    QPushButton *Button29() const override;
};
