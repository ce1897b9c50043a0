// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/hospital_screens.h"

namespace tarvan::hospital {

void HospitalScreens::setup(QWidget *w)
{
    window.setupUi(w);
    entry.setupUi(window.Panel45);
    printOptions.setupUi(entry.Panel16);
    settings.setupUi(window.Panel22);
    admission.setupUi(window.Panel18);
    notes.setupUi(admission.Panel46);
    browser.setupUi(window.Panel8);
    reports.setupUi(browser.Panel14);
    lists.setupUi(browser.Panel41);
    listEntry.setupUi(lists.Panel42);
    insurers.setupUi(lists.Panel43);
    listReview.setupUi(lists.Panel44);
    chart.setupUi(window.Panel15);
    goods.setupUi(window.Panel38);
    progress.setupUi(window.Panel30);
    quantity.setupUi(window.Panel61);
    names.setupUi(window.Panel59);
}

QWidget *HospitalScreens::keyControl(KeyControl control) const
{
    using C = KeyControl;
    switch (control) {
    case C::Panel1: return entry.Panel1;
    case C::Panel8: return window.Panel8;
    case C::Panel14: return browser.Panel14;
    case C::Panel15: return window.Panel15;
    case C::Panel16: return entry.Panel16;
    case C::Panel18: return window.Panel18;
    case C::Panel22: return window.Panel22;
    case C::Panel38: return window.Panel38;
    case C::Panel41: return browser.Panel41;
    case C::Panel42: return lists.Panel42;
    case C::Panel43: return lists.Panel43;
    case C::Panel44: return lists.Panel44;
    case C::Panel46: return admission.Panel46;
    case C::Panel54: return entry.Panel54;
    case C::Panel59: return window.Panel59;
    case C::Panel61: return window.Panel61;
    case C::DBGrid6: return entry.DBGrid6;
    case C::DBGrid13: return entry.DBGrid13;
    case C::DBGrid16: return entry.DBGrid16;
    case C::DBGrid19: return listEntry.DBGrid19;
    case C::DBGrid21: return listReview.DBGrid21;
    case C::DBGrid25: return browser.DBGrid25;
    case C::DBGrid26: return browser.DBGrid26;
    case C::Edit16: return entry.Edit16;
    case C::Button1: return entry.Button1;
    case C::Button2: return entry.Button2;
    case C::Button3: return entry.Button3;
    case C::Button5: return entry.Button5;
    case C::Button6: return entry.Button6;
    case C::Button7: return entry.Button7;
    case C::Button8: return entry.Button8;
    case C::Button9: return entry.Button9;
    case C::Button10: return browser.Button10;
    case C::Button11: return browser.Button11;
    case C::Button12: return entry.Button12;
    case C::Button13: return browser.Button13;
    case C::Button14: return entry.Button14;
    case C::Button15: return browser.Button15;
    case C::Button17: return reports.Button17;
    case C::Button18: return browser.Button18;
    case C::Button19: return browser.Button19;
    case C::Button20: return chart.Button20;
    case C::Button21: return chart.Button21;
    case C::Button23: return printOptions.Button23;
    case C::Button27: return settings.Button27;
    case C::Button30: return entry.Button30;
    case C::Button31: return admission.Button31;
    case C::Button32: return entry.Button32;
    case C::Button33: return entry.Button33;
    case C::Button34: return admission.Button34;
    case C::Button35: return admission.Button35;
    case C::Button37: return admission.Button37;
    case C::Button38: return admission.Button38;
    case C::Button39: return admission.Button39;
    case C::Button40: return admission.Button40;
    case C::Button41: return admission.Button41;
    case C::Button44: return browser.Button44;
    case C::Button46: return browser.Button46;
    case C::Button47: return admission.Button47;
    case C::Button49: return admission.Button49;
    case C::Button50: return entry.Button50;
    case C::Button54: return goods.Button54;
    case C::Button55: return entry.Button55;
    case C::Button56: return browser.Button56;
    case C::Button57: return listEntry.Button57;
    case C::Button59: return lists.Button59;
    case C::Button60: return listEntry.Button60;
    case C::Button61: return lists.Button61;
    case C::Button62: return lists.Button62;
    case C::Button63: return lists.Button63;
    case C::Button64: return insurers.Button64;
    case C::Button65: return listEntry.Button65;
    case C::Button66: return listReview.Button66;
    case C::Button67: return listReview.Button67;
    case C::Button68: return listReview.Button68;
    case C::Button71: return admission.Button71;
    case C::Button72: return notes.Button72;
    case C::Button73: return notes.Button73;
    case C::Button74: return notes.Button74;
    case C::Button75: return reports.Button75;
    case C::Button76: return entry.Button76;
    case C::Button77: return browser.Button77;
    case C::Button78: return entry.Button78;
    case C::Button79: return browser.Button79;
    case C::Button80: return reports.Button80;
    case C::Button81: return reports.Button81;
    case C::Button82: return reports.Button82;
    case C::Button83: return reports.Button83;
    case C::Button84: return reports.Button84;
    case C::Button85: return reports.Button85;
    case C::Button86: return reports.Button86;
    case C::Button87: return reports.Button87;
    case C::Button88: return reports.Button88;
    case C::Button89: return reports.Button89;
    case C::Button90: return reports.Button90;
    case C::Button91: return reports.Button91;
    case C::Button92: return browser.Button92;
    case C::Button93: return entry.Button93;
    case C::Button109: return names.Button109;
    case C::Button112: return entry.Button112;
    case C::Button114: return quantity.Button114;
    }
    return nullptr;
}

} // namespace tarvan::hospital
