// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The unit-code panel of the social-security window: the scan and its count inquired and
// recorded, the list of the codes recorded for the prescription, and a recorded code given
// back (reactivated).
#include "insurers/social_security_unit_codes.h"

#include <QObject>

class TForm148;
namespace Ui {
class TForm148;
}

namespace tarvan::insurers {

class SocialRowsModel;

class SocialUnitCodePart : public QObject
{
    Q_OBJECT
public:
    explicit SocialUnitCodePart(TForm148 *window);

    void Button12Click(); // F8: the panel, the cursor in the scan
    void Button13Click(); // the panel, the cursor in the reactivation box
    void Button20Click(); // inquiry
    void Button22Click(); // reactivation
    void DBGrid3DblClick();
    void Edit6Change();

private:
    void reload(bool lastCurrent);
    int currentRow() const;

    TForm148 *m_window;
    Ui::TForm148 *m_ui;
    SocialRowsModel *m_model;
    QList<SocialUnitCode> m_codes;
};

} // namespace tarvan::insurers
