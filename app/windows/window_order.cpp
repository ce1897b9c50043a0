// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/window_order.h"

#include "cashdesk/windows/card_payment_window.h"
#include "cashdesk/windows/cash_box_window.h"
#include "cashdesk/windows/finance_window.h"
#include "cashdesk/windows/ledger_refusals.h"
#include "cashdesk/windows/terminal_settings_window.h"
#include "catalogue/windows/catalogue_window.h"
#include "catalogue/windows/drug_price_list_window.h"
#include "catalogue/windows/sales_analysis_window.h"
#include "catalogue/windows/service_price_list_window.h"
#include "clinic/windows/doctor_desk_window.h"
#include "clinic/windows/equipment_window.h"
#include "clinic/windows/reception_window.h"
#include "clinic/windows/referral_window.h"
#include "clinic/windows/service_browser_window.h"
#include "clinic/windows/service_counter_window.h"
#include "clinic/windows/triage_followup_window.h"
#include "clinic/windows/triage_report_window.h"
#include "clinic/windows/triage_window.h"
#include "clinic/windows/waiting_room_monitor.h"
#include "dispensing/windows/saving/all_lines_uninsured_dialog.h"
#include "dispensing/windows/claims/card_scheme_file_window.h"
#include "dispensing/windows/claims/claim_transfer_window.h"
#include "dispensing/windows/lines/coverage_cap_dialog.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/header/doctor_code_taken_dialog.h"
#include "dispensing/windows/links/eprescription_log_window.h"
#include "dispensing/windows/lines/free_price_dialog.h"
#include "dispensing/windows/header/header_notice.h"
#include "dispensing/windows/header/insurance_exit_dialog.h"
#include "dispensing/windows/lines/insured_or_free_dialog.h"
#include "dispensing/windows/lines/item_already_listed_dialog.h"
#include "dispensing/windows/lines/line_dialogs.h"
#include "dispensing/windows/header/missing_serial_dialog.h"
#include "dispensing/windows/claims/monthly_claim_forms_window.h"
#include "dispensing/windows/saving/negative_payable_dialog.h"
#include "dispensing/windows/lines/no_sale_price_dialog.h"
#include "dispensing/windows/links/patient_register_window.h"
#include "dispensing/windows/header/repeat_prescription_dialog.h"
#include "dispensing/windows/header/sale_type_delete_dialog.h"
#include "dispensing/windows/lines/save_optional_code_dialog.h"
#include "dispensing/windows/lines/save_typed_price_dialog.h"
#include "dispensing/windows/header/validity_before_visit_dialog.h"
#include "hospital/windows/hospital_window.h"
#include "hospital/windows/report_viewers.h"
#include "hospital/windows/stay_messages.h"
#include "hospital/windows/sheet_messages.h"
#include "hospital/windows/correction_messages.h"
#include "insurers/windows/duplicate_coverage_dialog.h"
#include "insurers/windows/health_insurance_code_notice.h"
#include "insurers/windows/health_insurance_fetch_wait.h"
#include "insurers/windows/health_insurance_samad_wait.h"
#include "insurers/windows/health_insurance_token_wait.h"
#include "insurers/windows/health_insurance_window.h"
#include "insurers/windows/health_record_window.h"
#include "insurers/windows/plan_in_use_dialog.h"
#include "insurers/windows/social_security_eligibility_wait.h"
#include "insurers/windows/social_security_token_wait.h"
#include "insurers/windows/social_security_window.h"
#include "insurers/windows/prescription_transfer_window.h"
#include "purchasing/windows/delete_question.h"
#include "purchasing/windows/purchase_window.h"
#include "purchasing/windows/return_window.h"
#include "purchasing/windows/transfer_delete_window.h"
#include "purchasing/windows/transfer_duplicate_window.h"
#include "purchasing/windows/transfer_window.h"
#include "reporting/windows/amount_in_words_window.h"
#include "reporting/windows/barcode_labels_window.h"
#include "reporting/windows/barcode_sheet_window.h"
#include "reporting/windows/main_report_window.h"
#include "reporting/windows/prescription_report_window.h"
#include "shell/windows/attendance_window.h"
#include "shell/windows/backup_window.h"
#include "shell/windows/cashier_screen_window.h"
#include "shell/windows/clock_warning_window.h"
#include "shell/windows/login_window.h"
#include "shell/windows/main_window.h"
#include "shell/windows/management_window.h"
#include "shell/windows/phone_book_window.h"
#include "shell/windows/update_window.h"
#include "shell/windows/window_fit.h"

