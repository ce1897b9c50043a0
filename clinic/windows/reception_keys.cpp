// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/reception_keys.h"

#include "clinic/windows/reception_entry_part.h"
#include "clinic/windows/reception_fee_part.h"
#include "clinic/windows/reception_report_part.h"
#include "clinic/windows/reception_staff_part.h"
#include "clinic/windows/reception_window.h"
#include "ui_reception_window.h"

namespace tarvan::clinic {

namespace {

void registerAdmission(TForm97 &w) { w.entryPart()->Button19Click(); }
void markReceived(TForm97 &w) { w.feePart()->Button23Click(); }
void markNotReceived(TForm97 &w) { w.feePart()->Button24Click(); }
void openStaffList(TForm97 &w) { w.staffPart()->Button16Click(); }
void unfoldNotes(TForm97 &w) { w.entryPart()->Button15Click(); }
void receptionistCode(TForm97 &w) { w.entryPart()->showReceptionistCode(); }
void workGroupList(TForm97 &w) { w.feePart()->Button13Click(); }
void feePanel(TForm97 &w) { w.feePart()->Button14Click(); }
void back(TForm97 &w) { w.F9Key(); }
void planList(TForm97 &w) { w.entryPart()->Button21Click(); }
void reportPanel(TForm97 &w) { w.reportPart()->Button7Click(); }
void queueNumberSheet(TForm97 &w) { w.reportPart()->Button18Click(); }
void feeReceipt(TForm97 &w) { w.reportPart()->Button36Click(); }
void admissionFees(TForm97 &w) { w.reportPart()->Button40Click(); }

} // namespace

const QList<ReceptionKey> &receptionKeys()
{
    static const QList<ReceptionKey> keys{
        {Qt::Key_F1, markReceived, registerAdmission},
        {Qt::Key_F2, openStaffList, openStaffList},
        {Qt::Key_F10, openStaffList, openStaffList},
        {Qt::Key_F12, openStaffList, openStaffList},
        {Qt::Key_F3, unfoldNotes, unfoldNotes},
        {Qt::Key_F4, markNotReceived, queueNumberSheet},
        {Qt::Key_F5, feeReceipt, receptionistCode},
        {Qt::Key_F6, workGroupList, workGroupList},
        {Qt::Key_F7, feePanel, feePanel},
        {Qt::Key_F8, admissionFees, reportPanel},
        {Qt::Key_F9, back, back},
        {Qt::Key_F11, planList, planList},
    };
    return keys;
}

void runReceptionKey(TForm97 &window, const ReceptionKey &route)
{
    const bool feePanelShown = !window.ui()->Panel8->isHidden();
    if (const ReceptionKey::Handler handler = feePanelShown ? route.withFeePanel : route.otherwise)
        handler(window);
}

} // namespace tarvan::clinic
