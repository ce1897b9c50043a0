// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace tarvan::reporting {

// A barcode window's code field takes digits, the point, the blank and the editing control
// keys only; `text` is the key's text.
inline bool barcodeKeyAllowed(const QString &text)
{
    if (text.isEmpty())
        return true; // keys without a character (arrows, Home, ...)
    const char16_t c = text.at(0).unicode();
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u' ' || c == 8 || c == 13 || c == 27 || c == 16
           || c == 17 || c == 18;
}

} // namespace tarvan::reporting
