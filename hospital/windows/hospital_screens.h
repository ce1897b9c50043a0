// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hospital window's forms: the window itself and one form per panel, each filling the
// place that its parent's form keeps for it.
#include "ui_admission_screen.h"
#include "ui_browser_screen.h"
#include "ui_contracted_insurers.h"
#include "ui_coverage_entry.h"
#include "ui_coverage_lists.h"
#include "ui_coverage_review.h"
#include "ui_discharge_notes.h"
#include "ui_entry_screen.h"
#include "ui_goods_list.h"
#include "ui_hospital_window.h"
#include "ui_prescription_names.h"
#include "ui_print_options.h"
#include "ui_progress_cover.h"
#include "ui_quantity_panel.h"
#include "ui_report_buttons.h"
#include "ui_sales_chart.h"
#include "ui_settings_panel.h"
#include "hospital/hot_keys.h"

namespace tarvan::hospital {

// The window's title while the sheet browser (or its chart) is shown.
inline const QString BrowserCaption = QStringLiteral(u"***  جستجوي نسخه پيچي بيمارستاني  ***");

struct HospitalScreens {
    Ui::TForm38 window;
    Ui::HospitalEntryScreen entry;          // Panel45
    Ui::HospitalPrintOptions printOptions;  // Panel16
    Ui::HospitalSettingsPanel settings;     // Panel22
    Ui::HospitalAdmissionScreen admission;  // Panel18
    Ui::HospitalDischargeNotes notes;       // Panel46
    Ui::HospitalBrowserScreen browser;      // Panel8
    Ui::HospitalReportButtons reports;      // Panel14
    Ui::HospitalCoverageLists lists;        // Panel41
    Ui::HospitalCoverageEntry listEntry;    // Panel42
    Ui::HospitalContractedInsurers insurers; // Panel43
    Ui::HospitalCoverageReview listReview;  // Panel44
    Ui::HospitalSalesChart chart;           // Panel15
    Ui::HospitalGoodsList goods;            // Panel38
    Ui::HospitalProgressCover progress;     // Panel30
    Ui::HospitalQuantityPanel quantity;     // Panel61
    Ui::HospitalPrescriptionNames names;    // Panel59

    // Fills every panel's place with its form, the outer panels first.
    void setup(QWidget *window);
    // The widget of a control the hot keys read or press.
    QWidget *keyControl(KeyControl control) const;
};

} // namespace tarvan::hospital
