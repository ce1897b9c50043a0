// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The function keys of the reception window. Each key runs its handler whether or not the
// button with the same caption is enabled; a key that depends on the fee panel runs the
// first handler while the panel shows and the second otherwise (none: the key does nothing).
#include <QList>
#include <Qt>

class TForm97;

namespace tarvan::clinic {

struct ReceptionKey {
    using Handler = void (*)(TForm97 &);
    Qt::Key key;
    Handler withFeePanel;
    Handler otherwise;
};

const QList<ReceptionKey> &receptionKeys();
void runReceptionKey(TForm97 &window, const ReceptionKey &route);

} // namespace tarvan::clinic
