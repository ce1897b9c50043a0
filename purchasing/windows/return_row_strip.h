// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The return window's row strip: the item's code and names, quantity, prices and the location.
#include "purchasing/windows/document_strips.h"

namespace Ui {
class ReturnRowStrip;
}
extern template class FormPanel<Ui::ReturnRowStrip>;
extern template class RowStripOf<Ui::ReturnRowStrip>;

class ReturnRowStrip final : public RowStripOf<Ui::ReturnRowStrip>
{
public:
    using RowStripOf::RowStripOf;
};
