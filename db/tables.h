// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Table declarations, one function per owning folder; db/all_tables.cpp calls them in order.
#include <QStringList>

namespace tarvan::db {

class Schema;

void declareItemMaster(Schema &schema);   // db: D
void declareSupplierLedger(Schema &schema); // db: HESAAB
// The stock counters of D in table order: the eleven location counters, then the totals.
QStringList stockCounterColumns();

void declareShellTables(Schema &schema);       // shell/: main window, site, date
void declareUserTables(Schema &schema);        // shell/: users, access code, options
void declareCatalogueTables(Schema &schema);   // catalogue/
void declareReportingTables(Schema &schema);   // reporting/
void declareDispensingTables(Schema &schema);  // dispensing/
void declareInsurerTables(Schema &schema);     // insurers/
void declareAdminTables(Schema &schema);       // shell/: attendance, phone book, audits
void declareStockReportTables(Schema &schema); // catalogue/: stock reports and control
void declarePurchasingTables(Schema &schema);  // purchasing/
void declareHospitalTables(Schema &schema);    // hospital/
void declareClinicTables(Schema &schema);      // clinic/
void declareEquipmentTables(Schema &schema);   // clinic/: the equipment register
void declareCashdeskTables(Schema &schema);    // cashdesk/
void declareCoverageTables(Schema &schema);    // insurers/: coverage exceptions and hand-off rows

} // namespace tarvan::db
