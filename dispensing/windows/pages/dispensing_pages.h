// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dispensing window's pages as the window placed them, each a widget with its own
// form (the pages under this folder) or a page of its own folder. The window fills
// this once at its creation; its tasks reach a page's controls through it, for example
// `pages->Panel1->Edit1`, the code box of the item search strip.
#include "dispensing/windows/pages/command_panel.h"
#include "dispensing/windows/pages/coverage_strip_panel.h"
#include "dispensing/windows/pages/doctor_field_panel.h"
#include "dispensing/windows/pages/eligibility_panel.h"
#include "dispensing/windows/pages/hand_over_panel.h"
#include "dispensing/windows/pages/header_fields.h"
#include "dispensing/windows/pages/header_panel.h"
#include "dispensing/windows/pages/item_settings_panel.h"
#include "dispensing/windows/pages/line_edit_panel.h"
#include "dispensing/windows/pages/line_entry_panel.h"
#include "dispensing/windows/pages/line_fields.h"
#include "dispensing/windows/pages/list_fields.h"
#include "dispensing/windows/pages/monthly_chart_panel.h"
#include "dispensing/windows/pages/print_fields.h"
#include "dispensing/windows/pages/print_panel.h"
#include "dispensing/windows/pages/reception_copies_panel.h"
#include "dispensing/windows/pages/reception_panel.h"
#include "dispensing/windows/pages/reports_panel.h"
#include "dispensing/windows/pages/row_details_panel.h"
#include "dispensing/windows/pages/sale_bar.h"
#include "dispensing/windows/pages/sale_fields.h"
#include "dispensing/windows/pages/search_strip_panel.h"
#include "dispensing/windows/pages/social_security_panel.h"
#include "dispensing/windows/pages/task_progress_panel.h"
#include "dispensing/windows/pages/template_panel.h"
#include "dispensing/windows/pages/totals_panel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

class BrowserPage;
namespace tarvan::insurers {
class CoverageExceptionsPage;
class FeeSettingsPage;
class ItemCountFeePage;
class PlanEditorPage;
}

namespace tarvan::dispensing {

struct DispensingPages
{
    SaleBar *Panel2 = nullptr;
    QWidget *workArea = nullptr;
    HeaderPanel *Panel17 = nullptr;
    SearchStripPanel *Panel1 = nullptr;
    QTableView *DBGrid1 = nullptr;
    CoverageStripPanel *Panel68 = nullptr;
    LineEntryPanel *Panel3 = nullptr;
    QFrame *Panel12 = nullptr;
    QTableView *DBGrid2 = nullptr;
    QTableView *DBGrid9 = nullptr;
    TotalsPanel *Panel4 = nullptr;
    CommandPanel *Panel5 = nullptr;
    QWidget *sideArea = nullptr;
    HandOverPanel *Panel73 = nullptr;
    SocialSecurityPanel *Panel74 = nullptr;
    DoctorFieldPanel *Panel71 = nullptr;
    ReceptionCopiesPanel *Panel62 = nullptr;
    QPushButton *Button115 = nullptr;
    TaskProgressPanel *Panel30 = nullptr;
    BrowserPage *Panel8 = nullptr;
    ReportsPanel *Panel16 = nullptr;
    MonthlyChartPanel *Panel15 = nullptr;
    PrintPanel *Panel38 = nullptr;
    QTableView *DBGrid6 = nullptr;
    tarvan::insurers::PlanEditorPage *Panel22 = nullptr;
    tarvan::insurers::FeeSettingsPage *Panel24 = nullptr;
    QFrame *Panel36 = nullptr;
    tarvan::insurers::CoverageExceptionsPage *Panel49 = nullptr;
    tarvan::insurers::ItemCountFeePage *Panel69 = nullptr;
    ReceptionPanel *Panel52 = nullptr;
    EligibilityPanel *Panel54 = nullptr;
    LineEditPanel *Panel61 = nullptr;
    RowDetailsPanel *Panel75 = nullptr;
    ItemSettingsPanel *Panel51 = nullptr;
    TemplatePanel *Panel59 = nullptr;
    SaleFields *Panel6 = nullptr;
    LineFields *Panel7 = nullptr;
    HeaderFields *Panel9 = nullptr;
    PrintFields *Panel10 = nullptr;
    ListFields *Panel11 = nullptr;
    // The window's own layouts that a task adjusts.
    QVBoxLayout *workAreaLayout = nullptr;
    QHBoxLayout *itemRowLayout = nullptr;
    QGridLayout *Panel36Layout = nullptr;
};

} // namespace tarvan::dispensing
