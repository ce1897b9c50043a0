// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLineEdit>

// A barcode cell of the sheet designer: holds the barcode text ("*4725*") and draws it as a
// Code 39 symbol whose size follows the cell's font, as the barcode font's glyphs would.
class BarcodeCell : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent *event) override;
};