#include <QSet>

namespace tarvan::windows {

// Each list keeps the full order; a window joins by adding its accessor to its list's table.

namespace {

QList<WindowCreation> build(const QStringList &order, const QHash<QString, std::function<QWidget *()>> &built)
{
    QList<WindowCreation> list;
    for (const QString &name : order)
        if (const auto it = built.constFind(name); it != built.constEnd())
            list.append({name, *it});
    return list;
}

// The two lists of every window class, in the program's fixed order.
const QStringList &firstOrder()
{
    static const QStringList order = QStringLiteral(
        "TForm1 TForm71 TForm72 TForm73 TForm76 TForm77 TForm78 TForm13 TForm17 TForm27 TForm28 "
        "TForm79 TForm80 TForm81 TForm82 TForm83 TForm84 TForm85 TForm86 TForm87 TForm88 TForm89 "
        "TForm90 TForm91 TForm92 TForm93 TForm95 TForm96 TForm97 TForm98 TForm99 TForm100 TForm101 "
        "TForm102 TForm103 TForm104 TForm105 TForm106 TForm107 TForm108 TForm109 TForm110 TForm111 "
        "TForm112 TForm113 TForm114 TForm115 TForm117 TForm118 TForm119 TForm120 TForm94 TForm38 "
        "TForm121 TForm124 TForm125 TForm126 TForm127 TForm128 TForm129 TForm130 TDAROO TForm131 "
        "TForm132 TForm133 TForm134 TForm135 TForm136 TForm137 TForm138 TForm139 TForm140 TForm116 "
        "TForm122 TForm123 TForm141 TForm142 TForm143 TForm144 TfrmPosInterface TForm148 TForm145 "
        "TForm146 TForm147 TForm149 TForm150 TForm151 TForm152 TForm153 TForm154")
                                          .split(QLatin1Char(' '));
    return order;
}

const QStringList &secondOrder()
{
    static const QStringList order = QStringLiteral(
        "TForm10 TForm8 TForm2 TForm3 TForm4 TForm5 TForm6 TForm7 TForm9 TForm11 TForm12 TForm14 "
        "TForm16 TForm18 TForm19 TForm20 TForm15 TForm21 TForm22 TForm23 TForm24 TForm25 TForm26 "
        "TForm29 TForm30 TForm31 TForm32 TForm33 TForm34 TForm35 TForm36 TForm37 TForm39 TForm41 "
        "TForm42 TForm43 TForm40 TForm44 TForm45 TForm46 TForm47 TForm48 TForm49 TForm50 TForm51 "
        "TForm52 TForm53 TForm54 TForm55 TForm56 TForm57 TForm58 TForm59 TForm60 TForm61 TForm62 "
        "TForm63 TForm64 TForm65 TForm66 TForm67 TForm68 TForm69 TForm70")
                                          .split(QLatin1Char(' '));
    return order;
}

} // namespace

QList<WindowCreation> firstCreationList()
{
    const QHash<QString, std::function<QWidget *()>> built{
        {QStringLiteral("TForm1"), [] { return static_cast<QWidget *>(Form1()); }},
        {QStringLiteral("TForm71"), [] { return static_cast<QWidget *>(Form71()); }},
        {QStringLiteral("TForm72"), [] { return static_cast<QWidget *>(Form72()); }},
        {QStringLiteral("TForm80"), [] { return static_cast<QWidget *>(Form80()); }},
        {QStringLiteral("TForm17"), [] { return static_cast<QWidget *>(Form17()); }},
        {QStringLiteral("TForm91"), [] { return static_cast<QWidget *>(Form91()); }},
        {QStringLiteral("TForm95"), [] { return static_cast<QWidget *>(Form95()); }},
        {QStringLiteral("TForm96"), [] { return static_cast<QWidget *>(Form96()); }},
        {QStringLiteral("TForm28"), [] { return static_cast<QWidget *>(Form28()); }},
        {QStringLiteral("TForm77"), [] { return static_cast<QWidget *>(tarvan::dispensing::Form77()); }},
        {QStringLiteral("TForm78"), [] { return static_cast<QWidget *>(tarvan::dispensing::Form78()); }},
        {QStringLiteral("TForm81"), [] { return static_cast<QWidget *>(Form81()); }},
        {QStringLiteral("TForm82"), [] { return static_cast<QWidget *>(Form82()); }},
        {QStringLiteral("TForm84"), [] { return static_cast<QWidget *>(Form84()); }},
        {QStringLiteral("TForm85"), [] { return static_cast<QWidget *>(Form85()); }},
        {QStringLiteral("TForm86"), [] { return static_cast<QWidget *>(Form86()); }},
        {QStringLiteral("TForm87"), [] { return static_cast<QWidget *>(Form87()); }},
        {QStringLiteral("TForm89"), [] { return static_cast<QWidget *>(Form89()); }},
        {QStringLiteral("TForm92"), [] { return static_cast<QWidget *>(Form92()); }},
        {QStringLiteral("TForm93"), [] { return static_cast<QWidget *>(tarvan::dispensing::Form93()); }},
        {QStringLiteral("TForm97"), [] { return static_cast<QWidget *>(Form97()); }},
        {QStringLiteral("TForm98"), [] { return static_cast<QWidget *>(Form98()); }},
        {QStringLiteral("TForm100"), [] { return static_cast<QWidget *>(Form100()); }},
        {QStringLiteral("TForm101"), [] { return static_cast<QWidget *>(Form101()); }},
        {QStringLiteral("TForm103"), [] { return static_cast<QWidget *>(tarvan::dispensing::Form103()); }},
        {QStringLiteral("TForm104"), [] { return static_cast<QWidget *>(Form104()); }},
        {QStringLiteral("TForm105"), [] { return static_cast<QWidget *>(Form105()); }},
        {QStringLiteral("TForm106"), [] { return static_cast<QWidget *>(Form106()); }},
        {QStringLiteral("TForm107"), [] { return static_cast<QWidget *>(tarvan::dispensing::Form107()); }},
        {QStringLiteral("TForm108"), [] { return static_cast<QWidget *>(tarvan::dispensing::Form108()); }},
        {QStringLiteral("TForm112"), [] { return static_cast<QWidget *>(Form112()); }},
        {QStringLiteral("TForm113"), [] { return static_cast<QWidget *>(Form113()); }},
        {QStringLiteral("TForm114"), [] { return static_cast<QWidget *>(Form114()); }},
        {QStringLiteral("TForm115"), [] { return static_cast<QWidget *>(tarvan::dispensing::Form115()); }},
        {QStringLiteral("TForm120"), [] { return static_cast<QWidget *>(tarvan::dispensing::Form120()); }},
        {QStringLiteral("TForm38"), [] { return static_cast<QWidget *>(Form38()); }},
        {QStringLiteral("TForm13"), [] { return static_cast<QWidget *>(Form13()); }},
        {QStringLiteral("TForm41"), [] { return static_cast<QWidget *>(Form41()); }},
        {QStringLiteral("TForm47"), [] { return static_cast<QWidget *>(Form47()); }},
        {QStringLiteral("TForm48"), [] { return static_cast<QWidget *>(Form48()); }},
        {QStringLiteral("TForm49"), [] { return static_cast<QWidget *>(Form49()); }},
        {QStringLiteral("TForm40"), [] { return static_cast<QWidget *>(Form40()); }},
        {QStringLiteral("TForm43"), [] { return static_cast<QWidget *>(Form43()); }},
        {QStringLiteral("TForm44"), [] { return static_cast<QWidget *>(Form44()); }},
        {QStringLiteral("TForm45"), [] { return static_cast<QWidget *>(Form45()); }},
        {QStringLiteral("TForm61"), [] { return static_cast<QWidget *>(Form61()); }},
        {QStringLiteral("TForm130"), [] { return static_cast<QWidget *>(Form130()); }},
        {QStringLiteral("TForm131"), [] { return static_cast<QWidget *>(Form131()); }},
        {QStringLiteral("TForm133"), [] { return static_cast<QWidget *>(Form133()); }},
        {QStringLiteral("TForm138"), [] { return static_cast<QWidget *>(tarvan::dispensing::Form138()); }},
        {QStringLiteral("TForm139"), [] { return static_cast<QWidget *>(tarvan::dispensing::Form139()); }},
        {QStringLiteral("TForm140"), [] { return static_cast<QWidget *>(Form140()); }},
        {QStringLiteral("TForm141"), [] { return static_cast<QWidget *>(Form141()); }},
        {QStringLiteral("TForm142"), [] { return static_cast<QWidget *>(Form142()); }},
        {QStringLiteral("TForm143"), [] { return static_cast<QWidget *>(Form143()); }},
        {QStringLiteral("TForm149"), [] { return static_cast<QWidget *>(Form149()); }},
        {QStringLiteral("TForm151"), [] { return static_cast<QWidget *>(Form151()); }},
        {QStringLiteral("TForm150"), [] { return static_cast<QWidget *>(Form150()); }},
        {QStringLiteral("TForm148"), [] { return static_cast<QWidget *>(Form148()); }},
        {QStringLiteral("TForm147"), [] { return static_cast<QWidget *>(Form147()); }},
        {QStringLiteral("TForm146"), [] { return static_cast<QWidget *>(Form146()); }},
        {QStringLiteral("TForm153"), [] { return static_cast<QWidget *>(Form153()); }},
        {QStringLiteral("TfrmPosInterface"), [] { return static_cast<QWidget *>(createPosInterface()); }},
        {QStringLiteral("TForm124"), [] { return static_cast<QWidget *>(Form124()); }},
        {QStringLiteral("TForm126"), [] { return static_cast<QWidget *>(Form126()); }},
        {QStringLiteral("TForm136"), [] { return static_cast<QWidget *>(Form136()); }},
        {QStringLiteral("TForm110"), [] { return static_cast<QWidget *>(Form110()); }},
        {QStringLiteral("TForm111"), [] { return static_cast<QWidget *>(Form111()); }},
        {QStringLiteral("TForm144"), [] { return static_cast<QWidget *>(Form144()); }},
        {QStringLiteral("TForm117"), [] { return static_cast<QWidget *>(Form117()); }},
        {QStringLiteral("TForm118"), [] { return static_cast<QWidget *>(Form118()); }},
        {QStringLiteral("TForm119"), [] { return static_cast<QWidget *>(Form119()); }},
    };
    return build(firstOrder(), built);
}

QList<WindowCreation> secondCreationList()
{
    const QHash<QString, std::function<QWidget *()>> built{
        {QStringLiteral("TForm8"), [] { return static_cast<QWidget *>(Form8()); }},
        {QStringLiteral("TForm2"), [] { return static_cast<QWidget *>(Form2()); }},
        {QStringLiteral("TForm5"), [] { return static_cast<QWidget *>(Form5()); }},
        {QStringLiteral("TForm19"), [] { return static_cast<QWidget *>(Form19()); }},
        {QStringLiteral("TForm11"), [] { return static_cast<QWidget *>(Form11()); }},
        {QStringLiteral("TForm20"), [] { return static_cast<QWidget *>(Form20()); }},
        {QStringLiteral("TForm15"), [] { return static_cast<QWidget *>(Form15()); }},
        {QStringLiteral("TForm22"), [] { return static_cast<QWidget *>(Form22()); }},
        {QStringLiteral("TForm24"), [] { return static_cast<QWidget *>(Form24()); }},
        {QStringLiteral("TForm29"), [] { return static_cast<QWidget *>(Form29()); }},
        {QStringLiteral("TForm30"), [] { return static_cast<QWidget *>(Form30()); }},
        {QStringLiteral("TForm33"), [] { return static_cast<QWidget *>(Form33()); }},
        {QStringLiteral("TForm34"), [] { return static_cast<QWidget *>(Form34()); }},
        {QStringLiteral("TForm36"), [] { return static_cast<QWidget *>(Form36()); }},
        {QStringLiteral("TForm50"), [] { return static_cast<QWidget *>(Form50()); }},
        {QStringLiteral("TForm52"), [] { return static_cast<QWidget *>(Form52()); }},
        {QStringLiteral("TForm53"), [] { return static_cast<QWidget *>(Form53()); }},
        {QStringLiteral("TForm54"), [] { return static_cast<QWidget *>(Form54()); }},
        {QStringLiteral("TForm59"), [] { return static_cast<QWidget *>(Form59()); }},
        {QStringLiteral("TForm60"), [] { return static_cast<QWidget *>(Form60()); }},
        {QStringLiteral("TForm62"), [] { return static_cast<QWidget *>(Form62()); }},
        {QStringLiteral("TForm63"), [] { return static_cast<QWidget *>(Form63()); }},
        {QStringLiteral("TForm64"), [] { return static_cast<QWidget *>(Form64()); }},
        {QStringLiteral("TForm65"), [] { return static_cast<QWidget *>(Form65()); }},
        {QStringLiteral("TForm66"), [] { return static_cast<QWidget *>(Form66()); }},
        {QStringLiteral("TForm67"), [] { return static_cast<QWidget *>(Form67()); }},
        {QStringLiteral("TForm68"), [] { return static_cast<QWidget *>(Form68()); }},
        {QStringLiteral("TForm69"), [] { return static_cast<QWidget *>(Form69()); }},
        {QStringLiteral("TForm70"), [] { return static_cast<QWidget *>(Form70()); }},
    };
    return build(secondOrder(), built);
}

bool scalesAtCreation(const QString &className)
{
    return (firstOrder().contains(className) || secondOrder().contains(className)) && !keepsDesignSize(className);
}

void fitNewWindow(QWidget *window)
{
    const QString className = window->objectName();
    if (scalesAtCreation(className))
        scaleToScreen(window);
    // The barcode designer hands the catalogue back when it closes.
    if (auto *designer = qobject_cast<TForm95 *>(window))
        designer->setCatalogue(Form2());
}

bool keepsDesignSize(const QString &className)
{
    static const QSet<QString> fixed{
        QStringLiteral("TForm22"),  QStringLiteral("TForm23"),  QStringLiteral("TForm73"),
        QStringLiteral("TForm83"),  QStringLiteral("TForm116"), QStringLiteral("TForm121"),
        QStringLiteral("TForm122"), QStringLiteral("TForm123"), QStringLiteral("TForm127"),
        QStringLiteral("TForm128"), QStringLiteral("TForm129"), QStringLiteral("TForm130"),
        QStringLiteral("TForm132"), QStringLiteral("TForm133"), QStringLiteral("TForm134"),
        QStringLiteral("TForm135"), QStringLiteral("TForm136"), QStringLiteral("TForm137"),
        QStringLiteral("TForm138"), QStringLiteral("TForm139"), QStringLiteral("TForm140"),
        QStringLiteral("TForm141"), QStringLiteral("TForm142"), QStringLiteral("TForm143"),
        QStringLiteral("TForm144"), QStringLiteral("TForm145"), QStringLiteral("TForm146"),
        QStringLiteral("TForm147"), QStringLiteral("TForm149"), QStringLiteral("TForm150"),
        QStringLiteral("TForm151"), QStringLiteral("TForm152"), QStringLiteral("TForm154"),
        QStringLiteral("TfrmPosInterface")};
    return fixed.contains(className);
}

} // namespace tarvan::windows
